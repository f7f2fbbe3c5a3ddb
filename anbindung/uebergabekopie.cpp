#include "anbindung/uebergabekopie.h"

#include <filesystem>
#include <system_error>

#include "app/uebergabe.h"
#include "app/uebergabedatei.h"
#include "platform/dateikodierung.h"
#include "platform/dateiname.h"
#include "platform/initext.h"

namespace {

// A file lying at `pfad` may be written over by the copy `text`.
bool Ueberschreibbar(const std::string& pfad, std::string_view text, const GeschriebeneKopien& geschrieben) {
  std::string vorhanden;
  if (!UebergabeDateiLesen(pfad, vorhanden)) return false;
  if (vorhanden == text) return true;
  // A copy written here before and changed since was changed by the main
  // program (or someone else): it is kept whatever it holds.
  const auto eintrag = geschrieben.find(pfad);
  if (eintrag != geschrieben.end()) return eintrag->second == vorhanden;
  return !HaeltErgebnisse(vorhanden);
}

}  // namespace

bool HaeltErgebnisse(std::string_view text) {
  const plattform::IniText ini(plattform::DateitextLesen(text));
  for (const char* sektion : {"Regelversorgung", "BEMA", "GOZ", "Festzuschuss", "Gleich-Anders"})
    if (ini.SektionVorhanden(sektion)) return true;
  return false;
}

std::string KopieDatei(const std::string& kopie, int nummer) {
  if (kopie.empty() || nummer < 1) return {};
  if (nummer == 1) return kopie;
  const std::filesystem::path pfad(kopie);
  const std::string stamm = pfad.stem().string();
  const std::string endung = pfad.extension().string();
  const std::string zusatz = "-" + std::to_string(nummer);
  std::string name = stamm + zusatz + endung;
  // A name the folder does not take loses the end of its stem, or, where
  // the extension alone is too long, the end of the whole name; never
  // inside a character.
  const std::filesystem::path ordner = pfad.parent_path();
  const std::size_t hoechstens = plattform::NamensgrenzeDesOrdners(ordner.string());
  if (hoechstens > 0 && name.size() > hoechstens) {
    if (zusatz.size() + endung.size() < hoechstens)
      name = std::string(plattform::Utf8Anfang(stamm, hoechstens - zusatz.size() - endung.size())) + zusatz + endung;
    else
      name = std::string(plattform::Utf8Anfang(stamm + endung, hoechstens - zusatz.size())) + zusatz;
  }
  return (ordner / name).string();
}

std::string KopieWaehlen(const std::string& kopie, std::string_view text, const GeschriebeneKopien& geschrieben) {
  for (int nummer = 1; nummer <= kHoechsteKopie; ++nummer) {
    const std::string pfad = KopieDatei(kopie, nummer);
    if (pfad.empty()) return {};
    std::error_code fehler;
    const std::filesystem::file_status eintrag = std::filesystem::symlink_status(pfad, fehler);
    if (!std::filesystem::exists(eintrag)) return pfad;
    // Something other than a file holds no results; the write reports it.
    if (!std::filesystem::is_regular_file(std::filesystem::status(pfad, fehler))) return pfad;
    if (Ueberschreibbar(pfad, text, geschrieben)) return pfad;
  }
  return {};
}
