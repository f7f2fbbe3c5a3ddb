// Elongation check and plan flags. Findings and therapies are written as two
// jaw rows in chart order (upper 18..28, lower 38..31 41..48).
#include "engine/subsidy/elongation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/subsidy/zahnlisten.h"
#include "tests/engine/subsidy/zahnreihen.h"
#include "tests/engine/subsidy/listentexte.h"

namespace {

using zahnreihen::kPlus;
using zahnreihen::kPunkte;
using zahnreihen::Zahnreihe;

struct Ergebnis {
  std::string maske;
  Hinweisliste ok;
  Hinweisliste uk;
};

Ergebnis Pruefen(const std::string& befunde, const std::string& therapie) {
  Ergebnis e;
  e.maske = "vorher";
  ElongationenPruefen(befunde, TherapieOhneSGeteilt(therapie), e.ok, e.maske, e.uk);
  return e;
}

// The flagged chart positions of a mask as "p p ...".
std::string Markiert(const std::string& maske) {
  std::string text;
  for (std::size_t i = 0; i < maske.size(); ++i)
    if (maske[i] == 'X') text += (text.empty() ? "" : " ") + std::to_string(i + 1);
  return text;
}

TEST(Elongation, Faelle) {
  struct Fall {
    const char* oben;
    const char* unten;
    const char* therapieOben;
    const char* therapieUnten;
    const char* markiert;  // chart positions
    const char* hinweiseOk;
    const char* hinweiseUk;
  };
  const Fall faelle[] = {
      // 18 and 17 missing and unplanned: 47 (chart 31) loses its antagonist;
      // 48 is never a candidate.
      {"f f . . . . . . . . . . . . . .", kPunkte, kPlus, kPlus, "31", "", "elong|47"},
      // 18 to 15 missing: 47, 46, 45.
      {"f x ix b . . . . . . . . . . . .", kPunkte, kPlus, kPlus, "29 30 31", "", "elong|45-47"},
      // The left side: 27 (chart 15) when 38 and 37 are missing.
      {kPunkte, "f f . . . . . . . . . . . . . .", kPlus, kPlus, "15", "elong|27", ""},
      // Free ends of equal length on one side: nothing.
      {"f f . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . f f", kPlus, kPlus, "", "", ""},
      // The longer free end wins: upper 18-16, lower 48-47; 46 (chart 30).
      {"f f f . . . . . . . . . . . . .", ". . . . . . . . . . . . . . f f", kPlus, kPlus, "30", "", "elong|46"},
      // One missing tooth is no free end.
      {"f . . . . . . . . . . . . . . .", kPunkte, kPlus, kPlus, "", "", ""},
      // A planned free end is no free end.
      {"f f . . . . . . . . . . . . . .", kPunkte, "E E + + + + + + + + + + + + + +", kPlus, "", "", ""},
      // A missing candidate gets no mark.
      {"f f f . . . . . . . . . . . . .", ". . . . . . . . . . . . . f . .", kPlus, kPlus, "31", "", "elong|47"},
      // A candidate inside an existing bridge gets no mark.
      {"f f f . . . . . . . . . . . . .", ". . . . . . . . . . . . . k b k", kPlus, kPlus, "", "", ""},
      // A crown planned beside a planned pontic gets no mark.
      {"f f f . . . . . . . . . . . . .", ". . . . . . . . . . . . . f . .", kPlus,
       "+ + + + + + + + + + + + + B K +", "", "", ""},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = Pruefen(Zahnreihe(f.oben, f.unten), Zahnreihe(f.therapieOben, f.therapieUnten));
    const std::string was = std::string(f.oben) + " | " + f.unten;
    EXPECT_EQ(e.maske.size(), 32u) << was;
    EXPECT_EQ(Markiert(e.maske), f.markiert) << was;
    EXPECT_EQ(HinweisText(e.ok), f.hinweiseOk) << was;
    EXPECT_EQ(HinweisText(e.uk), f.hinweiseUk) << was;
  }
}

TEST(Elongation, TherapieAnMarkierungen) {
  struct Fall {
    const char* maske;
    const char* therapieOben;
    const char* therapieUnten;
    bool ergebnis;
    bool oben;
    bool unten;
  };
  const std::string leer(32, ' ');
  const Fall faelle[] = {
      {"  B                             ", "+ + K + + + + + + + + + + + + +", kPlus, true, true, false},
      {"  B                          B  ", "+ + K + + + + + + + + + + + + +", "+ + + + + + + + + + + + + B + +", true,
       true, true},
      // A flag only where nothing is planned.
      {"  B                             ", kPlus, kPlus, false, false, false},
  };
  for (const Fall& f : faelle) {
    const JeKiefer<bool> markiert = TherapieAnMarkierungen(f.maske, Zahnreihe(f.therapieOben, f.therapieUnten));
    EXPECT_EQ(InEinemKiefer(markiert), f.ergebnis) << "\"" << f.maske << "\"";
    EXPECT_EQ(markiert.ok, f.oben) << "\"" << f.maske << "\"";
    EXPECT_EQ(markiert.uk, f.unten) << "\"" << f.maske << "\"";
  }
  // Short therapy or mask: nothing flagged; a flag past 32 characters is not read.
  EXPECT_EQ(TherapieAnMarkierungen("  B", Zahnreihe(kPlus, kPlus)), JeKiefer<bool>{});
  EXPECT_EQ(TherapieAnMarkierungen(leer.substr(0, 2) + "B" + leer.substr(3), "K,K"), JeKiefer<bool>{});
  EXPECT_EQ(TherapieAnMarkierungen(leer + "B", Zahnreihe(kPlus, kPlus)), JeKiefer<bool>{});
}

}  // namespace
