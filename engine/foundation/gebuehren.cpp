// The fee-position list is searched for the first line in file order whose
// key (the text before its first comma) is the one asked for, through the
// line index of the compiled-in list (zeilenindex.h): a case asks for dozens
// of positions. That is also why the "//" line can never match: every search
// key holds "_". The list of prosthetic numbers is read once into a set.
#include "engine/foundation/gebuehren.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/foundation/daten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zeilenindex.h"
#include "platform/kollation.h"

namespace {

constexpr std::string_view kListe = "engine/katalog/gebuehren.csv";
constexpr std::string_view kZeNummern = "engine/katalog/ze_nummern.txt";

// Column numbers of the fee-position list.
constexpr std::size_t kGebNr = 3;
constexpr std::size_t kBezeichnung = 4;
constexpr std::size_t kSatz = 5;
constexpr std::size_t kMult = 6;
constexpr std::size_t kEingabe = 7;
constexpr std::size_t kPunkte = 9;

const std::string& Feld(const Ttextfeld& felder, std::size_t i) {
  static const std::string leer;
  return i < felder.size() ? felder[i] : leer;
}

bool IstDreistellig(std::string_view nr) { return nr.size() == 3 && IstZiffernfolge(nr); }

}  // namespace

std::span<const std::string_view> GebuehrenListe() { return EingebetteteDatei(kListe); }

namespace {

// The values of data line `i` of the list.
TGozZeile ZeileLesen(int i) {
  const Ttextfeld felder = KommaTextTeilen(GebuehrenListe()[static_cast<std::size_t>(i)]);
  TGozZeile zeile;
  zeile.gebNr = Feld(felder, kGebNr);
  zeile.bezeichnung = Feld(felder, kBezeichnung);
  zeile.satz = TextZuZahlReal(Feld(felder, kSatz));
  zeile.mult = TextZuZahlReal(Feld(felder, kMult));
  zeile.eingabe = Feld(felder, kEingabe);
  zeile.punkte = TextZuZahl(Feld(felder, kPunkte));
  return zeile;
}

// The line for a key, or nothing.
std::optional<TGozZeile> ZeileZumSchluessel(std::string_view schluessel) {
  const int i = ZeileMitAnfang(kListe, schluessel, ',', false);
  if (i <= 0) return std::nullopt;
  return ZeileLesen(i);
}

}  // namespace

bool GozZeileSuchen(std::string_view praefix, std::string_view nummer, TGozZeile& zeile) {
  std::string such(praefix);
  such += '_';
  such += nummer;
  std::optional<TGozZeile> gefunden = ZeileZumSchluessel(such);
  zeile = gefunden.value_or(TGozZeile{});
  return gefunden.has_value();
}

bool GozPositionSuchen(std::string_view nummer, TGozZeile& zeile) {
  const bool neu = NeueGozNummern();
  // The 2012 numbering first while it is switched on.
  bool gefunden = neu && GozZeileSuchen("gon", nummer, zeile);
  // Then the 1988 numbering; GOÄ numbers have at least four characters.
  if (!gefunden) gefunden = GozZeileSuchen("goz", nummer, zeile);
  if (!gefunden && nummer.size() >= 4) gefunden = GozZeileSuchen("go\xE4", nummer, zeile);
  if (!gefunden) return false;
  // A three-digit fee number is written in the 2012 form.
  if (neu && IstDreistellig(zeile.gebNr)) zeile.gebNr += '0';
  return true;
}

const TGozZeile* GozPositionZeile(std::string_view nummer) {
  constexpr std::size_t kHoechstensGemerkt = 4096;
  // The key: the switch, then the number.
  std::string schluessel(1, NeueGozNummern() ? '1' : '0');
  schluessel += nummer;
  const std::optional<TGozZeile>& zeile =
      GemerktOderErmittelt(Motorzustand().gozpositionen, schluessel, kHoechstensGemerkt, [&] {
        std::optional<TGozZeile> gefunden{std::in_place};
        if (!GozPositionSuchen(nummer, *gefunden)) gefunden.reset();
        return gefunden;
      });
  return zeile ? &*zeile : nullptr;
}

bool IstZePosition(std::string_view nummer) {
  if (!nummer.empty() && (nummer.back() == 'x' || nummer.back() == 'X')) nummer.remove_suffix(1);
  // Two texts are equal without regard to case exactly when their upper-case
  // forms are equal, so a set of the list's numbers in upper case answers.
  static const std::unordered_set<std::string, TextHash, std::equal_to<>> kNummern = [] {
    std::unordered_set<std::string, TextHash, std::equal_to<>> nummern;
    for (std::string_view eintrag : EingebetteteDatei(kZeNummern)) nummern.insert(plattform::Gross(eintrag));
    return nummern;
  }();
  return kNummern.contains(GefalteterText(nummer, GefalteterText::Fall::gross).Text());
}

bool IstBemaWahlleistung(std::string_view nummer) {
  return plattform::GleichOhneFall(nummer, "7b") || plattform::GleichOhneFall(nummer, "98ak") ||
         plattform::GleichOhneFall(nummer, "98d");
}

bool FuellungZuBema(std::string_view code, std::string& bemaNummer, std::int32_t& punkte) {
  struct Fuellung {
    std::string_view code, bema;
    std::int32_t punkte;
  };
  static constexpr std::array<Fuellung, 4> kFuellungen{
      {{"f1", "13a", 32}, {"f2", "13b", 39}, {"f3", "13c", 49}, {"f4", "13d", 58}}};
  for (const Fuellung& f : kFuellungen) {
    if (!plattform::GleichOhneFall(code, f.code)) continue;
    bemaNummer = std::string(f.bema);
    punkte = f.punkte;
    return true;
  }
  return false;
}

bool IstZiffernfolge(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}
