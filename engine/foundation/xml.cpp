// The practice files' XML read with expat. The parser judges the document
// (encoding, well-formedness, references, CDATA); this unit keeps a stack of
// the open elements and, when an element closes that held no element, turns
// its gathered character data into a line "name=value". Expat hands every
// text over in UTF-8; it becomes Windows-1252 only in the finished line.
#include "engine/foundation/xml.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "platform/cp1252.h"
#include "platform/dateilesen.h"
#include "platform/kollation.h"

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

// One open element: its name, its character data so far, and whether an
// element began inside it.
struct OffenesElement {
  std::string name;
  std::string text;
  bool hatElemente = false;
};

struct Lesestand {
  std::vector<OffenesElement> offen;
  Ttextfeld zeilen;
};

void XMLCALL ElementAnfang(void* daten, const XML_Char* name, const XML_Char** /*attribute*/) {
  auto& stand = *static_cast<Lesestand*>(daten);
  if (!stand.offen.empty()) stand.offen.back().hatElemente = true;
  stand.offen.push_back({name, {}, false});
}

void XMLCALL ElementEnde(void* daten, const XML_Char* /*name*/) {
  auto& stand = *static_cast<Lesestand*>(daten);
  if (stand.offen.empty()) return;
  const OffenesElement element = std::move(stand.offen.back());
  stand.offen.pop_back();
  if (element.hatElemente) return;
  const std::string wert = Zusammengefasst(element.text);
  if (wert.empty()) return;
  stand.zeilen.push_back(plattform::Utf8ZuCp1252(element.name) + "=" + plattform::Utf8ZuCp1252(wert));
}

void XMLCALL Zeichendaten(void* daten, const XML_Char* text, int laenge) {
  auto& stand = *static_cast<Lesestand*>(daten);
  if (stand.offen.empty() || laenge <= 0) return;
  stand.offen.back().text.append(text, static_cast<std::size_t>(laenge));
}

// Expat knows UTF-8, UTF-16, ISO-8859-1 and US-ASCII itself; Windows-1252,
// the code page the practice software writes, is given by the platform's
// table, every byte one character.
int XMLCALL UnbekannteKodierung(void* /*daten*/, const XML_Char* name, XML_Encoding* info) {
  const std::string_view kodierung = name == nullptr ? std::string_view() : std::string_view(name);
  if (!plattform::GleichOhneFall(kodierung, "windows-1252") && !plattform::GleichOhneFall(kodierung, "cp1252")) {
    return XML_STATUS_ERROR;
  }
  for (int b = 0; b < 256; ++b) info->map[b] = static_cast<int>(plattform::Cp1252ZuUnicode(static_cast<unsigned char>(b)));
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

// The errors that mean the bytes ended before the document did.
bool EndeZuFrueh(XML_Error fehler) {
  return fehler == XML_ERROR_NO_ELEMENTS || fehler == XML_ERROR_UNCLOSED_TOKEN || fehler == XML_ERROR_PARTIAL_CHAR ||
         fehler == XML_ERROR_UNCLOSED_CDATA_SECTION;
}

struct ParserFreigeben {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

}  // namespace

XmlStand XmlZerlegen(std::string_view bytes, Ttextfeld& zeilen, XmlFehler* fehler) {
  zeilen.clear();
  const std::unique_ptr<XML_ParserStruct, ParserFreigeben> parser(XML_ParserCreate(nullptr));
  if (!parser) throw std::bad_alloc();
  Lesestand stand;
  XML_SetUserData(parser.get(), &stand);
  XML_SetElementHandler(parser.get(), ElementAnfang, ElementEnde);
  XML_SetCharacterDataHandler(parser.get(), Zeichendaten);
  XML_SetUnknownEncodingHandler(parser.get(), UnbekannteKodierung, nullptr);
  // The bytes in pieces that fit expat's length, the last one final.
  constexpr std::size_t kStueck = 1u << 24;
  std::size_t von = 0;
  XML_Status status = XML_STATUS_OK;
  do {
    const std::size_t laenge = std::min(kStueck, bytes.size() - von);
    const bool letztes = von + laenge == bytes.size();
    status = XML_Parse(parser.get(), bytes.data() + von, static_cast<int>(laenge), letztes ? 1 : 0);
    von += laenge;
  } while (status == XML_STATUS_OK && von < bytes.size());
  if (status != XML_STATUS_OK) {
    const XML_Error code = XML_GetErrorCode(parser.get());
    if (fehler != nullptr) {
      fehler->zeile = XML_GetCurrentLineNumber(parser.get());
      fehler->spalte = XML_GetCurrentColumnNumber(parser.get()) + 1;
      const XML_LChar* grund = XML_ErrorString(code);
      fehler->grund = grund == nullptr ? std::string() : std::string(grund);
    }
    return EndeZuFrueh(code) ? XmlStand::abgebrochen : XmlStand::nichtWohlgeformt;
  }
  zeilen = std::move(stand.zeilen);
  return XmlStand::ganz;
}

void XmlLesen(const std::string& dateiname, Ttextfeld& zeilen) {
  zeilen.clear();
  std::string bytes;
  if (!plattform::RegulaereDateiLesen(dateiname, bytes)) return;
  XmlZerlegen(bytes, zeilen);
}
