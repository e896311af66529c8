// Save Object: asks for a file name and writes TheObject to it.
#pragma once

void SaveObjectDialog();
