// The hand-over file read from the disk: what a file that is not read is
// named with.
#include "app/uebergabedatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/testordner.h"
#include "tests/platform/leseeintraege.h"

namespace fs = std::filesystem;

namespace {

class Uebergabedatei : public MitEigenemOrdner {};

// What a file that is not read is named with: the cause after its name.
TEST_F(Uebergabedatei, LesefehlerNenntDieUrsache) {
  const fs::path o = ordner_;
  ASSERT_NO_FATAL_FAILURE(LeseeintraegeAnlegen(o, "[Patient]\r\n"));
  const std::string gesperrt = (o / "gesperrt").string();
  plattform::LesesperreSetzen([gesperrt](const std::string& pfad) { return pfad == gesperrt; });

  struct Fall {
    std::string pfad;
    const char* ursache;  // empty: read
  };
  const Fall faelle[] = {
      {(o / "datei").string(), ""},
      {(o / "fehlt").string(), "ist nicht vorhanden"},
      {(o / "ins_leere").string(), "ist ein Verweis ins Leere"},
      {(o / "kreis_a").string(), "ist ein Verweis, der im Kreis oder über zu viele Verweise führt"},
      {(o / "datei" / "x").string(), "ist nicht vorhanden: ein Teil des Pfads ist kein Ordner"},
      {gesperrt, "ist nicht lesbar - Rechteproblem?"},
      {(o / "ordner").string(), "ist ein Ordner"},
      {(o / "rohr").string(), "ist eine Pipe"},
      {"/dev/null", "ist ein Gerät"},
      {(o / std::string(300, 'n')).string(), "kann nicht gelesen werden: der Name ist zu lang"},
  };
  for (const Fall& f : faelle) {
    std::string text, ursache = "vorher";
    EXPECT_EQ(UebergabeDateiLesen(f.pfad, text, &ursache), *f.ursache == '\0') << f.pfad;
    EXPECT_EQ(ursache, f.ursache) << f.pfad;
  }
  plattform::LesesperreSetzen(nullptr);
}

}  // namespace
