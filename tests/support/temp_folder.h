// Fresh folders for the tests, under the test's temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh empty folder of its own.
std::string MakeTempDir();

// A test that runs in a fresh empty folder of its own, made the current folder for its length.
class InTempFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a file of these bytes in the folder.
  void Put(const std::string& name, const std::string& bytes);
  // The names in the folder, sorted, dot-files included.
  std::vector<std::string> Names() const;

  std::string Folder;

 private:
  std::string previous_;
};
