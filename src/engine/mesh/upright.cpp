/*
 * Converts between up-axis words and UpAxis through one table read both ways, and turns a mesh's
 * points in place so that the given axis becomes +Y. No turn mirrors the model, so its faces keep
 * their winding.
 */
#include "engine/mesh/upright.h"

#include <utility>

namespace {

constexpr struct {
  UpAxis Up;
  const char* Name;
} Names[] = {{UpAxis::X, "x"},       {UpAxis::Y, "y"},       {UpAxis::Z, "z"},
             {UpAxis::MinusX, "-x"}, {UpAxis::MinusY, "-y"}, {UpAxis::MinusZ, "-z"}};

}  // namespace

bool ParseUpAxis(const std::string& word, UpAxis& up) {
  for (const auto& name : Names) {
    if (word == name.Name) {
      up = name.Up;
      return true;
    }
  }
  return false;
}

const char* UpAxisName(UpAxis up) {
  for (const auto& name : Names) {
    if (name.Up == up) {
      return name.Name;
    }
  }
  return "";
}

void TurnUpright(IndexedMesh& mesh, UpAxis up) {
  for (Point3& p : mesh.Points) {
    switch (up) {
      case UpAxis::Y:
        break;
      case UpAxis::MinusY:  // half a turn about X
        p.Y = -p.Y;
        p.Z = -p.Z;
        break;
      case UpAxis::Z:  // a quarter turn about X: z up, y away from the eye
        // A swap alone would mirror the model; negating one coordinate makes it a rotation. (x, y,
        // z) becomes (x, z, -y), so up at (0, 0, 1) lands on (0, 1, 0).
        std::swap(p.Y, p.Z);
        p.Z = -p.Z;
        break;
      case UpAxis::MinusZ:
        std::swap(p.Y, p.Z);
        p.Y = -p.Y;
        break;
      case UpAxis::X:  // a quarter turn about Z
        std::swap(p.X, p.Y);
        p.X = -p.X;
        break;
      case UpAxis::MinusX:
        std::swap(p.X, p.Y);
        p.Y = -p.Y;
        break;
    }
  }
}
