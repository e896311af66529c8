// Painting the object and the banner on the active page.
#pragma once

// Brings the depth order up to date first when FillMode is on, then paints the polygons in
// DepthTable order (farthest first), each as a closed outline in the drawing colour and, with
// FillMode, filled in the fill style; then the banner while ShowBanner is true. The page is
// not cleared first. Leaves the colour at LineColor and the fill style at solid FillColor (the
// banner sets them). A polygon with no point draws nothing; an entry or count beyond the
// record's room is skipped or cut to it.
void DrawObject();
