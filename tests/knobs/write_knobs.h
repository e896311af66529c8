// The tests' knobs on the file writer, in the tests and in the tests' own builds of the programs
// (which honour TESSALOOM_SAVE_STALL_MS: every write stops half way for that many milliseconds,
// long enough for a test to catch it there). The programs users run have none of them.
#pragma once

// While set, the write of a temporary file fails after this many bytes with "No space left on
// device.", as on a full disk. A negative value (the default) turns it off.
void SetWriteFailureAfter(long bytes);
