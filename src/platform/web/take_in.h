// Files given to the page (by its button, by dropping them on it, or with a link to it), taken
// into the current folder as objects: an object file (.3do) as it is, a model as the object file
// that the page's import (in a worker of its own) made of it, under the model's name ending in
// .3do. No file of the folder is ever replaced: a name in use gets "-2", "-3", ... before its
// extension. Names keep only printable ASCII (others become "_"), so that they read the same in
// the File List and in the browser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Whether bytes are an object file that the editor loads; false with the reason otherwise.
using ObjectChecker = bool (*)(const std::vector<uint8_t>& bytes, std::string& reason);

// How a file came to the page.
enum class GivenAs {
  File,      // given as it is (by the button or dropped): an object file
  Shared,    // an object that came with a link to the page
  Imported,  // the object file the page's import made of a model given to it
};

struct TakenIn {
  bool Taken = false;
  std::string Text;  // for the user: the name it was stored under, or why it was refused
};

// Takes the file at path, which came to the page under name, into the current folder. A shared
// object comes in only when check finds that the editor loads it.
TakenIn TakeInFile(const std::string& path, const std::string& name, GivenAs given,
                   ObjectChecker check);

// The name a file given as name is stored under when the folder holds nothing of that name yet:
// the extension .3do (kept in its letter case when the name has it), printable ASCII only.
std::string ObjectNameFor(const std::string& name);
