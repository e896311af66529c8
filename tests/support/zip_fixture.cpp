/*
 * Builds a zip archive in memory: each entry is deflated and appended behind its local header
 * while a matching directory record grows in a second string. The directory and the end record
 * that locates it follow the last entry. The compressed archive is held whole, but an entry's
 * inflated bytes are fetched in pieces of at most 1 MiB.
 */
#include "support/zip_fixture.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace {

// Appends the low bytes of the value, lowest first, as zip wants them: Put(out, 20, 2) adds 0x14,
// 0x00.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) {
    out += static_cast<char>(value >> (8 * k));
  }
}

// The entry deflated, raw (no zlib header), and its CRC.
std::string Deflated(const ZipEntry& entry, uint32_t& crc) {
  z_stream z{};
  deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string out;
  char room[1 << 16];
  crc = crc32(0, nullptr, 0);
  // An empty entry still makes one pass, with Z_FINISH, and so gets a complete stream. Bytes must
  // return something while `at` is below Size, or the loop makes no progress.
  for (size_t at = 0;;) {
    const std::string piece = entry.Bytes(at, std::min<size_t>(entry.Size - at, 1 << 20));
    at += piece.size();
    crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.data()), piece.size());
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    z.avail_in = static_cast<uInt>(piece.size());
    const int flush = at >= entry.Size ? Z_FINISH : Z_NO_FLUSH;
    int status = Z_OK;
    // A completely filled buffer may mean that more output is pending, so deflate is called again
    // until it leaves room.
    do {
      z.next_out = reinterpret_cast<Bytef*>(room);
      z.avail_out = sizeof room;
      status = deflate(&z, flush);
      out.append(room, sizeof room - z.avail_out);
    } while (z.avail_out == 0);
    if (flush == Z_FINISH && status == Z_STREAM_END) {
      break;
    }
  }
  deflateEnd(&z);
  return out;
}

}  // namespace

ZipEntry ZipText(const std::string& name, const std::string& text) {
  return {name, text.size(), [text](size_t at, size_t count) { return text.substr(at, count); }};
}

std::string ZipArchive(const std::vector<ZipEntry>& entries) {
  std::string archive;
  std::string directory;
  for (const ZipEntry& entry : entries) {
    uint32_t crc = 0;
    const std::string data = Deflated(entry, crc);
    // Taken before the local header is appended, since the directory must point at that header.
    const uint32_t offset = static_cast<uint32_t>(archive.size());
    // These 26 bytes are the same in the local header and the directory record, so they are built
    // once and used in both.
    std::string common;  // version, flags, method 8 (deflate), time, date, crc, sizes, name
    Put(common, 20, 2);
    Put(common, 0, 2);
    Put(common, 8, 2);
    Put(common, 0, 4);
    Put(common, crc, 4);
    Put(common, static_cast<uint32_t>(data.size()), 4);
    Put(common, static_cast<uint32_t>(entry.Size), 4);
    Put(common, static_cast<uint32_t>(entry.Name.size()), 2);
    Put(common, 0, 2);
    Put(archive, 0x04034b50, 4);
    archive += common + entry.Name + data;
    Put(directory, 0x02014b50, 4);
    Put(directory, 20, 2);
    directory += common;
    Put(directory, 0, 2);  // comment
    Put(directory, 0, 2);  // disk
    Put(directory, 0, 2);  // internal attributes
    Put(directory, 0, 4);  // external attributes
    Put(directory, offset, 4);
    directory += entry.Name;
  }
  // Measured before the directory is appended: the end record gives where it starts as well as its
  // size.
  const uint32_t start = static_cast<uint32_t>(archive.size());
  archive += directory;
  Put(archive, 0x06054b50, 4);
  Put(archive, 0, 4);
  Put(archive, static_cast<uint32_t>(entries.size()), 2);
  Put(archive, static_cast<uint32_t>(entries.size()), 2);
  Put(archive, static_cast<uint32_t>(directory.size()), 4);
  Put(archive, start, 4);
  Put(archive, 0, 2);
  return archive;
}
