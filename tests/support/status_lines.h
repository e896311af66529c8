// The Status page's two value lines, so that scenarios can read the projection depth and the
// depth of the object's centroid off the screen.
#pragma once

#include <string>

#include "support/picture.h"

// How many pixels of the band of a picture of the Status page differ from the two lines drawn
// by the graphics library on the page's grey: the depth and the centroid's depth given as their
// formatted texts (" 50.00").
int StatusLinesDiffering(const Picture& page, const std::string& depth,
                         const std::string& centroidDepth);

// Keys that open the Status page from the main menu, take the shot NAME and close it.
std::string StatusShotKeys(const std::string& name);
