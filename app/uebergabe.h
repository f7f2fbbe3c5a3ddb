// The hand-over file: an INI text through which a practice program hands a
// patient's findings to the main program and receives the results back.
//
// Reading (UebergabeLesen) turns the text into a findings and a therapy
// Zahnreihe and a patient label; writing (UebergabeSchreiben) puts the chart's
// codes and the result into the text as read and saves it. INI rules: lines
// trimmed, empty lines and ";" comments dropped, a second section of a name
// already read dropped with its lines, section and key names without regard
// to case, a key repeated in a section read as its first value and written
// back with both lines; written with CR LF and an empty line after each
// section. Keys "1" to "32" are chart positions (1..8 = 18..11, 9..16 =
// 21..28, 17..24 = 38..31, 25..32 = 41..48), not tooth numbers.
//
// The file's encoding follows its byte-order mark (UTF-8, UTF-16 LE or BE),
// else it is Windows-1252. The values the program reads and writes are
// Windows-1252; the file goes back in the encoding it was read in, with its
// mark. What goes back of the practice's text is every key and value of the
// sections the program does not write, each with every character it came
// with (a file with a mark is held in UTF-8), not the lines as they were: by
// the rules above, comments, empty lines, lines before the first section and
// a repeated section are dropped, blanks around "=" go, and a line without
// "=" comes back as its key, "=" and nothing. The unit
// keeps the text last read, its encoding and its [Programm] values "Aufruf"
// and "Aufrufer" process-wide until UebergabeZuruecksetzen; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/erfassung.h"
#include "engine/driver/ergebnis.h"
#include "platform/dateikodierung.h"

// A value of [Befund] or [Therapie] that the chart does not take: it is
// named to the user, and a hand-back gives it back as it came (see
// UebergabeSchreiben).
struct tUngelesenerWert {
  enum class Grund : unsigned char {
    andereArt,      // not written as its section's kind of code (ArtFremdeKuerzel)
    zeichen,        // holds a character that would move it in the chart's
                    // comma text (",", a quote, "^", a control character)
    weitererWert,   // a further line of a key read already, with another value
    keinZahn,       // its key is no chart position "1" to "32"
    zweiteSektion,  // stands in a second section of the name
  };
  Grund grund = Grund::andereArt;
  bool befund = true;      // from [Befund], else from [Therapie]
  int position = 0;        // chart position 1..32 its key names, 0 for none
  std::string schluessel;  // the key as written (Windows-1252)
  std::string wert;        // the value, trimmed (Windows-1252)
};

// `text` is the file's bytes. False, nothing changed, for a blank text, a
// text without any section or a text holding a NUL character (no text file;
// refused whole, so that nothing is written back). Otherwise keeps a copy of the text (without its
// mark: Windows-1252 for a file without one, else UTF-8) with its encoding
// and its "Aufruf" and "Aufrufer", and gives the 32 findings of [Befund]
// joined with fill ".", the 32 therapies of [Therapie] with fill "+", and the
// patient label of [Patient]: "Name" when not blank; empty when "Vorname",
// "Nachname", "Geburtsdatum" and "Geschlecht" are all blank; else "Herr" or
// "Frau" (Geschlecht beginning "m" or "w", any case, else nothing), first and
// last name, " *", the birth date ("??.??.????" when blank) and the patient
// number in brackets ("??" when missing), leading blanks removed.
//
// The findings and therapies hold only what the chart takes, each at its own
// position: the first value of key "1" to "32" of the first section of the
// name, when it is of its section's kind and holds no character that would
// move it. Every other non-blank value of the two sections is left out and
// listed by UebergabeUngelesen. A further line of a key with the same value
// as its first says nothing new and is not listed.
bool UebergabeLesen(std::string_view text, std::string& befunde, std::string& therapien, std::string& patient);

// The values the last UebergabeLesen left out, by chart position (findings
// before therapies of a position, each in the file's order), then those
// without a position in the file's order; empty before a text is read.
const std::vector<tUngelesenerWert>& UebergabeUngelesen();

// Writes the chart's findings and therapies and the result's standard care,
// BEMA, GOZ, subsidy and same-kind/different-kind sections into the text as
// read, and saves it in the encoding it was read in to "Aufruf" (its folder
// created) or, when "Aufruf" is blank, over `dateiname`. The "Aufruf" path is
// taken as UTF-8 when its bytes are valid UTF-8, else as Windows-1252 (a
// file with a byte-order mark names it in Unicode); a relative path is taken
// from the folder of `dateiname`.
//
// The values the reader left out (UebergabeUngelesen) go back as they came,
// key and value: one at a position whose code in the chart is still the one
// the file gave there (none, for a value left out) stands after that
// position's line; one whose position the user has entered otherwise since
// gives way to the chart's code; one without a position ends its section;
// one of a second section of the name stands in such a section at the end.
//
// An "Aufruf" that cannot be the file a practice program means is refused:
// one holding a control character (a byte below 0x20) or DEL, one of '"',
// '<', '>', '|', '*', '?', a backslash or a drive letter ("C:"), one ending
// in "/", "." or "..", and one naming a device, a pipe, a folder or a link
// that leads nowhere. Nothing is written or made there (no folder), the
// results are saved over `dateiname`, and the answer is false; when that
// save succeeded, `abgewiesen` (when given) receives "Aufruf" as its UTF-8
// path, so the caller can say where the results are. Otherwise `abgewiesen`
// is emptied.
//
// The file is replaced atomically: written to a temporary file in the same
// folder, then renamed, so a reader never sees a half-written file and a
// failed write leaves the old file whole. False when no text was read or the
// file could not be saved.
bool UebergabeSchreiben(const std::string& dateiname, tErfassung& erfassung, const Tmotor& ergebnis,
                        std::string* abgewiesen = nullptr);

// True when UebergabeLesen takes the file's bytes: at least one section and
// no NUL character (a hand-over text).
bool IstUebergabeText(std::string_view text);

// The values of the text last read (empty, ANSI before).
const std::string& UebergabeText();
plattform::Dateikodierung UebergabeKodierung();
const std::string& UebergabeAufruf();
const std::string& UebergabeAufrufer();
// Forgets the text and its values (the end of the program; tests).
void UebergabeZuruecksetzen();

// Merging of BEMA rows by number (without regard to case): a row whose number
// the list holds joins that row (areas joined and normalised, counts added),
// any other row is appended.
void BemaZeilenZusammenfassen(tBEMAx& zusammen, const tBEMAx& zeilen);
bool BemaNummerSuchen(const tBEMAx& liste, std::string_view nummer, std::size_t& index);
void BemaZeileZusammenfuehren(tBEMAx& liste, std::size_t index, std::string_view zahn, std::string_view anzahl);

// The bytes of the file (false when it cannot be read).
bool UebergabeDateiLesen(const std::string& pfad, std::string& text);
// Replaces the file atomically by the bytes, creating its folder with all
// missing parents. False on any failure; the old file then stays as it was.
// A path holding a NUL, or naming something other than a regular file (a
// device, a pipe, a folder; a link to a regular file is one), is refused.
bool DateiAtomarSchreiben(const std::string& pfad, std::string_view bytes);
// For tests: called after each written block of DateiAtomarSchreiben, before
// the file is put in place (null: nothing).
void SchreibSchrittSetzen(void (*schritt)());
