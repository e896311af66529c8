// Create Object: builds a new object from typed counts and coordinates.
#pragma once

void CreateObjectDialog();
