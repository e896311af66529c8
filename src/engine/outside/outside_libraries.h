// What the tool's commands take from libraries outside the project: the reading of the formats
// the tool has no reader of its own for, and the simplification behind --reduce. They come in a
// module of their own (3dotool/outside/), which the tool's program opens at their first use, so
// that a run that needs neither loads neither. A build without them (the web page) installs no
// loader; those formats are then not models the tool reads, and --reduce is refused.
//
// The module shares only this header's types with the tool: the points and faces it reads go
// to the tool through a LibraryMeshSink, and nothing of the tool's own code is linked into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Takes a model as the model library gives it, a mesh at a time: its points, then its faces.
class LibraryMeshSink {
 public:
  // The next mesh's points, x, y, z each; false with a reason to stop the reading.
  virtual bool AddPoints(const float* xyz, size_t count, std::string& reason) = 0;
  // A face of the last mesh given: corners number its points from 0, each below their count.
  virtual bool AddFace(const uint32_t* corners, size_t count, std::string& reason) = 0;

 protected:
  ~LibraryMeshSink() = default;
};

struct OutsideLibraries {
  // Reads the model in bytes, known by its content, placing each mesh's points as the model's
  // scene places them, into sink; points and lines are left out. format is set to the library's
  // name of the format it found. False with a reason when the library does not know the
  // content, the model has an error, or the sink stops the reading.
  bool (*ReadScene)(const uint8_t* bytes, size_t size, LibraryMeshSink& sink, std::string& format,
                    std::string& reason) = nullptr;
  // Simplifies the triangles of count corners over points positions (x, y, z each) to at most
  // targetCorners corners written to out (room for count); the number of corners written, more
  // than targetCorners when the simplifier stops short of it.
  size_t (*Simplify)(const uint32_t* corners, size_t count, const float* positions, size_t points,
                     size_t targetCorners, bool sloppy, uint32_t* out) = nullptr;
};

// The module's one entry, by this name, of type OutsideLibrariesEntry: fills libraries and gives
// true when the module was built for this version of OutsideLibraries, false otherwise.
constexpr char OutsideLibrariesEntryName[] = "TessaloomOutsideLibraries";
constexpr int OutsideLibrariesVersion = 1;
using OutsideLibrariesEntry = bool (*)(int version, OutsideLibraries* libraries);

// How the program gets them: fills libraries, or gives false with a reason.
using OutsideLoader = bool (*)(OutsideLibraries& libraries, std::string& reason);

// Installs the loader, which is called at the first use of either library, and only then.
void InstallOutsideLoader(OutsideLoader load);

// The libraries, loaded at the first call; both null where they cannot be had.
const OutsideLibraries& OutsideLibrariesInUse();
// Why they cannot be had, once OutsideLibrariesInUse found so; empty when no loader is
// installed.
const std::string& WhyNoOutsideLibraries();
