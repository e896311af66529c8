#include "geometry/compose.h"

#include "geometry/matrix.h"

namespace {

// The 6-byte real nearest to pi/180, 0.017453292519945762.
const uint8_t DegreesToRadiansBytes[6] = {0x7B, 0x95, 0x12, 0x35, 0xFA, 0x0E};

void ComposeWith(const Matrix4& work) {
  MultiplyMatrices(CurrentMatrix, work, CurrentMatrix);
}

// Rotation in the plane of axes a and b (0-based, a < b): +a turns toward +b.
void ComposeAxisRotation(Real48 degrees, int a, int b) {
  if (degrees == Real48{}) {
    return;
  }
  Real48 t = degrees * Real48FromBytes(DegreesToRadiansBytes);
  Real48 c = Real48Cos(t);
  Real48 s = Real48Sin(t);
  RotationMatrix = IdentityMatrix;
  RotationMatrix.M[a][a] = c;
  RotationMatrix.M[a][b] = s;
  RotationMatrix.M[b][a] = -s;
  RotationMatrix.M[b][b] = c;
  ComposeWith(RotationMatrix);
}

}  // namespace

void ComposeTranslation(Real48 Dx, Real48 Dy, Real48 Dz) {
  TranslationMatrix = IdentityMatrix;
  TranslationMatrix.M[3][0] = Dx;
  TranslationMatrix.M[3][1] = Dy;
  TranslationMatrix.M[3][2] = Dz;
  ComposeWith(TranslationMatrix);
}

void ComposeRotation(Real48 ThetaX, Real48 ThetaY, Real48 ThetaZ) {
  ComposeAxisRotation(ThetaX, 1, 2);
  ComposeAxisRotation(ThetaY, 0, 2);
  ComposeAxisRotation(ThetaZ, 0, 1);
}

void ComposeScaling(Real48 Sx, Real48 Sy, Real48 Sz) {
  ScalingMatrix = IdentityMatrix;
  const Real48 factors[3] = {Sx, Sy, Sz};
  for (int axis = 0; axis < 3; ++axis) {
    if (factors[axis] != Real48{}) {
      ScalingMatrix.M[axis][axis] = factors[axis];
    }
  }
  ComposeWith(ScalingMatrix);
}

void ComposeShear(int16_t Axis, Real48 A, Real48 B) {
  ShearMatrix = IdentityMatrix;
  if (Axis >= 0 && Axis <= 2) {
    // A acts on the first and B on the second of the other two axes, in the order X, Y, Z.
    int first = Axis == 0 ? 1 : 0;
    int second = Axis == 2 ? 1 : 2;
    ShearMatrix.M[Axis][first] = A;
    ShearMatrix.M[Axis][second] = B;
  }
  ComposeWith(ShearMatrix);
}
