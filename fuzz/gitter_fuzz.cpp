// The string grid with its CSV loading (from lines and from a file with or
// without a byte-order mark), sorting and keyed lookup, and the INI text
// checked against the plain reference reader (an abort is a difference). The
// input is the text itself.
//
// Runs in CI: 4000
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "engine/foundation/gitter.h"
#include "fuzz/fuzzhilfe.h"
#include "platform/cp1252.h"
#include "platform/initext.h"
#include "tests/platform/initext_referenz.h"

namespace {

void GitterBenutzen(Tgitter& g, std::string_view schluessel) {
  if (g.colcount() == 0 || g.rowcount() == 0) return;
  (void)g.ZeilenMit(0, schluessel);
  (void)g.ZeilenMit(g.colcount() - 1, schluessel);
  g.SortByColumn(0, true);
  g.SortByColumns(Tintarray{g.colcount() - 1, 0, 99}, false);
  g.InsertRows(g.rowcount() / 2, 2);
  g.RemoveRow(0);
  (void)g.ZeilenMit(0, schluessel);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzhilfe::Starten();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text = fuzzhilfe::Text(daten, groesse);
  const std::vector<std::string_view> zeilen = fuzzhilfe::Zeilen(text);
  const std::string_view schluessel = zeilen.front().substr(0, 8);

  // CSV lines: a short line is a format error the grid reports.
  Tgitter g;
  try {
    g.LoadFromConst(std::span<const std::string_view>(zeilen), "fuzz");
  } catch (const EGitterFormat&) {
  }
  GitterBenutzen(g, schluessel);
  Tgitter kopie;
  kopie.LoadFromGitter(g);

  // The same text as a file: byte-order marks, line ends, UTF-16.
  Tgitter ausDatei;
  try {
    ausDatei.LoadFromFile(fuzzhilfe::Datei("gitter.csv", text));
  } catch (const EGitterFormat&) {
  } catch (const EGitterDatei&) {
  }
  GitterBenutzen(ausDatei, schluessel);

  // The INI text under every rule, in Windows-1252 and converted to UTF-8:
  // read, written to, written out and read again, each step the same as the
  // plain reference reader's.
  const auto utf8 = [](std::string_view t) { return plattform::Cp1252ZuUtf8(t); };
  for (const auto sektionen : {plattform::DoppelteSektion::zusammenfuehren, plattform::DoppelteSektion::verwerfen}) {
    for (const auto doppelt : {plattform::DoppelterSchluessel::ersetzen, plattform::DoppelterSchluessel::behalten}) {
      initext_referenz::Ini referenz = initext_referenz::Lesen(text, sektionen, doppelt);
      plattform::IniText ini(text, sektionen, doppelt);
      if (!initext_referenz::Gleich(ini, referenz)) std::abort();
      const plattform::IniText alsUtf8(utf8(text), sektionen, doppelt, plattform::Zeichensatz::utf8);
      if (!initext_referenz::Gleich(alsUtf8, referenz, utf8)) std::abort();
      ini.Schreiben("Befund", schluessel, schluessel);
      initext_referenz::Schreiben(referenz, "Befund", schluessel, schluessel);
      ini.Schreiben(schluessel, "1", "f");
      initext_referenz::Schreiben(referenz, schluessel, "1", "f");
      if (!initext_referenz::Gleich(ini, referenz)) std::abort();
      const plattform::IniText wieder(ini.Text(), sektionen, doppelt);
      (void)wieder.Lesen("Befund", schluessel);
      ini.SchluesselLoeschen(schluessel, "1");
      initext_referenz::SchluesselLoeschen(referenz, schluessel, "1");
      ini.SektionLoeschen("Befund");
      initext_referenz::SektionLoeschen(referenz, "Befund");
      if (!initext_referenz::Gleich(ini, referenz)) std::abort();
    }
  }
  return 0;
}
