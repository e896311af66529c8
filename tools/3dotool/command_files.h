// The files of the commands that read an object file and write one output: the output checked
// before anything is read, then the object file read as the editor loads it.
#pragma once

#include <string>

#include "3dotool/command_line.h"
#include "3dotool/file_guard.h"
#include "model/object_file.h"

// ExitOk when command may write its second file, its first being its input; otherwise the
// refusal is reported and its exit status returned.
int CheckCommandOutput(const char* command, const CommandWords& split, OutputKind kind);

// ExitOk with read filled in when in is an object file the editor loads; otherwise the reason is
// reported and the exit status returned.
int ReadLoadableObject(const std::string& in, ObjectFileRead& read);
