#include "app/dateiersatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/dateiname.h"

namespace {

// Called after each written block (tests).
void (*&Schritt())() {
  static void (*schritt)() = nullptr;
  return schritt;
}

QString Pfad(const std::string& pfad) { return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size()))); }

}  // namespace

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

namespace {

// Why no file can be put at `pfad`, before anything is tried; empty when
// nothing speaks against it. A folder, a device or a pipe is never replaced;
// the folder must be one or be possible to make; the file and its folder must
// be writable.
std::string Hindernis(const std::string& pfad) {
  namespace fs = std::filesystem;
  if (pfad.empty() || pfad.find('\0') != std::string::npos) return "ist kein gültiger Dateiname";
  std::error_code fehler;
  const fs::file_status status = fs::status(pfad, fehler);
  if (fs::is_directory(status)) return "ist ein Ordner";
  const bool vorhanden = fs::exists(status);
  if (vorhanden && !fs::is_regular_file(status)) return "ist keine gewöhnliche Datei";
  // The nearest part of the folder that exists.
  const fs::path ordner = fs::absolute(fs::path(pfad), fehler).parent_path();
  fs::path da = ordner;
  while (!da.empty() && !fs::exists(fs::status(da, fehler)) && da != da.root_path()) da = da.parent_path();
  if (!da.empty() && fs::exists(fs::status(da, fehler)) && !fs::is_directory(fs::status(da, fehler)))
    return "kann nicht angelegt werden: „" + da.string() + "“ ist kein Ordner";
  if (vorhanden && ::access(pfad.c_str(), W_OK) != 0) return SchreibfehlerUrsache(errno);
  if (!da.empty() && ::access(da.c_str(), W_OK) != 0) {
    const int nummer = errno;
    if (nummer == EACCES || nummer == EPERM) return "kann nicht gespeichert werden: der Ordner „" + da.string() + "“ ist schreibgeschützt";
    return SchreibfehlerUrsache(nummer);
  }
  return {};
}

// A file descriptor that is closed when it goes out of scope.
class Deskriptor {
 public:
  explicit Deskriptor(int fd = -1) : fd_(fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Nummer() const { return fd_; }
  // Closes it now; the error number of a failed close (a file system that
  // reports a full disk only then), else 0.
  int Schliessen() {
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) return errno;
    return 0;
  }

 private:
  int fd_;
};

// The file the bytes go to: a link is written through, so the link stays
// and its target gets the new bytes (a link that leads nowhere yet: the
// file it names).
std::string Schreibziel(const std::string& pfad) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  fs::path ziel(pfad);
  for (int stufe = 0; stufe < 40 && fs::is_symlink(fs::symlink_status(ziel, fehler)); ++stufe) {
    const fs::path weiter = fs::read_symlink(ziel, fehler);
    if (fehler) break;
    ziel = weiter.is_absolute() ? weiter : ziel.parent_path() / weiter;
  }
  return ziel.string();
}

// A new, empty file beside `ziel` that no other file had the name of (so
// nothing is ever written through a file or link lying there); its name in
// `name`. The name is hidden (a leading "."), holds the file's name and
// ends in the process id, a counter and ".tmp"; where that is longer than
// the folder takes, the file's name in it is shortened, never inside a
// character, so that a file whose name is near the limit can be written.
// -1 with errno set when none can be made.
int TemporaereDateiAnlegen(const std::string& ziel, mode_t modus, std::string& name) {
  const std::filesystem::path pfad(ziel);
  const std::filesystem::path ordner = pfad.parent_path();
  const std::string dateiname = pfad.filename().string();
  const std::size_t grenze = plattform::NamensgrenzeDesOrdners(ordner.string());
  static unsigned zaehler = 0;
  for (int versuch = 0; versuch < 100; ++versuch) {
    const std::string ende = "." + std::to_string(::getpid()) + "-" + std::to_string(++zaehler) + ".tmp";
    std::string_view teil = dateiname;
    if (grenze > 0 && 1 + teil.size() + ende.size() > grenze)
      teil = plattform::Utf8Anfang(teil, grenze > 1 + ende.size() ? grenze - 1 - ende.size() : 0);
    name = (ordner / ("." + std::string(teil) + ende)).string();
    int fd = -1;
    do {
      fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Every byte written, each return of the system checked: a write that
// stops short (a full disk, a file size limit) is an error, never a
// shorter file. 0, else the error number (ENOSPC for a write that writes
// nothing without one).
int AllesSchreiben(int fd, std::string_view bytes) {
  constexpr std::size_t kBlock = 64 * 1024;
  std::size_t pos = 0;
  do {
    std::size_t blockEnde = std::min(bytes.size(), pos + kBlock);
    while (pos < blockEnde) {
      const ssize_t n = ::write(fd, bytes.data() + pos, blockEnde - pos);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (n == 0) return ENOSPC;
      pos += static_cast<std::size_t>(n);
    }
    if (Schritt() != nullptr) Schritt()();
  } while (pos < bytes.size());
  return 0;
}

}  // namespace

bool DateiAtomarSchreiben(const std::string& pfad, std::string_view bytes, std::string* ursache) {
  std::string grund = Hindernis(pfad);
  const auto gescheitert = [&](std::string text) {
    if (ursache != nullptr) *ursache = std::move(text);
    return false;
  };
  if (!grund.empty()) return gescheitert(std::move(grund));
  if (ursache != nullptr) ursache->clear();
  const QString ordner = QFileInfo(Pfad(pfad)).absolutePath();
  errno = 0;
  if (!QDir().mkpath(ordner))
    return gescheitert(errno != 0 ? SchreibfehlerUrsache(errno) : "kann nicht angelegt werden: der Ordner fehlt");

  // The bytes go into a new file beside the old one, which is put in the
  // old one's place only when every byte is on the disk: any failure before
  // leaves the old file as it was and takes the new one away. The new file
  // gets the old one's permissions (a file not there yet: those the umask
  // leaves), and is closed to others until then.
  const std::string ziel = Schreibziel(pfad);
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode);
  std::string temporaer;
  Deskriptor datei(TemporaereDateiAnlegen(ziel, vorhanden ? 0600 : 0666, temporaer));
  if (datei.Nummer() < 0) return gescheitert(SchreibfehlerUrsache(errno));
  const auto verworfen = [&](int nummer) {
    datei.Schliessen();
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  };
  if (vorhanden && ::fchmod(datei.Nummer(), alt.st_mode & 07777) != 0) return verworfen(errno);
  if (const int nummer = AllesSchreiben(datei.Nummer(), bytes); nummer != 0) return verworfen(nummer);
  // On the disk, and all of it: a file system may take bytes it cannot
  // keep and say so only here.
  if (::fsync(datei.Nummer()) != 0) return verworfen(errno);
  struct stat neu {};
  if (::fstat(datei.Nummer(), &neu) != 0) return verworfen(errno);
  if (neu.st_size < 0 || static_cast<std::size_t>(neu.st_size) != bytes.size()) return verworfen(ENOSPC);
  if (const int nummer = datei.Schliessen(); nummer != 0) {
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  }
  if (::rename(temporaer.c_str(), ziel.c_str()) != 0) {
    const int nummer = errno;
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  }
  // The new name on the disk as well. The file is in place already, so a
  // folder that cannot be synced (some file systems refuse it) changes
  // nothing about the answer.
  Deskriptor ordnerFd(::open(std::filesystem::path(ziel).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (ordnerFd.Nummer() >= 0) ::fsync(ordnerFd.Nummer());
  return true;
}

void SchreibSchrittSetzen(void (*schritt)()) { Schritt() = schritt; }
