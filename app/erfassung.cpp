#include "app/erfassung.h"

#include <algorithm>
#include <array>

#include "app/kuerzelsatz.h"
#include "engine/foundation/eingabe.h"
#include "platform/kollation.h"

using plattform::BeginntMit;
using plattform::BeginntMitOhneFall;
using plattform::Enthaelt;
using plattform::Gleich;
using plattform::GleichEinem;

namespace {

constexpr int kPositionen = 32;

// Finding codes offered per tooth group; "b" stands twice in the old lists.
constexpr std::string_view kBefundeAltSchneidezahn =
    "ww,x,f,kw,b,ew,tw,fi,sw,ix,rw,ur,aw,abw,a,ab, ,)(,k,b,ko,e,t,r,i,nb";
constexpr std::string_view kBefundeAltEckzahn = "ww,x,f,kw,b,ew,tw,fi,sw,ix,rw,ur,aw,a, ,)(,k,b,ko,e,t,r,i,nb";
constexpr std::string_view kBefundeAltSonst = "ww,x,f,kw,b,pw,ew,tw,fi,sw,ix,rw,ur, ,)(,k,b,ko,e,t,r,i,nb";
constexpr std::string_view kBefundeNeuSchneidezahn =
    "ww,x,f,kw,bw,ew,tw,fi,skw,sbw,stw,sew,ix,rw,sow,ur,aw,abw,a,ab, ,)(,k,b,e,t,r,sb,sk,so,st,se,nb";
constexpr std::string_view kBefundeNeuEckzahn =
    "ww,x,f,kw,bw,ew,tw,fi,skw,sbw,stw,sew,ix,rw,sow,ur,aw,a, ,)(,k,b,e,t,r,sb,sk,so,st,se,nb";
constexpr std::string_view kBefundeNeuSonst =
    "ww,x,f,kw,bw,pkw,pw,ew,tw,fi,sbw,skw,stw,sew,sow,ix,rw,ur, ,)(,k,b,e,t,r,sb,sk,so,st,se,nb";

// Therapy codes per finding: the findings between slashes, then ":" and the
// allowed therapies. Searched in this order.
constexpr std::array<std::string_view, 6> kTherapieAuswahlListeAlt = {
    "//g/ww/kw/tw/ur/wsa/wsg/wsk/pw/k/ko/t/:K,KH,KO,KM,KMH,KMO,KV,KVH,KVO,PK,PKM,T,TV,TM,H,R, ",
    "/f/x/ix/b/e/ew/:E,EO,B,BV,BM, ",
    "/sw/fi/i/:SK,SKO,SKV,SKM,ST,STV,STM,SR,H, ",
    "/rw/r/:R, ",
    "/)(/l/:E,B, ",
    "/nb/: ",
};
constexpr std::array<std::string_view, 8> kTherapieAuswahlListeNeu = {
    "//g/ww/kw/tw/ur/wsa/wsg/wsk/pkw/pw/k/ko/t/:K,KH,KO,KM,KMH,KMO,KV,KVH,KVO,PK,PKM,T,TV,TM,H,R, ",
    "/f/x/ix/b/bw/e/ew/:E,EO,B,BV,BM, ",
    "/i/sk/st/so/:SK,SKO,SKV,SKM,ST,STV,STM,SO,H, ",
    "/sw/fi/skw/stw/sow/:SK,SKO,SKV,SKM,ST,STV,STM,SO, ",
    "/sew/se/sb/sbw/:SE,SEO,SB,SBV,SBM",
    "/rw/r/:R, ",
    "/)(/l/:E,B, ",
    "/nb/: ",
};

constexpr std::string_view kNurNeueBefunde = "/bw/pkw/sb/se/sk/so/st/sbw/sew/skw/sow/stw/";
constexpr std::string_view kNurAlteBefunde = "/i/sw/";

bool Gueltig(Position p) { return p >= 1 && p <= kPositionen; }
std::size_t Index(Position p) { return static_cast<std::size_t>(p - 1); }

bool MarkiertAn(const tPlankuerzel& k, Position p) { return k.schema.size() > Index(p) && k.schema[Index(p)] == 'X'; }

void Markieren(tPlankuerzel& k, Position p, char zeichen) {
  if (k.schema.size() < static_cast<std::size_t>(kPositionen)) k.schema.resize(kPositionen, ' ');
  k.schema[Index(p)] = zeichen;
}

// "g" stands for a healthy tooth: a blank finding and the fill characters.
std::string BefundOderGesund(std::string_view befund) {
  if (befund.empty() || befund == "." || befund == "+") return "g";
  return std::string(befund);
}

template <std::size_t N>
bool ZeileSuchen(const std::array<std::string_view, N>& tabelle, std::string_view schluessel, std::string& liste) {
  for (std::string_view zeile : tabelle) {
    if (!Enthaelt(zeile, schluessel)) continue;
    liste = std::string(zeile.substr(zeile.find(':') + 1));
    return true;
  }
  return false;
}

// True when a row of the table names the finding ("/f/") before its ":".
template <std::size_t N>
bool TabelleHatBefund(const std::array<std::string_view, N>& tabelle, std::string_view schluessel) {
  for (std::string_view zeile : tabelle)
    if (Enthaelt(zeile.substr(0, zeile.find(':')), schluessel)) return true;
  return false;
}

// Appends the therapies of every row of the table to the comma list.
template <std::size_t N>
void TabellenTherapienAnhaengen(const std::array<std::string_view, N>& tabelle, std::string& liste) {
  for (std::string_view zeile : tabelle) liste += "," + std::string(zeile.substr(zeile.find(':') + 1));
}

bool HatKuerzelAus(std::string_view befunde, std::string_view auswahl) {
  Tplan eintraege;
  ZahnreiheTeilen(befunde, eintraege);
  for (const std::string& e : eintraege)
    if (Enthaelt(auswahl, "/" + e + "/")) return true;
  return false;
}

// Replaces every occurrence of `alt` without regard to case.
std::string ErsetzenOhneFall(std::string_view text, std::string_view alt, std::string_view neu) {
  std::string aus;
  std::size_t i = 0;
  while (i < text.size()) {
    if (i + alt.size() <= text.size() && plattform::GleichOhneFall(text.substr(i, alt.size()), alt)) {
      aus += neu;
      i += alt.size();
    } else {
      aus += text[i++];
    }
  }
  return aus;
}

// The normal tooth list of an entry's positions (36, 45,46, 13-23, OK ...).
std::string Zahnliste(const tPlankuerzel& k) { return MarkierteStellen(k.schema, 'X'); }

// The form a code takes resting on implants: "SO" for "SR", "S" and the
// code for a bridge or prosthesis code (B, BM, BV, E, EO), else the code.
std::string ImplantatgetrageneForm(std::string_view kuerzel) {
  if (kuerzel == "SR") return "SO";
  if (GleichEinem(kuerzel, {"BM", "BV", "B", "E", "EO"})) return "S" + std::string(kuerzel);
  return std::string(kuerzel);
}

}  // namespace

// --- Kinds of code and tooth groups ---

bool IstBefundKuerzel(std::string_view kuerzel) {
  return kuerzel == plattform::Klein(kuerzel) && !BeginntMit(kuerzel, "/");
}

bool IstTherapieKuerzel(std::string_view kuerzel) { return kuerzel == plattform::Gross(kuerzel) && kuerzel != ")("; }

bool IstAufbauKuerzel(std::string_view kuerzel) { return BeginntMit(kuerzel, "/"); }

bool IstEckzahn(Position p) { return p == 6 || p == 11 || p == 22 || p == 27; }

bool IstSchneidezahn(Position p) { return (p >= 7 && p <= 10) || (p >= 23 && p <= 26); }

// --- Lists ---

std::string BefundAuswahlListe(Position p) { return BefundAuswahlListe(p, NeuerKuerzelsatz()); }

std::string BefundAuswahlListe(Position p, bool neu) {
  if (IstSchneidezahn(p)) return std::string(neu ? kBefundeNeuSchneidezahn : kBefundeAltSchneidezahn);
  if (IstEckzahn(p)) return std::string(neu ? kBefundeNeuEckzahn : kBefundeAltEckzahn);
  return std::string(neu ? kBefundeNeuSonst : kBefundeAltSonst);
}

std::string TherapieAuswahlListe(std::string_view befund, Position p) {
  return TherapieAuswahlListe(befund, p, NeuerKuerzelsatz());
}

std::string TherapieAuswahlListe(std::string_view befund, Position p, bool neu) {
  const std::string getrimmt = Getrimmt(befund);
  std::string liste;
  // The new set reads a healthy tooth as "g"; the old one finds a blank
  // finding through the "//" of its first row, and "." or "+" nowhere.
  const bool gefunden = neu
                            ? ZeileSuchen(kTherapieAuswahlListeNeu, "/" + BefundOderGesund(getrimmt) + "/", liste)
                            : ZeileSuchen(kTherapieAuswahlListeAlt, "/" + getrimmt + "/", liste);
  if (!gefunden) return " ";
  // Adhesive bridges on front teeth, except under implant findings.
  if (!BeginntMitOhneFall(befund, "s")) {
    if (IstEckzahn(p)) liste = "A," + liste;
    else if (IstSchneidezahn(p)) liste = "A,ABV,ABM," + liste;
  }
  return liste;
}

bool HatNeueKuerzel(std::string_view befunde) { return HatKuerzelAus(befunde, kNurNeueBefunde); }

bool HatAlteKuerzel(std::string_view befunde) { return HatKuerzelAus(befunde, kNurAlteBefunde); }

// --- Codes the chart knows ---

bool BefundImSchema(std::string_view kuerzel) {
  if (EintragIstLeer(kuerzel)) return true;
  const std::string code = Getrimmt(kuerzel);
  for (std::string_view liste : {kBefundeAltSchneidezahn, kBefundeAltEckzahn, kBefundeAltSonst,
                                 kBefundeNeuSchneidezahn, kBefundeNeuEckzahn, kBefundeNeuSonst}) {
    for (const std::string& posten : TextTeilen(liste, ','))
      if (posten == code) return true;
  }
  // The findings the therapy tables have a row for.
  const std::string schluessel = "/" + code + "/";
  return TabelleHatBefund(kTherapieAuswahlListeAlt, schluessel) || TabelleHatBefund(kTherapieAuswahlListeNeu, schluessel);
}

bool TherapieImSchema(std::string_view kuerzel) {
  if (EintragIstLeer(kuerzel)) return true;
  // Every therapy of both tables, and the adhesive bridges of the front teeth.
  static const std::string kAlle = [] {
    std::string alle = "A,ABV,ABM";
    TabellenTherapienAnhaengen(kTherapieAuswahlListeAlt, alle);
    TabellenTherapienAnhaengen(kTherapieAuswahlListeNeu, alle);
    return alle;
  }();
  return TherapieErlaubt(kAlle, Getrimmt(kuerzel));
}

bool BefundAngeboten(std::string_view kuerzel, Position p) {
  if (!Gueltig(p) || IstLeer(kuerzel)) return false;
  // The codes of both sets per tooth group, split once: a hand-over file may
  // ask for every one of many lines.
  static const auto kGruppen = [] {
    std::array<Ttextfeld, 3> gruppen;
    const std::array<Position, 3> vertreter = {Position(7), Position(6), Position(1)};
    for (std::size_t i = 0; i < gruppen.size(); ++i)
      for (const bool neu : {false, true})
        for (const std::string& posten : TextTeilen(BefundAuswahlListe(vertreter[i], neu), ','))
          gruppen[i].push_back(posten);
    return gruppen;
  }();
  const Ttextfeld& codes = kGruppen[IstSchneidezahn(p) ? 0 : (IstEckzahn(p) ? 1 : 2)];
  return std::find(codes.begin(), codes.end(), kuerzel) != codes.end();
}

bool TherapieAngeboten(std::string_view kuerzel, Position p) {
  if (!Gueltig(p) || IstLeer(kuerzel)) return false;
  // The therapies of every row of both tables; the adhesive-bridge codes
  // only where TherapieAuswahlListe puts them in front.
  static const Ttextfeld kAlle = [] {
    std::string alle;
    TabellenTherapienAnhaengen(kTherapieAuswahlListeAlt, alle);
    TabellenTherapienAnhaengen(kTherapieAuswahlListeNeu, alle);
    return TextTeilen(alle, ',');
  }();
  if (kuerzel == "A") return IstEckzahn(p) || IstSchneidezahn(p);
  if (kuerzel == "ABV" || kuerzel == "ABM") return IstSchneidezahn(p);
  return std::find(kAlle.begin(), kAlle.end(), kuerzel) != kAlle.end();
}

bool TherapieZumBefundAngeboten(std::string_view kuerzel, std::string_view befund, Position p) {
  if (!Gueltig(p) || IstLeer(kuerzel)) return false;
  // The empty entry of the finding list: what the chart offers a tooth
  // without finding.
  const std::string befundcode = EintragIstLeer(befund) ? std::string() : Getrimmt(befund);
  for (const bool neu : {false, true}) {
    // The list as the chart fills it for that finding.
    Ttextfeld liste = TextTeilen(TherapieAuswahlListe(befundcode, p, neu), ',');
    ImplantatTherapieBereinigen(liste);
    for (const std::string& code : liste) {
      if (IstLeer(code)) continue;
      // The code, or the form the chart gives it resting on implants
      // (TherapieKuerzelImplantatAnPosition).
      if (code == kuerzel || ImplantatgetrageneForm(code) == kuerzel) return true;
    }
  }
  return false;
}

bool KuerzelAusserhalbDesSchemas(std::string_view befunde, std::string_view therapien) {
  const Tplan befund = ZahnreiheGeteilt(befunde);
  const Tplan therapie = ZahnreiheGeteilt(therapien);
  for (int p = 1; p <= kPositionen; ++p)
    if (!BefundImSchema(befund[p]) || !TherapieImSchema(therapie[p])) return true;
  return false;
}

std::vector<tFremdesKuerzel> ArtFremdeKuerzel(std::string_view befunde, std::string_view therapien) {
  const Tplan befund = ZahnreiheGeteilt(befunde);
  const Tplan therapie = ZahnreiheGeteilt(therapien);
  std::vector<tFremdesKuerzel> fremde;
  for (int p = 1; p <= kPositionen; ++p) {
    if (!EintragIstLeer(befund[p]) && !IstBefundKuerzel(Getrimmt(befund[p])))
      fremde.push_back({Position(p), true, Getrimmt(befund[p])});
    const std::string t = Getrimmt(therapie[p]);
    if (!EintragIstLeer(t) && (!IstTherapieKuerzel(t) || IstBefundKuerzel(t)))
      fremde.push_back({Position(p), false, t});
  }
  return fremde;
}

// --- Editing the model ---

void ErfassungBereinigen(tErfassung& e) {
  std::erase_if(e, [](const tPlankuerzel& k) { return IstLeer(k.schema); });
}

void PositionLeeren(tErfassung& e, Position p) {
  if (!Gueltig(p)) return;
  for (auto& k : e) Markieren(k, p, ' ');
  ErfassungBereinigen(e);
}

void ErfassungLeeren(tErfassung& e) {
  for (int p = 1; p <= kPositionen; ++p) PositionLeeren(e, Position(p));
  e.clear();
}

void TherapieAnPositionLeeren(tErfassung& e, Position p) {
  if (!Gueltig(p)) return;
  for (auto& k : e)
    if (IstTherapieKuerzel(k.kuerzel)) Markieren(k, p, ' ');
}

bool TherapieAnPosition(const tErfassung& e, Position p, std::string& therapie) {
  if (!Gueltig(p)) return false;
  for (const auto& k : e) {
    if (IstTherapieKuerzel(k.kuerzel) && MarkiertAn(k, p)) {
      therapie = k.kuerzel;
      return true;
    }
  }
  return false;
}

bool TherapieNichtErlaubt(const tErfassung& e, Position p, std::string_view liste) {
  std::string therapie;
  if (!TherapieAnPosition(e, p, therapie)) return true;
  for (const std::string& posten : TextTeilen(liste, ','))
    if (!posten.empty() && BeginntMit(therapie, posten)) return false;
  return true;
}

std::string BefundAnPosition(const tErfassung& e, Position p) {
  if (!Gueltig(p)) return {};
  for (const auto& k : e)
    if (IstBefundKuerzel(k.kuerzel) && MarkiertAn(k, p)) return k.kuerzel;
  return {};
}

std::string BefundAnPositionEntnehmen(tErfassung& e, Position p) {
  if (!Gueltig(p)) return {};
  std::string befund;
  for (const auto& k : e)
    if (IstBefundKuerzel(k.kuerzel) && MarkiertAn(k, p)) befund = k.kuerzel;
  for (auto& k : e) Markieren(k, p, ' ');
  ErfassungBereinigen(e);
  return befund;
}

void BefundAnPositionAustragen(tErfassung& e, std::string_view kuerzel, Position p) {
  if (!Gueltig(p) || !IstBefundKuerzel(kuerzel)) return;
  for (auto& k : e)
    if (k.kuerzel == kuerzel) Markieren(k, p, ' ');
  ErfassungBereinigen(e);
}

void GleicheArtAnPositionLeeren(tErfassung& e, std::string_view kuerzel, Position p) {
  if (!Gueltig(p) || e.empty() || IstAufbauKuerzel(kuerzel)) return;
  const bool befund = IstBefundKuerzel(kuerzel);
  for (auto& k : e) {
    if (k.kuerzel == kuerzel) continue;
    if (IstBefundKuerzel(k.kuerzel) == befund) Markieren(k, p, ' ');
  }
}

std::string KuerzelVorAusrufezeichen(std::string_view kuerzel) {
  return std::string(kuerzel.substr(0, kuerzel.find('!')));
}

int KuerzelSuchen(const tErfassung& e, std::string_view kuerzel) {
  for (std::size_t i = 0; i < e.size(); ++i)
    if (e[i].kuerzel == kuerzel) return static_cast<int>(i);
  return -1;
}

void KuerzelUmschalten(tErfassung& e, std::string_view kuerzel, Position p) {
  // Nothing outside the chart or for a blank code.
  if (!Gueltig(p) || IstLeer(kuerzel)) return;

  // "Y" takes the therapy off the position, "g" (healthy) everything.
  if (kuerzel == "Y") {
    TherapieAnPositionLeeren(e, p);
    return;
  }
  if (kuerzel == "g") {
    PositionLeeren(e, p);
    return;
  }

  // A new finding drops a therapy it does not allow.
  if (IstBefundKuerzel(kuerzel) && TherapieNichtErlaubt(e, p, TherapieAuswahlListe(kuerzel, p)))
    TherapieAnPositionLeeren(e, p);

  // "a>b" enters b first; a build-up b keeps the finding, any other b empties
  // the position and remembers its finding.
  const Ttextfeld teile = TextTeilen(kuerzel, '>');
  const bool zweiteilig = teile.size() == 2;
  std::string t;
  std::string anderer;
  if (zweiteilig) {
    t = teile[1];
    anderer = BeginntMit(t, "/") ? BefundAnPosition(e, p) : BefundAnPositionEntnehmen(e, p);
  } else {
    t = teile.empty() ? std::string(kuerzel) : teile[0];
  }

  // One code of each kind per position.
  t = KuerzelVorAusrufezeichen(t);
  GleicheArtAnPositionLeeren(e, t, p);

  // Toggle: a code standing there is taken off, any other entered.
  bool entfernt = false;
  const int index = KuerzelSuchen(e, t);
  if (index >= 0) {
    tPlankuerzel& k = e[static_cast<std::size_t>(index)];
    entfernt = MarkiertAn(k, p);
    Markieren(k, p, entfernt ? ' ' : 'X');
  } else {
    tPlankuerzel neu{t, std::string(kPositionen, ' ')};
    Markieren(neu, p, 'X');
    e.push_back(std::move(neu));
  }

  ErfassungBereinigen(e);

  // The first part of "a>b", or the finding the position held before.
  if (!zweiteilig) return;
  if (!IstAufbauKuerzel(t)) {
    if (entfernt) BefundAnPositionAustragen(e, teile[0], p);
    else if (!IstLeer(anderer)) KuerzelUmschalten(e, anderer, p);
    else KuerzelUmschalten(e, teile[0], p);
  } else if (IstLeer(anderer)) {
    KuerzelUmschalten(e, teile[0], p);
  }
}

// --- Builders ---

std::string PlanZeile(tErfassung& e, bool behalten) {
  ErfassungBereinigen(e);
  struct Paar {
    std::string zahnliste;
    std::string kuerzel;
  };
  std::vector<Paar> paare;
  for (const auto& k : e) {
    const std::string kuerzel = IstBefundKuerzel(k.kuerzel)
                                    ? BefundKuerzelBasis(k.kuerzel, behalten)
                                    : TherapieKuerzelBasis(TherapieBereinigen(k.kuerzel), behalten);
    const std::string liste = Zahnliste(k);
    auto it = std::find_if(paare.begin(), paare.end(), [&](const Paar& pa) { return pa.zahnliste == liste; });
    if (it == paare.end()) {
      // A code that cleans to nothing opens no tooth list of its own.
      if (kuerzel.empty()) continue;
      paare.push_back({liste, kuerzel});
    } else if (!kuerzel.empty()) {
      it->kuerzel += " " + kuerzel;
    }
  }
  std::string zeile;
  for (const auto& pa : paare) {
    if (!zeile.empty()) zeile += ' ';
    zeile += pa.zahnliste + " " + pa.kuerzel;
  }
  return zeile;
}

std::string BefundZeile(tErfassung& e, bool behalten) {
  ErfassungBereinigen(e);
  std::string zeile;
  for (const auto& k : e) {
    if (!IstBefundKuerzel(k.kuerzel) || IstLeer(k.schema)) continue;
    if (!zeile.empty()) zeile += ' ';
    zeile += Zahnliste(k) + " " + BefundKuerzelBasis(k.kuerzel, behalten);
  }
  return zeile;
}

std::string TherapieZeile(tErfassung& e) {
  ErfassungBereinigen(e);
  std::string zeile;
  for (const auto& k : e) {
    if (IstBefundKuerzel(k.kuerzel) || IstLeer(k.schema)) continue;
    const std::string kuerzel = TherapieBereinigen(k.kuerzel);
    if (kuerzel.empty()) continue;
    if (!zeile.empty()) zeile += ' ';
    zeile += Zahnliste(k) + " " + kuerzel;
  }
  return zeile;
}

std::string BefundSchluessel(const tErfassung& e) {
  Tplan befunde;
  for (int p = 1; p <= kPositionen; ++p) befunde[p] = BefundAnPosition(e, Position(p));
  return ZahnreiheVerbinden(befunde, '.');
}

void BefundeJePosition(tErfassung& e, Tplan& eintraege) {
  ErfassungBereinigen(e);
  for (const auto& k : e) {
    if (!IstBefundKuerzel(k.kuerzel)) continue;
    for (int p = 1; p <= kPositionen; ++p)
      if (MarkiertAn(k, Position(p))) eintraege[p] = k.kuerzel;
  }
}

void TherapienJePosition(tErfassung& e, Tplan& eintraege) {
  ErfassungBereinigen(e);
  for (const auto& k : e) {
    // A build-up code ("/P") is written in capitals too, yet it stands beside
    // the position's therapy and must not replace it.
    if (!IstTherapieKuerzel(k.kuerzel) || IstAufbauKuerzel(k.kuerzel)) continue;
    for (int p = 1; p <= kPositionen; ++p)
      if (MarkiertAn(k, Position(p))) eintraege[p] = k.kuerzel;
  }
}

// --- Code algebra ---

std::string BefundKuerzelBasis(std::string_view kuerzel, bool behalten) {
  return behalten ? std::string(kuerzel) : BefundkuerzelVereinfachen(kuerzel);
}

std::string TherapieKuerzelBasis(std::string_view kuerzel, bool behalten) {
  if (!behalten) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBasis = {
        {{"SBV", "BV"}, {"SBM", "BM"}, {"SO", "SR"}, {"SEO", "EO"}, {"SE", "E"}, {"SB", "B"}}};
    for (const auto& [neu, basis] : kBasis)
      if (kuerzel == neu) return std::string(basis);
  }
  return std::string(kuerzel);
}

std::string TherapieBereinigen(std::string_view kuerzel) {
  std::string t = ErsetzenOhneFall(kuerzel, "&\xB0", "");
  t = ErsetzenOhneFall(t, "\xB0", "");
  t = ErsetzenOhneFall(t, "Y", "");
  t = ErsetzenOhneFall(t, "L", "H");
  return ErsetzenOhneFall(t, "Q", "O");
}

std::string TherapieKuerzelImplantatAnPosition(std::string_view kuerzel, std::string_view plan, Position p) {
  if (EintragIstLeer(kuerzel) || !Gueltig(p)) return std::string(kuerzel);
  Tplan eintraege;
  ZahnreiheTeilen(plan, eintraege);
  if (EintragIstLeer(eintraege[p])) return std::string(kuerzel);
  if (kuerzel == "SR") return ImplantatgetrageneForm(kuerzel);
  if (BeginntMit(kuerzel, "S")) return std::string(kuerzel);
  if (ImplantatgetragenAnPosition(p, kuerzel, eintraege)) return ImplantatgetrageneForm(kuerzel);
  return std::string(kuerzel);
}

bool ImplantatgetragenAnPosition(Position p, std::string_view kuerzel, const Tplan& eintraege) {
  const bool oben = p >= 1 && p <= 16;
  const int erste = oben ? 1 : 17;
  const int letzte = oben ? 16 : 32;
  auto imKiefer = [&](int q) { return q >= erste && q <= letzte; };

  // A replaced tooth of a prosthesis: any implant bar or telescope of the jaw.
  if (BeginntMit(kuerzel, "E")) {
    for (int q = erste; q <= letzte; ++q) {
      const std::string& t = eintraege[q];
      if (t == "SO" || t == "SR" || BeginntMit(t, "ST")) return true;
    }
    return false;
  }
  if (!BeginntMit(kuerzel, "B")) return false;

  // A pontic: the abutment behind the run of pontics towards position 16 ...
  int q = p + 1;
  while (imKiefer(q) && (Enthaelt(eintraege[q], "B") || Enthaelt(eintraege[q], "E"))) ++q;
  if (!imKiefer(q)) return false;
  if (BeginntMit(eintraege[q], "SK") || BeginntMit(eintraege[q], "ST") || BeginntMit(eintraege[q], "SR"))
    return true;
  // ... else the abutment before it towards position 1.
  q = p - 1;
  while (imKiefer(q) && Enthaelt(eintraege[q], "B")) --q;
  if (!imKiefer(q)) return false;
  return BeginntMit(eintraege[q], "SK") || BeginntMit(eintraege[q], "ST");
}

void ImplantatTherapieBereinigen(Ttextfeld& liste) {
  const bool implantat = std::any_of(liste.begin(), liste.end(), [](const std::string& t) {
    return GleichEinem(t, {"SK", "SKM", "SKV", "ST", "STV", "STM", "SR", "SO"});
  });
  if (implantat) std::erase_if(liste, [](const std::string& t) { return GleichEinem(t, {"PK", "PKM", "A"}); });
}

bool TherapieErlaubt(std::string_view liste, std::string_view kuerzel) {
  if (IstLeer(kuerzel)) return true;
  std::string ohneS;
  for (char c : kuerzel)
    if (c != 'S' && c != 's') ohneS += c;
  for (const std::string& posten : TextTeilen(liste, ',')) {
    if (IstLeer(posten)) continue;
    if (Gleich(posten, kuerzel) || Gleich(posten, ohneS)) return true;
  }
  return false;
}

std::string KuerzelListeUmsetzen(std::string_view liste, Position p, std::string_view plan) {
  Ttextfeld posten = TextTeilen(liste, ',');
  for (std::string& t : posten) t = TherapieKuerzelImplantatAnPosition(t, plan, p);
  return KommaTextVerbinden(posten);
}

void PlanVorschlagUebernehmen(Tplan& eintraege, std::string_view plan, std::string_view befunde) {
  if (IstLeer(befunde)) return;
  Tplan befund;
  ZahnreiheTeilen(befunde, befund);
  Tplan ergebnis;
  int verworfen = 0;

  // Each entry converted and tested against its finding; at most two
  // adhesive-bridge parts per jaw.
  for (const auto& [erste, letzte] : {std::pair{1, 16}, std::pair{17, 32}}) {
    int klebeteile = 0;
    for (int p = erste; p <= letzte; ++p) {
      const std::string umgesetzt = TherapieKuerzelImplantatAnPosition(eintraege[p], plan, Position(p));
      if (!TherapieErlaubt(TherapieAuswahlListe(befund[p], Position(p)), umgesetzt)) {
        ++verworfen;
        continue;
      }
      if (BeginntMit(umgesetzt, "AB")) {
        ++klebeteile;
        if (klebeteile > 2) {
          ++verworfen;
          continue;
        }
      }
      ergebnis[p] = umgesetzt;
    }
  }

  // An adhesive anchor needs an adhesive pontic beside it.
  for (int p = 2; p <= 31; ++p) {
    if (ergebnis[p] == "A" && !BeginntMit(ergebnis[p - 1], "AB") && !BeginntMit(ergebnis[p + 1], "AB")) {
      ergebnis[p].clear();
      ++verworfen;
    }
  }

  if (verworfen > 0) eintraege = ergebnis;
}
