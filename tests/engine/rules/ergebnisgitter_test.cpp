// Conditions on the result grid, asked through the rule evaluator. The
// subsidy amounts are those of the period from 1.1.2025: 6.2 147.26, 6.3
// 209.44, 6.4 157.52, 6.4.1 31.57 per further tooth.
#include "engine/rules/ergebnisgitter.h"

#include <gtest/gtest.h>

#include "platform/uhr.h"
#include "tests/engine/rules/kieferbild.h"

namespace {

// Every test here runs on a fixed platform today, so the subsidy amounts the MaxFezu conditions
// compare stay those of the one period named above, whatever the real date; TearDown resets the
// clock so that tests outside this fixture see the real day again.
class Ergebnisgitter : public testing::Test {
 protected:
  void SetUp() override { plattform::HeuteSetzen(plattform::Datum{2025, 6, 1}); }
  void TearDown() override { plattform::HeuteZuruecksetzen(); }
};

// One row of the result grid as GitterZeile takes it: the id joins a prefix such as bem_, goz_ or
// fez_ with the item, the teeth are separated by spaces, the mode is the row's letter (Z, K, F and
// f occur here) and the appointment is given as text.
struct Zeile {
  const char* id;
  const char* zaehne;
  const char* modus;
  const char* sitzung;
};

// One question: the condition text names the condition, with its parameters after the colon, and
// the rule id is the one the question is asked for. Mode and appointment describe the current row
// and default to Z in the first appointment.
struct Fall {
  const char* bedingung;
  const char* regel;  // the rule id
  const char* zahn;
  std::vector<Zeile> zeilen;
  const char* erwartet;    // "ja" (Wahr) or "nein" (Falsch)
  // The tooth text the evaluator leaves behind: with 0443 charged at 11, Max:0442,0443 for
  // REG_0442 turns "11 12" into "12", the tooth still uncovered.
  const char* zahnDanach;
  const char* modus = "Z";  // the current row's mode
  const char* sitzung = "1";
};

// Each case gets an empty grid filled only with its own rows, and its own copy of the record, so
// nothing one question changes reaches the next; both the answer and the rewritten tooth text are
// checked.
void AllePruefen(const std::vector<Fall>& faelle, Tkiefer kiefer = Tkiefer()) {
  for (const Fall& f : faelle) {
    Tgitter gitter;
    gitter.Size(10, 0);
    for (const Zeile& z : f.zeilen) GitterZeile(gitter, z.id, z.zaehne, z.modus, z.sitzung);
    Tkiefer k = kiefer;
    const Antwort a = Fragen(f.bedingung, f.zahn, k, gitter, f.regel, f.sitzung, f.modus);
    EXPECT_EQ(a.ergebnis, f.erwartet) << f.bedingung << " in " << f.regel << " for \"" << f.zahn << "\"";
    EXPECT_EQ(a.zahn, f.zahnDanach) << f.bedingung << " in " << f.regel << " for \"" << f.zahn << "\"";
  }
}

// The subsidy numbers MaxFezu compares; a grid row whose number is outside this list plays no
// part, as the case without 6.4.1 shows.
constexpr const char* kFezu = "MaxFezu:6.0,6.1,6.2,6.3,6.4,6.4.1,6.5,6.5.1";

// One case per condition name, each set up to give a known answer, checks that every name reaches
// its own evaluation.
TEST_F(Ergebnisgitter, JederNameAntwortetUeberDieAuswertung) {
  Kieferbild b;
  // The crowns at 15, 14 and 13 form the run the InGleicherSpanne case needs: the asked 13 and the
  // charged 15 both stand in it.
  b.Plan(Kiefer::OK, ". . . K K K . . . . . . . . . .");
  AllePruefen(
      {
          {"Max:0442,0443", "REG_0442", "11 12", {{"go\xE4_0443", "11", "Z", "1"}}, "ja", "12"},
          {"MaxBemaPunkte:91a,91b", "REG_91a", "11 12", {{"bem_91b", "11", "Z", "1"}}, "ja", "12"},
          {kFezu, "REG_6.3", "11", {{"fez_6.4.1", "14 15 16", "Z", "1"}}, "nein", "11"},
          {"MaxFezuSofa:6.3", "REG_6.4.1", "14 15", {{"fez_6.3", "21", "Z", "1"}}, "nein", "14 15"},
          {"HatFezu:6.1", "reg_test", "14", {{"fez_6.1", "14", "Z", "1"}}, "ja", "14"},
          {"HatFezuamZahn:6.1", "reg_test", "14,15", {{"fez_6.1", "14", "Z", "1"}}, "ja", "14"},
          // The area conditions take Wahr when the positions are present.
          {"ImFall:89", "REG_x404", "11", {{"goz_89", "", "F", "1"}}, "ja", "11"},
          {"KuerzelImFall:goz_89", "REG_x404", "11", {{"goz_89", "", "F", "1"}}, "ja", "11"},
          {"ImGebiet:97a", "REG_1", "11", {{"bem_97a", "11", "Z", "1"}}, "ja", "11"},
          {"GenauImGebiet:97a,97b", "REG_1", "11", {{"bem_97a", "11", "Z", "1"}}, "ja", "11"},
          {"ImGebietSitzungEgal:97a", "REG_1", "11", {{"bem_97a", "11", "Z", "2"}}, "ja", "11"},
          {"ImGebietI:97a", "REG_1", "15", {{"bem_97a", "15", "Z", "1"}}, "ja", " "},
          {"InGleicherSpanne:97a", "REG_1", "13", {{"bem_97a", "15", "Z", "1"}}, "ja", "13"},
      },
      b.kiefer);
}

// A row covers the asked tooth only if its number is higher within the listed group: 0443 covers
// 0442 but not 0445, 0446 lies outside the group, and a # before the number on both sides still
// matches.
TEST_F(Ergebnisgitter, Maxima) {
  AllePruefen({
      // A higher number of the group charged for the tooth covers it.
      {"Max:0442,0443,0444,0445", "REG_0442", "11", {{"go\xE4_0443", "11", "Z", "1"}}, "nein", "11"},
      {"Max:0442,0443,0444,0445", "REG_0442", "11 12", {{"go\xE4_0443", "11", "Z", "1"}}, "ja", "12"},
      {"Max:0442,0443,0444,0445", "REG_0445", "11", {{"go\xE4_0443", "11", "Z", "1"}}, "ja", "11"},
      {"Max:0442,0443,0444,0445", "REG_0442", "11", {{"go\xE4_0446", "11", "Z", "1"}}, "ja", "11"},
      {"Max:0442,0443", "REG_#0442", "11", {{"go\xE4_#0443", "11", "Z", "1"}}, "nein", "11"},
      // The current row's mode counts: per jaw a row covers the whole jaw.
      {"Max:0442,0443", "REG_0442", "12 21", {{"go\xE4_0443", "11", "K", "1"}}, "ja", "21 12"},
      {"Max:0442,0443", "REG_0442", "12 21", {{"go\xE4_0443", "11", "Z", "1"}}, "nein", "12 21", "K"},
      {"Max:0442,0443", "REG_0442", "12 31", {{"go\xE4_0443", "11", "Z", "1"}}, "ja", "31", "K"},
      {"Max:0442,0443", "REG_0442", "", {{"go\xE4_0443", "11", "Z", "1"}}, "nein", ""},
      // BEMA points.
      {"MaxBemaPunkte:91a,91b,91c", "REG_91a", "11", {{"bem_91b", "11", "Z", "1"}}, "nein", "11"},
      {"MaxBemaPunkte:91a,91b,91c", "REG_91c", "11", {{"bem_91b", "11", "Z", "1"}}, "ja", "11"},
      {"MaxBemaPunkte:91a,91b,91c", "REG_0442", "11", {{"bem_91b", "11", "Z", "1"}}, "ja", "11"},
      {"MaxBemaPunkte:91a,91c", "REG_91a", "11", {{"bem_91b", "11", "Z", "1"}}, "ja", "11"},
  });
}

// The 6.4.1 amounts follow from 6.4 plus 31.57 for each tooth beyond the first: three teeth give
// 157.52 + 2 × 31.57 = 220.66, and two give 189.09.
TEST_F(Ergebnisgitter, MaximaDerFestzuschuesse) {
  AllePruefen({
      // 6.4.1 for three teeth (220.66) is above 6.3 (209.44): the row widens to
      // its jaw and covers 11.
      {kFezu, "REG_6.3", "11", {{"fez_6.4.1", "14 15 16", "Z", "1"}}, "nein", "11"},
      {kFezu, "REG_6.3", "11 31", {{"fez_6.4.1", "14 15 16", "Z", "1"}}, "ja", "31"},
      // For two teeth (189.09) it is not.
      {kFezu, "REG_6.3", "11", {{"fez_6.4.1", "14 15", "Z", "1"}}, "ja", "11"},
      // "6.4.1" does not occur in a parameter without it.
      {"MaxFezu:6.0,6.1,6.2,6.3,6.4,6.5", "REG_6.3", "11", {{"fez_6.4.1", "14 15 16", "Z", "1"}}, "ja", "11"},
      {kFezu, "REG_6.2", "14", {{"fez_6.4", "14", "Z", "1"}}, "nein", "14"},
      {kFezu, "REG_6.4", "14", {{"fez_6.2", "14", "Z", "1"}}, "ja", "14"},
      {kFezu, "REG_6.4", "14", {{"fez_6.4", "14", "Z", "1"}}, "ja", "14"},
      {kFezu, "REG_6.2", "14", {{"hin_6.4", "14", "Z", "1"}, {"PUP_6.4", "14", "Z", "1"}}, "ja", "14"},
      {kFezu, "REG_6.2", "14", {{"fez_6.4", "15", "Z", "1"}}, "ja", "14"},
      // Own per tooth: 6.4.1 for two teeth (189.09) is below 6.3.
      {"MaxFezuSofa:6.3", "REG_6.4.1", "14 15", {{"fez_6.3", "21", "Z", "1"}}, "nein", "14 15"},
      {"MaxFezuSofa:6.3", "REG_6.4.1", "14 15 16", {{"fez_6.3", "21", "Z", "1"}}, "ja", "14 15 16"},
      {"MaxFezuSofa:6.3", "REG_6.2", "14 15", {{"fez_6.3", "21", "Z", "1"}}, "nein", "14 15"},
      {"MaxFezuSofa:6.2", "REG_6.3", "14 15", {{"fez_6.2", "21", "Z", "1"}}, "ja", "14 15"},
  });

  // When the other subsidy is higher, the tooth text becomes the jaw of its teeth ("OK" for 14 15
  // 16); when it is not, the text stays as given. An unknown number such as 9.9 on either side
  // gives false.
  std::string zaehne = "14 15 16";
  EXPECT_TRUE(FestzuschussHoeherAlsEigener("6.3", "6.4.1", zaehne));
  EXPECT_EQ(zaehne, "OK");
  zaehne = "14 15";
  EXPECT_FALSE(FestzuschussHoeherAlsEigener("6.3", "6.4.1", zaehne));
  EXPECT_EQ(zaehne, "14 15");
  zaehne = "14";
  EXPECT_FALSE(FestzuschussHoeherAlsEigener("9.9", "6.4", zaehne));
  EXPECT_FALSE(FestzuschussHoeherAlsEigener("6.2", "9.9", zaehne));
  zaehne = "14 41";
  // The own subsidy is priced for the given teeth, and when it is lower the text "14 41" widens to
  // both jaws, "OK,UK".
  EXPECT_TRUE(EigenerFestzuschussNiedriger("6.4.1", "6.3", zaehne));  // 189.09 < 209.44
  EXPECT_EQ(zaehne, "OK,UK");
  zaehne = "14 41";
  EXPECT_FALSE(EigenerFestzuschussNiedriger("6.5.1", "6.6", zaehne));  // 276.21 > 171.91
  EXPECT_EQ(zaehne, "14 41");
  EXPECT_FALSE(EigenerFestzuschussNiedriger("6.2", "9.9", zaehne));
}

// The record gives tooth 14 the subsidies 6.0 and 6.10 and gives no other tooth any, so a question
// for 15 without grid rows fails.
TEST_F(Ergebnisgitter, FestzuschuesseDerZaehne) {
  Kieferbild b;
  b.kiefer.fz[5] = "6.0,6.10";  // 14
  AllePruefen(
      {
          // Substring test: "6.1" occurs in "6.10", not the other way round.
          {"HatFezu:6.10", "reg_test", "14", {{"fez_6.1", "14", "Z", "1"}}, "ja", "14"},
          {"HatFezu:6.1", "reg_test", "14", {{"fez_6.10", "14", "Z", "1"}}, "nein", "14"},
          {"HatFezu:6.1", "reg_test", "14", {{"fez_#6.1", "14", "Z", "1"}}, "ja", "14"},
          // Without "fez_" rows the record's numbers count; with one, only the grid.
          {"HatFezu:6.0", "reg_test", "14", {}, "ja", "14"},
          {"HatFezu:6.0", "reg_test", "14", {{"fez_6.1", "15", "Z", "1"}}, "nein", "14"},
          {"HatFezu:6.0", "reg_test", "15", {}, "nein", "15"},
          // 6.6 and 6.7 count for the whole jaw.
          {"HatFezu:6.6", "reg_test", "28", {{"fez_6.6", "14", "Z", "1"}}, "ja", "28"},
          {"HatFezu:6.6", "reg_test", "38", {{"fez_6.6", "14", "Z", "1"}}, "nein", "38"},
          {"HatFezu:6.1", "reg_test", "", {{"fez_6.1", "14", "Z", "1"}}, "nein", ""},
          // At the teeth: the text becomes the matching teeth.
          {"HatFezuamZahn:6.1", "reg_test", "14,15", {{"fez_6.1", "14", "Z", "1"}}, "ja", "14"},
          {"HatFezuamZahn:6.1", "reg_test", "15,16", {{"fez_6.1", "14", "Z", "1"}}, "nein", " "},
          {"HatFezuamZahn:6.1", "reg_test", "", {{"fez_6.1", "14", "Z", "1"}}, "nein", ""},
          {"HatFezuamZahn:6.10", "reg_test", "14,15,16", {}, "ja", "14"},
      },
      b.kiefer);
}

// Matching looks for the row's item inside the parameter's item: ImFall:89 matches a row 89 but
// not a row 890, and ImGebiet:97a matches a row 97, while ImGebietSitzungEgal:97 misses a row 97a.
TEST_F(Ergebnisgitter, Gebiete) {
  AllePruefen({
      {"ImFall:", "REG_x404", "11", {{"goz_89", "", "F", "1"}}, "nein", "11"},
      {"ImFall:89", "REG_x404", "11", {}, "nein", "11"},
      {"ImFall:89", "REG_x404", "11", {{"goz_890", "", "F", "1"}}, "nein", "11"},
      {"ImFall:88,89", "REG_x404", "11", {{"GOZ_89", "", "F", "1"}}, "ja", "11"},
      {"KuerzelImFall:goz_89", "REG_x404", "11", {{"bem_89", "", "F", "1"}}, "nein", "11"},
      // One appointment, not the mode "f".
      {"ImGebiet:97a", "REG_1", "12", {{"bem_97a", "11", "Z", "1"}}, "nein", "12"},
      {"ImGebiet:97a", "REG_1", "11", {{"bem_97a", "11", "Z", "2"}}, "nein", "11"},
      {"ImGebiet:97a", "REG_1", "11", {{"bem_97a", "11", "f", "1"}}, "nein", "11"},
      {"ImGebiet:97a", "REG_1", "11", {{"bem_97a", "11", "F", "1"}}, "ja", "11"},
      {"ImGebiet:97a", "REG_1", "12 21", {{"bem_97a", "11", "K", "1"}}, "ja", "12 21"},
      {"ImGebiet:97a", "REG_1", "12 31", {{"bem_97a", "11", "K", "1"}}, "nein", "31"},
      {"ImGebiet:97a", "REG_1", "11", {{"bem_97", "11", "Z", "1"}}, "ja", "11"},  // "97" occurs in "97a"
      {"GenauImGebiet:97a,97b", "REG_1", "11", {{"bem_97", "11", "Z", "1"}}, "nein", "11"},
      {"GenauImGebiet:97a,97b", "REG_1", "11", {{"bem_97b", "11", "Z", "1"}}, "ja", "11"},
      {"ImGebietSitzungEgal: 97a , 98", "REG_1", "11", {{"bem_#97a", "11", "f", "9"}}, "ja", "11"},
      {"ImGebietSitzungEgal:97", "REG_1", "11", {{"bem_97a", "11", "Z", "1"}}, "nein", "11"},
      // Only the parameter's items are trimmed, not the row's suffix.
      {"ImGebietSitzungEgal:97a", "REG_1", "11", {{"bem_97a ", "11", "Z", "1"}}, "nein", "11"},
      // Implant areas: a qualifying position and the caller's tooth before it.
      {"ImGebietI:97a", "REG_1", "14,15,16", {{"bem_97a", "15", "Z", "1"}}, "nein", "14"},
      {"ImGebietI:97a", "REG_1", "14", {{"bem_97a", "15", "Z", "1"}}, "ja", " "},
      {"ImGebietI:97a", "REG_1", "33,34", {{"bem_97a", "34", "Z", "1"}}, "ja", " "},
      {"ImGebietI:97a", "REG_1", "38", {{"bem_97a", "28", "Z", "1"}}, "nein", "38"},
      {"ImGebietI:97a", "REG_1", "14", {{"bem_97a", "15", "Z", "2"}}, "nein", "14"},
  });
}

// "ImGebiet:" with a merker answers as without one, question after question
// against one grid, and starts afresh on another grid.
TEST_F(Ergebnisgitter, GebietMitMerker) {
  // Two grids let the test show that the merker follows whichever grid the last question used; the
  // first grid's rows span the modes K, Z and f and two appointments.
  Tgitter gitter;
  gitter.Size(10, 0);
  GitterZeile(gitter, "bem_97a", "11 12", "K", "1");
  GitterZeile(gitter, "bem_97b", "21", "Z", "1");
  GitterZeile(gitter, "bem_97a", "31", "Z", "2");
  GitterZeile(gitter, "bem_98", "41 42", "f", "1");
  Tgitter anderes;
  anderes.Size(10, 0);
  GitterZeile(anderes, "bem_97a", "13", "Z", "1");
  struct Frage {
    const Tgitter* gitter;
    const char* parameter;
    const char* sitzung;
    const char* zahn;
  };
  // The questions move to the other grid for two questions and back again for the last two, and
  // one of them has an empty parameter.
  const Frage fragen[] = {
      {&gitter, "97a", "1", "11"},    {&gitter, "97a", "1", "13"},   {&gitter, "97a", "1", "12 21 31"},
      {&gitter, "97", "1", "21"},     {&gitter, "97a", "2", "31 32"}, {&gitter, "98", "1", "41"},
      {&gitter, "97a", "1", "22"},    {&gitter, "97", "1", "11 21"},  {&anderes, "97a", "1", "13"},
      {&anderes, "97a", "1", "11"},   {&gitter, "97a", "1", "13"},    {&gitter, "", "1", "11"},
  };
  // One merker is shared by all the questions, so anything it keeps from an earlier question must
  // not change a later answer.
  TGebietsmerker merker;
  for (const Frage& f : fragen) {
    // Both calls start from the same tooth text, since GebietEnthaelt may rewrite it, and the
    // rewritten texts must match as well.
    std::string ohne = f.zahn;
    std::string mit = f.zahn;
    const bool antwortOhne = GebietEnthaelt(ohne, "REG_1", f.parameter, f.sitzung, *f.gitter);
    const bool antwortMit = GebietEnthaelt(mit, "REG_1", f.parameter, f.sitzung, *f.gitter, &merker);
    EXPECT_EQ(antwortMit, antwortOhne) << f.parameter << " " << f.sitzung << " " << f.zahn;
    EXPECT_EQ(mit, ohne) << f.parameter << " " << f.sitzung << " " << f.zahn;
    // The merker holds the grid of the latest question and switches with every change of grid.
    EXPECT_EQ(merker.gitter, f.gitter) << f.parameter << " " << f.sitzung << " " << f.zahn;
  }
  // One selection per question asked of the last grid since it came back.
  EXPECT_EQ(merker.auswahlen.size(), 2u);
  // Leeren drops both the kept grid and the kept selections.
  merker.Leeren();
  EXPECT_EQ(merker.gitter, nullptr);
  EXPECT_TRUE(merker.auswahlen.empty());
}

// Upper-jaw crowns at 15 to 13 and at 23 form two runs, and the lower-jaw crowns at 38 and 37 form
// one. Asking for 13 alone succeeds, while adding 12 or 23, both outside 15's run, fails and
// leaves that tooth as the text.
TEST_F(Ergebnisgitter, GleicheSpanne) {
  Kieferbild b;
  b.Plan(Kiefer::OK, ". . . K K K . . . . K . . . . .").Plan(Kiefer::UK, "K K . . . . . . . . . . . . . .");
  AllePruefen(
      {
          {"InGleicherSpanne:97a", "REG_1", "13", {{"bem_97a", "15", "Z", "1"}}, "ja", "13"},
          {"InGleicherSpanne:97a", "REG_1", "13,12", {{"bem_97a", "15", "Z", "1"}}, "nein", "12"},
          {"InGleicherSpanne:97a", "REG_1", "13,23", {{"bem_97a", "15", "Z", "1"}}, "nein", "23"},
          {"InGleicherSpanne:97a", "REG_1", "13", {{"bem_97a", "15", "Z", "2"}}, "nein", "13"},
          // Runs stay in their jaw.
          {"InGleicherSpanne:97a", "REG_1", "38", {{"bem_97a", "28", "Z", "1"}}, "nein", "38"},
          {"InGleicherSpanne:97a", "REG_1", "37", {{"bem_97a", "38", "Z", "1"}}, "ja", "37"},
      },
      b.kiefer);
}

// ZaehneZaehlen counts a range with both of its ends, so 13-11 is three teeth. BuchstabeImBereich
// reads a 1-based position and gives a space when the position falls outside the given bounds,
// below them at 0 or above them at 3 with an upper bound of 2.
TEST(ErgebnisgitterHilfen, Kleinigkeiten) {
  EXPECT_EQ(ZaehneZaehlen("13-11"), 3);
  EXPECT_EQ(ZaehneZaehlen(""), 0);
  EXPECT_EQ(BuchstabeImBereich("abc", 2, 1, 3), 'b');
  EXPECT_EQ(BuchstabeImBereich("abc", 0, 1, 3), ' ');
  EXPECT_EQ(BuchstabeImBereich("abc", 3, 1, 2), ' ');
  // An id that differs from a list entry in both case and spacing is not found.
  EXPECT_FALSE(KennungInListe(" 97A ", {"x", " 97a"}));
}

}  // namespace
