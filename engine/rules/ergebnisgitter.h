// Conditions on the result grid: while the rule application resolves the
// targets of a case, a rule may look at the positions already in the result
// grid (column 1 the id, 2 the tooth text, 5 the mode, 6 the Sitzung). Most of
// these conditions reduce the tooth text to the teeth that such positions do
// not yet cover. The conditions are declared in bedingungsfamilien.h; this
// header adds the subsidy comparisons and small helpers they share.
//
// An id is a four-character prefix and a suffix ("goä_0442" has the suffix
// "0442"). "Occurs in the parameter" is a substring test without regard to
// case; an empty text occurs nowhere. None of the conditions writes the grid;
// a grid with fewer columns reads as empty cells.
#pragma once

#include <string>
#include <string_view>

#include "engine/rules/bedingungsfamilien.h"

// The subsidy of `other` (for "6.4.1" and "6.5.1" per tooth of `zaehne`: the
// first tooth at the amount of "6.4" or "6.5", every further one at the amount
// of the number itself) is higher than that of `own`. No when both numbers are
// equal (without regard to case) or one of them has no amount. On yes with
// other "6.4.1" or "6.5.1", `zaehne` is widened to its jaws ("OK", "UK" or
// "OK,UK").
bool FestzuschussHoeherAlsEigener(std::string_view own, std::string_view other, std::string& zaehne);

// The subsidy of `own` (per tooth as above for "6.4.1" and "6.5.1") is lower
// than that of `other`. No when both are equal or `other` has no amount; an
// own number without an amount counts 0. On yes with own "6.4.1" or "6.5.1",
// `zaehne` is widened to its jaws.
bool EigenerFestzuschussNiedriger(std::string_view own, std::string_view other, std::string& zaehne);

// The number of teeth of a tooth text (ZahnlisteZuZahlen).
int ZaehneZaehlen(std::string_view zaehne);

// Character i (from 1) of the text when a <= i <= b, else a blank.
char BuchstabeImBereich(std::string_view text, int i, int a, int b);

// The text equals an item without regard to case.
bool KennungInListe(std::string_view text, const Ttextfeld& posten);
bool EintragInListe(std::string_view text, const Ttextfeld& posten);
