// The chain is built in three passes: the finding change gives the effective
// findings; one character per position follows from a fixed table of finding
// codes (first matching row wins); then the bridges of each jaw are refined,
// because a pontic means something only together with its anchors: a bridge
// whose members are all intact is of no relevance, one with a member in need of
// renewal makes its pontic missing and its intact members renewal-needing, and
// one on implants makes its gaps superstructures.
#include "engine/subsidy/befundkette.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/subsidy/befundaenderung.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/zahnlisten.h"
#include "platform/kollation.h"

using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

constexpr const char* kLueckenschluss = ")(";

bool IstEndstelle(int k) { return k == 1 || k == 16 || k == 17 || k == 32; }

char Zeichen(std::string_view kette, int k) {
  return k >= 1 && static_cast<std::size_t>(k) <= kette.size() ? kette[static_cast<std::size_t>(k - 1)] : ' ';
}

bool ZeichenIn(char c, std::string_view menge) { return menge.find(c) != std::string_view::npos; }

// The per-jaw counters of the chain table.
struct Zaehler {
  std::int32_t& ersatz;
  std::int32_t& kombi;
};

// Every code the chain table asks for, and the one an item equals without
// regard to case (an empty view for none). The codes are distinct, so an item
// equals a code of the table exactly when this gives that code.
constexpr std::string_view kKettencodes[] = {"k",  "c",  "e",  "ew", "a",  "r",  "t",  "ko", "ur",
                                             "wsg", "wsk", "wsa", "i",  "fi", "kw", "ww", "tw", "sw",
                                             "sx", "rw", "pw", "f",  "x",  "ix", "b",  ")("};

constexpr bool KleinOderKlammer(std::string_view code) {
  return !code.empty() && ((code.front() >= 'a' && code.front() <= 'z') || code.front() == ')');
}
static_assert(std::all_of(std::begin(kKettencodes), std::end(kKettencodes), KleinOderKlammer));

std::string_view Kettencode(std::string_view item) {
  // The codes begin with a lower-case letter or ")": a code can equal the
  // item only when it begins with the item's first character folded.
  if (item.empty()) return {};
  const char erstes = plattform::KleinZeichen(item.front());
  for (std::string_view c : kKettencodes)
    if (c.front() == erstes && GleichOhneFall(item, c)) return c;
  return {};
}

// The chain character of one effective item (the chain table); `liste` holds
// the items as far as already replaced, `k` is the chart position.
char KettenzeichenBestimmen(Ttextfeld& liste, int k, const Trili3& rili, Zaehler z, int& klebezaehler,
                            std::string& implantate, std::string& fuellungen) {
  const auto idx = [](int p) { return static_cast<std::size_t>(p - 1); };
  std::string& eintrag = liste[idx(k)];
  const std::string_view item = OhneRand(eintrag);
  const bool ok = k <= 16;
  const int erste = ok ? 1 : 17;
  const int letzte = ok ? 16 : 32;
  // The item is looked up once; each row then compares table codes.
  const std::string_view code = Kettencode(item);
  auto ist = [&](std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
      if (c == code) return true;
    return false;
  };

  if (item.empty() || item == ".") return '~';
  if (ist({"k"})) return '~';
  if (ist({"c"})) {
    fuellungen[idx(k)] = 'C';
    return '~';
  }
  if (ist({"e"})) {
    if (ok ? rili.Ersatz_ok_neu : rili.Ersatz_uk_neu) {
      eintrag = "f";
      return 'f';
    }
    if (!IstEndstelle(k)) ++z.ersatz;
    return '~';
  }
  if (ist({"ew"})) {
    eintrag = "f";
    return 'f';
  }
  if (ist({"a"})) {
    // Adhesive bridge: wing, pontic, wing, counted over the whole list.
    const char c = klebezaehler == 1 ? 'b' : 'K';
    klebezaehler = (klebezaehler + 1) % 3;
    return c;
  }
  if (ist({"r", "t"})) {
    ++z.kombi;
    return '~';
  }
  if (ist({"ko"})) {
    ++z.kombi;
    eintrag = "k";
    return '~';
  }
  if (ist({"ur"})) return 'w';
  if (ist({"wsg", "wsk", "wsa"})) {
    // A crown to renew when it anchors a pontic, else a tooth to renew.
    auto nachbar = [&](int richtung) {
      int j = k + richtung;
      while (j >= erste && j <= letzte && GleichOhneFall(OhneRand(liste[idx(j)]), kLueckenschluss)) j += richtung;
      return j >= erste && j <= letzte ? OhneRand(liste[idx(j)]) : std::string_view();
    };
    eintrag = GleichOhneFall(nachbar(-1), "b") || GleichOhneFall(nachbar(1), "b") ? "kw" : "ww";
    return 'w';
  }
  if (ist({"i"})) return '~';
  if (ist({"fi"})) {
    eintrag = "f";
    implantate[idx(k)] = 'I';
    return 'f';
  }
  if (ist({"kw", "ww"})) return 'w';
  if (ist({"tw"})) {
    ++z.kombi;
    return 'w';
  }
  if (ist({"sw", "sx"})) return 's';
  if (ist({"rw"})) {
    ++z.kombi;
    return 'r';
  }
  if (ist({"pw"})) return 'p';
  if (ist({"f"})) return 'f';
  if (ist({"x", "ix"})) return 'x';
  if (ist({"b"})) return 'b';
  if (ist({kLueckenschluss})) {
    // A closed gap at the jaw's end is missing; beside a missing end tooth it
    // is a closed gap; otherwise its neighbours decide.
    if (IstEndstelle(k)) return 'f';
    const int aussen = k == 2 ? 1 : k == 15 ? 16 : k == 18 ? 17 : k == 31 ? 32 : 0;
    if (aussen != 0 && GleichOhneFall(OhneRand(liste[idx(aussen)]), "f")) return '-';
    const std::string_view links = OhneRand(liste[idx(k - 1)]);
    const std::string_view rechts = OhneRand(liste[idx(k + 1)]);
    if (GleichOhneFall(links, "b") || GleichOhneFall(rechts, "b")) return 'b';
    const auto fehlt = [](std::string_view e) { return GleichEinemOhneFall(e, {"f", "x", kLueckenschluss, "ix"}); };
    if (fehlt(links) || fehlt(rechts)) return 'f';
    return '-';
  }
  return '?';
}

// The number of anchors of a bridge whose pontics and inner anchors reach
// from l to r (chart positions within erste..letzte; `offenLinks`,
// `offenRechts`: the bridge ends open before l, after r): the standing
// members from l to r and, when just one end is open, a crown splinted beside
// the anchor of the closed end.
template <typename Befund>
int BrueckenankerZaehlen(std::string_view kette, int l, int r, bool offenLinks, bool offenRechts, int erste,
                         int letzte, Befund befund) {
  int anker = 0;
  for (int j = l; j <= r; ++j)
    if (!ZeichenIn(Zeichen(kette, j), "bfx-")) ++anker;
  if (anker == 0 || offenLinks == offenRechts) return anker;
  const int daneben = offenLinks ? r + 1 : l - 1;
  if (daneben < erste || daneben > letzte || Zeichen(kette, daneben) == 'b') return anker;
  const std::string& b = befund(daneben);
  const bool krone = !b.empty() && ZeichenIn(plattform::KleinZeichen(b.front()), "kps");
  return krone || plattform::Gleich(b, "i") ? anker + 1 : anker;
}

// One jaw's bridge refinement on the working chain.
void BrueckenVerfeinern(const std::string& ausgang, std::string& arbeit, int erste, int letzte,
                        const Befundliste& liste, const Zahnreihenposten& therapien, bool planReicht) {
  const auto idx = [](int p) { return static_cast<std::size_t>(p - 1); };
  auto therapie = [&](int p) {
    return p >= 1 && static_cast<std::size_t>(p) <= therapien.size() ? therapien[idx(p)] : std::string_view();
  };
  auto befund = [&](int p) -> const std::string& { return ZeilenlisteEintrag(liste, Position(p)); };
  std::string marken(32, ' ');

  for (int i = erste; i <= letzte; ++i) {
    if (Zeichen(ausgang, i) != 'b') continue;
    // The anchors of the bridge and whether its ends are open.
    bool lo = false;
    bool ro = false;
    int l = BrueckenankerRechtsSuchen(ausgang, Position(i), Position(erste), Position(letzte), liste, lo);
    int r = BrueckenankerLinksSuchen(ausgang, Position(i), Position(erste), Position(letzte), liste, ro);

    // The counting range takes in one more position beyond an open end.
    int von = l;
    int bis = r;
    if (ro && IstLeerstelle(therapie(std::min(r + 1, letzte)))) von = std::max(l - 1, erste);
    if (lo && IstLeerstelle(therapie(std::max(l - 1, erste)))) bis = std::min(r + 1, letzte);
    int w = 0;
    int m = 0;
    for (int j = von; j <= bis; ++j) {
      const char c = Zeichen(ausgang, j);
      if (ZeichenIn(c, "wxps")) ++w;
      if (c == 's' || plattform::Gleich(befund(j), "fi") || plattform::Gleich(befund(j), "i")) ++m;
    }
    // A tooth in need of renewal that ends the bridge open beside its pontic
    // (its crown lost) makes the bridge one to renew, planned or not, when
    // the bridge is left resting on one anchor alone. A bridge still held by
    // two anchors (an intermediate abutment, or a second crown splinted
    // beside its closed end) stands as a cantilever, and the tooth beside it
    // is crowned for itself.
    if (BrueckenankerZaehlen(ausgang, l, r, lo, ro, erste, letzte, befund) < 2) {
      for (const int offen : {lo ? l - 1 : 0, ro ? r + 1 : 0})
        if (offen >= erste && offen <= letzte && (offen < von || offen > bis) && Zeichen(ausgang, offen) == 'w') ++w;
    }

    // A bridge that stands on a tooth at one end and on an implant at the
    // other is renewed as a bridge on teeth: its existing superstructure
    // counts as a natural tooth.
    const auto zahnanker = [&](int j) {
      return ZeichenIn(Zeichen(ausgang, j), "wp") && !GleichEinemOhneFall(befund(j), {"fi", "i"});
    };
    const bool teilsZahngetragen = m > 0 && l < i && r > i && (zahnanker(l) != zahnanker(r)) &&
                                   (Zeichen(ausgang, l) == 's' || Zeichen(ausgang, r) == 's');
    // A bridge between two superstructures to renew is renewed in its form:
    // its pontic becomes a superstructure member with the anchors.
    const bool suprabruecke = l < i && r > i && Zeichen(ausgang, l) == 's' && Zeichen(ausgang, r) == 's';

    if (w == 0) {
      // All members intact: the pontic is of no relevance.
      arbeit[idx(i)] = '~';
    } else if (m > 0 && !teilsZahngetragen) {
      // A bridge with implants: its gaps become superstructures.
      if (lo && !ro && r == l + 1 && r < letzte && ZeichenIn(Zeichen(ausgang, r + 1), "wps")) ++r;
      if (ro && !lo && r == l + 1 && l > erste && ZeichenIn(Zeichen(ausgang, l - 1), "wps")) --l;
      for (int j = l; j <= r; ++j) {
        if (!GleichEinemOhneFall(befund(j), {"e", "ew", "x", "f", "ix"}) && !(suprabruecke && j == i)) continue;
        arbeit[idx(j)] = 's';
        marken[idx(j)] = '~';
      }
    } else {
      // A bridge in need of renewal: the pontic is missing, its intact members
      // need renewal.
      marken[idx(i)] = BrueckengliedFreiRechts(ausgang, Position(i), Position(erste), Position(letzte)) &&
                               BrueckengliedFreiLinks(ausgang, Position(i), Position(erste), Position(letzte))
                           ? 'f'
                           : '~';
      arbeit[idx(i)] = 'f';
      for (int j = l; j <= r; ++j) {
        if (Zeichen(ausgang, j) != '~' || GleichOhneFall(befund(j), "t")) continue;
        arbeit[idx(j)] = 'w';
        marken[idx(j)] = '~';
      }
    }
  }

  // An unplanned bridge member in a jaw with planned therapy keeps its own
  // meaning.
  if (!planReicht || therapien.size() < static_cast<std::size_t>(letzte)) return;
  bool geplant = false;
  for (int p = erste; p <= letzte; ++p)
    if (!plattform::Gleich(therapie(p), "+")) geplant = true;
  if (!geplant) return;
  for (int p = erste; p <= letzte; ++p) {
    if (!plattform::Gleich(therapie(p), "+") || marken[idx(p)] == ' ') continue;
    if (GleichOhneFall(befund(p), kLueckenschluss)) continue;
    arbeit[idx(p)] = marken[idx(p)];
  }
}

// How many items KommaTextTeilen gives for the text. Without quotes and
// characters below the blank every comma ends one item (an empty text is one
// empty item); other texts are split.
std::size_t PostenAnzahl(std::string_view text) {
  std::size_t kommas = 0;
  for (const char c : text) {
    if (c == '"' || static_cast<unsigned char>(c) < 32) return KommaTextTeilen(text).size();
    if (c == ',') ++kommas;
  }
  return kommas + 1;
}

// The walk of BrueckenankerRechtsSuchen (richtung -1) and ...LinksSuchen (+1).
Position AnkerSuchen(std::string_view kette, int position, int erste, int letzte, const Befundliste& liste,
                     bool& offen, int richtung) {
  offen = false;
  if (position < erste || position > letzte || Zeichen(kette, position) != 'b') return Position(position);
  const int ziel = richtung < 0 ? erste : letzte;
  int aktuell = position;
  while (true) {
    while (aktuell != ziel && ZeichenIn(Zeichen(kette, aktuell + richtung), "b-x")) aktuell += richtung;
    if (aktuell == ziel) return Position(ziel);
    const int kandidat = Zeichen(kette, aktuell) == 'x' ? aktuell : aktuell + richtung;
    const std::string& befund = ZeilenlisteEintrag(liste, Position(kandidat));
    if (Zeichen(kette, kandidat) == 'f' || IstLeer(befund) ||
        GleichEinemOhneFall(befund, {"ww", "a", ".", "e", "ew"})) {
      offen = true;
      return Position(kandidat - richtung);
    }
    // An intermediate abutment between two pontic runs: walk on.
    int j = kandidat + richtung;
    while (j >= erste && j <= letzte && Zeichen(kette, j) == '-') j += richtung;
    if (j >= erste && j <= letzte && Zeichen(kette, j) == 'b') {
      aktuell = j;
      continue;
    }
    return Position(kandidat);
  }
}

bool GliedFrei(std::string_view kette, int position, int erste, int letzte, int richtung) {
  if (position < erste || position > letzte) return true;
  if (Zeichen(kette, position) != 'b') return false;
  int j = position;
  while (j >= erste && j <= letzte && ZeichenIn(Zeichen(kette, j), "b-")) j += richtung;
  if (j < erste || j > letzte) return true;
  return ZeichenIn(Zeichen(kette, j), "fxw");
}

}  // namespace

Position BrueckenankerRechtsSuchen(std::string_view kette, Position position, Position erste, Position letzte,
                                   const Befundliste& befundliste, bool& offen) {
  return AnkerSuchen(kette, position, erste, letzte, befundliste, offen, -1);
}

Position BrueckenankerLinksSuchen(std::string_view kette, Position position, Position erste, Position letzte,
                                  const Befundliste& befundliste, bool& offen) {
  return AnkerSuchen(kette, position, erste, letzte, befundliste, offen, 1);
}

bool BrueckengliedFreiRechts(std::string_view kette, Position position, Position erste, Position letzte) {
  return GliedFrei(kette, position, erste, letzte, -1);
}

bool BrueckengliedFreiLinks(std::string_view kette, Position position, Position erste, Position letzte) {
  return GliedFrei(kette, position, erste, letzte, 1);
}

void NbBefundeEntfernen(std::string& befunde) { befunde = BefundeOhneKuerzel(befunde, "nb"); }

void BefundketteBilden(std::string_view befunde, std::string_view therapie, std::string_view plan,
                       std::string& kette, std::string& ausgangskette, Befundliste& befundliste, Trili3& rili,
                       Hinweisliste& hinweiseOk, Hinweisliste& hinweiseUk, Tg_ba& gba) {
  // The effective findings after the finding change.
  std::string wirksam;
  BefundaenderungErmitteln(befunde, therapie, gba, rili, wirksam, hinweiseOk, hinweiseUk);
  BefundketteAusWirksamenBilden(wirksam, therapie, plan, kette, ausgangskette, befundliste, rili);
}

void BefundketteAusWirksamenBilden(std::string_view wirksam, std::string_view therapie, std::string_view plan,
                                   std::string& kette, std::string& ausgangskette, Befundliste& befundliste,
                                   Trili3& rili) {
  if (BefundkettentabelleBilden(wirksam, kette, befundliste, rili))
    BefundketteVerfeinern(therapie, plan, kette, ausgangskette, befundliste);
}

bool BefundkettentabelleBilden(std::string_view wirksam, std::string& kette, Befundliste& befundliste,
                               Trili3& rili) {
  const Zahnreihenposten posten(wirksam);
  Ttextfeld liste;
  liste.reserve(posten.size());
  for (std::size_t i = 0; i < posten.size(); ++i) liste.emplace_back(posten[i]);

  // "nb" marks: the finding is taken out, its position marked.
  rili.nb = std::string(32, ' ');
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (!GleichOhneFall(OhneRand(liste[i]), "nb")) continue;
    liste[i].clear();
    if (i < 32) rili.nb[i] = 'N';
  }

  // Fresh counters; the list takes the effective items.
  kette.clear();
  kette.reserve(32);
  befundliste.clear();
  rili.ersatz_ok = rili.ersatz_uk = 0;
  rili.kombi_ok = rili.kombi_uk = 0;
  rili.Status_ok = rili.Status_uk = r3Unbekannt;
  if (rili.implantate.size() < 32) rili.implantate = std::string(32, ' ');
  if (rili.fuellungen.size() < 32) rili.fuellungen = std::string(32, ' ');
  if (liste.size() != 32) {
    befundliste = std::move(liste);
    kette = std::string(32, '~');
    return false;
  }

  // One character per position from the chain table.
  int klebezaehler = 0;
  for (int k = 1; k <= 32; ++k) {
    const bool ok = k <= 16;
    Zaehler z{ok ? rili.ersatz_ok : rili.ersatz_uk, ok ? rili.kombi_ok : rili.kombi_uk};
    kette += KettenzeichenBestimmen(liste, k, rili, z, klebezaehler, rili.implantate, rili.fuellungen);
  }
  befundliste.reserve(33);
  befundliste.push_back(std::string());
  befundliste.insert(befundliste.end(), std::make_move_iterator(liste.begin()), std::make_move_iterator(liste.end()));
  return true;
}

TBefundkettentabelle BefundkettentabelleLesen(std::string_view wirksam, const Trili3& rili) {
  TBefundkettentabelle tabelle;
  tabelle.wirksam = std::string(wirksam);
  tabelle.ersatzOkNeu = rili.Ersatz_ok_neu;
  tabelle.ersatzUkNeu = rili.Ersatz_uk_neu;
  // A record of its own with the choices and no marks takes the writes.
  Trili3 r;
  r.Ersatz_ok_neu = rili.Ersatz_ok_neu;
  r.Ersatz_uk_neu = rili.Ersatz_uk_neu;
  tabelle.voll = BefundkettentabelleBilden(wirksam, tabelle.kette, tabelle.befundliste, r);
  tabelle.nb = std::move(r.nb);
  tabelle.ersatzOk = r.ersatz_ok;
  tabelle.ersatzUk = r.ersatz_uk;
  tabelle.kombiOk = r.kombi_ok;
  tabelle.kombiUk = r.kombi_uk;
  tabelle.implantatmarken = std::move(r.implantate);
  tabelle.fuellungsmarken = std::move(r.fuellungen);
  return tabelle;
}

bool BefundkettentabellePasst(const TBefundkettentabelle& tabelle, std::string_view wirksam, const Trili3& rili) {
  return tabelle.ersatzOkNeu == rili.Ersatz_ok_neu && tabelle.ersatzUkNeu == rili.Ersatz_uk_neu &&
         tabelle.wirksam == wirksam;
}

void BefundkettentabelleEinspielen(const TBefundkettentabelle& tabelle, Trili3& rili) {
  rili.nb = tabelle.nb;
  rili.ersatz_ok = tabelle.ersatzOk;
  rili.ersatz_uk = tabelle.ersatzUk;
  rili.kombi_ok = tabelle.kombiOk;
  rili.kombi_uk = tabelle.kombiUk;
  rili.Status_ok = rili.Status_uk = r3Unbekannt;
  if (rili.implantate.size() < 32) rili.implantate = std::string(32, ' ');
  if (rili.fuellungen.size() < 32) rili.fuellungen = std::string(32, ' ');
  for (std::size_t i = 0; i < 32; ++i) {
    if (tabelle.implantatmarken[i] == 'I') rili.implantate[i] = 'I';
    if (tabelle.fuellungsmarken[i] == 'C') rili.fuellungen[i] = 'C';
  }
}

void BefundketteVerfeinern(std::string_view therapie, std::string_view plan, std::string& kette,
                           std::string& ausgangskette, const Befundliste& befundliste) {
  ausgangskette = kette;

  // Bridge refinement: a pontic between two teeth to extract is extracted too.
  std::string arbeit = kette;
  for (int p : {2, 18}) {
    for (int k = p; k <= p + 13; ++k) {
      if (arbeit[static_cast<std::size_t>(k - 1)] == 'b' && arbeit[static_cast<std::size_t>(k - 2)] == 'x' &&
          arbeit[static_cast<std::size_t>(k)] == 'x')
        arbeit[static_cast<std::size_t>(k - 1)] = 'x';
    }
  }
  const Zahnreihenposten therapien(therapie);
  const std::size_t planAnzahl = PostenAnzahl(plan);
  BrueckenVerfeinern(ausgangskette, arbeit, 1, 16, befundliste, therapien, planAnzahl >= 16);
  BrueckenVerfeinern(ausgangskette, arbeit, 17, 32, befundliste, therapien, planAnzahl >= 32);
  kette = std::move(arbeit);
}
