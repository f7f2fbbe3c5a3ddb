// Each classification counts over the positions of one jaw, then decides on
// the counts. The counts follow the rules literally: a position that meets
// two rules of one count is counted twice, which changes no decision (they
// only ask for 0, "above 0" and S + E = 16, whose two counts never overlap).
#include "engine/subsidy/ersatzart.h"

#include <cstddef>
#include <string>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/subsidy/zeilenliste.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::Enthaelt;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

constexpr std::size_t kPositionen = 32;

// One jaw of the lists: items and chain characters read at chart positions.
class Kiefer {
 public:
  explicit Kiefer(bool oberkiefer) : erste(oberkiefer ? 1 : 17), letzte(oberkiefer ? 16 : 32) {}

  // Whether a split Zahnreihe text holds exactly 32 items.
  static bool Gueltig(const Zahnreihenposten& feld) { return feld.size() == kPositionen; }

  static std::string_view An(const Zahnreihenposten& feld, int p) { return feld[static_cast<std::size_t>(p - 1)]; }
  static char KetteAn(std::string_view kette, int p) { return kette[static_cast<std::size_t>(p - 1)]; }

  // The item one below or one above the position, within the jaw, is `code`.
  bool Neben(const Zahnreihenposten& befunde, int p, std::string_view code) const {
    return (p - 1 >= erste && GleichOhneFall(An(befunde, p - 1), code)) ||
           (p + 1 <= letzte && GleichOhneFall(An(befunde, p + 1), code));
  }

  const int erste;
  const int letzte;
};

bool KetteGueltig(std::string_view kette) { return kette.size() == kPositionen; }

}  // namespace

Ttherapieart ErsatzartAusBefundkette(const Zahnreihenposten& b, std::string_view kette, bool oberkiefer) {
  if (!Kiefer::Gueltig(b) || !KetteGueltig(kette)) return taUnbekannt;
  const Kiefer k(oberkiefer);
  int r = 0;
  int h = 0;
  for (int p = k.erste; p <= k.letzte; ++p) {
    const std::string_view befund = Kiefer::An(b, p);
    const bool unauffaellig = Kiefer::KetteAn(kette, p) == '~';
    if (unauffaellig && GleichEinemOhneFall(befund, {"e", "ew"})) ++r;
    if (unauffaellig && GleichEinemOhneFall(befund, {"t", "ko", "r"})) ++h;
    if (GleichOhneFall(befund, "tw")) ++h;
    if (unauffaellig && GleichOhneFall(befund, "i") && k.Neben(b, p, "e")) ++h;
  }
  if (h > 0) return taFestKombi;
  if (r > 0) return taSchlappen;
  return taUnbekannt;
}

Ttherapieart ErsatzartAusBefundUndTherapie(const Zahnreihenposten& b, std::string_view kette,
                                           const Zahnreihenposten& t, bool oberkiefer) {
  if (!Kiefer::Gueltig(b) || !Kiefer::Gueltig(t) || !KetteGueltig(kette)) return taUnbekannt;
  const Kiefer k(oberkiefer);
  int r = 0;
  int h = 0;
  for (int p = k.erste; p <= k.letzte; ++p) {
    const std::string_view befund = Kiefer::An(b, p);
    const std::string_view th = Kiefer::An(t, p);
    const bool unauffaellig = Kiefer::KetteAn(kette, p) == '~';
    if (unauffaellig && GleichEinemOhneFall(befund, {"e", "ew"}) && !GleichEinemOhneFall(th, {"E", "B"})) ++r;
    if (unauffaellig && GleichEinemOhneFall(befund, {"t", "ko", "r"})) ++h;
    if (GleichEinemOhneFall(befund, {"tw", "."}) && GleichOhneFall(th, "T")) ++h;
    if (unauffaellig && GleichOhneFall(befund, "i") && k.Neben(b, p, "e")) ++h;
  }
  if (r == 0) return taUnbekannt;
  return h == 0 ? taSchlappen : taFestKombi;
}

Ttherapieart ErsatzartAusBefund(const Zahnreihenposten& b, bool oberkiefer) {
  if (!Kiefer::Gueltig(b)) return taUnbekannt;
  const Kiefer k(oberkiefer);
  int r = 0;
  int h = 0;
  for (int p = k.erste; p <= k.letzte; ++p) {
    const std::string_view befund = Kiefer::An(b, p);
    if (GleichEinemOhneFall(befund, {"e", "ew"})) ++r;
    if (GleichEinemOhneFall(befund, {"t", "ko", "r", "tw", "rw"})) ++h;
    if (GleichOhneFall(befund, "i") && k.Neben(b, p, "e")) ++h;
  }
  return r > 0 && h == 0 ? taSchlappen : taFestKombi;
}

Ttherapieart ErsatzartAusTherapie(const Zahnreihenposten& t, const Zahnreihenposten& b, bool oberkiefer) {
  if (!Kiefer::Gueltig(t) || !Kiefer::Gueltig(b)) return taUnbekannt;
  const Kiefer k(oberkiefer);

  // Replacements, anchorage and superstructures over the whole jaw.
  int e = 0;
  int h = 0;
  int s = 0;
  for (int p = k.erste; p <= k.letzte; ++p) {
    const std::string_view befund = Kiefer::An(b, p);
    const std::string_view th = Kiefer::An(t, p);
    const bool ohneTherapie = GleichOhneFall(th, "+");
    if (GleichOhneFall(th, "E")) ++e;
    if (GleichEinemOhneFall(th, {"T", "TV"})) ++h;
    if (ohneTherapie && GleichEinemOhneFall(befund, {"ko", "t", "r"})) ++h;
    if (ohneTherapie && GleichOhneFall(befund, "i") && k.Neben(b, p, "e")) ++h;
    if (GleichEinemOhneFall(th, {"S", "SV"})) ++s;
  }
  if (e > 0 && h == 0 && s == 0) return taSchlappen;
  if ((e > 0 && h == 0 && s > 0 && s + e == 16) || (e > 0 && h > 0)) return taFestKombi;

  // Otherwise the existing replaced teeth of the inner positions decide.
  int ersetzte = 0;
  int h2 = 0;
  for (int p = k.erste + 2; p <= k.letzte - 2; ++p) {
    const std::string_view befund = Kiefer::An(b, p);
    if (!GleichOhneFall(Kiefer::An(t, p), "+")) continue;
    if (GleichEinemOhneFall(befund, {"e", "ew"})) ++ersetzte;
    if (GleichEinemOhneFall(befund, {"t", "ko", "r"})) ++h2;
    if (GleichOhneFall(befund, "i") && k.Neben(b, p, "e")) ++h2;
  }
  return ersetzte > 0 && h + h2 == 0 ? taSchlappen : taFestKombi;
}

Ttherapieart TherapieartErmitteln(std::string_view therapie, std::string_view befunde, bool oberkiefer,
                                  Trili3& rili) {
  // The interim mask is ready for writing, and the jaw's interim flag cleared,
  // before anything is read.
  if (IstLeer(rili.interimsersatz)) rili.interimsersatz.assign(kPositionen, ' ');
  if (rili.interimsersatz.size() < kPositionen) rili.interimsersatz.resize(kPositionen, ' ');
  bool& interim = oberkiefer ? rili.kreuzINT_ok : rili.kreuzINT_uk;
  interim = false;

  const Zahnreihenposten t(therapie);
  const Zahnreihenposten b(befunde);
  if (!Kiefer::Gueltig(t) || !Kiefer::Gueltig(b)) return taUnbekannt;
  const Kiefer k(oberkiefer);
  const auto istBasisersatz = [](std::string_view th) { return GleichEinemOhneFall(th, {"BP", "AP", "SKP"}); };

  // Counts over the jaw: replacements E, anchorage X, provisional
  // replacements P, retention elements H, empty positions N, superstructures S.
  int e = 0;
  int x = 0;
  int pr = 0;
  int h = 0;
  int n = 0;
  int s = 0;
  for (int p = k.erste; p <= k.letzte; ++p) {
    const std::string_view befund = Kiefer::An(b, p);
    const std::string_view th = Kiefer::An(t, p);
    const bool ohneTherapie = GleichOhneFall(th, "+");
    if (BeginntMitOhneFall(th, "E")) ++e;
    if (EnthaeltOhneFall(th, "T") || Enthaelt(th, "O") || Enthaelt(th, "R") || Enthaelt(th, "=") ||
        Enthaelt(th, "-"))
      ++x;
    if (ohneTherapie && GleichEinemOhneFall(befund, {"ko", "t", "r"})) ++x;
    if (ohneTherapie && GleichOhneFall(befund, "i") && (k.Neben(b, p, "e") || k.Neben(b, p, "ew"))) ++x;
    if (istBasisersatz(th)) ++pr;
    if (EnthaeltOhneFall(th, "H")) ++h;
    if (ohneTherapie) ++n;
    if (BeginntMitOhneFall(th, "S")) ++s;
  }

  // No therapy in the jaw.
  if (n == 16) return taUnbekannt;

  // Only replacements: a plain prosthesis; without retention elements an
  // interim prosthesis, marked at its positions.
  if (pr + e >= 1 && x == 0 && s == 0) {
    if (h == 0) {
      interim = true;
      for (int p = k.erste; p <= k.letzte; ++p) {
        const std::string_view th = Kiefer::An(t, p);
        if (BeginntMitOhneFall(th, "E") || istBasisersatz(th))
          rili.interimsersatz[static_cast<std::size_t>(p - 1)] = 'E';
      }
    }
    return taSchlappen;
  }

  // Replacements with superstructures and nothing anchored.
  if (e > 0 && x == 0 && s > 0) return s + e == 16 ? taFestKombi : taSchlappen;

  // Replacements with anchored work.
  if (e > 0 && x > 0) return taFestKombi;

  // Otherwise the existing replaced teeth of the inner positions decide.
  int ersetzte = 0;
  int x2 = 0;
  for (int p = k.erste + 2; p <= k.letzte - 2; ++p) {
    const std::string_view befund = Kiefer::An(b, p);
    if (!GleichOhneFall(Kiefer::An(t, p), "+")) continue;
    if (GleichEinemOhneFall(befund, {"e", "ew"})) ++ersetzte;
    if (GleichEinemOhneFall(befund, {"t", "ko", "r"})) ++x2;
    if (GleichOhneFall(befund, "i") && k.Neben(b, p, "e")) ++x2;
  }
  return ersetzte > 0 && x + x2 == 0 ? taSchlappen : taFestKombi;
}
