// The adhesive step runs first, over the whole line, and only when the line
// holds an adhesive finding at all: only then is the mask written. The
// implant step then runs over every item of the result.
#include "engine/subsidy/klebebruecken.h"

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

using plattform::Gleich;
using plattform::GleichEinem;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

bool IstAdhaesivbefund(std::string_view befund) { return GleichEinemOhneFall(befund, {"a", "ab", "aw", "abw"}); }

// The base finding of one item and its mask character (blank: not marked).
std::string AdhaesivbefundUmsetzen(std::string_view befund, char& markierung) {
  markierung = ' ';
  if (GleichOhneFall(befund, "a")) return "k";
  if (GleichOhneFall(befund, "ab")) return "b";
  if (GleichOhneFall(befund, "aw")) {
    markierung = 'X';
    return "";
  }
  if (GleichOhneFall(befund, "abw")) return "f";
  return std::string(befund);
}

}  // namespace

std::string SBefundUmsetzen(std::string_view befund) {
  if (GleichEinem(befund, {"bw", "sb", "sbw"})) return "b";
  if (Gleich(befund, "pkw")) return "pw";
  if (Gleich(befund, "se")) return "e";
  if (Gleich(befund, "sew")) return "ew";
  if (GleichEinem(befund, {"sk", "so", "st"})) return "i";
  if (GleichEinem(befund, {"skw", "sow", "stw"})) return "sw";
  return std::string(befund);
}

std::string ZahnreiheSBefundeUmsetzen(std::string_view befunde) {
  Tplan reihe;
  ZahnreiheTeilen(befunde, reihe);
  for (std::string& eintrag : reihe) eintrag = SBefundUmsetzen(eintrag);
  return ZahnreiheVerbinden(reihe, '.');
}

namespace {

// The adhesive step on the items: converted, with the mask, only when the
// line has an adhesive finding.
void AdhaesivbefundeUmsetzen(Tplan& reihe, std::string& maske) {
  bool adhaesiv = false;
  for (const std::string& eintrag : reihe) adhaesiv = adhaesiv || IstAdhaesivbefund(eintrag);
  if (!adhaesiv) return;
  Tplan markierungen;
  for (int p = 1; p <= Tplan::Anzahl; ++p) {
    char markierung = ' ';
    reihe[p] = AdhaesivbefundUmsetzen(reihe[p], markierung);
    if (markierung != ' ') markierungen[p] = std::string(1, markierung);
  }
  maske = ZahnreiheVerbinden(markierungen, '.');
}

}  // namespace

void AdhaesivbrueckenUmsetzen(std::string_view befunde, std::string& maske, std::string& umgesetzt) {
  Tplan reihe;
  ZahnreiheTeilen(befunde, reihe);
  AdhaesivbefundeUmsetzen(reihe, maske);

  // Implant findings of the newer code set, on the joined line.
  umgesetzt = ZahnreiheSBefundeUmsetzen(ZahnreiheVerbinden(reihe, '.'));
}

void AdhaesivbrueckenUmsetzen(Tplan& befunde, std::string& maske) {
  AdhaesivbefundeUmsetzen(befunde, maske);
  // The joined line would be split again: its blank items read ".", which
  // the implant step leaves as it is.
  for (std::string& eintrag : befunde) {
    if (IstLeer(eintrag)) {
      eintrag = ".";
    } else {
      eintrag = SBefundUmsetzen(eintrag);
    }
  }
}
