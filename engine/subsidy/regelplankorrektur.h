// Corrections of the standard-care plan that depend on neighbouring positions
// and on four case flags: superstructure codes beside bridges, the
// superstructure on an atrophied edentulous jaw, the 75 % subsidy case and
// single-tooth adhesive bridges in the incisor region. The main calculation
// runs it once, after the rule bases.
//
// All lists are Zahnreihe texts of 32 items in chart order (chart position
// 1..32; 1..16 the upper jaw, 17..32 the lower jaw); a list of fewer than 32
// items reads as 32 blank entries. The `nb` text has one character per chart
// position (character k - 1 for position k), "N" where the finding was "nb";
// a shorter text reads as blanks beyond its end.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/typen.h"
#include "engine/subsidy/hinweise.h"

// `plan` is the standard-care plan (not changed); `markierungen` a second
// per-tooth list in which "a" tags an adhesive bridge; `therapie` the planned
// therapy (its superstructure "S" is taken off here, ZahnreiheOhneS);
// `okatrophiert`/`ukatrophiert` the jaw is atrophied; `fz75Ok`/`fz75Uk` the
// 75 % case of the jaw.
//
// `korrigiert` receives the corrected plan, 32 entries joined with ",", "+"
// for a blank entry. `markierungen` is written back (32 entries joined with
// ",", a single blank for a blank entry) only when an atrophied jaw got the
// superstructure throughout; otherwise it stays as it was. Adds "ostrimmel"
// (superstructure on an atrophied jaw) and "avam" (adhesive bridge in the
// incisor region) to the hint list of the jaw concerned.
// `therapieOhneS` holds the therapy's items as TherapieOhneSGeteilt reads
// them.
void RegelplanNachbarnPruefen(std::string_view plan, std::string& markierungen, std::string_view befunde,
                              std::string_view nb, const Tplan& therapieOhneS, bool okatrophiert, bool ukatrophiert,
                              bool fz75Ok, bool fz75Uk, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk,
                              std::string& korrigiert);
// The same on the findings' items as ZahnreiheGeteilt reads them.
void RegelplanNachbarnPruefen(std::string_view plan, std::string& markierungen, const Tplan& befunde,
                              std::string_view nb, const Tplan& therapieOhneS, bool okatrophiert, bool ukatrophiert,
                              bool fz75Ok, bool fz75Uk, Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk,
                              std::string& korrigiert);
