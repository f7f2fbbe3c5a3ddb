// Quantity and tooth column by mode. The per-tooth value tables are the
// compiled-in table engine/mengen/zahnwerte.csv.
#include "engine/foundation/mengen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/foundation/zahnschema.h"
#include "platform/uhr.h"

namespace {

// A plan text of 32 blanks with the letters `buchstaben` from chart position
// `ab` on.
std::string Plan(int ab, const std::string& buchstaben) {
  std::string plan(32, ' ');
  plan.replace(static_cast<std::size_t>(ab - 1), buchstaben.size(), buchstaben);
  return plan;
}

// The entry of a Tplan at the chart position of an FDI tooth.
std::string& Am(Tplan& plan, int zahn) { return plan[ZahnZuPosition(zahn)]; }

struct Fall {
  const char* zahnliste;
  const char* modus;
  int anzahl;
};

TEST(Mengen, AnzahlNachModusEinfach) {
  const Fall faelle[] = {
      // Per case, per tooth, with multiplier.
      {"13-23", "Z", 6},      {"13-23", "Z*2", 12},   {"13-23", "Z*0", 6},    {"13-23", "F", 1},
      {"", "F", 1},           {"13,99", "F", 1},      {"13-23", "S", 1},      {"13-23", "f", 1},
      {"13-23", "L", 6},      {"13-23", "z", 6},      {"13-23", "n", 6},      {"13-23", "1", 6},
      {"13-23", "2", 12},     {"13-23", "q", 12},     {"11", "3", 3},         {"11,21", "6", 12},
      {"13,99", "Z", 0},      {"", "Z", 0},           {"ok,uk", "Z", 32},     {"13-23", "5*3", 90},
      {"11", "Y", 2},         {"11", ".", 4},         {"11", "p", 5},         {"11", "0", 0},
      {"11", "", 1},          {"11", "@", 1},         {"11", "s", 2},
      // Jaws, halves, parts.
      {"16,36", "K", 2},      {"16", "K", 1},         {"16,17", "k", 1},      {"", "K", 0},
      {"16,36", "D", 2},      {"36", "d", 1},         {"11,21", "H", 1},      {"16,26", "H", 2},
      {"16,15", "H", 1},      {"16,26,36", "H", 3},   {"13,23", "H", 1},      {"14,23", "H", 2},
      {"36", "h", 1},         {"36,46", "h", 2},      {"16", "h", 0},         {"16,26,36,46", "r", 4},
      {"16,15", "r", 1},      {"ok", "l", 1},         {"ok,36,37", "l", 3},   {"16,15", "l", 2},
      {"16,26,11", "x", 3},   {"16,15", "<", 1},      {"ok,uk", "x", 6},      {"13", "x", 1},
      {"18-28", "e", 14},     {"ok,uk", "e", 28},     {"13-23,33-43", "I", 12}, {"16,15", "M", 2},
      {"18,17", "M", 1},      {"16", "G", 1},         {"16,36", "G", 0},
      // Spans and bridges.
      {"ok", "B", 0},         {"14-16", "B", 1},      {"14-16,24", "B", 2},   {"14-16", "=", 1},
      {"14-16", "b", 1},      {"14-16", "j", 2},      {"14-16", "J", 4},      {"ok", "J", 16},
      // Quadrant-like counts over runs and halves.
      {"18-11", "w", 1},      {"13-23", "w", 1},      {"16,14,24,26", "w", 4}, {"18,16,14,12", "w", 2},
      {"ok", "w", 1},         {"", "w", 0},           {"18-11", "P", 3},      {"13-23", "P", 2},
      {"36", "P", 0},         {"17-14", "P", 2},      {"18-11", "i", 4},      {"11", "i", 1},
      {"13-23", "i", 4},      {"36-38", "i", 0},      {"17-11", "A", 4},      {"ok", "A", 7},
      {"ok,uk", "A", 14},     {"16", "A", 1},         {"16,14", "a", 1},      {"ok", "a", 6},
      {"18-16", "a", 1},      {"18-15", "a", 2},      {"", "a", 0},
      // Time tables: G, M, V, C, W, T, R and t, rounded ties to even.
      {"16", "g", 4},         {"16,15", "g", 8},      {"11", "m", 2},         {"11", "v", 2},
      {"17", "v", 4},         {"18", "c", 3},         {"11", "c", 2},         {"18-11", "C", 10},
      {"11,21", "T", 2},      {"11", "T", 1},         {"11", "R", 2},         {"11,21", "R", 3},
      {"11", "t", 6},         {"", "g", 0},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(AnzahlNachModusEinfach(f.zahnliste, f.modus), f.anzahl)
        << "Zähne \"" << f.zahnliste << "\" Modus \"" << f.modus << '"';
  }
}

struct VollFall {
  const char* zahnliste;
  const char* modus;
  const char* schluessel;
  int anzahl;
  const char* zahnlisteDanach;
  const char* modusDanach;
  const char* schluesselDanach;
};

void Pruefen(const VollFall& f, const Tkiefer& kiefer, const std::string& was) {
  std::string liste = f.zahnliste;
  std::string modus = f.modus;
  std::string schluessel = f.schluessel;
  const std::string kontext = was + ": Zähne \"" + f.zahnliste + "\" Modus \"" + f.modus + "\" Schlüssel \"" +
                              f.schluessel + '"';
  EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, kiefer), f.anzahl) << kontext;
  EXPECT_EQ(liste, f.zahnlisteDanach) << kontext;
  EXPECT_EQ(modus, f.modusDanach) << kontext;
  EXPECT_EQ(schluessel, f.schluesselDanach) << kontext;

  // The same with a work buffer shared by every case, holding whatever the
  // case before left in it.
  static std::string puffer = std::string(70, 'X');
  liste = f.zahnliste;
  modus = f.modus;
  schluessel = f.schluessel;
  EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, kiefer, puffer), f.anzahl) << kontext << " (Puffer)";
  EXPECT_EQ(liste, f.zahnlisteDanach) << kontext << " (Puffer)";
  EXPECT_EQ(modus, f.modusDanach) << kontext << " (Puffer)";
  EXPECT_EQ(schluessel, f.schluesselDanach) << kontext << " (Puffer)";
}

TEST(Mengen, AnzahlNachModusSchreibtListeModusSchluessel) {
  const VollFall faelle[] = {
      {"16", "O", "k", 1, "OK", "O", "k"},
      {"36", "O", "k", 1, "OK", "O", "k"},
      {"36", "U", "k", 1, "UK", "U", "k"},
      {"16,36", "O", "k", 2, "16,36", "O", "k"},
      {"11", "s", "k", 2, " ", "s", "k"},
      {"16,36", "G", "gon_1234", 0, "16,36", "G", ""},
      {"16", "G", "gon_1234", 1, "16", "G", "gon_1234"},
      {"16", "I", "x", 0, "16", "I", ""},
      {"11", "I", "x", 1, "11", "I", "x"},
      {"18", "M", "x", 0, "18", "M", ""},
      {"16,17", "8", "x*", 1, "16,17", "8", "x2"},
      {"16", "8", "x*", 1, "16", "8", "x1"},
      {"16,36", "8", "x*", 1, "16,36", "8", "x1"},
      {"ok", "\xF6", "z*", 1, "ok", "\xF6", "z2"},
      {"18-27", "\xF6", "z*", 1, "18-27", "\xF6", "z1"},
      {"uk", "\xFC", "z*", 1, "uk", "\xFC", "z3"},
      {"ok", "\xFC", "z*", 1, "ok", "\xFC", "z1"},
      // Seven teeth in one run: (7 - 3) div 2 + 2 = 4, class "5".
      {"17-11", "A", "y*", 1, "17-11", "A", "y5"},
      {"17-11", "A", "y", 4, "17-11", "A", "y"},
      {"16", "A", "y*", 1, "16", "A", "y2"},
      {"ok", "A", "y*", 1, "ok", "A", "y8"},
      {"ok,uk", "A", "y**", 1, "ok,uk", "A", "ystatstat"},
      {"ok", "a", "y*", 1, "ok", "a", "y8"},
      {"16,14", "a", "y*", 1, "16,14", "a", "y2"},
      // Antagonists after "#".
      {"16", "Z#", "k", 2, "16,46", "Z#", "k"},
      {"13,99", "Z#", "k", 0, "13,99", "Z#", "k"},
      // The neighbours.
      {"11", "|", "k", 2, "12,21", "|", "k"},
      {"18", "|", "k", 1, "17", "|", "k"},
      {"ok", "|", "k", 0, "", "|", "k"},
      {"28,38", "|", "k", 2, "27,37", "|", "k"},
  };
  const Tkiefer kiefer{};
  for (const auto& f : faelle) Pruefen(f, kiefer, "leerer Kiefer");
}

TEST(Mengen, Wunschformen) {
  Tkiefer kiefer;
  kiefer.wunschliste = "bem_98a=-3\r\nBEM_98B=-2\nbem_97a=4\n98c=2\nbem_97b=0\nbem_98d=x\n99a=-5";
  const VollFall faelle[] = {
      {"13-23", "?Z", "bem_98a", 0, "13-23", "0", "bem_98a"},
      {"13-23", "?Z", "bem_98b", 6, "13-23", "?Z", "bem_98b"},  // -2 counts by "Z"; name without case
      {"13-23", "!Z", "bem_97a", 4, "13-23", "4", "bem_97a"},
      {"13-23", "!Z", "bem_97b", 6, "13-23", "!Z", "bem_97b"},
      {"13-23", "!Z", "bem_98d", 6, "13-23", "!Z", "bem_98d"},
      {"13-23", "!Z", "gibts_nicht", 6, "13-23", "!Z", "gibts_nicht"},
      {"13-23", "?Z", "gibts_nicht", 6, "13-23", "?Z", "gibts_nicht"},
      // The key shortened: prefix of 4 removed, everything from "[" removed.
      {"13-23", "!Z", "bem_98c[2]", 2, "13-23", "2", "bem_98c[2]"},
      {"13-23", "?K", "bem_99a", 0, "13-23", "0", "bem_99a"},
      {"13-23", "!Z", "bem_98a", 6, "13-23", "!Z", "bem_98a"},
      // A wish form takes no multiplier; a one-character form has a blank letter.
      {"13-23", "?Z*3", "x", 6, "13-23", "?Z*3", "x"},
      {"13-23", "?", "x", 1, "13-23", "?", "x"},
      {"13-23", "!", "bem_97a", 4, "13-23", "4", "bem_97a"},
  };
  for (const auto& f : faelle) Pruefen(f, kiefer, "Wunschliste");
}

TEST(Mengen, ErsatzzaehneE) {
  Tkiefer kiefer;
  const VollFall ohneLuecke[] = {
      {"17-14", "E", "k", 3, "16-14", "E", "k"},
      {"17-14,36,35", "E", "k", 4, "16-14,35", "E", "k"},
      {"16", "E", "k", 0, "16", "E", "k"},
      {"18,28", "E", "k", 0, "18,28", "E", "k"},
  };
  for (const auto& f : ohneLuecke) Pruefen(f, kiefer, "ohne Lückenschluss");
  Am(kiefer.befu, 16) = ")(";
  Pruefen({"17-14", "E", "k", 2, "15,14", "E", "k"}, kiefer, ")( an 16");
}

TEST(Mengen, ZeittabellenMitTherapie) {
  Tkiefer kiefer;
  Am(kiefer.tp, 16) = "SK";
  Am(kiefer.tp, 11) = "I12";
  Am(kiefer.tp, 21) = "i0";
  const Fall faelle[] = {
      {"16", "g", 8},      // 4.5 * 1.75 = 7.875
      {"16", "m", 6},      // 3.5 * 1.75 = 6.125
      {"16", "v", 6},      // 3.7 * 1.75 = 6.475
      {"16", "c", 3},      // no factor for "S"
      {"11", "R", 15},     // 1.25 * 12 + 0.3
      {"21", "R", 0},      // no digit 1..9: 0 + 0.3
      {"11,16", "R", 17},  // 15 + 1.5 + 0.3
  };
  for (const auto& f : faelle) {
    std::string liste = f.zahnliste;
    std::string modus = f.modus;
    std::string schluessel = "k";
    EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, kiefer), f.anzahl) << f.zahnliste << " " << f.modus;
  }
  kiefer.leichte_tele = true;
  std::string liste = "11";
  std::string modus = "t";
  std::string schluessel = "k";
  EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, kiefer), 3);  // (3.0 + 2.5 + 0.6) / 2
}

// The sums over the value tables are exact: a tooth list and its left-right
// mirror weigh alike, and a sum of exactly one half rounds to the even
// number (4.3 + 4.3 + 3.9 = 12.5 is 12 on both sides of the lower jaw, not
// 12 on one side and 13 on the other as a sum in binary floating point in
// chart order gave). "S" after a tooth marks a superstructure therapy there
// (its value counts 1.75 times).
TEST(Mengen, ZeittabellensummenExaktUndSeitengleich) {
  struct Summe {
    const char* zaehne;
    const char* modus;
    int anzahl;
  };
  const Summe faelle[] = {
      {"37,36,35", "g", 12},  // 12.5
      {"45,46,47", "g", 12},
      {"14,13,24,25,38,36,35,34,32,31,44,46,47", "c", 34},  // 34.5
      {"24,23,14,15,48,46,45,44,42,41,34,36,37", "c", 34},
      {"16S,15,14S,13,12,11,21,23,25,31S,41,42,43,44S,46S", "g", 66},  // 66.5
      {"26S,25,24S,23,22,21,11,13,15,41S,31,32,33,34S,36S", "g", 66},
      {"17,15,13S,12,11S,21,22,24S,25,27,28,35,34,31,43,44,45,46", "v", 58},  // 58.5
      {"27,25,23S,22,21S,11,12,14S,15,17,18,45,44,41,33,34,35,36", "v", 58},
      {"18,16,13,12,11,21S,22,27,38,34,32,43,46S,47S,48", "m", 46},  // 45.5
      {"28,26,23,22,21,11S,12,17,48,44,42,33,36S,37S,38", "m", 46},
      {"17,16,15,14,21S,22S,23,24,25,28,36,35,34,33S,43,44,45S", "g", 74},  // 74.5
      {"27,26,25,24,11S,12S,13,14,15,18,46,45,44,43S,33,34,35S", "g", 74},
  };
  for (const Summe& f : faelle) {
    Tkiefer kiefer;
    std::string liste;
    for (std::string_view rest = f.zaehne; !rest.empty();) {
      const std::size_t komma = std::min(rest.find(','), rest.size());
      const std::string_view teil = rest.substr(0, komma);
      const int zahn = (teil[0] - '0') * 10 + (teil[1] - '0');
      if (teil.size() == 3) Am(kiefer.tp, zahn) = "SK";
      liste += (liste.empty() ? "" : ",") + std::string(teil.substr(0, 2));
      rest = komma == rest.size() ? std::string_view() : rest.substr(komma + 1);
    }
    std::string modus = f.modus;
    std::string schluessel = "k";
    EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, kiefer), f.anzahl) << f.zaehne << " " << f.modus;
  }
}

// Multipliers and digits from outside never overflow: the quantity is
// clamped to the int range.
TEST(Mengen, GrosseMengenWerdenBegrenzt) {
  constexpr int kGroesste = std::numeric_limits<int>::max();
  constexpr int kKleinste = std::numeric_limits<int>::min();
  Tkiefer kiefer;
  Am(kiefer.tp, 11) = "I12345678912";             // eleven digits
  Am(kiefer.tp, 21) = "I" + std::string(5000, '9');  // beyond long double
  Am(kiefer.tp, 12) = "I1717986916";              // 1.25 * this + 0.3 is just below the limit
  const Fall faelle[] = {
      {"11,12,13", "Z*999999999", kGroesste},
      {"11,12,13", "Z*-999999999", kKleinste},
      {"11", "Z*2147483647", kGroesste},
      {"11,12", "Z*1073741823", 2147483646},
      {"11", "R", kGroesste},
      {"21", "R", kGroesste},
      {"11,21", "R*-2", kKleinste},
      {"12", "R", 2147483645},
      {"11", "R*3", kGroesste},
  };
  for (const auto& f : faelle) {
    std::string liste = f.zahnliste;
    std::string modus = f.modus;
    std::string schluessel = "k";
    EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, kiefer), f.anzahl) << f.zahnliste << " " << f.modus;
  }
}

TEST(Mengen, SpannenUndBloecke) {
  Tkiefer kiefer;
  // No span or block entries: the tooth list as it is, counted by "H".
  Pruefen({"18-11", "#", "k", 1, "18-11", "#", "k"}, kiefer, "ohne Einträge");
  Pruefen({"18-11,21", "#", "k", 2, "18-21", "#", "k"}, kiefer, "ohne Einträge");
  // Span entries replace the jaw's marks.
  Am(kiefer.span, 17) = "-";
  Am(kiefer.span, 16) = "-";
  Pruefen({"18-11", "#", "k", 1, "17,16", "#", "k"}, kiefer, "Span");
  // A block in front clears only the front.
  Am(kiefer.blok, 11) = "-";
  Pruefen({"18-11", "#", "k", 1, "17,16", "#", "k"}, kiefer, "Span, Block vorn");
  Pruefen({"13-23", "#", "k", 1, "17,16", "#", "k"}, kiefer, "Span, Block vorn");
  // A block outside the front clears its half.
  Am(kiefer.blok, 16) = "-";
  Pruefen({"18-11", "#", "k", 0, " ", "#", "k"}, kiefer, "Span, Block hinten");
  // "_" counts the block positions themselves.
  Pruefen({"", "_", "k", 1, "16,11", "_", "k"}, kiefer, "Block");
  Am(kiefer.blok, 26) = "-";
  Pruefen({"", "_", "k", 2, "16,11,26", "_", "k"}, kiefer, "Block");
  Pruefen({"11", "_", "k", 0, " ", "_", "k"}, Tkiefer{}, "ohne Block");
}

TEST(Mengen, GroessenbuchstabeOundU) {
  Tkiefer kiefer;
  const VollFall faelle[] = {
      {"16-14", "o", "x*", 1, "16-14", "o", "xa"},
      {"16-14,36", "o", "x*", 1, "16-14", "o", "xa"},
      {"17-12", "o", "x*", 1, "17-12", "o", "xb"},   // 6 places
      {"18-22", "o", "x*", 1, "18-22", "o", "xc"},   // 10 places
      {"18,16-14", "o", "x*", 1, "18,16-14", "o", "xa"},
      {"36", "o", "x*", 0, " ", "o", "xa"},
      {"36-32", "u", "x*", 1, "36-32", "u", "xb"},  // 5 places
      {"16", "u", "x*", 0, " ", "u", "xa"},
  };
  for (const auto& f : faelle) Pruefen(f, kiefer, "leerer Kiefer");
  // A replaced tooth over a closed gap between unmarked places is taken off
  // the count; in the lower jaw it also leaves the marks, so it is taken off
  // twice there.
  kiefer.plan = std::string(32, ' ');
  kiefer.plan[static_cast<std::size_t>(ZahnZuPosition(14) - 1)] = 'e';  // case ignored
  Am(kiefer.befu, 14) = ")(";
  kiefer.plan[static_cast<std::size_t>(ZahnZuPosition(34) - 1)] = 'E';
  Am(kiefer.befu, 34) = ")(";
  const VollFall mitErsatz[] = {
      {"18-16,12,11", "o", "x*", 1, "18-16,12,11", "o", "xa"},     // 5 - 1 = 4
      {"18-16,14,12,11", "o", "x*", 1, "18-16,14,12,11", "o", "xb"},  // 6 - 1 = 5
      {"17-11", "o", "x*", 1, "17-11", "o", "xb"},                 // 7, neighbours marked: e empty
      {"38-36,34,32,31", "u", "x*", 1, "38-36,34,32,31", "u", "xa"},  // (6 - 1) - 1 = 4
      {"37-31", "u", "x*", 1, "37-31", "u", "xb"},                 // (7 - 1) - 0 = 6
  };
  for (const auto& f : mitErsatz) Pruefen(f, kiefer, "Ersatz über Lückenschluss");
  // Without the finding ")(" nothing is taken off.
  Am(kiefer.befu, 14).clear();
  Pruefen({"18-16,12,11", "o", "x*", 1, "18-16,12,11", "o", "xb"}, kiefer, "ohne Lückenschluss");
}

TEST(Mengen, BrueckenBeruehrt) {
  Tkiefer kiefer;
  Am(kiefer.befu, 16) = "b";
  Am(kiefer.befu, 15) = "k";
  Am(kiefer.befu, 14) = ")(";
  Am(kiefer.befu, 13) = "b";
  Am(kiefer.befu, 36) = "bw";
  Am(kiefer.befu, 35) = "b";
  const Fall faelle[] = {
      {"16", "-", 1},      // 16 and 15 (the crown between bridge members)
      {"16,13", "-", 2},   // 14 is a closed gap: two stretches
      {"15", "-", 1},
      {"14", "-", 0},
      {"36,35", "-", 1},
      {"16,36", "-", 2},
      {"11", "-", 0},
  };
  for (const auto& f : faelle) {
    std::string liste = f.zahnliste;
    std::string modus = f.modus;
    std::string schluessel = "k";
    EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, kiefer), f.anzahl) << f.zahnliste;
  }
  // A stretch across the jaw border counts once per jaw.
  Tkiefer grenze;
  Am(grenze.befu, 28) = "b";
  Am(grenze.befu, 38) = "b";
  EXPECT_EQ(AnzahlNachModusEinfach("28", "-"), 0);
  std::string liste = "28";
  std::string modus = "-";
  std::string schluessel = "k";
  EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, grenze), 2);
}

TEST(Mengen, Lueckenregel) {
  Tkiefer kiefer;
  Am(kiefer.tp, 16) = "K";
  Am(kiefer.tp, 13) = "tk";
  Am(kiefer.tp, 36) = "B";
  const Fall faelle[] = {
      {"16-13", "\xA7", 5},   // free 18-17, 15-14, 12-28; plus 2 therapies
      {"16-13", ">", 10},
      {"15", "\xA7", 0},     // no marked position with K, T or R
      {"36", "\xA7", 0},
      {"16-13,36", "\xA7", 5},
  };
  for (const auto& f : faelle) {
    std::string liste = f.zahnliste;
    std::string modus = f.modus;
    std::string schluessel = "k";
    EXPECT_EQ(AnzahlNachModus(liste, modus, schluessel, kiefer), f.anzahl) << f.zahnliste << " " << f.modus;
  }
}

TEST(Mengen, ZahnangabeNachModus) {
  const std::pair<std::pair<const char*, const char*>, const char*> faelle[] = {
      {{"16", "G"}, "UK"},           {{"36", "G"}, "OK"},         {{"16,36", "G"}, ""},
      {{"13,99", "G"}, ""},          {{",", "G"}, ""},            {{"16", "D"}, "OK,UK"},
      {{"16", "Y"}, "OK,UK"},        {{"16", "d"}, "OK,UK"},      {{"16", "F"}, ""},
      {{"16", "S"}, ""},             {{"16", "f"}, ""},           {{"", "Z"}, ""},
      {{"  ", "D"}, ""},             {{"16,36", "K"}, "OK,UK"},   {{"36", "k"}, "UK"},
      {{"13,99", "K"}, "13,99"},     {{"13-23,16", "I"}, "13-23"}, {{"13-23,16", "M"}, "16"},
      {{"16", "I"}, ""},             {{"13,99", "I"}, "13,99"},   {{"13,99", "M"}, "13,99"},
      {{"13-23", "Z"}, "13-23"},     {{"13-23", "z"}, "13-23"},   {{"ok", "x"}, "ok"},
      {{"16", ""}, "16"},            {{"16", "b"}, "16"},
  };
  const Tkiefer kiefer{};
  for (const auto& [ein, aus] : faelle) {
    EXPECT_EQ(ZahnangabeNachModus(ein.first, ein.second, kiefer), aus) << ein.first << " " << ein.second;
  }
}

// The in-place form gives what the function gives, for every letter, for
// lists that are jaw texts already and for blank and invalid lists.
TEST(Mengen, ZahnangabeNachModusSetzenWieZahnangabe) {
  const char* listen[] = {"16", "36", "16,36", "13,99", ",", "", "  ", "13-23,16", "13-23", "ok", "OK", "UK",
                          "OK,UK", "UK,OK", "ok,uk", "OK ", " OK", "OK,UK,16", "16-13", "15,14"};
  const char* modi[] = {"", " ", "D", "Y", "d", "F", "S", "f", "K", "k", "G", "I", "M", "b", "Z", "z",
                        "x", "1", "?K", "K*2", "k#"};
  Tkiefer kiefer;
  kiefer.plan = Plan(3, "KBBK");
  for (const char* liste : listen) {
    for (const char* modus : modi) {
      std::string text = liste;
      ZahnangabeNachModusSetzen(text, modus, kiefer);
      EXPECT_EQ(text, ZahnangabeNachModus(liste, modus, kiefer)) << "\"" << liste << "\" " << modus;
    }
  }
}

TEST(Mengen, BrueckenerweiterungB) {
  Tkiefer kiefer;
  // 16 crown, 15 and 14 pontics, 13 crown; 12 crown between two pontics in
  // 11 and 21, 22 crown.
  kiefer.plan = Plan(3, "KBBK");
  // Every position of the bridge widens to the whole bridge, a pontic beside
  // its anchor crown included.
  const std::pair<const char*, const char*> faelle[] = {
      {"16", "16-13"}, {"13", "16-13"}, {"14", "16-13"}, {"15", "16-13"},
      {"15,14", "16-13"}, {"12", "12"}, {"17", "17"}, {"13,99", "13,99"},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(ZahnangabeNachModus(ein, "b", kiefer), aus) << ein;
  // A crown between two pontics belongs to the bridge.
  kiefer.plan = Plan(3, "KBKBK");
  EXPECT_EQ(ZahnangabeNachModus("16", "b", kiefer), "16-12");
  // The walk stays within the jaw.
  kiefer.plan = Plan(15, "KBBK");
  EXPECT_EQ(ZahnangabeNachModus("27", "b", kiefer), "27,28");
  EXPECT_EQ(ZahnangabeNachModus("37", "b", kiefer), "38,37");
}

TEST(Mengen, EinmalListe) {
  TEinmalListe liste = EinmalListeAnlegen();
  EXPECT_TRUE(EinmalPruefen(liste, "bem_98a", "Z"));
  EXPECT_FALSE(EinmalPruefen(liste, "bem_98a", "Z"));
  EXPECT_FALSE(EinmalPruefen(liste, "BEM_98A", "K"));
  EXPECT_TRUE(EinmalPruefen(liste, "bem_98b", "Z"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(EinmalPruefen(liste, "bem_7b", "F"));
    EXPECT_TRUE(EinmalPruefen(liste, "bem_98a", "Y"));
  }
  EXPECT_TRUE(EinmalPruefen(liste, "bem_7b", "f"));  // only "F" and "Y" exactly
  EXPECT_FALSE(EinmalPruefen(liste, "bem_7b", "F "));
  EinmalListeFreigeben(liste);
  EXPECT_TRUE(EinmalPruefen(liste, "bem_98a", "Z"));
}

// The simple count keeps its work texts from call to call: asked again and
// again it counts as AnzahlNachModus on fresh texts each time, whatever it
// counted before (mode letters that rewrite the list, the mode or the key,
// invalid lists and wish forms).
TEST(AnzahlNachModusEinfach, ZaehltWieFrischeTexte) {
  plattform::HeuteSetzen(plattform::Datum{2025, 6, 1});
  const char* const listen[] = {"", "11", "11,12,13", "13-23", "18-28,38-48", "OK", "UK", "OK,UK",
                                "21 22 23", "14,14,15", "99", "x", "36,35,34,33,32,31,41,42,43,44,45,46"};
  const char* const modi[] = {"", "Z", "z", "<", "x", "K", "k", "D", "O", "U", "G", "I", "M", "B", "b",
                              "H", "h", "r", "l", "j", "J", "w", "P", "i", "A", "a", "8", "0", "1", "2",
                              "3", "q", "s", "e", "E", "p", ".", "|", "#", "_", "o", "u", "?", "!", "\xF6", "\xFC"};
  const Tkiefer leer{};
  for (int runde = 0; runde < 2; ++runde) {
    for (const char* modus : modi) {
      for (const char* liste : listen) {
        std::string frischeListe = liste;
        std::string frischerModus = modus;
        std::string schluessel = "nix";
        EXPECT_EQ(AnzahlNachModusEinfach(liste, modus), AnzahlNachModus(frischeListe, frischerModus, schluessel, leer))
            << "Liste \"" << liste << "\", Modus \"" << modus << "\"";
      }
    }
  }
  plattform::HeuteZuruecksetzen();
}

}  // namespace
