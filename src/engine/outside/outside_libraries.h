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
  // A file the library opened for the model: the model's own, then each it names.
  virtual void AddOpenedFile(const std::string& name) = 0;
  // What the library wrote of its own accord, such as the words of an internal check that
  // failed just before it stopped.
  virtual void AddWords(const std::string& words) = 0;
  // The axis that is up in the model (0 x, 1 y, 2 z; negative: its minus side), by its own
  // word where it has one, else by its format's convention.
  virtual void SetUpAxis(int axis, bool negative) = 0;

 protected:
  ~LibraryMeshSink() = default;
};

// The most the model library is let read of one file, and of a model's files together.
constexpr uint64_t LargestLibraryFile = uint64_t{64} << 20;
constexpr uint64_t LargestLibraryFiles = uint64_t{256} << 20;

struct OutsideLibraries {
  // Reads the model file at path, placing each mesh's points as the model's scene places them,
  // into sink; points and lines are left out. The files it names (buffers, materials) are read
  // from its own folder and below only. format is set to the library's name of the format it
  // found. False with a reason, the library's own words where it gave some, when the library
  // does not know the file, the model has an error, or the sink stops the reading.
  bool (*ReadScene)(const char* path, LibraryMeshSink& sink, std::string& format,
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
constexpr int OutsideLibrariesVersion = 3;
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
