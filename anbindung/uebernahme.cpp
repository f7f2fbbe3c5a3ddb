#include "anbindung/uebernahme.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "anbindung/privatdatei.h"
#include "app/uebergabe.h"
#include "app/uebergabedatei.h"

namespace {

// Why a step failed with the system's error number `nummer`, following
// the step's words.
std::string Grund(int nummer) {
  if (nummer == EACCES || nummer == EPERM) return " - Rechteproblem?";
  return std::string(" (") + std::strerror(nummer) + ")";
}

// Why the copy of the last result still lies at `tmpDatei` after its
// delete failed with `nummer`: another user's file (in a shared folder with
// the sticky bit) or a folder that may not be written.
std::string KopieBleibt(const std::string& tmpDatei, int nummer) {
  struct stat eintrag {};
  if (::lstat(tmpDatei.c_str(), &eintrag) == 0 && eintrag.st_uid != ::geteuid())
    return tmpDatei + " gehört einem anderen Benutzer (Benutzerkennung " + std::to_string(eintrag.st_uid) +
           ") und lässt sich nicht ersetzen";
  return tmpDatei + " lässt sich nicht entfernen" + Grund(nummer != 0 ? nummer : EACCES);
}

}  // namespace

Uebernahme ErgebnisUebernehmen(const std::string& ausDatei, const std::string& tmpDatei) {
  Uebernahme ergebnis;
  if (ausDatei.empty() || tmpDatei.empty()) return ergebnis;
  std::error_code fehler;

  // The copy of the last result goes first; a folder that stays there
  // blocks every rename for good.
  std::filesystem::remove(tmpDatei, fehler);
  const int entfernen = fehler.value();
  const std::filesystem::file_status kopie = std::filesystem::symlink_status(tmpDatei, fehler);
  if (std::filesystem::is_directory(kopie)) {
    ergebnis.stand = Uebernahmestand::unbrauchbar;
    ergebnis.fehler = tmpDatei + " ist ein Ordner, der nicht leer ist";
    return ergebnis;
  }
  // A copy that stays (another user's in a shared folder, a folder that may
  // not be written) blocks every rename as well.
  if (std::filesystem::exists(kopie)) {
    ergebnis.stand = Uebernahmestand::unbrauchbar;
    ergebnis.fehler = KopieBleibt(tmpDatei, entfernen);
    return ergebnis;
  }

  // Something other than a file in the result file's place is never
  // written by the main program; it keeps its results elsewhere.
  const std::filesystem::file_status eintrag = std::filesystem::symlink_status(ausDatei, fehler);
  if (!std::filesystem::exists(eintrag)) return ergebnis;
  const std::filesystem::file_status ziel = std::filesystem::status(ausDatei, fehler);
  if (!std::filesystem::is_regular_file(ziel)) {
    ergebnis.stand = Uebernahmestand::unbrauchbar;
    ergebnis.fehler = ausDatei + (std::filesystem::is_directory(ziel)      ? " ist ein Ordner"
                                  : !std::filesystem::exists(ziel)         ? " ist ein Verweis ins Leere"
                                  : std::filesystem::is_fifo(ziel)         ? " ist eine Pipe"
                                                                           : " ist keine gewöhnliche Datei");
    return ergebnis;
  }

  // A result is taken over by renaming it. A rename the folder's rights
  // forbid is forbidden for good; another failed rename waits for the next
  // poll.
  std::filesystem::rename(ausDatei, tmpDatei, fehler);
  if (fehler) {
    const int nummer = fehler.value();
    ergebnis.fehler = ausDatei + " lässt sich nicht in " + tmpDatei + " umbenennen" + Grund(nummer);
    if (nummer == EACCES || nummer == EPERM || nummer == EROFS) ergebnis.stand = Uebernahmestand::unbrauchbar;
    return ergebnis;
  }
  // The copy is the user's alone, whatever mode the main program's umask
  // gave the result.
  PrivatMachen(tmpDatei);

  // The taken-over copy is what is shown.
  if (UebergabeDateiLesen(tmpDatei, ergebnis.text)) {
    ergebnis.stand = Uebernahmestand::uebernommen;
  } else {
    ergebnis.text.clear();
    ergebnis.stand = Uebernahmestand::unlesbar;
    ergebnis.fehler = "Ergebnisdatei nicht lesbar: " + tmpDatei;
  }
  return ergebnis;
}

std::string AltesErgebnisDatei(const std::string& ausDatei, int nummer) {
  if (ausDatei.empty() || nummer < 1) return {};
  const std::string name = nummer == 1 ? "ANBINDUNG-ALT.AUS" : "ANBINDUNG-ALT-" + std::to_string(nummer) + ".AUS";
  return (std::filesystem::path(ausDatei).parent_path() / name).string();
}

Beiseitelegung AltesErgebnisBeiseitelegen(const std::string& ausDatei) {
  Beiseitelegung ergebnis;
  std::error_code fehler;
  if (ausDatei.empty() || !std::filesystem::is_regular_file(ausDatei, fehler)) return ergebnis;

  // A hard link under a free name, then the result file's own name taken
  // away: a link never replaces a file that lies under its name already, so
  // an older result kept before stays as it is.
  for (int nummer = 1; nummer <= kHoechsteBeiseite; ++nummer) {
    const std::string ziel = AltesErgebnisDatei(ausDatei, nummer);
    std::filesystem::create_hard_link(ausDatei, ziel, fehler);
    if (fehler == std::errc::file_exists) continue;
    if (fehler) {
      // A file system without hard links: renamed, when the name is free.
      if (std::filesystem::exists(std::filesystem::symlink_status(ziel, fehler))) continue;
      std::filesystem::rename(ausDatei, ziel, fehler);
      if (fehler) {
        ergebnis.fehlernummer = fehler.value();
        break;
      }
      ergebnis.stand = Beiseitestand::beiseitegelegt;
      ergebnis.pfad = ziel;
      return ergebnis;
    }
    std::filesystem::remove(ausDatei, fehler);
    if (fehler) {
      ergebnis.fehlernummer = fehler.value();
      // Still under its own name: the link goes again, the file stays.
      std::error_code egal;
      std::filesystem::remove(ziel, egal);
      break;
    }
    ergebnis.stand = Beiseitestand::beiseitegelegt;
    ergebnis.pfad = ziel;
    return ergebnis;
  }
  ergebnis.stand = Beiseitestand::gescheitert;
  return ergebnis;
}
