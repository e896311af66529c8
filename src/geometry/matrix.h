// 4x4 homogeneous matrices of 6-byte reals. Points are row vectors multiplied on the left
// (Q = P x M): X, Y, Z and W multiply rows 1 to 4, so row 4 holds the translation.
// Element M[r, c] with r and c numbered 1 to 4 is M[r - 1][c - 1].
#pragma once

#include "model/real48.h"

struct Matrix4 {
  Real48 M[4][4];
};

struct HomPoint {
  Real48 X, Y, Z, W;
};

extern const Matrix4 IdentityMatrix;  // 1 on the diagonal, 0 elsewhere
// The composite that the Compose operations multiply onto; only their callers reset it, by
// copying IdentityMatrix into it. Identity at start-up.
extern Matrix4 CurrentMatrix;
// Work matrices, one for each Compose operation, read by nothing else.
extern Matrix4 TranslationMatrix;
extern Matrix4 RotationMatrix;
extern Matrix4 ScalingMatrix;
extern Matrix4 ShearMatrix;

// C := A x B. A and B are copies, so C may be either of them. Each element is summed from
// 0 over k = 1..4 in turn: C[i, j] := C[i, j] + A[i, k] * B[k, j].
void MultiplyMatrices(Matrix4 A, Matrix4 B, Matrix4& C);
// Q := P x M, each component summed as ((X*M[1,c] + Y*M[2,c]) + Z*M[3,c]) + W*M[4,c].
// P is a copy, so Q may be the same variable.
void TransformPoint(Matrix4 M, HomPoint P, HomPoint& Q);
