// The XML reader of the practice software's files: the input is a file's
// bytes, read as a document; a document that is not whole gives no line, and
// every beginning of a whole one is cut off. The input's lines "name=value"
// are also written as the elements of one document in every layout XML
// takes alike, which must read alike.
//
// Runs in CI: 4500
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/xml.h"
#include "fuzz/fuzzhilfe.h"
#include "platform/cp1252.h"

namespace {

// The lines "name=value" of the input as elements: the name the letters,
// digits, "-", "_" and "." before the "=" (a line without such a name is
// passed over), the value the rest without "<" and control characters, each
// "&" followed by a blank (so it begins no reference and reads as written),
// its ends trimmed.
std::vector<std::pair<std::string, std::string>> Elemente(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> elemente;
  for (const std::string_view zeile : fuzzhilfe::Zeilen(text)) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos || gleich == 0) continue;
    const std::string_view name = zeile.substr(0, gleich);
    bool gut = true;
    for (const char c : name) {
      gut = gut && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.');
    }
    if (!gut) continue;
    std::string wert;
    for (const char c : zeile.substr(gleich + 1)) {
      if (c == '&') {
        wert += "& ";
      } else if (c != '<' && static_cast<unsigned char>(c) >= ' ') {
        wert += c;
      }
    }
    elemente.emplace_back(std::string(name), Getrimmt(wert));
    if (elemente.size() >= 200) break;
  }
  return elemente;
}

// The elements as one document below the root "liste": with or without the
// declaration, on its own line or on the root's, lines ending in `umbruch`
// (nothing: all on one line), each value on a line of its own or not.
std::string Dokument(const std::vector<std::pair<std::string, std::string>>& elemente, bool deklaration,
                     bool wurzelAufDeklarationszeile, std::string_view umbruch, bool wertAufEigenerZeile) {
  std::string text;
  if (deklaration) {
    text += "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
    if (!wurzelAufDeklarationszeile) text += umbruch;
  }
  text += "<liste>";
  text += umbruch;
  for (const auto& [name, wert] : elemente) {
    const std::string_view innen = wertAufEigenerZeile ? std::string_view("\r\n") : std::string_view();
    text += "<" + name + ">" + std::string(innen) + wert + std::string(innen) + "</" + name + ">";
    text += umbruch;
  }
  text += "</liste>";
  text += umbruch;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzhilfe::Starten();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text = fuzzhilfe::Text(daten, groesse);
  // The bytes read as they are: only a whole document gives lines, and the
  // same bytes read twice give the same verdict and lines.
  Ttextfeld zeilen;
  XmlFehler fehler;
  const XmlStand stand = XmlZerlegen(text, zeilen, &fehler);
  if (stand != XmlStand::ganz && !zeilen.empty()) __builtin_trap();
  if (stand != XmlStand::ganz && fehler.grund.empty()) __builtin_trap();
  Ttextfeld auchZeilen;
  if (XmlZerlegen(text, auchZeilen) != stand || auchZeilen != zeilen) __builtin_trap();

  // One document in every layout reads alike, as a whole document.
  const auto elemente = Elemente(text);
  Ttextfeld erste;
  if (XmlZerlegen(Dokument(elemente, true, false, "\r\n", false), erste) != XmlStand::ganz) return 0;
  // Without a declaration the bytes are UTF-8 where they are UTF-8
  // throughout and Windows-1252 where not: a value with bytes past ASCII
  // that happen to be UTF-8 reads them as UTF-8. Those layouts read alike
  // among themselves, and as the declared ones where every value is ASCII
  // or the bytes are no UTF-8.
  std::string werte;
  for (const auto& element : elemente) werte += element.second;
  const bool wieDeklariert = !plattform::IstUtf8(werte) ||
                             std::all_of(werte.begin(), werte.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  bool ohneGelesen = false;
  XmlStand ohneStand = XmlStand::ganz;
  Ttextfeld ohne;
  for (const bool deklaration : {true, false}) {
    for (const bool aufDeklarationszeile : {true, false}) {
      for (const std::string_view umbruch : {"\r\n", "\n", "\r", ""}) {
        for (const bool eigeneZeile : {true, false}) {
          Ttextfeld zeilen2;
          const std::string dokument = Dokument(elemente, deklaration, aufDeklarationszeile, umbruch, eigeneZeile);
          const XmlStand s2 = XmlZerlegen(dokument, zeilen2);
          if (deklaration) {
            if (s2 != XmlStand::ganz || zeilen2 != erste) __builtin_trap();
            continue;
          }
          if (!ohneGelesen) {
            ohneGelesen = true;
            ohneStand = s2;
            ohne = zeilen2;
          } else if (s2 != ohneStand || zeilen2 != ohne) {
            __builtin_trap();
          }
          if (wieDeklariert && (s2 != XmlStand::ganz || zeilen2 != erste)) __builtin_trap();
        }
      }
    }
  }
  return 0;
}
