// The steps every writer of a practice's file is made of: a descriptor that
// closes itself, every byte written and checked, on the disk and checked,
// the folder's entries on the disk, hidden names beside a file, and an
// exclusive hold on a file that ends with its process. Used by the
// replacement of a file (dateiersatz) and its journal (dateijournal). The
// steps the programs take themselves (the readers' shared hold LesendHalten,
// the cause of a failed write SchreibfehlerUrsache, the test's hooks) are
// declared in schreiben.h and defined here.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

// A file descriptor that is closed when it goes out of scope.
class Deskriptor {
 public:
  explicit Deskriptor(int fd = -1) : fd_(fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  Deskriptor(Deskriptor&& anderer) noexcept : fd_(anderer.fd_) { anderer.fd_ = -1; }
  Deskriptor& operator=(Deskriptor&& anderer) noexcept;
  ~Deskriptor();
  int Nummer() const { return fd_; }
  // Closes it now; the error number of a failed close (a file system that
  // reports a full disk only then), else 0.
  int Schliessen();
  // Hands the descriptor over to the caller, who closes it from now on.
  int Abgeben() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Every byte written from the file's offset, each return of the system
// checked: a write that stops short (a full disk, a file size limit) is an
// error, never a shorter file. 0, else the error number (ENOSPC for a write
// that writes nothing without one). After each block of 64 KiB the test's
// step is taken (SchrittNehmen).
int AllesSchreiben(int fd, std::string_view bytes);
// Every byte of the open file from its start into `bytes`; 0, else the
// error number.
int AllesLesen(int fd, std::string& bytes);
// On the disk, and all of it: a file system may take bytes it cannot keep
// and say so only at the sync. 0, else the error number.
int AufDerPlatte(int fd, std::size_t groesse);
// The open file's content replaced by `bytes` from its start, cut to their
// length and on the disk. 0, else the error number.
int InhaltErsetzen(int fd, std::string_view bytes);
// The entries of the folder `ordner` on the disk. A folder that cannot be
// synced (some file systems refuse it) changes nothing about the answer.
void OrdnerSyncen(const std::string& ordner);

// The path of a hidden file beside `ziel`: "." + its name + `ende`, the
// name shortened where that is longer than the folder takes, never inside a
// character.
std::string VersteckterName(const std::string& ziel, std::string_view ende);

// An exclusive hold (flock) on the open file, which ends when it is closed
// or its process ends, killed or not. Waits while another holds it, at most
// about ten seconds; 0, else the error number (EWOULDBLOCK: still held).
int AlleinHalten(int fd);
// The exclusive hold taken only when no one holds the file; true when taken.
bool AlleinHaltenSofort(int fd);

// True when the path still names the open file (not removed or replaced).
bool NenntNoch(const std::string& pfad, int fd);

// The test's step (SchreibSchrittSetzen) taken at a boundary of a write:
// after each written block and after each sync, rename and removal.
void SchrittNehmen();
