// The request parser with the tooth-list and text helpers it builds on. The
// input is one request line (any bytes); its first line also serves as a
// tooth list, a comma text, a number and a quantity mode. Every step is
// linear in the input, so that long lines are fuzzed too: the parser must
// read them in a time that grows with their length.
//
// Runs in CI: 60000
// Max length: 65536
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/foundation/eingabe.h"
#include "engine/foundation/mengen.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "fuzz/fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzhilfe::Starten();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text = fuzzhilfe::Text(daten, groesse);

  // The parser, both ways of reading the finding "g".
  for (const bool gAlsPlus : {false, true}) {
    Eingabeteile teile;
    EingabeZerlegen(text, gAlsPlus, teile);
    Tplan plan;
    ZahnreiheTeilen(teile.befund, plan);
    ZahnreiheTeilen(teile.therapie, plan);
  }
  (void)KompaktnotationTrennen(text);
  (void)TherapienWiederholen(text);

  // The parser's readers from every start within a short text.
  const std::string_view kurz = text.substr(0, 64);
  for (std::size_t start = 0; start < kurz.size(); ++start) {
    std::size_t p = start;
    (void)ZahnanfangLesen(kurz, p);
    p = start;
    (void)BefundkuerzelLesen(kurz, p);
    p = start;
    (void)TherapiekuerzelLesen(kurz, p);
    std::string s(kurz);
    p = start;
    int anzahl = 0;
    (void)WiederholungLesen(s, p, anzahl);
  }

  // The first line as a tooth list: normal forms, positions, slots, masks.
  const std::string_view zeile = text.substr(0, text.find('\n'));
  std::string fehler;
  const std::string normiert = ZahnlisteNormieren(zeile, fehler);
  Positionsstapel positionen;
  (void)ZahnlisteZuPositionen(zeile, positionen, fehler);
  Stellenstapel stellen;
  (void)ZahnlisteZuStellen(zeile, stellen, fehler);
  (void)ZahnlisteStellenNormieren(zeile);
  (void)ZahnlisteZuKiefer(zeile);
  std::string maske(56, ' ');
  ZahnlisteMarkieren(zeile, 'X', maske);
  (void)MarkierteZaehne(maske, 'X');
  (void)SpannenZaehlen(maske);
  (void)PositionsmaskeZuZahnliste(maske);
  ZahnlisteStellenMarkieren(zeile, 'X', maske);
  (void)MarkierteStellen(maske, 'X');
  // A normal form is its own normal form.
  std::string fehler2;
  if (fehler.empty() && ZahnlisteNormieren(normiert, fehler2) != normiert) __builtin_trap();

  // Text helpers on the first line.
  (void)KommaTextTeilen(zeile);
  (void)KommaTextRohTeilen(zeile);
  (void)TextTeilenAn(zeile, ';');
  (void)TextZuZahl(zeile);
  (void)TextZuZahlReal(zeile);
  (void)Entwuerfeln(zeile);
  (void)BeiBedarfQuoten(zeile);
  (void)NurZiffern(zeile);
  (void)Getrimmt(zeile);
  // A replacement of a few characters keeps the result within a few times
  // the text: a replacement as long as the line would make it the square.
  if (zeile.size() >= 2) (void)AllesErsetzen(text, zeile.substr(0, 2), zeile.substr(1, 8));

  // The first line as a quantity mode over the rest as a tooth list.
  const std::string_view rest = zeile.size() < text.size() ? text.substr(zeile.size() + 1) : std::string_view();
  (void)AnzahlNachModusEinfach(rest, zeile);
  return 0;
}
