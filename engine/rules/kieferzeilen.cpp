#include "engine/rules/kieferzeilen.h"

#include <algorithm>

#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

int ZahnPositionLesen(std::string_view zahn, bool auchKieferwort) {
  const int position = ZahnZuPosition(TextZuZahl(zahn));
  if (position != 0 || !auchKieferwort) return position;
  const std::string wort = Getrimmt(zahn);
  if (plattform::GleichOhneFall(wort, "OK")) return 1;
  if (plattform::GleichOhneFall(wort, "UK")) return 17;
  return 0;
}

int Buchstabenzeile::Anzahl(char c) const {
  return static_cast<int>(std::count(zeichen.begin(), zeichen.end(), c));
}

Kieferbereich KieferbereichDerMaske(std::string_view maske) {
  const bool oben = MarkierungenZaehlen(maske, 1, 16) > 0;
  const bool unten = MarkierungenZaehlen(maske, 17, 32) > 0;
  if (oben && !unten) return {1, 16};
  if (unten && !oben) return {17, 32};
  return {1, 32};
}

Kieferbereich KieferbereichDerListe(std::string_view zahn) {
  std::string maske(32, ' ');
  ZahnlisteMarkieren(zahn, 'X', maske);
  return KieferbereichDerMaske(maske);
}

namespace {

// The letters at chart positions basis + 1 .. basis + 16 of a letter text
// into `zeile` (which starts as blanks); places past the text's end stay
// blank. The letters of a jaw stand side by side in the text: they are taken
// as one piece.
void ZeileLesen(std::string_view text, int basis, Buchstabenzeile& zeile) {
  const auto anfang = static_cast<std::size_t>(basis);
  if (text.size() <= anfang) return;
  const std::string_view teil = text.substr(anfang, zeile.zeichen.size());
  std::copy(teil.begin(), teil.end(), zeile.zeichen.begin());
}

}  // namespace

Kieferzeilen KieferzeilenLesen(const Tkiefer& kiefer, bool oben) {
  Kieferzeilen z;
  z.oben = oben;
  z.basis = KieferBasis(oben);
  ZeileLesen(kiefer.plan, z.basis, z.plan);
  ZeileLesen(kiefer.halt, z.basis, z.halt);
  for (int k = 1; k <= 16; ++k) {
    const int position = z.basis + k;
    const auto i = static_cast<std::size_t>(k);
    z.befund[i] = &kiefer.befu[position];
    z.therapie[i] = &kiefer.tp[position];
  }
  return z;
}

Ttextfeld PostenLesen(std::string_view parameter) {
  Ttextfeld posten = KommaTextTeilen(parameter);
  std::erase_if(posten, [](const std::string& p) { return p.empty(); });
  return posten;
}

bool IstLueckenbefund(std::string_view befund) {
  return IstCodeAus(befund, {"f", "x", "ix", "ew", ")(", "fi", "e", "sw"});
}
