// The line writer of the result document. Each public operation appends whole
// lines to `rumpf`; JsonText joins them. See json.h for the line forms.
#include "engine/foundation/json.h"


namespace {

constexpr char kZeilentrenner = '\r';

// The prefix of a top-level line: none for the document's first line and
// after a group start, else a comma. The group start is used up by the next
// top-level line, the document's first line included.
std::string Praefix(tJSON& json) {
  if (json.gruppestart) {
    json.gruppestart = false;
    return {};
  }
  if (json.rumpf.empty()) return {};
  return ",";
}

// Header and values are split alike: as a comma text when no separator is
// given, else at each occurrence of the separator's first character.
Ttextfeld Teilen(std::string_view text, std::string_view trenner) {
  if (IstLeer(trenner)) return KommaTextTeilen(text);
  return TextTeilenAn(text, trenner.front());
}

std::string Zitiert(std::string_view text) {
  std::string aus;
  aus.reserve(text.size() + 2);
  aus += '"';
  aus += text;
  aus += '"';
  return aus;
}

// The text masked for a JSON string, appended to `aus`. One pass gives the
// same result as the ordered replacements: no replacement produces a
// character that a later one would touch again, except the backslashes it
// introduces, and the backslash rule comes first.
void MaskiertAnhaengen(std::string& aus, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : text) {
    switch (static_cast<unsigned char>(c)) {
      case '\\': aus += "\\\\"; break;
      case '/': aus += "\\/"; break;
      case '"': aus += "\\\""; break;
      case '\r': aus += "\\r"; break;
      case '\n': aus += "\\n"; break;
      case '\f': aus += "\\f"; break;
      case '\b': aus += "\\b"; break;
      case '\t': aus += "\\t"; break;
      // The umlauts and sharp s of Windows-1252 as \u escapes (\u00XX).
      case 0xE4: case 0xF6: case 0xFC: case 0xC4: case 0xD6: case 0xDC: case 0xDF: {
        const auto b = static_cast<unsigned char>(c);
        aus += "\\u00";
        aus += kHex[b >> 4];
        aus += kHex[b & 0xF];
        break;
      }
      default: aus += c;
    }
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

// One element: the opening line, one line per column, the closing line.
void ObjektSchreiben(tJSON& json, const Ttextfeld& felder) {
  // Element opening: "{" for the first element of the array, ",{" after.
  if (json.feldstart) {
    json.rumpf.emplace_back("{");
    json.feldstart = false;
  } else {
    json.rumpf.emplace_back(",{");
  }

  // One line per column; with nixweg the first field is always written.
  for (std::size_t i = 0; i < json.kopf.size(); ++i) {
    const std::string& schluessel = json.kopf[i];
    const std::string& wert = felder[i];
    if (i > 0 && json.nixweg && IstLeer(wert)) continue;
    std::string zeile;
    zeile.reserve(schluessel.size() + wert.size() + 8);
    zeile += i == 0 ? ' ' : ',';
    if (!schluessel.empty() && schluessel.front() == '#') {
      // A "#" key carries a raw value (a number or nested JSON).
      ZitiertAnhaengen(zeile, std::string_view(schluessel).substr(1), false);
      zeile += ':';
      zeile += wert;
    } else {
      ZitiertAnhaengen(zeile, schluessel, false);
      zeile += ':';
      ZitiertAnhaengen(zeile, wert, true);
    }
    json.rumpf.push_back(std::move(zeile));
  }

  json.rumpf.emplace_back("}");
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
  return true;
}

void JsonPaar(tJSON& json, std::string_view schluessel, std::string_view wert) {
  // A blank value is left out with nixweg, and the group start stays.
  if (json.nixweg && IstLeer(wert)) return;
  std::string zeile = Praefix(json);
  zeile.reserve(zeile.size() + schluessel.size() + wert.size() + 6);
  ZitiertAnhaengen(zeile, schluessel, false);
  zeile += ':';
  if (JsonIstZahl(wert)) {
    zeile += wert;
  } else {
    ZitiertAnhaengen(zeile, wert, true);
  }
  json.rumpf.push_back(std::move(zeile));
}

void JsonFeldStart(tJSON& json, std::string_view schluessel, std::string_view kopftext,
                   std::string_view trenner) {
  json.kopf = Teilen(kopftext, trenner);
  json.rumpf.push_back(Praefix(json) + Zitiert(schluessel) + ":[");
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


void JsonFeldEnde(tJSON& json) { json.rumpf.emplace_back("]"); }

std::string JsonText(tJSON& json) {
  std::size_t laenge = 2;
  for (const std::string& zeile : json.rumpf) laenge += zeile.size() + 1;
  std::string text;
  text.reserve(laenge);
  text += '{';
  for (std::size_t i = 0; i < json.rumpf.size(); ++i) {
    if (i > 0) text += kZeilentrenner;
    text += json.rumpf[i];
  }
  text += '}';
  json.kopf.clear();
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
