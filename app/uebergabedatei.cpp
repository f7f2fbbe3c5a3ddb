#include "app/uebergabedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/schreiben/schreiben.h"
#include "app/zeilentext.h"
#include "engine/foundation/textwerkzeuge.h"

using plattform::Dateikodierung;

namespace {

// The open file, closed (its hold with it) when the read ends.
class Offen {
 public:
  explicit Offen(int fd) : fd_(fd) {}
  Offen(const Offen&) = delete;
  Offen& operator=(const Offen&) = delete;
  ~Offen() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Nummer() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool UebergabeDateiLesen(const std::string& pfad, std::string& text, std::string* ursache) {
  // Opened without waiting and asked for its kind once open: a pipe, a
  // device or a folder put in the file's place is refused at once instead
  // of blocking the window until someone writes to it. A file that one of
  // these programs writes in place is held by its writer: the read waits
  // until it is written whole (or its writer ended).
  Offen halt(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat offen {};
  if (halt.Nummer() >= 0 && ::fstat(halt.Nummer(), &offen) == 0 && S_ISREG(offen.st_mode) &&
      LesendHalten(halt.Nummer()) != 0) {
    if (ursache != nullptr) *ursache = "wird gerade von einem anderen Programm gespeichert";
    return false;
  }
  plattform::Lesefehler fehler;
  const bool gelesen = plattform::RegulaereDateiLesen(pfad, text, fehler);
  if (ursache != nullptr) *ursache = gelesen ? std::string() : LesefehlerUrsache(pfad, fehler);
  return gelesen;
}

std::string LesefehlerUrsache(const std::string& pfad, const plattform::Lesefehler& fehler) {
  // Something that opened but is no file: what it is.
  switch (fehler.art) {
    case 0: break;
    case S_IFDIR: return "ist ein Ordner";
    case S_IFIFO: return "ist eine Pipe";
    case S_IFSOCK: return "ist ein Socket";
    case S_IFCHR:
    case S_IFBLK: return "ist ein Gerät";
    default: return "ist keine gewöhnliche Datei";
  }
  struct stat eintrag {};
  switch (fehler.fehlernummer) {
    case ENOENT:
      // A link whose target is missing is there, but leads nowhere.
      if (!pfad.empty() && ::lstat(pfad.c_str(), &eintrag) == 0 && S_ISLNK(eintrag.st_mode))
        return "ist ein Verweis ins Leere";
      return "ist nicht vorhanden";
    case EACCES:
    case EPERM: return "ist nicht lesbar - Rechteproblem?";
    case ENOTDIR: return "ist nicht vorhanden: ein Teil des Pfads ist kein Ordner";
    case ELOOP: return "ist ein Verweis, der im Kreis oder über zu viele Verweise führt";
    case ENAMETOOLONG: return "kann nicht gelesen werden: der Name ist zu lang";
    case ENXIO:
      // A socket cannot be opened; so is said what lies there.
      if (::stat(pfad.c_str(), &eintrag) == 0 && S_ISSOCK(eintrag.st_mode)) return "ist ein Socket";
      return "ist keine gewöhnliche Datei";
    case EISDIR: return "ist ein Ordner";
    default: break;
  }
  return std::string("kann nicht gelesen werden (") + std::strerror(fehler.fehlernummer) + ")";
}

bool UebergabeDateiAnnehmen(const std::string& pfad, std::string& text, std::string& ursache) {
  text.clear();
  // A path that names no file fails as an unreadable file: something was
  // meant to be handed over. The message says why.
  std::error_code fehler;
  const std::filesystem::file_status status = std::filesystem::status(pfad, fehler);
  if (!std::filesystem::is_regular_file(status)) {
    ursache = std::filesystem::exists(status) ? "ist keine Datei" : "ist nicht vorhanden";
    return false;
  }
  // A file still being written may fail once: retried. The cause is that
  // of the last failure.
  const auto lesen = [&] {
    if (!UebergabeDateiLesen(pfad, text, &ursache)) return false;
    ursache = UebergabetextUrsache(text);
    return ursache.empty();
  };
  if (lesen()) return true;
  std::this_thread::sleep_for(std::chrono::milliseconds(432));
  if (lesen()) return true;
  text.clear();
  return false;
}

// A NUL is no text: a program that reads up to it sees another file than
// this one, so the file is refused whole and nothing is written back.
bool UebergabetextNehmen(std::string_view bytes, std::string& getreu, Dateikodierung& kodierung) {
  getreu = plattform::DateitextGetreuLesen(bytes, kodierung);
  if (IstLeer(getreu) || getreu.find('\0') != std::string::npos) return false;
  // A line that begins a section reading does not take counts as one: the
  // practice meant a hand-over, and the reader names what it left out.
  const Zeilentext zt(getreu, kodierung != Dateikodierung::ansi);
  return !zt.Sektionen().empty() || zt.HatFremdenKopf();
}

bool IstUebergabeText(std::string_view text) {
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string getreu;
  return UebergabetextNehmen(text, getreu, kodierung);
}

std::string UebergabetextUrsache(std::string_view text) {
  if (IstUebergabeText(text)) return {};
  Dateikodierung kodierung = Dateikodierung::ansi;
  const std::string getreu = plattform::DateitextGetreuLesen(text, kodierung);
  if (getreu.find('\0') != std::string::npos) return "enthält ein Nullzeichen und ist keine Textdatei";
  if (IstLeer(getreu)) return "ist leer";
  return "enthält keinen Abschnitt";
}
