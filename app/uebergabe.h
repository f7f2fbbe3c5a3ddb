// The hand-over file: an INI text through which a practice program hands a
// patient's findings to the main program and receives the results back.
//
// Reading (UebergabeLesen) turns the text into a findings and a therapy
// Zahnreihe and a patient label; writing (UebergabeSchreiben) puts the chart's
// codes and the result into the text as read and saves it. INI rules of
// reading: lines end at CR, LF or CR LF; lines trimmed, empty lines and ";"
// comments passed over, lines before the first section passed over, a second
// section of a name already read passed over with its lines, section and key
// names without regard to case, a key repeated in a section read as its first
// value. A header is what plattform::IniKopf takes, as the system's profile
// functions read one: the name between "[" and the last "]", so a header
// followed by a comment ("[Befund] ; vom Praxisprogramm") begins [Befund]
// and is read and rewritten as that section. A line that begins with "[" but
// holds no "]" ("[Befund"), or a header whose name holds "]" or ";"
// ("[Befund]]", "[Befund ; x]": misspelt, no reader takes it by the name
// meant), begins no section reading takes: the key lines after it up to the
// next header belong to no section (they are not read as keys of the
// section before it); the reader lists them as left out. What follows a
// header's last "]" is never read, as the profile functions do not read it:
// a comment there is nothing, any other text ("[Befund] 19=f") is listed as
// left out, at its tooth where it names one. Keys "1" to "32"
// are chart positions (1..8 = 18..11, 9..16 = 21..28, 17..24 = 38..31,
// 25..32 = 41..48), not tooth numbers.
//
// Writing edits the text line by line, so that the practice's file stays
// what it was wherever the hand-back has nothing to say: of the first
// [Befund] and [Therapie] only the first line of a key "1" to "32" is
// rewritten, and only when the chart's code there differs from what reading
// took (a code the chart holds where the section has no key is added after
// the section's last key line); the program's result sections ([BEMA],
// [GOZ], [Festzuschuss], [Gleich-Anders] whole, the keys "1" to "32" of
// [Regelversorgung]) are rewritten in place in their first section, or added
// at the end. Every other line (comments, empty lines, lines before the first
// section, further lines of a key, keys outside "1" to "32", second sections,
// the practice's own sections) keeps its bytes, its line break and its place.
// Added lines end with the file's first line break (CR LF when it has none).
//
// The file's encoding follows its byte-order mark (UTF-8, UTF-16 LE or BE),
// else it is Windows-1252. The values the program reads and writes are
// Windows-1252; the file goes back in the encoding it was read in, with its
// mark, and every line the hand-back does not rewrite with its own bytes,
// whatever they hold (bytes that are no UTF-8 in a UTF-8 file, a lone
// surrogate in a UTF-16 file; the odd last byte of a UTF-16 file stays its
// last byte). The unit keeps the text last read, its bytes, its encoding and its
// [Programm] values "Aufruf" and "Aufrufer" process-wide until
// UebergabeZuruecksetzen; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/erfassung.h"
#include "app/ungelesenerwert.h"
#include "engine/driver/ergebnis.h"
#include "platform/dateikodierung.h"
#include "platform/dateilesen.h"

// `text` is the file's bytes. False, nothing changed, for a blank text, a
// text without any section or a text holding a NUL character (no text file;
// refused whole, so that nothing is written back). Otherwise keeps the bytes
// and a copy of the text (without its mark: Windows-1252 for a file without
// one, else UTF-8) with its encoding and its "Aufruf" and "Aufrufer", and
// gives the 32 findings of [Befund] joined with fill ".", the 32 therapies of
// [Therapie] with fill "+", and the patient label of [Patient]: "Name" when
// not blank; empty when "Vorname", "Nachname", "Geburtsdatum" and
// "Geschlecht" are all blank; else "Herr" or "Frau" (Geschlecht beginning "m"
// or "w", any case, else nothing), first and last name, " *", the birth date
// ("??.??.????" when blank) and the patient number in brackets ("??" when
// missing), leading blanks removed.
//
// The findings and therapies hold only what the chart takes, each at its own
// position: the first value of key "1" to "32" of the first section of the
// name, when it is empty or exactly one code that the chart's list of its
// section offers at that tooth in either code set (BefundAngeboten; for a
// therapy the list of the finding taken at that tooth, the chart's empty
// entry when none was taken, TherapieZumBefundAngeboten); "g" (healthy) of
// [Befund] and the fills "." and "+" count as empty. Only blanks and tabs around a value are passed over; any
// other character keeps it out. Every other value of the two sections that
// is not empty is left out and listed by UebergabeUngelesen. A further line
// of a key with the same value as its first says nothing new and is not
// listed.
bool UebergabeLesen(std::string_view text, std::string& befunde, std::string& therapien, std::string& patient);

// The values the last UebergabeLesen left out, by chart position (findings
// before therapies of a position, each in the file's order), then those
// without a position in the file's order; empty before a text is read.
const std::vector<tUngelesenerWert>& UebergabeUngelesen();

// A value of [Befund] or [Therapie] that the chart took from the file and
// that the hand-back would now write differently.
struct tZahnAbweichung {
  bool befund = true;  // [Befund], else [Therapie]
  int position = 0;    // chart position 1..32
  std::string datei;   // the value the file holds (Windows-1252, not empty)
  std::string schema;  // what the chart holds there now (empty: nothing)
};

// The positions where the chart no longer holds a value that the last
// UebergabeLesen took from the file (a value that is not empty, taken at its
// tooth; left-out values are UebergabeUngelesen's), by position, findings
// before therapies; what UebergabeSchreiben would rewrite in the file's
// [Befund] and [Therapie] lines. Empty before a text is read.
std::vector<tZahnAbweichung> UebergabeAbweichungen(const tErfassung& erfassung);

// Why a hand-back failed.
struct tRueckgabeFehler {
  enum class Art : unsigned char {
    keiner,            // written
    nichtsGelesen,     // no hand-over text was read: nothing written
    geaendert,         // the hand-over file is no longer what was read: nothing written
    nichtGespeichert,  // the file could not be saved; `ursache` says why
    zielAbgewiesen,    // "Aufruf" names no possible result file; the results
                       // went into the hand-over file
  };
  Art art = Art::keiner;
  std::string datei;    // the file concerned, as a UTF-8 path
  std::string ursache;  // nichtGespeichert: UTF-8 text that follows the
                        // file's name ("ist ein Ordner", "ist schreibgeschützt")
};

// Writes the chart's findings and therapies and the result's standard care,
// BEMA, GOZ, subsidy and same-kind/different-kind sections into the text as
// read (line by line, see the top of this file), and saves it in the
// encoding it was read in to "Aufruf" (its folder created) or, when "Aufruf"
// is blank, over `dateiname`. The "Aufruf" path is taken as UTF-8 when its
// bytes are valid UTF-8, else as Windows-1252 (a file with a byte-order mark
// names it in Unicode); a relative path is taken from the folder of
// `dateiname`. Findings are written without ".", therapies, standard care
// and kinds of care without "+".
//
// Just before saving, the bytes of `dateiname` are compared with those read
// (or last written here): a file that differs, or is gone (a folder in its
// place), no longer holds the case the chart was filled from; nothing is
// written (geaendert). Something other than a file in its place (a pipe, a
// device) is refused without waiting for it: nothing is written
// (nichtGespeichert, "ist keine gewöhnliche Datei").
//
// An "Aufruf" that cannot be the file a practice program means is refused:
// one holding a control character (a byte below 0x20) or DEL, one of '"',
// '<', '>', '|', '*', '?', a backslash or a drive letter ("C:"), one ending
// in "/", "." or "..", and one naming a device, a pipe, a folder or a link
// that leads nowhere. Nothing is written or made there (no folder), the
// results are saved over `dateiname`, and the answer is false
// (zielAbgewiesen, `datei` the "Aufruf" path) when that save succeeded.
//
// The file is replaced atomically: written to a temporary file in the same
// folder, then renamed, so a reader never sees a half-written file and a
// failed write leaves the old file whole. True when saved; `fehler` (when
// given) says what went wrong, or keiner. The text as read stays the
// writer's source: writing twice writes the same.
bool UebergabeSchreiben(const std::string& dateiname, tErfassung& erfassung, const Tmotor& ergebnis,
                        tRueckgabeFehler* fehler = nullptr);

// The result file that a hand-back of the hand-over text `text`, read from
// `dateiname`, writes other than `dateiname` itself: the file its "Aufruf"
// names, as UebergabeSchreiben finds it; empty when "Aufruf" is blank or
// refused, or `text` is no hand-over text. Keeps nothing (the start looks
// at it before the text is read, to put back what a killed hand-back left
// there).
std::string UebergabeErgebnisdatei(const std::string& dateiname, std::string_view text);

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
