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

char BuchstabeAn(std::string_view text, int i) {
  if (i < 1 || static_cast<std::size_t>(i) > text.size()) return ' ';
  return text[static_cast<std::size_t>(i - 1)];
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

Kieferzeilen KieferzeilenLesen(const Tkiefer& kiefer, bool oben) {
  Kieferzeilen z;
  z.oben = oben;
  z.basis = KieferBasis(oben);
  for (int k = 1; k <= 16; ++k) {
    const int position = z.basis + k;
    const auto i = static_cast<std::size_t>(k);
    z.plan[i - 1] = BuchstabeAn(kiefer.plan, position);
    z.halt[i - 1] = BuchstabeAn(kiefer.halt, position);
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
