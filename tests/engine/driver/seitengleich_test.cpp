// Cases that were billed differently on the two sides of the jaw, each with
// its mirror: the re-cementing of a bridge by its number of anchors, and the
// articulator of the lab once for a denture's jaw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"

namespace {

using Seitengleich = AmErstenMaerz2025;

// The rows of the array `feld` whose number is `nummer`, as "number xcount".
std::vector<std::string> ZeilenDerNummer(const std::string& dokument, const char* feld, const std::string& nummer) {
  std::vector<std::string> zeilen;
  for (const auto& zeile : ZeilenMitNamen(dokument, feld)) {
    if (Feldwert(zeile, "Nummer") == nummer) zeilen.push_back(nummer + " x" + Feldwert(zeile, "Anzahl"));
  }
  return zeilen;
}

// The BEMA numbers of the answer that begin with `anfang`.
std::vector<std::string> BemaMit(const std::string& dokument, const std::string& anfang) {
  std::vector<std::string> nummern;
  for (const auto& zeile : ZeilenMitNamen(dokument, "BEMA-Pflicht")) {
    const std::string nummer = Feldwert(zeile, "Nummer");
    if (nummer.starts_with(anfang)) nummern.push_back(nummer);
  }
  return nummern;
}

// Re-cementing a bridge: 95a with two anchors, 95b with more than two,
// whichever side of the jaw the bridge stands on and on which side of the
// pontic its crowns are.
TEST_F(Seitengleich, WiedereinsetzenEinerBrueckeNachAnkern) {
  struct Fall {
    const char* anfrage;
    const char* nummer;
  };
  const Fall faelle[] = {
      {"43 k 44 k 45 b 46 k 43,44,45,46 >wdeb @kzv", "95b"},
      {"33 k 34 k 35 b 36 k 33,34,35,36 >wdeb @kzv", "95b"},
      {"23 k 24 k 25 b 26 k 23,24,25,26 >wdeb @kzv", "95b"},
      {"13 k 14 k 15 b 16 k 13,14,15,16 >wdeb @kzv", "95b"},
      {"22 k 23 k 24 k 25 b 26 k 22,23,24,25,26 >wdeb @kzv", "95b"},
      {"12 k 13 k 14 k 15 b 16 k 12,13,14,15,16 >wdeb @kzv", "95b"},
      {"23 k 24 b 25 k 26 k 23,24,25,26 >wdeb @kzv", "95b"},
      {"44 k 45 b 46 k 44,45,46 >wdeb @kzv", "95a"},
      {"34 k 35 b 36 k 34,35,36 >wdeb @kzv", "95a"},
  };
  for (const Fall& f : faelle) {
    plattform::HeuteSetzen({2026, 3, 1});
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(BemaMit(a.dokument, "95"), std::vector<std::string>{f.nummer}) << f.anfrage;
  }
}

// BEL 012 0 (Mittelwertartikulator): the crowns of a case bring it once per
// case, a denture once per jaw; beside a denture the crowns add none. So a
// denture jaw with crowns has one, whichever side the crowns stand on.
TEST_F(Seitengleich, MittelwertartikulatorJeProthesenkiefer) {
  struct Fall {
    int jahr, monat, tag;
    const char* anfrage;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {2025, 6, 1, "48-44 f E 43 ww KV 42-32 f E 33 H 34-38 f E @kzv", "012 0 x1"},
      {2025, 6, 1, "38-34 f E 33 ww KV 32-42 f E 43 H 44-48 f E @kzv", "012 0 x1"},
      {2026, 3, 1, "15 f 14 f 13 ww 11 ww 22 ew 23 f 25 f 26 ww @kzv", "012 0 x1"},
      {2026, 3, 1, "25 f 24 f 23 ww 21 ww 12 ew 13 f 15 f 16 ww @kzv", "012 0 x1"},
      {2026, 3, 1, "16 f 17 f 18 f 15 ww @kzv", "012 0 x1"},
      {2026, 3, 1, "26 f 27 f 28 f 25 ww @kzv", "012 0 x1"},
      // Crowns alone: once per case.
      {2026, 3, 1, "16 ww K 26 ww K @kzv", "012 0 x1"},
      // A denture in each jaw: one per jaw.
      {2026, 3, 1, "15 f 14 f 13 ww 11 ww 22 ew 23 f 25 f 26 ww 48-44 f 43 ww 42-32 f 33 ww 34-38 f @kzv",
       "012 0 x2"},
  };
  for (const Fall& f : faelle) {
    plattform::HeuteSetzen({f.jahr, f.monat, f.tag});
    const ZeAntwort a = ZeFragen(f.anfrage);
    ASSERT_FALSE(a.dokument.empty()) << f.anfrage << ": " << a.roh.substr(0, 200);
    EXPECT_EQ(ZeilenDerNummer(a.dokument, "BEL", "012 0"), std::vector<std::string>{f.erwartet}) << f.anfrage;
  }
}

}  // namespace
