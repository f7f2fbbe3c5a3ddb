// The cast base of a denture end to end: its line in the verbal description
// ("teeth |Modellgussbasis", at the stand-in tooth of its jaw, the jaw's
// first position without a retention element) and its lab rows (BEL 201 0
// metal base and 002 1 doubled model per jaw) stand only in a jaw whose plan
// holds a removable denture on a cast base; cast clasps (BEL 204 1) stand
// only at the teeth that carry a clasp, never at the stand-in tooth. A case
// with nothing planned bills nothing.
//
// Every case is asked under the association's basis, the default basis and
// without a basis word, each in the upper and the lower jaw and left-right
// mirrored, with the wants written out; the whole table is asked twice in one
// run, so that no answer depends on the requests before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/driver/dokument.h"

namespace {

class Modellgussbasis : public EigenerHostordnerAmErstenMaerz2026 {
 protected:
  Modellgussbasis() : EigenerHostordnerAmErstenMaerz2026("modellgussbasis") {}
};

// The teeth of the verbal description's cast-base lines, joined by ";".
std::string BasisZeilen(const std::string& dokument) {
  std::string verbal;
  for (const char c : Wert(dokument, "VERBAL")) {
    if (c != '\\') verbal += c;
  }
  std::string zaehne;
  std::size_t a = 0;
  while ((a = verbal.find('"', a)) != std::string::npos) {
    const std::size_t e = verbal.find('"', a + 1);
    if (e == std::string::npos) break;
    const std::string eintrag = verbal.substr(a + 1, e - a - 1);
    const std::size_t strich = eintrag.find(" |Modellgussbasis");
    if (strich != std::string::npos) zaehne += (zaehne.empty() ? "" : ";") + eintrag.substr(0, strich);
    a = e + 1;
  }
  return zaehne;
}

// The teeth of the BEL row of that number; empty when there is none.
std::string BelZaehne(const std::string& dokument, std::string_view nummer) {
  for (const auto& zeile : ZeilenMitNamen(dokument, "BEL")) {
    if (Feldwert(zeile, "Nummer") == nummer) return Feldwert(zeile, "Zahn");
  }
  return {};
}

struct Fall {
  const char* anfrage;
  const char* basis;      // teeth of the verbal cast-base line
  const char* metall;     // teeth of BEL 201 0 and of BEL 002 1
  const char* klammern;   // teeth of BEL 204 1
};

const Fall kFaelle[] = {
    // Nothing removable planned: bridges, crowns, findings with a fixed
    // proposal.
    {"36 f", "", "", ""},
    {"46 f", "", "", ""},
    {"16 f", "", "", ""},
    {"26 f", "", "", ""},
    {"16 ww KV", "", "", ""},
    {"36 ww K", "", "", ""},
    {"15 ww 16 f", "", "", ""},
    {"25 ww 26 f", "", "", ""},
    // An intact existing denture with nothing planned.
    {"ok e 13 k 23 k", "", "", ""},
    {"uk e 33 k 43 k", "", "", ""},
    // A cast partial denture with clasps: proposed from findings, planned,
    // in either jaw and in both, beside a bridge of the other jaw.
    {"48 f 47 f 46 f 36 f 37 f 38 f", "38", "UK", "35,45"},
    {"18 f 17 f 16 f 26 f 27 f 28 f", "18", "OK", "15,25"},
    {"17 f E 18 f 28 f 16 H 26 H", "18", "OK", "16,26"},
    {"27 f E 28 f 18 f 26 H 16 H", "18", "OK", "16,26"},
    {"47 f E 48 f 38 f 46 H 36 H", "38", "UK", "36,46"},
    {"37 f E 38 f 48 f 36 H 46 H", "38", "UK", "36,46"},
    {"17 f E 18 f 28 f 16 H 26 H 47 f E 48 f 38 f 46 H 36 H", "18,38", "OK,UK", "16,26,36,46"},
    {"46-48 f E 45 ur KH 44 ur KV 34 ww KV 35 kw KH 36-38 f E", "38", "UK", "35,45"},
    {"36-38 f E 35 ur KH 34 ur KV 44 ww KV 45 kw KH 46-48 f E", "38", "UK", "35,45"},
    {"48 f 47 f 46 f 36 f 37 f 38 f 16 f", "38", "UK", "35,45"},
    {"48 f 47 f 46 f 36 f 37 f 38 f 26 f", "38", "UK", "35,45"},
    // A telescope denture: cast base, no clasp.
    {"44-48 f E 43 ww TV 33 ww TV 34-38 f E", "38", "UK", ""},
    {"14-18 f E 13 ww TV 23 ww TV 24-28 f E", "18", "OK", ""},
    // A denture of a different kind (a bridge is the care) is private work:
    // its base and clasps are billed with it, not as a cast base of the care.
    {"36 f E 35 H 37 H", "", "", ""},
    {"46 f E 45 H 47 H", "", "", ""},
    {"16 f E 15 H 17 H", "", "", ""},
    {"26 f E 25 H 27 H", "", "", ""},
    // Full and interim dentures have no cast base.
    {"ok f E", "", "", ""},
    {"uk f E", "", "", ""},
    {"ok x E +okint", "", "", ""},
    {"uk x E +ukint", "", "", ""},
    // A private plan bills its denture by BEB.
    {"48 f 47 f 46 f 36 f 37 f 38 f +pri", "", "", ""},
};

TEST_F(Modellgussbasis, NurImKieferDerProthese) {
  for (int durchgang = 1; durchgang <= 2; ++durchgang) {
    for (const Fall& f : kFaelle) {
      for (const char* basiswort : {"", " @kzv", " @fez"}) {
        const std::string anfrage = std::string(f.anfrage) + basiswort;
        const ZeAntwort a = ZeFragen(anfrage);
        ASSERT_FALSE(a.dokument.empty()) << anfrage << ": " << a.roh.substr(0, 200);
        EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << anfrage;
        EXPECT_EQ(BasisZeilen(a.dokument), f.basis) << anfrage << " (pass " << durchgang << ")";
        EXPECT_EQ(BelZaehne(a.dokument, "201 0"), f.metall) << anfrage << " (pass " << durchgang << ")";
        EXPECT_EQ(BelZaehne(a.dokument, "002 1"), f.metall) << anfrage << " (pass " << durchgang << ")";
        EXPECT_EQ(BelZaehne(a.dokument, "204 1"), f.klammern) << anfrage << " (pass " << durchgang << ")";
      }
    }
  }
}

// A case whose findings call for nothing and that plans nothing bills
// nothing: no subsidy, no fee, lab, metal or material row, whatever the
// basis.
TEST_F(Modellgussbasis, OhnePlanKeineRechnung) {
  for (const char* anfrage : {"ok e 13 k 23 k", "uk e 33 k 43 k", "ok e", "14-16 e 13 k 17 k"}) {
    for (const char* basiswort : {"", " @kzv", " @fez", " @goz"}) {
      const std::string text = std::string(anfrage) + basiswort;
      const ZeAntwort a = ZeFragen(text);
      ASSERT_FALSE(a.dokument.empty()) << text << ": " << a.roh.substr(0, 200);
      for (const char* feld : {"Festzuschuesse", "BEMA-Pflicht", "BEMA-Wahl", "BEMA-Nachtrag", "BEMA-Begleit", "GOZ-ZE",
                               "GOZ-KC", "GOZ-GA", "GOZ-MKV", "BEMA-MKV", "BEL", "BEB", "PEL", "PEB", "LAB", "MET",
                               "MAT", "POS", "ZADA"}) {
        EXPECT_EQ(Zeilen(a.dokument, feld), std::vector<std::string>{}) << text << " " << feld;
      }
      EXPECT_EQ(BasisZeilen(a.dokument), "") << text;
    }
  }
}

}  // namespace
