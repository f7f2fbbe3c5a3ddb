// The hold on the hand-back of a hand-over file and its gate: which values
// are open, which teeth are the user's, what a typed line, a changed
// therapy, a pick and clearing make of them.
#include "app/rueckgabesperre.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/zahnschema.h"

namespace {

// A Zahnreihe text with the codes at their chart positions and the fill
// elsewhere.
std::string Reihe(const std::vector<std::pair<int, const char*>>& codes, char fueller) {
  Tplan plan;
  for (const auto& [p, c] : codes) plan[p] = c;
  return ZahnreiheVerbinden(plan, fueller);
}

// The positions of 1..32 for which the test holds, blank-separated.
template <class Test>
std::string Positionen(Test test) {
  std::string aus;
  for (int p = 1; p <= 32; ++p)
    if (test(p)) aus += (aus.empty() ? "" : " ") + std::to_string(p);
  return aus;
}

}  // namespace

TEST(Rueckgabesperre, BeforeTheHandOverNothingIsHeld) {
  tRueckgabesperre s;
  EXPECT_FALSE(s.Aktiv());
  EXPECT_FALSE(s.Bereit());
  EXPECT_FALSE(s.ZaehneOffen());
  // Outside the hand-over mode nothing is held, typed or changed.
  EXPECT_FALSE(s.Halten(3, false, ""));
  s.Getippt(Reihe({{3, "k"}}, '.'), Reihe({}, '+'));
  EXPECT_EQ(Positionen([&](int p) { return s.NutzerZahn(p); }), "");
  EXPECT_EQ(Positionen([&](int p) { return s.ZahnOffen(p); }), "");
}

TEST(Rueckgabesperre, OpenValuesCloseOnlyByAPickInTheirOwnList) {
  tRueckgabesperre s;
  s.Starten(Reihe({{3, "k"}}, '.'), Reihe({{3, "K"}}, '+'));
  s.Oeffnen(3, true);
  s.Oeffnen(19, false);
  s.Oeffnen(0, true);   // no tooth: nothing
  s.Oeffnen(33, false);
  EXPECT_EQ(Positionen([&](int p) { return s.ZahnOffen(p); }), "3 19");
  EXPECT_TRUE(s.ZaehneOffen());
  // A pick in the therapy list leaves the finding of 3 open, yet the tooth
  // is the user's.
  EXPECT_FALSE(s.Eingegeben(3, false, "k", "K"));
  EXPECT_TRUE(s.ZahnOffen(3));
  EXPECT_TRUE(s.NutzerZahn(3));
  EXPECT_TRUE(s.Eingegeben(3, true, "k", "K"));
  EXPECT_FALSE(s.Eingegeben(3, true, "k", "K"));
  EXPECT_TRUE(s.Eingegeben(19, false, "", "H"));
  EXPECT_FALSE(s.ZaehneOffen());
  EXPECT_EQ(Positionen([&](int p) { return s.NutzerZahn(p); }), "3 19");
  EXPECT_FALSE(s.Eingegeben(0, true, "", ""));
  EXPECT_FALSE(s.Eingegeben(33, false, "", ""));
}

TEST(Rueckgabesperre, TypedLineMakesTheTeethItChangesTheUsers) {
  struct Fall {
    const char* name;
    std::string befunde, therapien;  // typed
    const char* nutzer;              // positions the user's afterwards
  };
  // The file: 16 k with K, 45 ww.
  const std::string dateiBefunde = Reihe({{3, "k"}, {29, "ww"}}, '.');
  const std::string dateiTherapien = Reihe({{3, "K"}}, '+');
  const Fall faelle[] = {
      {"as the file", dateiBefunde, dateiTherapien, ""},
      {"blanks and fills as the empty entry", Reihe({{3, " k "}, {29, "ww"}, {5, " "}}, '.'),
       Reihe({{3, "K"}, {7, "+"}}, '+'), ""},
      {"another therapy at 16", dateiBefunde, Reihe({{3, "KH"}}, '+'), "3"},
      {"a therapy at 45", dateiBefunde, Reihe({{3, "K"}, {29, "K"}}, '+'), "29"},
      {"finding of 45 gone", Reihe({{3, "k"}}, '.'), dateiTherapien, "29"},
      {"a finding at 36", Reihe({{3, "k"}, {19, "f"}, {29, "ww"}}, '.'), dateiTherapien, "19"},
      {"everything other", Reihe({{1, "f"}}, '.'), Reihe({}, '+'), "1 3 29"},
  };
  for (const Fall& f : faelle) {
    tRueckgabesperre s;
    s.Starten(dateiBefunde, dateiTherapien);
    s.Getippt(f.befunde, f.therapien);
    EXPECT_EQ(Positionen([&](int p) { return s.NutzerZahn(p); }), f.nutzer) << f.name;
  }
}

TEST(Rueckgabesperre, ChangedTherapiesAndClearingMakeTeethTheUsers) {
  tRueckgabesperre s;
  s.Starten(Reihe({{3, "k"}, {30, "f"}}, '.'), Reihe({{30, "E"}}, '+'));
  Tplan vorher, befunde, nachher;
  vorher[3] = "K";
  nachher[3] = "K";
  befunde[3] = "k";
  befunde[30] = "f";
  befunde[31] = "ww";
  nachher[30] = "B";
  nachher[31] = "B";
  s.TherapienGeaendert(vorher, befunde, nachher);
  EXPECT_EQ(Positionen([&](int p) { return s.NutzerZahn(p); }), "30 31");
  // What the alternative put there is the user's; anything else is not.
  EXPECT_FALSE(s.Halten(30, false, "B"));
  EXPECT_TRUE(s.Halten(30, false, "BV"));
  s.AllesDesNutzers();
  EXPECT_EQ(Positionen([&](int p) { return !s.NutzerZahn(p); }), "");
  // Cleared: an empty tooth is the user's, a code the chart got since is not.
  EXPECT_FALSE(s.Halten(3, true, ""));
  EXPECT_TRUE(s.Halten(3, true, "kw"));
}

TEST(Rueckgabesperre, HeldOnlyAtTeethTheUserHasNotEntered) {
  tRueckgabesperre s;
  s.Starten(Reihe({{3, "k"}, {29, "ww"}}, '.'), Reihe({{3, "H"}, {29, "K"}}, '+'));
  s.Eingegeben(29, true, "ww", "");
  EXPECT_TRUE(s.Halten(3, false, ""));
  EXPECT_FALSE(s.Halten(29, false, ""));
  EXPECT_FALSE(s.Halten(0, false, ""));
  EXPECT_EQ(Positionen([&](int p) { return s.ZahnOffen(p); }), "3");
  // Held in the therapy list: a pick there releases it.
  EXPECT_TRUE(s.Eingegeben(3, false, "k", "K"));
  EXPECT_FALSE(s.Halten(3, false, "K"));
  EXPECT_FALSE(s.ZaehneOffen());
  // A new start forgets all of it.
  s.Starten(Reihe({{3, "k"}}, '.'), Reihe({}, '+'));
  EXPECT_EQ(Positionen([&](int p) { return s.NutzerZahn(p); }), "");
}

// A value of the file the hand-back would write changed is let go only
// where the chart holds what the user entered: a pick, a typed line, with
// the fills and blanks as the empty entry.
TEST(Rueckgabesperre, HeldWhereTheChartNoLongerHoldsWhatTheUserEntered) {
  struct Fall {
    const char* name;
    const char* befund;    // the user's pick: the chart's finding then
    const char* therapie;  // and therapy
    bool art;              // the value changed: [Befund], else [Therapie]
    const char* schema;    // what the chart holds there after the calculation
    bool gehalten;
  };
  const Fall faelle[] = {
      {"pick of the file's H, the calculation drops it", "", "H", false, "", true},
      {"pick of the file's H, the calculation keeps it", "", "H", false, "H", false},
      {"pick of K for the file's H, kept", "k", "K", false, "K", false},
      {"pick of KH for the file's H, corrected to K", "k", "KH", false, "K", true},
      {"pick of no therapy, none", "k", "+", false, "", false},
      {"pick of no therapy, the proposal gives K", "k", "", false, "K", true},
      {"pick of the finding kw, kept", "kw", "", true, "kw", false},
      {"pick of the finding kw, blanks", " kw ", "", true, "kw", false},
      {"pick of the finding kw, the chart holds k", "kw", "", true, "k", true},
  };
  for (const Fall& f : faelle) {
    tRueckgabesperre s;
    s.Starten(Reihe({{19, "k"}}, '.'), Reihe({{19, "H"}}, '+'));
    s.Eingegeben(19, f.art, f.befund, f.therapie);
    EXPECT_EQ(s.Halten(19, f.art, f.schema), f.gehalten) << f.name;
    EXPECT_EQ(s.ZahnOffen(19), f.gehalten) << f.name;
  }
  // A typed line: its codes are the user's, where they differ from the
  // file's or the user had entered the tooth before.
  tRueckgabesperre s;
  s.Starten(Reihe({{3, "k"}, {19, "k"}}, '.'), Reihe({{3, "H"}, {19, "H"}}, '+'));
  s.Eingegeben(19, false, "k", "K");
  s.Getippt(Reihe({{3, "k"}, {19, "k"}, {29, "ww"}}, '.'), Reihe({{3, "KH"}, {19, "H"}, {29, "KH"}}, '+'));
  EXPECT_EQ(Positionen([&](int p) { return s.NutzerZahn(p); }), "3 19 29");
  EXPECT_TRUE(s.Halten(3, false, "K"));    // typed KH, corrected
  EXPECT_FALSE(s.Halten(3, false, "KH"));  // typed KH, kept
  EXPECT_TRUE(s.Halten(19, false, "K"));   // typed the file's H again: the K picked before is gone
  EXPECT_TRUE(s.Halten(19, false, ""));    // typed H, dropped
}

TEST(Rueckgabesperre, GateOpensAndCloses) {
  tRueckgabesperre s;
  s.Freigeben();
  EXPECT_TRUE(s.Bereit());
  s.Sperren();
  EXPECT_FALSE(s.Bereit());
  s.Freigeben();
  // A new hand-over starts closed.
  s.Starten(Reihe({{3, "k"}}, '.'), Reihe({}, '+'));
  EXPECT_FALSE(s.Bereit());
}
