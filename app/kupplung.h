// The binding of the engine library and the reading of its answer: the main
// program loads librulomat.so at run time on the first request, hands one
// request line at a time to its export ZE, recognises error answers, unpacks
// the answer and rebuilds the result record Tmotor from the result document.
//
// The library is loaded by its absolute path in the program's folder
// (plattform::HostOrdner()), never through the loader's search path, and stays
// loaded until the process ends unless MotorFreigeben frees it. Texts are
// Windows-1252; the answer travels with its length (it holds NUL bytes).
// Everything runs on the main thread, one request at a time; the library is
// not re-entrant. No exception leaves MotorRechnen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/jsonleser.h"
#include "engine/driver/ergebnis.h"
#include "engine/foundation/gitter.h"

// The file name of the engine library in the program's folder.
inline constexpr std::string_view kMotorDatei = "librulomat.so";

// Binds the library when it is not bound yet: loads it and resolves "ZE"; a
// library without that export is freed again. True when bound afterwards.
bool LadeMotor();
// Frees the library when it is bound and clears the binding.
void MotorFreigeben();
// Whether the library is bound, and how often a load was tried (tests).
bool MotorGebunden();
int MotorLadeversuche();

// One call of ZE; "--" when the library cannot be bound.
void MotorRufen(std::string_view anfrage, std::string& antwort);

// One request with error handling and reading. The message is cleared first.
// An answer beginning "-" gives false and the answer without its first
// character as the message ("--", no library, gives "-"; the engine's bare
// "-" an empty message); a blank answer false and an empty message; an answer
// that cannot be read (neither a document nor a zlib stream, or no valid
// JSON) false with a German message, the record untouched. Otherwise the
// answer is read into `ergebnis` and the result is true.
bool MotorRechnen(std::string_view anfrage, Tmotor& ergebnis, std::string& meldung);

// Reads a successful answer into the record: a blank answer leaves it
// untouched; keys of the document (matched without regard to case) set their
// fields, arrays replace their lists, keys the document lacks leave their
// fields as they were. Throws std::runtime_error (German message) for an
// answer that cannot be unpacked or parsed, before anything is written.
void MotorAntwortLesen(std::string_view antwort, Tmotor& ergebnis);

// The JSON text of an answer: an answer beginning `{"` is the text itself;
// any other is inflated as a zlib stream. False when that fails.
bool AntwortEntpacken(std::string_view antwort, std::string& json);

// The grid of one array element: 2 columns, one row per field in document
// order (column 0 the name, column 1 the value as text; JsonAlsText). An
// element that is no object gives no rows.
void ElementZuGitter(const JsonWert& element, Tgitter& gitter);

// Splits a typed line with the request-text parser (a finding "g" becomes a
// blank item) and keeps only the findings Zahnreihe (fill ".") and the therapy
// Zahnreihe (fill "+"); the result is the parser's. An empty line succeeds
// with empty lists.
bool EingabeZerlegenKurz(std::string_view zeile, std::string& befunde, std::string& therapien);

// The words of a typed line that begin with "+" or "@", in their order, as
// the request-text parser takes them out of the line; none for a line it
// cannot parse.
std::vector<std::string> EingabeOptionsworte(std::string_view zeile);

// True when the request-text parser reads a repair word (a word beginning
// ">", such as ">wdeb") at some tooth of the line; false for a line without
// one and for a line it cannot parse.
bool EingabeMitReparatur(std::string_view zeile);

// True when the request-text parser hands out a word of the line that the
// chart would pass over: a code that would run past the last tooth of its jaw
// ("28 ww.3", "28 ww f"; it places none such), a repetition past the limit of
// its mark ("11 ww.40"), a repetition mark with no code before it ("45 .3 36
// f", "45 . 36 f"), a group whose teeth cannot be read ("36 f 17-15-13 ww"),
// or a finding or therapy outside the chart's code sets
// (BefundImSchema, TherapieImSchema) that a later group replaced at its tooth
// ("36 q 36 k"); false for a line without one ("36 f 36 k": a known code
// replaced; "36 f # 45 ww": "#" separates words) and for a line it cannot
// parse.
bool EingabeMitUebergangenemWort(std::string_view zeile);
