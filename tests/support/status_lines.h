// The Status page's two value lines as pixels, so that scenarios can read the projection depth
// and the depth of the object's centroid off the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/picture.h"
#include "support/scenario.h"

// The lines' band, (20, 60) to (619, 99), of a shot of the Status page.
std::vector<uint8_t> StatusValueLines(const Shot& shot);
// The same band with the two lines drawn by the graphics library on the page's grey: the depth
// and the centroid's depth given as their formatted texts (" 50.00").
std::vector<uint8_t> ExpectedStatusValueLines(const std::string& depth,
                                              const std::string& centroidDepth);

// How many pixels of the band of a picture of the Status page differ from the two lines drawn
// by the graphics library on the page's grey: the depth and the centroid's depth given as their
// formatted texts (" 50.00").
int StatusLinesDiffering(const Picture& page, const std::string& depth,
                         const std::string& centroidDepth);

// Keys that open the Status page from the main menu, take the shot NAME and close it.
std::string StatusShotKeys(const std::string& name);
