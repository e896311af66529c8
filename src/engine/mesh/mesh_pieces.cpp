#include "engine/mesh/mesh_pieces.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/mesh/parallel_jobs.h"
#include "platform/pc/memory_pages.h"

void ClearMeshPiece(MeshPiece& piece) {
  piece.Mesh.Points.clear();
  piece.Mesh.OverRange.clear();
  piece.Mesh.Corners.clear();
  piece.Mesh.FaceEnds.clear();
  piece.Mesh.FaceLines.clear();
  piece.Mesh.PointsRead = 0;
  piece.FromEnd.clear();
  piece.PlainPoints = 0;
  piece.PointsNeeded = 0;
  piece.Lines = 0;
}

namespace {

// Appends `from` to `to` with `offset` added to each value.
void AppendOffset(std::vector<uint32_t>& to, const std::vector<uint32_t>& from, size_t offset) {
  const size_t at = to.size();
  to.resize(at + from.size());
  const uint32_t added = static_cast<uint32_t>(offset);
  std::transform(from.begin(), from.end(), to.begin() + static_cast<std::ptrdiff_t>(at),
                 [added](uint32_t value) { return value + added; });
}

void AppendPiece(IndexedMesh& mesh, const MeshPiece& piece, unsigned long& lines) {
  const IndexedMesh& part = piece.Mesh;
  const size_t points = mesh.Points.size();
  const size_t corners = mesh.Corners.size();
  mesh.Points.insert(mesh.Points.end(), part.Points.begin(), part.Points.end());
  AppendOffset(mesh.OverRange, part.OverRange, points);
  mesh.Corners.insert(mesh.Corners.end(), part.Corners.begin(), part.Corners.end());
  for (const uint32_t c : piece.FromEnd) {
    mesh.Corners[corners + c] += static_cast<uint32_t>(points);
  }
  AppendOffset(mesh.FaceEnds, part.FaceEnds, corners);
  AppendOffset(mesh.FaceLines, part.FaceLines, lines);
  lines += piece.Lines;
}

// How much of each kind the pieces appended or counted so far hold.
struct PieceTotals {
  size_t Points = 0;
  size_t Corners = 0;
  size_t Faces = 0;
  unsigned long Lines = 0;
};

size_t PointsOf(const MeshPiece& piece) {
  return piece.Mesh.Points.size() + piece.PlainPoints;
}

// Whether the piece names only points given before it and leaves the mesh within its numbers.
bool FollowsOn(const PieceTotals& totals, const MeshPiece& piece) {
  return piece.PointsNeeded <= static_cast<long long>(totals.Points) &&
         totals.Points + PointsOf(piece) <= MostMeshNumbers &&
         totals.Corners + piece.Mesh.Corners.size() <= MostMeshNumbers;
}

void CountOn(PieceTotals& totals, const MeshPiece& piece) {
  totals.Points += PointsOf(piece);
  totals.Corners += piece.Mesh.Corners.size();
  totals.Faces += piece.Mesh.FaceEnds.size();
  totals.Lines += piece.Lines;
}

// Of one of the mesh's large arrays, the room it has, and how much of it has been made ready
// for the pieces read so far: its pages, fetched side by side by the threads that read them,
// so that appending them in turn only writes them.
struct ArrayRoom {
  char* Base = nullptr;
  size_t Capacity = 0;  // bytes
  size_t Ready = 0;     // bytes from Base
};

template <typename T>
ArrayRoom RoomOf(std::vector<T>& array) {
  return ArrayRoom{reinterpret_cast<char*>(array.data()), array.capacity() * sizeof(T),
                   array.size() * sizeof(T)};
}

template <typename T>
bool Fits(const std::vector<T>& array, const std::vector<T>& part) {
  return array.size() + part.size() <= array.capacity();
}

// The pieces' progress, all of it under Guard.
struct PieceFlow {
  std::mutex Guard;
  std::condition_variable Changed;
  IndexedMesh* Mesh = nullptr;  // the mesh appended to; none while the pieces are only counted
  size_t LastFace = 0;          // counted only: the face whose piece is the last one needed
  size_t Next = 0;              // the next piece to read
  size_t Needed = 0;            // the pieces that may be needed: counted only, those up to the
                                // first read that holds more than LastFace faces of its own
  size_t Taken = 0;             // the pieces appended or counted on
  PieceTotals Totals;
  std::vector<size_t> FreeRooms;
  std::vector<size_t> RoomOfPiece;
  std::vector<char> Read;  // 1 once read, 2 when it could not be
  bool Taking = false;     // a thread is appending or counting the pieces read, in order
  bool Growing = false;    // the appending thread waits to move the arrays to larger room
  bool Failed = false;
  bool Ended = false;          // the last piece needed is counted
  unsigned long LastLine = 0;  // counted only: the line LastFace starts on, once found
  size_t Preparing = 0;        // threads making pages ready
  ArrayRoom Arrays[4];
};

bool Going(const PieceFlow& flow) {
  return !flow.Failed && !flow.Ended && flow.Taken < flow.Read.size();
}

void NoteRooms(PieceFlow& flow, IndexedMesh& mesh) {
  flow.Arrays[0] = RoomOf(mesh.Points);
  flow.Arrays[1] = RoomOf(mesh.Corners);
  flow.Arrays[2] = RoomOf(mesh.FaceEnds);
  flow.Arrays[3] = RoomOf(mesh.FaceLines);
}

// The pages the piece will fill, once appended after those read before it, made ready. Called
// holding the lock, which it lets go of meanwhile.
void PrepareFor(PieceFlow& flow, const MeshPiece& piece, std::unique_lock<std::mutex>& hold) {
  if (flow.Growing) {
    return;
  }
  const IndexedMesh& part = piece.Mesh;
  const size_t bytes[4] = {
      part.Points.size() * sizeof(Point3), part.Corners.size() * sizeof(uint32_t),
      part.FaceEnds.size() * sizeof(uint32_t), part.FaceLines.size() * sizeof(uint32_t)};
  char* begins[4];
  size_t sizes[4];
  for (int a = 0; a < 4; ++a) {
    ArrayRoom& array = flow.Arrays[a];
    const size_t end = std::min(array.Capacity, array.Ready + bytes[a]);
    begins[a] = array.Base + array.Ready;
    sizes[a] = end - array.Ready;
    array.Ready = end;
  }
  ++flow.Preparing;
  hold.unlock();
  for (int a = 0; a < 4; ++a) {
    PrepareMemory(begins[a], sizes[a]);
  }
  hold.lock();
  if (--flow.Preparing == 0 && flow.Growing) {
    flow.Changed.notify_all();
  }
}

// Appends the piece to the mesh; called holding the lock, which it lets go of while it copies.
void AppendTaken(PieceFlow& flow, const MeshPiece& piece, std::unique_lock<std::mutex>& hold) {
  IndexedMesh& mesh = *flow.Mesh;
  const IndexedMesh& part = piece.Mesh;
  unsigned long lines = flow.Totals.Lines;
  if (Fits(mesh.Points, part.Points) && Fits(mesh.Corners, part.Corners) &&
      Fits(mesh.FaceEnds, part.FaceEnds) && Fits(mesh.FaceLines, part.FaceLines)) {
    hold.unlock();
    AppendPiece(mesh, piece, lines);
    hold.lock();
  } else {
    // The arrays move: no thread may be preparing their pages meanwhile.
    flow.Growing = true;
    flow.Changed.wait(hold, [&] { return flow.Preparing == 0; });
    AppendPiece(mesh, piece, lines);
    NoteRooms(flow, mesh);
    flow.Growing = false;
  }
}

// Appends or counts on the pieces read, in order, while later ones are read; called holding
// the lock.
void TakeRead(PieceFlow& flow, std::vector<MeshPiece>& rooms, std::unique_lock<std::mutex>& hold) {
  flow.Taking = true;
  while (Going(flow) && flow.Read[flow.Taken] != 0) {
    const size_t room = flow.RoomOfPiece[flow.Taken];
    const MeshPiece& piece = rooms[room];
    if (flow.Read[flow.Taken] != 1 || !FollowsOn(flow.Totals, piece)) {
      flow.Failed = true;
      break;
    }
    if (flow.Mesh == nullptr && flow.Totals.Faces + piece.Mesh.FaceEnds.size() > flow.LastFace) {
      flow.LastLine = flow.Totals.Lines + piece.Mesh.FaceLines[flow.LastFace - flow.Totals.Faces];
      flow.Ended = true;
      break;
    }
    if (flow.Mesh != nullptr) {
      AppendTaken(flow, piece, hold);
    }
    CountOn(flow.Totals, piece);
    flow.FreeRooms.push_back(room);
    ++flow.Taken;
    flow.Changed.notify_all();
  }
  flow.Taking = false;
  flow.Changed.notify_all();
}

// Reads the next piece into a free room; called holding the lock, which it lets go of while it
// reads.
void ReadNext(PieceFlow& flow, std::vector<MeshPiece>& rooms,
              const std::function<bool(size_t, size_t)>& read, std::unique_lock<std::mutex>& hold) {
  const size_t piece = flow.Next++;
  const size_t room = flow.FreeRooms.back();
  flow.FreeRooms.pop_back();
  flow.RoomOfPiece[piece] = room;
  hold.unlock();
  ClearMeshPiece(rooms[room]);
  const bool done = read(piece, room);
  hold.lock();
  flow.Read[piece] = done ? 1 : 2;
  if (done && flow.Mesh == nullptr && rooms[room].Mesh.FaceEnds.size() > flow.LastFace) {
    flow.Needed = std::min(flow.Needed, piece + 1);
  }
  flow.Changed.notify_all();
  if (done && flow.Mesh != nullptr) {
    PrepareFor(flow, rooms[room], hold);
  }
}

// One thread's part: reading pieces, appending or counting on those read in order, until all
// that are needed are taken.
void Work(PieceFlow& flow, std::vector<MeshPiece>& rooms,
          const std::function<bool(size_t, size_t)>& read) {
  std::unique_lock<std::mutex> hold(flow.Guard);
  try {
    while (Going(flow)) {
      if (!flow.Taking && flow.Read[flow.Taken] != 0) {
        TakeRead(flow, rooms, hold);
      } else if (flow.Next < flow.Needed && !flow.FreeRooms.empty()) {
        ReadNext(flow, rooms, read, hold);
      } else {
        flow.Changed.wait(hold);
      }
    }
  } catch (...) {
    // The others must not wait for this thread's piece: they stop, and RunJobs throws again.
    if (!hold.owns_lock()) {
      hold.lock();
    }
    flow.Failed = true;
    flow.Changed.notify_all();
    throw;
  }
}

// The pieces read side by side into the flow; false when one needed could not be taken.
bool Flow(PieceFlow& flow, size_t count, std::vector<MeshPiece>& rooms,
          const std::function<bool(size_t, size_t)>& read) {
  for (size_t room = rooms.size(); room > 0; --room) {
    flow.FreeRooms.push_back(room - 1);
  }
  flow.RoomOfPiece.resize(count);
  flow.Read.assign(count, 0);
  flow.Needed = count;
  RunJobs(std::min(count, JobThreads()), [&](size_t) { Work(flow, rooms, read); });
  return !flow.Failed;
}

}  // namespace

bool ReadMeshPieces(size_t count, std::vector<MeshPiece>& rooms,
                    const std::function<bool(size_t piece, size_t room)>& read, IndexedMesh& mesh,
                    unsigned long& lines) {
  PieceFlow flow;
  flow.Mesh = &mesh;
  flow.Totals = PieceTotals{mesh.Points.size(), mesh.Corners.size(), mesh.FaceEnds.size(), lines};
  NoteRooms(flow, mesh);
  const bool appended = Flow(flow, count, rooms, read);
  lines = flow.Totals.Lines;
  return appended;
}

bool CountMeshPieces(size_t count, std::vector<MeshPiece>& rooms,
                     const std::function<bool(size_t piece, size_t room)>& read, size_t face,
                     unsigned long& line) {
  PieceFlow flow;
  flow.LastFace = face;
  const bool counted = Flow(flow, count, rooms, read);
  line = flow.LastLine;
  return counted;
}
