/*
 * Holds the matrices and the arithmetic behind composing and applying transformations: products
 * build up in CurrentMatrix, and points are then taken through it. Sums are rounded at each step,
 * so their order affects the result.
 */
#include "geometry/matrix.h"

namespace {

constexpr Matrix4 MakeIdentity() {
  Matrix4 m;
  for (int i = 0; i < 4; ++i) {
    // The other bytes stay 0: positive, with no fraction beyond the implied leading 1.
    m.M[i][i].Bytes[0] = 0x81;  // 1.0
  }
  return m;
}

}  // namespace

const Matrix4 IdentityMatrix = MakeIdentity();
Matrix4 CurrentMatrix = MakeIdentity();
Matrix4 TranslationMatrix;
Matrix4 RotationMatrix;
Matrix4 ScalingMatrix;
Matrix4 ShearMatrix;

void MultiplyMatrices(Matrix4 A, Matrix4 B, Matrix4& C) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      C.M[i][j] = Real48{};
      for (int k = 0; k < 4; ++k) {
        C.M[i][j] = C.M[i][j] + A.M[i][k] * B.M[k][j];
      }
    }
  }
}

void TransformPoint(Matrix4 M, HomPoint P, HomPoint& Q) {
  Real48 result[4];
  for (int c = 0; c < 4; ++c) {
    result[c] = ((P.X * M.M[0][c] + P.Y * M.M[1][c]) + P.Z * M.M[2][c]) + P.W * M.M[3][c];
  }
  Q.X = result[0];
  Q.Y = result[1];
  Q.Z = result[2];
  Q.W = result[3];
}
