// The model library's reading done in a child process, held to limits on memory and time and
// unable to write a file, whose only way back to the tool is the faces and points it read (and
// the files it opened): a crash, a failed internal check, a hang or a blow-up of memory of the
// library on a hostile or broken model is a refusal naming what happened, not the tool's end.
#pragma once

#include "engine/outside/outside_libraries.h"

// The limits the library reads under.
constexpr size_t LibraryMemoryBytes = size_t{2} << 30;
constexpr int LibrarySeconds = 60;

// Has libraries.ReadScene run in a child process: the module's own reading is then called only
// there.
void ReadScenesInChild(OutsideLibraries& libraries);
