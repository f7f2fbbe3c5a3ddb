// An empty folder of the running test alone: CTest runs the tests of one
// program in parallel processes, so no two tests may share a folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline std::filesystem::path EigenerTestordner() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(getpid());
  const std::filesystem::path ordner = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  return ordner;
}

// The names in a folder, sorted.
inline std::vector<std::string> Eintraege(const std::filesystem::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) namen.push_back(eintrag.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// A test with a folder of its own (`ordner_`), removed after the test.
class MitEigenemOrdner : public ::testing::Test {
 protected:
  void SetUp() override { ordner_ = EigenerTestordner(); }
  void TearDown() override { std::filesystem::remove_all(ordner_); }
  std::filesystem::path ordner_;
};
