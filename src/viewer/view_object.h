// Display Object: the interactive viewer, from its graphics mode to the text mode again.
#pragma once

void ViewObject();
