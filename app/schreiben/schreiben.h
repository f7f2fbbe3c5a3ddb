// The safe writing of a practice's file: a file replaced by new bytes only
// once every byte is on the disk, keeping everything that grants access to
// it and its names; after a kill at any moment the next start finds the old
// file or the new one whole. The one header of app/schreiben/ for the
// programs; the folder's other headers are its own (dateiersatz.cpp the
// replacement, dateijournal the journal of a write in place, dateischritte
// the steps both are made of, dateirechte what grants access, carried
// over).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Replaces the file by the bytes, creating its folder with all missing
// parents. The bytes go into a new, hidden file in the same folder (its name
// within the folder's limit of name length, so that any file name the folder
// takes can be written), every write checked (a write that stops short, at a
// full disk or a file size limit, is a failure), synced to the disk and its
// size checked; only then is it renamed over the file (a link to a regular
// file: over its target, where the kernel follows the link for this
// process: the name is opened as given and the target's path taken from the
// open file, so that a link another user placed in a sticky folder open to
// all is refused wherever fs.protected_symlinks is on, "ist
// schreibgeschützt", as open() of the link is; a link that leads nowhere is
// refused, "ist ein Verweis ins Leere"). The new file takes first what grants access to
// the replaced one: its owner, group, mode and extended attributes (its ACL
// among them, RechteUebertragen). A file that has more than one name, or
// any piece of which the process cannot give the new file (another user's
// file in a group folder, an attribute the process may not set), is written
// in place instead, so that it keeps all of that and every name: its
// journal (Schreibjournal: a copy of the old bytes and the new ones,
// readable only by who may read the file) is on the disk beside it before
// its first byte changes,
// the file is held (flock) while it is written, so that readers of these
// programs (UebergabeDateiLesen) wait for it, a write that fails midway puts
// the old bytes back, and the journal goes once the file holds either
// whole; should the old bytes not go back, the journal stays, the cause
// names it ("…; die bisherige Fassung liegt in „…“") and the next start
// puts them back (UnterbrochenesSchreibenBeheben: every program that writes
// a file through here calls it for that file at its start, before it reads
// or writes the file; a journal found lying there makes the write fail,
// "… wird beim nächsten Start zurückgeschrieben").
// While it writes, termination requests (SIGHUP, SIGINT, SIGQUIT, SIGTERM,
// SIGUSR1, SIGUSR2, SIGALRM) are held back and raised again once it has
// ended in either road. In a process that ignores SIGXFSZ, as both programs
// do from their start on (SchreibsignaleEinrichten), a file size limit
// makes the write fail with EFBIG and take the error road.
// False on any failure; the old file then stays as it was, no new file is
// left behind, and `ursache` (when given) receives a UTF-8 text that follows
// the file's name in a message ("ist ein Ordner", "ist schreibgeschützt",
// "kann nicht angelegt werden: „/a/b“ ist kein Ordner", "kann nicht
// gespeichert werden: der Datenträger ist voll"). A path holding a NUL, or
// naming something other than a regular file (a device, a pipe, a folder; a
// link to a regular file is one), is refused.
bool DateiAtomarSchreiben(const std::string& pfad, std::string_view bytes, std::string* ursache = nullptr);
// The cause that follows a file's name for an error number of the system
// (EACCES and EPERM: "ist schreibgeschützt"; ENOSPC, EDQUOT and EFBIG, a file
// larger than the process may write: the disk is full; EROFS, EISDIR ...).
std::string SchreibfehlerUrsache(int fehlernummer);

// What the start found of an interrupted write and did about it.
struct Wiederherstellung {
  std::string datei;    // the file concerned
  bool gelungen = true; // false: the file may be torn (`text` says why)
  std::string text;     // a UTF-8 sentence for the user
};

// What every start that opens or writes a practice's file does first: for
// the file `pfad` (a link followed where the kernel follows it for this
// process; a link it does not follow reaches nothing), the old bytes of a
// write in place that was killed are put back from its journal, found beside
// it or, by this user's record, beside another of its names, and what an
// interrupted write left
// beside it is removed (JournaleAnwenden, restricted to that file). The
// results name what was put back, found unchanged or left as it stands (a
// text for the user), or why it could not be put back (the file may then be
// torn and must not be taken).
std::vector<Wiederherstellung> UnterbrochenesSchreibenBeheben(const std::string& pfad);
// The same for every file of the folder `ordner`.
std::vector<Wiederherstellung> UnterbrochenesSchreibenImOrdnerBeheben(const std::string& ordner);

// What every start of a program that writes practice's files does before
// anything else: SIGXFSZ is ignored, so that a write beyond the process's
// file size limit fails (EFBIG, the error road) instead of killing the
// process midway.
void SchreibsignaleEinrichten();

// A hold (flock) shared with other readers on the open file `fd`, which
// ends when it is closed or its process ends: a reader that holds it while
// it reads sees the file whole, for a write in place holds the file alone
// from before its first byte changes until it is whole. Waits while a
// writer holds the file, at most about ten seconds; 0, else the error
// number (EWOULDBLOCK: still held). While another holds the file, the
// test's wait step is taken once (LeseWarteSetzen).
int LesendHalten(int fd);

// For tests: called at each boundary of a write (after each written block
// of 64 KiB, after each sync, the rename and the journal's removal; null:
// nothing).
void SchreibSchrittSetzen(void (*schritt)());
// For tests: called when a reader (UebergabeDateiLesen) finds the file held
// by its writer and begins to wait (null: nothing).
void LeseWarteSetzen(void (*warten)());
