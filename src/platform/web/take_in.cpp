/*
 * Brings a file given to the page into the current folder and words the result for the user.
 * TakeInFile first finds a free name, then chooses the way in by how the file came: an object from
 * a link must pass the caller's checker, while the others are only read within the size limit.
 * Both ways end in Store, and a refusal at any step comes back as a TakenIn with Taken false.
 */
#include "platform/web/take_in.h"

#include <cstdint>
#include <vector>

#include "platform/files/file_writer.h"
#include "platform/files/read_file_start.h"
#include "platform/pc/utf8.h"

namespace {

// Object files are 6002 bytes; this only keeps a wrong file from filling the browser's storage.
constexpr size_t LargestObjectFile = size_t{16} << 20;
// The highest number tried, so "-2" to "-1000" gives 999 names besides the plain one.
constexpr int MostTries = 1000;

// Ignores the case of ASCII letters, so "CUBE.3DO" counts. A name that is nothing but ".3do"
// counts too.
bool EndsWithObjectExtension(const std::string& name) {
  if (name.size() < 4) {
    return false;
  }
  std::string end = name.substr(name.size() - 4);
  for (char& c : end) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return end == ".3do";
}

// Only the success of the read matters here; it asks for no bytes.
bool InUse(const std::string& name) {
  std::vector<uint8_t> bytes;
  std::string reason;
  return ReadFileStart(name, 0, bytes, reason);
}

// The name with "-N" before its extension.
std::string Numbered(const std::string& name, int number) {
  // Needs a dot in the name, which ObjectNameFor provides by ending each name in the extension.
  // The last dot counts: "a.b.3do" with 2 becomes "a.b-2.3do".
  const size_t dot = name.rfind('.');
  return name.substr(0, dot) + "-" + std::to_string(number) + name.substr(dot);
}

std::string FreeName(const std::string& wanted) {
  if (!InUse(wanted)) {
    return wanted;
  }
  for (int number = 2; number <= MostTries; ++number) {
    const std::string name = Numbered(wanted, number);
    if (!InUse(name)) {
      return name;
    }
  }
  // Empty means that no name is free; TakeInFile tests for it.
  return "";
}

TakenIn Refused(const std::string& text) {
  return TakenIn{false, text};
}

bool ReadTaken(const std::string& path, const std::string& name, std::vector<uint8_t>& bytes,
               std::string& refusal) {
  std::string reason;
  // Asks for one byte beyond the limit, so that a file of exactly 16 MiB passes and a longer one
  // shows itself by the extra byte.
  if (!ReadFileStart(path, LargestObjectFile + 1, bytes, reason)) {
    refusal = name + ": " + reason;
    return false;
  }
  if (bytes.size() > LargestObjectFile) {
    refusal = name + ": larger than 16 MiB; not an object file.";
    return false;
  }
  return true;
}

TakenIn Store(const std::vector<uint8_t>& bytes, const std::string& name, const std::string& stored,
              const std::string& done) {
  std::string reason;
  if (!ReplaceFile(stored, bytes.data(), bytes.size(), reason)) {
    return Refused(name + ": cannot be stored as " + stored + ": " + reason);
  }
  return TakenIn{true, name + " is " + done + " as " + stored + "."};
}

TakenIn StoreObjectFile(const std::string& path, const std::string& name, const std::string& stored,
                        const std::string& done) {
  std::vector<uint8_t> bytes;
  std::string refusal;
  if (!ReadTaken(path, name, bytes, refusal)) {
    return Refused(refusal);
  }
  return Store(bytes, name, stored, done);
}

// An object that came with a link: stored only when the editor would load it.
TakenIn StoreSharedObject(const std::string& path, const std::string& name,
                          const std::string& stored, ObjectChecker check) {
  std::vector<uint8_t> bytes;
  std::string refusal;
  if (!ReadTaken(path, name, bytes, refusal)) {
    return Refused(refusal);
  }
  std::string reason;
  // Without a checker a shared object is refused, not let through unchecked.
  if (check == nullptr || !check(bytes, reason)) {
    return Refused("The link's object " + name + " is refused: " + reason + " Nothing was added.");
  }
  return Store(bytes, name, stored, "added from the link");
}

}  // namespace

std::string ObjectNameFor(const std::string& name) {
  std::string base = EndsWithObjectExtension(name) ? name.substr(0, name.size() - 4) : name;
  const std::string extension =
      EndsWithObjectExtension(name) ? name.substr(name.size() - 4) : std::string(".3do");
  if (!EndsWithObjectExtension(name)) {
    // Drops a model's own extension: "ship.v2.obj" ends up as "ship.v2.3do". A dot at the very
    // start is no extension, so ".obj" becomes "object.obj.3do".
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0) {
      base.erase(dot);
    }
  }
  std::string plain;
  for (size_t at = 0; at < base.size();) {
    const size_t start = at;
    char32_t c = 0;
    if (!DecodeUtf8(base, at, c)) {
      // A byte that does not decode becomes one "_", and stepping just past it keeps the loop
      // moving. A valid character of several bytes also becomes a single "_".
      at = start + 1;
      c = 0;
    }
    // Both slashes are replaced as well, so the result is one name and not a path.
    plain += (c >= 0x20 && c <= 0x7E && c != '/' && c != '\\') ? static_cast<char>(c) : '_';
  }
  base = plain;
  // A dot-file is never listed.
  if (base.empty() || base[0] == '.') {
    base = "object" + base;
  }
  return base + extension;
}

TakenIn TakeInFile(const std::string& path, const std::string& name, GivenAs given,
                   ObjectChecker check) {
  const std::string stored = FreeName(ObjectNameFor(name));
  if (stored.empty()) {
    return Refused(name + ": every name like " + ObjectNameFor(name) + " is in use.");
  }
  switch (given) {
    case GivenAs::Shared:
      return StoreSharedObject(path, name, stored, check);
    case GivenAs::Imported:
      return StoreObjectFile(path, name, stored, "imported");
    case GivenAs::File:
      break;
  }
  // Tests the name as it was given, because the stored name ends in the extension in any case.
  if (!EndsWithObjectExtension(name)) {
    return Refused(name + ": not an object file; the page imports models as they are given.");
  }
  return StoreObjectFile(path, name, stored, "stored");
}
