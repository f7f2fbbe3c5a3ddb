/*
 * Supplies the low-level steps the file writers share: an owning descriptor, complete and checked
 * reads and writes, syncs with a size check, hidden sibling names within the folder's name limit,
 * and bounded flock holds. Two function-local hooks, set by the test setters at the end, are
 * called from inside these steps: the step hook at each write block and sync, and the wait hook
 * when a shared hold first meets a writer. The hooks are plain shared state with no locking.
 */
#include "app/schreiben/dateischritte.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "app/schreiben/schreiben.h"
#include "platform/dateiname.h"

namespace {

// Holder of the step hook, null until SchreibSchrittSetzen sets it; a reference is returned so the
// setter and SchrittNehmen share one pointer.
void (*&Schritt())() {
  static void (*schritt)() = nullptr;
  return schritt;
}

// Holder of the reader's wait hook, set through LeseWarteSetzen.
void (*&Warten())() {
  static void (*warten)() = nullptr;
  return warten;
}

// flock with `art`, tried again while another holds the file, for at most
// about ten seconds (a writer of a hand-over file needs a fraction of that).
int Halten(int fd, int art) {
  // Every attempt, an EINTR one included, counts; up to 1000 refusals each followed by a 10 ms
  // sleep give the bound of about ten seconds.
  for (int versuch = 0;; ++versuch) {
    if (::flock(fd, art | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || versuch >= 1000) return errno;
    // The wait hook runs once, at the first refusal, and only for shared holds.
    if (versuch == 0 && art == LOCK_SH && Warten() != nullptr) Warten()();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

Deskriptor& Deskriptor::operator=(Deskriptor&& anderer) noexcept {
  if (this != &anderer) {
    Schliessen();
    fd_ = anderer.fd_;
    anderer.fd_ = -1;
  }
  return *this;
}

Deskriptor::~Deskriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int Deskriptor::Schliessen() {
  const int fd = fd_;
  fd_ = -1;
  // fd_ is cleared first so the destructor never closes the number again; EINTR is not reported as
  // a failure.
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) return errno;
  return 0;
}

int AllesSchreiben(int fd, std::string_view bytes) {
  constexpr std::size_t kBlock = 64 * 1024;
  std::size_t pos = 0;
  // do-while so empty bytes still take one step; 150 KiB are written as 64, 64 and 22 KiB, with a
  // step after each.
  do {
    const std::size_t blockEnde = std::min(bytes.size(), pos + kBlock);
    while (pos < blockEnde) {
      const ssize_t n = ::write(fd, bytes.data() + pos, blockEnde - pos);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      // A write returning 0 would otherwise loop forever.
      if (n == 0) return ENOSPC;
      pos += static_cast<std::size_t>(n);
    }
    SchrittNehmen();
  } while (pos < bytes.size());
  return 0;
}

int AllesLesen(int fd, std::string& bytes) {
  bytes.clear();
  char puffer[64 * 1024];
  for (;;) {
    // pread at the length read so far reads from the start without moving the file's offset.
    const ssize_t n = ::pread(fd, puffer, sizeof puffer, static_cast<off_t>(bytes.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    bytes.append(puffer, static_cast<std::size_t>(n));
  }
}

int AufDerPlatte(int fd, std::size_t groesse) {
  if (::fsync(fd) != 0) return errno;
  struct stat s {};
  if (::fstat(fd, &s) != 0) return errno;
  // After the sync a size differing from the expected count counts as a full disk.
  if (s.st_size < 0 || static_cast<std::size_t>(s.st_size) != groesse) return ENOSPC;
  SchrittNehmen();
  return 0;
}

int InhaltErsetzen(int fd, std::string_view bytes) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int nummer = AllesSchreiben(fd, bytes); nummer != 0) return nummer;
  // Truncating after the write drops an old tail: 10 old bytes replaced by 4 leave a file of 4.
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
  return AufDerPlatte(fd, bytes.size());
}

void OrdnerSyncen(const std::string& ordner) {
  Deskriptor ordnerFd(::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (ordnerFd.Nummer() >= 0) ::fsync(ordnerFd.Nummer());
}

std::string VersteckterName(const std::string& ziel, std::string_view ende) {
  const std::filesystem::path pfad(ziel);
  const std::filesystem::path ordner = pfad.parent_path();
  const std::string dateiname = pfad.filename().string();
  const std::size_t grenze = plattform::NamensgrenzeDesOrdners(ordner.string());
  std::string_view teil = dateiname;
  // With a limit of 255 and the end ".journal" (8 bytes), a name longer than 246 bytes is cut to
  // 246, giving 1 + 246 + 8 = 255.
  if (grenze > 0 && 1 + teil.size() + ende.size() > grenze)
    teil = plattform::Utf8Anfang(teil, grenze > 1 + ende.size() ? grenze - 1 - ende.size() : 0);
  return (ordner / ("." + std::string(teil) + std::string(ende))).string();
}

int AlleinHalten(int fd) { return Halten(fd, LOCK_EX); }

int LesendHalten(int fd) { return Halten(fd, LOCK_SH); }

bool AlleinHaltenSofort(int fd) {
  int ergebnis = 0;
  do {
    ergebnis = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (ergebnis != 0 && errno == EINTR);
  return ergebnis == 0;
}

bool NenntNoch(const std::string& pfad, int fd) {
  struct stat eintrag {}, offen {};
  // lstat, so a link placed at the path does not count as naming the file.
  return ::lstat(pfad.c_str(), &eintrag) == 0 && ::fstat(fd, &offen) == 0 && eintrag.st_dev == offen.st_dev &&
         eintrag.st_ino == offen.st_ino;
}

std::string SchreibfehlerUrsache(int fehlernummer) {
  switch (fehlernummer) {
    case EACCES:
    case EPERM: return "ist schreibgeschützt";
    case EROFS: return "liegt auf einem schreibgeschützten Datenträger";
    case EISDIR: return "ist ein Ordner";
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "kann nicht gespeichert werden: der Datenträger ist voll";
    case ENOTDIR: return "kann nicht angelegt werden: ein Teil des Pfads ist kein Ordner";
    case ENOENT: return "kann nicht angelegt werden: der Ordner fehlt";
    case ENAMETOOLONG: return "kann nicht angelegt werden: der Name ist zu lang";
    default: break;
  }
  return std::string("kann nicht gespeichert werden (") + std::strerror(fehlernummer) + ")";
}

void SchrittNehmen() {
  if (Schritt() != nullptr) Schritt()();
}

void SchreibSchrittSetzen(void (*schritt)()) { Schritt() = schritt; }

void LeseWarteSetzen(void (*warten)()) { Warten() = warten; }
