// The hint on new care beside entered repairs ("neuneben"), request by
// request through ZE: which teeth each jaw's hint names. A tooth is named
// when the same request without its repair words gives it a therapy item
// other than a clasp alone, or a subsidy row that lists it; a row for a
// whole jaw names no tooth of its own. Each jaw is judged for itself: an
// early end of that request silences the jaw it stems from, while an answer
// asking to check marked positions still counts the therapy it shows.
// Every case comes with its left-right mirror and its counterpart in the
// other jaw.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/driver/dokument.h"

namespace {

using Neuversorgungshinweis = AmErstenMaerz2026;

struct Fall {
  const char* anfrage;  // without the basis, which is "@kzv" but where a case says otherwise
  const char* ok;       // the upper jaw's "neuneben" key, empty for none
  const char* uk;       // the lower jaw's
};

// The jaw's hint text names the same teeth as its key, in its title.
void TitelPruefen(const std::string& dokument, const char* kiefer, const std::string& schluessel,
                  const std::string& anfrage) {
  const std::string text = Wert(dokument, std::string("BEM-") + kiefer);
  if (schluessel.empty()) {
    EXPECT_EQ(text.find("Neuversorgung neben"), std::string::npos) << anfrage << " " << kiefer << ": " << text;
    return;
  }
  const std::string titel =
      "Neuversorgung neben der Wiederherstellung regio " + schluessel.substr(schluessel.find('|') + 1) + ":";
  EXPECT_NE(text.find(titel), std::string::npos) << anfrage << " " << kiefer << ": " << text;
}

template <std::size_t N>
void Pruefen(const Fall (&faelle)[N], const char* basis = "@kzv") {
  for (const Fall& f : faelle) {
    const std::string anfrage = std::string(f.anfrage) + " " + basis;
    const ZeAntwort a = ZeFragen(anfrage);
    ASSERT_FALSE(a.dokument.empty()) << anfrage << ": " << a.roh;
    EXPECT_EQ(Wert(a.dokument, "Meldung"), "") << anfrage;
    EXPECT_EQ(NeunebenHinweis(Wert(a.dokument, "KOM-OK")), f.ok) << anfrage;
    EXPECT_EQ(NeunebenHinweis(Wert(a.dokument, "KOM-UK")), f.uk) << anfrage;
    TitelPruefen(a.dokument, "OK", f.ok, anfrage);
    TitelPruefen(a.dokument, "UK", f.uk, anfrage);
  }
}

// A denture planned beside the repair: its subsidy row is one for the whole
// jaw ("OK", "UK", "OK,UK"), which names the teeth the denture replaces and
// the crowns it plans, never the jaw, nor a healthy tooth that only carries a
// clasp ("H"), nor an intact crown the plan leaves alone. A crown that
// carries a clasp is planned care and named.
TEST_F(Neuversorgungshinweis, ProtheseNenntIhreBehandeltenZaehne) {
  const Fall faelle[] = {
      // The clasps at 14 (the repaired crown) and 23 are no new care.
      {"14 k 14 >wdek 28 f 27 f 26 f 25 f 24 f", "neuneben|24-28", ""},
      {"24 k 24 >wdek 18 f 17 f 16 f 15 f 14 f", "neuneben|18-14", ""},
      {"44 k 44 >wdek 38 f 37 f 36 f 35 f 34 f", "", "neuneben|38-34"},
      {"34 k 34 >wdek 48 f 47 f 46 f 45 f 44 f", "", "neuneben|44-48"},
      // Telescopes at 33 and 43, the replaced teeth beside them; the healthy
      // 38 and 48 carry clasps only, the crowns 31, 41, 42 stay as they are.
      {"37 f 36 f 35 f 34 f 33 ww 32 k 31 k 41 k 42 k 43 ww 44 f 45 f 46 f 47 f 32 >wdek", "",
       "neuneben|37-33,43-47"},
      {"47 f 46 f 45 f 44 f 43 ww 42 k 41 k 31 k 32 k 33 ww 34 f 35 f 36 f 37 f 42 >wdek", "",
       "neuneben|37-33,43-47"},
      {"27 f 26 f 25 f 24 f 23 ww 22 k 21 k 11 k 12 k 13 ww 14 f 15 f 16 f 17 f 22 >wdek", "neuneben|17-13,23-27",
       ""},
      {"17 f 16 f 15 f 14 f 13 ww 12 k 11 k 21 k 22 k 23 ww 24 f 25 f 26 f 27 f 12 >wdek", "neuneben|17-13,23-27",
       ""},
      // The repair in the other jaw: the clasps at 35 and 44 are no new care.
      {"16 k 16 >wdek 36 f 37 f 38 f", "", "neuneben|38-36"},
      {"26 k 26 >wdek 46 f 47 f 48 f", "", "neuneben|46-48"},
      {"46 k 46 >wdek 26 f 27 f 28 f", "neuneben|26-28", ""},
      {"36 k 36 >wdek 16 f 17 f 18 f", "neuneben|18-16", ""},
      // Dentures in both jaws, one row "OK,UK".
      {"14 k 14 >wdek 28 f 27 f 26 f 25 f 24 f 36 f 37 f 38 f", "neuneben|24-28", "neuneben|38-36"},
      {"24 k 24 >wdek 18 f 17 f 16 f 15 f 14 f 46 f 47 f 48 f", "neuneben|18-14", "neuneben|46-48"},
      {"44 k 44 >wdek 38 f 37 f 36 f 35 f 34 f 26 f 27 f 28 f", "neuneben|26-28", "neuneben|38-34"},
      {"34 k 34 >wdek 48 f 47 f 46 f 45 f 44 f 16 f 17 f 18 f", "neuneben|18-16", "neuneben|44-48"},
      {"16 k 16 >wdek 36 f 37 f 38 f 26 f 27 f 28 f", "neuneben|26-28", "neuneben|38-36"},
      {"26 k 26 >wdek 46 f 47 f 48 f 16 f 17 f 18 f", "neuneben|18-16", "neuneben|46-48"},
      // A crown with a clasp at 23 ("KVH"), beside the denture's row "OK".
      {"14 k 14 >wdek 23 ww 28 f 27 f 26 f 25 f 24 f", "neuneben|23-28", ""},
      {"24 k 24 >wdek 13 ww 18 f 17 f 16 f 15 f 14 f", "neuneben|18-13", ""},
      {"44 k 44 >wdek 33 ww 38 f 37 f 36 f 35 f 34 f", "", "neuneben|38-33"},
      {"34 k 34 >wdek 43 ww 48 f 47 f 46 f 45 f 44 f", "", "neuneben|43-48"},
  };
  Pruefen(faelle);
}

// The request without its repair words ends early for the restoration of a
// denture in one jaw: that jaw's hint goes, the other jaw keeps its own, as
// its own request plans it.
TEST_F(Neuversorgungshinweis, AbbruchSchweigtNurImEigenenKiefer) {
  const Fall faelle[] = {
      // The restoration is the lower jaw's; the upper jaw's bridge 12-21 to
      // the crown 21 stays new care.
      {"14 k 13 b 12 k 11 f 21 kw 48 k 47 e 46 e 45 f 44 e 43 k 42 k 41 k 31 k 32 k 33 k 34 e 35 e 36 e 37 e 38 k "
       "48 >erndklam",
       "neuneben|12-21", ""},
      {"24 k 23 b 22 k 21 f 11 kw 38 k 37 e 36 e 35 f 34 e 33 k 32 k 31 k 41 k 42 k 43 k 44 e 45 e 46 e 47 e 48 k "
       "38 >erndklam",
       "neuneben|11-22", ""},
      {"44 k 43 b 42 k 41 f 31 kw 18 k 17 e 16 e 15 f 14 e 13 k 12 k 11 k 21 k 22 k 23 k 24 e 25 e 26 e 27 e 28 k "
       "18 >erndklam",
       "", "neuneben|31-42"},
      {"34 k 33 b 32 k 31 f 41 kw 28 k 27 e 26 e 25 f 24 e 23 k 22 k 21 k 11 k 12 k 13 k 14 e 15 e 16 e 17 e 18 k "
       "28 >erndklam",
       "", "neuneben|32-41"},
      // The repair beside the new care, the restoration in the other jaw.
      {"15 k 14 b 13 k 15,14,13 >wdeb 21 kw 43 k 44 e 45 f 46 e 47 e 48 k", "neuneben|21", ""},
      {"25 k 24 b 23 k 25,24,23 >wdeb 11 kw 33 k 34 e 35 f 36 e 37 e 38 k", "neuneben|11", ""},
      {"45 k 44 b 43 k 45,44,43 >wdeb 31 kw 13 k 14 e 15 f 16 e 17 e 18 k", "", "neuneben|31"},
      {"35 k 34 b 33 k 35,34,33 >wdeb 41 kw 23 k 24 e 25 f 26 e 27 e 28 k", "", "neuneben|41"},
      // The repair in the jaw of the restoration.
      {"43 k 43 >wdek 21 kw 44 e 45 f 46 e 47 e 48 k", "neuneben|21", ""},
      {"33 k 33 >wdek 11 kw 34 e 35 f 36 e 37 e 38 k", "neuneben|11", ""},
      {"13 k 13 >wdek 31 kw 14 e 15 f 16 e 17 e 18 k", "", "neuneben|31"},
      {"23 k 23 >wdek 41 kw 24 e 25 f 26 e 27 e 28 k", "", "neuneben|41"},
      // New care in the jaw of the restoration too (the crown 33): silenced
      // with its jaw.
      {"15 k 14 b 13 k 15,14,13 >wdeb 21 kw 43 k 44 e 45 f 46 e 47 e 48 k 33 kw", "neuneben|21", ""},
      {"25 k 24 b 23 k 25,24,23 >wdeb 11 kw 33 k 34 e 35 f 36 e 37 e 38 k 43 kw", "neuneben|11", ""},
      {"45 k 44 b 43 k 45,44,43 >wdeb 31 kw 13 k 14 e 15 f 16 e 17 e 18 k 23 kw", "", "neuneben|31"},
      {"35 k 34 b 33 k 35,34,33 >wdeb 41 kw 23 k 24 e 25 f 26 e 27 e 28 k 13 kw", "", "neuneben|41"},
  };
  Pruefen(faelle);
}

// The association's basis cannot process the upper jaw's therapy of the
// request without its repair words (its subsidy is forbidden there): that
// jaw, whose crown 15 would be new care, is silenced; the lower jaw keeps
// its hint.
TEST_F(Neuversorgungshinweis, VerworfeneTherapieSchweigtNurImEigenenKiefer) {
  const Fall faelle[] = {
      {"18 e 17 e 16 e 15 ww 14 e 13 e 12 e 11 e 21 e 22 e 23 e 24 e 25 e 26 e 27 e 28 e 23 >ufrebasmog 46 f", "",
       "neuneben|45-47"},
      {"28 e 27 e 26 e 25 ww 24 e 23 e 22 e 21 e 11 e 12 e 13 e 14 e 15 e 16 e 17 e 18 e 13 >ufrebasmog 36 f", "",
       "neuneben|37-35"},
      {"48 e 47 e 46 e 45 ww 44 e 43 e 42 e 41 e 31 e 32 e 33 e 34 e 35 e 36 e 37 e 38 e 33 >ufrebasmog 16 f",
       "neuneben|17-15", ""},
      {"38 e 37 e 36 e 35 ww 34 e 33 e 32 e 31 e 41 e 42 e 43 e 44 e 45 e 46 e 47 e 48 e 43 >ufrebasmog 26 f",
       "neuneben|25-27", ""},
      {"18 e 17 e 16 e 15 ww 14 e 13 e 12 e 11 e 21 e 22 e 23 e 24 e 25 e 26 e 27 e 28 e 23 >ufrebasmog", "", ""},
      {"48 e 47 e 46 e 45 ww 44 e 43 e 42 e 41 e 31 e 32 e 33 e 34 e 35 e 36 e 37 e 38 e 33 >ufrebasmog", "", ""},
  };
  Pruefen(faelle);
}

// An early end that stems from no one jaw, the rule base's files not found,
// silences both jaws.
TEST_F(Neuversorgungshinweis, AbbruchOhneKieferSchweigtInBeiden) {
  const Fall faelle[] = {
      {"15 k 14 b 13 k 15,14,13 >wdeb 46 f 26 f", "", ""},
      {"25 k 24 b 23 k 25,24,23 >wdeb 36 f 16 f", "", ""},
      {"45 k 44 b 43 k 45,44,43 >wdeb 16 f 36 f", "", ""},
  };
  Pruefen(faelle, "@fehlt.");
  // The same requests under the association's basis name both jaws.
  const Fall kzv[] = {
      {"15 k 14 b 13 k 15,14,13 >wdeb 46 f 26 f", "neuneben|25-27", "neuneben|45-47"},
      {"25 k 24 b 23 k 25,24,23 >wdeb 36 f 16 f", "neuneben|17-15", "neuneben|37-35"},
      {"45 k 44 b 43 k 45,44,43 >wdeb 16 f 36 f", "neuneben|17-15", "neuneben|37-35"},
  };
  Pruefen(kzv);
}

// The request without its repair words ends asking to check marked positions
// (the bridge 17-15 would take the repaired anchor 15): the therapy that
// answer shows is still new care, in both jaws.
TEST_F(Neuversorgungshinweis, MarkierteStellenZaehlenIhreTherapie) {
  const Fall faelle[] = {
      {"15 k 14 b 13 b 12 k 11 k 15,14,13,12,11 >wdebvv 15 >ernvol 16 f", "neuneben|17,16", ""},
      {"25 k 24 b 23 b 22 k 21 k 25,24,23,22,21 >wdebvv 25 >ernvol 26 f", "neuneben|26,27", ""},
      {"45 k 44 b 43 b 42 k 41 k 45,44,43,42,41 >wdebvv 45 >ernvol 46 f", "", "neuneben|46,47"},
      {"35 k 34 b 33 b 32 k 31 k 35,34,33,32,31 >wdebvv 35 >ernvol 36 f", "", "neuneben|37,36"},
      {"15 k 14 b 13 b 12 k 11 k 15,14,13,12,11 >wdebvv 16 f 36 f", "neuneben|17,16", "neuneben|37-35"},
      {"25 k 24 b 23 b 22 k 21 k 25,24,23,22,21 >wdebvv 26 f 46 f", "neuneben|26,27", "neuneben|45-47"},
      {"45 k 44 b 43 b 42 k 41 k 45,44,43,42,41 >wdebvv 46 f 26 f", "neuneben|25-27", "neuneben|46,47"},
      {"35 k 34 b 33 b 32 k 31 k 35,34,33,32,31 >wdebvv 36 f 16 f", "neuneben|17-15", "neuneben|37,36"},
  };
  Pruefen(faelle);
}

}  // namespace
