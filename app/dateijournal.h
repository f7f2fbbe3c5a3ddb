// The rollback journal of a file written in place: before the first byte of
// the file changes, a copy of its old bytes lies on the disk beside it,
// readable by those who may read the file and no one else; it goes once the
// file holds the new bytes whole. A writer killed in between (even by
// SIGKILL, or by a crash of the machine) leaves the journal, and the next
// start puts the old bytes back from it (JournaleAnwenden).
//
// The journal of a file lies in the file's folder under the hidden name "."
// + the file's name + ".journal" (the name shortened to the folder's limit,
// JournalPfad). Its bytes: the mark "PLAVOJNL", a format number, the file's
// device and inode number, the length of the old bytes and the file's name
// (each number 8 bytes little-endian, the name after its length), the
// SHA-256 of all of that followed by the old bytes, then the old bytes. A
// journal whose bytes do not give that sum was never whole, so the file was
// not touched yet. Its writer holds it (flock) from its creation to its
// removal: a journal no one holds is one of a writer that ended.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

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
  // `alt`, holding its bytes `vorher`: a new file, held from its creation,
  // given the file's owner, group, mode and extended attributes (its ACL)
  // before its first byte (RechteUebertragen; where this process cannot
  // give the owner, the journal stays its own, with the file's group, mode
  // and ACL and an entry of the ACL granting the file's owner what the owner
  // may do with the file), then written, synced and its folder synced. A
  // journal of another writer lying there: one still held (EBUSY), or a
  // whole one (EEXIST, the file must be put back first); one that was never
  // whole is removed first. 0, else the error number, nothing then left.
  int Anlegen(const std::string& ziel, int datei, const struct stat& alt, std::string_view vorher);
  // Removes the journal and syncs its folder; 0, else the error number.
  int Entfernen();
  const std::string& Pfad() const { return pfad_; }

 private:
  std::string pfad_;
  int fd_ = -1;
};

// What the start found of an interrupted write and did about it.
struct Wiederherstellung {
  std::string datei;    // the file concerned
  bool gelungen = true; // false: the file may be torn (`text` says why)
  std::string text;     // a UTF-8 sentence for the user
};

// Puts back the old bytes of every file of the folder `ordner` whose
// writer was killed while writing it in place, from its journal (the file
// written whole and synced, then the journal removed and the folder
// synced), and removes the journals that never became whole and the
// temporary files of replacements that never ended (hidden files
// ".NAME.<process>-<counter>.tmp" no running writer holds). `nur` (when not
// empty) restricts all of it to that file: its journal under any of its
// names in the folder, and its temporary files. A journal or temporary file
// a running writer holds is left alone. One result per file put back or
// that could not be put back (the journal then stays, and the text names
// it); nothing for what was only removed.
std::vector<Wiederherstellung> JournaleAnwenden(const std::string& ordner, const std::string& nur = {});
