// The hand-over file read from the disk without waiting, whether its bytes
// are a hand-over text, and the cause that names why a file was not read or
// not taken.
#pragma once

#include <string>
#include <string_view>

#include "platform/dateikodierung.h"
#include "platform/dateilesen.h"

// The bytes of the regular file `pfad` (a link is followed). False, `text`
// unchanged, when none lies there or it cannot be read. Never waits: the
// file is opened without blocking and asked for its kind once open, so a
// pipe, a device or a folder in its place is refused at once. A file its
// writer holds (DateiAtomarSchreiben writing it in place) is read once it
// is written, waiting at most about ten seconds ("wird gerade von einem
// anderen Programm gespeichert").
// `ursache` (when given) receives, when the file is not read, a UTF-8 text
// that follows the file's name in a message (LesefehlerUrsache), else is
// emptied.
bool UebergabeDateiLesen(const std::string& pfad, std::string& text, std::string* ursache = nullptr);
// The cause that follows a file's name when `pfad` was not read: "ist nicht
// vorhanden", "ist ein Verweis ins Leere", "ist ein Ordner", "ist eine
// Pipe", "ist ein Socket", "ist ein Gerät", "ist keine gewöhnliche Datei",
// "ist nicht lesbar - Rechteproblem?" (no permission: EACCES, EPERM),
// "ist nicht vorhanden: ein Teil des Pfads ist kein Ordner", "ist ein
// Verweis, der im Kreis oder über zu viele Verweise führt", "kann nicht
// gelesen werden: der Name ist zu lang", else "kann nicht gelesen werden
// (the system's text)".
std::string LesefehlerUrsache(const std::string& pfad, const plattform::Lesefehler& fehler);

// The hand-over file `pfad` as a start of a program takes it (the main
// program's argument, and the file a start of the hand-over demonstration
// is given), so that both take and refuse the same files for the same
// cause. A path that names no regular file is refused at once ("ist nicht
// vorhanden", "ist keine Datei": a folder, a pipe, a device); a file that
// cannot be read (LesefehlerUrsache) or whose bytes are no hand-over text
// (UebergabetextUrsache: "ist leer", "enthält ein Nullzeichen und ist keine
// Textdatei", "enthält keinen Abschnitt") is tried once more after 432 ms,
// since a file the practice software is still writing may fail once. True
// with the bytes in `text`; else false, `text` empty and `ursache` the
// cause of the last failure, which follows the file's name in a message.
bool UebergabeDateiAnnehmen(const std::string& pfad, std::string& text, std::string& ursache);

// The bytes of a hand-over file as the text they are kept in (without
// their mark: Windows-1252 for a file without one, else UTF-8,
// plattform::DateitextGetreuLesen) into `getreu`, their encoding into
// `kodierung`; false when they are no hand-over text: blank, without any
// section (a line that begins a section reading does not take counts as
// one, see tUngelesenerWert::Grund::keinAbschnitt), or holding a NUL
// character.
bool UebergabetextNehmen(std::string_view bytes, std::string& getreu, plattform::Dateikodierung& kodierung);
// True when UebergabeLesen takes the file's bytes: at least one section (or
// one line that begins a section reading does not take, see
// tUngelesenerWert::Grund::keinAbschnitt) and no NUL character (a hand-over
// text).
bool IstUebergabeText(std::string_view text);
// Why the file's bytes are no hand-over text, as a UTF-8 text that follows
// the file's name in a message: "ist leer" (blank), "enthält ein
// Nullzeichen und ist keine Textdatei", "enthält keinen Abschnitt"; empty
// when IstUebergabeText holds.
std::string UebergabetextUrsache(std::string_view text);
