// The report of 3dotool info: what an object file holds and how the editor would take it.
#pragma once

#include <string>

#include "engine/writing/object_file.h"

// The lines of the report, each ended by a line break, for the file of this name. Of a file the
// editor refuses, one line: that it does and why.
std::string DescribeObjectFile(const std::string& name, const ObjectFileRead& read);
