#include "platform/ordner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace plattform;

// Points HOME and the XDG variables at a temporary home for one test and puts
// them back afterwards.
class Ordner : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : kVariablen) {
      const char* wert = std::getenv(v);
      alt_.emplace_back(v, wert ? std::optional<std::string>(wert) : std::nullopt);
      unsetenv(v);
    }
    home_ = testing::TempDir() + "ordner_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(home_);
    fs::create_directories(home_);
    setenv("HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, wert] : alt_) {
      if (wert) {
        setenv(name, wert->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    fs::remove_all(home_);
  }

  static constexpr const char* kVariablen[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME"};
  std::vector<std::pair<const char*, std::optional<std::string>>> alt_;
  std::string home_;
};

TEST_F(Ordner, AnwendungsdatenNachXdg) {
  // Without the folder and without the create flag: nothing.
  EXPECT_EQ(SpezialOrdner(kCsidlAnwendungsdaten, false), "");
  // With the flag the folder is created.
  EXPECT_EQ(SpezialOrdner(kCsidlAnwendungsdaten, true), home_ + "/.config");
  EXPECT_TRUE(fs::is_directory(home_ + "/.config"));
  EXPECT_EQ(SpezialOrdner(kCsidlAnwendungsdaten, false), home_ + "/.config");

  const std::string eigen = home_ + "/konfig/";
  setenv("XDG_CONFIG_HOME", eigen.c_str(), 1);
  EXPECT_EQ(SpezialOrdner(kCsidlAnwendungsdaten | 0x8000, true), home_ + "/konfig");

  // A relative XDG value is ignored.
  setenv("XDG_CONFIG_HOME", "relativ", 1);
  EXPECT_EQ(SpezialOrdner(kCsidlAnwendungsdaten, false), home_ + "/.config");

  setenv("XDG_DATA_HOME", (home_ + "/daten").c_str(), 1);
  EXPECT_EQ(SpezialOrdner(kCsidlLokaleAnwendungsdaten, true), home_ + "/daten");
}

TEST_F(Ordner, DesktopAusBenutzerordnern) {
  EXPECT_EQ(SpezialOrdner(kCsidlDesktopOrdner, true), home_ + "/Desktop");

  fs::create_directories(home_ + "/.config");
  std::ofstream(home_ + "/.config/user-dirs.dirs") << "# Kommentar\n"
                                                    << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                                    << "XDG_DOCUMENTS_DIR=\"/gibt/es/nicht\"\n";
  EXPECT_EQ(SpezialOrdner(kCsidlDesktop, false), "");
  EXPECT_EQ(SpezialOrdner(kCsidlDesktop, true), home_ + "/Schreibtisch");
  EXPECT_EQ(SpezialOrdner(kCsidlDesktopOrdner, false), home_ + "/Schreibtisch");
  EXPECT_EQ(SpezialOrdner(kCsidlPersoenlich, false), "");
}

TEST_F(Ordner, UnbekannteKennungUndProfil) {
  EXPECT_EQ(SpezialOrdner(0x0026, true), "");  // program files: not mapped
  EXPECT_EQ(SpezialOrdner(kCsidlProfil, false), home_);
}

TEST_F(Ordner, KonfigurationsordnerErstDesBenutzers) {
  struct Fall {
    const char* eigen;   // XDG_CONFIG_HOME, nullptr: unset
    const char* system;  // XDG_CONFIG_DIRS, nullptr: unset
    std::vector<std::string> erwartet;
  };
  const Fall faelle[] = {
      {nullptr, nullptr, {home_ + "/.config", "/etc/xdg"}},
      {"", "", {home_ + "/.config", "/etc/xdg"}},
      {"/privat/konfig/", nullptr, {"/privat/konfig", "/etc/xdg"}},
      {"relativ", "/a:/b/:relativ::/c", {home_ + "/.config", "/a", "/b", "/c"}},
      {"/privat", "nur/relativ", {"/privat"}},
  };
  for (const Fall& f : faelle) {
    if (f.eigen != nullptr) setenv("XDG_CONFIG_HOME", f.eigen, 1);
    else unsetenv("XDG_CONFIG_HOME");
    if (f.system != nullptr) setenv("XDG_CONFIG_DIRS", f.system, 1);
    else unsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(KonfigurationsOrdner(), f.erwartet) << (f.eigen ? f.eigen : "-") << " " << (f.system ? f.system : "-");
  }
}

}  // namespace
