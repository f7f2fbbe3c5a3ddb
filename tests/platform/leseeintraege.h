// Entries that stand where a reader expects a file, one of each kind that it
// does not read, for the tests of what a reader says of them.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

// In `ordner`: a folder "ordner", the files "datei" and "gesperrt" holding
// `inhalt`, the link "ins_leere" to nothing, the links "kreis_a" and
// "kreis_b" that point at each other, and the pipe "rohr". Making
// "gesperrt" unreadable is the caller's (plattform::LesesperreSetzen). A
// fatal failure where the pipe cannot be made.
inline void LeseeintraegeAnlegen(const std::filesystem::path& ordner, const std::string& inhalt) {
  std::filesystem::create_directories(ordner / "ordner");
  std::ofstream(ordner / "datei", std::ios::binary) << inhalt;
  std::ofstream(ordner / "gesperrt", std::ios::binary) << inhalt;
  std::filesystem::create_symlink(ordner / "weg", ordner / "ins_leere");
  std::filesystem::create_symlink(ordner / "kreis_b", ordner / "kreis_a");
  std::filesystem::create_symlink(ordner / "kreis_a", ordner / "kreis_b");
  ASSERT_EQ(::mkfifo((ordner / "rohr").c_str(), 0600), 0);
}

// A socket bound at `pfad` into `steckdose`, which the caller closes; a
// fatal failure where it cannot be made.
inline void SockelAnlegen(const std::string& pfad, int& steckdose) {
  steckdose = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(steckdose, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  ASSERT_LT(pfad.size(), sizeof adresse.sun_path);
  std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
  ASSERT_EQ(::bind(steckdose, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
}
