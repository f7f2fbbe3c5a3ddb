// The checks run in a fixed order; the first one that objects to a tooth in
// either jaw refuses the case, and its code blocks every later check, so the
// user reads one explanation at a time. Each check collects the teeth of the
// upper jaw, then of the lower jaw, into one blank-separated text, which is
// normalised before it stands in the first message line.
//
// The message lines are the user's text, Windows-1252 ("\xFC" is "ü", "\xE4"
// "ä"); their trailing blanks are part of them.
#include "engine/subsidy/plausibilitaet.h"

#include <initializer_list>
#include <vector>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/kieferplanung.h"
#include "engine/subsidy/planungspraedikate.h"
#include "engine/subsidy/zaehlhilfen.h"
#include "engine/subsidy/zeilenliste.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

using Kodes = std::initializer_list<std::string_view>;

// The finding at jaw position p; a position outside 1..16 holds no code.
const std::string& An(const Tbefund& f, int p) {
  static const std::string kKeinKode;
  return p >= 1 && p <= 16 ? f[p] : kKeinKode;
}

bool IstLueckenschluss(std::string_view code) { return code == ")("; }

// --- Helpers of the checks ---------------------------------------------------------

// One of the 16 items equals c.
bool KodeVorhanden(const Tbefund& f, std::string_view c) {
  for (int p = 1; p <= 16; ++p)
    if (GleichOhneFall(f[p], c)) return true;
  return false;
}

// The number of items equal to c; "e", "ew" and "f" are counted at positions
// 2..15 only, where they mean a gap of the dental arch.
int KodeZaehlen(const Tbefund& f, std::string_view c) {
  const bool nurInnen = GleichEinemOhneFall(c, {"e", "ew", "f"});
  int anzahl = 0;
  for (int p = nurInnen ? 2 : 1; p <= (nurInnen ? 15 : 16); ++p)
    if (GleichOhneFall(f[p], c)) ++anzahl;
  return anzahl;
}

int KodesZaehlen(const Tbefund& f, Kodes kodes) {
  int summe = 0;
  for (std::string_view c : kodes) summe += KodeZaehlen(f, c);
  return summe;
}

// Walking from p + schritt over closed gaps, the first item reached equals c
// (a closed gap itself counts when c is ")(").
bool NaechsterIst(const Tbefund& f, std::string_view c, int p, int schritt) {
  int q = p + schritt;
  if (!IstLueckenschluss(c))
    while (q >= 1 && q <= 16 && IstLueckenschluss(f[q])) q += schritt;
  return GleichOhneFall(An(f, q), c);
}
bool NaechsterLinksIst(const Tbefund& f, std::string_view c, int p) { return NaechsterIst(f, c, p, -1); }
bool NaechsterRechtsIst(const Tbefund& f, std::string_view c, int p) { return NaechsterIst(f, c, p, +1); }
bool NaechsterLinksIstEiner(const Tbefund& f, Kodes kodes, int p) {
  for (std::string_view c : kodes)
    if (NaechsterLinksIst(f, c, p)) return true;
  return false;
}
bool NaechsterRechtsIstEiner(const Tbefund& f, Kodes kodes, int p) {
  for (std::string_view c : kodes)
    if (NaechsterRechtsIst(f, c, p)) return true;
  return false;
}
bool NaechsterBeidseitsKeiner(const Tbefund& f, Kodes kodes, int p) {
  return !NaechsterLinksIstEiner(f, kodes, p) && !NaechsterRechtsIstEiner(f, kodes, p);
}

bool ExtraktionAnStelle(const Tbefund& f, int p) { return GleichEinemOhneFall(An(f, p), {"x", "ix"}); }

// The item at p, or across closed gaps the first item beyond them in the
// direction `schritt`, is one of `kodes`.
bool UeberLueckenschluesseEiner(const Tbefund& f, int p, int schritt, Kodes kodes) {
  while (p >= 1 && p <= 16 && IstLueckenschluss(f[p])) p += schritt;
  for (std::string_view c : kodes)
    if (GleichOhneFall(An(f, p), c)) return true;
  return false;
}

// An anchor of a bridge, across closed gaps in the direction `schritt`.
bool Anker(const Tbefund& f, int p, int schritt) {
  return UeberLueckenschluesseEiner(f, p, schritt, {"k", "kw", "ur", "ko", "pw", "t", "tw", "i", "sw", "wsk", "wsg", "wsa"});
}
bool AnkerLinks(const Tbefund& f, int p) { return Anker(f, p, -1); }
bool AnkerRechts(const Tbefund& f, int p) { return Anker(f, p, +1); }

// Anchors that are renewed anyway, an implant "i" among them, on either
// side of the pontics alike.
bool Erneuerungsanker(const Tbefund& f, int p, int schritt) {
  return UeberLueckenschluesseEiner(f, p, schritt, {"kw", "pw", "tw", "i", "sw", "wsk", "wsg", "wsa", "x", "fi", "ix"});
}
bool ErneuerungsankerLinks(const Tbefund& f, int p) { return Erneuerungsanker(f, p, -1); }
bool ErneuerungsankerRechts(const Tbefund& f, int p) { return Erneuerungsanker(f, p, +1); }

bool IstFehlstelle(const Tbefund& f, int p) { return GleichEinemOhneFall(An(f, p), {"f", "x", ")(", "ix"}); }

// Passing missing places in the direction `schritt`, the place reached is a
// natural tooth of the jaw.
bool NatuerlicherZahn(const Tbefund& f, int p, int schritt) {
  while (p >= 1 && p <= 16 && IstFehlstelle(f, p)) p += schritt;
  if (p < 1 || p > 16) return false;
  return IstLeer(f[p]) || GleichEinemOhneFall(f[p], {".", "k", "kw", "ww", "pw", "aw", "t", "tw", "sw", "ur", "i"});
}
bool NatuerlicherZahnLinks(const Tbefund& f, int p) { return NatuerlicherZahn(f, p, -1); }
bool NatuerlicherZahnRechts(const Tbefund& f, int p) { return NatuerlicherZahn(f, p, +1); }

// Walking from p in the direction `schritt`, a standing tooth is reached
// before the jaw ends; every other code is walked over.
bool ZahnVorhanden(const Tbefund& f, int p, int schritt) {
  for (; p >= 1 && p <= 16; p += schritt)
    if (IstLeer(f[p]) || BeginntMitOhneFall(f[p], "ws") ||
        GleichEinemOhneFall(f[p], {".", "k", "kw", "ww", "pw", "aw", "t", "tw", "sw", "ur", "nb", "i", "a", "c"}))
      return true;
  return false;
}
bool ZahnLinksVorhanden(const Tbefund& f, int p) { return ZahnVorhanden(f, p, -1); }
bool ZahnRechtsVorhanden(const Tbefund& f, int p) { return ZahnVorhanden(f, p, +1); }

// --- Tooth texts -------------------------------------------------------------------

void ZahnAnfuegen(std::string& zaehne, bool oberkiefer, int p) {
  if (!zaehne.empty()) zaehne += ' ';
  zaehne += KieferPositionZuZahntext(oberkiefer, Kieferposition(p));
}

void LaufAnfuegen(std::string& zaehne, bool oberkiefer, int a, int z) {
  if (!zaehne.empty()) zaehne += ' ';
  zaehne += KieferPositionenZuZahntexten(oberkiefer, Kieferposition(a), Kieferposition(z));
}

// The runs of pontics "b" over positions 1..16, closed gaps inside a run
// included.
tspannen Brueckenlaeufe(const Tbefund& f) {
  tspannen laeufe;
  CodelaeufeMitLueckenschluss(f, Kieferposition(1), Kieferposition(16), laeufe, "b");
  return laeufe;
}

// --- The checks in their order, with their messages ----------------------------

using Kieferpruefung = void (*)(const Tbefund&, bool, std::string&);

struct Pruefung {
  const char* name;
  std::uint8_t code;
  std::vector<Kieferpruefung> routinen;
  // The first message line is anfang + teeth + ende; without an anfang no
  // line names the teeth.
  const char* anfang;
  const char* ende;
  std::vector<const char*> zeilen;
};

constexpr const char* kBereich = "<font color=red><b>Bereich ";
constexpr const char* kBereichEnde = ":</b></font><br>";

const std::vector<Pruefung>& Pruefungen() {
  static const std::vector<Pruefung> pruefungen = {
      {"AdhaesivbrueckenPruefen",
       kAdhaesivbrueckeOhneGlied,
       {AdhaesivbrueckenPruefen},
       kBereich,
       kBereichEnde,
       {"<font color=red><b>Bitte bei vorhanden Adh\xE4sivbr\xFC" "cken Br\xFC" "ckenglieder </b></font> ",
        "<font color=red><b>mit \"ab\" und Br\xFC" "ckenanker mit \"a\"</b></font>",
        "<font color=red><b>kennzeichnen.</b></font>"}},
      {"BrueckenOhneAnkerPruefen",
       kBrueckeOhneAnker,
       {BrueckenOhneAnkerPruefen},
       kBereich,
       kBereichEnde,
       {"<font color=red><b>Beim eingegebenen Br\xFC" "ckenbefund fehlen die</b></font> ",
        "<font color=red><b>Br\xFC" "ckenanker.</b></font>"}},
      {"WurzelkappenOhneProthesePruefen",
       kWurzelkappeOhneProthese,
       {WurzelkappenOhneProthesePruefen},
       kBereich,
       kBereichEnde,
       {"<font color=red><b>Wurzelstiftkappen dienen zur Verankerung einer </b></font>",
        "<font color=red><b>Prothese, die in der Nachbarschaft der Wurzel-</b></font>",
        "<font color=red><b>Stiftkappe nicht gefunden wurde.</b></font>"}},
      {"TeleskopeOhneProthesePruefen",
       kTeleskopOhneProthese,
       {TeleskopeOhneProthesePruefen},
       kBereich,
       kBereichEnde,
       {"<font color=red><b>Teleskopkronen dienen zur Verankerung von </b></font>",
        "<font color=red><b>Prothesen, die bei dem eingegebenen Befund </b></font>",
        "<font color=red><b>nicht vorkommen.</b></font>"}},
      {"LueckenschluessePruefen",
       kLueckenschlussNichtNatuerlich,
       {MehrfacherLueckenschlussPruefen, FreiendLueckenschluessePruefen},
       kBereich,
       kBereichEnde,
       {"<font color=red><b>Ein L\xFC" "ckenschluss entsteht durch Wanderung der </b></font>",
        "<font color=red><b>beiden l\xFC" "ckenangrenzenden Z\xE4hne in die L\xFC" "cke</b></font> ",
        "<font color=red><b>hinein. Der im Befund angegebene L\xFC" "ckenschluss</b></font> ",
        "<font color=red><b>grenzt nicht an einen nat\xFCrlichen Zahn an.</b></font>"}},
      {"LueckenschlussOhneNachbarPruefen",
       kLueckenschlussOhneNachbar,
       {LueckenschlussOhneNachbarPruefen},
       kBereich,
       kBereichEnde,
       {"<font color=red><b>Ein L\xFC" "ckenschluss entsteht durch Wanderung der</b></font> ",
        "<font color=red><b>beiden l\xFC" "ckenangrenzenden Z\xE4hne in die L\xFC" "cke</b></font> ",
        "<font color=red><b>hinein. Der im Befund angegebene L\xFC" "ckenschluss</b></font> ",
        "<font color=red><b>grenzt nicht an einen nat\xFCrlichen Zahn an.</b></font> "}},
      {"WurzelkappenImRestgebissPruefen",
       kWurzelkappeImRestgebiss,
       {WurzelkappenImRestgebissPruefen},
       kBereich,
       kBereichEnde,
       {"<font color=red><b>Wurzelstiftkappen sind im reduzierten Restgebiss</b></font> ",
        "<font color=red><b>Teil der Regelplanung. Der eingegebene Befund</b></font> ",
        "<font color=red><b>erlaubt nicht die Ermittlung einer Regelplanung,</b></font> ",
        "<font color=red><b>die der ZE-Richtlinie 35 entspricht.</b></font>"}},
      {"UrOhneProthesePruefen",
       kUrOhneProthese,
       {UrOhneProthesePruefen},
       "<font color=red><b>K\xFCrzel \"ur\" im Bereich ",
       kBereichEnde,
       {"<font color=red><b>Der Befund \"ur\" steht f\xFCr \"unzureichende </b></font>",
        "<font color=red><b>Retention\" und ist f\xFCr die Z\xE4hne anzugeben, die</b></font> ",
        "<font color=red><b>weder \"ww\" noch \"kw\" sind und aus Gr\xFCnden der</b></font> ",
        "<font color=red><b>Retention \xFC" "berkront werden m\xFCssen. Retention</b></font> ",
        "<font color=red><b>bedeutet \"Verankerung von Zahnersatz\", der</b></font> ",
        "<font color=red><b>beim eingegebenen Befund nicht gefunden wurde.</b></font>"}},
      {"MehrspannigeFreiendbrueckenPruefen",
       kMehrspannigeFreiendbruecke,
       {MehrspannigeFreiendbrueckenPruefen},
       "<font color=red><b>Mehrspannige Freiendbr\xFC" "cke ",
       kBereichEnde,
       {"<font color=red><b>Bitte kontrollieren und korrigieren Sie den</b></font> ",
        "<font color=red><b>eingegebenen Befund.</b></font>"}},
      {"ErsetzteWeisheitszaehnePruefen",
       kErsetzterWeisheitszahn,
       {ErsetzteWeisheitszaehnePruefen},
       "<font color=red><b>Prothese zum Ersatz von ",
       "?</b></font><br>",
       {"<font color=red><b>Bitte kontrollieren und korrigieren Sie den</b></font> ",
        "<font color=red><b>eingegebenen Befund, indem Sie \"f\" statt \"ew\" oder \"e\" eingeben.</b></font>"}},
      {"NbOhneImplantatPruefen",
       kNbOhneImplantat,
       {NbOhneImplantatPruefen},
       nullptr,
       nullptr,
       {"<font color=red><b>Nicht behandlungsbed\xFCrftig ohne Implantatplanung?</b></font><br>",
        "<font color=red><b>Bitte kontrollieren und korrigieren Sie den eingegebenen</b></font> ",
        "<font color=red><b>Befund, indem Sie \"nb\" nur neben dem Befund \"fi\" eingeben.</b></font>"}},
      {"KoOhneProthesePruefen",
       kKoOhneProthese,
       {KoOhneProthesePruefen},
       "<font color=red><b>K\xFCrzel \"ko\" im Bereich ",
       kBereichEnde,
       {"<font color=red><b>Der Befund \"ko\" steht f\xFCr eine intakte Krone</b></font> ",
        "<font color=red><b>mit einem Geschiebe zur Verankerung von</b></font> ",
        "<font color=red><b>herausnehmbaren Zahnersatz. Dieser Zahnersatz</b></font> ",
        "<font color=red><b>ist beim eingegebenen Befund aber nicht zu</b></font> ",
        "<font color=red><b>finden.</b></font>"}},
      {"EinseitigeTeleskopbrueckePruefen",
       kEinseitigeTeleskopbruecke,
       {EinseitigeTeleskopbrueckePruefen},
       "<font color=red><b>Br\xFC" "cke im Bereich ",
       kBereichEnde,
       {"<font color=red><b>Als Br\xFC" "ckenanker fungieren auf der einen Seite</b></font> ",
        "<font color=red><b>eine fest zementierte Krone, auf der anderen</b></font> ",
        "<font color=red><b>Seite eine abnehmbare Teleskopkrone.</b></font>",
        "<font color=red><b>Bitte kontrollieren und korrigieren Sie den</b></font> ",
        "<font color=red><b>eingegebenen Befund.</b></font>"}},
  };
  return pruefungen;
}

}  // namespace

// --- The per-jaw checks --------------------------------------------------------------

void AdhaesivbrueckenPruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "a")) return;
  tspannen laeufe;
  CodelaeufeErmitteln(f, Kieferposition(1), Kieferposition(16), laeufe, "a");
  for (const Tspanne& s : laeufe)
    if (!GleichOhneFall(An(f, s.anfang - 1), "ab") && !GleichOhneFall(An(f, s.ende + 1), "ab"))
      LaufAnfuegen(zaehne, oberkiefer, s.anfang, s.ende);
}

void BrueckenOhneAnkerPruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "b")) return;
  for (const Tspanne& s : Brueckenlaeufe(f)) {
    const int a = s.anfang, z = s.ende;
    if (!AnkerLinks(f, a - 1) && !ExtraktionAnStelle(f, a - 1) && !AnkerRechts(f, z + 1) &&
        !ExtraktionAnStelle(f, z + 1))
      LaufAnfuegen(zaehne, oberkiefer, a, z);
  }
}

void WurzelkappenOhneProthesePruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "r") && !KodeVorhanden(f, "rw")) return;
  for (int p = 1; p <= 16; ++p)
    if (GleichEinemOhneFall(f[p], {"r", "rw"}) && NaechsterBeidseitsKeiner(f, {"e", "ew", "f", "x", "r", "rw"}, p))
      ZahnAnfuegen(zaehne, oberkiefer, p);
}

void TeleskopeOhneProthesePruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "t") && !KodeVorhanden(f, "tw")) return;
  if (KodesZaehlen(f, {"f", "e", "ew", "fi"}) != 0) return;
  for (int p = 1; p <= 16; ++p)
    if (GleichEinemOhneFall(f[p], {"t", "tw"}) &&
        NaechsterBeidseitsKeiner(f, {"b", "e", "ew", "f", "x", "t", "tw", "fi"}, p))
      ZahnAnfuegen(zaehne, oberkiefer, p);
}

void MehrfacherLueckenschlussPruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, ")(")) return;
  for (int p = 1; p <= 16; ++p) {
    if (!IstLueckenschluss(f[p])) continue;
    const bool nebenLueckenschluss = IstLueckenschluss(An(f, p - 1)) || IstLueckenschluss(An(f, p + 1));
    if (nebenLueckenschluss && !NatuerlicherZahnLinks(f, p - 1) && !NatuerlicherZahnRechts(f, p + 1))
      ZahnAnfuegen(zaehne, oberkiefer, p);
  }
}

void FreiendLueckenschluessePruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, ")(")) return;
  // From each distal end over the missing teeth: more than one closed gap in
  // that run cannot have closed by migration of neighbouring teeth.
  const auto vomEnde = [&](int start, int grenze, int schritt) {
    int anzahl = 0, erster = 0;
    for (int p = start; p * schritt <= grenze * schritt && IstFehlenderZahn(f[p]); p += schritt) {
      if (!IstLueckenschluss(f[p])) continue;
      if (anzahl == 0) erster = p;
      ++anzahl;
    }
    if (anzahl > 1) ZahnAnfuegen(zaehne, oberkiefer, erster);
  };
  vomEnde(1, 15, +1);
  vomEnde(16, 2, -1);
}

void LueckenschlussOhneNachbarPruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, ")(")) return;
  bool gefunden = false;
  for (int p = 1; p <= 16; ++p)
    if (IstLueckenschluss(f[p]) && !ZahnLinksVorhanden(f, p - 1) && !ZahnRechtsVorhanden(f, p + 1)) {
      ZahnAnfuegen(zaehne, oberkiefer, p);
      gefunden = true;
    }
  // Failing those: the closed gaps of either half without a tooth beyond them
  // towards the jaw's end, both halves alike (the mirror of a case names the
  // mirrored teeth).
  if (gefunden) return;
  for (int p = 16; p >= 9; --p)
    if (IstLueckenschluss(f[p]) && !ZahnRechtsVorhanden(f, p + 1)) ZahnAnfuegen(zaehne, oberkiefer, p);
  for (int p = 1; p <= 8; ++p)
    if (IstLueckenschluss(f[p]) && !ZahnLinksVorhanden(f, p - 1)) ZahnAnfuegen(zaehne, oberkiefer, p);
}

void WurzelkappenImRestgebissPruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "r") && !KodeVorhanden(f, "rw")) return;
  if (KodesZaehlen(f, {"f", "x", "ix", "fi", "sw", "ew", "e"}) >= 10) return;
  for (int p = 1; p <= 16; ++p)
    if (GleichEinemOhneFall(f[p], {"r", "rw"})) ZahnAnfuegen(zaehne, oberkiefer, p);
}

void UrOhneProthesePruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "ur")) return;
  int summe = KodesZaehlen(f, {"f", "x", "ix", "ew", "e", "fi"});
  for (int p = 1; p <= 16; ++p)
    if (GleichOhneFall(f[p], "kw") && (NaechsterLinksIst(f, "b", p) || NaechsterRechtsIst(f, "b", p))) ++summe;
  if (summe != 0) return;
  for (int p = 1; p <= 16; ++p)
    if (GleichOhneFall(f[p], "ur")) ZahnAnfuegen(zaehne, oberkiefer, p);
}

void MehrspannigeFreiendbrueckenPruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  // The pontic runs lose their closed gaps, read from the jaw's lines of a
  // 33-line list.
  Befundliste liste(33);
  for (int k = 1; k <= 16; ++k)
    liste[static_cast<std::size_t>(PositionSpiegeln(oberkiefer, Kieferposition(k)))] = f[k];
  tspannen laeufe = Brueckenlaeufe(f);
  SpannenOhneLueckenschluesse(laeufe, oberkiefer, liste);
  for (const Tspanne& s : laeufe) {
    if (s.laenge <= 1) continue;
    const int a = s.anfang, z = s.ende;
    const bool einseitig = AnkerLinks(f, a - 1) != AnkerRechts(f, z + 1);
    if (einseitig && !ErneuerungsankerLinks(f, a - 1) && !ErneuerungsankerRechts(f, z + 1))
      LaufAnfuegen(zaehne, oberkiefer, a, z);
  }
}

void ErsetzteWeisheitszaehnePruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "e") && !KodeVorhanden(f, "ew")) return;
  for (const auto& [weisheitszahn, nachbar] : {std::pair{1, 2}, std::pair{16, 15}})
    if (GleichEinemOhneFall(f[weisheitszahn], {"e", "ew"}) && !GleichEinemOhneFall(f[nachbar], {"e", "ew", "fi"}))
      ZahnAnfuegen(zaehne, oberkiefer, weisheitszahn);
}

void NbOhneImplantatPruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "nb")) return;
  for (int p = 1; p <= 16; ++p)
    if (GleichOhneFall(f[p], "nb") && NaechsterBeidseitsKeiner(f, {"fi", "sw"}, p)) ZahnAnfuegen(zaehne, oberkiefer, p);
}

void KoOhneProthesePruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  if (!KodeVorhanden(f, "ko")) return;
  if (KodesZaehlen(f, {"e", "ew"}) != 0) return;
  for (int p = 1; p <= 16; ++p)
    if (GleichOhneFall(f[p], "ko") && NaechsterBeidseitsKeiner(f, {"b"}, p)) ZahnAnfuegen(zaehne, oberkiefer, p);
}

void EinseitigeTeleskopbrueckePruefen(const Tbefund& f, bool oberkiefer, std::string& zaehne) {
  for (const Tspanne& s : Brueckenlaeufe(f)) {
    const int a = s.anfang, z = s.ende;
    const bool ankerLinks = AnkerLinks(f, a - 1) && !NaechsterLinksIst(f, "sw", a - 1);
    const bool ankerRechts = AnkerRechts(f, z + 1) && !NaechsterRechtsIst(f, "sw", z + 1);
    const bool teleskopLinks = NaechsterLinksIstEiner(f, {"t", "tw"}, a);
    const bool teleskopRechts = NaechsterRechtsIstEiner(f, {"t", "tw"}, z);
    const bool einseitig = (teleskopLinks && !NaechsterRechtsIstEiner(f, {"t", "tw", "x", "ix"}, z)) ||
                           (teleskopRechts && !NaechsterLinksIstEiner(f, {"t", "tw", "x", "ix"}, a));
    if (ankerLinks && ankerRechts && einseitig) LaufAnfuegen(zaehne, oberkiefer, a, z);
  }
}

// --- The case ---------------------------------------------------------------------

bool ErsatzGeplant(const Tbefund& befund, const Tbefund& therapie) {
  for (int p = 2; p <= 15; ++p)
    if (GleichOhneFall(befund[p], "e") &&
        (BeginntMitOhneFall(therapie[p], "E") || BeginntMitOhneFall(therapie[p], "B")))
      return true;
  return false;
}

TPlausibilitaet PlausibilitaetPruefen(const JeKiefer<Tbefund>& befund, const JeKiefer<Tbefund>& therapie) {
  TPlausibilitaet ergebnis;
  for (const Pruefung& pruefung : Pruefungen()) {
    std::string zaehne;
    JeKiefer<bool> kiefer;
    for (const bool oberkiefer : {true, false}) {
      const std::size_t vorher = zaehne.size();
      for (Kieferpruefung routine : pruefung.routinen) routine(befund[oberkiefer], oberkiefer, zaehne);
      kiefer[oberkiefer] = zaehne.size() > vorher;
    }
    if (zaehne.empty()) continue;

    // The first check that objects refuses the case. Its teeth are named
    // jaw by jaw: a run of teeth never reaches from one jaw into the other.
    const std::string normiert = ZahnlisteNormieren(zaehne);
    ergebnis.pruefcode = pruefung.code;
    ergebnis.kiefer = kiefer;
    ergebnis.fehler.push_back(std::string(pruefung.name) + ": " + normiert);
    if (pruefung.anfang != nullptr) ergebnis.meldungen.push_back(pruefung.anfang + normiert + pruefung.ende);
    for (const char* zeile : pruefung.zeilen) ergebnis.meldungen.emplace_back(zeile);
    break;
  }

  // Independent of the checks: does the planned therapy renew replaced teeth?
  for (const bool oberkiefer : {true, false})
    ergebnis.ersatzGeplant[oberkiefer] = ErsatzGeplant(befund[oberkiefer], therapie[oberkiefer]);
  return ergebnis;
}

TPlausibilitaet PlausibilitaetsHinweise(std::string_view befund, std::string_view therapie) {
  Ttextfeld befunde = KommaTextTeilen(befund);
  Ttextfeld therapien = KommaTextTeilen(ZahnreiheOhneS(therapie));

  // Only a complete finding list is checked.
  if (befunde.size() != 32) return {};

  // Item k becomes chart position k; a short therapy list is aligned to the
  // end.
  befunde.insert(befunde.begin(), std::string());
  therapien.insert(therapien.begin(), std::string());
  while (therapien.size() <= 32) therapien.insert(therapien.begin(), std::string());

  // The jaws: upper items 1..16, lower items 32 down to 17.
  JeKiefer<Tbefund> befundJeKiefer, therapieJeKiefer;
  for (int k = 1; k <= 16; ++k) {
    for (const bool oberkiefer : {true, false}) {
      const auto stelle = static_cast<std::size_t>(PositionSpiegeln(oberkiefer, Kieferposition(k)));
      befundJeKiefer[oberkiefer][k] = befunde[stelle];
      therapieJeKiefer[oberkiefer][k] = therapien[stelle];
    }
  }
  return PlausibilitaetPruefen(befundJeKiefer, therapieJeKiefer);
}
