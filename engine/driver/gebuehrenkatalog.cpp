// The catalogues are searched for the first matching line in file order (a
// few BEMA numbers occur twice, and the first line wins): the BEMA catalogue
// through its line index, each number's line read into its columns once per
// engine state; the others line by line, as they are small and seldom asked.
#include "engine/driver/gebuehrenkatalog.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/foundation/daten.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/runden.h"
#include "engine/foundation/zeilenindex.h"
#include "platform/kollation.h"

namespace {

constexpr std::string_view kBema = "engine/katalog/bema.csv";
constexpr std::string_view kGoz = "engine/katalog/goz.csv";
constexpr std::string_view kGoae = "engine/katalog/goae.csv";
constexpr std::string_view kZuschlaege = "engine/katalog/goz_zuschlaege.csv";

// The largest amount a money text carries, in currency units (1/10000 euro).
constexpr long double kGeldGrenze = 9.0e18L;

const std::string& Spalte(const std::vector<std::string>& spalten, std::size_t i) {
  static const std::string leer;
  return i < spalten.size() ? spalten[i] : leer;
}

// Lines end at CR LF, LF or CR; a last line break adds no empty line.
Ttextfeld Zeilen(std::string_view text) {
  Ttextfeld zeilen;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find_first_of("\r\n", pos);
    if (ende == std::string_view::npos) ende = text.size();
    zeilen.emplace_back(text.substr(pos, ende - pos));
    pos = ende;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return zeilen;
}

bool TabelleSuchen(const Tgitter& tabelle, std::string_view schluessel, int& zeile) {
  zeile = -1;
  if (tabelle.colcount() == 0) return false;
  for (std::int32_t z = 0; z < tabelle.rowcount(); ++z) {
    if (plattform::GleichOhneFall(Zelle(tabelle, 0, z), schluessel)) zeile = z;
  }
  return zeile >= 0;
}

}  // namespace

namespace {

// A money amount as GeldText writes it: the kept decimals as one whole
// number, its sign and the power of ten of its decimals.
struct TGeldbetrag {
  std::int64_t gerundet = 0;  // the amount in units of the last kept decimal, without sign
  std::int64_t skala = 1;     // 10 to the number of decimals
  bool negativ = false;       // written with "-" (never for an amount of 0)
};

// The powers of ten of the decimals a money text may keep.
constexpr std::array<std::int64_t, 5> kZehnerpotenz = {1, 10, 100, 1000, 10000};

// A non-negative amount in ten-thousandths rounded, half away from zero, to
// `stellen` (0 to 4) decimals: each divisor a constant, so that no division
// by a variable is needed.
std::int64_t AufStellenRunden(std::int64_t zehntausendstel, int stellen) {
  switch (stellen) {
    case 0: return (zehntausendstel + 5000) / 10000;
    case 1: return (zehntausendstel + 500) / 1000;
    case 2: return (zehntausendstel + 50) / 100;
    case 3: return (zehntausendstel + 5) / 10;
    default: return zehntausendstel;
  }
}

TGeldbetrag GeldRunden(long double wert, int& stellen) {
  if (stellen < 0) stellen = 0;
  if (stellen > 4) stellen = 4;
  long double einheiten = std::isnan(wert) ? 0.0L : GanzRunden(wert * 10000.0L);
  if (einheiten > kGeldGrenze) einheiten = kGeldGrenze;
  if (einheiten < -kGeldGrenze) einheiten = -kGeldGrenze;
  const auto waehrung = static_cast<std::int64_t>(einheiten);
  // The last kept decimal is rounded half away from zero.
  TGeldbetrag b;
  const std::int64_t betrag = waehrung < 0 ? -waehrung : waehrung;
  b.gerundet = AufStellenRunden(betrag, stellen);
  b.negativ = waehrung < 0 && b.gerundet != 0;
  b.skala = kZehnerpotenz[static_cast<std::size_t>(stellen)];
  return b;
}

// The value of a decimal text's digits: the digits as one whole number over
// the power of ten of its decimals. Both are exact in long double, so the
// quotient is the correctly rounded value, the one TextZuZahlReal gives.
long double Dezimalwert(std::uint64_t ziffern, std::uint64_t skala, bool negativ) {
  const long double wert = static_cast<long double>(ziffern) / static_cast<long double>(skala);
  return negativ ? -wert : wert;
}

}  // namespace

std::string GeldText(long double wert, int stellen) {
  const TGeldbetrag b = GeldRunden(wert, stellen);
  // The digits are written from the right into a buffer that holds the
  // longest text: sign, 19 digits, comma, 4 decimals.
  char puffer[32];
  char* const ende = puffer + sizeof puffer;
  char* anfang = ende;
  // The rounded units' digits from the right: first the decimals (leading
  // zeros included), then the comma, then the whole part, at least "0".
  std::int64_t rest = b.gerundet;
  if (stellen > 0) {
    for (int i = 0; i < stellen; ++i, rest /= 10) *--anfang = static_cast<char>('0' + rest % 10);
    *--anfang = ',';
  }
  do {
    *--anfang = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (b.negativ) *--anfang = '-';
  return std::string(anfang, ende);
}

long double GeldWert(long double wert, int stellen) {
  const TGeldbetrag b = GeldRunden(wert, stellen);
  return Dezimalwert(static_cast<std::uint64_t>(b.gerundet), static_cast<std::uint64_t>(b.skala), b.negativ);
}

std::vector<std::string> KatalogSpalten(std::string_view zeile) {
  // Each column goes over in one piece from its start to the next ";"
  // outside quotes.
  std::vector<std::string> spalten;
  bool inAnfuehrung = false;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    if (zeile[i] == '"') {
      inAnfuehrung = !inAnfuehrung;
    } else if (zeile[i] == ';' && !inAnfuehrung) {
      spalten.emplace_back(zeile.substr(anfang, i - anfang));
      anfang = i + 1;
    }
  }
  spalten.emplace_back(zeile.substr(anfang));
  return spalten;
}

std::string AnfuehrungszeichenEntfernen(std::string_view text) {
  if (text.size() > 1 && text.front() == '"' && text.back() == '"') return std::string(text.substr(1, text.size() - 2));
  return std::string(text);
}

bool BemaZeileSuchen(std::string_view nummer, int& zeile) {
  const std::string nr = Getrimmt(nummer);
  // By the number at the start of the line.
  zeile = ZeileMitAnfang(kBema, nr, ';', true);
  if (zeile > 0) return true;
  // Else by a column anywhere in the line: the short code.
  zeile = ZeileMitInnenfeld(kBema, nr, ';', true);
  return zeile > 0;
}

namespace {

// Data line `zeile` of the BEMA catalogue read into its columns.
TBemaZeile BemaZeileLesen(int zeile) {
  const auto spalten = KatalogSpaltenAnsicht<4>(EingebetteteDatei(kBema)[static_cast<std::size_t>(zeile)]);
  TBemaZeile z;
  z.nummer = std::string(spalten[0]);
  z.kurz = std::string(spalten[1]);
  z.text = AnfuehrungszeichenEntfernen(spalten[2]);
  z.punkte = std::string(spalten[3]);
  std::int32_t zePunkte = 0;
  z.zahnersatz = BemaPunkte(z.nummer, zePunkte);
  return z;
}

// The line BemaZeileSuchen finds for the number, read into its columns, or
// null. Each trimmed number is looked up and its line read once per engine
// state, misses included: the lists of a case ask for the same numbers again.
// The numbers come partly from the request, so the cache starts afresh once
// it holds kHoechstensGemerkt of them.
const TBemaZeile* BemaZeileZurNummer(std::string_view nummer) {
  constexpr std::size_t kHoechstensGemerkt = 4096;
  const std::string_view nr = OhneRand(nummer);
  const std::optional<TBemaZeile>& gelesen =
      GemerktOderErmittelt(Motorzustand().bemazeilen, nr, kHoechstensGemerkt, [&] {
        int zeile = 0;
        std::optional<TBemaZeile> z;
        if (BemaZeileSuchen(nr, zeile)) z = BemaZeileLesen(zeile);
        return z;
      });
  return gelesen ? &*gelesen : nullptr;
}

}  // namespace

bool BemaPositionSuchen(std::string_view nummer, std::string& text, std::string& punktwert, std::string& punkte,
                        std::string& bemaNummer, std::string& art) {
  if (IstLeer(nummer)) return false;
  // Numbers the practice writes in its own way.
  std::string nr(nummer);
  if (plattform::GleichOhneFall(nr, "98ak")) nr = "98a";
  else if (plattform::GleichOhneFall(nr, "af1")) nr = "f1";
  else if (plattform::GleichOhneFall(nr, "af2")) nr = "f2";
  if (plattform::EndetMitOhneFall(nr, "-ze")) {
    std::string ohne;
    for (std::size_t i = 0; i < nr.size();) {
      if (plattform::BeginntMitOhneFall(std::string_view(nr).substr(i), "-ze")) {
        i += 3;
      } else {
        ohne += nr[i++];
      }
    }
    nr = ohne;
  }
  const TBemaZeile* z = BemaZeileZurNummer(nr);
  if (z == nullptr) return false;
  text = z->text;
  bemaNummer = z->nummer;
  punkte = z->punkte + ",00";
  // Prosthetic numbers take the prosthetic point value.
  if (z->zahnersatz) {
    punktwert = GeldText(PunktwertZEDerAnfrage(), 4);
    art = "ZE";
  } else {
    punktwert = GeldText(kKchPunktwert, 4);
    art = "KCH";
  }
  return true;
}

bool BemaTextSuchen(std::string_view nummer, std::string& text, std::string& punkte, std::string& kurz) {
  if (IstLeer(nummer)) return false;
  std::string nr = AllesErsetzen(nummer, "-ze", "");
  if (plattform::GleichOhneFall(nr, "98ak")) nr = "98a";
  const TBemaZeile* z = BemaZeileZurNummer(nr);
  if (z == nullptr) return false;
  text = z->text;
  punkte = z->punkte;
  kurz = z->kurz;
  return true;
}

bool GozPunkteSuchen(std::string_view nummer, std::int32_t& punkte) {
  if (IstLeer(nummer)) return false;
  const std::string anfang = std::string(nummer) + ";";
  const auto zeilen = EingebetteteDatei(kGoz);
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    if (!plattform::BeginntMitOhneFall(zeilen[i], anfang)) continue;
    const auto spalten = KatalogSpalten(zeilen[i]);
    if (spalten.size() != 4) continue;
    punkte = TextZuZahl(spalten[2]);
    return true;
  }
  return false;
}

bool GoaeZeileSuchen(std::string_view nummer, int& zeile) {
  zeile = ZeileMitAnfang(kGoae, Getrimmt(nummer), ';', true);
  return zeile > 0;
}

void GoaePositionSuchen(std::string_view nummer, std::int32_t& punkte, std::string& schwelle) {
  schwelle = "2,30";
  punkte = 0;
  if (IstLeer(nummer)) return;
  // The number without its "Ä" and one leading zero.
  std::string_view nr = nummer;
  if (plattform::BeginntMitOhneFall(nr, "\xC4")) nr.remove_prefix(1);
  if (nr.starts_with('0')) nr.remove_prefix(1);
  // Radiology has its own default threshold.
  if (nr.size() == 4 && nr.starts_with('5')) schwelle = "1,80";
  int zeile = 0;
  if (!GoaeZeileSuchen(nr, zeile)) return;
  const auto spalten = KatalogSpalten(EingebetteteDatei(kGoae)[static_cast<std::size_t>(zeile)]);
  if (!IstLeer(Spalte(spalten, 1))) schwelle = GeldText(TextZuZahl(Spalte(spalten, 1)) * 0.01L, 2);
  punkte = TextZuZahl(Spalte(spalten, 3));
}

long double GebuehrBetragBerechnen(std::string_view nummer, std::string_view einfachsatz, std::string_view faktor) {
  if (IstLeer(einfachsatz) || IstLeer(faktor)) return 0.0L;
  const long double f = TextZuZahlReal(faktor);
  // GOÄ fees by their GOÄ points.
  if (plattform::BeginntMitOhneFall(nummer, "\xC4")) {
    std::int32_t punkte = 0;
    std::string schwelle;
    GoaePositionSuchen(nummer, punkte, schwelle);
    return GanzRunden(f * 100.0L * static_cast<long double>(punkte) * kGoaePunktwert) * 0.01L;
  }
  // GOZ fees by the catalogue's points, else by the points the single fee
  // stands for.
  long double punkte = 0.0L;
  std::int32_t katalogpunkte = 0;
  if (GozPunkteSuchen(NurZiffern(nummer), katalogpunkte)) {
    punkte = static_cast<long double>(katalogpunkte);
  } else {
    punkte = GanzRunden(TextZuZahlReal(einfachsatz) / kGozPunktwert);
  }
  return GanzRunden(f * 100.0L * punkte * kGozPunktwert) * 0.01L;
}

std::string GoaeBetragText(std::string_view punkte, std::string_view faktor, std::int32_t anzahl) {
  const long double cent = GanzRunden(TextZuZahlReal(punkte) * 100.0L * static_cast<long double>(anzahl) *
                                           kGoaePunktwert);
  return GeldText(TextZuZahlReal(faktor) * cent * 0.01L, 2);
}

bool ZuschlagSuchen(std::string_view nummer, std::string& text, std::string& einfachsatz) {
  if (IstLeer(nummer)) return false;
  const std::string anfang = Getrimmt(nummer) + ";";
  const auto zeilen = EingebetteteDatei(kZuschlaege);
  bool gefunden = false;
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    if (!plattform::BeginntMitOhneFall(zeilen[i], anfang)) continue;
    const auto spalten = KatalogSpalten(zeilen[i]);
    if (spalten.size() != 4) continue;
    text = AnfuehrungszeichenEntfernen(spalten[1]);
    einfachsatz = Getrimmt(spalten[3]);
    gefunden = true;
  }
  return gefunden;
}

std::string DatenWert(const Ttextfeld& zeilen, std::string_view name) {
  for (const std::string& zeile : zeilen) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos) continue;
    if (plattform::GleichOhneFall(std::string_view(zeile).substr(0, gleich), name)) return zeile.substr(gleich + 1);
  }
  return {};
}

bool MaterialTabelleSuchen(std::string_view schluessel, std::string& text, std::string& bestellnummer,
                           std::string& preis) {
  const Tgitter& tabelle = Motorzustand().kosten.materialTabelle;
  int zeile = 0;
  if (!TabelleSuchen(tabelle, schluessel, zeile)) return false;
  text = ZelleOderLeer(tabelle, 1, zeile);
  bestellnummer = ZelleOderLeer(tabelle, 2, zeile);
  preis = ZelleOderLeer(tabelle, 3, zeile);
  return true;
}

bool PebTabelleSuchen(std::string_view schluessel, std::string& text, std::string& preis) {
  const Tgitter& tabelle = Motorzustand().kosten.pebTabelle;
  int zeile = 0;
  if (!TabelleSuchen(tabelle, schluessel, zeile)) return false;
  text = ZelleOderLeer(tabelle, 1, zeile);
  preis = ZelleOderLeer(tabelle, 2, zeile);
  return true;
}

void KzvBereichSetzen(std::string_view text) { Motorzustand().kosten.kzvBereich = std::string(text); }

void LaborsatzSetzen(std::string_view text) {
  const std::int32_t wert = TextZuZahl(text);
  Motorzustand().kosten.laborsatz = wert == 0 ? 90 : wert;
}

void StundensatzSetzen(std::string_view text) {
  const std::int32_t wert = TextZuZahl(text);
  if (wert > 0) Motorzustand().kosten.stundensatz = wert;
}

void MaterialTabelleSetzen(const Tgitter& tabelle) { Motorzustand().kosten.materialTabelle.LoadFromGitter(tabelle); }

void PebTabelleSetzen(const Tgitter& tabelle) { Motorzustand().kosten.pebTabelle.LoadFromGitter(tabelle); }

void BelDatenSetzen(std::string_view text) { Motorzustand().kosten.belDaten = Zeilen(text); }

void LapDatenSetzen(std::string_view text) { Motorzustand().kosten.lapDaten = Zeilen(text); }
