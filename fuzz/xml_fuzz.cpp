// The XML reader of the practice software's files: the file reading with its
// byte-order marks and line ends, the element scan of a line, the entity
// decoding and the test whether the root element closes. The input is the
// file's content.
//
// Runs in CI: 4500
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/foundation/xml.h"
#include "fuzz/fuzzhilfe.h"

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
