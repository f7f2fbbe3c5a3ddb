// Lookups of a line of an embedded file (daten.h) by one of its fields,
// answered from an index built on the file's first lookup instead of a walk
// over every line. Each gives exactly the line the walk would give: the first
// line in file order, from data line 1 on (line 0 is the header).
//
// A field is a piece of the line between separators, taken as raw text: a
// quote does not protect a separator. "Without regard to case" folds as
// platform/kollation.h does.
//
// The indexes live in the engine state (motorzustand.h), one per file,
// separator, case rule and kind of field; a reset of the state drops them.
#pragma once

#include <string_view>

// The first line k >= 1 of the embedded file `datei` that begins with
// `schluessel` followed by `trenner` (exactly, or without regard to case with
// `ohneFall`); 0 when there is none or the file is unknown. A key holding the
// separator is looked up by walking the lines.
int ZeileMitAnfang(std::string_view datei, std::string_view schluessel, char trenner, bool ohneFall);

// The first line k >= 1 of the embedded file `datei` that contains `trenner`,
// `schluessel`, `trenner` (exactly, or without regard to case with
// `ohneFall`); 0 when there is none or the file is unknown. A key holding the
// separator is looked up by walking the lines.
int ZeileMitInnenfeld(std::string_view datei, std::string_view schluessel, char trenner, bool ohneFall);
