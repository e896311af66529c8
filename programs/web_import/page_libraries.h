// What the page's import module has of the outside libraries, installed as the tool's loader:
// each of the worker's two modules links one of the two definitions.
#pragma once

#include <string>

#include "engine/outside/outside_libraries.h"

bool PageLibraries(OutsideLibraries& libraries, std::string& reason);
