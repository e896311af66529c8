// The parts of a reader's refusal that every text reader words alike.
#pragma once

#include <string>

#include "engine/reading/byte_stream.h"

// "line N: ", the start of a refusal that points at a line of the file.
std::string AtLine(unsigned long line);

// Ends a reading that stopped: when the stream itself failed (a read error, a line too long),
// reason becomes the stream's own reason, which says more than the reader's; false always.
bool RefuseWithStream(const StreamBuffer& in, std::string& reason);
