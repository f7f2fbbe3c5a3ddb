#include "engine/rules/befundkronen.h"

#include <algorithm>
#include <array>

#include "engine/foundation/zahnschema.h"
#include "engine/rules/kieferzeilen.h"
#include "engine/rules/spannen.h"
#include "platform/kollation.h"

namespace {

// Position p of a finding-letter text (1-based).
char& An(std::string& t, int p) { return t[static_cast<std::size_t>(p - 1)]; }

struct Grenzen {
  int lo = 1;
  int hi = 16;
};

Grenzen GrenzenVon(int p) { return IstOberkieferPosition(p) ? Grenzen{1, 16} : Grenzen{17, 32}; }

// The inner abutments: walking 2..15 and 18..31 on the text as changed so far,
// a crown with pontics on both sides becomes a pontic.
void InnereAnkerUmschreiben(std::string& t) {
  for (const Grenzen g : {Grenzen{1, 16}, Grenzen{17, 32}}) {
    for (int j = g.lo + 1; j <= g.hi - 1; ++j) {
      if (BuchstabeAn(t, j) == 'k' && BefundbuchstabeLinks(t, j, g.lo, 'b') &&
          BefundbuchstabeRechts(t, j, g.hi, 'b')) {
        An(t, j) = 'b';
      }
    }
  }
}

// The positions of the run of "b" through p (over all 32 positions) whose
// letter in the unchanged text is "k".
int KronenImLauf(const std::string& t, const std::string& original, int p) {
  int c = 0;
  for (int j = p; j >= 1 && BuchstabeAn(t, j) == 'b'; --j) {
    if (BuchstabeAn(original, j) == 'k') ++c;
  }
  for (int j = p + 1; j <= 32 && BuchstabeAn(t, j) == 'b'; ++j) {
    if (BuchstabeAn(original, j) == 'k') ++c;
  }
  return c;
}

// The nearest position from i in direction `schritt` (within lo..hi) that
// holds no closed gap ")"; 0 when there is none.
int NaechsteOhneLuecke(const std::string& t, int i, int schritt, const Grenzen& g) {
  for (int j = i + schritt; j >= g.lo && j <= g.hi; j += schritt) {
    if (BuchstabeAn(t, j) != ')') return j;
  }
  return 0;
}

// The crowns of the bridge that chart position p belongs to, 0 when it
// belongs to none (of two bridges that share a splinted crown, the one with
// more crowns). A bridge is a run of pontics "b" (over closed gaps, and over
// crowns with a pontic on both sides, which are its inner anchors) with the
// crown next to each end of the run, and beyond that crown the crowns that
// `verbunden` marks (non-blank) as set again with a bridge, as long as they
// border no pontic of their own: two bridges whose anchor crowns stand side
// by side stay two bridges, each with its anchors, and a crown that merely
// stands beside an anchor is none of the bridge's, whatever its finding. The
// jaw's first and last positions count like any other.
int KronenDerBruecke(const std::string& t, int p, const Grenzen& g, std::string_view verbunden) {
  std::string glieder = t;
  InnereAnkerUmschreiben(glieder);
  int meiste = 0;
  int a = g.lo;
  while (a <= g.hi) {
    if (BuchstabeAn(glieder, a) != 'b') {
      ++a;
      continue;
    }
    // The run of pontics from a.
    int e = a;
    for (int j = NaechsteOhneLuecke(glieder, e, +1, g); j != 0 && BuchstabeAn(glieder, j) == 'b';
         j = NaechsteOhneLuecke(glieder, e, +1, g)) {
      e = j;
    }
    bool enthalten = p >= a && p <= e && BuchstabeAn(glieder, p) == 'b';
    int kronen = 0;
    for (int j = a; j <= e; ++j) kronen += BuchstabeAn(glieder, j) == 'b' && BuchstabeAn(t, j) == 'k' ? 1 : 0;
    // The anchor crowns on either side of the run.
    for (const int schritt : {-1, +1}) {
      int j = NaechsteOhneLuecke(t, schritt < 0 ? a : e, schritt, g);
      for (bool erste = true; j != 0 && BuchstabeAn(t, j) == 'k'; erste = false) {
        const int weiter = NaechsteOhneLuecke(t, j, schritt, g);
        if (!erste && weiter != 0 && BuchstabeAn(t, weiter) == 'b') break;
        if (!erste && BuchstabeAn(verbunden, j) == ' ') break;
        ++kronen;
        enthalten = enthalten || j == p;
        j = weiter;
      }
    }
    if (enthalten) meiste = std::max(meiste, kronen);
    a = e + 1;
  }
  return meiste;
}

}  // namespace

std::string BefundbuchstabenLesen(const Tkiefer& kiefer) {
  std::string t(32, ' ');
  for (int p = 1; p <= 32; ++p) {
    const std::string& befund = kiefer.befu[p];
    if (!befund.empty()) An(t, p) = befund[0];
  }
  return t;
}

bool BefundbuchstabeLinks(std::string_view t, int i, int lo, char c) {
  for (int j = i - 1; j >= lo; --j) {
    const char b = BuchstabeAn(t, j);
    if (b != ')') return b == c;
  }
  return false;
}

bool BefundbuchstabeRechts(std::string_view t, int i, int hi, char c) {
  for (int j = i + 1; j <= hi; ++j) {
    const char b = BuchstabeAn(t, j);
    if (b != ')') return b == c;
  }
  return false;
}

bool FreiendbrueckeLinks(std::string_view t, int i, int lo) {
  return BefundbuchstabeLinks(t, i, lo, 'k') && BefundbuchstabeLinks(t, i - 1, lo, 'b') &&
         !BefundbuchstabeLinks(t, i - 2, lo, 'k') && !BefundbuchstabeLinks(t, i - 2, lo, 'b');
}

bool FreiendbrueckeRechts(std::string_view t, int i, int hi) {
  return BefundbuchstabeRechts(t, i, hi, 'k') && BefundbuchstabeRechts(t, i + 1, hi, 'b') &&
         !BefundbuchstabeRechts(t, i + 2, hi, 'k') && !BefundbuchstabeRechts(t, i + 2, hi, 'b');
}

void BrueckenAusdehnung(std::string_view t, int x, int lo, int hi, int& anfang, int& ende) {
  anfang = 0;
  ende = 0;
  bool linksOffen = false;
  bool rechtsOffen = false;
  const char mitte = BuchstabeAn(t, x);
  if (mitte == 'b') {
    // A pontic: the run through it; an end that stops on no abutment is open.
    anfang = x;
    while (anfang >= lo && BuchstabeAn(t, anfang) == 'b') --anfang;
    if (anfang > lo && BuchstabeAn(t, anfang) != 'B') {
      ++anfang;
      linksOffen = true;
    }
    ende = x;
    while (ende <= hi && BuchstabeAn(t, ende) == 'b') ++ende;
    if (ende < hi && BuchstabeAn(t, ende) != 'B') {
      --ende;
      rechtsOffen = true;
    }
  } else if (mitte == 'B') {
    // An abutment: the pontics on its side, to the right when it is the jaw's
    // first position or a pontic follows, else to the left.
    anfang = x;
    ende = x;
    if (x == lo || BefundbuchstabeRechts(t, x, hi, 'b')) {
      int j = x + 1;
      while (j <= hi && BuchstabeAn(t, j) == 'b') ++j;
      ende = j;
      if (j < hi && BuchstabeAn(t, j) != 'B') {
        ende = j - 1;
        rechtsOffen = true;
      }
    } else if (x == hi || BefundbuchstabeLinks(t, x, lo, 'b')) {
      int j = x - 1;
      while (j >= lo && BuchstabeAn(t, j) == 'b') --j;
      anfang = j;
      if (j > lo && BuchstabeAn(t, j) != 'B') {
        anfang = j + 1;
        linksOffen = true;
      }
    }
  } else {
    return;
  }
  // A pontic run that reaches the jaw's end would leave the extent one
  // position outside the jaw (the other jaw's last tooth, or no tooth at all);
  // the bridge ends at the jaw's end.
  anfang = std::max(anfang, lo);
  ende = std::min(ende, hi);
  // A bridge open at one end takes a further crown at its other end.
  if (rechtsOffen && anfang > lo && BuchstabeAn(t, anfang - 1) == 'k') --anfang;
  if (linksOffen && ende < hi && BuchstabeAn(t, ende + 1) == 'k') ++ende;
}

tspannen BuchstabenSpannen(std::string_view text, int von, int bis, char buchstabe) {
  // Compared without regard to case: fold the text and the letter first.
  std::string gefaltet = plattform::Klein(text);
  tspannen spannen;
  SpannenSammeln(plattform::KleinZeichen(buchstabe), gefaltet, von, std::min(bis, 16), spannen);
  return spannen;
}

void PrivatbrueckenAbsetzen(std::string& buchstaben) {
  auto istPrivat = [](char c) { return c == 'k' || c == 't'; };
  for (const Tspanne& s : BuchstabenSpannen(buchstaben, 1, 16, 'B')) {
    const bool davor = s.anfang > 1 && istPrivat(BuchstabeAn(buchstaben, s.anfang - 1));
    const bool danach = s.ende < 16 && istPrivat(BuchstabeAn(buchstaben, s.ende + 1));
    if (!davor && !danach) continue;
    for (int j = s.anfang; j <= s.ende; ++j) An(buchstaben, j) = 'b';
  }
}

// --- Conditions ----------------------------------------------------------------

bool BefundEinzelkrone(std::string_view zahn, const Tkiefer& kiefer) {
  const int p = ZahnPositionLesen(zahn);
  const std::string t = BefundbuchstabenLesen(kiefer);
  if (BuchstabeAn(t, p) != 'k') return false;
  const Grenzen g = GrenzenVon(p);
  return !(BefundbuchstabeLinks(t, p, g.lo, 'b') || BefundbuchstabeRechts(t, p, g.hi, 'b') ||
           FreiendbrueckeLinks(t, p, g.lo) || FreiendbrueckeRechts(t, p, g.hi));
}

bool BefundEinzelkroneGoz(std::string_view zahn, const Tkiefer& kiefer) {
  const int p = ZahnPositionLesen(zahn);
  const std::string t = BefundbuchstabenLesen(kiefer);
  if (BuchstabeAn(t, p) != 'k') return false;
  const Grenzen g = GrenzenVon(p);
  return !BefundbuchstabeLinks(t, p, g.lo, 'b') && !BefundbuchstabeRechts(t, p, g.hi, 'b');
}

bool IstMehrspannigeBruecke(std::string_view zahn, const Tkiefer& kiefer) {
  const int p = ZahnPositionLesen(zahn);
  const std::string original = BefundbuchstabenLesen(kiefer);
  // Inner abutments become pontics.
  std::string t = original;
  InnereAnkerUmschreiben(t);
  // The tooth lies in a pontic run.
  if (BuchstabeAn(t, p) != 'b') return false;
  // The run holds a former crown, an abutment between pontics.
  return KronenImLauf(t, original, p) > 0;
}

bool HatMehrAlsZweiAnker(std::string_view zahn, const Tkiefer& kiefer) {
  const int p = ZahnPositionLesen(zahn);
  if (p < 1 || p > 32) return false;
  // The positions the repair sets again or mends with a bridge.
  std::string verbunden(32, ' ');
  for (int j = 1; j <= 32; ++j) {
    if (EnthaeltOhneFall(kiefer.labor[j], kMitDerBrueckeImLabor)) An(verbunden, j) = 'x';
  }
  // The letters of positions with a finding and a standard care, or set
  // again with a bridge (a pontic at a bridge's free end may have no
  // standard care of its own, and is still a unit of its bridge).
  std::string t = BefundbuchstabenLesen(kiefer);
  for (int j = 1; j <= 32; ++j) {
    if (IstLeer(kiefer.befu[j]) || (IstLeer(kiefer.rv[j]) && BuchstabeAn(verbunden, j) == ' ')) An(t, j) = ' ';
  }
  return KronenDerBruecke(t, p, GrenzenVon(p), verbunden) > 2;
}

bool BrueckeNurImVerblendbereichVerblendet(std::string_view zahn, const Tkiefer& kiefer) {
  const int p = ZahnPositionLesen(zahn);
  const std::string original = BefundbuchstabenLesen(kiefer);
  // Inner abutments become pontics, crowns next to a pontic (in the
  // unchanged letters) become abutments.
  std::string t = original;
  InnereAnkerUmschreiben(t);
  for (const Grenzen g : {Grenzen{1, 16}, Grenzen{17, 32}}) {
    for (int j = g.lo; j <= g.hi; ++j) {
      if (BuchstabeAn(t, j) == 'k' &&
          (BefundbuchstabeLinks(original, j, g.lo, 'b') || BefundbuchstabeRechts(original, j, g.hi, 'b'))) {
        An(t, j) = 'B';
      }
    }
  }
  // The extent of the bridge the tooth belongs to.
  const Grenzen g = GrenzenVon(p);
  int anfang = 0;
  int ende = 0;
  auto nachLinks = [&]() {
    if (p > g.lo && BuchstabeAn(t, p - 1) == 'B') {
      BrueckenAusdehnung(t, p - 1, g.lo, g.hi, anfang, ende);
    } else {
      anfang = 0;
    }
  };
  if (BuchstabeAn(t, p) != 'k') {
    BrueckenAusdehnung(t, p, g.lo, g.hi, anfang, ende);
  } else if (p < g.hi && BuchstabeAn(t, p + 1) == 'B') {
    BrueckenAusdehnung(t, p + 1, g.lo, g.hi, anfang, ende);
    if (p < anfang || p > ende || anfang >= ende) nachLinks();
  } else {
    nachLinks();
  }
  // No bridge: the veneering zone of the tooth itself.
  if (anfang == 0) return LiegtImBefundVerblendbereich(zahn, kiefer);
  // Every veneered position of the bridge lies in the zone.
  for (int j = anfang; j <= ende; ++j) {
    if (IstLeer(kiefer.verblendung[j])) continue;
    if (!LiegtImBefundVerblendbereich(std::to_string(PositionZuZahn(Position(j))), kiefer)) return false;
  }
  return true;
}

bool IstKasseneinzelkrone(std::string_view zahn, const Tkiefer& kiefer) {
  const int p = ZahnPositionLesen(zahn);
  const int basis = KieferBasis(IstOberkieferPosition(p));
  // The jaw's 16 letters, read into a fixed array: most teeth are decided
  // by counting them, without a text of their own.
  std::array<char, 16> gelesen{};
  for (int k = 1; k <= 16; ++k) gelesen[static_cast<std::size_t>(k - 1)] = BuchstabeAn(kiefer.plan, basis + k);
  const auto anzahl = [](std::string_view buchstaben, char c) {
    return std::count(buchstaben.begin(), buchstaben.end(), c);
  };
  const std::string_view buchstaben(gelesen.data(), gelesen.size());
  // Setting private bridges apart turns only "B" letters into "b": the
  // telescopes and crowns decide first, and the bridges are set apart only
  // when there is a "B" to count.
  if (anzahl(buchstaben, 'T') != 0 || anzahl(buchstaben, 'K') > 1) return false;
  if (anzahl(buchstaben, 'B') == 0) return true;
  std::string abgesetzt(buchstaben);
  PrivatbrueckenAbsetzen(abgesetzt);
  return anzahl(abgesetzt, 'B') == 0;
}
