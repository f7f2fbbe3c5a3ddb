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

// Every byte written from the file's offset, each return of the system
// checked: a write that stops short (a full disk, a file size limit) is an
// error, never a shorter file. 0, else the error number (ENOSPC for a write
// that writes nothing without one). `schritte`: the test's step is called
// after each block.
int AllesSchreiben(int fd, std::string_view bytes, bool schritte = true) {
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
    if (schritte && Schritt() != nullptr) Schritt()();
  } while (pos < bytes.size());
  return 0;
}

// Every byte of the open file from its start into `bytes`; 0, else the
// error number.
int AllesLesen(int fd, std::string& bytes) {
  bytes.clear();
  char puffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::pread(fd, puffer, sizeof puffer, static_cast<off_t>(bytes.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    bytes.append(puffer, static_cast<std::size_t>(n));
  }
}

// On the disk, and all of it: a file system may take bytes it cannot keep
// and say so only at the sync. 0, else the error number.
int AufDerPlatte(int fd, std::size_t groesse) {
  if (::fsync(fd) != 0) return errno;
  struct stat s {};
  if (::fstat(fd, &s) != 0) return errno;
  if (s.st_size < 0 || static_cast<std::size_t>(s.st_size) != groesse) return ENOSPC;
  return 0;
}

// The open file's content replaced by `bytes` from its start, cut to their
// length and on the disk. 0, else the error number.
int InhaltErsetzen(int fd, std::string_view bytes, bool schritte) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int nummer = AllesSchreiben(fd, bytes, schritte); nummer != 0) return nummer;
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
  return AufDerPlatte(fd, bytes.size());
}

// The folder's entries on the disk as well. A folder that cannot be synced
// (some file systems refuse it) changes nothing about the answer.
void OrdnerSyncen(const std::string& ziel) {
  Deskriptor ordnerFd(::open(std::filesystem::path(ziel).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (ordnerFd.Nummer() >= 0) ::fsync(ordnerFd.Nummer());
}

// The file `ziel` (the regular file `alt` describes) written in place, as
// editors do, so that it stays the same file: its owner, group, mode and
// every name it has. Before its first byte changes, a copy of its bytes lies
// on the disk beside it (a hidden file, closed to others), and room for the
// new bytes is reserved where the file system can. A write that fails
// midway puts the old bytes back; the copy goes once the file holds either
// whole. Should even that fail, the copy stays and the cause names it.
// A file that can no longer be opened for writing, or is another file by
// now, is refused.
bool ImOrtSchreiben(const std::string& ziel, const struct stat& alt, std::string_view bytes, std::string& ursache) {
  Deskriptor datei(::open(ziel.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (datei.Nummer() < 0) {
    ursache = SchreibfehlerUrsache(errno);
    return false;
  }
  struct stat offen {};
  if (::fstat(datei.Nummer(), &offen) != 0 || !S_ISREG(offen.st_mode) || offen.st_dev != alt.st_dev ||
      offen.st_ino != alt.st_ino) {
    ursache = "wurde beim Speichern durch etwas anderes ersetzt";
    return false;
  }
  std::string vorher;
  if (const int nummer = AllesLesen(datei.Nummer(), vorher); nummer != 0) {
    ursache = SchreibfehlerUrsache(nummer);
    return false;
  }
  std::string kopie;
  Deskriptor sicherung(TemporaereDateiAnlegen(ziel, 0600, kopie));
  if (sicherung.Nummer() < 0) {
    ursache = SchreibfehlerUrsache(errno);
    return false;
  }
  const auto ohneKopie = [&](int nummer) {
    sicherung.Schliessen();
    ::unlink(kopie.c_str());
    ursache = nummer != 0 ? SchreibfehlerUrsache(nummer) : std::string();
    return nummer == 0;
  };
  int nummer = AllesSchreiben(sicherung.Nummer(), vorher, false);
  if (nummer == 0) nummer = AufDerPlatte(sicherung.Nummer(), vorher.size());
  if (nummer != 0) return ohneKopie(nummer);
  if (bytes.size() > vorher.size() &&
      ::fallocate(datei.Nummer(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS)
    return ohneKopie(errno);
  nummer = InhaltErsetzen(datei.Nummer(), bytes, true);
  if (nummer == 0) {
    ohneKopie(0);
    OrdnerSyncen(ziel);
    return true;
  }
  if (InhaltErsetzen(datei.Nummer(), vorher, false) == 0) return ohneKopie(nummer);
  sicherung.Schliessen();
  ursache = SchreibfehlerUrsache(nummer) + "; die bisherige Fassung liegt in „" + kopie + "“";
  return false;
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
  // gets the old one's owner, group and permissions (a file not there yet:
  // the process's, and those the umask leaves), and is closed to others
  // until then. A file that has further names, or whose owner or group this
  // process cannot give the new file, is written in place instead
  // (ImOrtSchreiben): replacing it would split its names or hand it to
  // another owner.
  const std::string ziel = Schreibziel(pfad);
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode);
  std::string imOrt;
  if (vorhanden && alt.st_nlink > 1) return ImOrtSchreiben(ziel, alt, bytes, imOrt) || gescheitert(imOrt);
  std::string temporaer;
  Deskriptor datei(TemporaereDateiAnlegen(ziel, vorhanden ? 0600 : 0666, temporaer));
  if (datei.Nummer() < 0) return gescheitert(SchreibfehlerUrsache(errno));
  const auto verworfen = [&](int nummer) {
    datei.Schliessen();
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  };
  if (vorhanden) {
    struct stat neu {};
    if (::fstat(datei.Nummer(), &neu) != 0) return verworfen(errno);
    if ((neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid) && ::fchown(datei.Nummer(), alt.st_uid, alt.st_gid) != 0) {
      if (errno != EPERM) return verworfen(errno);
      datei.Schliessen();
      ::unlink(temporaer.c_str());
      return ImOrtSchreiben(ziel, alt, bytes, imOrt) || gescheitert(imOrt);
    }
    // After the owner: a change of owner may clear the set-id bits.
    if (::fchmod(datei.Nummer(), alt.st_mode & 07777) != 0) return verworfen(errno);
  }
  if (const int nummer = AllesSchreiben(datei.Nummer(), bytes); nummer != 0) return verworfen(nummer);
  if (const int nummer = AufDerPlatte(datei.Nummer(), bytes.size()); nummer != 0) return verworfen(nummer);
  if (const int nummer = datei.Schliessen(); nummer != 0) {
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  }
  if (::rename(temporaer.c_str(), ziel.c_str()) != 0) {
    const int nummer = errno;
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  }
  // The new name on the disk as well.
  OrdnerSyncen(ziel);
  return true;
}

void SchreibSchrittSetzen(void (*schritt)()) { Schritt() = schritt; }
