// The parts of a reader's refusal that every text reader words alike.
#pragma once

#include <string>

#include "engine/reading/byte_stream.h"

// "line N: ", the start of a refusal that points at a line of the file.
std::string AtLine(unsigned long line);

// Why a face of fewer than three points (this many) is refused: "a face of only 2 points; a face
// has at least 3." A line or a point is no polygon, and the object would draw it as one.
std::string FewPointsText(size_t points);

// Ends a reading that stopped: when the stream itself failed (a read error, a line too long),
// reason becomes the stream's own reason, which says more than the reader's; false always.
bool RefuseWithStream(const StreamBuffer& in, std::string& reason);
