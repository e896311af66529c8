// What a command checks of its output before it reads anything (a refusal costs no reading or
// fitting): it never writes over one of its own inputs, whatever names or
// links lead to them (the same file by device and inode), and it replaces an existing file only
// when that is of the kind it writes, unless given --force; a file it may not read is of no
// kind it can tell, so it too is replaced only with --force. A FIFO, device or folder at the name
// is never replaced. A symbolic link at the name is judged by the file it leads to and, when
// written, replaced itself (file_writer.h): the file it led to is left as it was.
#pragma once

#include <string>
#include <vector>

// The kinds of file the commands write, told by their contents: an object file is 6002 bytes, a
// PNG picture begins with the PNG signature, a model is OFF text or OBJ text with points.
enum class OutputKind { ObjectFile, Picture, Model };

// The option that lets a command replace a file of another kind.
constexpr char ForceOption[] = "--force";

// Whether command may write out, given its inputs; false with the reason for the user, which
// says what is there and why it stays ("is the input cube.3do itself; ...").
bool OutputAllowed(const std::string& command, const std::string& out,
                   const std::vector<std::string>& inputs, OutputKind kind, bool force,
                   std::string& reason);
