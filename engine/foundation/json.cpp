// The line writer of the result document. Each public operation appends whole
// lines to the one buffer `rumpf`, each after a CR but the first; JsonText
// puts the braces around them. See json.h for the line forms.
#include "engine/foundation/json.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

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
Ttextfeld Teilen(std::string_view text, std::string_view trenner) {
  if (IstLeer(trenner)) return KommaTextTeilen(text);
  return TextTeilenAn(text, trenner.front());
}

// The escape of every byte of a text value: empty for a byte copied as it
// stands. One pass gives the same result as the ordered replacements: no
// replacement produces a character that a later one would touch again,
// except the backslashes it introduces, and the backslash rule comes first.
struct TMaskentabelle {
  std::array<std::string_view, 256> ersatz{};
  TMaskentabelle() {
    ersatz['\\'] = "\\\\";
    ersatz['/'] = "\\/";
    ersatz['"'] = "\\\"";
    ersatz['\r'] = "\\r";
    ersatz['\n'] = "\\n";
    ersatz['\f'] = "\\f";
    ersatz['\b'] = "\\b";
    ersatz['\t'] = "\\t";
    // The umlauts and sharp s of Windows-1252 as \u escapes (\u00XX).
    ersatz[0xE4] = "\\u00E4";
    ersatz[0xF6] = "\\u00F6";
    ersatz[0xFC] = "\\u00FC";
    ersatz[0xC4] = "\\u00C4";
    ersatz[0xD6] = "\\u00D6";
    ersatz[0xDC] = "\\u00DC";
    ersatz[0xDF] = "\\u00DF";
  }
};

const TMaskentabelle kMasken;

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

// The text masked for a JSON string, appended to `aus`: runs of bytes that
// stay as they are go over in one piece. Eight bytes at a time are tested at
// once; only a group that may hold a byte to escape is looked at byte by
// byte.
void MaskiertAnhaengen(std::string& aus, std::string_view text) {
  const char* const daten = text.data();
  const std::size_t laenge = text.size();
  std::size_t lauf = 0;
  const auto pruefen = [&](std::size_t i) {
    const std::string_view ersatz = kMasken.ersatz[static_cast<unsigned char>(daten[i])];
    if (ersatz.empty()) return;
    aus.append(daten + lauf, i - lauf);
    aus += ersatz;
    lauf = i + 1;
  };
  std::size_t i = 0;
  for (; i + 8 <= laenge; i += 8) {
    std::uint64_t gruppe = 0;
    std::memcpy(&gruppe, daten + i, sizeof gruppe);
    if (!KannMaskeBrauchen(gruppe)) continue;
    for (std::size_t k = i; k < i + 8; ++k) pruefen(k);
  }
  for (; i < laenge; ++i) pruefen(i);
  aus.append(daten + lauf, laenge - lauf);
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
// column), ":" and, for a text value, the opening quote.
std::string Feldanfang(std::string_view schluessel, bool erste) {
  std::string anfang;
  anfang += kZeilentrenner;
  anfang += erste ? ' ' : ',';
  const bool roh = IstRoheSpalte(schluessel);
  ZitiertAnhaengen(anfang, roh ? schluessel.substr(1) : schluessel, false);
  anfang += ':';
  if (!roh) anfang += '"';
  return anfang;
}

// One element: the opening line, one line per column, the closing line.
template <class Werte>
void ObjektSchreiben(tJSON& json, const Werte& felder) {
  // Element opening: "{" for the first element of the array, ",{" after.
  ZeileBeginnen(json);
  if (json.feldstart) {
    json.rumpf += '{';
    json.feldstart = false;
  } else {
    json.rumpf += ",{";
  }

  // One line per column; with nixweg the first field is always written.
  for (std::size_t i = 0; i < json.kopf.size(); ++i) {
    const std::string_view wert = felder[i];
    if (i > 0 && json.nixweg && IstLeer(wert)) continue;
    json.rumpf += json.feldanfaenge[i];
    if (IstRoheSpalte(json.kopf[i])) {
      // A "#" key carries a raw value (a number or nested JSON).
      json.rumpf += wert;
    } else {
      MaskiertAnhaengen(json.rumpf, wert);
      json.rumpf += '"';
    }
  }

  json.rumpf += kZeilentrenner;
  json.rumpf += '}';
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
  aus.reserve(text.size() + text.size() / 8);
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

void JsonFeldStart(tJSON& json, std::string_view schluessel, std::string_view kopftext,
                   std::string_view trenner) {
  json.kopf = Teilen(kopftext, trenner);
  json.feldanfaenge.clear();
  for (std::size_t i = 0; i < json.kopf.size(); ++i) json.feldanfaenge.push_back(Feldanfang(json.kopf[i], i == 0));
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
  json.feldanfaenge.clear();
  json.rumpf.clear();
  return text;
}

std::string ErgebnisEintrag(std::string_view eintrag) {
  if (eintrag == "+" || eintrag == ".") return " ";
  return Getrimmt(eintrag);
}

void ZahnreiheFuerErgebnis(std::string_view zahnreihe, Tplan& eintraege) {
  const Ttextfeld teile = KommaTextTeilen(zahnreihe);
  // Fewer than 32 items: the entries stay as they were.
  if (teile.size() < static_cast<std::size_t>(Tplan::Anzahl)) return;
  for (int i = 1; i <= Tplan::Anzahl; ++i) {
    eintraege[i] = ErgebnisEintrag(teile[static_cast<std::size_t>(i - 1)]);
  }
}
