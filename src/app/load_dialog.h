// Load Object: picks an object file of the current folder and reads it into TheObject.
#pragma once

void LoadObjectDialog();
