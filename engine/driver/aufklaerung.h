// The patient-information text of a planned case (HTML, German): diagnosis
// and plan, the usual procedure, the risks of treating and of not treating,
// the rules after treatment, the alternatives and a sheet on root-canal
// costs. It is built from the template "KASSE" (a text resource, see
// data/README.md) by keeping the sections whose conditions the case
// satisfies (aufklaerungsbedingung.h) and filling in their teeth.
//
// Template format, in lines:
// - "//" at the start of a line: a comment, removed first.
// - A section: "[n:condition]text[n]", n a decimal number whose first digit
//   is 1..9; a tag without ":" uses its whole inside as the condition. The
//   text runs to the first closing tag "[n]" and may hold further sections
//   and line breaks. "[n:c]first|n|other[n]" keeps the first text when the
//   condition holds, else the other text.
// - A definition "[n:name=pattern][n]" keeps nothing; a later condition
//   equal to the name (case ignored) is read as the pattern.
// - A line "{...}" is a chapter heading: it disappears when its chapter
//   ends up empty, else loses its braces.
// - Placeholders, each a sign followed directly by the section number n and
//   replaced in the whole remaining template once section n held: "&n" the
//   teeth in the dative ("dem Zahn 36"), "$n" the genitive ("der Zähne
//   36,37"), "!n" "der Zahn"/"die Zähne" + teeth, "%n" "wird der Zahn"/
//   "werden die Zähne" + teeth, "#n" the sentence ("Der Zahn 36 ist"), "@n"
//   the anchor sentence (a section with its own "@n" and no anchor tooth is
//   dropped whole), "§n" "im Bereich des Zahnes ..." ("Im" at a sentence
//   start), "=n" and "~n" the graft and membrane materials, "~WBHBLAn" the
//   root-canal lines, "_n" and "°n" the anchor teeth (normal form, as
//   listed), "*n" the teeth as a comma list. A placeholder is replaced only
//   where no further digit follows its number ("&300" is not part of
//   "&3001").
//
// Numbering: chart positions 1..32; Tplan arrays are indexed by chart
// position; text positions are 0-based byte offsets. Text is Windows-1252;
// lines of the result end with CR LF. Nothing here throws for any input.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/driver/aufklaerungsbedingung.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// The patient-information text of the case: the case view is prepared from
// the standard care `regelversorgung` (Zahnreihe; fewer than 32 items leave
// every position empty), the case state and the three wish lists (comma
// texts of "name@teeth" or "name"; only the first decides the root-canal
// wish), then the template is evaluated and cleaned. A template that does
// not begin "[1:" is first turned back with Entwuerfeln. Empty for a blank
// template.
std::string PatientenaufklaerungErstellen(std::string_view regelversorgung, std::string_view vorlage,
                                          const Tkieferzustand& zustand, std::string_view wunschliste1,
                                          std::string_view wunschliste2, std::string_view wunschliste3);

// The case view of PatientenaufklaerungErstellen (its preparing steps).
Aufklaerungsfall AufklaerungsfallBilden(std::string_view regelversorgung, const Tkieferzustand& zustand,
                                        std::string_view wunschliste1, std::string_view wunschliste2,
                                        std::string_view wunschliste3);

// The template with every section decided and its placeholders filled. A
// malformed section ends the evaluation: from the first "[" not followed by
// a number, or whose closing tag is missing or stands before it, or whose
// opening tag is longer than 889 characters, the rest stays as it is; so does
// everything after 1950 sections.
std::string AufklaerungsvorlageAuswerten(std::string_view vorlage, const Aufklaerungsfall& fall);

// Blank lines and the headings of empty chapters dropped, braces removed,
// every line ended by CR LF; empty for a blank text.
std::string AufklaerungBereinigen(std::string_view text);

// The lines of the text without those beginning "//", each ended by CR LF.
std::string KommentarzeilenEntfernen(std::string_view text);

// Adds the names of the wish list (a comma text) to the per-position lists:
// "name@teeth" to every listed position 1..32, any other entry's first part
// (before an "@") to list 0, the whole case. Blank entries add nothing.
void WunschlistenVerteilen(std::string_view wunschliste, std::array<Ttextfeld, 33>& listen);

// The section number whose digits start at `position`: 0 when the position
// lies beyond the text or its character is not 1..9, else the run of digits
// read with TextZuZahl.
int AbschnittsnummerLesen(std::string_view text, std::size_t position);

// A total denture in the plan's jaw erste..letzte (1..16 or 17..32): k plan
// entries "E", "R" or "SR"; all 16 hold; above 10 each jaw end without a
// plan whose finding is "f", "x", "ix", "ew" or ")(" (case ignored) counts
// too; then at least 13 hold when no finding is "t" and no plan entry begins
// "T" or contains "H".
bool TotaleErkennen(const Tplan& befund, const Tplan& plan, int erste, int letzte);

// A cover denture: counted as TotaleErkennen, at least 13 and not 16, no plan
// entry containing "H", and the cover flag set or neither a finding "t" nor a
// plan entry beginning "T".
bool DeckprotheseErkennen(const Tplan& befund, const Tplan& plan, int erste, int letzte, bool deckprothese);
