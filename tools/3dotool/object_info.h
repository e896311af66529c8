// What the tool says of an object file: the report of 3dotool info, and the refusal and warnings
// that every command reading one gives.
#pragma once

#include <string>
#include <vector>

#include "model/object_file.h"

// "the editor refuses this file: " and the rule's reason and detail, for a refused file.
std::string RefusalText(const ObjectFileLoad& load);

// What is out of the ordinary in a file the rule accepts: a longer file.
std::vector<std::string> ObjectFileWarnings(const ObjectFileRead& read);

// The lines of the report, each ended by a line break, for the file of this name. Of a file the
// editor refuses, one line: that it does and why.
std::string DescribeObjectFile(const std::string& name, const ObjectFileRead& read);
