// A hand-over file's bytes in the tests of the hand-over road: read back as
// the program reads them, and written as a practice program would write them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/uebergabedatei.h"

namespace testhilfe {

// The file's bytes as the program reads them; a failed read fails the test.
inline std::string Lesen(const std::filesystem::path& pfad) {
  std::string text;
  EXPECT_TRUE(UebergabeDateiLesen(pfad.string(), text)) << pfad;
  return text;
}

// Writes `text` byte for byte as the file's whole content.
inline void Schreiben(const std::filesystem::path& pfad, const std::string& text) {
  std::ofstream(pfad, std::ios::binary) << text;
}

}  // namespace testhilfe
