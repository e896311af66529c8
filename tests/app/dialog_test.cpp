/*
 * Resets the program state before each test, plays a key script through one dialog, and keeps the
 * screen open until TearDown closes it.
 */
#include "dialog_test.h"

#include "geometry/matrix.h"
#include "model/object3d.h"
#include "model/program_state.h"
#include "platform/graph/graph.h"
#include "screenkit/graphics_modes.h"

void DialogTest::SetUp() {
  TheObject = Object3D{};
  InitDefaults();
  ProjectionDepth = Real48{};
  CurrentMatrix = IdentityMatrix;
}

void DialogTest::TearDown() {
  CloseGraph();
  feed_.reset();
}

void DialogTest::Run(const std::string& keys, void (*dialog)()) {
  // make_unique builds the new feed before the assignment drops the old one, so without this both
  // would exist for a moment.
  feed_.reset();
  feed_ = std::make_unique<KeyFeed>(keys);
  OpenGraphics(MenuConfig, "");
  SetColor(1);
  dialog();
  EXPECT_TRUE(feed_->UsedUp()) << "keys left unread: " << keys;
}

std::vector<uint8_t> DialogTest::ShotOf(const std::string& name) const {
  return feed_->Shot(name);
}

std::string Typed(const std::string& value) {
  return value + "<Enter>";
}
