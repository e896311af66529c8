/*
 * Grows a face by merging unmerged neighbours into it one at a time, and writes each merge as a
 * run of 32-bit words that can be replayed later without the geometry being tested again.
 * RecordLoneGrowth writes a header word and then the merges; RecordLoneGrowths does so for every
 * face that takes part, into one list. ReadLoneGrowth opens a record at its header, and each
 * TakeLoneMerge steps over one merge, so the writing and reading layouts must change together.
 */
#include "engine/mesh/lone_growth.h"

#include <cstring>

#include "engine/mesh/merged_polygons.h"

namespace {

// A growth that ran out of neighbours after 3 merges has the header 0x80000003; one stopped by
// MostLoneMerges has the bare number.
constexpr uint32_t Ends = 0x80000000u;  // a flag over the number of merges

bool Holds(const uint32_t* faces, size_t count, uint32_t face) {
  for (size_t i = 0; i < count; ++i) {
    if (faces[i] == face) {
      return true;
    }
  }
  return false;
}

void AppendDouble(std::vector<uint32_t>& record, double value) {
  uint32_t words[2];
  std::memcpy(words, &value, sizeof value);
  record.insert(record.end(), words, words + 2);
}

// Copied bytewise, since a double in the record may start at any word and so lack its usual
// alignment.
double DoubleAt(const uint32_t* words) {
  double value = 0;
  std::memcpy(&value, words, sizeof value);
  return value;
}

// Takes 12 words and then the corners, so a merge into a loop of four corners takes 16.
// TakeLoneMerge reads by these fixed offsets.
void AppendMerge(std::vector<uint32_t>& record, uint32_t neighbour, const Joining& joining) {
  record.push_back(neighbour);
  record.push_back(static_cast<uint32_t>(joining.Count));
  record.push_back(static_cast<uint32_t>(joining.Shape));
  record.push_back(static_cast<uint32_t>(joining.Shape >> 32));
  AppendDouble(record, joining.Joined.Normal.X);
  AppendDouble(record, joining.Joined.Normal.Y);
  AppendDouble(record, joining.Joined.Normal.Z);
  AppendDouble(record, joining.Joined.Offset);
  record.insert(record.end(), joining.Corners, joining.Corners + joining.Count);
}

// The first neighbour of the polygon (boundary b, plane, made of faces), taken alone, that can
// be merged into it, as the pass tries them; its count in that order and its face.
bool FirstLoneMerge(const MergeGround& ground, const Boundary& b, const Plane& plane,
                    const uint32_t* faces, size_t count, const MergeFlags& flags, Vec3* room,
                    uint32_t& neighbour, uint32_t& face, Joining& joining) {
  return VisitNeighbours(ground, b, [&](uint32_t across, uint32_t n, uint32_t shared) {
    // The pass may raise flags on another thread meanwhile, hence the atomic load; no other data
    // is read on the strength of it, so relaxed order is enough.
    if (Holds(faces, count, across) || flags[across].load(std::memory_order_relaxed) != 0) {
      return false;
    }
    uint32_t corners[LongestLoop];
    if (!CanJoin(ground, b, plane, FaceBoundary(*ground.Mesh, across, corners), shared, room,
                 joining)) {
      return false;
    }
    neighbour = n;
    face = across;
    return true;
  });
}

}  // namespace

size_t RecordLoneGrowth(const MergeGround& ground, uint32_t face, const MergeFlags& flags,
                        LoneRoom& room, std::vector<uint32_t>& record) {
  // Kept as an index, because the record may move as it grows before the header is filled in.
  const size_t header = record.size();
  record.push_back(0);
  room.Faces[0] = face;
  size_t faces = 1;
  uint32_t corners[LongestLoop];
  Boundary b = FaceBoundary(*ground.Mesh, face, corners);
  Plane plane = PlaneOfBoundary(ground, b, room.Positions.data());
  // The boundary points into the joining of the last merge, so the next is tried in the other one;
  // with a single joining, a try would overwrite the polygon it reads.
  Joining joinings[2];  // the polygon's, and the next merge's
  for (size_t made = 0; made < MostLoneMerges; ++made) {
    Joining& joining = joinings[made % 2];
    uint32_t neighbour = 0;
    // The slot for the new face lies just past those counted, so Holds does not look at it until
    // the merge is made.
    if (!FirstLoneMerge(ground, b, plane, room.Faces, faces, flags, room.Positions.data(),
                        neighbour, room.Faces[faces], joining)) {
      record[header] = static_cast<uint32_t>(made) | Ends;
      return faces;
    }
    ++faces;
    AppendMerge(record, neighbour, joining);
    b = Boundary{joining.Corners, joining.Count};
    plane = joining.Joined;
  }
  record[header] = static_cast<uint32_t>(MostLoneMerges);
  return faces;
}

std::vector<uint32_t> RecordLoneGrowths(const MergeGround& ground,
                                        const std::vector<uint32_t>& root,
                                        std::vector<uint32_t>& start) {
  MergeFlags flags(root.size());
  for (size_t face = 0; face < root.size(); ++face) {
    // A face that takes no part is marked as merged, so no growth takes it in.
    flags[face].store(root[face] == NoRoot ? MergedByPass : 0, std::memory_order_relaxed);
  }
  std::vector<uint32_t> growths;
  LoneRoom room;
  start.assign(root.size(), NoLoneGrowth);
  for (uint32_t face = 0; face < root.size(); ++face) {
    if (root[face] != NoRoot) {
      // An offset, as a pointer would go stale when the list grows.
      start[face] = static_cast<uint32_t>(growths.size());
      RecordLoneGrowth(ground, face, flags, room, growths);
    }
  }
  return growths;
}

LoneGrowth ReadLoneGrowth(const uint32_t* record) {
  return LoneGrowth{record + 1, record[0] & ~Ends, (record[0] & Ends) != 0};
}

// Call only while Left is above 0. The loop points into the record rather than being copied, so
// the record must outlive the merge and not be moved.
LoneMerge TakeLoneMerge(LoneGrowth& growth) {
  const uint32_t* at = growth.Next;
  LoneMerge merge;
  merge.Neighbour = at[0];
  merge.Loop = Boundary{at + 12, at[1]};
  // The low half was written first; widening before the shift keeps the high half from being lost.
  merge.Shape = uint64_t{at[2]} | uint64_t{at[3]} << 32;
  merge.Joined.Normal = Vec3{DoubleAt(at + 4), DoubleAt(at + 6), DoubleAt(at + 8)};
  merge.Joined.Offset = DoubleAt(at + 10);
  // Not in the record, as only merges that succeeded are written.
  merge.Joined.Valid = true;
  growth.Next = at + 12 + at[1];
  --growth.Left;
  return merge;
}
