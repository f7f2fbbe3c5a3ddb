// Coverage reduction, shared by "Max:", "MaxBemaPunkte:", "MaxFezu:",
// "MaxFezuSofa:", "ImGebiet:", "GenauImGebiet:" and "ImGebietSitzungEgal:":
// each selects grid rows, each row r bringing a tooth text X(r) and a mode
// letter m(r). A tooth z of the caller is covered when adding it to a row's
// teeth does not raise the row's quantity by its mode, that is
// AnzahlNachModusEinfach(z + "," + X(r), m(r)) = AnzahlNachModusEinfach(X(r),
// m(r)). No row: yes, text unchanged. No caller's tooth: no. Every tooth
// covered: no, text unchanged. Otherwise the text becomes the teeth left,
// joined by blanks, and the answer is yes.
#include "engine/rules/ergebnisgitter.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/mengen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/kieferzeilen.h"
#include "engine/rules/regelaufloesung.h"
#include "engine/rules/spannen.h"
#include "platform/kollation.h"

namespace {

using plattform::GleichOhneFall;

namespace es = ergebnisspalte;

std::string Suffix(std::string_view id) { return id.size() > 4 ? std::string(id.substr(4)) : std::string(); }

std::string OhneRaute(std::string_view text) {
  std::string ergebnis(text);
  std::erase(ergebnis, '#');
  return ergebnis;
}

// Non-empty and contained in the parameter, without regard to case.
bool KommtVor(std::string_view teil, std::string_view parameter) { return EnthaeltOhneFall(parameter, teil); }

char Modusbuchstabe(std::string_view modus) { return modus.empty() ? ' ' : modus[0]; }

// A selected row with its teeth and the mode letter of `modus`.
TDeckung DeckungAus(std::string_view zaehne, std::string_view modus) {
  return {zaehne, Modusbuchstabe(modus), std::nullopt};
}

// The mode letter as the one-character text the counting takes.
std::string_view ModusAlsText(const TDeckung& d) { return {&d.modus, 1}; }

// The work lists and texts of a coverage test: one set per thread, kept from
// test to test, so that a test allocates none of them once they have grown
// (a test runs no other meanwhile).
struct Deckungspuffer {
  Positionsstapel stapel;
  std::string fehler;
  std::string mitZahn;  // the tooth followed by a row's teeth
};

Deckungspuffer& DeckungspufferDesThreads() {
  thread_local Deckungspuffer puffer;
  return puffer;
}

// `zeilen` keep the counts worked out, for the next tooth asked against them.
bool Abdecken(std::string& zahn, std::vector<TDeckung>& zeilen) {
  // No qualifying row: the teeth stand as they are.
  if (zeilen.empty()) return true;
  Deckungspuffer& puffer = DeckungspufferDesThreads();
  // The caller's teeth, as the list names them (taken off the stack of its
  // positions, last pushed first); an invalid list names none.
  Positionsstapel& stapel = puffer.stapel;
  stapel.clear();
  stapel.reserve(32);
  if (!ZahnlisteZuPositionen(zahn, stapel, puffer.fehler) || stapel.empty()) return false;
  // Covered teeth drop out. A row's own count does not depend on the tooth:
  // it is counted once, when first needed.
  const auto anzahlDerZeile = [&](std::size_t i) {
    TDeckung& zeile = zeilen[i];
    if (!zeile.anzahl) zeile.anzahl = AnzahlNachModusEinfach(zeile.zaehne, ModusAlsText(zeile));
    return *zeile.anzahl;
  };
  // The teeth left, joined by blanks as they are found.
  std::string rest;
  std::string& mitZahn = puffer.mitZahn;
  for (auto it = stapel.rbegin(); it != stapel.rend(); ++it) {
    char ziffern[16];
    const auto ende = std::to_chars(std::begin(ziffern), std::end(ziffern), PositionZuZahn(*it)).ptr;
    const std::string_view z(ziffern, static_cast<std::size_t>(ende - ziffern));
    bool gedeckt = false;
    for (std::size_t i = 0; i < zeilen.size() && !gedeckt; ++i) {
      mitZahn.assign(z).append(1, ',').append(zeilen[i].zaehne);
      gedeckt = AnzahlNachModusEinfach(mitZahn, ModusAlsText(zeilen[i])) == anzahlDerZeile(i);
    }
    if (gedeckt) continue;
    if (!rest.empty()) rest += ' ';
    rest += z;
  }
  // Holds while a tooth is left; the text names those left.
  if (rest.empty()) return false;
  zahn = std::move(rest);
  return true;
}

bool IstNummer641Oder651(std::string_view nummer) {
  return GleichOhneFall(nummer, "6.4.1") || GleichOhneFall(nummer, "6.5.1");
}

// The amount of a subsidy number for the teeth; false when it has none.
bool BetragFuerZaehne(std::string_view nummer, std::string_view zaehne, long double& betrag) {
  if (!IstNummer641Oder651(nummer)) {
    betrag = 0.0L;
    return FestzuschussBetrag(nummer, betrag);
  }
  const std::string basis = GleichOhneFall(nummer, "6.4.1") ? "6.4" : "6.5";
  long double je = 0.0L;
  long double erster = 0.0L;
  if (!FestzuschussBetrag(nummer, je) || !FestzuschussBetrag(basis, erster)) return false;
  betrag = static_cast<long double>(ZaehneZaehlen(zaehne) - 1) * je + erster;
  return true;
}

// The row selection shared by the three area conditions with a Sitzung.
bool GebietZeile(const Tgitter& gitter, int zeile, std::string_view sitzung) {
  return GleichOhneFall(ZelleOderLeer(gitter, es::kSitzung, zeile), sitzung) && ZelleOderLeer(gitter, es::kModus, zeile) != "f";
}

bool ImGebietZeile(const Tgitter& gitter, int zeile, std::string_view parameter, std::string_view sitzung) {
  const std::string_view id = ZelleOderLeer(gitter, es::kZiel, zeile);
  return KommtVor(id.size() > 4 ? id.substr(4) : std::string_view(), parameter) && GebietZeile(gitter, zeile, sitzung);
}

std::vector<TDeckung> GebietZeilen(const Tgitter& gitter, std::string_view parameter, std::string_view sitzung) {
  std::vector<TDeckung> zeilen;
  const int spaltenNoetig = std::max({es::kZiel, es::kSitzung, es::kModus, es::kZaehne}) + 1;
  if (gitter.colcount() >= spaltenNoetig) {
    // Every column is there: the columns are walked once each instead of
    // being looked up cell by cell.
    const auto ziele = gitter.cells[es::kZiel];
    const auto sitzungen = gitter.cells[es::kSitzung];
    const auto modi = gitter.cells[es::kModus];
    const auto zaehne = gitter.cells[es::kZaehne];
    for (std::size_t r = 0; r < ziele.size(); ++r) {
      const auto i = static_cast<std::ptrdiff_t>(r);
      // The appointment and the mode first: they rule out most rows at the
      // least cost, before the search in the parameter.
      if (!GleichOhneFall(sitzungen[i], sitzung) || modi[i] == "f") continue;
      const std::string_view id = ziele[i];
      if (!KommtVor(id.size() > 4 ? id.substr(4) : std::string_view(), parameter)) continue;
      zeilen.push_back(DeckungAus(zaehne[i], modi[i]));
    }
    return zeilen;
  }
  for (int r = 0; r < gitter.rowcount(); ++r) {
    if (ImGebietZeile(gitter, r, parameter, sitzung)) {
      zeilen.push_back(DeckungAus(ZelleOderLeer(gitter, es::kZaehne, r), ZelleOderLeer(gitter, es::kModus, r)));
    }
  }
  return zeilen;
}

// The subsidy numbers per chart position, from the grid's "fez_" rows; false
// when the grid has none.
bool FestzuschuesseImGitter(const Tgitter& gitter, std::vector<std::string>& listen) {
  listen.assign(33, std::string());
  bool gefunden = false;
  for (int r = 0; r < gitter.rowcount(); ++r) {
    const std::string& id = ZelleOderLeer(gitter, es::kZiel, r);
    if (!BeginntMitOhneFall(id, "fez_")) continue;
    gefunden = true;
    const std::string nummer = OhneRaute(Suffix(id));
    std::string zaehne = ZelleOderLeer(gitter, es::kZaehne, r);
    if (KommtVor(nummer, "6.6,6.7")) zaehne = ZahnlisteZuKiefer(zaehne);
    std::string maske(32, ' ');
    ZahnlisteMarkieren(zaehne, 'X', maske);
    for (int p = 1; p <= 32; ++p) {
      if (BuchstabeAn(maske, p) == ' ') continue;
      std::string& liste = listen[static_cast<std::size_t>(p)];
      if (!liste.empty()) liste += ",";
      liste += nummer;
    }
  }
  return gefunden;
}

// The positions of the caller's teeth whose subsidy numbers include one that
// occurs in the parameter, marked "X"; false when the teeth name no position.
bool FestzuschussStellen(std::string_view zahn, std::string_view parameter, const Tkiefer& kiefer,
                         const Tgitter& gitter, std::string& treffer) {
  std::vector<std::string> listen;
  const bool ausGitter = FestzuschuesseImGitter(gitter, listen);
  std::string maske(32, ' ');
  ZahnlisteMarkieren(zahn, 'X', maske);
  treffer.assign(32, ' ');
  if (IstLeer(maske)) return false;
  for (int p = 1; p <= 32; ++p) {
    if (BuchstabeAn(maske, p) == ' ') continue;
    const std::string& liste = ausGitter ? listen[static_cast<std::size_t>(p)] : kiefer.fz[p];
    for (const std::string& nummer : KommaTextTeilen(liste)) {
      if (KommtVor(nummer, parameter)) treffer[static_cast<std::size_t>(p - 1)] = 'X';
    }
  }
  return true;
}

}  // namespace

// --- Helpers ---------------------------------------------------------------------

int ZaehneZaehlen(std::string_view zaehne) {
  std::vector<std::string> zahlen;
  ZahnlisteZuZahlen(zaehne, zahlen);
  return static_cast<int>(zahlen.size());
}

char BuchstabeImBereich(std::string_view text, int i, int a, int b) {
  return a <= i && i <= b ? BuchstabeAn(text, i) : ' ';
}

bool KennungInListe(std::string_view text, const Ttextfeld& posten) {
  return std::any_of(posten.begin(), posten.end(), [&](const std::string& p) { return GleichOhneFall(text, p); });
}

bool EintragInListe(std::string_view text, const Ttextfeld& posten) { return KennungInListe(text, posten); }

bool FestzuschussHoeherAlsEigener(std::string_view own, std::string_view other, std::string& zaehne) {
  // The own subsidy, when it is another number and has an amount.
  long double eigener = 0.0L;
  if (GleichOhneFall(own, other) || !FestzuschussBetrag(own, eigener)) return false;
  // The other subsidy, per tooth for the per-tooth numbers.
  long double anderer = 0.0L;
  if (!BetragFuerZaehne(other, zaehne, anderer)) return false;
  // Holds when the other pays more; 6.4.1 and 6.5.1 name whole jaws.
  if (!(anderer > eigener)) return false;
  if (IstNummer641Oder651(other)) zaehne = ZahnlisteZuKiefer(zaehne);
  return true;
}

bool EigenerFestzuschussNiedriger(std::string_view own, std::string_view other, std::string& zaehne) {
  long double anderer = 0.0L;
  if (GleichOhneFall(own, other) || !FestzuschussBetrag(other, anderer)) return false;
  long double eigener = 0.0L;
  if (!BetragFuerZaehne(own, zaehne, eigener)) eigener = 0.0L;
  if (!(anderer > eigener)) return false;
  if (IstNummer641Oder651(own)) zaehne = ZahnlisteZuKiefer(zaehne);
  return true;
}

// --- Maxima ----------------------------------------------------------------------

bool MaxPruefen(std::string& zahn, std::string_view id, std::string_view parameter, std::string_view modus,
                const Tgitter& gitter) {
  const std::string eigen = OhneRaute(Suffix(id));
  const char m = Modusbuchstabe(modus);
  std::vector<TDeckung> zeilen;
  for (int r = 0; r < gitter.rowcount(); ++r) {
    const std::string nummer = OhneRaute(Suffix(ZelleOderLeer(gitter, es::kZiel, r)));
    if (KommtVor(nummer, parameter) && plattform::VergleichOhneFall(eigen, nummer) < 0) {
      zeilen.push_back({ZelleOderLeer(gitter, es::kZaehne, r), m, std::nullopt});
    }
  }
  return Abdecken(zahn, zeilen);
}

bool MaxBemaPunktePruefen(std::string& zahn, std::string_view id, std::string_view parameter,
                          std::string_view modus, const Tgitter& gitter) {
  std::int32_t eigenePunkte = 0;
  if (!BemaPunkte(OhneRaute(Suffix(id)), eigenePunkte)) return true;
  const char m = Modusbuchstabe(modus);
  std::vector<TDeckung> zeilen;
  for (int r = 0; r < gitter.rowcount(); ++r) {
    const std::string nummer = OhneRaute(Suffix(ZelleOderLeer(gitter, es::kZiel, r)));
    std::int32_t punkte = 0;
    if (BemaPunkte(nummer, punkte) && KommtVor(nummer, parameter) && eigenePunkte < punkte) {
      zeilen.push_back({ZelleOderLeer(gitter, es::kZaehne, r), m, std::nullopt});
    }
  }
  return Abdecken(zahn, zeilen);
}

bool MaxFestzuschussPruefen(std::string& zahn, std::string_view id, std::string_view parameter,
                            const Tgitter& gitter) {
  const std::string eigen = OhneRaute(Suffix(id));
  std::vector<TDeckung> zeilen;
  // The widened tooth texts the rows are seen with (a deque keeps them in place).
  std::deque<std::string> texte;
  for (int r = 0; r < gitter.rowcount(); ++r) {
    const std::string& zeilenId = ZelleOderLeer(gitter, es::kZiel, r);
    if (BeginntMitOhneFall(zeilenId, "hin_") || BeginntMitOhneFall(zeilenId, "pup_")) continue;
    const std::string nummer = OhneRaute(Suffix(zeilenId));
    if (!KommtVor(nummer, parameter)) continue;
    std::string zaehne = ZelleOderLeer(gitter, es::kZaehne, r);
    if (FestzuschussHoeherAlsEigener(eigen, nummer, zaehne)) {
      zeilen.push_back(DeckungAus(texte.emplace_back(std::move(zaehne)), ZelleOderLeer(gitter, es::kModus, r)));
    }
  }
  return Abdecken(zahn, zeilen);
}

bool MaxFestzuschussSofaPruefen(std::string& zahn, std::string_view id, std::string_view parameter,
                                const Tgitter& gitter) {
  const std::string eigen = OhneRaute(Suffix(id));
  std::vector<TDeckung> zeilen;
  // The widened tooth texts the rows are seen with (a deque keeps them in place).
  std::deque<std::string> texte;
  for (int r = 0; r < gitter.rowcount(); ++r) {
    const std::string nummer = OhneRaute(Suffix(ZelleOderLeer(gitter, es::kZiel, r)));
    if (!KommtVor(nummer, parameter)) continue;
    std::string zaehne = zahn;
    if (EigenerFestzuschussNiedriger(eigen, nummer, zaehne)) {
      zeilen.push_back(DeckungAus(texte.emplace_back(std::move(zaehne)), ZelleOderLeer(gitter, es::kModus, r)));
    }
  }
  return Abdecken(zahn, zeilen);
}

// --- Subsidies of the teeth ------------------------------------------------------

bool HatFestzuschuss(std::string& zahn, std::string_view, std::string_view parameter, const Tkiefer& kiefer,
                     const Tgitter& gitter) {
  std::string treffer;
  if (!FestzuschussStellen(zahn, parameter, kiefer, gitter, treffer)) return false;
  return !IstLeer(treffer);
}

bool HatFestzuschussAmZahn(std::string& zahn, std::string_view, std::string_view parameter, const Tkiefer& kiefer,
                           const Tgitter& gitter) {
  std::string treffer;
  if (!FestzuschussStellen(zahn, parameter, kiefer, gitter, treffer)) return false;
  zahn = MarkierteZaehne(treffer, 'X');
  return !IstLeer(treffer);
}

// --- Areas and the case ----------------------------------------------------------

bool GebietEnthaelt(std::string& zahn, std::string_view, std::string_view parameter, std::string_view sitzung,
                    const Tgitter& gitter, TGebietsmerker* merker) {
  if (merker == nullptr) {
    std::vector<TDeckung> zeilen = GebietZeilen(gitter, parameter, sitzung);
    return Abdecken(zahn, zeilen);
  }
  if (merker->gitter != &gitter) {
    merker->Leeren();
    merker->gitter = &gitter;
  }
  for (auto& auswahl : merker->auswahlen) {
    if (auswahl.parameter == parameter && auswahl.sitzung == sitzung) return Abdecken(zahn, auswahl.zeilen);
  }
  auto& neu = merker->auswahlen.emplace_back();
  neu.parameter = parameter;
  neu.sitzung = sitzung;
  neu.zeilen = GebietZeilen(gitter, parameter, sitzung);
  return Abdecken(zahn, neu.zeilen);
}

bool GebietGenau(std::string& zahn, std::string_view, std::string_view parameter, std::string_view sitzung,
                 const Tgitter& gitter) {
  const std::string liste = std::string(parameter) + ",";
  std::vector<TDeckung> zeilen;
  for (int r = 0; r < gitter.rowcount(); ++r) {
    const std::string suffix = Suffix(ZelleOderLeer(gitter, es::kZiel, r));
    if (IstLeer(suffix) || !KommtVor(suffix + ",", liste) || !GebietZeile(gitter, r, sitzung)) continue;
    zeilen.push_back(DeckungAus(ZelleOderLeer(gitter, es::kZaehne, r), ZelleOderLeer(gitter, es::kModus, r)));
  }
  return Abdecken(zahn, zeilen);
}

bool GebietOhneSitzung(std::string& zahn, std::string_view, std::string_view parameter, std::string_view,
                       const Tgitter& gitter) {
  // The items of the parameter, trimmed once for all rows.
  Ttextfeld posten = TextTeilenAn(parameter, ',');
  for (std::string& p : posten) p = Getrimmt(p);
  std::vector<TDeckung> zeilen;
  std::string nummer;
  for (int r = 0; r < gitter.rowcount(); ++r) {
    const std::string& id = ZelleOderLeer(gitter, es::kZiel, r);
    nummer.assign(id.size() > 4 ? std::string_view(id).substr(4) : std::string_view());
    std::erase(nummer, '#');
    if (!KennungInListe(nummer, posten)) continue;
    zeilen.push_back(DeckungAus(ZelleOderLeer(gitter, es::kZaehne, r), ZelleOderLeer(gitter, es::kModus, r)));
  }
  return Abdecken(zahn, zeilen);
}

bool GebietImplantat(std::string& zahn, std::string_view, std::string_view parameter, std::string_view sitzung,
                     const Tgitter& gitter) {
  // The qualifying rows; without one the teeth stand as they are.
  const std::vector<TDeckung> zeilen = GebietZeilen(gitter, parameter, sitzung);
  if (zeilen.empty()) return true;
  // The caller's teeth "9", the qualifying rows' teeth "I" over them.
  std::string m(56, ' ');
  ZahnlisteMarkieren(zahn, '9', m);
  for (const TDeckung& d : zeilen) ZahnlisteMarkieren(d.zaehne, 'I', m);
  // Per jaw, the caller's tooth before a qualifying position drops
  // out, else the one after it.
  auto nachbarnLoeschen = [&](int a, int b) {
    for (int x = a; x <= b; ++x) {
      if (BuchstabeAn(m, x) != 'I') continue;
      if (BuchstabeImBereich(m, x - 1, a, b) == '9') {
        m[static_cast<std::size_t>(x - 2)] = ' ';
      } else if (BuchstabeImBereich(m, x + 1, a, b) == '9') {
        m[static_cast<std::size_t>(x)] = ' ';
      }
    }
  };
  nachbarnLoeschen(1, 16);
  nachbarnLoeschen(17, 32);
  // The caller's teeth left; holds when there are any.
  zahn = MarkierteZaehne(m, '9');
  return !IstLeer(zahn);
}

bool GleicheSpanne(std::string& zahn, std::string_view, std::string_view parameter, std::string_view sitzung,
                   const Tgitter& gitter, const Tkiefer& kiefer) {
  // The qualifying rows; without one the teeth stand as they are.
  const std::vector<TDeckung> zeilen = GebietZeilen(gitter, parameter, sitzung);
  if (zeilen.empty()) return true;
  // The qualifying positions take their plan letters; L is the letter
  // at the highest of them.
  const std::string& plan = kiefer.plan;
  std::string m(plan.size(), ' ');
  for (const TDeckung& d : zeilen) ZahnlisteMarkieren(d.zaehne, 'X', m);
  char l = '.';
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] == ' ') continue;
    m[i] = plan[i];
    if (plan[i] != ' ') l = plan[i];
  }
  // The runs of L through a qualifying position are filled.
  tspannen laeufe;
  SpannenJeKieferSammeln(l, plan, laeufe);
  for (const Tspanne& s : laeufe) {
    for (int j = s.anfang; j <= s.ende; ++j) {
      const char c = BuchstabeAn(m, j);
      if (c == ' ') continue;
      for (int i = s.anfang; i <= s.ende; ++i) m[static_cast<std::size_t>(i - 1)] = c;
      break;
    }
  }
  // The caller's teeth outside those runs.
  std::string r(std::max<std::size_t>(plan.size(), 32), ' ');
  ZahnlisteMarkieren(zahn, l, r);
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] != ' ') r[i] = ' ';
  }
  // Holds when some of them are left; the text names them.
  tspannen rest;
  SpannenJeKieferSammeln(l, r, rest);
  if (rest.empty()) return false;
  zahn = MarkierteZaehne(r, l);
  return true;
}

bool FallEnthaelt(std::string&, std::string_view, std::string_view parameter, const Tgitter& gitter) {
  if (IstLeer(parameter)) return true;
  const Ttextfeld posten = PostenLesen(parameter);
  for (int r = 0; r < gitter.rowcount(); ++r) {
    if (KennungInListe(Suffix(ZelleOderLeer(gitter, es::kZiel, r)), posten)) return false;
  }
  return true;
}

bool FallKuerzelEnthaelt(std::string&, std::string_view, std::string_view parameter, const Tgitter& gitter) {
  if (IstLeer(parameter)) return true;
  const Ttextfeld posten = PostenLesen(parameter);
  for (int r = 0; r < gitter.rowcount(); ++r) {
    if (KennungInListe(ZelleOderLeer(gitter, es::kZiel, r), posten)) return false;
  }
  return true;
}
