// The allowed codes are built in layers: TherapiekuerzelJeKiefer lays down
// what a jaw's standard-care letters admit at each position, the proposal
// builders allow what they use (TherapieZulassen), and
// TherapiekuerzelErgaenzen completes each position by fixed rules that add
// or strike codes in a set order, so that later rules see what earlier ones
// added.
#include "engine/subsidy/erlaubtecodes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/subsidy/kiefertests.h"
#include "engine/subsidy/zaehlhilfen.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::Gleich;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

bool InKiefer(Kieferposition k) { return k.nr >= 1 && k.nr <= 16; }

const std::string& Wirksam(const TKieferplanung& kiefer, Kieferposition k) {
  static const std::string leer;
  return InKiefer(k) ? kiefer.hkpbefund[k.nr] : leer;
}

char Zeichen(const std::string& kette, Kieferposition k) {
  if (k.nr < 1 || static_cast<std::size_t>(k.nr) > kette.size()) return ' ';
  return kette[static_cast<std::size_t>(k.nr - 1)];
}

bool IstLeererBefund(std::string_view befund) { return IstLeerstelle(befund); }

// The end of the comma-list item beginning at `anfang`: the position of the
// next comma, or the end of the text. Items are a few characters long, so
// they are read character by character instead of by a library search.
std::size_t PostenEnde(std::string_view text, std::size_t anfang) {
  while (anfang < text.size() && text[anfang] != ',') ++anfang;
  return anfang;
}

// Allows each code of the list at k.
void CodesZulassen(bool oberkiefer, Kieferposition k, Tplan& erlaubt, const TKieferplanung& kiefer,
                   std::initializer_list<std::string_view> codes);

void Zulassen(bool ok, Kieferposition k, Tplan& erlaubt, const TKieferplanung& kiefer,
              std::initializer_list<std::string_view> codes) {
  CodesZulassen(ok, k, erlaubt, kiefer, codes);
}

bool EnthaeltEinen(std::string_view liste, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (KommalisteEnthaelt(liste, c)) return true;
  return false;
}

// The codes the completion of a position tests, adds or strikes.
constexpr std::array<std::string_view, 36> kErgaenzungskuerzel = {
    "A",   "ABM", "ABV", "B",   "BM",   "BP",   "BV",  "E",  "EO",  "H",  "K",  "KH",
    "KM",  "KMH", "KMO", "KO",  "KP",   "KV",   "KVH", "KVO", "O",  "PK", "PKM", "R",
    "SK",  "SKM", "SKMO", "SKO", "SKV", "SKVO", "SR",  "STM", "STV", "T",  "TM",  "TV"};

// The bytes of a text of one to four characters packed into one number with
// its length; 0 for other texts. Two such texts are equal exactly when their
// numbers are.
constexpr std::uint64_t Gepackt(std::string_view text) {
  if (text.empty() || text.size() > 4) return 0;
  std::uint64_t wert = text.size();
  for (const char c : text) wert = (wert << 8) | static_cast<unsigned char>(c);
  return wert;
}

// The completion codes (all upper case) by their packed number, for the
// lookup of an item folded to upper case.
struct Kuerzelschluessel {
  std::uint64_t gepackt;
  std::size_t index;
  constexpr bool operator<(const Kuerzelschluessel& b) const { return gepackt < b.gepackt; }
};

constexpr std::array<Kuerzelschluessel, kErgaenzungskuerzel.size()> kKuerzelschluessel = [] {
  std::array<Kuerzelschluessel, kErgaenzungskuerzel.size()> schluessel{};
  for (std::size_t i = 0; i < kErgaenzungskuerzel.size(); ++i) schluessel[i] = {Gepackt(kErgaenzungskuerzel[i]), i};
  std::sort(schluessel.begin(), schluessel.end());
  return schluessel;
}();

// One code of kErgaenzungskuerzel, found when the program is compiled.
struct Ergaenzungskuerzel {
  std::size_t index;
  consteval Ergaenzungskuerzel(const char* text) : index(kErgaenzungskuerzel.size()) {
    for (std::size_t i = 0; i < kErgaenzungskuerzel.size(); ++i)
      if (kErgaenzungskuerzel[i] == text) index = i;
    if (index == kErgaenzungskuerzel.size()) throw "not a completion code";
  }
  std::string_view Text() const { return kErgaenzungskuerzel[index]; }
};

// The item of the position being completed, with a count per completion code
// of how often the item lists it (without regard to case), kept in step with
// every change: each test is then one lookup instead of a scan of the text.
// The text changes exactly as KuerzelHinzufuegen and KuerzelStreichen change
// it.
class Ergaenzungsposten {
 public:
  explicit Ergaenzungsposten(std::string& liste) : liste_(liste) {
    const std::string_view text = liste;
    for (std::size_t anfang = 0;;) {
      const std::size_t ende = PostenEnde(text, anfang);
      Zaehlen(text.substr(anfang, ende - anfang));
      if (ende == text.size()) break;
      anfang = ende + 1;
    }
  }

  bool Hat(Ergaenzungskuerzel k) const { return anzahl_[k.index] > 0; }

  void Hinzu(std::initializer_list<Ergaenzungskuerzel> codes) {
    for (const Ergaenzungskuerzel k : codes) {
      if (Hat(k)) continue;
      if (liste_.empty()) liste_ = std::string(k.Text());
      else (liste_ += ',') += k.Text();
      anzahl_[k.index] = 1;
    }
  }

  // Strikes one listing of each code.
  void Weg(std::initializer_list<Ergaenzungskuerzel> codes) {
    for (const Ergaenzungskuerzel k : codes) {
      if (!Hat(k)) continue;
      KuerzelStreichen(liste_, k.Text());
      --anzahl_[k.index];
    }
  }

 private:
  // Counts the item when it equals a completion code without regard to case.
  void Zaehlen(std::string_view posten) {
    if (posten.empty() || posten.size() > 4) return;
    char gross[4];
    for (std::size_t i = 0; i < posten.size(); ++i) gross[i] = plattform::GrossZeichen(posten[i]);
    const Kuerzelschluessel gesucht{Gepackt(std::string_view(gross, posten.size())), 0};
    const auto* treffer = std::lower_bound(kKuerzelschluessel.begin(), kKuerzelschluessel.end(), gesucht);
    if (treffer != kKuerzelschluessel.end() && treffer->gepackt == gesucht.gepackt) ++anzahl_[treffer->index];
  }

  std::string& liste_;
  std::array<int, kErgaenzungskuerzel.size()> anzahl_{};
};

}  // namespace

// --- Zones ---------------------------------------------------------------------------

bool ImVerblendbereich(bool oberkiefer, Kieferposition k) {
  return oberkiefer ? (k.nr >= 4 && k.nr <= 13) : (k.nr >= 5 && k.nr <= 12);
}

bool ImErweitertenVerblendbereich(bool oberkiefer, Kieferposition k) {
  return oberkiefer ? (k.nr >= 3 && k.nr <= 14) : (k.nr >= 4 && k.nr <= 13);
}

bool IstSeitenzahnstelle(Kieferposition k) { return InKiefer(k) && (k.nr < 4 || k.nr > 13); }

bool IstFrontzahnPosition(Position p) { return (p.nr >= 6 && p.nr <= 11) || (p.nr >= 22 && p.nr <= 27); }
bool IstVerblendPosition(Position p) { return (p.nr >= 4 && p.nr <= 13) || (p.nr >= 21 && p.nr <= 28); }
bool IstSchneidezahnPosition(Position p) { return (p.nr >= 7 && p.nr <= 10) || (p.nr >= 23 && p.nr <= 26); }

// --- Finding tests -------------------------------------------------------------------

bool IstImplantatstelle(const TKieferplanung& kiefer, Kieferposition k) {
  return InKiefer(k) && GleichEinemOhneFall(Wirksam(kiefer, k), {"fi", "sw", "i"});
}
bool IstImplantatbefund(const TKieferplanung& kiefer, Kieferposition k) { return IstImplantatstelle(kiefer, k); }
bool IstFiOderSwBefund(const TKieferplanung& kiefer, Kieferposition k) {
  return InKiefer(k) && GleichEinemOhneFall(Wirksam(kiefer, k), {"fi", "sw"});
}
bool IstSxBefund(const TKieferplanung& kiefer, Kieferposition k) {
  return InKiefer(k) && GleichOhneFall(Wirksam(kiefer, k), "sx");
}
bool IstIntakterBefund(const TKieferplanung& kiefer, Kieferposition k) {
  if (!InKiefer(k)) return false;
  const std::string& b = Wirksam(kiefer, k);
  return IstLeererBefund(b) || GleichEinemOhneFall(b, {"t", "k", "i"});
}
bool IstLeereBefundstelle(const TKieferplanung& kiefer, Kieferposition k) {
  return InKiefer(k) && IstLeererBefund(Wirksam(kiefer, k));
}

bool IstLueckenstelle(bool oberkiefer, const TKieferplanung& kiefer, Kieferposition k) {
  const bool luecke = IstLueckeErsetztOderBrueckenglied(kiefer.befund, k, oberkiefer, kiefer.originalbefund) ||
                      IstSxBefund(kiefer, k);
  return luecke && !IstImplantatstelle(kiefer, k);
}

bool IstBrueckenluecke(bool oberkiefer, const TKieferplanung& kiefer, Kieferposition k) {
  return IstLueckeOderErsetzt(kiefer.befund, k, oberkiefer, kiefer.originalbefund) &&
         !GleichEinemOhneFall(Wirksam(kiefer, k), {"sw", "i", "fi"});
}

void LueckenspannenErmitteln(bool oberkiefer, const TKieferplanung& kiefer, tspannen& spannen) {
  spannen.clear();
  for (int k = 1; k <= 16; ++k) {
    if (!IstBrueckenluecke(oberkiefer, kiefer, Kieferposition(k))) continue;
    int ende = k;
    while (ende < 16 && IstBrueckenluecke(oberkiefer, kiefer, Kieferposition(ende + 1))) ++ende;
    SpanneHinzufuegen(spannen, k, ende);
    k = ende;
  }
  SpannenOhneLueckenschluesseReihe(spannen, oberkiefer, kiefer.originalbefund);
}

// --- Counts --------------------------------------------------------------------------

namespace {

// The tooth-count rules on the number of present teeth of a jaw, for a
// caller that counts them once for all three.
bool DeckprotheseMoeglichBei(int vorhanden) { return vorhanden <= 3; }
bool DeckprotheseSinnvollBei(int vorhanden) { return vorhanden >= 1 && vorhanden <= 6; }
bool HoechstensAchtZaehneBei(int vorhanden) { return vorhanden <= 8; }

int VorhandeneZaehne(bool oberkiefer, const TKieferplanung& kiefer) {
  return VorhandeneZaehneZaehlen(oberkiefer, kiefer.originalbefund);
}

}  // namespace

bool DeckprotheseMoeglich(bool oberkiefer, const TKieferplanung& kiefer) {
  return DeckprotheseMoeglichBei(VorhandeneZaehne(oberkiefer, kiefer));
}
bool DeckprotheseSinnvoll(bool oberkiefer, const TKieferplanung& kiefer) {
  return DeckprotheseSinnvollBei(VorhandeneZaehne(oberkiefer, kiefer));
}
bool HoechstensAchtZaehne(bool oberkiefer, const TKieferplanung& kiefer) {
  return HoechstensAchtZaehneBei(VorhandeneZaehne(oberkiefer, kiefer));
}

// --- Code tests ----------------------------------------------------------------------

bool IstImplantatAnkerKuerzel(std::string_view code) {
  return BeginntMitOhneFall(code, "ST") || (BeginntMitOhneFall(code, "S") && EnthaeltOhneFall(code, "O"));
}

bool NurErsatzOhneTeleskop(const TKieferplanung& kiefer) {
  bool geplant = false, ersatz = false, teleskop = false;
  for (char c : kiefer.planung) {
    if (c != '+') geplant = true;
    if (c == 'E') ersatz = true;
    if (c == 'T') teleskop = true;
  }
  return geplant && ersatz && !teleskop;
}

// --- Comma lists ---------------------------------------------------------------------

bool KommalisteEnthaelt(std::string_view liste, std::string_view code) {
  if (code.empty()) return false;
  // A code without a comma is contained exactly when one item equals it.
  if (code.find(',') == std::string_view::npos) {
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= liste.size(); ++i) {
      if (i < liste.size() && liste[i] != ',') continue;
      if (i - anfang == code.size() && GleichOhneFall(liste.substr(anfang, code.size()), code)) return true;
      anfang = i + 1;
    }
    return false;
  }
  // Otherwise: whether "," + liste + "," contains "," + code + "," without
  // regard to case, compared in place: both texts are read with their framing
  // commas.
  const std::size_t n = liste.size() + 2;
  const std::size_t m = code.size() + 2;
  if (m > n) return false;
  const auto umrahmt = [&](std::size_t i) { return i == 0 || i == n - 1 ? ',' : liste[i - 1]; };
  const auto gesucht = [&](std::size_t j) { return j == 0 || j == m - 1 ? ',' : code[j - 1]; };
  for (std::size_t i = 0; i + m <= n; ++i) {
    if (umrahmt(i) != ',') continue;
    std::size_t j = 1;
    while (j < m && plattform::GrossZeichen(umrahmt(i + j)) == plattform::GrossZeichen(gesucht(j))) ++j;
    if (j == m) return true;
  }
  return false;
}

void KuerzelHinzufuegen(std::string& liste, std::string_view code) {
  if (KommalisteEnthaelt(liste, code)) return;
  if (liste.empty()) liste = code;
  else (liste += ',') += code;
}

void KuerzelStreichen(std::string& liste, std::string_view code) {
  if (code.empty()) return;
  // A code without a comma: the first item equal to it goes with the comma
  // after it, or the comma before it when it is the last item.
  if (code.find(',') == std::string_view::npos) {
    std::size_t anfang = 0;
    for (;;) {
      const std::size_t ende = PostenEnde(liste, anfang);
      const bool komma = ende < liste.size();
      if (ende - anfang == code.size() && GleichOhneFall(std::string_view(liste).substr(anfang, code.size()), code)) {
        if (komma) liste.erase(anfang, code.size() + 1);
        else if (anfang > 0) liste.erase(anfang - 1, code.size() + 1);
        else liste.clear();
        return;
      }
      if (!komma) return;
      anfang = ende + 1;
    }
  }
  if (!KommalisteEnthaelt(liste, code)) return;
  std::string umrahmt = "," + liste + ",";
  const std::string gesucht = plattform::Gross("," + std::string(code) + ",");
  const std::size_t stelle = plattform::Gross(umrahmt).find(gesucht);
  umrahmt.replace(stelle, gesucht.size(), ",");
  liste = umrahmt.substr(1, umrahmt.size() - 2);
}

// --- Superstructure form and allowing ------------------------------------------------

namespace {

// The superstructure form of a code at an implant position; `fiOderSw` is
// whether the effective finding there is "fi" or "sw".
std::string SuprakonstruktionsformAmImplantat(std::string_view code, bool fiOderSw) {
  if (IstLeer(code) || BeginntMitOhneFall(code, "S") || GleichOhneFall(code, "AP")) return std::string(code);
  if (BeginntMitOhneFall(code, "K") || BeginntMitOhneFall(code, "T")) return "S" + std::string(code);
  if (fiOderSw) {
    if (BeginntMitOhneFall(code, "E")) return "STV";
    if (BeginntMitOhneFall(code, "B")) return "SKM";
    return "S" + std::string(code);
  }
  return std::string(code);
}

// What allowing codes at one position of the jaw reads there, read once for
// all codes allowed at it.
struct Zulassungsstelle {
  bool oberkiefer = false;
  Kieferposition k{0};
  bool implantat = false;       // IstImplantatstelle
  bool fiOderSw = false;        // IstFiOderSwBefund, read at implants only
  bool erneuerung = false;      // the effective finding holds a "w"
};

Zulassungsstelle ZulassungsstelleLesen(bool oberkiefer, Kieferposition k, const TKieferplanung& kiefer) {
  Zulassungsstelle s;
  s.oberkiefer = oberkiefer;
  s.k = k;
  s.implantat = IstImplantatstelle(kiefer, k);
  s.fiOderSw = s.implantat && IstFiOderSwBefund(kiefer, k);
  s.erneuerung = EnthaeltOhneFall(Wirksam(kiefer, k), "w");
  return s;
}

// The form in which `code` is allowed at the position: the superstructure
// form at an implant, else the code itself (viewed, not copied; `puffer`
// holds a converted form). Empty when nothing is allowed: for "+", a blank
// result, or "H" where the effective finding holds a "w".
std::string_view ZulassungsForm(const Zulassungsstelle& stelle, std::string_view code, std::string& puffer) {
  if (Gleich(code, "+")) return {};
  std::string_view neu = code;
  if (stelle.implantat) {
    puffer = SuprakonstruktionsformAmImplantat(code, stelle.fiOderSw);
    neu = puffer;
  }
  if (IstLeer(neu)) return {};
  if (GleichOhneFall(neu, "H") && stelle.erneuerung) return {};
  return neu;
}

// The allowed-codes item of one position (",code" or "code,code..."), its
// items located once for a batch of codes allowed there: each code is looked
// up among the located items instead of scanning the text again, and the
// text changes exactly as allowing the codes one by one changes it
// (KuerzelHinzufuegen). A code with a comma, and any code once the item has
// more than kPlaetze items, is looked up in the text itself.
class Zulassungsposten {
 public:
  explicit Zulassungsposten(std::string& liste) : liste_(liste) { AbMerken(0); }

  // Whether an item equals the code without regard to case.
  bool Enthaelt(std::string_view code) const {
    if (anzahl_ > kPlaetze || PostenEnde(code, 0) < code.size()) return KommalisteEnthaelt(liste_, code);
    const std::string_view text = liste_;
    for (std::size_t i = 0; i < anzahl_; ++i) {
      if (plaetze_[i].laenge == code.size() && GleichOhneFall(text.substr(plaetze_[i].anfang, code.size()), code))
        return true;
    }
    return false;
  }

  // Appends the code as allowing it does: ",code" to an empty item, else
  // "," and the code.
  void Anfuegen(std::string_view code) {
    if (liste_.empty()) Merken(0, 0);
    // Room for a typical item at once instead of growing it code by code.
    const std::size_t noetig = liste_.size() + 1 + code.size();
    if (noetig > liste_.capacity()) liste_.reserve(std::max(noetig, 2 * kTypischeLaenge));
    liste_ += ',';
    const std::size_t anfang = liste_.size();
    liste_ += code;
    AbMerken(anfang);
  }

 private:
  static constexpr std::size_t kPlaetze = 48;
  static constexpr std::size_t kTypischeLaenge = 32;
  struct Platz {
    std::size_t anfang;
    std::size_t laenge;
  };

  // Locates the items from `anfang` to the end of the text.
  void AbMerken(std::size_t anfang) {
    for (;;) {
      const std::size_t ende = PostenEnde(liste_, anfang);
      Merken(anfang, ende - anfang);
      if (ende == liste_.size()) return;
      anfang = ende + 1;
    }
  }

  void Merken(std::size_t anfang, std::size_t laenge) {
    if (anzahl_ < kPlaetze) plaetze_[anzahl_] = {anfang, laenge};
    ++anzahl_;
  }

  std::string& liste_;
  std::array<Platz, kPlaetze> plaetze_;
  std::size_t anzahl_ = 0;
};

// TherapieZulassen at a position inside the jaw read before.
void AnStelleZulassen(const Zulassungsstelle& stelle, Tplan& erlaubt, std::string_view code) {
  // Away from an implant the code keeps its form and is not copied.
  std::string umgeformt;
  std::string_view neu = ZulassungsForm(stelle, code, umgeformt);
  if (neu.empty()) return;
  std::string& liste = erlaubt[PositionSpiegeln(stelle.oberkiefer, stelle.k)];
  // A code read from the list itself is copied before the list grows.
  const std::less<const char*> vor;
  if (!vor(neu.data(), liste.data()) && vor(neu.data(), liste.data() + liste.size())) {
    umgeformt = std::string(neu);
    neu = umgeformt;
  }
  if (liste.empty()) (liste = ",") += neu;
  else KuerzelHinzufuegen(liste, neu);
}

// Allowing codes at one position inside the jaw, in one batch or in several
// in a row: the position and its item are read once for all of them, and
// every batch changes the item exactly as CodesZulassen of the same codes
// does. Nothing else may change the item while the object lives.
class Zulassungsort {
 public:
  Zulassungsort(bool oberkiefer, Kieferposition k, Tplan& erlaubt, const TKieferplanung& kiefer)
      : stelle_(ZulassungsstelleLesen(oberkiefer, k, kiefer)),
        liste_(erlaubt[PositionSpiegeln(oberkiefer, k)]),
        posten_(liste_) {}

  // Allows each code of the list.
  void Zulassen(std::initializer_list<std::string_view> codes) {
    const std::less<const char*> vor;
    for (std::string_view c : codes) {
      std::string_view neu = ZulassungsForm(stelle_, c, umgeformt_);
      if (neu.empty()) continue;
      // A code read from the item itself is copied before the item grows.
      if (!vor(neu.data(), liste_.data()) && vor(neu.data(), liste_.data() + liste_.size())) {
        kopie_ = std::string(neu);
        neu = kopie_;
      }
      if (!posten_.Enthaelt(neu)) posten_.Anfuegen(neu);
    }
  }

 private:
  const Zulassungsstelle stelle_;
  std::string& liste_;
  Zulassungsposten posten_;
  std::string umgeformt_;
  std::string kopie_;
};

// Allows each code of the list at k, reading the position and its item
// once.
void CodesZulassen(bool oberkiefer, Kieferposition k, Tplan& erlaubt, const TKieferplanung& kiefer,
                   std::initializer_list<std::string_view> codes) {
  if (!InKiefer(k)) return;
  Zulassungsort(oberkiefer, k, erlaubt, kiefer).Zulassen(codes);
}

}  // namespace

std::string SuprakonstruktionsKuerzel(const TKieferplanung& kiefer, bool /*oberkiefer*/, Kieferposition k,
                                      std::string_view code) {
  if (IstLeer(code) || BeginntMitOhneFall(code, "S") || GleichOhneFall(code, "AP")) return std::string(code);
  if (!IstImplantatstelle(kiefer, k)) return std::string(code);
  return SuprakonstruktionsformAmImplantat(code, IstFiOderSwBefund(kiefer, k));
}

void TherapieZulassen(bool oberkiefer, Kieferposition k, Tplan& erlaubt, const TKieferplanung& kiefer,
                      std::string_view code) {
  if (!InKiefer(k) || Gleich(code, "+")) return;
  AnStelleZulassen(ZulassungsstelleLesen(oberkiefer, k, kiefer), erlaubt, code);
}

// --- Base layer per jaw ----------------------------------------------------------------

void TherapiekuerzelJeKiefer(bool oberkiefer, const TKieferplanung& kiefer, Tplan& erlaubt, bool& moeglich,
                             bool& sinnvoll, const Tkiefereingabe& therapie) {
  const bool ok = oberkiefer;
  // The gap positions of the jaw, read once for every rule below.
  std::array<bool, 17> lueckenstelle{};
  for (int k = 1; k <= 16; ++k)
    lueckenstelle[static_cast<std::size_t>(k)] = IstLueckenstelle(ok, kiefer, Kieferposition(k));
  const auto istLuecke = [&](int k) { return lueckenstelle[static_cast<std::size_t>(k)]; };
  int luecken = 0;
  for (int k = 2; k <= 15; ++k)
    if (istLuecke(k)) ++luecken;
  int anker = 0;
  for (const std::string& code : therapie)
    if (IstImplantatAnkerKuerzel(code)) ++anker;

  // Per position: what the standard-care letter and the finding admit.
  for (int n = 1; n <= 16; ++n) {
    const Kieferposition k(n);
    const char plan = Zeichen(kiefer.planung, k);
    const bool luecke = istLuecke(n);
    const bool zone = ImVerblendbereich(ok, k);
    // Only this position's item changes here: it is read once for all.
    Zulassungsort ort(ok, k, erlaubt, kiefer);
    // An intact tooth may carry a clasp once the jaw has many gaps, and
    // outside association mode a build-up or inlay where nothing is planned.
    if (IstIntakterBefund(kiefer, k)) {
      if (luecken > 4) ort.Zulassen({"H"});
      if (plan == '+' && !IstOrvanModus())
        ort.Zulassen({"DA1", "DA2", "DA3", "DA4", "IN1", "IN2", "IN3"});
    }
    // An unplanned standing tooth: crowns, and retainers when the jaw has gaps.
    if (plan == '+' && !luecke) {
      ort.Zulassen({"KM", "K", "KV", "PKM"});
      if (luecken != 0) {
        if (anker == 0) ort.Zulassen({"H", "KVH"});
        ort.Zulassen({"TV", "TM", "KVO", "KMO"});
        if (!zone) ort.Zulassen({"T", "KO"});
      }
    } else if (luecke && !IstImplantatbefund(kiefer, k)) {
      // A gap: pontics and replacement.
      ort.Zulassen({"BM", "BV", "E"});
      if (!zone) ort.Zulassen({"B"});
    }
    // A planned crown.
    if (plan == 'K') {
      if (zone) ort.Zulassen({"KV", "KM"});
      else ort.Zulassen({"K", "KM", "KV"});
      if (luecken != 0) {
        ort.Zulassen({"TV", "TM"});
        if (anker == 0) ort.Zulassen({"H"});
        ort.Zulassen({"KVO", "KMO"});
      }
      if (IstLeereBefundstelle(kiefer, k)) ort.Zulassen({"PK"});
    }
    // A planned telescope.
    if (plan == 'T' && luecken != 0) {
      ort.Zulassen({"TV", "TM"});
      if (!zone) ort.Zulassen({"T"});
    }
    // A planned post crown.
    if (plan == 'P') ort.Zulassen({"PK", "PKM"});
  }

  // A prosthesis of replaced teeth without telescopes: clasps and their crowns.
  if (NurErsatzOhneTeleskop(kiefer)) {
    for (int n = 1; n <= 16; ++n) {
      const Kieferposition k(n);
      const char plan = Zeichen(kiefer.planung, k);
      if (plan == '+' && !istLuecke(n) && !IstImplantatbefund(kiefer, k) && anker == 0)
        Zulassen(ok, k, erlaubt, kiefer, {"H"});
      // A planned crown and a planned clasp admit the same set (allowing twice
      // adds nothing).
      if (plan == 'K' || Zeichen(kiefer.klammern, k) == 'H') {
        if (ImVerblendbereich(ok, k)) Zulassen(ok, k, erlaubt, kiefer, {"KVH", "TV", "TM", "KVO", "KMO", "KMH"});
        else Zulassen(ok, k, erlaubt, kiefer, {"KH", "T", "KO"});
      }
    }
  }

  // Cover denture: sensible by the tooth count; possible only below. The
  // present teeth are counted once for the three tooth-count rules.
  const int vorhanden = VorhandeneZaehne(ok, kiefer);
  sinnvoll = DeckprotheseSinnvollBei(vorhanden);
  moeglich = false;

  // At most three teeth: a cover denture on root caps and telescopes.
  if (DeckprotheseMoeglichBei(vorhanden)) {
    moeglich = true;
    for (int n = 1; n <= 16; ++n) {
      const Kieferposition k(n);
      const char plan = Zeichen(kiefer.planung, k);
      if (plan == 'T') {
        Zulassen(ok, k, erlaubt, kiefer, {"R", "KVH"});
        if (!ImVerblendbereich(ok, k)) Zulassen(ok, k, erlaubt, kiefer, {"KH"});
      }
      if (plan == 'R') Zulassen(ok, k, erlaubt, kiefer, {"R"});
      if (plan == '+' && !istLuecke(n) && !IstImplantatbefund(kiefer, k) && anker == 0)
        Zulassen(ok, k, erlaubt, kiefer, {"R"});
      if (IstImplantatbefund(kiefer, k)) Zulassen(ok, k, erlaubt, kiefer, {"SR"});
    }
  }

  // At most eight teeth: a gap anchored on both sides may take an attachment
  // prosthesis part "EO".
  if (!HoechstensAchtZaehneBei(vorhanden)) return;
  tspannen spannen;
  LueckenspannenErmitteln(ok, kiefer, spannen);
  const auto verankert = [&](int n) {
    const Kieferposition k(n);
    if (!InKiefer(k)) return false;
    const std::string& liste = erlaubt[PositionSpiegeln(ok, k)];
    if (EnthaeltEinen(liste, {"R", "SR", "T", "TV"})) return true;
    const std::string& code = therapie[n];
    if (EnthaeltOhneFall(code, "R") || EnthaeltOhneFall(code, "T") || EnthaeltOhneFall(code, "O")) return true;
    const std::string& befund = Wirksam(kiefer, k);
    if (EnthaeltOhneFall(befund, "w") || GleichOhneFall(befund, "fi")) return true;
    return Zeichen(kiefer.planung, k) == 'R';
  };
  for (const Tspanne& s : spannen) {
    if (s.anfang == 1 || s.ende == 16) continue;
    if (!verankert(s.anfang - 1) || !verankert(s.ende + 1)) continue;
    for (int n = s.anfang; n <= s.ende; ++n)
      if (!IstImplantatbefund(kiefer, Kieferposition(n))) Zulassen(ok, Kieferposition(n), erlaubt, kiefer, {"EO"});
  }
}

// --- Completion per position -----------------------------------------------------------

void TherapiekuerzelErgaenzen(std::string& L, std::string& vorher, std::string& nachher, bool adhaesiv,
                              Position p, std::string_view eigenerBefund, std::string_view nachbarBefund1,
                              std::string_view nachbarBefund16, std::string_view wirksamerBefund) {
  const bool eigenLeer = IstLeererBefund(eigenerBefund);
  const bool front = IstFrontzahnPosition(p);
  const bool orvan = IstOrvanModus();
  Ergaenzungsposten posten(L);
  const auto hat = [&](Ergaenzungskuerzel c) { return posten.Hat(c); };

  // A pontic brings its veneered forms and the replacement.
  if (hat("B")) posten.Hinzu({"BM", "E", "BV"});
  // Implant crowns and telescopes bring their veneered and attachment forms.
  if (hat("SKM")) posten.Hinzu({"SKV"});
  if (hat("STV") || hat("STM")) posten.Hinzu({"SKMO", "SKVO", "SR"});
  // Telescopes bring attachment and clasp crowns.
  if (hat("TV") || hat("TM")) {
    posten.Hinzu({"KMO", "KVO", "KMH", "KVH"});
    if (eigenLeer) posten.Hinzu({"H"});
  }
  if (front && GleichOhneFall(eigenerBefund, "ww")) posten.Hinzu({"PKM"});
  if (hat("T")) {
    posten.Hinzu({"KO", "KH"});
    if (eigenLeer) posten.Hinzu({"H"});
  }
  // Combinations of clasps, attachments and crowns.
  if (hat("H") && hat("KV")) posten.Hinzu({"KVH"});
  if (hat("K") && hat("KVO")) posten.Hinzu({"KO"});
  if (hat("H") && hat("K")) posten.Hinzu({"KH"});
  if (hat("KMO")) posten.Hinzu({"KM"});
  if (hat("PK")) posten.Hinzu({"PKM"});
  if (hat("KVH")) posten.Hinzu({"KV"});
  if (hat("KM") && GleichEinemOhneFall(eigenerBefund, {"ww", "pw"})) posten.Hinzu({"PKM"});
  // Unveneered implant crowns outside the veneering zone.
  if (!IstVerblendPosition(p) && hat("SKM")) posten.Hinzu({"SK"});
  if (!IstVerblendPosition(p) && hat("SKMO")) posten.Hinzu({"SKO"});
  if (hat("KO")) posten.Hinzu({"KH"});
  // A tooth needing a root-canal treatment takes no clasp.
  if (GleichOhneFall(eigenerBefund, "ur")) posten.Weg({"H"});
  // Post crowns: the veneered form brings the plain one; never in the front,
  // and only on an untreated tooth or a post crown needing renewal.
  if (hat("PKM")) posten.Hinzu({"PK"});
  if (front) posten.Weg({"PK"});
  else if (eigenLeer) posten.Hinzu({"PK"});
  if (!eigenLeer && !GleichOhneFall(eigenerBefund, "pw") && !BeginntMitOhneFall(wirksamerBefund, "ws"))
    posten.Weg({"PK"});
  // Provisional crowns and pontics outside association mode.
  if (!orvan) {
    if (hat("K") || hat("KV") || hat("KM") || hat("PK")) posten.Hinzu({"KP"});
    if (hat("B") || hat("BV") || hat("BM")) posten.Hinzu({"BP"});
  }
  if ((hat("B") || hat("BM") || hat("BV")) && hat("E")) posten.Hinzu({"EO"});
  // Existing attachment crown and root cap needing renewal.
  if (GleichOhneFall(wirksamerBefund, "ko")) posten.Hinzu({"O"});
  if (GleichOhneFall(wirksamerBefund, "rw")) posten.Hinzu({"R"});
  // A pontic of an existing bridge takes no crown.
  if (GleichOhneFall(wirksamerBefund, "b")) posten.Weg({"K", "KV", "KM", "KO", "KVO", "KMO", "KP", "PK", "PKM"});
  if (!orvan && GleichOhneFall(wirksamerBefund, "fi") && (hat("SK") || hat("SKM") || hat("SKV"))) posten.Hinzu({"KP"});
  if (GleichOhneFall(eigenerBefund, "tw")) posten.Hinzu({"R"});
  if (!front && GleichOhneFall(eigenerBefund, "ww")) posten.Weg({"PK", "PKM"});

  // Adhesive bridges: an incisor pontic between neighbours without pontics,
  // beside at least one untreated tooth, whose crowned untreated neighbours
  // may take the adhesive wing "A".
  if (adhaesiv && hat("BV") && IstSchneidezahnPosition(p) && !KommalisteEnthaelt(vorher, "BV") &&
      !KommalisteEnthaelt(nachher, "BV") && (IstLeererBefund(nachbarBefund1) || IstLeererBefund(nachbarBefund16))) {
    posten.Hinzu({"ABV", "ABM"});
    // The item before p (chart p - 1) lies towards jaw position 1 in the
    // upper jaw and towards 16 in the lower jaw.
    const bool obenLiegend = p.nr <= 16;
    const std::string_view befundVorher = obenLiegend ? nachbarBefund1 : nachbarBefund16;
    const std::string_view befundNachher = obenLiegend ? nachbarBefund16 : nachbarBefund1;
    if (KommalisteEnthaelt(vorher, "KV") && IstLeererBefund(befundVorher)) KuerzelHinzufuegen(vorher, "A");
    if (KommalisteEnthaelt(nachher, "KV") && IstLeererBefund(befundNachher)) KuerzelHinzufuegen(nachher, "A");
  }
}

// --- Kieferbau ----------------------------------------------------------------------------

std::string Kieferbau::Conv(int k, std::string_view code) const {
  return SuprakonstruktionsKuerzel(kiefer, oberkiefer, Kieferposition(k), code);
}
void Kieferbau::Zulassen(int k, std::initializer_list<std::string_view> liste) const {
  CodesZulassen(oberkiefer, Kieferposition(k), erlaubt, kiefer, liste);
}
void Kieferbau::Zulassen(int k, std::initializer_list<std::string_view> liste,
                         std::initializer_list<std::string_view> ausserhalbDerZone) const {
  const Kieferposition position(k);
  if (!InKiefer(position)) return;
  Zulassungsort ort(oberkiefer, position, erlaubt, kiefer);
  ort.Zulassen(liste);
  if (!Zone(k)) ort.Zulassen(ausserhalbDerZone);
}
bool Kieferbau::Zone(int k) const { return ImVerblendbereich(oberkiefer, Kieferposition(k)); }
bool Kieferbau::Luecke(int k) const { return IstLueckenstelle(oberkiefer, kiefer, Kieferposition(k)); }
const std::string& Kieferbau::Code(int k) const {
  static const std::string leer;
  return InKiefer(Kieferposition(k)) ? codes[k] : leer;
}
void Kieferbau::Setzen(int k, std::string code) const {
  if (InKiefer(Kieferposition(k))) codes[k] = std::move(code);
}
char Kieferbau::Planung(int k) const { return Zeichen(kiefer.planung, Kieferposition(k)); }
char Kieferbau::Klammer(int k) const { return Zeichen(kiefer.klammern, Kieferposition(k)); }
char Kieferbau::Verblendung(int k) const { return Zeichen(kiefer.verblendung, Kieferposition(k)); }
char Kieferbau::Kette(int k) const { return Zeichen(kiefer.befund, Kieferposition(k)); }
const std::string& Kieferbau::Befund(int k) const { return Wirksam(kiefer, Kieferposition(k)); }

void Kieferbau::BrueckeSetzen(const Tspanne& s, const std::function<void(int)>& anker) const {
  for (int k = s.anfang; k <= s.ende; ++k) {
    Setzen(k, Conv(k, "BM"));
    Zulassen(k, {"BM", "E", "BV", "B"});
  }
  for (int a : {s.anfang - 1, s.ende + 1}) {
    if (!InKiefer(Kieferposition(a)) || Luecke(a)) continue;
    Setzen(a, Conv(a, "KM"));
    anker(a);
  }
}
