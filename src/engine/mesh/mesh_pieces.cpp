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

// Whether the piece names only points given before it and leaves the mesh within its numbers.
bool FollowsOn(const IndexedMesh& mesh, const MeshPiece& piece) {
  return piece.PointsNeeded <= static_cast<long long>(mesh.Points.size()) &&
         mesh.Points.size() + piece.Mesh.Points.size() <= MostMeshNumbers &&
         mesh.Corners.size() + piece.Mesh.Corners.size() <= MostMeshNumbers;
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
  size_t Next = 0;      // the next piece to read
  size_t Appended = 0;  // the pieces in the mesh
  std::vector<size_t> FreeRooms;
  std::vector<size_t> RoomOfPiece;
  std::vector<char> Read;
  bool Appending = false;  // a thread is appending the pieces read, in order
  bool Growing = false;    // the appending thread waits to move the arrays to larger room
  bool Failed = false;
  size_t Preparing = 0;  // threads making pages ready
  ArrayRoom Arrays[4];
};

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

// Appends the pieces read in order, while the next is; called holding the lock, which it lets
// go of while it copies.
void AppendRead(PieceFlow& flow, std::vector<MeshPiece>& rooms, IndexedMesh& mesh,
                unsigned long& lines, std::unique_lock<std::mutex>& hold) {
  flow.Appending = true;
  while (!flow.Failed && flow.Appended < flow.Read.size() && flow.Read[flow.Appended] != 0) {
    const size_t room = flow.RoomOfPiece[flow.Appended];
    const MeshPiece& piece = rooms[room];
    const IndexedMesh& part = piece.Mesh;
    if (!FollowsOn(mesh, piece)) {
      flow.Failed = true;
      break;
    }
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
    flow.FreeRooms.push_back(room);
    ++flow.Appended;
    flow.Changed.notify_all();
  }
  flow.Appending = false;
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
  flow.Read[piece] = done ? 1 : 0;
  flow.Failed = flow.Failed || !done;
  flow.Changed.notify_all();
  if (done) {
    PrepareFor(flow, rooms[room], hold);
  }
}

// One thread's part: reading pieces, appending those read in order, until all are in the mesh.
void Work(PieceFlow& flow, std::vector<MeshPiece>& rooms,
          const std::function<bool(size_t, size_t)>& read, IndexedMesh& mesh,
          unsigned long& lines) {
  std::unique_lock<std::mutex> hold(flow.Guard);
  try {
    while (!flow.Failed && flow.Appended < flow.Read.size()) {
      if (!flow.Appending && flow.Read[flow.Appended] != 0) {
        AppendRead(flow, rooms, mesh, lines, hold);
      } else if (flow.Next < flow.Read.size() && !flow.FreeRooms.empty()) {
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

}  // namespace

bool ReadMeshPieces(size_t count, std::vector<MeshPiece>& rooms,
                    const std::function<bool(size_t piece, size_t room)>& read, IndexedMesh& mesh,
                    unsigned long& lines) {
  PieceFlow flow;
  for (size_t room = rooms.size(); room > 0; --room) {
    flow.FreeRooms.push_back(room - 1);
  }
  flow.RoomOfPiece.resize(count);
  flow.Read.assign(count, 0);
  NoteRooms(flow, mesh);
  RunJobs(std::min(count, JobThreads()), [&](size_t) { Work(flow, rooms, read, mesh, lines); });
  return !flow.Failed;
}
