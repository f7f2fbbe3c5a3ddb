// The XML reader of the practice software's files: the file reading with its
// byte-order marks and line ends, the element scan of a line, the entity
// decoding and the test whether the root element closes. The input is the
// file's content; its lines "name=value" are also written as the elements of
// one document in every layout the reader takes alike, which must read alike.
//
// Runs in CI: 4500
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/xml.h"
#include "fuzz/fuzzhilfe.h"

namespace {

// The lines "name=value" of the input as elements: the name the letters,
// digits, "-", "_" and "." before the "=" (a line without such a name is
// passed over), the value the rest without "<", CR and LF, its ends trimmed.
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
      if (c != '<' && c != '\r' && c != '\n') wert += c;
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
  Ttextfeld zeilen;
  XmlLesen(fuzzhilfe::Datei("praxis.xml", text), zeilen);
  // The text read the same way, and whether its root element closes: a
  // whole text is never taken for one cut off, nor the other way round,
  // however few lines it has.
  Ttextfeld auchZeilen;
  const XmlStand stand = XmlTextZerlegen(std::string(text), auchZeilen);
  if ((stand != XmlStand::abgebrochen) != XmlWurzelGeschlossen(text)) __builtin_trap();

  // One document in every layout reads alike, as a whole document.
  const auto elemente = Elemente(text);
  Ttextfeld erste;
  if (XmlTextZerlegen(Dokument(elemente, true, false, "\r\n", false), erste) != XmlStand::ganz) __builtin_trap();
  std::size_t mitWert = 0;
  for (const auto& element : elemente) mitWert += element.second.empty() ? 0 : 1;
  if (erste.size() != mitWert) __builtin_trap();
  for (const bool deklaration : {true, false}) {
    for (const bool aufDeklarationszeile : {true, false}) {
      for (const std::string_view umbruch : {"\r\n", "\n", "\r", ""}) {
        for (const bool eigeneZeile : {true, false}) {
          Ttextfeld zeilen2;
          const std::string dokument = Dokument(elemente, deklaration, aufDeklarationszeile, umbruch, eigeneZeile);
          if (XmlTextZerlegen(dokument, zeilen2) != XmlStand::ganz || zeilen2 != erste) __builtin_trap();
        }
      }
    }
  }

  // Every line of the input scanned element by element.
  for (const std::string_view zeile : fuzzhilfe::Zeilen(text)) {
    std::string rest(zeile);
    std::string tag, wert;
    for (int i = 0; i < 1000 && XmlZeileZerlegen(rest, tag, wert); ++i) {
    }
  }
  (void)XmlEntitaetenDekodieren(text);
  (void)XmlIstLeer(text);
  (void)AsciiGross(text);
  return 0;
}
