// A file replaced by new bytes only once every byte is on the disk.
#pragma once

#include <string>
#include <string_view>

// Replaces the file atomically by the bytes, creating its folder with all
// missing parents. The bytes go into a new, hidden file in the same folder
// (its name within the folder's limit of name length, so that any file name
// the folder takes can be written), every
// write checked (a write that stops short, at a full disk or a file size
// limit, is a failure), synced to the disk and its size checked; only then
// is it renamed over the file (a link to a regular file: over its target).
// The replaced file's permissions are kept. False on any failure; the old
// file then stays as it was, no new file is left behind, and `ursache` (when
// given) receives a UTF-8 text that follows the file's name in a message
// ("ist ein Ordner", "ist schreibgeschützt", "kann nicht angelegt werden:
// „/a/b“ ist kein Ordner", "kann nicht gespeichert werden: der Datenträger
// ist voll"). A path holding a NUL, or naming something other than a regular
// file (a device, a pipe, a folder; a link to a regular file is one), is
// refused.
bool DateiAtomarSchreiben(const std::string& pfad, std::string_view bytes, std::string* ursache = nullptr);
// The cause that follows a file's name for an error number of the system
// (EACCES and EPERM: "ist schreibgeschützt"; ENOSPC, EDQUOT and EFBIG, a file
// larger than the process may write: the disk is full; EROFS, EISDIR ...).
std::string SchreibfehlerUrsache(int fehlernummer);
// For tests: called after each written block of DateiAtomarSchreiben, before
// the file is put in place (null: nothing).
void SchreibSchrittSetzen(void (*schritt)());
