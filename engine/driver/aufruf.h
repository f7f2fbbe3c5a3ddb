// One engine request from its text to its answer: the request is parsed into
// the five per-tooth lists and the option words, the option words become the
// call parameters `tnutzerparams`, the therapy list is prepared, the main
// calculation runs, and its result document is packed.
//
// Option lines are the parser's `optionen` text: one word a line (each line
// ended by CR LF), in the order typed, every word beginning "+" (an option)
// or "@" (the rule basis). Per-tooth arrays are indexed by chart position
// 1..32. Text is Windows-1252. Nothing here keeps state between requests.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/eingabe.h"
#include "engine/foundation/typen.h"

// --- Option words --------------------------------------------------------

// Like HasOption (eingabe.h); for the first matching line, `werte` becomes the parts of
// that line after its first "."-separated part, joined with "," ("+fal.1.2"
// gives "1,2", "+fal" an empty text). False, `werte` unchanged, when no line
// matches.
bool OptionWerte(std::string_view optionen, std::string_view wort, std::string& werte);
// The same on option lines already read (Optionszeilen).
bool OptionWerte(const Ttextfeld& optionszeilen, std::string_view wort, std::string& werte);

// The rule basis: the first option line beginning "@", without the "@".
// True, with `basis` set, when that rest is not blank; otherwise false and
// `basis` unchanged (also when a later line names a basis).
bool RegelbasisOption(std::string_view optionen, std::string& basis);
// The same on option lines already read (Optionszeilen).
bool RegelbasisOption(const Ttextfeld& optionszeilen, std::string& basis);

// --- Texts of the request ------------------------------------------------

// The text with its first "[" and the first "]" after it removed together
// with everything between them, then trimmed; the text unchanged when no "]"
// follows a "[".
std::string KlammerteilEntfernen(std::string_view text);

// The lab name in the code part: the text after its first "&" up to the
// first blank (or the end); empty without "&".
std::string LaborAusKode(std::string_view kode);

// True when the practice software's program "tellbrix.exe" lies in the
// folder (found without regard to case).
bool PraxisprogrammVorhanden(std::string_view ordner);

// --- Per-position fix-ups of the therapy ---------------------------------

// A finding of a missing or replaced tooth: f, x, ix, b, e or ew (case
// ignored).
bool IstErsatzBefund(std::string_view befund);
// A finding that may take a build-up: ww, c, kw, tw or pw (case ignored).
bool IstAufbauBefund(std::string_view befund);

// At every position whose build-up item (of the Zahnreihe text `aufbau`)
// begins with "da" (case ignored) and whose therapy is blank, "+" or ".", the
// therapy becomes the build-up item in upper case. A text of fewer than 32
// items changes nothing.
void AufbauInTherapie(Tplan& therapie, std::string_view aufbau);

// For each wisdom tooth and its neighbour, (18, 17), (38, 37), (28, 27),
// (48, 47): when the neighbour's therapy is "E" (case ignored), the wisdom
// tooth's therapy blank and its finding IstErsatzBefund, the wisdom tooth's
// therapy becomes "E".
void WeisheitszahnErsatz(Tplan& therapie, const Tplan& befund);

// Enters the practice's build-up choice: at every position whose finding is
// IstAufbauBefund, whose therapy is not blank, "+" or "." and whose build-up
// item (of the Zahnreihe text `aufbau`) is blank, the build-up item becomes
// `wahl`. When any position changed, `aufbau` becomes the 32 items joined
// with fill "+" and the result is true. A blank choice, or a build-up text
// of fewer than 32 items, changes nothing.
bool AufbauwahlEintragen(std::string_view wahl, const Tplan& therapie, const Tplan& befund, std::string& aufbau);

// The therapy list the calculation takes: the parsed therapy and findings
// split into 32 entries ("+" and "." blank, items trimmed), AufbauInTherapie
// with the parsed build-up list, WeisheitszahnErsatz, every item "_" blank,
// joined again with fill "+". Lists of fewer than 32 items count as empty.
std::string TherapieVorbereiten(const Eingabeteile& teile);

// The call parameters of the request: the option fields (see the record),
// `basis`, `parameter` (all option lines in order, each preceded by a blank,
// then trimmed), `eingabe` (KlammerteilEntfernen of the request), `id` (the
// caller tag), the lab, build-up and repair lists, `hat_reparatur`,
// `profil` and `kode` as parsed. Every other field keeps its initial value.
tnutzerparams NutzerparamsFuellen(std::string_view anfrage, const Eingabeteile& teile, std::string_view aufrufer);

// --- The practice data ---------------------------------------------------

// Brings the practice software's data into the calculation (praxisdaten.h):
// opens the database "ZADA.db3" when it is not open; takes the practice
// folder from the configuration (PLAVO_PRAXISORDNER, PARAMETER
// "PRAXISORDNER"), else the folder stored under "MEROVIAPFAD" when it still
// holds "tellbrix.exe", else the search (praxisordner.h), whose find is
// stored; imports the data with the lab name of `kode` (LaborAusKode) and a
// blank practice key; with "+praxis" in `kode` fills `praxis` (and sets its
// `mitinhalt`); a blank `profil` becomes the practice's profile data; the
// practice's build-up choice enters `aufbau` (AufbauwahlEintragen with the
// therapy list `therapie` and the findings `befund`, Zahnreihe texts).
// A lab name that is not one plain folder name (LabornameGueltig) only leaves
// the lab's BEL and LAP lists empty; everything else runs as for any lab.
// The import's hint keys (praxisdaten.h: a practice file that cannot be used
// and why, an unknown region, a named lab whose lists are not used) go into
// `praxishinweise`, after those of the practice record's files; an "&" in
// `kode` followed by a blank or nothing names no lab (LaborAusKode: the
// practice's own lists stand) and puts the key "laborohnename" there. A file
// that cannot be used costs only its own data: everything else runs.
// When no folder is configured and none is found, the practice data of an
// earlier import are dropped (PraxisdatenVerwerfen) and `kode` is cleared, so
// the answer is that of an engine that never imported any; nothing is
// reported. When the configured practice's data cannot be used (its folder
// does not exist, is empty or cannot be read, PraxisordnerMitDaten), or when
// the database "ZADA.db3" cannot be opened or fails on the way (locked past
// the wait, no database, a folder, a full disk), the practice data are
// dropped (PraxisdatenVerwerfen), `kode` is cleared and `ohne_praxisdaten` is
// set with the hint key "praxisdaten"; the association and lab rate of the
// practice's association file are still read where its folder is known
// (VerbandLesen, no database needed), so a readable "tellbrix.ini" always
// chooses the region's price list. Where the region stays unknown, the key
// "praxisregion" follows, with the association file's own hint when it is
// there but cannot be used. Another error inside the import is passed on,
// except when the folder came from the store: the calculation then goes on.
void PraxisdatenEinbringen(std::string_view therapie, std::string_view befund, tnutzerparams& parameter);

// --- The request ---------------------------------------------------------

// What ZeRechnen gives: an error text (blank on success), the packed
// document, the diagnostic trail (only for the caller tag "X"), and the hint
// keys of both jaws and the standard care as the calculation returned them.
struct ZeErgebnis {
  std::string fehler;
  std::string antwort;
  std::string protokoll;
  std::string hinweiseOk;
  std::string hinweiseUk;
  std::string regelplan;
};

// Prepares the therapy, fills the call parameters, checks the codes as typed
// (a finding, therapy or repair code that no code set knows, or a code that
// would run past the last tooth of its jaw, refuses the case with a message
// naming it, before anything is imported or calculated:
// KuerzelfehlerMelden, EingabeAbweisen), brings in the practice
// data (PraxisdatenEinbringen), runs the calculation and,
// when it reports no error, packs its document (TextPacken: a zlib stream
// beginning with the bytes 78 DA) into `antwort`. Exceptions of the
// calculation pass through.
void ZeRechnen(std::string_view anfrage, const Eingabeteile& teile, std::string_view aufrufer, ZeErgebnis& ergebnis);

// The answer to one request text: "-" alone when the text cannot be parsed,
// "-" followed by the error text when the calculation refuses the case,
// otherwise the packed document. The caller tag is "DLL". Exceptions pass
// through; the library border turns them into "-" and their message.
std::string ZeAntworten(std::string_view anfrage);
