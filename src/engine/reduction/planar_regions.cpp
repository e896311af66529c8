#include "engine/reduction/planar_regions.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/reduction/flat_outline.h"

namespace {

// How much a face's distance from its region's plane counts against the region, beside its
// normal: a step of a twentieth of the model's size about as much as a bend of 30 degrees, so
// that parallel faces at different heights make regions of their own.
constexpr double Flatness = 100;

// How much a face that cannot be seen from outside counts beside one that can: a little, so
// that regions still grow across it.
constexpr double Hidden = 0.05;

// Placing the regions again after each addition, and at the end.
constexpr int Settle = 3;
constexpr int FinalSettle = 6;

struct FaceFacts {
  Vec3 Normal;  // of length 1, or zero for a face without area
  Vec3 Centre;
  double Area = 0;  // as it counts: its area, less when it cannot be seen
  bool Seen = true;
};

struct Surface {
  const IndexedMesh* Mesh = nullptr;
  std::vector<FaceFacts> Faces;
  std::vector<uint32_t> Starts;  // face f's neighbours are Neighbours[Starts[f], Starts[f + 1])
  std::vector<uint32_t> Neighbours;
  std::vector<uint32_t> Part;  // of each face: the connected part it belongs to
  double Size = 1;             // the model's size, which the distances are measured against
  double Spread = 0;           // as DivideIntoRegions takes it
};

Vec3 Scaled(const Vec3& v, double s) {
  return Vec3{v.X * s, v.Y * s, v.Z * s};
}
Vec3 Plus(const Vec3& a, const Vec3& b) {
  return Vec3{a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}

FaceFacts FactsOf(const IndexedMesh& mesh, size_t f) {
  FaceFacts facts;
  const size_t begin = FaceBegin(mesh, f);
  const Vec3 a = VectorOf(mesh.Points[mesh.Corners[begin]]);
  Vec3 sum;
  Vec3 centre;
  for (size_t c = begin + 1; c + 1 < mesh.FaceEnds[f]; ++c) {
    const Vec3 b = VectorOf(mesh.Points[mesh.Corners[c]]);
    const Vec3 d = VectorOf(mesh.Points[mesh.Corners[c + 1]]);
    const Vec3 n = Cross(Minus(b, a), Minus(d, a));
    const double area = Length(n) / 2;
    sum = Plus(sum, n);
    centre = Plus(centre, Scaled(Plus(Plus(a, b), d), area / 3));
    facts.Area += area;
  }
  const double length = Length(sum);
  facts.Normal = length > 0 ? Scaled(sum, 1 / length) : Vec3{};
  facts.Centre = facts.Area > 0 ? Scaled(centre, 1 / facts.Area) : a;
  return facts;
}

// Faces are neighbours when they share an edge, whichever way each goes along it.
void LinkNeighbours(Surface& s) {
  const IndexedMesh& mesh = *s.Mesh;
  std::vector<std::pair<uint64_t, uint32_t>> edges;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    const size_t begin = FaceBegin(mesh, f);
    for (size_t c = begin; c < mesh.FaceEnds[f]; ++c) {
      const uint64_t a = mesh.Corners[c];
      const uint64_t b = mesh.Corners[c + 1 < mesh.FaceEnds[f] ? c + 1 : begin];
      edges.push_back({std::min(a, b) << 32 | std::max(a, b), static_cast<uint32_t>(f)});
    }
  }
  std::sort(edges.begin(), edges.end());
  std::vector<std::pair<uint32_t, uint32_t>> links;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    if (edges[i].first == edges[i + 1].first && edges[i].second != edges[i + 1].second) {
      links.push_back({edges[i].second, edges[i + 1].second});
      links.push_back({edges[i + 1].second, edges[i].second});
    }
  }
  std::sort(links.begin(), links.end());
  s.Starts.assign(FaceCount(mesh) + 1, 0);
  for (const auto& link : links) {
    ++s.Starts[link.first + 1];
    s.Neighbours.push_back(link.second);
  }
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    s.Starts[f + 1] += s.Starts[f];
  }
}

void FindParts(Surface& s) {
  s.Part.assign(s.Faces.size(), NoRegion);
  uint32_t parts = 0;
  std::vector<uint32_t> stack;
  for (uint32_t f = 0; f < s.Faces.size(); ++f) {
    if (s.Part[f] != NoRegion) {
      continue;
    }
    s.Part[f] = parts;
    stack.push_back(f);
    while (!stack.empty()) {
      const uint32_t g = stack.back();
      stack.pop_back();
      for (uint32_t i = s.Starts[g]; i < s.Starts[g + 1]; ++i) {
        if (s.Part[s.Neighbours[i]] == NoRegion) {
          s.Part[s.Neighbours[i]] = parts;
          stack.push_back(s.Neighbours[i]);
        }
      }
    }
    ++parts;
  }
}

double Misfit(const Surface& s, uint32_t f, const Region& r) {
  const FaceFacts& face = s.Faces[f];
  const Vec3 bend = Minus(face.Normal, r.Normal);
  const Vec3 away = Scaled(Minus(face.Centre, r.Centre), 1 / s.Size);
  const double off = Dot(away, r.Normal);
  return face.Area * (Dot(bend, bend) + Flatness * off * off + s.Spread * Dot(away, away));
}

// A face waiting to be taken into a region, taken by least misfit, then face, then region.
struct Queued {
  double Misfit;
  uint64_t FaceRegion;  // the face in the upper half
};
struct Later {
  bool operator()(const Queued& a, const Queued& b) const {
    return a.Misfit > b.Misfit || (a.Misfit == b.Misfit && a.FaceRegion > b.FaceRegion);
  }
};

// The faces waiting, the least of those pushed since the last was taken kept beside the heap:
// the regions grow mostly where they just grew, and the face reached last is often the next
// one taken, without going through the heap.
struct GrowQueue {
  std::priority_queue<Queued, std::vector<Queued>, Later> Heap;
  Queued Aside{};
  bool HasAside = false;

  bool Empty() const { return !HasAside && Heap.empty(); }
  void Push(const Queued& q) {
    if (!HasAside) {
      Aside = q;
      HasAside = true;
    } else if (Later()(Aside, q)) {
      Heap.push(Aside);
      Aside = q;
    } else {
      Heap.push(q);
    }
  }
  Queued Pop() {
    if (HasAside && (Heap.empty() || !Later()(Aside, Heap.top()))) {
      HasAside = false;
      return Aside;
    }
    const Queued q = Heap.top();
    Heap.pop();
    return q;
  }
};

// Grows the regions from their seeds, each face going to the region it is reached from with the
// least misfit. A face is queued again only when it is reached with less misfit than it waits
// with already: any other entry would come off the queue after that one, when the face is taken.
std::vector<uint32_t> Grow(const Surface& s, const std::vector<Region>& regions,
                           const std::vector<uint32_t>& seeds) {
  std::vector<uint32_t> regionOf(s.Faces.size(), NoRegion);
  using Waiting = std::pair<double, uint32_t>;  // misfit, region
  std::vector<Waiting> waiting(s.Faces.size(), Waiting{HUGE_VAL, NoRegion});
  GrowQueue queue;
  for (uint32_t r = 0; r < seeds.size(); ++r) {
    queue.Push({0.0, uint64_t{seeds[r]} << 32 | r});
  }
  while (!queue.Empty()) {
    const Queued next = queue.Pop();
    const uint32_t f = static_cast<uint32_t>(next.FaceRegion >> 32);
    const uint32_t r = static_cast<uint32_t>(next.FaceRegion);
    if (regionOf[f] != NoRegion) {
      continue;
    }
    regionOf[f] = r;
    for (uint32_t i = s.Starts[f]; i < s.Starts[f + 1]; ++i) {
      const uint32_t g = s.Neighbours[i];
      if (regionOf[g] == NoRegion) {
        const Waiting reached{Misfit(s, g, regions[r]), r};
        if (reached < waiting[g]) {
          waiting[g] = reached;
          queue.Push({reached.first, uint64_t{g} << 32 | r});
        }
      }
    }
  }
  return regionOf;
}

// Each region's normal and centre from its faces, and its new seed: its face that fits best.
void Fit(const Surface& s, const std::vector<uint32_t>& regionOf, std::vector<Region>& regions,
         std::vector<uint32_t>& seeds) {
  std::vector<Vec3> normals(regions.size());
  std::vector<Vec3> centres(regions.size());
  std::vector<double> areas(regions.size(), 0);
  for (uint32_t f = 0; f < regionOf.size(); ++f) {
    if (regionOf[f] != NoRegion) {
      const FaceFacts& face = s.Faces[f];
      normals[regionOf[f]] = Plus(normals[regionOf[f]], Scaled(face.Normal, face.Area));
      centres[regionOf[f]] = Plus(centres[regionOf[f]], Scaled(face.Centre, face.Area));
      areas[regionOf[f]] += face.Area;
    }
  }
  for (size_t r = 0; r < regions.size(); ++r) {
    const double length = Length(normals[r]);
    if (length > 0) {
      regions[r].Normal = Scaled(normals[r], 1 / length);
    }
    if (areas[r] > 0) {
      regions[r].Centre = Scaled(centres[r], 1 / areas[r]);
    }
  }
  std::vector<double> best(regions.size(), HUGE_VAL);
  for (uint32_t f = 0; f < regionOf.size(); ++f) {
    if (regionOf[f] != NoRegion && s.Faces[f].Area > 0) {
      const double misfit = Misfit(s, f, regions[regionOf[f]]) / s.Faces[f].Area;
      if (misfit < best[regionOf[f]]) {
        best[regionOf[f]] = misfit;
        seeds[regionOf[f]] = f;
      }
    }
  }
}

void Settled(const Surface& s, int rounds, SurfaceRegions& out, std::vector<uint32_t>& seeds) {
  for (int i = 0; i < rounds; ++i) {
    out.RegionOf = Grow(s, out.Regions, seeds);
    Fit(s, out.RegionOf, out.Regions, seeds);
  }
  out.RegionOf = Grow(s, out.Regions, seeds);
}

// How badly each region fits: its faces' misfits, and the area by which its convex outline
// overfills it.
std::vector<double> Badness(const Surface& s, const SurfaceRegions& out) {
  const size_t n = out.Regions.size();
  std::vector<double> bad(n, 0);
  std::vector<double> covered(n, 0);
  std::vector<std::vector<uint32_t>> seenFaces(n);
  for (uint32_t f = 0; f < out.RegionOf.size(); ++f) {
    const uint32_t r = out.RegionOf[f];
    if (r == NoRegion) {
      continue;
    }
    bad[r] += Misfit(s, f, out.Regions[r]);
    if (!s.Faces[f].Seen) {
      continue;
    }
    covered[r] += s.Faces[f].Area * std::fabs(Dot(s.Faces[f].Normal, out.Regions[r].Normal));
    seenFaces[r].push_back(f);
  }
  // Each point once: the outline is of the points, however many faces share them.
  std::vector<std::vector<Vec3>> points(n);
  std::vector<uint32_t> takenBy(s.Mesh->Points.size(), NoRegion);
  for (uint32_t r = 0; r < n; ++r) {
    for (uint32_t f : seenFaces[r]) {
      for (size_t c = FaceBegin(*s.Mesh, f); c < s.Mesh->FaceEnds[f]; ++c) {
        const uint32_t point = s.Mesh->Corners[c];
        if (takenBy[point] != r) {
          takenBy[point] = r;
          points[r].push_back(VectorOf(s.Mesh->Points[point]));
        }
      }
    }
  }
  for (size_t r = 0; r < n; ++r) {
    const double hull =
        ConvexOutline(points[r], out.Regions[r].Normal, out.Regions[r].Centre, points[r].size())
            .Area;
    bad[r] += std::max(0.0, hull - covered[r]);
  }
  return bad;
}

// The faces where new regions do most good, at most `most` of them: in each of the worst
// regions, its face of the largest misfit that is no region's seed; and, for each part without
// a region that is missing more than a worse region misfits, the largest face of that part. A
// part without a region counts as if each of its faces were turned half round.
std::vector<uint32_t> NewSeeds(const Surface& s, const SurfaceRegions& out,
                               const std::vector<uint32_t>& seeds, size_t most) {
  std::vector<std::pair<double, uint32_t>> worst;  // badness, and a seed or a region
  const std::vector<double> bad = Badness(s, out);
  std::vector<uint32_t> seedOfRegion(bad.size(), NoRegion);
  std::vector<double> misfit(bad.size(), -1);
  std::vector<double> missing;
  std::vector<uint32_t> largest;
  for (uint32_t f = 0; f < s.Faces.size(); ++f) {
    const uint32_t r = out.RegionOf.empty() ? NoRegion : out.RegionOf[f];
    if (r != NoRegion) {
      const double m = Misfit(s, f, out.Regions[r]);
      if (m > misfit[r] && std::find(seeds.begin(), seeds.end(), f) == seeds.end()) {
        misfit[r] = m;
        seedOfRegion[r] = f;
      }
      continue;
    }
    const uint32_t part = s.Part[f];
    if (part >= missing.size()) {
      missing.resize(part + 1, 0);
      largest.resize(part + 1, NoRegion);
    }
    missing[part] += s.Faces[f].Area;
    if (largest[part] == NoRegion || s.Faces[f].Area > s.Faces[largest[part]].Area) {
      largest[part] = f;
    }
  }
  for (uint32_t r = 0; r < bad.size(); ++r) {
    if (bad[r] > 0 && seedOfRegion[r] != NoRegion) {
      worst.push_back({bad[r], seedOfRegion[r]});
    }
  }
  for (uint32_t part = 0; part < missing.size(); ++part) {
    if (largest[part] != NoRegion) {
      worst.push_back({2 * missing[part], largest[part]});
    }
  }
  std::sort(worst.begin(), worst.end(), std::greater<>());
  std::vector<uint32_t> found;
  for (size_t i = 0; i < worst.size() && found.size() < most; ++i) {
    found.push_back(worst[i].second);
  }
  return found;
}

}  // namespace

SurfaceRegions DivideIntoRegions(const IndexedMesh& mesh, const std::vector<bool>& seen,
                                 size_t count, double spread) {
  Surface s;
  s.Mesh = &mesh;
  s.Spread = spread;
  for (size_t f = 0; f < FaceCount(mesh); ++f) {
    s.Faces.push_back(FactsOf(mesh, f));
    s.Faces.back().Seen = seen[f];
    s.Faces.back().Area *= seen[f] ? 1 : Hidden;
  }
  s.Size = std::max(ModelSize(mesh.Points), 1e-300);
  LinkNeighbours(s);
  FindParts(s);
  SurfaceRegions out;
  std::vector<uint32_t> seeds;
  // Regions are added a few at a time, a quarter as many as there are: placing them again
  // after each addition is what takes the time.
  while (out.Regions.size() < count) {
    const std::vector<uint32_t> found =
        NewSeeds(s, out, seeds, std::min(count - out.Regions.size(), 1 + out.Regions.size() / 4));
    if (found.empty()) {
      break;
    }
    for (uint32_t seed : found) {
      seeds.push_back(seed);
      out.Regions.push_back(Region{s.Faces[seed].Normal, s.Faces[seed].Centre});
    }
    Settled(s, Settle, out, seeds);
  }
  Settled(s, FinalSettle, out, seeds);
  return out;
}
