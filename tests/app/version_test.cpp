// Version text and its expiry, the about page, the code-set switch and the
// data folder (marker files beside the program, the configured installation
// folder).
#include "app/version.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/datenordner.h"
#include "app/kuerzelsatz.h"
#include "platform/hostordner.h"
#include "platform/uhr.h"
#include "tests/app/testordner.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in its own folder: the program's host folder and both configuration sources are
// redirected into it, the code-set switch is off and today is fixed, so results depend neither on
// the machine nor on the clock.
class Version : public ::testing::Test {
 protected:
  void SetUp() override {
    basis_ = EigenerTestordner();
    fs::create_directories(basis_ / "host");
    fs::create_directories(basis_ / "xdg");
    plattform::HostOrdnerUmleiten((basis_ / "host").string());
    // The configuration only from the test's folders: the user's and the
    // system's.
    setenv("XDG_CONFIG_HOME", (basis_ / "benutzer").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (basis_ / "xdg").c_str(), 1);
    // Cleared so a switch left on by an earlier test cannot make NeuerKuerzelsatz true here.
    NeuerKuerzelsatzSetzen(false);
    // A fixed day within two years of the release date keeps VersionVeraltet false unless a test
    // sets another day.
    plattform::HeuteSetzen({2026, 1, 5});
  }
  // Undoes everything SetUp changed, so later tests see the real clock, host folder and
  // environment again.
  void TearDown() override {
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CONFIG_DIRS");
    NeuerKuerzelsatzSetzen(false);
    fs::remove_all(basis_);
  }
  // Creates missing parent folders first; with the default empty content the file serves as a bare
  // marker.
  void Datei(const fs::path& pfad, const std::string& inhalt = "") {
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << inhalt;
  }
  // Overwrites Plavo.conf under basis_/<basis>/Orvan with the key Verzeichnis in [General]; "xdg"
  // is the system configuration folder and "benutzer" the user's, as set in SetUp.
  void InstallationEintragen(const std::string& ordner, const std::string& basis = "xdg") {
    Datei(basis_ / basis / "Orvan" / "Plavo.conf", "; Installationsordner\n[General]\nVerzeichnis = " + ordner + "\n");
  }

  fs::path basis_;
};

TEST_F(Version, VersionText) {
  EXPECT_EQ(DateiVersion(), "3.2.1.0");
  EXPECT_EQ(VersionText(), "Version 3.2.1.0 vom 13.01.2025");
  EXPECT_EQ(Versionswert("CompanyName"), "");
}

// Release day is 13.01.2025: on 2027-01-13, exactly two years later, the version still counts as
// current, and from 2027-01-14 it is outdated. The page shows its heading only while current and
// the red warning only once outdated.
TEST_F(Version, VeraltetNachZweiJahren) {
  struct Fall {
    plattform::Datum heute;
    bool veraltet;
  };
  const Fall faelle[] = {{{2025, 1, 13}, false}, {{2027, 1, 13}, false}, {{2027, 1, 14}, true}, {{2030, 1, 1}, true}};
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    EXPECT_EQ(VersionVeraltet(), f.veraltet) << f.heute.jahr << "-" << f.heute.monat << "-" << f.heute.tag;
    const std::string seite = ImpressumHtml("IMPRESSUM", 16);
    EXPECT_EQ(seite.find("<SPAN class=\"kopf\" style=\"width:100%;\">IMPRESSUM</SPAN>") != std::string::npos,
              !f.veraltet);
    EXPECT_EQ(seite.find("<b><font color=red>Diese Version ist veraltet!</font></b>") != std::string::npos,
              f.veraltet);
  }
}

// The second argument is the font size: 13 shows up as 13pt, while 16 is expected to yield 18pt
// somewhere in the page.
TEST_F(Version, Impressum) {
  const std::string seite = ImpressumHtml("<center>Orvan-Plavo 3.2</center>", 13);
  EXPECT_TRUE(seite.starts_with("<html><head><style type=\"text/css\">\r\nSPAN.memo {"));
  EXPECT_NE(seite.find("font-size:13pt; line-height:140%"), std::string::npos);
  EXPECT_NE(seite.find("<p><font color=orange><b>Version 3.2.1.0 vom 13.01.2025</b></font>\r\n"), std::string::npos);
  EXPECT_NE(seite.find("<p><b>Autoren</b><br>\r\n"), std::string::npos);
  EXPECT_NE(seite.find("<p><b>Herausgeber</b>"), std::string::npos);
  EXPECT_TRUE(seite.ends_with("<br>\r\n</SPAN></body></html>\r\n"));
  EXPECT_EQ(seite.find("[?]"), std::string::npos);
  EXPECT_NE(ImpressumHtml("IMPRESSUM", 16).find("font-size:18pt"), std::string::npos);
}

// On 2022-06-30 the new code set is on only through the switch or through the marker
// ABJULI2022.txt in the host folder; from 2022-07-01 the date alone turns it on.
TEST_F(Version, Kodesatz) {
  plattform::HeuteSetzen({2022, 6, 30});
  EXPECT_FALSE(NeuerKuerzelsatz());
  NeuerKuerzelsatzSetzen(true);
  EXPECT_TRUE(NeuerKuerzelsatz());
  NeuerKuerzelsatzSetzen(false);
  Datei(basis_ / "host" / "ABJULI2022.txt");
  EXPECT_TRUE(NeuerKuerzelsatz());
  // The marker is removed so the July case shows that the date by itself is enough.
  fs::remove(basis_ / "host" / "ABJULI2022.txt");
  plattform::HeuteSetzen({2022, 7, 1});
  EXPECT_TRUE(AbJuli2022());
  EXPECT_TRUE(NeuerKuerzelsatz());
}

// The data folder needs both a configured installation and the picture daten/DTX/oze.JPG inside
// it; the configured value is returned unchanged, trailing slash included, and a blank value
// yields nothing.
TEST_F(Version, DatenordnerAusInstallation) {
  const fs::path inst = basis_ / "inst";
  EXPECT_EQ(DatenOrdner(), "");  // no configuration
  InstallationEintragen(inst.string());
  EXPECT_EQ(DatenOrdner(), "");  // no pictures
  Datei(inst / "daten" / "DTX" / "oze.JPG");
  EXPECT_EQ(InstallationsOrdner(), inst.string());
  EXPECT_EQ(DatenOrdner(), inst.string());  // as configured, no "/" added
  InstallationEintragen(inst.string() + "/");
  EXPECT_EQ(DatenOrdner(), inst.string() + "/");
  InstallationEintragen("  ");
  EXPECT_EQ(DatenOrdner(), "");
}

// The user's configuration comes before the system's, and each folder of
// XDG_CONFIG_DIRS in its order; a file without the key leaves the lookup to
// the next one; every file looked at is named.
TEST_F(Version, InstallationErstBeimBenutzer) {
  // Two system folders separated by a colon, searched in that order after the user's folder.
  setenv("XDG_CONFIG_DIRS", ((basis_ / "xdg").string() + ":" + (basis_ / "xdg2").string()).c_str(), 1);
  const std::string benutzer = (basis_ / "benutzer" / "Orvan" / "Plavo.conf").string();
  const std::string system = (basis_ / "xdg" / "Orvan" / "Plavo.conf").string();
  const std::string system2 = (basis_ / "xdg2" / "Orvan" / "Plavo.conf").string();
  const std::vector<std::string> alle{benutzer, system, system2};

  // With no file present, every candidate is reported as searched, in lookup order.
  Installation nichts = InstallationSuchen();
  EXPECT_EQ(nichts.ordner, "");
  EXPECT_EQ(nichts.datei, "");
  EXPECT_EQ(nichts.gesucht, alle);

  // With only the second system folder configured it is found; once the first system folder has
  // the key, that one wins.
  InstallationEintragen("/opt/zweite", "xdg2");
  EXPECT_EQ(InstallationSuchen().datei, system2);
  InstallationEintragen("/opt/system");
  EXPECT_EQ(InstallationSuchen().datei, system);
  EXPECT_EQ(InstallationsOrdner(), "/opt/system");
  // A user's file without the key (or with a blank one) does not count.
  Datei(benutzer, "[General]\nAnderes=1\n");
  EXPECT_EQ(InstallationsOrdner(), "/opt/system");
  InstallationEintragen("  ", "benutzer");
  EXPECT_EQ(InstallationsOrdner(), "/opt/system");
  // Once the user's file carries a real value, the lookup stops there and names only that file.
  InstallationEintragen("/home/max/plavo/", "benutzer");
  const Installation eigen = InstallationSuchen();
  EXPECT_EQ(eigen.ordner, "/home/max/plavo/");
  EXPECT_EQ(eigen.datei, benutzer);
  EXPECT_EQ(eigen.gesucht, std::vector<std::string>{benutzer});
}

// A marker file in the host folder makes the host folder the data folder, even though the
// installation with its picture is configured; the picture here differs in case from the earlier
// test and is still expected to count.
TEST_F(Version, MarkerBeimProgrammGehtVor) {
  const fs::path inst = basis_ / "inst";
  InstallationEintragen(inst.string());
  Datei(inst / "Daten" / "DTX" / "OZE.jpg");
  const std::string host = plattform::HostOrdner();
  // The program's own name with ".txt", then "Plavo3.txt" and "Plavo.txt".
  const std::string eigener = fs::read_symlink("/proc/self/exe").filename().replace_extension(".txt").string();
  for (const std::string& name : {eigener, std::string("PLAVO3.TXT"), std::string("plavo.txt")}) {
    Datei(basis_ / "host" / name);
    EXPECT_EQ(DatenOrdner(), host) << name;
    // Removed so each marker name is checked on its own.
    fs::remove(basis_ / "host" / name);
  }
  // A folder of a marker's name does not count.
  fs::create_directories(basis_ / "host" / "Plavo.txt");
  // With only a folder of that name present, the lookup falls back to the configured installation.
  EXPECT_EQ(DatenOrdner(), inst.string());
}

}  // namespace
