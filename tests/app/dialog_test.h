// A fixture that runs one dialog of the app in this process: the menu configuration open, the
// keys from a key script, the program state fresh for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/key_feed.h"

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens the menu configuration with colour 1 current (as the main menu's MenuSelect leaves
  // it) and runs dialog on these keys, which it must read to the last. The mode stays open for
  // the test to look at the screen.
  void Run(const std::string& keys, void (*dialog)());
  // The screen at <shot NAME> of the last run.
  std::vector<uint8_t> ShotOf(const std::string& name) const;

 private:
  std::unique_ptr<KeyFeed> feed_;
};

// The keys that type a value into a box and confirm it.
std::string Typed(const std::string& value);
