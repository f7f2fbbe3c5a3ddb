// The line writer of the result document. Each public operation appends whole
// lines to the one buffer `rumpf`, each after a CR but the first; JsonText
// puts the braces around them. See json.h for the line forms.
#include "engine/foundation/json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/foundation/zahnschema.h"

namespace {

constexpr char kZeilentrenner = '\r';

// Room for a whole result document, so that the buffer seldom grows.
constexpr std::size_t kDokumentVorrat = 64 * 1024;

// Starts a new line at the end of `rumpf`: a CR before every line but the
// first.
void ZeileBeginnen(tJSON& json) {
  if (!json.rumpf.empty()) json.rumpf += kZeilentrenner;
}

// Starts a top-level line with its prefix: none for the document's first line
// and after a group start, else a comma. The group start is used up by the
// next top-level line, the document's first line included.
void TopZeileBeginnen(tJSON& json) {
  const bool ersteZeile = json.rumpf.empty();
  ZeileBeginnen(json);
  if (json.gruppestart) {
    json.gruppestart = false;
    return;
  }
  if (!ersteZeile) json.rumpf += ',';
}

// Header and values are split alike: as a comma text when no separator is
// given, else at each occurrence of the separator's first character.
void Teilen(std::string_view text, std::string_view trenner, Ttextfeld& teile) {
  if (IstLeer(trenner)) {
    KommaTextTeilen(text, teile);
  } else {
    TextTeilenAn(text, teile, trenner.front());
  }
}

Ttextfeld Teilen(std::string_view text, std::string_view trenner) {
  Ttextfeld teile;
  Teilen(text, trenner, teile);
  return teile;
}

// The masked form of every byte of a text value: the byte itself for a byte
// copied as it stands (length 1), else its escape (at most six bytes),
// padded to eight so that every byte goes over in one fixed-size copy and
// the write position moves on by its length: no test per byte. The texts
// and the lengths stand in two tables of their own, each looked up by the
// byte alone. One pass gives the same result as the ordered replacements: no
// replacement produces a character that a later one would touch again,
// except the backslashes it introduces, and the backslash rule comes first.
struct TMaskentabelle {
  std::array<std::array<char, 8>, 256> text{};
  std::array<std::uint8_t, 256> laenge{};
  TMaskentabelle() {
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
      text[byte][0] = static_cast<char>(byte);
      laenge[byte] = 1;
    }
    Setzen('\\', "\\\\");
    Setzen('/', "\\/");
    Setzen('"', "\\\"");
    Setzen('\r', "\\r");
    Setzen('\n', "\\n");
    Setzen('\f', "\\f");
    Setzen('\b', "\\b");
    Setzen('\t', "\\t");
    // The umlauts and sharp s of Windows-1252 as \u escapes (\u00XX).
    Setzen(0xE4, "\\u00E4");
    Setzen(0xF6, "\\u00F6");
    Setzen(0xFC, "\\u00FC");
    Setzen(0xC4, "\\u00C4");
    Setzen(0xD6, "\\u00D6");
    Setzen(0xDC, "\\u00DC");
    Setzen(0xDF, "\\u00DF");
  }
  void Setzen(unsigned char byte, std::string_view ersatz) {
    std::memcpy(text[byte].data(), ersatz.data(), ersatz.size());
    laenge[byte] = static_cast<std::uint8_t>(ersatz.size());
  }
};

const TMaskentabelle kMasken;

// The longest escape of one byte, and the bytes a fixed-size copy of a
// byte's masked form may write beyond it.
constexpr std::size_t kErsatzHoechstens = 6;
constexpr std::size_t kErsatzUeberhang = 8 - kErsatzHoechstens;

// Room enough for the masked form of `laenge` bytes.
constexpr std::size_t MaskiertHoechstens(std::size_t laenge) {
  return laenge * kErsatzHoechstens + kErsatzUeberhang;
}

constexpr std::uint64_t kJedesByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHoheBits = 0x8080808080808080ULL;

// True when one of the eight bytes of `w` is zero.
constexpr bool HatNullbyte(std::uint64_t w) { return ((w - kJedesByte) & ~w & kHoheBits) != 0; }

// True when one of the eight bytes of `w` may need an escape: a byte above
// 127 (the umlauts), a control character, a backslash, a slash or a double
// quote. False means that every byte stays as it is.
constexpr bool KannMaskeBrauchen(std::uint64_t w) {
  const bool hochOderSteuer = ((w | ((w - kJedesByte * 0x20) & ~w)) & kHoheBits) != 0;
  return hochOderSteuer || HatNullbyte(w ^ (kJedesByte * '\\')) || HatNullbyte(w ^ (kJedesByte * '/')) ||
         HatNullbyte(w ^ (kJedesByte * '"'));
}

// Writes the masked form of one byte at `ziel`, which has room for eight
// bytes; returns the end of what it stands for.
inline char* ByteMaskiertSchreiben(char* ziel, unsigned char c) {
  std::memcpy(ziel, kMasken.text[c].data(), 8);
  return ziel + kMasken.laenge[c];
}

// Writes the bytes from `quelle` to `ende` masked one by one at `ziel`, which
// has room for MaskiertHoechstens(ende - quelle) bytes; returns the end of
// what it wrote.
inline char* BytesMaskiertSchreiben(char* ziel, const unsigned char* quelle, const unsigned char* ende) {
  for (; quelle < ende; ++quelle) ziel = ByteMaskiertSchreiben(ziel, *quelle);
  return ziel;
}

// Writes the text masked for a JSON string at `ziel`, which has room for
// MaskiertHoechstens(text.size()) bytes; returns the end of what it wrote.
// Eight bytes are taken at a time: a group that holds no byte needing an
// escape goes over in one copy, any other group byte by byte through the
// table. The bytes after the last whole group go through the table too.
char* MaskiertSchreiben(char* ziel, std::string_view text) {
  const auto* quelle = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const ende = quelle + text.size();
  for (; ende - quelle >= 8; quelle += 8) {
    std::uint64_t gruppe = 0;
    std::memcpy(&gruppe, quelle, sizeof gruppe);
    if (KannMaskeBrauchen(gruppe)) {
      ziel = BytesMaskiertSchreiben(ziel, quelle, quelle + 8);
    } else {
      // Room: at least eight bytes are left, so at least six times as many
      // bytes of room.
      std::memcpy(ziel, &gruppe, sizeof gruppe);
      ziel += sizeof gruppe;
    }
  }
  return BytesMaskiertSchreiben(ziel, quelle, ende);
}

// MaskiertSchreiben for a field value: most values (counts, teeth, codes,
// amounts) are shorter than a group and are written here in place.
inline char* FeldMaskiertSchreiben(char* ziel, std::string_view text) {
  if (text.size() >= 8) return MaskiertSchreiben(ziel, text);
  const auto* quelle = reinterpret_cast<const unsigned char*>(text.data());
  return BytesMaskiertSchreiben(ziel, quelle, quelle + text.size());
}

char* Schreiben(char* ziel, std::string_view text) {
  std::memcpy(ziel, text.data(), text.size());
  return ziel + text.size();
}

// The writing of one piece of output at the end of a text: room for at most
// `hoechstens` bytes is taken at once, the bytes are written through a
// pointer, and Fertig cuts the text to what was written.
class TAnhang {
 public:
  TAnhang(std::string& text, std::size_t hoechstens) : text_(text), alt_(text.size()) {
    text_.resize(alt_ + hoechstens);
    ziel = text_.data() + alt_;
  }
  void Fertig() { text_.resize(static_cast<std::size_t>(ziel - text_.data())); }

  char* ziel;

 private:
  std::string& text_;
  std::size_t alt_;
};

// The masked text appended to `aus`, in pieces, so that the room taken ahead
// stays small also for a long text.
void MaskiertAnhaengen(std::string& aus, std::string_view text) {
  constexpr std::size_t kStueck = 256;
  while (!text.empty()) {
    const std::string_view stueck = text.substr(0, kStueck);
    TAnhang anhang(aus, MaskiertHoechstens(stueck.size()));
    anhang.ziel = MaskiertSchreiben(anhang.ziel, stueck);
    anhang.Fertig();
    text.remove_prefix(stueck.size());
  }
}

// '"' + text + '"' appended to `aus`, the text masked or as it stands.
void ZitiertAnhaengen(std::string& aus, std::string_view text, bool maskiert) {
  aus += '"';
  if (maskiert) {
    MaskiertAnhaengen(aus, text);
  } else {
    aus += text;
  }
  aus += '"';
}

// The field-count check, the writer's only error.
void FeldzahlPruefen(const tJSON& json, std::size_t anzahl, std::string_view werte) {
  if (anzahl != json.kopf.size()) {
    throw JsonFeldwertFehler("JSON_Feldwert: " + std::to_string(anzahl) + "<>" + std::to_string(json.kopf.size()) +
                             "Wert=" + std::string(werte));
  }
}

// A column whose value is written as it stands: its name begins with "#".
bool IstRoheSpalte(std::string_view schluessel) { return !schluessel.empty() && schluessel.front() == '#'; }

// The field line of a column up to its value: CR, the separator (a blank for
// the first column, else a comma), the quoted key (without its "#" for a raw
// column), ":" and, for a text value, the opening quote. Written into
// `anfang`, whose room is used again.
void FeldanfangSetzen(std::string& anfang, std::string_view schluessel, bool erste) {
  anfang.clear();
  anfang += kZeilentrenner;
  anfang += erste ? ' ' : ',';
  const bool roh = IstRoheSpalte(schluessel);
  ZitiertAnhaengen(anfang, roh ? schluessel.substr(1) : schluessel, false);
  anfang += ':';
  if (!roh) anfang += '"';
}

// The column of the open array for a column name: its field start in the
// fixed room when it fits, else in its text.
void SpalteSetzen(tJsonSpalte& spalte, std::string_view schluessel, bool erste) {
  FeldanfangSetzen(spalte.lang, schluessel, erste);
  spalte.laenge = spalte.lang.size();
  spalte.roh = IstRoheSpalte(schluessel);
  if (spalte.laenge <= tJsonSpalte::kRaum) {
    spalte.kurz.fill('\0');
    std::memcpy(spalte.kurz.data(), spalte.lang.data(), spalte.laenge);
    spalte.lang.clear();
  }
}

// The room a column's field start takes in an element: the fixed room, or
// its length when it is longer.
std::size_t Feldanfangsraum(const tJsonSpalte& spalte) { return std::max(spalte.laenge, tJsonSpalte::kRaum); }

// Writes a column's field start at `ziel`, which has Feldanfangsraum bytes of
// room; returns the end of the field start.
char* FeldanfangSchreiben(char* ziel, const tJsonSpalte& spalte) {
  if (spalte.laenge <= tJsonSpalte::kRaum) {
    std::memcpy(ziel, spalte.kurz.data(), tJsonSpalte::kRaum);
    return ziel + spalte.laenge;
  }
  return Schreiben(ziel, spalte.lang);
}

// One element: the opening line, one line per column, the closing line, all
// written into room taken once for the whole element.
template <class Werte>
void ObjektSchreiben(tJSON& json, const Werte& felder) {
  const std::size_t spalten = json.spalten.size();
  // Room: opening and closing lines, the field starts and, per column, its
  // masked value (MaskiertHoechstens of its length) and the closing quote.
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < spalten; ++i) zeichen += std::string_view(felder[i]).size();
  const std::size_t hoechstens =
      6 + json.spaltenraum + zeichen * kErsatzHoechstens + spalten * (kErsatzUeberhang + 1);
  const bool ersteZeile = json.rumpf.empty();
  TAnhang anhang(json.rumpf, hoechstens);
  char* z = anhang.ziel;

  // Element opening: "{" for the first element of the array, ",{" after.
  if (!ersteZeile) *z++ = kZeilentrenner;
  if (json.feldstart) {
    json.feldstart = false;
  } else {
    *z++ = ',';
  }
  *z++ = '{';

  // One line per column; with nixweg the first field is always written.
  // The writer's settings are read once: the bytes written go through a
  // char pointer, which may alias them as far as the compiler knows.
  const bool nixweg = json.nixweg;
  const tJsonSpalte* const spaltenliste = json.spalten.data();
  for (std::size_t i = 0; i < spalten; ++i) {
    const std::string_view wert = felder[i];
    if (i > 0 && nixweg && IstLeer(wert)) continue;
    const tJsonSpalte& spalte = spaltenliste[i];
    z = FeldanfangSchreiben(z, spalte);
    if (spalte.roh) {
      // A "#" key carries a raw value (a number or nested JSON).
      z = Schreiben(z, wert);
    } else {
      z = FeldMaskiertSchreiben(z, wert);
      *z++ = '"';
    }
  }

  *z++ = kZeilentrenner;
  *z++ = '}';
  anhang.ziel = z;
  anhang.Fertig();
}

}  // namespace

bool JsonIstZahl(std::string_view wert) {
  if (wert.empty() || wert.size() > 9 || wert.front() == '0') return false;
  for (char c : wert) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string JsonMaskieren(std::string_view text) {
  std::string aus;
  MaskiertAnhaengen(aus, text);
  return aus;
}

bool JsonAnfang(tJSON& json) {
  // Lines still pending: the caller writes nothing.
  if (!json.rumpf.empty()) return false;
  json = tJSON{};
  json.rumpf.reserve(kDokumentVorrat);
  return true;
}

void JsonPaar(tJSON& json, std::string_view schluessel, std::string_view wert) {
  // A blank value is left out with nixweg, and the group start stays.
  if (json.nixweg && IstLeer(wert)) return;
  TopZeileBeginnen(json);
  ZitiertAnhaengen(json.rumpf, schluessel, false);
  json.rumpf += ':';
  if (JsonIstZahl(wert)) {
    json.rumpf += wert;
  } else {
    ZitiertAnhaengen(json.rumpf, wert, true);
  }
}

TJsonPaarStand JsonPaarOeffnen(tJSON& json, std::string_view schluessel) {
  // The line is begun as for a quoted value; the closing half takes it back
  // or drops the quotes when the value turns out blank or a number.
  TJsonPaarStand stand{json.rumpf.size(), 0, json.gruppestart};
  TopZeileBeginnen(json);
  ZitiertAnhaengen(json.rumpf, schluessel, false);
  json.rumpf += ":\"";
  stand.wertanfang = json.rumpf.size();
  return stand;
}

void JsonPaarSchliessen(tJSON& json, const TJsonPaarStand& stand) {
  const std::string_view wert = std::string_view(json.rumpf).substr(stand.wertanfang);
  if (json.nixweg && IstLeer(wert)) {
    // A blank value is left out with nixweg, and the group start stays.
    json.rumpf.resize(stand.zeilenanfang);
    json.gruppestart = stand.gruppestart;
    return;
  }
  if (JsonIstZahl(wert)) {
    // A number goes without quotes.
    json.rumpf.erase(stand.wertanfang - 1, 1);
    return;
  }
  json.rumpf += '"';
}

namespace {

// The source of a column list: the header text and, after a NUL that no
// header holds, the separator.
void KopfquelleSetzen(std::string& quelle, std::string_view kopftext, std::string_view trenner) {
  quelle.assign(kopftext);
  quelle += '\0';
  quelle += trenner;
}

bool IstKopfquelle(const std::string& quelle, std::string_view kopftext, std::string_view trenner) {
  return quelle.size() == kopftext.size() + 1 + trenner.size() && quelle.starts_with(kopftext) &&
         quelle[kopftext.size()] == '\0' && quelle.ends_with(trenner);
}

}  // namespace

void JsonFeldStart(tJSON& json, std::string_view schluessel, std::string_view kopftext,
                   std::string_view trenner) {
  // The column lists of the array before take the new columns, their room
  // used again; the same header again keeps them as they are.
  if (!IstKopfquelle(json.kopfquelle, kopftext, trenner) || json.spalten.size() != json.kopf.size()) {
    Teilen(kopftext, trenner, json.kopf);
    const std::size_t spalten = json.kopf.size();
    json.spalten.resize(spalten);
    json.spaltenraum = 0;
    for (std::size_t i = 0; i < spalten; ++i) {
      SpalteSetzen(json.spalten[i], json.kopf[i], i == 0);
      json.spaltenraum += Feldanfangsraum(json.spalten[i]);
    }
    KopfquelleSetzen(json.kopfquelle, kopftext, trenner);
  }
  TopZeileBeginnen(json);
  ZitiertAnhaengen(json.rumpf, schluessel, false);
  json.rumpf += ":[";
  json.feldstart = true;
}

void JsonObjekt(tJSON& json, std::string_view werte, std::string_view trenner) {
  const Ttextfeld felder = Teilen(werte, trenner);
  FeldzahlPruefen(json, felder.size(), werte);
  ObjektSchreiben(json, felder);
}

void JsonObjekt(tJSON& json, const Ttextfeld& werte) {
  // The message's values text is built only when the check fails.
  if (werte.size() != json.kopf.size()) FeldzahlPruefen(json, werte.size(), TextVerbinden(werte, '\\'));
  ObjektSchreiben(json, werte);
}

void JsonObjekt(tJSON& json, std::span<const std::string_view> werte) {
  if (werte.size() != json.kopf.size()) {
    FeldzahlPruefen(json, werte.size(), TextVerbinden(Ttextfeld(werte.begin(), werte.end()), '\\'));
  }
  ObjektSchreiben(json, werte);
}

void JsonFeldEnde(tJSON& json) {
  ZeileBeginnen(json);
  json.rumpf += ']';
}

std::string JsonText(tJSON& json) {
  // The braces go around the lines in their own buffer, which the reserve
  // taken at the start leaves room for: no second buffer of the document's
  // size.
  std::string text = std::move(json.rumpf);
  text.insert(text.begin(), '{');
  text += '}';
  json.kopf.clear();
  json.spalten.clear();
  json.spaltenraum = 0;
  json.kopfquelle.clear();
  json.rumpf.clear();
  return text;
}

namespace {

// ErgebnisEintrag as a view: into the entry itself, or the blank.
std::string_view ErgebnisAnsicht(std::string_view eintrag) {
  if (eintrag == "+" || eintrag == ".") return " ";
  return OhneRand(eintrag);
}

}  // namespace

std::string ErgebnisEintrag(std::string_view eintrag) { return std::string(ErgebnisAnsicht(eintrag)); }

void ZahnreiheFuerErgebnis(std::string_view zahnreihe, Tplan& eintraege) {
  // The first 32 items are read in place; fewer than 32 items leave the
  // entries as they were.
  Zahnreiheneintraege posten;
  if (!ZahnreiheEintraegeLesen(zahnreihe, posten)) return;
  std::string puffer;
  for (int i = 1; i <= Tplan::Anzahl; ++i) {
    // ErgebnisEintrag, written into the entry's own storage.
    eintraege[i].assign(ErgebnisAnsicht(posten[static_cast<std::size_t>(i - 1)].Ansicht(puffer)));
  }
}
