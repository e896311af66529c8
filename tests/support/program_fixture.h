// The program-wide state for the tests of the system's parts, which run in the tests' process.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/object3d.h"

// TheObject all zero, the settings of InitDefaults, ProjectionDepth 0 and CurrentMatrix the
// identity: the state before the first object. Touches nothing else.
void ResetProgramState();
// Polygon number (from 1) of TheObject: these points, and their count.
void SetPolygon(int number, std::initializer_list<Point3> points);

// A test that starts from ResetProgramState.
class ProgramStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
};
