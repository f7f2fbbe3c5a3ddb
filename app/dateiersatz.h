// A file replaced by new bytes only once every byte is on the disk, keeping
// its owner, group, mode and names.
#pragma once

#include <string>
#include <string_view>

// Replaces the file by the bytes, creating its folder with all missing
// parents. The bytes go into a new, hidden file in the same folder (its name
// within the folder's limit of name length, so that any file name the folder
// takes can be written), every write checked (a write that stops short, at a
// full disk or a file size limit, is a failure), synced to the disk and its
// size checked; only then is it renamed over the file (a link to a regular
// file: over its target). The new file takes the replaced file's owner,
// group and permissions first. A file that has more than one name, or whose
// owner or group the process cannot give the new file (another user's file
// in a group folder), is written in place instead, so that it keeps its
// owner, group, mode and every name: a copy of its old bytes is put on the
// disk beside it first (a hidden file, mode 600), a write that fails midway
// puts the old bytes back, and the copy is removed once the file holds the
// old or the new bytes whole; should the old bytes not go back, the copy
// stays and the cause names it ("…; die bisherige Fassung liegt in „…“").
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
// For tests: called after each written block of DateiAtomarSchreiben, before
// the file is put in place (null: nothing).
void SchreibSchrittSetzen(void (*schritt)());
