// Create Object: builds a new object in TheObject from typed counts and coordinates.
#pragma once

#include <string>

// Clears the screen, draws the title and hints, then asks the polygon count (cut to 30), and
// for each polygon its point count (cut to 11) and each point's X, Y and Z, every box at
// (10, 10) over the one before. Polygons and points above the new counts keep what they held.
// With at least one polygon: ObjectLoaded, a fresh depth order and ProjectionDepth := centroid
// Z / 2. With none, only PolygonCount changes. Needs the menu configuration open; leaves the
// screen as drawn.
void CreateObjectDialog();

// The prompts of its boxes: "Enter number of polygons (MAX = 30 ) : ",
// "Enter Number of points (MAX = 11 ) [Polygon 2]: ", "Enter point 3 : ".
std::string PolygonCountPrompt();
std::string PointCountPrompt(int polygonNumber);
std::string PointPrompt(int pointNumber);
