// The practice files' XML read with expat. This unit finds the encoding
// (mark, declared label, or the bytes themselves) and turns the bytes into
// UTF-8, which expat is told to read, the declaration blanked out (its label
// is used, its other parts change nothing); expat judges the rest
// (well-formedness, references, CDATA), after an "&" that begins no
// reference has become "&amp;". Entities no declaration names come
// back as skipped (a foreign DTD, read as empty, makes them so) and are
// decoded here or kept as written; no external entity is ever fetched. This
// unit keeps a stack of the open elements and, when an element closes that
// held no element, turns its gathered character data into a line
// "name=value". The text is UTF-8 until the finished line, which is
// Windows-1252.
#include "engine/foundation/xml.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/cp1252.h"
#include "platform/dateilesen.h"
#include "platform/kollation.h"
#include "platform/zeichenkodierung.h"

bool DateiTextLesen(const std::string& dateiname, std::string& text) {
  // Only a regular file is read, opened without waiting: a folder, a pipe or
  // a device in the file's place counts as missing and never blocks.
  std::string roh;
  if (!plattform::RegulaereDateiLesen(dateiname, roh)) return false;
  text = TextAusBytes(roh);
  return true;
}

std::string TextAusBytes(std::string_view b) {
  if (b.starts_with("\xEF\xBB\xBF")) return plattform::Utf8ZuCp1252(b.substr(3));
  if (b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF")) {
    const bool klein = b[0] == '\xFF';
    std::u16string utf16;
    utf16.reserve(b.size() / 2);
    for (std::size_t i = 2; i + 1 < b.size(); i += 2) {
      const auto erstes = static_cast<unsigned char>(b[i]);
      const auto zweites = static_cast<unsigned char>(b[i + 1]);
      utf16 += static_cast<char16_t>(klein ? (zweites << 8 | erstes) : (erstes << 8 | zweites));
    }
    return plattform::Utf16ZuCp1252(utf16);
  }
  return std::string(b);
}

namespace {

// XML's white space: blank, tab, CR, LF.
bool IstXmlLeerraum(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The value of character data as XML Schema's white-space facet "collapse"
// gives it: the ends trimmed, every inner run one blank.
std::string Zusammengefasst(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  bool lueckeOffen = false;
  for (const char c : text) {
    if (IstXmlLeerraum(c)) {
      lueckeOffen = !aus.empty();
      continue;
    }
    if (lueckeOffen) aus += ' ';
    lueckeOffen = false;
    aus += c;
  }
  return aus;
}

// The XML declaration at the start of a text: "<?xml" in any letter case,
// then white space or "?", up to the first "?>".
struct Deklaration {
  bool da = false;      // the text begins with one
  bool ganz = false;    // and it ends ("?>")
  std::size_t ende = 0; // the offset after its "?>"
  std::string etikett;  // the value of its "encoding", empty without one
};

Deklaration DeklarationFinden(std::string_view text) {
  Deklaration d;
  if (text.size() < 6 || !plattform::GleichOhneFall(text.substr(0, 5), "<?xml")) return d;
  if (!IstXmlLeerraum(text[5]) && text[5] != '?') return d;
  d.da = true;
  const std::size_t schluss = text.find("?>", 5);
  if (schluss == std::string_view::npos) return d;
  d.ganz = true;
  d.ende = schluss + 2;
  // The pseudo-attribute "encoding" (any letter case): white space before
  // it, "=" between blanks, its value in quotes of either kind.
  const std::string_view innen = text.substr(5, schluss - 5);
  for (std::size_t p = 0; p + 8 <= innen.size(); ++p) {
    if (!IstXmlLeerraum(innen[p == 0 ? 0 : p - 1]) || !plattform::GleichOhneFall(innen.substr(p, 8), "encoding")) {
      continue;
    }
    std::size_t q = p + 8;
    while (q < innen.size() && IstXmlLeerraum(innen[q])) ++q;
    if (q >= innen.size() || innen[q] != '=') continue;
    ++q;
    while (q < innen.size() && IstXmlLeerraum(innen[q])) ++q;
    if (q >= innen.size() || (innen[q] != '"' && innen[q] != '\'')) continue;
    const std::size_t zu = innen.find(innen[q], q + 1);
    if (zu == std::string_view::npos) continue;
    d.etikett = std::string(innen.substr(q + 1, zu - q - 1));
    break;
  }
  return d;
}

// The line and column (from 1) after the text: CR LF, CR and LF each end a
// line; a column counts characters.
void StelleNach(std::string_view utf8, XmlFehler& fehler) {
  fehler.zeile = 1;
  fehler.spalte = 1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\n' || (c == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n'))) {
      ++fehler.zeile;
      fehler.spalte = 1;
    } else if (c != '\r' && !plattform::IstUtf8Folgebyte(static_cast<unsigned char>(c))) {
      ++fehler.spalte;
    }
  }
}

// The byte as two hexadecimal digits.
std::string Hex(unsigned char b) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", b);
  return text;
}

// The bytes end inside a character: a file read while it is written.
XmlStand MittenImZeichen(std::string_view utf8, XmlFehler& fehler) {
  StelleNach(utf8, fehler);
  fehler.grund = "die Datei endet in einem Zeichen";
  return XmlStand::abgebrochen;
}

// The document's bytes as UTF-8, its encoding chosen as XmlZerlegen says, or
// the verdict on bytes that cannot be read that way.
XmlStand AlsUtf8(std::string_view bytes, std::string& utf8, XmlFehler& fehler) {
  std::string kodierung;
  std::string_view rest = bytes;
  bool nachInhalt = false;  // UTF-8 where the bytes are UTF-8, else Windows-1252
  if (rest.starts_with("\xEF\xBB\xBF")) {
    kodierung = "utf-8";
    rest.remove_prefix(3);
  } else if (rest.starts_with("\xFF\xFE")) {
    kodierung = "utf-16le";
    rest.remove_prefix(2);
  } else if (rest.starts_with("\xFE\xFF")) {
    kodierung = "utf-16be";
    rest.remove_prefix(2);
  } else if (rest.starts_with(std::string_view("<\0?\0", 4))) {
    kodierung = "utf-16le";
  } else if (rest.starts_with(std::string_view("\0<\0?", 4))) {
    kodierung = "utf-16be";
  } else {
    const Deklaration d = DeklarationFinden(rest);
    kodierung = d.etikett.empty() ? std::string() : plattform::KodierungDesEtiketts(d.etikett);
    if (!d.etikett.empty() && (kodierung.empty() || kodierung == "replacement")) {
      fehler.zeile = 1;
      fehler.spalte = 1;
      fehler.grund = "die Kodierung \x84" + plattform::Utf8ZuCp1252(d.etikett) + "\x93 ist unbekannt";
      return XmlStand::abgelehnt;
    }
    // A label of UTF-16 in a declaration read in single bytes, as HTML
    // reads one, and "x-user-defined", which HTML reads as Windows-1252.
    if (kodierung == "x-user-defined") kodierung = "windows-1252";
    nachInhalt = kodierung.empty() || kodierung == "utf-8" || kodierung == "utf-16le" || kodierung == "utf-16be";
  }
  std::size_t stelle = 0;
  if (nachInhalt) {
    switch (plattform::NachUtf8Wandeln(rest, "utf-8", utf8, stelle)) {
      case plattform::Umwandlung::ganz:
        return XmlStand::ganz;
      case plattform::Umwandlung::abgebrochen:
        return MittenImZeichen(utf8, fehler);
      case plattform::Umwandlung::fehlerhaft:
        kodierung = "windows-1252";
        break;
    }
  }
  switch (plattform::NachUtf8Wandeln(rest, kodierung, utf8, stelle)) {
    case plattform::Umwandlung::ganz:
      return XmlStand::ganz;
    case plattform::Umwandlung::abgebrochen:
      return MittenImZeichen(utf8, fehler);
    case plattform::Umwandlung::fehlerhaft:
      break;
  }
  StelleNach(utf8, fehler);
  fehler.grund = "das Byte " + Hex(static_cast<unsigned char>(rest[stelle])) + " ist kein Zeichen in " + kodierung;
  return XmlStand::nichtWohlgeformt;
}

// A byte XML allows in a name (ASCII), or the first byte of a name.
bool IstAsciiNamenszeichen(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
         c == '-' || c == '.';
}
bool IstAsciiNamensanfang(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }

// Whether expat takes the UTF-8 text as a name: asked of expat itself
// (an empty element of that name), since which letters beyond ASCII a name
// may hold is expat's table.
bool ExpatNimmtNamen(std::string_view name) {
  const XML_Parser p = XML_ParserCreate("UTF-8");
  if (p == nullptr) throw std::bad_alloc();
  const std::string text = "<" + std::string(name) + "/>";
  const XML_Status status = XML_Parse(p, text.data(), static_cast<int>(text.size()), XML_TRUE);
  XML_ParserFree(p);
  return status == XML_STATUS_OK;
}

// Whether a character reference to `c` is one XML allows (a character of
// XML's Char production).
bool IstXmlZeichen(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the reference that begins at text[i] ("&"): an entity
// reference (a name and ";"), or a character reference ("&#" decimal digits
// ";", "&#x" hexadecimal digits ";") to a character XML allows; 0 when the
// "&" begins none. `grossesX` is set for "&#X" and hexadecimal digits, a
// reference XML writes with "x" and HTML reads with either.
std::size_t ReferenzLaenge(std::string_view text, std::size_t i, bool& grossesX) {
  grossesX = false;
  std::size_t p = i + 1;
  if (p < text.size() && text[p] == '#') {
    ++p;
    const bool hex = p < text.size() && (text[p] == 'x' || text[p] == 'X');
    if (hex) ++p;
    const std::size_t ziffernAnfang = p;
    unsigned long wert = 0;
    for (; p < text.size(); ++p) {
      const char c = text[p];
      int ziffer = -1;
      if (c >= '0' && c <= '9') ziffer = c - '0';
      else if (hex && c >= 'a' && c <= 'f') ziffer = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F') ziffer = c - 'A' + 10;
      if (ziffer < 0) break;
      wert = std::min(wert * (hex ? 16u : 10u) + static_cast<unsigned long>(ziffer), 0x110000ul);
    }
    if (p == ziffernAnfang || p >= text.size() || text[p] != ';' || !IstXmlZeichen(wert)) return 0;
    grossesX = hex && text[i + 2] == 'X';
    return p + 1 - i;
  }
  if (p >= text.size() || !(IstAsciiNamensanfang(text[p]) || static_cast<unsigned char>(text[p]) >= 0x80)) return 0;
  bool nurAscii = true;
  while (p < text.size() && (IstAsciiNamenszeichen(text[p]) || static_cast<unsigned char>(text[p]) >= 0x80)) {
    nurAscii = nurAscii && static_cast<unsigned char>(text[p]) < 0x80;
    ++p;
  }
  if (p >= text.size() || text[p] != ';') return 0;
  if (!nurAscii && !ExpatNimmtNamen(text.substr(i + 1, p - i - 1))) return 0;
  return p + 1 - i;
}

// Bytes put into the text expat reads: `anzahl` more bytes from `stelle` on
// (an offset in that text) than the document holds there.
struct Einschub {
  std::size_t stelle;
  std::size_t anzahl;
};

// The "&" a practice program writes for itself ("Meier & Sohn", "A&B",
// "&;", "&#300" without ";", "&#0;") and "]]>" inside a value mean those
// characters as written, so they are given to expat as "&amp;" and
// "]]&gt;", which it reads so (the column of a later fault is counted
// without what was put in). An "&" that begins a reference
// (a name or a character XML allows, followed by ";") stays one; "&#X" and
// hexadecimal digits becomes "&#x", as HTML reads it. Only character data
// and attribute values change: comments, CDATA sections, processing
// instructions and the DOCTYPE with its internal subset stay as written, and
// so does the inside of a tag outside its quotes. Returns what was put in,
// in order.
std::vector<Einschub> NackteZeichenMaskieren(std::string& text) {
  std::vector<Einschub> einschuebe;
  std::string aus;
  std::size_t kopiertBis = 0;  // text[..kopiertBis) is in `aus`
  const auto ersetzen = [&](std::size_t stelle, std::size_t laenge, std::string_view durch) {
    aus.append(text, kopiertBis, stelle - kopiertBis);
    if (durch.size() > laenge) einschuebe.push_back({aus.size(), durch.size() - laenge});
    aus.append(durch);
    kopiertBis = stelle + laenge;
  };
  // The "&" at text[i] in a value or an attribute value; the offset after it.
  const auto und = [&](std::size_t i) {
    bool grossesX = false;
    const std::size_t laenge = ReferenzLaenge(text, i, grossesX);
    if (laenge == 0) {
      ersetzen(i, 1, "&amp;");
      return i + 1;
    }
    if (grossesX) ersetzen(i + 2, 1, "x");
    return i + laenge;
  };
  // The offset after the first `ende` from `von` on, or the end of the text.
  const auto nach = [&](std::size_t von, std::string_view ende) {
    const std::size_t p = text.find(ende, von);
    return p == std::string::npos ? text.size() : p + ende.size();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '&') {
      i = und(i);
    } else if (c == ']' && text.compare(i, 3, "]]>") == 0) {
      ersetzen(i, 3, "]]&gt;");
      i += 3;
    } else if (c != '<') {
      ++i;
    } else if (text.compare(i, 4, "<!--") == 0) {
      i = nach(i + 4, "-->");
    } else if (text.compare(i, 9, "<![CDATA[") == 0) {
      i = nach(i + 9, "]]>");
    } else if (text.compare(i, 2, "<?") == 0) {
      i = nach(i + 2, "?>");
    } else if (text.compare(i, 2, "<!") == 0) {
      // A declaration (the DOCTYPE): to its ">" outside quotes, brackets,
      // comments and processing instructions.
      std::size_t tiefe = 0;
      i += 2;
      while (i < text.size()) {
        const char d = text[i];
        if (d == '"' || d == '\'') {
          i = nach(i + 1, std::string_view(&d, 1));
        } else if (text.compare(i, 4, "<!--") == 0) {
          i = nach(i + 4, "-->");
        } else if (text.compare(i, 2, "<?") == 0) {
          i = nach(i + 2, "?>");
        } else {
          ++i;
          if (d == '[') ++tiefe;
          if (d == ']' && tiefe > 0) --tiefe;
          if (d == '>' && tiefe == 0) break;
        }
      }
    } else {
      // A tag: to its ">" outside quotes; an "&" in a quoted value as in
      // character data.
      char zeichen = 0;  // the open quote
      ++i;
      while (i < text.size()) {
        const char d = text[i];
        if (zeichen != 0 && d == '&') {
          i = und(i);
          continue;
        }
        ++i;
        if (zeichen != 0) {
          if (d == zeichen) zeichen = 0;
        } else if (d == '"' || d == '\'') {
          zeichen = d;
        } else if (d == '>') {
          break;
        }
      }
    }
  }
  if (kopiertBis == 0) return einschuebe;
  aus.append(text, kopiertBis, std::string::npos);
  text = std::move(aus);
  return einschuebe;
}

// One open element: its name, its character data so far, and whether an
// element began inside it.
struct OffenesElement {
  std::string name;
  std::string text;
  bool hatElemente = false;
};

// An external general entity the document declares: its name and the
// system identifier of its file.
struct ExterneEntitaet {
  std::string name;
  std::string datei;
};

struct Lesestand {
  XML_Parser parser = nullptr;
  std::string_view quelle;  // the UTF-8 text expat reads
  std::vector<OffenesElement> offen;
  Ttextfeld zeilen;
  std::size_t textbytes = 0;
  // The end of a written "amp;" right after an amp reference, which is
  // passed over ("&amp;amp;" is one "&"); -1: none.
  XML_Index uebergehenBis = -1;
  std::vector<ExterneEntitaet> externe;
  std::string abgelehnt;  // why the document is not read (German)
};

// Stops the reading: the document is not read, for `grund`.
void Ablehnen(Lesestand& stand, std::string grund) {
  if (stand.abgelehnt.empty()) stand.abgelehnt = std::move(grund);
  XML_StopParser(stand.parser, XML_FALSE);
}

// The bytes of the current event in the text expat reads; empty inside an
// internal entity's replacement text, which the text does not hold.
std::string_view Roh(const Lesestand& stand, XML_Index& stelle) {
  stelle = XML_GetCurrentByteIndex(stand.parser);
  const int anzahl = XML_GetCurrentByteCount(stand.parser);
  if (stelle < 0 || anzahl <= 0 || static_cast<std::size_t>(stelle) + static_cast<std::size_t>(anzahl) > stand.quelle.size()) {
    return {};
  }
  return stand.quelle.substr(static_cast<std::size_t>(stelle), static_cast<std::size_t>(anzahl));
}

// Adds text to the innermost open element's value; a C1 control character
// (U+0080..U+009F) is the Windows-1252 character of its byte.
void Anfuegen(Lesestand& stand, std::string_view text) {
  if (stand.offen.empty() || !stand.abgelehnt.empty()) return;
  stand.textbytes += text.size();
  if (stand.textbytes > kXmlGroessterText) {
    Ablehnen(stand, "mehr als " + std::to_string(kXmlGroessterText >> 20) + " MB Text");
    return;
  }
  std::string& ziel = stand.offen.back().text;
  std::size_t von = 0;
  for (std::size_t i = text.find('\xC2'); i != std::string_view::npos; i = text.find('\xC2', i + 1)) {
    const auto zweites = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    if (zweites < 0x80 || zweites > 0x9F) continue;
    ziel.append(text.substr(von, i - von));
    ziel += plattform::Cp1252ZuUtf8(std::string(1, static_cast<char>(zweites)));
    von = i + 2;
  }
  ziel.append(text.substr(von));
}

// After an amp reference that ends at `nach`: a written "amp;" (any case)
// right behind it is passed over.
void AmpFolge(Lesestand& stand, XML_Index nach) {
  if (nach < 0) return;
  const std::size_t p = static_cast<std::size_t>(nach);
  if (p + 4 <= stand.quelle.size() && plattform::GleichOhneFall(stand.quelle.substr(p, 4), "amp;")) {
    stand.uebergehenBis = nach + 4;
  }
}

void XMLCALL ElementAnfang(void* daten, const XML_Char* name, const XML_Char** /*attribute*/) {
  auto& stand = *static_cast<Lesestand*>(daten);
  if (!stand.abgelehnt.empty()) return;
  if (stand.offen.size() >= kXmlGroessteTiefe) {
    Ablehnen(stand, "Elemente mehr als " + std::to_string(kXmlGroessteTiefe) + " Ebenen tief");
    return;
  }
  if (!stand.offen.empty()) stand.offen.back().hatElemente = true;
  stand.offen.push_back({name, {}, false});
}

void XMLCALL ElementEnde(void* daten, const XML_Char* /*name*/) {
  auto& stand = *static_cast<Lesestand*>(daten);
  if (stand.offen.empty() || !stand.abgelehnt.empty()) return;
  const OffenesElement element = std::move(stand.offen.back());
  stand.offen.pop_back();
  if (element.hatElemente) return;
  const std::string wert = Zusammengefasst(element.text);
  if (wert.empty()) return;
  stand.zeilen.push_back(plattform::Utf8ZuCp1252(element.name) + "=" + plattform::Utf8ZuCp1252(wert));
}

// The code point of one UTF-8 character.
char32_t Zeichen(std::string_view utf8) {
  const std::u16string u = plattform::Utf8ZuUtf16(utf8);
  if (u.size() == 2) return 0x10000 + ((static_cast<char32_t>(u[0]) - 0xD800) << 10) + (static_cast<char32_t>(u[1]) - 0xDC00);
  return u.empty() ? 0 : u[0];
}

void XMLCALL Zeichendaten(void* daten, const XML_Char* text, int laenge) {
  auto& stand = *static_cast<Lesestand*>(daten);
  if (stand.offen.empty() || laenge <= 0) return;
  std::string_view stueck(text, static_cast<std::size_t>(laenge));
  XML_Index stelle = -1;
  const std::string_view roh = Roh(stand, stelle);
  if (!roh.empty() && stelle < stand.uebergehenBis) {
    stueck.remove_prefix(std::min(stueck.size(), static_cast<std::size_t>(stand.uebergehenBis - stelle)));
  }
  if (roh.starts_with("&#")) {
    // A character reference: C1 as Windows-1252 (Anfuegen), a character
    // the code page lacks as written.
    const char32_t c = Zeichen(stueck);
    unsigned char b = 0;
    if ((c < 0x80 || c > 0x9F) && !plattform::UnicodeZuCp1252(c, b)) {
      Anfuegen(stand, roh);
      return;
    }
  } else if (roh == "&amp;") {
    AmpFolge(stand, stelle + static_cast<XML_Index>(roh.size()));
  }
  Anfuegen(stand, stueck);
}

// An entity no declaration names (the document's DTD is read, the foreign
// one is empty): the reader's own names in any case, any other as written.
void XMLCALL UebergangeneEntitaet(void* daten, const XML_Char* name, int parameterEntitaet) {
  auto& stand = *static_cast<Lesestand*>(daten);
  if (parameterEntitaet != 0 || stand.offen.empty()) return;
  static constexpr std::pair<std::string_view, std::string_view> kNamen[] = {
      {"LT", "<"}, {"GT", ">"}, {"AMP", "&"}, {"QUOT", "\""}, {"APOS", "'"}, {"LI", "{"}, {"RE", "}"}, {"NBSP", " "}};
  const std::string_view n(name);
  for (const auto& [gross, text] : kNamen) {
    if (!plattform::GleichOhneFall(n, gross)) continue;
    if (gross == "AMP") {
      XML_Index stelle = -1;
      const std::string_view roh = Roh(stand, stelle);
      if (!roh.empty()) AmpFolge(stand, stelle + static_cast<XML_Index>(roh.size()));
    }
    Anfuegen(stand, text);
    return;
  }
  Anfuegen(stand, "&" + std::string(n) + ";");
}

void XMLCALL EntitaetDeklariert(void* daten, const XML_Char* name, int parameterEntitaet, const XML_Char* wert,
                                int /*laenge*/, const XML_Char* /*basis*/, const XML_Char* systemId,
                                const XML_Char* /*publicId*/, const XML_Char* /*notation*/) {
  auto& stand = *static_cast<Lesestand*>(daten);
  if (parameterEntitaet == 0 && wert == nullptr && systemId != nullptr) stand.externe.push_back({name, systemId});
}

// An external entity: never fetched. The DTD's external subset (also the
// foreign DTD) and an external parameter entity read as empty, so what they
// might declare is unknown and its references stay as written; a general
// entity in the text stops the reading, naming it.
int XMLCALL ExterneEntitaetLesen(XML_Parser arg, const XML_Char* kontext, const XML_Char* /*basis*/,
                                 const XML_Char* systemId, const XML_Char* /*publicId*/) {
  auto& stand = *reinterpret_cast<Lesestand*>(arg);
  if (kontext == nullptr) {
    const XML_Parser leer = XML_ExternalEntityParserCreate(stand.parser, nullptr, nullptr);
    if (leer == nullptr) return XML_STATUS_ERROR;
    const XML_Status status = XML_Parse(leer, "", 0, XML_TRUE);
    XML_ParserFree(leer);
    return status;
  }
  const std::string datei = systemId == nullptr ? std::string() : std::string(systemId);
  std::string name;
  for (const ExterneEntitaet& e : stand.externe) {
    if (e.datei == datei) {
      name = e.name;
      break;
    }
  }
  stand.abgelehnt = "die Entit\xE4t \x84" + plattform::Utf8ZuCp1252(name) + "\x93 verweist auf die Datei \x84" +
                    plattform::Utf8ZuCp1252(datei) + "\x93 au\xDF" "erhalb, die nicht gelesen wird";
  return XML_STATUS_ERROR;
}

// The errors that mean the bytes ended before the document did.
bool EndeZuFrueh(XML_Error fehler) {
  return fehler == XML_ERROR_NO_ELEMENTS || fehler == XML_ERROR_UNCLOSED_TOKEN || fehler == XML_ERROR_PARTIAL_CHAR ||
         fehler == XML_ERROR_UNCLOSED_CDATA_SECTION;
}

struct ParserFreigeben {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

XmlStand Zerlegen(std::string_view bytes, Ttextfeld& zeilen, XmlFehler& fehler) {
  if (bytes.size() > kXmlGroessteDatei) {
    fehler.grund = "gr\xF6\xDF" "er als " + std::to_string(kXmlGroessteDatei >> 20) + " MB";
    return XmlStand::abgelehnt;
  }
  std::string text;
  if (const XmlStand s = AlsUtf8(bytes, text, fehler); s != XmlStand::ganz) return s;
  // The declaration has done its part; blanks in its place keep every line
  // and column where it was.
  const Deklaration d = DeklarationFinden(text);
  if (d.da && !d.ganz) {
    StelleNach(text, fehler);
    fehler.grund = "die Datei endet in ihrer Deklaration";
    return XmlStand::abgebrochen;
  }
  for (std::size_t i = 0; i < d.ende; ++i) {
    if (text[i] != '\r' && text[i] != '\n') text[i] = ' ';
  }
  const std::vector<Einschub> einschuebe = NackteZeichenMaskieren(text);

  const std::unique_ptr<XML_ParserStruct, ParserFreigeben> parser(XML_ParserCreate("UTF-8"));
  if (!parser) throw std::bad_alloc();
  Lesestand stand;
  stand.parser = parser.get();
  stand.quelle = text;
  XML_SetUserData(parser.get(), &stand);
  XML_SetElementHandler(parser.get(), ElementAnfang, ElementEnde);
  XML_SetCharacterDataHandler(parser.get(), Zeichendaten);
  XML_SetSkippedEntityHandler(parser.get(), UebergangeneEntitaet);
  XML_SetEntityDeclHandler(parser.get(), EntitaetDeklariert);
  XML_SetExternalEntityRefHandler(parser.get(), ExterneEntitaetLesen);
  XML_SetExternalEntityRefHandlerArg(parser.get(), &stand);
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_ALWAYS);
  XML_UseForeignDTD(parser.get(), XML_TRUE);
  // The text in pieces that fit expat's length, the last one final.
  constexpr std::size_t kStueck = 1u << 24;
  std::size_t von = 0;
  XML_Status status = XML_STATUS_OK;
  do {
    const std::size_t laenge = std::min(kStueck, text.size() - von);
    const bool letztes = von + laenge == text.size();
    status = XML_Parse(parser.get(), text.data() + von, static_cast<int>(laenge), letztes ? 1 : 0);
    von += laenge;
  } while (status == XML_STATUS_OK && von < text.size());
  if (status == XML_STATUS_OK && stand.abgelehnt.empty()) {
    zeilen = std::move(stand.zeilen);
    return XmlStand::ganz;
  }
  const XML_Error code = XML_GetErrorCode(parser.get());
  fehler.zeile = XML_GetCurrentLineNumber(parser.get());
  fehler.spalte = XML_GetCurrentColumnNumber(parser.get()) + 1;
  // The column in the document: what was put in before the place on its
  // line is not counted.
  const XML_Index stelle = XML_GetCurrentByteIndex(parser.get());
  for (const Einschub& e : einschuebe) {
    if (stelle < 0 || e.stelle >= static_cast<std::size_t>(stelle)) break;
    const std::size_t umbruch = text.find_first_of("\r\n", e.stelle);
    if (umbruch < static_cast<std::size_t>(stelle)) continue;
    fehler.spalte -= std::min<unsigned long>(fehler.spalte - 1, e.anzahl);
  }
  if (!stand.abgelehnt.empty()) {
    fehler.grund = stand.abgelehnt;
    return XmlStand::abgelehnt;
  }
  if (code == XML_ERROR_AMPLIFICATION_LIMIT_BREACH) {
    fehler.grund = "Entit\xE4ten vervielfachen den Text \xFC" "ber jedes Ma\xDF";
    return XmlStand::abgelehnt;
  }
  const XML_LChar* grund = XML_ErrorString(code);
  fehler.grund = grund == nullptr ? std::string() : std::string(grund);
  return EndeZuFrueh(code) ? XmlStand::abgebrochen : XmlStand::nichtWohlgeformt;
}

}  // namespace

XmlStand XmlZerlegen(std::string_view bytes, Ttextfeld& zeilen, XmlFehler* fehler) {
  zeilen.clear();
  XmlFehler eigener;
  return Zerlegen(bytes, zeilen, fehler == nullptr ? eigener : *fehler);
}
