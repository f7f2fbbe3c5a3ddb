// Planning letters are read off a standard-care item by taking the mark
// letters out in a fixed order (V, M, O, H) and keeping the first letter
// left. The span helpers scan jaw positions 1..16 from the right (position 1)
// to the left and report each run once.
#include "engine/subsidy/kieferplanung.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/subsidy/kiefertests.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::GleichOhneFall;

namespace {

constexpr int kStellen = 16;

// The character at jaw position p of a planning string; a blank past its end.
char Zeichen(std::string_view text, int p) {
  return p >= 1 && static_cast<std::size_t>(p) <= text.size() ? text[static_cast<std::size_t>(p - 1)] : ' ';
}

void AufSechzehnAuffuellen(std::string& text) {
  if (text.size() < static_cast<std::size_t>(kStellen)) text.resize(static_cast<std::size_t>(kStellen), '+');
}

// Code runs with or without closed gaps inside.
void Codelaeufe(const Tkiefereingabe& eintraege, int erste, int letzte, tspannen& spannen, std::string_view code,
                bool mitLueckenschluss) {
  spannen.clear();
  const int von = std::max(erste, 1);
  const int bis = std::min(letzte, kStellen);
  const auto setztFort = [&](int p) {
    return GleichOhneFall(eintraege[p], code) || (mitLueckenschluss && eintraege[p] == ")(");
  };
  for (int p = von; p <= bis; ++p) {
    if (!GleichOhneFall(eintraege[p], code)) continue;
    const int anfang = p;
    while (p + 1 <= bis && setztFort(p + 1)) ++p;
    spannen.push_back({anfang, p, p - anfang + 1});
  }
}

}  // namespace

void PlanungszeichenFuellen(const Zahnreihenposten& eintraege, int erster, int letzter, TKieferplanung& kiefer) {
  const std::string leer(static_cast<std::size_t>(kStellen), '+');
  kiefer.planung = leer;
  kiefer.verblendung = leer;
  kiefer.klammern = leer;
  kiefer.geschiebe = leer;
  const int schritt = letzter >= erster ? 1 : -1;
  int position = 1;
  for (int i = erster; position <= kStellen; i += schritt, ++position) {
    if (i >= 0 && static_cast<std::size_t>(i) < eintraege.size())
      PlanungszeichenSetzen(eintraege[static_cast<std::size_t>(i)], kiefer, Kieferposition(position));
    if (i == letzter) break;
  }
}

void PlanungszeichenSetzen(std::string_view eintrag, TKieferplanung& kiefer, Kieferposition position) {
  if (position < 1 || position > kStellen) return;
  for (std::string* text : {&kiefer.planung, &kiefer.verblendung, &kiefer.klammern, &kiefer.geschiebe})
    AufSechzehnAuffuellen(*text);
  const auto stelle = static_cast<std::size_t>(position - 1);

  // The item in capitals read once: the first "V", "M", "O" and "H" are
  // marks taken out of it; the first character left names the planned work.
  bool v = false, m = false, o = false, h = false, arbeit = false;
  char erstes = '+';
  for (const char zeichen : eintrag) {
    const char c = plattform::GrossZeichen(zeichen);
    bool* mark = c == 'V' ? &v : c == 'M' ? &m : c == 'O' ? &o : c == 'H' ? &h : nullptr;
    if (mark != nullptr && !*mark) {
      *mark = true;
    } else if (!arbeit) {
      arbeit = true;
      erstes = c;
    }
  }
  // Veneer: "V", then "M", which wins when both are there.
  if (v) kiefer.verblendung[stelle] = 'V';
  if (m) kiefer.verblendung[stelle] = 'M';
  // Attachment and retention element.
  if (o) kiefer.geschiebe[stelle] = 'O';
  if (h) kiefer.klammern[stelle] = 'H';
  if (arbeit) kiefer.planung[stelle] = erstes;
}

bool BeginntMitText(std::string_view text, const Tkiefereingabe& eintraege, Kieferposition position) {
  if (position < 1 || position > kStellen) return false;
  return BeginntMitOhneFall(eintraege[position], text);
}

void SpannenMitPraefix(std::string_view text, const Tkiefereingabe& eintraege, tspannen& spannen) {
  spannen.clear();
  const auto passt = [&](int p) { return BeginntMitText(text, eintraege, Kieferposition(p)); };
  for (int i = 1; i <= kStellen; ++i) {
    if (!passt(i)) continue;
    int anfang = i;
    while (anfang > 1 && passt(anfang - 1)) --anfang;
    int ende = i;
    while (ende < kStellen && passt(ende + 1)) ++ende;
    SpanneHinzufuegen(spannen, anfang, ende);
  }
}

void CodelaeufeErmitteln(const Tkiefereingabe& eintraege, Kieferposition erste, Kieferposition letzte,
                         tspannen& spannen, std::string_view code) {
  Codelaeufe(eintraege, erste, letzte, spannen, code, false);
}

void CodelaeufeMitLueckenschluss(const Tkiefereingabe& eintraege, Kieferposition erste, Kieferposition letzte,
                                 tspannen& spannen, std::string_view code) {
  Codelaeufe(eintraege, erste, letzte, spannen, code, true);
}

void BrueckenlaeufeErmitteln(std::string_view planung, Kieferposition erste, Kieferposition letzte,
                             tspannen& spannen) {
  spannen.clear();
  const int letzterStart = std::min<int>(letzte, kStellen - 1);
  for (int p = std::max<int>(erste, 1); p <= letzterStart; ++p) {
    if (Zeichen(planung, p) != 'B') continue;
    const int anfang = p;
    // A run that is still within the start range may take one more pontic.
    while (p <= letzterStart && Zeichen(planung, p + 1) == 'B') ++p;
    spannen.push_back({anfang, p, p - anfang + 1});
  }
}

void BrueckenlaeufeGefuellt(std::string_view planung, tspannen& spannen) {
  std::string gefuellt(planung);
  for (int p = 2; p <= kStellen - 1; ++p)
    if (Zeichen(gefuellt, p) != 'B' && Zeichen(gefuellt, p - 1) == 'B' && Zeichen(gefuellt, p + 1) == 'B')
      gefuellt[static_cast<std::size_t>(p - 1)] = 'B';
  BrueckenlaeufeErmitteln(gefuellt, Kieferposition(1), Kieferposition(kStellen), spannen);
}

void SpannenNachLaengeSortieren(tspannen& spannen) {
  if (spannen.size() <= 1) return;
  // Picks the longest unused span each round; the first of equal lengths
  // wins, so equal spans keep their order. A span below 0 is never picked.
  std::vector<bool> benutzt(spannen.size(), false);
  tspannen sortiert;
  for (std::size_t runde = 0; runde < spannen.size(); ++runde) {
    std::size_t beste = spannen.size();
    for (std::size_t i = 0; i < spannen.size(); ++i)
      if (!benutzt[i] && spannen[i].laenge >= 0 && (beste == spannen.size() || spannen[i].laenge > spannen[beste].laenge))
        beste = i;
    if (beste == spannen.size()) break;
    benutzt[beste] = true;
    sortiert.push_back(spannen[beste]);
  }
  spannen = std::move(sortiert);
}

void SpannenUmLueckenschluesseKuerzen(const TKieferplanung& kiefer, tspannen& spannen) {
  for (Tspanne& s : spannen) {
    if (s.ende < s.anfang) continue;
    for (int p = std::max(s.anfang, 1); p <= std::min(s.ende, kStellen); ++p)
      if (kiefer.hkpbefund[p] == ")(") --s.laenge;
  }
}
