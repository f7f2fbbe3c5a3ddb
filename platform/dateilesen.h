// Reading a data file whole. Only a regular file is read: a pipe, a device, a
// socket or a folder in a data file's place counts as missing. The file is
// opened without waiting, so a pipe that no program writes to answers at once
// instead of blocking the reader (and every caller waiting for it).
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

namespace plattform {

// The bytes of the regular file `pfad`, at most `hoechstens` of them (the
// rest is not read). False, `bytes` unchanged, when the path names no regular
// file (missing, a folder, a pipe, a device, a socket) or it cannot be opened
// or read. Never throws for a file-system condition.
bool RegulaereDateiLesen(const std::string& pfad, std::string& bytes,
                         std::size_t hoechstens = std::numeric_limits<std::size_t>::max());

// Why RegulaereDateiLesen did not read a path: the system's error number of
// the open or the read (ENOENT, EACCES, ELOOP, EIO ...; ENOENT for an empty
// path, EACCES for a path barred by LesesperreSetzen), or, for something
// that opened but is no regular file, its kind (the S_IFMT bits of its
// mode: a folder, a pipe, a device). Both 0 when it was read.
//
// `veraendert` is set when the file was read but changed while it was read
// (another program writing it): its size, its last-write time or its change
// time (to the nanosecond) differ before and after the read, or the bytes
// read are not as many as its size after the read says (unless the read
// stopped at `hoechstens`). The bytes are then what was read, which need not
// be any version of the file. Nothing else tells a file being written: its
// last byte (a missing final line break, an XML document not yet closed)
// says nothing about it.
struct Lesefehler {
  int fehlernummer = 0;
  unsigned art = 0;
  bool veraendert = false;
};

// RegulaereDateiLesen, which also says why it did not read.
bool RegulaereDateiLesen(const std::string& pfad, std::string& bytes, Lesefehler& fehler,
                         std::size_t hoechstens = std::numeric_limits<std::size_t>::max());

// For tests: `zwischenfall` is called with the path after a regular file's
// bytes are read and before the file is looked at again, so that a test can
// change the file in the middle of a read. An empty function lifts it.
void LesezwischenfallSetzen(std::function<void(const std::string&)> zwischenfall);

// True when `pfad` names a regular file (a link is followed).
bool IstRegulaereDatei(const std::string& pfad);

// True when `pfad` names a folder whose entries can be listed.
bool OrdnerLesbar(const std::string& pfad);

// For tests: the paths for which `gesperrt` answers true cannot be read, as
// if they had no read permission (which does not stop the superuser):
// RegulaereDateiLesen and OrdnerLesbar answer false for them. An empty
// function lifts the bar.
void LesesperreSetzen(std::function<bool(const std::string&)> gesperrt);

}  // namespace plattform
