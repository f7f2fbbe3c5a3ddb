#include "anbindung/uebernahme.h"

#include <filesystem>
#include <system_error>

#include "app/uebergabe.h"

Uebernahme ErgebnisUebernehmen(const std::string& ausDatei, const std::string& tmpDatei) {
  Uebernahme ergebnis;
  if (ausDatei.empty() || tmpDatei.empty()) return ergebnis;
  std::error_code fehler;

  // The copy of the last result goes first; a folder that stays there
  // blocks every rename for good.
  std::filesystem::remove(tmpDatei, fehler);
  if (std::filesystem::is_directory(std::filesystem::symlink_status(tmpDatei, fehler))) {
    ergebnis.stand = Uebernahmestand::unbrauchbar;
    ergebnis.fehler = tmpDatei + " ist ein Ordner, der nicht leer ist";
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

  // A result is taken over by renaming it; a failed rename waits for the next poll.
  std::filesystem::rename(ausDatei, tmpDatei, fehler);
  if (fehler) return ergebnis;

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
