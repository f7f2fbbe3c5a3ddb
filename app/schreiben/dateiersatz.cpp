#include "app/schreiben/schreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "app/schreiben/dateijournal.h"
#include "app/schreiben/dateirechte.h"
#include "app/schreiben/dateischritte.h"

namespace {

QString Pfad(const std::string& pfad) { return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size()))); }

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

// The file the bytes go to, as the kernel finds it for this process: a
// name that is no link is the file itself (or the new file to be made
// there); a link is followed by opening it as it is given (without reading
// the file), so that the kernel applies its rules for links (a link in a
// sticky folder open to all that another user placed there is not followed
// where fs.protected_symlinks forbids it), and its target is the real path of
// what was opened (/proc/self/fd), checked to name that file still. Empty,
// with `ursache`, where no file can be reached that way: the kernel refuses
// to follow the link, the link leads nowhere or round in a loop, or the
// target's path cannot be found.
std::string Schreibziel(const std::string& pfad, std::string& ursache) {
  struct stat eintrag {};
  if (::lstat(pfad.c_str(), &eintrag) != 0 || !S_ISLNK(eintrag.st_mode)) return pfad;
  const Deskriptor offen(::open(pfad.c_str(), O_PATH | O_CLOEXEC));
  if (offen.Nummer() < 0) {
    const int nummer = errno;
    ursache = nummer == ENOENT ? "ist ein Verweis ins Leere"
              : nummer == ELOOP ? "ist ein Verweis im Kreis"
                                : SchreibfehlerUrsache(nummer);
    return {};
  }
  struct stat stand {};
  if (::fstat(offen.Nummer(), &stand) != 0) {
    ursache = SchreibfehlerUrsache(errno);
    return {};
  }
  std::string ziel(4096, '\0');
  const std::string fd = "/proc/self/fd/" + std::to_string(offen.Nummer());
  const ssize_t laenge = ::readlink(fd.c_str(), ziel.data(), ziel.size());
  struct stat dort {};
  if (laenge <= 0 || static_cast<std::size_t>(laenge) >= ziel.size()) {
    ursache = "ist ein Verweis, dessen Ziel sich nicht bestimmen lässt";
    return {};
  }
  ziel.resize(static_cast<std::size_t>(laenge));
  if (ziel.front() != '/' || ::lstat(ziel.c_str(), &dort) != 0 || dort.st_dev != stand.st_dev ||
      dort.st_ino != stand.st_ino) {
    ursache = "ist ein Verweis, dessen Ziel sich nicht bestimmen lässt";
    return {};
  }
  return ziel;
}

// A new, empty file beside `ziel` that no other file had the name of (so
// nothing is ever written through a file or link lying there), held by this
// process (flock) until it is closed, so that no start takes it for one a
// killed writer left; its name in `name`. The name is hidden (a leading
// "."), holds the file's name and ends in the process id, a counter and
// ".tmp"; where that is longer than the folder takes, the file's name in it
// is shortened, never inside a character, so that a file whose name is near
// the limit can be written. An invalid descriptor with errno set when none
// can be made.
Deskriptor TemporaereDateiAnlegen(const std::string& ziel, mode_t modus, std::string& name) {
  static unsigned zaehler = 0;
  for (int versuch = 0; versuch < 100; ++versuch) {
    name = VersteckterName(ziel, "." + std::to_string(::getpid()) + "-" + std::to_string(++zaehler) + ".tmp");
    int fd = -1;
    do {
      fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Deskriptor();
    }
    Deskriptor datei(fd);
    // A start that removed it before the hold (as left behind) made it
    // another file: a new name.
    if (const int nummer = AlleinHalten(fd); nummer != 0) {
      ::unlink(name.c_str());
      errno = nummer;
      return Deskriptor();
    }
    if (NenntNoch(name, fd)) return datei;
  }
  errno = EEXIST;
  return Deskriptor();
}

// Termination requests that reach the process while a write runs: marked,
// to be raised again once it has ended.
constexpr int kAufgeschoben[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM};
volatile sig_atomic_t gEingegangen[sizeof kAufgeschoben / sizeof kAufgeschoben[0]];

extern "C" void Vormerken(int nummer) {
  for (std::size_t i = 0; i < sizeof kAufgeschoben / sizeof kAufgeschoben[0]; ++i)
    if (kAufgeschoben[i] == nummer) gEingegangen[i] = 1;
}

// While it lives, the termination requests are held back (marked by a
// handler of the process, so that one sent to any thread of the process is
// held back too); at its end the former handlers are put back and each
// request held back is raised again, now that the write has ended in its
// normal or error road. SIGKILL cannot be held back: the journal covers it.
// SIGXFSZ is the process's own setting (SchreibsignaleEinrichten).
class Signalaufschub {
 public:
  Signalaufschub() {
    struct sigaction merken {};
    merken.sa_handler = Vormerken;
    sigfillset(&merken.sa_mask);
    merken.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kAnzahl; ++i) {
      gEingegangen[i] = 0;
      ::sigaction(kAufgeschoben[i], &merken, &alt_[i]);
    }
  }
  Signalaufschub(const Signalaufschub&) = delete;
  Signalaufschub& operator=(const Signalaufschub&) = delete;
  ~Signalaufschub() {
    for (std::size_t i = 0; i < kAnzahl; ++i) {
      ::sigaction(kAufgeschoben[i], &alt_[i], nullptr);
      if (gEingegangen[i] != 0) {
        gEingegangen[i] = 0;
        ::raise(kAufgeschoben[i]);
      }
    }
  }

 private:
  static constexpr std::size_t kAnzahl = sizeof kAufgeschoben / sizeof kAufgeschoben[0];
  struct sigaction alt_[kAnzahl] {};
};

// The file `ziel` (the regular file `alt` describes) written in place, as
// editors do, so that it stays the same file: its owner, group, mode, ACL
// and every name it has. The file is held while it is written. Before its
// first byte changes, its journal lies on the disk beside it, and room for
// the new bytes is reserved where the file system can. A write that fails
// midway puts the old bytes back; the journal goes once the file holds
// either whole. Should even that fail, the journal stays and the cause names
// it. A file that can no longer be opened for writing, or is another file by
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
  if (AlleinHalten(datei.Nummer()) != 0) {
    ursache = "wird gerade von einem anderen Programm gelesen oder gespeichert";
    return false;
  }
  std::string vorher;
  if (const int nummer = AllesLesen(datei.Nummer(), vorher); nummer != 0) {
    ursache = SchreibfehlerUrsache(nummer);
    return false;
  }
  Schreibjournal journal;
  if (const int nummer = journal.Anlegen(ziel, datei.Nummer(), offen, vorher, bytes); nummer != 0) {
    if (nummer == EEXIST)
      ursache = "wurde zuvor beim Speichern unterbrochen; die bisherige Fassung liegt in „" + journal.Pfad() +
                "“ und wird beim nächsten Start zurückgeschrieben";
    else if (nummer == EBUSY)
      ursache = "wird gerade von einem anderen Programm gespeichert";
    else
      ursache = SchreibfehlerUrsache(nummer);
    return false;
  }
  // The file holds the new bytes (0) or the old ones whole: the journal
  // goes. One that cannot go would put the old bytes back at the next
  // start, so the file takes them back now, and the save failed.
  const auto ohneJournal = [&](int nummer) {
    if (journal.Entfernen() != 0 && nummer == 0) {
      InhaltErsetzen(datei.Nummer(), vorher);
      ursache = "kann nicht gespeichert werden: die Sicherung „" + journal.Pfad() + "“ lässt sich nicht entfernen";
      return false;
    }
    ursache = nummer != 0 ? SchreibfehlerUrsache(nummer) : std::string();
    return nummer == 0;
  };
  if (bytes.size() > vorher.size() &&
      ::fallocate(datei.Nummer(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS)
    return ohneJournal(errno);
  const int nummer = InhaltErsetzen(datei.Nummer(), bytes);
  if (nummer == 0) return ohneJournal(0);
  if (InhaltErsetzen(datei.Nummer(), vorher) == 0) return ohneJournal(nummer);
  ursache = SchreibfehlerUrsache(nummer) + "; die bisherige Fassung liegt in „" + journal.Pfad() + "“";
  return false;
}

// The rename road: the bytes into a new file beside the old one, put in the
// old one's place once every byte is on the disk. Null when it cannot give
// the new file what grants access to the old one (the caller then writes in
// place); else whether it saved, `ursache` set on failure.
std::optional<bool> Ersetzen(const std::string& ziel, bool vorhanden, const struct stat& alt, std::string_view bytes,
                             std::string& ursache) {
  Deskriptor quelle;
  if (vorhanden) {
    // The old file's attributes are read through a descriptor of its own.
    quelle = Deskriptor(::open(ziel.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat offen {};
    if (quelle.Nummer() < 0 || ::fstat(quelle.Nummer(), &offen) != 0 || offen.st_dev != alt.st_dev ||
        offen.st_ino != alt.st_ino)
      return std::nullopt;
  }
  std::string temporaer;
  Deskriptor datei = TemporaereDateiAnlegen(ziel, vorhanden ? 0600 : 0666, temporaer);
  if (datei.Nummer() < 0) {
    ursache = SchreibfehlerUrsache(errno);
    return false;
  }
  const auto verworfen = [&](int nummer) {
    ::unlink(temporaer.c_str());
    datei.Schliessen();
    ursache = SchreibfehlerUrsache(nummer);
    return false;
  };
  if (vorhanden && RechteUebertragen(quelle.Nummer(), datei.Nummer(), alt) != 0) {
    ::unlink(temporaer.c_str());
    return std::nullopt;
  }
  quelle.Schliessen();
  if (const int nummer = AllesSchreiben(datei.Nummer(), bytes); nummer != 0) return verworfen(nummer);
  if (const int nummer = AufDerPlatte(datei.Nummer(), bytes.size()); nummer != 0) return verworfen(nummer);
  // Renamed while still held, so that no start takes it away meanwhile.
  if (::rename(temporaer.c_str(), ziel.c_str()) != 0) return verworfen(errno);
  // The new name on the disk as well.
  OrdnerSyncen(std::filesystem::path(ziel).parent_path().string());
  SchrittNehmen();
  if (const int nummer = datei.Schliessen(); nummer != 0) {
    ursache = SchreibfehlerUrsache(nummer);
    return false;
  }
  return true;
}

}  // namespace

bool DateiAtomarSchreiben(const std::string& pfad, std::string_view bytes, std::string* ursache) {
  const auto gescheitert = [&](std::string text) {
    if (ursache != nullptr) *ursache = std::move(text);
    return false;
  };
  if (pfad.empty() || pfad.find('\0') != std::string::npos) return gescheitert("ist kein gültiger Dateiname");
  // A link leads where the kernel lets this process follow it, no further.
  std::string grund;
  const std::string ziel = Schreibziel(pfad, grund);
  if (ziel.empty()) return gescheitert(std::move(grund));
  grund = Hindernis(ziel);
  if (!grund.empty()) return gescheitert(std::move(grund));
  if (ursache != nullptr) ursache->clear();
  const QString ordner = QFileInfo(Pfad(ziel)).absolutePath();
  errno = 0;
  if (!QDir().mkpath(ordner))
    return gescheitert(errno != 0 ? SchreibfehlerUrsache(errno) : "kann nicht angelegt werden: der Ordner fehlt");

  // The bytes go into a new file beside the old one, which is put in the
  // old one's place only when every byte is on the disk: any failure before
  // leaves the old file as it was and takes the new one away. The new file
  // gets what grants access to the old one (a file not there yet: the
  // process's owner and group, the permissions the umask leaves and the
  // folder's default ACL), and is closed to others until then. A file that
  // has further names, or any such piece of which this process cannot give
  // the new file, is written in place instead (ImOrtSchreiben): replacing
  // it would split its names or change who may read it.
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode);
  const Signalaufschub aufschub;
  std::string text;
  bool gespeichert = false;
  if (vorhanden && alt.st_nlink > 1) {
    gespeichert = ImOrtSchreiben(ziel, alt, bytes, text);
  } else if (const std::optional<bool> ersetzt = Ersetzen(ziel, vorhanden, alt, bytes, text)) {
    gespeichert = *ersetzt;
  } else {
    gespeichert = ImOrtSchreiben(ziel, alt, bytes, text);
  }
  if (!gespeichert) return gescheitert(std::move(text));
  return true;
}

std::vector<Wiederherstellung> UnterbrochenesSchreibenBeheben(const std::string& pfad) {
  if (pfad.empty() || pfad.find('\0') != std::string::npos) return {};
  // Through a link only where the kernel follows it: a link it does not
  // follow for this process reaches no file, and no journal of one.
  std::string grund;
  const std::string ziel = Schreibziel(pfad, grund);
  if (ziel.empty()) return {};
  const Signalaufschub aufschub;
  return JournaleAnwenden(std::filesystem::path(ziel).parent_path().string(), ziel);
}

std::vector<Wiederherstellung> UnterbrochenesSchreibenImOrdnerBeheben(const std::string& ordner) {
  if (ordner.empty()) return {};
  const Signalaufschub aufschub;
  return JournaleAnwenden(ordner);
}

void SchreibsignaleEinrichten() { ::signal(SIGXFSZ, SIG_IGN); }
