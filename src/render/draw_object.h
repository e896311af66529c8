// Painting the object and the banner on the active page.
#pragma once

// Brings the depth order up to date first when FillMode is on, then paints the polygons in
// DepthTable order (farthest first), each as a closed outline in the drawing colour and, with
// FillMode, filled in the fill style; then the banner while ShowBanner is true. The page is
// not cleared first. Leaves the colour at LineColor and the fill style at solid FillColor (the
// banner sets them). A polygon with no point draws nothing; an entry or count beyond the
// record's room is skipped or cut to it. A polygon with a point whose pixel lies beyond 16 bits
// (next to the plane Z = 0) is cut to that range along its true edges (ClipToScreenRange), so
// what shows of it is the true picture; every other polygon is drawn through its points'
// ProjectPoint pixels.
void DrawObject();
