// The peer of `3dotool import --reduce` on a large model: a plain program that reads the OBJ's
// points and triangles and simplifies them with meshoptimizer to 60 triangles, nothing more.
// Built and run by scripts/bench_peers.sh.
#include <meshoptimizer.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: simplify_peer FILE.obj\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "r");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::vector<float> positions;
  std::vector<unsigned> corners;
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    char* at = line + 2;
    if (line[0] == 'v' && line[1] == ' ') {
      for (int axis = 0; axis < 3; ++axis) {
        positions.push_back(std::strtof(at, &at));
      }
    } else if (line[0] == 'f' && line[1] == ' ') {
      for (int corner = 0; corner < 3; ++corner) {
        corners.push_back(static_cast<unsigned>(std::strtoul(at, &at, 10)) - 1);
      }
    }
  }
  std::fclose(file);
  std::vector<unsigned> out(corners.size());
  const size_t count =
      meshopt_simplify(out.data(), corners.data(), corners.size(), positions.data(),
                       positions.size() / 3, 3 * sizeof(float), 3 * 60, 1.0f, 0, nullptr);
  std::printf("%zu triangles\n", count / 3);
  return 0;
}
