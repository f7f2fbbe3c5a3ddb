// Text and number helpers.
//
// The comma-text rules are those of the class library's string list: items are
// separated by "," and by any character with a code 1 to 32, double quotes
// group an item (a doubled quote inside standing for one), a NUL ends the text.
// KommaTextTeilen protects the blanks inside items by turning them into "^"
// before splitting and back afterwards.
//
// The sort of TextfeldSortieren is the system's own shell sort with a
// backwards walk, one index at a time, after every swap; the order it leaves
// among items that collate equal is observable (grids sort their rows through
// it), so the steps are kept exactly.
#include "engine/foundation/textwerkzeuge.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/foundation/daten.h"
#include "engine/foundation/runden.h"
#include "platform/kollation.h"

namespace {

// The classes of the bytes for the comma-text rules, one table per mode:
// separators are the codes 1 to 32, without the blank when blanks are
// protected; there "^" is marked, for it stands for a blank.
enum Zeichenklasse : unsigned char { kGewoehnlich, kDach, kTrenner, kKomma };

constexpr std::array<Zeichenklasse, 256> KlassenTabelle(bool blankSchuetzen) {
  std::array<Zeichenklasse, 256> t{};
  for (int code = 1; code <= 32; ++code) t[static_cast<std::size_t>(code)] = kTrenner;
  t[','] = kKomma;
  if (blankSchuetzen) {
    t[' '] = kGewoehnlich;
    t['^'] = kDach;
  }
  return t;
}
constexpr std::array<Zeichenklasse, 256> kKlassen = KlassenTabelle(false);
constexpr std::array<Zeichenklasse, 256> kKlassenBlankGeschuetzt = KlassenTabelle(true);

// A comma text is plain when its items are exactly the stretches between its
// commas: it holds no quote, no NUL and no separator but ",", and under blank
// protection no "^". Most texts are; they are read in one pass.
enum Schlichtklasse : unsigned char { kSchlichtZeichen, kSchlichtKomma, kNichtSchlicht };

constexpr std::array<Schlichtklasse, 256> SchlichtTabelle(bool blankSchuetzen) {
  const std::array<Zeichenklasse, 256> klassen = KlassenTabelle(blankSchuetzen);
  std::array<Schlichtklasse, 256> t{};
  for (std::size_t code = 0; code < 256; ++code) {
    if (klassen[code] == kKomma) {
      t[code] = kSchlichtKomma;
    } else if (klassen[code] == kGewoehnlich && code != '"' && code != 0) {
      t[code] = kSchlichtZeichen;
    } else {
      t[code] = kNichtSchlicht;
    }
  }
  return t;
}
constexpr std::array<Schlichtklasse, 256> kSchlicht = SchlichtTabelle(false);
constexpr std::array<Schlichtklasse, 256> kSchlichtBlankGeschuetzt = SchlichtTabelle(true);

// Hands the first items of a plain text, at most `hoechstens`, to `ablegen`
// as views into the text, and gives true. False as soon as a byte shows that
// the text is not plain; the items handed out until then are void.
template <class Ablage>
bool SchlichtLesen(std::string_view text, bool blankSchuetzen, std::size_t hoechstens, Ablage&& ablegen) {
  // Without blank protection an empty text has no item at all.
  if (text.empty() && !blankSchuetzen) return true;
  const auto& klassen = blankSchuetzen ? kSchlichtBlankGeschuetzt : kSchlicht;
  const auto klasse = [&klassen](char c) { return klassen[static_cast<unsigned char>(c)]; };
  const char* p = text.data();
  const char* const ende = p + text.size();
  for (std::size_t n = 0; n < hoechstens; ++n) {
    const char* const anfang = p;
    while (p != ende && klasse(*p) == kSchlichtZeichen) ++p;
    if (p != ende && klasse(*p) != kSchlichtKomma) return false;
    ablegen(std::string_view(anfang, static_cast<std::size_t>(p - anfang)));
    if (p == ende) break;
    // Past the comma; a comma at the very end leaves an empty last item.
    ++p;
  }
  return true;
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

int HexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The substitution table, read once from its data file. A byte without an
// entry stands for itself.
const std::array<char, 256>& Wuerfeltabelle() {
  static const std::array<char, 256> tabelle = [] {
    std::array<char, 256> t{};
    for (int k = 0; k < 256; ++k) t[static_cast<std::size_t>(k)] = static_cast<char>(k);
    for (std::string_view zeile : EingebetteteDatei("engine/texte/entwuerfeln.txt")) {
      if (zeile.size() != 5 || zeile[2] != ' ') continue;
      const int v1 = HexWert(zeile[0]), v2 = HexWert(zeile[1]);
      const int n1 = HexWert(zeile[3]), n2 = HexWert(zeile[4]);
      if (v1 < 0 || v2 < 0 || n1 < 0 || n2 < 0) continue;
      t[static_cast<std::size_t>(v1 * 16 + v2)] = static_cast<char>(n1 * 16 + n2);
    }
    return t;
  }();
  return tabelle;
}

}  // namespace

std::string Getrimmt(std::string_view text) { return std::string(OhneRand(text)); }

std::string NurZiffern(std::string_view text) {
  std::string ziffern;
  for (char c : text) {
    if (IstZiffer(c)) ziffern += c;
  }
  return ziffern;
}

std::string PfadMitTrenner(std::string_view pfad) {
  std::string ergebnis(pfad);
  if (ergebnis.empty() || ergebnis.back() != '/') ergebnis += '/';
  return ergebnis;
}

std::string DatumKurz(std::string_view datum) {
  std::string s(datum);
  // Blank texts and texts not starting with a digit are no dates.
  if (IstLeer(s) || !IstZiffer(s[0])) return s;
  // A one-digit day gets its "0".
  if (s.size() > 2 && s[1] == '.') s.insert(0, "0");
  // A one-digit month gets its "0" (the fifth character is then ".").
  if (s.size() > 5 && s[4] == '.') s.insert(3, "0");
  // A four-digit year loses its century.
  if (s.size() == 10) s.erase(6, 2);
  return s;
}

GefalteterText::GefalteterText(std::string_view text, Fall fall) {
  char* ziel = puffer_.data();
  if (text.size() > puffer_.size()) {
    lang_.resize(text.size());
    ziel = lang_.data();
  }
  const bool gross = fall == Fall::gross;
  for (std::size_t i = 0; i < text.size(); ++i)
    ziel[i] = gross ? plattform::GrossZeichen(text[i]) : plattform::KleinZeichen(text[i]);
  text_ = std::string_view(ziel, text.size());
}

long double AufCentRunden(long double wert) {
  if (!std::isfinite(wert)) return wert;
  // Rounded in the current mode, which is to nearest, ties to even.
  return GanzRunden(wert * 100.0L) * 0.01L;
}

void Kommaeintrag::Umschreiben(std::string& ziel) const {
  ziel.clear();
  for (std::size_t i = 0; i < roh.size(); ++i) {
    char c = roh[i];
    // Inside quotes a quote only ever stands doubled: the pair is one quote.
    if (quotiert && c == '"') ++i;
    if (blankGeschuetzt && c == '^') c = ' ';
    ziel += c;
  }
}

std::string Kommaeintrag::Text() const {
  std::string text;
  Schreiben(text);
  return text;
}

Kommaleser::Kommaleser(std::string_view text, bool blankSchuetzen) : text_(text), blankSchuetzen_(blankSchuetzen) {
  if (blankSchuetzen && text.find(',') == std::string_view::npos) {
    rest_ = Rest::ganzerText;
    return;
  }
  // A NUL ends the text; separators before the first item are skipped.
  const std::size_t nul = text_.find('\0');
  if (nul != std::string_view::npos) text_ = text_.substr(0, nul);
  const auto& klassen = blankSchuetzen_ ? kKlassenBlankGeschuetzt : kKlassen;
  while (pos_ < text_.size() && klassen[static_cast<unsigned char>(text_[pos_])] == kTrenner) ++pos_;
}

bool Kommaleser::Naechster(Kommaeintrag& eintrag) {
  if (rest_ != Rest::keiner) {
    eintrag = Kommaeintrag{};
    if (rest_ == Rest::ganzerText) {
      eintrag.roh = text_;
      pos_ = text_.size();
    } else {
      eintrag.blankGeschuetzt = blankSchuetzen_;
    }
    rest_ = Rest::keiner;
    return true;
  }
  const char* const anfangText = text_.data();
  const char* const ende = anfangText + text_.size();
  const char* p = anfangText + pos_;
  if (p == ende) return false;
  const auto& klassen = blankSchuetzen_ ? kKlassenBlankGeschuetzt : kKlassen;
  const auto klasse = [&klassen](char c) { return klassen[static_cast<unsigned char>(c)]; };
  eintrag.blankGeschuetzt = blankSchuetzen_;
  bool dach = false;
  if (*p == '"') {
    // A quoted item runs to the quote that is not doubled, or to the end.
    const char* const anfang = ++p;
    const char* schluss = ende;
    bool doppelt = false;
    for (; p != ende; ++p) {
      dach = dach || klasse(*p) == kDach;
      if (*p != '"') continue;
      if (p + 1 != ende && p[1] == '"') {
        doppelt = true;
        ++p;
        continue;
      }
      schluss = p++;
      break;
    }
    eintrag.roh = std::string_view(anfang, static_cast<std::size_t>(schluss - anfang));
    eintrag.quotiert = true;
    eintrag.woertlich = !doppelt && !dach;
  } else {
    // Any other item runs up to the next comma or separator.
    const char* const anfang = p;
    for (; p != ende && klasse(*p) < kTrenner; ++p) dach = dach || klasse(*p) == kDach;
    eintrag.roh = std::string_view(anfang, static_cast<std::size_t>(p - anfang));
    eintrag.quotiert = false;
    eintrag.woertlich = !dach;
  }
  // Separators after the item; a comma ends it, and a comma at the very end
  // adds an empty last item.
  while (p != ende && klasse(*p) == kTrenner) ++p;
  if (p != ende && *p == ',') {
    if (p + 1 == ende) rest_ = Rest::leeresLetztes;
    ++p;
    while (p != ende && klasse(*p) == kTrenner) ++p;
  }
  pos_ = static_cast<std::size_t>(p - anfangText);
  return true;
}

std::size_t KommaEintraegeLesen(std::string_view text, bool blankSchuetzen, std::span<Kommaeintrag> posten) {
  std::size_t n = 0;
  const auto ablegen = [&](std::string_view roh) {
    Kommaeintrag& eintrag = posten[n++];
    eintrag.roh = roh;
    eintrag.quotiert = false;
    eintrag.blankGeschuetzt = blankSchuetzen;
    eintrag.woertlich = true;
  };
  if (SchlichtLesen(text, blankSchuetzen, posten.size(), ablegen)) {
    // A text without "," read with blank protection is one whole item, which
    // the reader hands out without blank protection.
    if (blankSchuetzen && n == 1 && posten[0].roh.size() == text.size()) posten[0].blankGeschuetzt = false;
    return n;
  }
  n = 0;
  Kommaleser leser(text, blankSchuetzen);
  while (n < posten.size() && leser.Naechster(posten[n])) ++n;
  return n;
}

namespace {

void KommaTextZerlegen(std::string_view text, bool blankSchuetzen, Ttextfeld& feld) {
  feld.clear();
  feld.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
  if (SchlichtLesen(text, blankSchuetzen, text.size() + 1, [&feld](std::string_view eintrag) { feld.emplace_back(eintrag); })) {
    return;
  }
  feld.clear();
  Kommaleser leser(text, blankSchuetzen);
  for (Kommaeintrag eintrag; leser.Naechster(eintrag);) {
    if (eintrag.woertlich) {
      feld.emplace_back(eintrag.roh);
    } else {
      eintrag.Schreiben(feld.emplace_back());
    }
  }
}

}  // namespace

void KommaTextRohTeilen(std::string_view text, Ttextfeld& feld) { KommaTextZerlegen(text, false, feld); }

Ttextfeld KommaTextRohTeilen(std::string_view text) {
  Ttextfeld feld;
  KommaTextRohTeilen(text, feld);
  return feld;
}

void KommaTextTeilen(std::string_view text, Ttextfeld& feld) { KommaTextZerlegen(text, true, feld); }

Ttextfeld KommaTextTeilen(std::string_view text) {
  Ttextfeld feld;
  KommaTextTeilen(text, feld);
  return feld;
}

void TextTeilenAn(std::string_view text, Ttextfeld& feld, char trenner) {
  feld.clear();
  feld.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), trenner)) + 1);
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t stelle = text.find(trenner, anfang);
    if (stelle == std::string_view::npos) {
      feld.emplace_back(text.substr(anfang));
      return;
    }
    feld.emplace_back(text.substr(anfang, stelle - anfang));
    anfang = stelle + 1;
  }
}

Ttextfeld TextTeilenAn(std::string_view text, char trenner) {
  Ttextfeld feld;
  TextTeilenAn(text, feld, trenner);
  return feld;
}

void TextTeilen(std::string_view text, Ttextfeld& feld, char trenner) {
  if (trenner == ',') {
    KommaTextTeilen(text, feld);
  } else if (text.find(trenner) != std::string_view::npos) {
    TextTeilenAn(text, feld, trenner);
  } else {
    feld.clear();
    feld.emplace_back(text);
  }
}

Ttextfeld TextTeilen(std::string_view text, char trenner) {
  Ttextfeld feld;
  TextTeilen(text, feld, trenner);
  return feld;
}

std::string TextVerbinden(const Ttextfeld& feld, char trenner) {
  std::string ergebnis;
  std::size_t laenge = feld.size();
  for (const auto& eintrag : feld) laenge += eintrag.size();
  ergebnis.reserve(laenge);
  for (std::size_t i = 0; i < feld.size(); ++i) {
    if (i > 0) ergebnis += trenner;
    ergebnis += feld[i];
  }
  return ergebnis;
}

std::string KommaTextVerbinden(const Ttextfeld& feld) { return TextVerbinden(feld, ','); }

std::string KommaTextQuotiertVerbinden(const Ttextfeld& feld) {
  std::string ergebnis;
  // Room for every item quoted and its comma: the text is built in place.
  std::size_t laenge = 3 * feld.size();
  for (const auto& eintrag : feld) laenge += eintrag.size();
  ergebnis.reserve(laenge);
  for (std::size_t i = 0; i < feld.size(); ++i) {
    if (i > 0) ergebnis += ',';
    BeiBedarfQuotiertAnhaengen(ergebnis, feld[i]);
  }
  return ergebnis;
}

std::string AllesErsetzen(std::string_view text, std::string_view alt, std::string_view neu) {
  const std::size_t erste = alt.empty() ? std::string_view::npos : text.find(alt);
  if (erste == std::string_view::npos) return std::string(text);
  std::string ergebnis;
  ergebnis.reserve(text.size() + (neu.size() > alt.size() ? 4 * (neu.size() - alt.size()) : 0));
  std::size_t von = 0;
  for (std::size_t i = erste; i != std::string_view::npos; i = text.find(alt, von)) {
    ergebnis.append(text, von, i - von);
    ergebnis += neu;
    von = i + alt.size();
  }
  ergebnis.append(text, von, std::string_view::npos);
  return ergebnis;
}

void BeiBedarfQuotiertAnhaengen(std::string& ziel, std::string_view text) {
  bool quoten = false;
  for (char c : text) {
    if (c == ',' || IstBisLeerzeichen(c)) {
      quoten = true;
      break;
    }
  }
  if (!quoten) {
    ziel.append(text);
    return;
  }
  ziel += '"';
  ziel.append(text);
  ziel += '"';
}

std::string BeiBedarfQuoten(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size() + 2);
  BeiBedarfQuotiertAnhaengen(ergebnis, text);
  return ergebnis;
}

char ZeichenEntwuerfeln(char zeichen) {
  return Wuerfeltabelle()[static_cast<unsigned char>(zeichen)];
}

std::string Entwuerfeln(std::string_view text) {
  const auto& tabelle = Wuerfeltabelle();
  std::string ergebnis(text);
  for (char& c : ergebnis) c = tabelle[static_cast<unsigned char>(c)];
  return ergebnis;
}

void TextfeldSortieren(Ttextfeld& feld, Tintarray& permutation) {
  const auto n = static_cast<std::ptrdiff_t>(feld.size());
  // Each item's collation key is computed once; comparing keys byte by byte
  // gives the same answers as comparing the items by the locale.
  std::vector<std::string> schluessel;
  schluessel.reserve(feld.size());
  for (const auto& eintrag : feld) schluessel.push_back(plattform::KollationsSchluessel(eintrag, true));
  const auto vor = [&](std::ptrdiff_t a, std::ptrdiff_t b) {
    return schluessel[static_cast<std::size_t>(a)] < schluessel[static_cast<std::size_t>(b)];
  };
  const auto tauschen = [&](std::ptrdiff_t a, std::ptrdiff_t b) {
    std::swap(feld[static_cast<std::size_t>(a)], feld[static_cast<std::size_t>(b)]);
    std::swap(schluessel[static_cast<std::size_t>(a)], schluessel[static_cast<std::size_t>(b)]);
    std::swap(permutation[static_cast<std::size_t>(a)], permutation[static_cast<std::size_t>(b)]);
  };

  // The permutation starts as the identity; one item or none is sorted.
  permutation.resize(feld.size());
  for (std::ptrdiff_t i = 0; i < n; ++i) permutation[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(i);
  if (n <= 1) return;

  // Two items: one comparison.
  if (n == 2) {
    if (vor(1, 0)) tauschen(0, 1);
    return;
  }

  // Halving gaps down to 1; after each swap at a gap, a walk back in steps
  // of one index compares at the same gap.
  std::ptrdiff_t abstand = n - 1;
  while (abstand > 1) {
    abstand /= 2;
    for (std::ptrdiff_t i = 0; i + abstand <= n - 1; ++i) {
      if (vor(i + abstand, i)) tauschen(i, i + abstand);
      std::ptrdiff_t j = i;
      while (j - abstand >= 0) {
        if (vor(j, j - abstand)) {
          tauschen(j, j - abstand);
          --j;
        } else {
          break;
        }
      }
    }
  }
}

void ZahlAnhaengen(Tintarray& feld, std::int32_t zahl) { feld.push_back(zahl); }

void TextAnhaengen(Ttextfeld& feld, std::string_view text) { feld.emplace_back(text); }

std::int32_t TextZuZahl(std::string_view text) {
  // The common case, one to nine digits and nothing else, stays in range and
  // needs none of the steps below.
  if (!text.empty() && text.size() <= 9) {
    std::int32_t ziffern = 0;
    std::size_t i = 0;
    for (; i < text.size() && IstZiffer(text[i]); ++i) ziffern = ziffern * 10 + (text[i] - '0');
    if (i == text.size()) return ziffern;
  }
  std::size_t pos = 0;
  while (pos < text.size() && IstBisLeerzeichen(text[pos])) ++pos;
  // The sign: the result is the negative of the absolute value read.
  const bool negativ = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;

  std::int64_t wert = 0;
  const auto rest = text.substr(pos);
  const bool hex = !rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X');
  const bool hex0x = rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
  if (hex || hex0x) {
    // Hexadecimal: up to 32 bits, read as a signed 32-bit pattern.
    pos += hex0x ? 2 : 1;
    std::uint32_t bits = 0;
    while (pos < text.size() && HexWert(text[pos]) >= 0) {
      if (bits > 0x0FFFFFFFu) break;
      bits = bits * 16u + static_cast<std::uint32_t>(HexWert(text[pos]));
      ++pos;
    }
    wert = static_cast<std::int32_t>(bits);
  } else {
    // Decimal: stops before the value would leave the 32-bit range.
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    while (pos < text.size() && IstZiffer(text[pos])) {
      const std::int64_t neu = wert * 10 + (text[pos] - '0');
      if (neu > grenze) break;
      wert = neu;
      ++pos;
    }
  }
  if (negativ) wert = -(wert < 0 ? -wert : wert);
  if (wert < std::numeric_limits<std::int32_t>::min()) wert = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(wert);
}

namespace {

// The powers of ten from 10^0 to 10^27, each exact in long double (5^27 needs
// 63 bits).
constexpr int kExaktePotenzen = 28;
constexpr std::array<long double, kExaktePotenzen> ZehnerPotenzen() {
  std::array<long double, kExaktePotenzen> p{};
  long double w = 1.0L;
  for (auto& e : p) {
    e = w;
    w *= 10.0L;
  }
  return p;
}
constexpr std::array<long double, kExaktePotenzen> kZehnerPotenzen = ZehnerPotenzen();

// The common number read straight from the text, blanks skipped and the
// comma taken as the point: an optional sign, then digits with at most one
// point, at most 19 digits, and no exponent letter after them. True with its
// value (0 when no digit comes); false when the text needs the full reading.
bool EinfacheZahlLesen(std::string_view text, long double& wert) {
  std::size_t pos = 0;
  const auto naechstes = [&]() -> char {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return pos < text.size() ? text[pos] : '\0';
  };
  const char vorzeichen = naechstes();
  const bool negativ = vorzeichen == '-';
  if (negativ || vorzeichen == '+') ++pos;
  std::uint64_t ziffern = 0;
  int anzahl = 0;
  int nachkomma = 0;
  bool punkt = false;
  for (char c = naechstes(); pos < text.size(); c = naechstes()) {
    if (IstZiffer(c)) {
      if (++anzahl > 19) return false;
      ziffern = ziffern * 10 + static_cast<std::uint64_t>(c - '0');
      if (punkt) ++nachkomma;
    } else if ((c == '.' || c == ',') && !punkt) {
      punkt = true;
    } else {
      break;
    }
    ++pos;
  }
  if (anzahl == 0) {
    wert = 0.0L;
    return true;
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) return false;
  const long double betrag = static_cast<long double>(ziffern) / kZehnerPotenzen[static_cast<std::size_t>(nachkomma)];
  wert = negativ ? -betrag : betrag;
  return true;
}

}  // namespace

long double TextZuZahlReal(std::string_view text) {
  // Most texts are plain decimals, read without a copy.
  long double einfach = 0.0L;
  if (EinfacheZahlLesen(text, einfach)) return einfach;
  // The rest (an exponent letter, more than 19 digits) is read by from_chars
  // from a copy without blanks and with the point.
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    s += c == ',' ? '.' : c;
  }
  // Find the number at the start: sign, digits, fraction, exponent.
  std::size_t pos = 0;
  const bool plus = !s.empty() && s[0] == '+';
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) ++pos;
  const std::size_t zahlAnfang = pos;
  std::size_t ziffern = 0;
  while (pos < s.size() && IstZiffer(s[pos])) ++pos, ++ziffern;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    while (pos < s.size() && IstZiffer(s[pos])) ++pos, ++ziffern;
  }
  if (ziffern == 0) return 0.0L;
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
    std::size_t e = pos + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    if (e < s.size() && IstZiffer(s[e])) {
      while (e < s.size() && IstZiffer(s[e])) ++e;
      pos = e;
    }
  }
  // from_chars reads in long double without regard to the locale; it takes no
  // "+", so a plus sign is skipped.
  long double wert = 0.0L;
  const char* anfang = s.data() + (plus ? zahlAnfang : 0);
  const auto [ende, fehler] = std::from_chars(anfang, s.data() + pos, wert, std::chars_format::general);
  if (fehler == std::errc::result_out_of_range) {
    // Beyond the range of long double: the sign of the text with infinity or 0.
    const bool negativ = !s.empty() && s[0] == '-';
    bool grossExponent = true;
    const std::size_t e = s.find_first_of("eE");
    if (e != std::string::npos && e + 1 < pos && s[e + 1] == '-') grossExponent = false;
    const long double betrag = grossExponent ? std::numeric_limits<long double>::infinity() : 0.0L;
    return negativ ? -betrag : betrag;
  }
  if (fehler != std::errc{} || ende != s.data() + pos) return 0.0L;
  return wert;
}

std::string ZahlAuffuellen(std::int64_t zahl, int breite, char fuellzeichen) {
  std::string text = std::to_string(zahl);
  if (breite > 0 && text.size() < static_cast<std::size_t>(breite)) {
    text.insert(0, static_cast<std::size_t>(breite) - text.size(), fuellzeichen);
  }
  return text;
}

void NichtsTun() {}
