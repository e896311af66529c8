// Files given to the page (by its button or by dropping them on it), taken into the current
// folder as objects: an object file (.3do) as it is, any other file through the mesh importer
// into an object file of the same name ending in .3do, refused when the importer found no face
// in it. No file of the folder is ever replaced:
// a name in use gets "-2", "-3", ... before its extension. Names keep only printable ASCII
// (others become "_"), so that they read the same in the File List and in the browser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Converts the mesh file in to the object file out, fitted for the viewer; returns 0 when out
// was written, and tells why not on standard error otherwise.
using MeshImporter = int (*)(const std::string& in, const std::string& out);

// Whether bytes are an object file that the editor loads; false with the reason otherwise.
using ObjectChecker = bool (*)(const std::vector<uint8_t>& bytes, std::string& reason);

// What the page takes files in with.
struct FileTakers {
  MeshImporter Import = nullptr;
  ObjectChecker Check = nullptr;
};

struct TakenIn {
  bool Taken = false;
  std::string Text;  // for the user: the name it was stored under, or why it was refused
};

// Takes the file at path, which came to the page under name, into the current folder. A shared
// file (one that came with a link to the page) comes in only as an object file the editor loads.
TakenIn TakeInFile(const std::string& path, const std::string& name, bool shared,
                   const FileTakers& takers);

// The name a file given as name is stored under when the folder holds nothing of that name yet:
// the extension .3do (kept in its letter case when the name has it), printable ASCII only.
std::string ObjectNameFor(const std::string& name);
