// The line writer of the engine's result document: one JSON object whose top
// level holds named text and number values and named arrays of flat objects.
//
// It is not a general serialiser. Every pair, every array opening, every
// object brace and every object field is one line; `rumpf` holds the lines
// written so far joined by CR (character 13 alone), in one buffer that grows
// at its end; the document is "{", those lines, "}". The main program's
// reader relies on this exact form:
//
//   pair, number value   prefix "KEY":VALUE
//   pair, text value     prefix "KEY":"ESCAPED"
//   array opening        prefix "KEY":[
//   element opening      "{" (first element), ",{" (every further one)
//   object field         sep "KEY":"ESCAPED"
//   field, key "#KEY"    sep "KEY":VALUE   (value written unchanged)
//   element closing      "}"
//   array closing        "]"
//
// prefix: empty for the first line of the document and when `gruppestart` is
// set (which it then clears), else ",". sep: one blank for the first field of
// an element, "," for every other.
//
// Arrays are described by a header of column names given once
// (JsonFeldStart), then one values text per element (JsonObjekt). The writer
// keeps no nesting state beyond the one open array: callers open an array,
// write its elements, close it, and only then write further pairs.
//
// Text is Windows-1252 throughout; keys are never escaped.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"

// A column of the open array: its field line up to the value, kept in fixed
// room when it fits there, so that each field's start goes over in one copy
// of a fixed size.
struct tJsonSpalte {
  static constexpr std::size_t kRaum = 32;
  std::array<char, kRaum> kurz{};  // the field start when it has at most kRaum bytes
  std::string lang;                // the field start when it is longer
  std::size_t laenge = 0;          // the length of the field start
  bool roh = false;                // the column's name begins with "#"
};

// The writer state; one local record per document.
struct tJSON {
  Ttextfeld kopf;            // the column names of the open array
  std::vector<tJsonSpalte> spalten;  // per column of the open array: its field start
  std::size_t spaltenraum = 0;       // the room the field starts of one element take
  std::string kopfquelle;    // the header text and separator the column lists were built from
  std::string rumpf;         // the output lines written so far, joined by CR
  bool feldstart = false;    // the next element of the open array is its first
  bool gruppestart = false;  // the next top-level line gets no leading comma
  bool nixweg = false;       // pairs and fields with a blank value are left out
};

// The writer's one error: a values text whose number of fields differs from
// the number of columns of the open array. The message is
// "JSON_Feldwert: " + values + "<>" + columns + "Wert=" + the values text.
// It is not caught inside the engine; the library border turns it into the
// error answer, so it never leaves an exported function.
class JsonFeldwertFehler : public std::runtime_error {
 public:
  explicit JsonFeldwertFehler(const std::string& meldung) : std::runtime_error(meldung) {}
};

// Starts a document. When `rumpf` still holds lines, returns false and changes
// nothing (the caller then writes nothing); otherwise clears every field and
// returns true.
bool JsonAnfang(tJSON& json);

// Appends a top-level pair. The value is written as a bare number when it is
// not empty, does not begin with "0", has at most 9 characters and consists of
// the digits 0 to 9 only (JsonIstZahl); otherwise as an escaped text. With
// `nixweg` set a blank value writes nothing and leaves `gruppestart` alone.
void JsonPaar(tJSON& json, std::string_view schluessel, std::string_view wert);

// JsonPaar for a value given in its escaped form (JsonMaskieren of the
// value, e.g. from TextZuBase64FuerJsonAnhaengen) that `anhaengen(text)`
// appends to the end of `text` (the document's buffer), so that a long value
// is written in place instead of being built apart and copied: the same
// line, without a second escaping. The number rule and nixweg's blank test
// apply to the appended text; a text of digits only is its own escaped form.
template <class Anhaengen>
void JsonPaarMaskiertAnhaengen(tJSON& json, std::string_view schluessel, Anhaengen anhaengen);

// Opens an array: splits `kopftext` into `kopf` (blank `trenner`: as a comma
// text with KommaTextTeilen, quotes grouping and blanks kept; otherwise at
// every occurrence of the first character of `trenner`), appends the opening
// line and sets `feldstart`. An array with the same header text and
// separator as the array before keeps the column lists already built.
void JsonFeldStart(tJSON& json, std::string_view schluessel, std::string_view kopftext,
                   std::string_view trenner);

// Appends one element of the open array: splits `werte` like the header and
// writes one field per column in order. A column whose name begins with "#"
// is written without the "#" and with the value unchanged (no quotes, no
// escaping). With `nixweg` set the first field is always written and the
// other blank fields are left out.
// Throws JsonFeldwertFehler when the number of values differs from the number
// of columns; the lines written before stay in `rumpf`.
void JsonObjekt(tJSON& json, std::string_view werte, std::string_view trenner);

// The same for an element whose values arrive as a list, one item per
// column, so that a value may hold any character, the separator included
// (a "\" in a value is escaped to "\\" like every other backslash). The
// error message joins the values with "\".
void JsonObjekt(tJSON& json, const Ttextfeld& werte);
void JsonObjekt(tJSON& json, std::span<const std::string_view> werte);

// Closes the open array: appends "]".
void JsonFeldEnde(tJSON& json);

// The document ("{}" without lines); empties `kopf`, `spalten`,
// `kopfquelle` and `rumpf`.
std::string JsonText(tJSON& json);

// True when a pair value is written as a bare number (rule at JsonPaar).
bool JsonIstZahl(std::string_view wert);

// The escaped form of a text value, replacing in this order: "\" by "\\",
// "/" by "\/", double quote by backslash + double quote, CR by "\r", LF by
// "\n", form feed by "\f", backspace by "\b", tab by "\t"; then each of
// "äöüÄÖÜß" by "\u" and its code in four upper-case hex digits ("\u00E4").
// Every other byte, control characters and other accented letters included,
// is copied unchanged.
std::string JsonMaskieren(std::string_view text);

// Per-tooth lists for the result document: splits the Zahnreihe text with
// KommaTextTeilen; only when it has at least 32 items, entry i becomes
// ErgebnisEintrag(item i) for i = 1..32; otherwise `eintraege` is left as it
// was.
void ZahnreiheFuerErgebnis(std::string_view zahnreihe, Tplan& eintraege);

// One blank for "+" or ".", else the entry without the characters up to
// code 32 at both ends.
std::string ErgebnisEintrag(std::string_view eintrag);

// The two halves of JsonPaarMaskiertAnhaengen around the appended value.
struct TJsonPaarStand {
  std::size_t zeilenanfang = 0;  // the length of `rumpf` before the line
  std::size_t wertanfang = 0;    // where the value begins in `rumpf`
  bool gruppestart = false;      // `gruppestart` before the line
};
TJsonPaarStand JsonPaarOeffnen(tJSON& json, std::string_view schluessel);
void JsonPaarSchliessen(tJSON& json, const TJsonPaarStand& stand);

template <class Anhaengen>
void JsonPaarMaskiertAnhaengen(tJSON& json, std::string_view schluessel, Anhaengen anhaengen) {
  const TJsonPaarStand stand = JsonPaarOeffnen(json, schluessel);
  anhaengen(json.rumpf);
  JsonPaarSchliessen(json, stand);
}
