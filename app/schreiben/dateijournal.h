// The rollback journal of a file written in place: before the first byte of
// the file changes, a copy of its old bytes and of the new ones lies on the
// disk beside it, readable by those who may read the file, writable by no
// one but its writer; it goes once the file holds the new bytes whole. A
// writer killed in between (even by SIGKILL, or by a crash of the machine)
// leaves the journal, and the next start puts the old bytes back from it
// (JournaleAnwenden).
//
// The journal of a file lies in the file's folder under the hidden name "."
// + the file's name + ".journal" (the name shortened to the folder's limit,
// JournalPfad); where something this writer may not use or remove lies
// under that name, under "." + the name + ".<user id>-<counter>.journal".
// Its bytes: the mark "PLAVOJNL", a format number, the file's device and
// inode number, the lengths of the old and of the new bytes and of the
// file's name (each number 8 bytes little-endian), the file's name, the
// SHA-256 (64 hexadecimal digits) of all of that followed by the old and
// the new bytes, then the old bytes and the new ones. A journal whose
// bytes do not give that sum was never whole, so the file was not touched
// yet. Its writer holds it (flock) from its creation to its removal: a
// journal no one holds is one of a writer that ended.
//
// A journal is only ever applied to the file its own name is made of, in
// its own folder, and only when it is provably of this program and of a
// user the start trusts (JournaleAnwenden); what it holds never names
// another file. While a journal is open, the writer's per-user data folder
// ("Orvan/Journale/" below $XDG_DATA_HOME, else ~/.local/share) records it
// under the file's device and inode number, so that a start through
// another name of the file, in another folder, finds it.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/schreiben/schreiben.h"

// Where the journal of the file `ziel` (a regular file's path, its links
// resolved) lies.
std::string JournalPfad(const std::string& ziel);

// The journal of one write in place, held by this process until it is
// removed or this object ends (which leaves it on the disk).
class Schreibjournal {
 public:
  Schreibjournal() = default;
  Schreibjournal(const Schreibjournal&) = delete;
  Schreibjournal& operator=(const Schreibjournal&) = delete;
  ~Schreibjournal();

  // Writes the journal of the file `ziel`, open as `datei` in the state
  // `alt`, holding its bytes `vorher`, before `neu` is written over them: a
  // new file, held from its creation, given the file's owner, group, mode
  // and extended attributes (its ACL) before its first byte
  // (RechteUebertragen; where this process cannot give the owner, the
  // journal stays its own, with the file's group, mode and ACL and an entry
  // of the ACL granting the file's owner what the owner may read of the
  // file), every right to write taken from all but its owner, then written,
  // synced and its folder synced, and recorded in the per-user data folder.
  // A journal of this file lying there that the start would apply: one
  // still held (EBUSY), or one of which the file holds a torn state
  // (EEXIST, the file must be put back first); one that was never whole or
  // no longer fits the file is removed first, and where that cannot be, or
  // something else lies under the name, the journal takes a name of its
  // own. 0, else the error number, nothing then left.
  int Anlegen(const std::string& ziel, int datei, const struct stat& alt, std::string_view vorher,
              std::string_view neu);
  // Removes the journal and its record and syncs its folder; 0, else the
  // error number.
  int Entfernen();
  const std::string& Pfad() const { return pfad_; }

 private:
  std::string pfad_;
  int fd_ = -1;
  std::uint64_t geraet_ = 0, inode_ = 0;  // the file's, under which the journal is recorded
};

// Puts back the old bytes of every file of the folder `ordner` whose
// writer was killed while writing it in place, from its journal, and
// removes the journals that never became whole and the temporary files of
// replacements that never ended (hidden files ".NAME.<process>-<counter>.tmp"
// no running writer holds). `nur` (when not empty: a regular file's path,
// its links resolved) restricts all of it to that file, and also looks for
// a journal of it under another of its names (the per-user record).
//
// A journal is applied only to the file its own name is made of, in its
// own folder, and only when the name of that file recorded in it agrees;
// only when it is a regular file of one link, opened without following a
// link, owned by the user who starts or by the file's owner and writable by
// no one else (the mode's write bits for group and others; with an ACL
// these are its mask, which bounds every entry but the owner's); and only
// as far as its header and the lengths it records reach, those no larger
// than a journal of this program can be. The old bytes go back only when
// the file holds exactly what the interrupted write can have left: the old
// bytes with a beginning of the new ones written over them (and, of a write
// that failed and was putting them back, the old ones again over the
// beginning of that). A file that holds anything else is never changed; its
// journal is removed, and the user told. A journal that cannot be removed
// is recorded in the per-user data folder as settled and never applied
// again. Anything else under a journal's or temporary file's name (another
// user's, a link, a file of several names, one that others may write, one
// of no journal of this program, one too large) is left as it stands, not
// read past its header, never removed, and named in a result that does not
// block the file. A journal or temporary file a running writer holds is
// left alone. Results: one per file put back, found unchanged or rewritten
// since, or that could not be put back (`gelungen` false: the journal
// stays, the text names it and why), and one per thing left as it stands.
std::vector<Wiederherstellung> JournaleAnwenden(const std::string& ordner, const std::string& nur = {});
