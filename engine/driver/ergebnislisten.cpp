#include "engine/driver/ergebnislisten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/driver/gebuehrenkatalog.h"
#include "engine/foundation/gebuehren.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/laborkatalog.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/runden.h"
#include "platform/kollation.h"

namespace {

bool HatPraefix(const Tposition& p, std::string_view praefix) {
  return plattform::BeginntMitOhneFall(p.gebnr, praefix);
}

std::string Rest(const Tposition& p) { return p.gebnr.size() > 4 ? p.gebnr.substr(4) : std::string(); }

// True when a field holds ";": its line would split there and read back as
// no row, so a row built straight from the fields is left out as well.
bool SemikolonImFeld(std::initializer_list<std::string_view> felder) {
  return std::any_of(felder.begin(), felder.end(),
                     [](std::string_view feld) { return feld.find(';') != std::string_view::npos; });
}

// The row a line of these fields, each through BeiBedarfQuoten, reads back
// as, appended to `reihen`; none when a field holds ";".
template <typename Reihe, std::size_t N>
void QuotierteReiheAnhaengen(const std::array<std::string_view, N>& felder, std::vector<Reihe>& reihen) {
  if (std::apply([](auto... feld) { return SemikolonImFeld({feld...}); }, felder)) return;
  std::apply([&](auto... feld) { reihen.push_back(Reihe{BeiBedarfQuoten(feld)...}); }, felder);
}

std::int32_t Saettigen(std::int64_t wert) {
  if (wert > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (wert < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(wert);
}

void Addieren(std::int32_t& summe, std::int64_t wert) { summe = Saettigen(static_cast<std::int64_t>(summe) + wert); }

// A factor below 2.3 on a fee with an input letter on teeth is raised to 2.3.
void FaktorAnheben(Tposition& p, const TGozZeile& zeile) {
  if (IstLeer(zeile.eingabe) || IstLeer(p.zahn) || IstLeer(p.faktor)) return;
  if (TextZuZahlReal(p.faktor) < 2.3L) p.faktor = "2,30";
}

// The fields joined by ";" into one line, built in one reserved text; with
// `quotiert` each field goes through the rule of BeiBedarfQuoten.
std::string FelderVerbinden(std::initializer_list<std::string_view> felder, bool quotiert) {
  std::size_t laenge = felder.size();
  for (const std::string_view feld : felder) laenge += feld.size() + (quotiert ? 2 : 0);
  std::string zeile;
  zeile.reserve(laenge);
  bool erstes = true;
  for (const std::string_view feld : felder) {
    if (!erstes) zeile += ';';
    erstes = false;
    if (quotiert) BeiBedarfQuotiertAnhaengen(zeile, feld);
    else zeile += feld;
  }
  return zeile;
}

std::string Feldzeile(std::initializer_list<std::string_view> felder) { return FelderVerbinden(felder, false); }

// The fee number of a line: a three-character number gets "0" appended
// outside the 1988 numbering.
std::string GebNrDerZeile(const TGozZeile& zeile, bool istgoz88) {
  return !istgoz88 && zeile.gebNr.size() == 3 ? zeile.gebNr + "0" : zeile.gebNr;
}

// The GOZ row of a fee: teeth (or both jaws), count, code number, fee
// number, single fee, standard factor, text.
tGOS GozReihe(const Tposition& p, std::string_view nummer, const TGozZeile& z, bool istgoz88,
              std::string_view text) {
  return tGOS{std::string(ZaehneOderKiefer(p.zahn)), std::to_string(p.anz), std::string(nummer),
              GebNrDerZeile(z, istgoz88), GeldText(z.satz, 2), GeldText(z.mult, 1), std::string(text)};
}

// The line of a GOZ row, its fields joined by ";".
std::string GozZeile(const tGOS& r) {
  return Feldzeile({r.zahn, r.anzahl, r.kuerzel, r.nummer, r.esatz, r.rfaktor, r.text});
}

std::string GozZeile(const Tposition& p, std::string_view nummer, const TGozZeile& z, bool istgoz88,
                     std::string_view text) {
  return GozZeile(GozReihe(p, nummer, z, istgoz88, text));
}

// True when no field of the row holds ";": the row its line reads back as.
bool OhneSemikolon(const tGOS& r) {
  return !SemikolonImFeld({r.zahn, r.anzahl, r.kuerzel, r.nummer, r.esatz, r.rfaktor, r.text});
}

// A BEMA line: teeth (or both jaws), count, number.
std::string BemaZeile(const Tposition& p, std::string_view nummer) {
  return Feldzeile({ZaehneOderKiefer(p.zahn), std::to_string(p.anz), nummer});
}

// The lab row of a position with the text of its catalogue, appended to
// `reihen`: the four fields quoted where needed, no row for a number the
// catalogue lacks or a field holding ";". The catalogue text is read into
// `text`, used again for every position.
template <typename Textsuche>
void LaborReiheAnhaengen(const Tposition& p, tBEL& reihen, Textsuche suche, std::string& text) {
  const std::string_view nummer = std::string_view(p.gebnr).substr(4);
  if (!suche(nummer, text)) return;
  char ziffern[24];
  const auto [anzahlEnde, fehler] = std::to_chars(std::begin(ziffern), std::end(ziffern), p.anz);
  const std::string_view anzahl(ziffern, static_cast<std::size_t>(anzahlEnde - ziffern));
  QuotierteReiheAnhaengen(std::array<std::string_view, 4>{p.zahn, anzahl, nummer, text}, reihen);
}

// The lab rows of one prefix, with the text of one catalogue.
template <typename Textsuche>
void LaborReihen(const Tpositionen& positionen, std::string_view praefix, tBEL& reihen, Textsuche suche) {
  reihen.clear();
  std::string text;
  for (const Tposition& p : positionen) {
    if (HatPraefix(p, praefix)) LaborReiheAnhaengen(p, reihen, suche, text);
  }
}

bool BelText(std::string_view nummer, std::string& text) { return BelTextSuchen(nummer, text); }

bool BebText(std::string_view nummer, std::string& text) {
  std::string planzeit;
  return BebTextSuchen(nummer, text, planzeit);
}

template <typename Reihe, std::size_t N>
void Lesen(const Ttextfeld& zeilen, std::vector<Reihe>& reihen) {
  reihen.clear();
  reihen.reserve(zeilen.size());
  std::array<std::string_view, N> felder;
  for (const std::string& zeile : zeilen) {
    if (ZeilenfelderTeilen(zeile, felder)) ReiheAnhaengen(felder, reihen);
  }
}

}  // namespace

std::string QuotierteFeldzeile(std::initializer_list<std::string_view> felder) { return FelderVerbinden(felder, true); }

std::string_view ZaehneOderKiefer(std::string_view zahnliste) {
  return IstLeer(zahnliste) ? std::string_view("OK,UK") : zahnliste;
}

namespace {

// The four BEMA lists in the order the collectors name them.
enum TBemaListe : std::size_t { kPflicht, kWahl, kNach, kBegleit };

// The BEMA positions sorted into their lists, each handed to `ablage`
// (Ablegen with the list, the position and the number), with the sums in
// `listen`; the steps BemaZeilenSammeln names.
template <class Ablage>
void BemaSammeln(const Tpositionen& positionen, TBemaListen& listen, Ablage& ablage) {
  listen = TBemaListen{};
  for (const Tposition& p : positionen) {
    if (!HatPraefix(p, "bem_")) continue;
    std::string nummer = Rest(p);
    std::int32_t punkte = 0;
    const std::int64_t anzahl = p.anz;
    if (!BemaPunkte(nummer, punkte)) {
      // Unknown to the prosthetic table: an accompanying position.
      ablage.Ablegen(kBegleit, p, nummer);
      Addieren(listen.begleitAnzahl, anzahl);
    } else if (IstBemaZusatznummer(nummer)) {
      ablage.Ablegen(kNach, p, nummer);
      Addieren(listen.nachPunkte, anzahl * punkte);
    } else if (IstBemaWahlleistung(nummer)) {
      if (plattform::GleichOhneFall(nummer, "98ak")) nummer = "98a";
      ablage.Ablegen(kWahl, p, nummer);
      Addieren(listen.wahlPunkte, anzahl * punkte);
    } else {
      ablage.Ablegen(kPflicht, p, nummer);
      Addieren(listen.pflichtPunkte, anzahl * punkte);
    }
  }
}

// The lines into the line lists of `listen`.
struct TBemaZeilenablage {
  TBemaListen& listen;
  void Ablegen(TBemaListe liste, const Tposition& p, std::string_view nummer) {
    Ttextfeld* const ziele[] = {&listen.pflicht, &listen.wahl, &listen.nach, &listen.begleit};
    ziele[liste]->push_back(BemaZeile(p, nummer));
  }
};

// The rows, as BemaZeilenLesen reads them from the lines: a position with
// ";" in its teeth or number gives no row; points and text from the
// catalogue.
struct TBemaReihenablage {
  std::array<tBEMAx*, 4> reihen;
  std::string kurz;  // the catalogue's short text, not shown
  void Ablegen(TBemaListe liste, const Tposition& p, std::string_view nummer) {
    const std::string_view zaehne = ZaehneOderKiefer(p.zahn);
    if (SemikolonImFeld({zaehne, nummer})) return;
    tBEMx& r = reihen[liste]->emplace_back();
    r.zahn = zaehne;
    r.anzahl = std::to_string(p.anz);
    r.nummer = nummer;
    BemaTextSuchen(r.nummer, r.text, r.punkte, kurz);
  }
};

}  // namespace

void BemaZeilenSammeln(const Tpositionen& positionen, TBemaListen& listen) {
  TBemaZeilenablage ablage{listen};
  BemaSammeln(positionen, listen, ablage);
}

void BemaReihenSammeln(const Tpositionen& positionen, TBemaListen& listen, tBEMAx& pflicht, tBEMAx& wahl,
                       tBEMAx& nach, tBEMAx& begleit) {
  TBemaReihenablage ablage{{&pflicht, &wahl, &nach, &begleit}, {}};
  for (tBEMAx* reihen : ablage.reihen) reihen->clear();
  BemaSammeln(positionen, listen, ablage);
}

void BemaZeilenLesen(const Ttextfeld& zeilen, tBEMAx& reihen) {
  reihen.clear();
  reihen.reserve(zeilen.size());
  std::array<std::string_view, 3> felder;
  for (const std::string& zeile : zeilen) {
    if (!ZeilenfelderTeilen(zeile, felder)) continue;
    tBEMx r{std::string(felder[0]), std::string(felder[1]), std::string(felder[2]), {}, {}};
    std::string kurz;
    BemaTextSuchen(r.nummer, r.text, r.punkte, kurz);
    reihen.push_back(std::move(r));
  }
}

void GozFaktorAbtrennen(Tpositionen& positionen, std::size_t index) {
  if (index >= positionen.size()) return;
  Tposition& p = positionen[index];
  if (!HatPraefix(p, "goz_")) return;
  const std::size_t stern = p.gebnr.find('*');
  // "*" at a character position above 5, counted from 1.
  if (stern == std::string::npos || stern + 1 <= 5) return;
  p.faktor = p.gebnr.substr(stern + 1);
  p.gebnr.erase(stern);
}

namespace {

// The GOZ rows of the "goz_" positions, each handed to `ablage` (Reservieren
// with the number of fees, then Ablegen per row, true for the ZE list), with
// the sums and summary texts in `listen` when the ablage keeps them
// (kMitSummen); the steps GozZeilenSammeln names.
template <class Ablage>
void GozSammeln(bool privathkp, bool istgoz88, Tpositionen& positionen, TGozListen& listen, Ablage& ablage) {
  listen = TGozListen{};
  constexpr bool kSummen = Ablage::kMitSummen;
  // First pass: factors split off; one prosthetic fee beside one tray of the
  // 1988 numbering makes every line a KC line.
  // Whether each position is a prosthetic fee is worked out once here.
  int prothetisch = 0;
  int loeffel = 0;
  std::size_t gebuehren = 0;
  std::vector<char> istZe(positionen.size(), 0);
  for (std::size_t i = 0; i < positionen.size(); ++i) {
    GozFaktorAbtrennen(positionen, i);
    if (HatPraefix(positionen[i], "goz_")) {
      ++gebuehren;
      if (IstZePosition(Rest(positionen[i]))) {
        istZe[i] = 1;
        ++prothetisch;
      }
    }
    if (plattform::BeginntMitOhneFall(positionen[i].gebnr, "goz_517")) ++loeffel;
  }
  const bool alleKc = prothetisch == 1 && loeffel == 1;
  // Each list takes room for every fee at once.
  if (gebuehren > 0) ablage.Reservieren(gebuehren);
  // Second pass: one line per fee the fee list knows.
  for (std::size_t i = 0; i < positionen.size(); ++i) {
    Tposition& p = positionen[i];
    if (!HatPraefix(p, "goz_")) continue;
    const std::string nummer = Rest(p);
    const TGozZeile* gefunden = GozPositionZeile(nummer);
    if (gefunden == nullptr) {
      if (kSummen) listen.zeText.append(", ").append(p.gebnr);
      continue;
    }
    const TGozZeile& z = *gefunden;
    const bool ze = istZe[i] != 0 && !alleKc;
    FaktorAnheben(p, z);
    ablage.Ablegen(ze, GozReihe(p, nummer, z, istgoz88, z.bezeichnung));
    if (!kSummen) continue;
    // The factor: a standard factor up to 1.8 always holds.
    long double faktor = 0.0L;
    if (GanzRunden(z.mult * 10.0L) <= 18.0L) faktor = z.mult;
    else faktor = IstLeer(p.faktor) ? 2.3L : TextZuZahlReal(p.faktor);
    const long double betrag = AufCentAbschneiden(z.satz * faktor) * static_cast<long double>(p.anz);
    if (ze) listen.zeSumme += privathkp ? betrag : std::trunc(betrag + 0.5L);
    else listen.kcSumme += betrag;
    // The summary entry: count, fee number, factor.
    std::string& text = ze ? listen.zeText : listen.kcText;
    if (!text.empty()) text += ", ";
    if (p.anz != 1) text.append(std::to_string(p.anz)).append("x");
    text += z.gebNr;
    if (!IstLeer(p.faktor)) text.append("*").append(p.faktor);
  }
}

// The lines of the fees into the line lists of `listen`.
struct TGozZeilenablage {
  static constexpr bool kMitSummen = true;
  TGozListen& listen;
  void Reservieren(std::size_t anzahl) {
    listen.ze.reserve(anzahl);
    listen.kc.reserve(anzahl);
  }
  void Ablegen(bool ze, const tGOS& reihe) { (ze ? listen.ze : listen.kc).push_back(GozZeile(reihe)); }
};

// The rows of the fees, as their lines read back: a row with ";" in a field
// is left out.
struct TGozReihenablage {
  static constexpr bool kMitSummen = false;  // the rows' caller reads no sums
  tGOZ& ze;
  tGOZ& kc;
  void Reservieren(std::size_t anzahl) {
    ze.reserve(ze.size() + anzahl);
    kc.reserve(kc.size() + anzahl);
  }
  void Ablegen(bool inZe, tGOS&& reihe) {
    if (OhneSemikolon(reihe)) (inZe ? ze : kc).push_back(std::move(reihe));
  }
};

}  // namespace

void GozZeilenSammeln(bool privathkp, bool istgoz88, Tpositionen& positionen, TGozListen& listen) {
  TGozZeilenablage ablage{listen};
  GozSammeln(privathkp, istgoz88, positionen, listen, ablage);
}

void GozReihenSammeln(bool privathkp, bool istgoz88, Tpositionen& positionen, tGOZ& ze, tGOZ& kc) {
  TGozReihenablage ablage{ze, kc};
  TGozListen leer;
  GozSammeln(privathkp, istgoz88, positionen, leer, ablage);
}

void GozZeilenLesen(const Ttextfeld& zeilen, tGOZ& reihen) {
  Lesen<tGOS, 7>(zeilen, reihen);
}

void MkvZeilenSammeln(Tpositionen& positionen, bool /*privathkp*/, bool istgoz88, Ttextfeld& bemaMkv,
                      Ttextfeld& gozMkv) {
  // GOZ fees under the agreement.
  for (Tposition& p : positionen) {
    if (!HatPraefix(p, "goz+")) continue;
    const std::string nummer = Rest(p);
    const TGozZeile* z = GozPositionZeile(nummer);
    if (z == nullptr) continue;
    FaktorAnheben(p, *z);
    gozMkv.push_back(GozZeile(p, nummer, *z, istgoz88, BeiBedarfQuoten(z->bezeichnung)));
  }
  // BEMA fillings the agreement replaces, with a negative count.
  for (const Tposition& p : positionen) {
    if (!HatPraefix(p, "bem-")) continue;
    std::string bema;
    std::int32_t punkte = 0;
    if (!FuellungZuBema(Rest(p), bema, punkte)) continue;
    bemaMkv.push_back(Feldzeile({ZaehneOderKiefer(p.zahn), std::to_string(-static_cast<std::int64_t>(p.anz)), bema}));
  }
}

void BelReihenBilden(const Tpositionen& positionen, tBEL& reihen) { LaborReihen(positionen, "bel_", reihen, BelText); }
void PelReihenBilden(const Tpositionen& positionen, tBEL& reihen) { LaborReihen(positionen, "pel_", reihen, BelText); }
void BebReihenBilden(const Tpositionen& positionen, tBEB& reihen) { LaborReihen(positionen, "beb_", reihen, BebText); }
void PebReihenBilden(const Tpositionen& positionen, tBEB& reihen) { LaborReihen(positionen, "peb_", reihen, BebText); }

void LaborReihenBilden(const Tpositionen& positionen, tBEL& bel, tBEL& pel, tBEB& beb, tBEB& peb) {
  // The kind of each lab position, found once: the rows of each kind are
  // counted for their room and then written in one walk.
  constexpr std::array<std::string_view, 4> kPraefixe = {"bel_", "pel_", "beb_", "peb_"};
  const std::array<tBEL*, 4> listen = {&bel, &pel, &beb, &peb};
  std::vector<std::uint8_t> arten(positionen.size(), kPraefixe.size());
  std::array<std::size_t, 4> anzahl{};
  for (std::size_t i = 0; i < positionen.size(); ++i) {
    for (std::uint8_t k = 0; k < kPraefixe.size(); ++k) {
      if (HatPraefix(positionen[i], kPraefixe[k])) {
        arten[i] = k;
        ++anzahl[k];
        break;
      }
    }
  }
  for (std::size_t k = 0; k < listen.size(); ++k) {
    listen[k]->clear();
    listen[k]->reserve(anzahl[k]);
  }
  std::string text;
  for (std::size_t i = 0; i < positionen.size(); ++i) {
    const std::uint8_t k = arten[i];
    if (k >= kPraefixe.size()) continue;
    if (k < 2) {
      LaborReiheAnhaengen(positionen[i], *listen[k], BelText, text);
    } else {
      LaborReiheAnhaengen(positionen[i], *listen[k], BebText, text);
    }
  }
}

namespace {

// The fields of the "lab_" positions whose keyword LaborteilSuchen knows
// (teeth, count, code, BEL number, long text), each handed to `ablegen`.
template <typename Ablegen>
void LabSammeln(const Tpositionen& positionen, Ablegen ablegen) {
  std::string kurz, lang, belNummer;
  for (const Tposition& p : positionen) {
    if (!HatPraefix(p, "lab_")) continue;
    if (!LaborteilSuchen(std::string_view(p.gebnr).substr(4), kurz, lang, belNummer)) continue;
    const std::string anzahl = std::to_string(p.anz);
    ablegen(std::array<std::string_view, 5>{p.zahn, anzahl, p.gebnr, belNummer, lang});
  }
}

// The fields of the "mat_" positions whose keyword PraxismaterialText knows
// (teeth, count, keyword, long text), each handed to `ablegen`.
template <typename Ablegen>
void MatSammeln(const Tpositionen& positionen, Ablegen ablegen) {
  std::string kurz, lang;
  for (const Tposition& p : positionen) {
    if (!HatPraefix(p, "mat_")) continue;
    const std::string_view schluessel = std::string_view(p.gebnr).substr(4);
    if (!PraxismaterialText(schluessel, kurz, lang)) continue;
    const std::string anzahl = std::to_string(p.anz);
    ablegen(std::array<std::string_view, 4>{p.zahn, anzahl, schluessel, lang});
  }
}

// The line of the fields, each through BeiBedarfQuoten, appended to `zeilen`.
template <std::size_t N>
void QuotierteZeileAnhaengen(const std::array<std::string_view, N>& felder, Ttextfeld& zeilen) {
  std::apply([&](auto... feld) { zeilen.push_back(QuotierteFeldzeile({feld...})); }, felder);
}

}  // namespace

void LabZeilenSammeln(const Tpositionen& positionen, Ttextfeld& zeilen) {
  LabSammeln(positionen, [&](const auto& felder) { QuotierteZeileAnhaengen(felder, zeilen); });
}

void MatZeilenSammeln(const Tpositionen& positionen, Ttextfeld& zeilen) {
  MatSammeln(positionen, [&](const auto& felder) { QuotierteZeileAnhaengen(felder, zeilen); });
}

void LabReihenSammeln(const Tpositionen& positionen, tLAB& reihen) {
  reihen.clear();
  LabSammeln(positionen, [&](const auto& felder) { QuotierteReiheAnhaengen(felder, reihen); });
}

void MatReihenSammeln(const Tpositionen& positionen, tMAT& reihen) {
  reihen.clear();
  MatSammeln(positionen, [&](const auto& felder) { QuotierteReiheAnhaengen(felder, reihen); });
}

void LabZeilenLesen(const Ttextfeld& zeilen, tLAB& reihen) { Lesen<tLABS, 5>(zeilen, reihen); }
void MatZeilenLesen(const Ttextfeld& zeilen, tMAT& reihen) { Lesen<tMATS, 4>(zeilen, reihen); }

void PosZeilenBilden(const Tpositionen& positionen, tPOS& reihen) {
  reihen.clear();
  reihen.reserve(positionen.size());
  // Each row is filled in its place in the list.
  for (const Tposition& p : positionen) PositionsfelderFuellen(p, reihen.emplace_back());
}

long double FestzuschuesseAusPositionen(const Tpositionen& positionen, TFestzuschuss& festzuschuesse) {
  long double summe = 0.0L;
  for (const Tposition& p : positionen) {
    if (!HatPraefix(p, "fez_")) continue;
    const std::string nummer = Rest(p);
    long double betrag = 0.0L;
    if (!FestzuschussBetrag(nummer, betrag)) continue;
    festzuschuesse.push_back({nummer, p.zahn, p.zahn, p.anz});
    summe += AufCentRunden(static_cast<long double>(p.anz) * betrag);
  }
  return summe;
}
