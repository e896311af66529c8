// Status: shows the projection depth and lets the user change it.
#pragma once

void StatusScreen();
