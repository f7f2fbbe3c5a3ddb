#include "app/plavotabellen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "app/appdaten.h"
#include "app/kuerzelsatz.h"
#include "engine/foundation/gebuehren.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "platform/kollation.h"
#include "platform/uhr.h"

using plattform::Datum;
using plattform::GleichEinemOhneFall;

const std::string_view kStilGut =
    "#gut {font-family:Segoe UI,Frutiger,Verdana,Arial,Helvetica,sans-serif;background-color:#FFFFFF;"
    "font-size:[?]pt; border:1px solid; border-collapse: collapse;} #gut td {border: 1px dotted; padding: 0.1em "
    "0.5em;} #gut th {border: 1px solid; padding: 0.1em 0.5em;}";
const std::string_view kStilTabelle =
    "#tabelle {border: 1px solid; border-collapse: collapse;font-family:Segoe "
    "UI,Frutiger,Verdana,Arial,Helvetica,sans-serif;background-color:#FFFFFF;font-size:[?]pt;}#tabelle caption "
    "{padding-bottom: 0.5em;}#tabelle th, #tabelle td {border: 1px dotted; padding: 0.1em 1.2em; }";

namespace {

constexpr std::string_view kWeiss = "FFFFFF";
constexpr std::string_view kGrau = "F0F0F0";

// The line above the overview of all subsidy numbers.
constexpr std::string_view kKeinFestzuschuss =
    "F\xFCr den eingegebenen Fall ergibt sich kein Festzuschuss. Die Tabelle zeigt die Betr\xE4ge aller "
    "Festzusch\xFCsse.";

void StandardAnzeige(const std::string& text) { std::cerr << text << "\n"; }

Meldungsanzeige& Anzeige() {
  static Meldungsanzeige anzeige = StandardAnzeige;
  return anzeige;
}

// Main rows start grey at index 0; group rows start white.
std::string_view Farbe(std::size_t index) { return index % 2 == 1 ? kWeiss : kGrau; }
std::string_view Gruppenfarbe(std::size_t index) { return index % 2 == 1 ? kGrau : kWeiss; }

// The lines joined with CR LF, framed with the style, "[?]" set to the size.
std::string Seite(const Ttextfeld& zeilen, std::string_view stil, int groesse) {
  std::string rumpf;
  for (const auto& z : zeilen) rumpf += z + "\r\n";
  return AllesErsetzen(HtmlSeite(stil, rumpf), "[?]", std::to_string(groesse));
}

std::string Spalte(std::string_view breite, std::string_view inhalt, bool rechts = false) {
  return "<td width=" + std::string(breite) + (rechts ? " align=\"right\">" : ">") + std::string(inhalt) + "</td>";
}

std::string FestzuschussZeile(const tFEZ& z, std::string_view farbe, long double summen[4]) {
  std::string spalten[4];
  FestzuschussBetraege(z.satz, TextZuZahl(z.anzahl), spalten[0], spalten[1], spalten[2], spalten[3]);
  std::string zeile = "<tr bgcolor=\"" + std::string(farbe) + "\">" + "<td width=3% id=\"FZ" + z.nummer + "\">" +
                      z.nummer + "</td>" + "<td width=15% id=\"FZ" + z.nummer + "\">" + z.zahn + "</td>" +
                      Spalte("2%", z.anzahl, true);
  for (int i = 0; i < 4; ++i) {
    summen[i] += TextZuZahlReal(spalten[i]);
    zeile += Spalte("20%", spalten[i], true);
  }
  return zeile + "</tr>";
}

std::string FestzuschussGruppenkopf(std::string_view titel) {
  return "<tr bgcolor=\"CECECE\"><td width=3%>&nbsp;</td><td width=38% colspan=\"3\"><b>" + std::string(titel) +
         "</b></td><td width=20% align=\"right\">&nbsp;</td><td width=20% align=\"right\">&nbsp;</td><td width=20% "
         "align=\"right\">&nbsp;</td></tr>";
}

std::string BemaZeile(const tBEMx& z, std::string_view farbe) {
  return "<tr bgcolor=\"" + std::string(farbe) + "\">" + Spalte("8%", z.nummer) + Spalte("75%", z.text) +
         Spalte("15%", z.zahn) + Spalte("2%", z.anzahl, true) + "</tr>";
}

std::string BemaGruppenkopf(std::string_view titel) {
  return "<tr bgcolor=\"CECECE\"><td width=8%>&nbsp;</td><td width=75%><b>" + std::string(titel) +
         "</b></td><td width=15%>&nbsp;</td><td width=2% align=\"right\">&nbsp;</td></tr>";
}

std::string KuerzelTabelle(int a, std::string_view titel, std::string_view datei) {
  Ttextfeld zeilen;
  zeilen.push_back("<table width=100% id=\"gut\" ><caption><b>Liste der Befundk\xFCrzel " + std::string(titel) +
                   "</b></caption>");
  zeilen.push_back("<thead><tr><th width=15%>Befund</th><th width=85%>Bedeutung</th></tr></thead><tbody>");
  std::size_t i = 0;
  for (std::string_view eintrag : appdaten::EingebetteteDatei(datei)) {
    const Ttextfeld teile = KommaTextTeilen(eintrag);
    if (teile.size() == 2) {
      zeilen.push_back("<tr bgcolor=\"" + std::string(Farbe(i)) + "\"><td width=15%>" + teile[0] +
                       "</td><td width=85%>" + teile[1] + "</td></tr>");
    } else {
      Anzeige()(std::string(eintrag));
    }
    ++i;
  }
  zeilen.push_back("</tbody></table>");
  return Seite(zeilen, kStilGut, SchriftKuerzelListe(a));
}

}  // namespace

int RundenGerade(long double x) {
  if (std::isnan(x)) return 0;
  const long double r = std::nearbyint(x);
  if (r >= 2147483647.0L) return 2147483647;
  if (r <= -2147483648.0L) return -2147483647 - 1;
  return static_cast<int>(r);
}

int SchriftKuerzelListe(int a) {
  return RundenGerade(static_cast<long double>(a) * kSchriftSteigung + kSchriftVersatz);
}

int SchriftImpressum(int a) {
  return RundenGerade((static_cast<long double>(a) * kSchriftSteigung + kSchriftVersatz) * 0.9L);
}

std::string HtmlSeite(std::string_view stil, std::string_view rumpf) {
  return "<html><head><style type=\"text/css\">" + std::string(stil) + "</style></head><body>" +
         std::string(rumpf) + "</body></html>";
}

bool IstIndikationsabhaengig(std::string_view nummer) {
  return GleichEinemOhneFall(nummer, {"98d", "98di", "98e", "98ei", "4.5", "4.9", "6.3"});
}

bool IstDisparallel(std::string_view nummer) { return GleichEinemOhneFall(nummer, {"91e", "2.6"}); }

bool IstNummer5150(std::string_view nummer) { return GleichEinemOhneFall(nummer, {"5150"}); }

std::string GozNummerKuerzen(std::string_view nummer) {
  if (NeueGozNummern() && nummer.size() == 4 && IstZiffernfolge(nummer) && nummer[3] == '0')
    return std::string(nummer.substr(0, 3));
  return std::string(nummer);
}

bool IstAusgeblendeteNummer(std::string_view nummer) {
  return GleichEinemOhneFall(GozNummerKuerzen(nummer),
                             {"009", "010", "203", "307", "006", "404", "\xC4" "5000", "905", "5000", "528d", "002",
                              "m215\xA7" "6", "m216\xA7" "6", "m217\xA7" "6", "233ze", "405ze", "204ze", "708", "709",
                              "525i", "528i"});
}

std::string FestzuschussStand() {
  // The first period whose end lies after today; the mode text never holds
  // "BERATER" in the main program.
  const Datum heute = plattform::Heute();
  auto vor = [&](int jahr, int monat) { return heute < Datum{jahr, monat, 1}; };
  if (vor(2006, 4)) return "1.1.2005";
  if (VorJanuar2007()) return "1.4.2006";
  if (BeraterVor2008()) return "1.1.2007";
  if (vor(2008, 7)) return "1.1.2008";
  if (vor(2009, 1)) return "1.7.2008";
  if (VorApril2009()) return "1.1.2009";
  if (VorJanuar2010()) return "1.4.2009";
  if (VorJanuar2011()) return "1.1.2010";
  if (VorJanuar2012()) return "1.1.2011";
  if (vor(2013, 1)) return "1.1.2012";
  if (VorApril2014()) return "1.1.2013";
  if (VorJanuar2015()) return "1.4.2014";
  if (VorJanuar2016()) return "1.1.2015";
  if (VorApril2016()) return "1.1.2016";
  if (VorJanuar2017()) return "1.4.2016";
  if (VorApril2018()) return "1.1.2017";
  if (VorJuli2018()) return "1.4.2018";
  if (VorJanuar2019()) return "1.7.2018";
  if (VorJanuar2020()) return "1.1.2019";
  if (VorOktober2020()) return "1.1.2020";
  if (VorJanuar2021()) return "1.10.2020";
  if (VorJanuar2022()) return "1.1.2021";
  if (VorJanuar2023()) return "1.1.2022";
  if (VorJanuar2024()) return "1.1.2023";
  if (VorJanuar2025()) return "1.1.2024";
  if (VorJanuar2026()) return "1.1.2025";
  return "1.1.2026";
}

long double CentAufrunden(long double x) { return std::trunc(x * 100.0L + 0.51L) / 100.0L; }

std::string BetragText(long double betrag) {
  // Four decimals first (ties to even), as a fixed-point amount, then two.
  constexpr long double kGrenze = 9223372036854775807.0L / 10000.0L;
  if (std::isnan(betrag)) betrag = 0;
  betrag = std::clamp(betrag, -kGrenze, kGrenze);
  const long double vier = std::nearbyint(betrag * 10000.0L);
  const std::int64_t zehntausendstel =
      vier >= 9223372036854775807.0L ? INT64_MAX : static_cast<std::int64_t>(vier);
  const bool negativ = zehntausendstel < 0;
  // Half away from zero on the third and fourth decimal.
  std::uint64_t betragAbs =
      negativ ? static_cast<std::uint64_t>(-(zehntausendstel + 1)) + 1u : static_cast<std::uint64_t>(zehntausendstel);
  std::uint64_t cent = betragAbs / 100u + (betragAbs % 100u >= 50u ? 1u : 0u);
  std::string nachkomma = std::to_string(cent % 100u);
  if (nachkomma.size() < 2) nachkomma = "0" + nachkomma;
  return (negativ && cent > 0 ? "-" : "") + std::to_string(cent / 100u) + "," + nachkomma;
}

void FestzuschussBetraege(std::string_view satz, int anzahl, std::string& spalte1, std::string& spalte2,
                          std::string& spalte3, std::string& spalte4) {
  const long double b = TextZuZahlReal(satz);
  const long double n = anzahl;
  long double werte[4];
  if (AbOktober2020()) {
    werte[0] = CentAufrunden(b * 0.6L) * n;
    werte[1] = CentAufrunden(b * 0.7L) * n;
    werte[2] = CentAufrunden(b * 0.75L) * n;
    werte[3] = AufCentRunden(b * 1.0L) * n;
  } else {
    werte[0] = b * n;
    werte[1] = CentAufrunden(b * 1.2L) * n;
    werte[2] = CentAufrunden(b * 1.3L) * n;
    werte[3] = AufCentRunden(b * 2.0L) * n;
  }
  spalte1 = BetragText(werte[0]);
  spalte2 = BetragText(werte[1]);
  spalte3 = BetragText(werte[2]);
  spalte4 = BetragText(werte[3]);
}

std::string BefundKuerzelTabelleAlt(int a) { return KuerzelTabelle(a, "bis 30.6.2022", "app/befundkuerzel_alt.txt"); }

std::string BefundKuerzelTabelleNeu(int a) { return KuerzelTabelle(a, "ab 1.7.2022", "app/befundkuerzel_neu.txt"); }

std::string BefundKuerzelTabelle(int a) {
  return NeuerKuerzelsatz() ? BefundKuerzelTabelleNeu(a) : BefundKuerzelTabelleAlt(a);
}

std::string FestzuschussTabelleHtml(int a, const tFEZU& zeilen, bool gruppiert) {
  Ttextfeld html;
  html.push_back("<table width=100% id=\"gut\"><caption><b>Festzuschuss/Bonus (Stand " + FestzuschussStand() +
                 ")</b></caption>");
  if (AbOktober2020()) {
    html.push_back(
        "<thead><tr><th width=3%>Nr.</th><th width=15%>Gebiet</th><th width=2%>Anz</th><th width=20% "
        "align=\"right\">60%<br>ohne Bonus</th><th width=20% align=\"right\">70%<br>Bonus 1</th><th width=20% "
        "align=\"right\">75%<br>Bonus 2</th><th width=20% align=\"right\">100%<br>H\xE4rtefall</th></tr></thead>"
        "<tbody>");
  } else {
    html.push_back(
        "<thead><tr><th width=3%>Nr.</th><th width=15%>Gebiet</th><th width=2%>Anz</th><th width=20% "
        "align=\"right\">Bonus 0%</th><th width=20% align=\"right\">20%</th><th width=20% "
        "align=\"right\">30%</th><th width=20% align=\"right\">100%</th></tr></thead><tbody>");
  }
  long double summen[4] = {0, 0, 0, 0};

  // Main rows in input order; grouped rows are set aside but keep counting.
  std::vector<const tFEZ*> indikation;
  std::vector<const tFEZ*> disparallel;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const tFEZ& z = zeilen[i];
    if (gruppiert && IstIndikationsabhaengig(z.nummer)) {
      indikation.push_back(&z);
    } else if (gruppiert && IstDisparallel(z.nummer)) {
      disparallel.push_back(&z);
    } else {
      html.push_back(FestzuschussZeile(z, Farbe(i), summen));
    }
  }

  // The two groups, each under its header row.
  for (const auto& [gruppe, titel] : {std::pair{&disparallel, "Bei disparallelen Pfeilerz\xE4hnen:"},
                                      std::pair{&indikation, "Indikationsabh\xE4ngig:"}}) {
    if (gruppe->empty()) continue;
    if (gruppiert) html.push_back(FestzuschussGruppenkopf(titel));
    for (std::size_t j = 0; j < gruppe->size(); ++j)
      html.push_back(FestzuschussZeile(*(*gruppe)[j], Gruppenfarbe(j), summen));
  }

  if (gruppiert) {
    html.push_back(
        "<tfoot><b><tr  bgcolor=\"CECECE\"><td width=3%>&nbsp;</td><td width=15%>Summe</td><td width=2% "
        "align=\"right\">\x80</td>" +
        Spalte("20%", BetragText(summen[0]), true) + Spalte("20%", BetragText(summen[1]), true) +
        Spalte("20%", BetragText(summen[2]), true) + Spalte("20%", BetragText(summen[3]), true) +
        "</tr></b></tfoot>");
  }
  html.push_back("</tbody></table>");
  return Seite(html, kStilGut, a);
}

tFEZU AlleFestzuschuesse() {
  tFEZU zeilen;
  for (const std::string& nummer : FestzuschussNummern()) {
    long double betrag = 0;
    tFEZ z;
    z.nummer = nummer;
    z.anzahl = "1";
    if (FestzuschussBetrag(nummer, betrag)) z.satz = BetragText(betrag);
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

std::string FestzuschussUebersicht(int a) {
  // The table of every number, with a line above it that tells this page
  // from a result: the case gives no subsidy, the rows are the amounts.
  std::string seite = FestzuschussTabelleHtml(a, AlleFestzuschuesse(), false);
  const std::string_view rumpf = "<body>";
  const std::size_t stelle = seite.find(rumpf);
  if (stelle != std::string::npos)
    seite.insert(stelle + rumpf.size(),
                 "<p style=\"font-family:Segoe UI,Frutiger,Verdana,Arial,Helvetica,sans-serif;font-size:" +
                     std::to_string(a) + "pt\"><b>" + std::string(kKeinFestzuschuss) + "</b></p>\r\n");
  return seite;
}

std::string BemaTabelleHtml(int a, const Tmotor& ergebnis) {
  // Required rows may be disparallel or indication-dependent; optional rows
  // only indication-dependent.
  std::vector<const tBEMx*> haupt, disparallel, indikation;
  for (const auto& z : ergebnis.BEMA_Pflicht) {
    if (IstIndikationsabhaengig(z.nummer)) indikation.push_back(&z);
    else if (IstDisparallel(z.nummer)) disparallel.push_back(&z);
    else haupt.push_back(&z);
  }
  for (const auto& z : ergebnis.BEMA_Wahl) {
    if (IstIndikationsabhaengig(z.nummer)) indikation.push_back(&z);
    else haupt.push_back(&z);
  }
  if (haupt.empty() && indikation.empty()) return {};

  Ttextfeld html;
  html.push_back(
      "<table width=100% id=\"gut\"><caption><b>Zugeordnete Bema-Positionen (Liste ist nicht "
      "abschlie\xDF" "end)</b></caption>");
  html.push_back(
      "<thead><tr><th width=8%>Nr.</th><th width=75%>Bezeichnung</th><th width=15%>Gebiet</th><th "
      "width=2%>Anz</th></tr></thead><tbody>");
  for (std::size_t i = 0; i < haupt.size(); ++i) html.push_back(BemaZeile(*haupt[i], Farbe(i)));
  for (const auto& [gruppe, titel] : {std::pair{&disparallel, "Bei disparallelen Pfeilerz\xE4hnen:"},
                                      std::pair{&indikation, "Indikationsabh\xE4ngig:"}}) {
    if (gruppe->empty()) continue;
    html.push_back(BemaGruppenkopf(titel));
    for (std::size_t j = 0; j < gruppe->size(); ++j) html.push_back(BemaZeile(*(*gruppe)[j], Gruppenfarbe(j)));
  }
  html.push_back("</tbody></table>");
  return Seite(html, kStilGut, RundenGerade(a * 0.92L));
}

std::string GozTabelleHtml(int a, const Tmotor& ergebnis) {
  if (ergebnis.GOZ_ZE.empty()) return {};
  Ttextfeld html;
  html.push_back(
      "<table width=100% id=\"gut\"><caption><b>Zugeordnete GOZ-Positionen (Liste ist nicht "
      "abschlie\xDF" "end)</b></caption>");
  html.push_back(
      "<thead><tr><th width=5%>Nr.</th><th width=75%>Bezeichnung</th><th width=15%>Gebiet</th><th "
      "width=5%>Anz.</th></tr></thead><tbody>");
  for (std::size_t i = 0; i < ergebnis.GOZ_ZE.size(); ++i) {
    const tGOS& z = ergebnis.GOZ_ZE[i];
    if (IstAusgeblendeteNummer(z.nummer)) continue;
    html.push_back("<tr bgcolor=\"" + std::string(Farbe(i)) + "\">" + Spalte("5%", z.nummer) + Spalte("75%", z.text) +
                   Spalte("15%", z.zahn) + Spalte("5%", z.anzahl, true) + "</tr>");
    if (IstNummer5150(z.nummer)) {
      html.push_back(
          "<tr bgcolor=\"CECECE\"><td width=5%>&nbsp;</td><td width=75%>Statt 5150 ggf. die Nrn. 5020, 5070, 2197 "
          "ansetzen.</td><td width=15%>&nbsp;</td><td width=5% align=\"right\">&nbsp;</td></tr>");
    }
  }
  html.push_back("</tbody></table>");
  return Seite(html, kStilGut, RundenGerade(a * 0.92L));
}

std::string HinweiseHtml(int a, const Tmotor& ergebnis) {
  if (IstLeer(ergebnis.bem_ok) && IstLeer(ergebnis.bem_uk)) return {};
  Ttextfeld html;
  html.push_back("<table width=100% id=\"gut\"><caption><b>Erl\xE4uterungen</b></caption>");
  for (const auto& [text, titel] :
       {std::pair{&ergebnis.bem_ok, "Hinweise Oberkiefer"}, std::pair{&ergebnis.bem_uk, "Hinweise Unterkiefer"}}) {
    if (IstLeer(*text)) continue;
    html.push_back("<tr bgcolor=\"CECECE\"><td width=100%><b>" + std::string(titel) + "</b></td></tr>");
    const Ttextfeld teile = TextTeilen(*text, '\xA6');
    for (std::size_t i = 0; i < teile.size(); ++i)
      html.push_back("<tr bgcolor=\"" + std::string(Gruppenfarbe(i)) + "\"><td width=100%>" + teile[i] +
                     "</td></tr>");
  }
  html.push_back("</tbody></table>");
  return Seite(html, kStilGut, RundenGerade(a * 0.92L));
}

std::string FehlermeldungHtml(int a, std::string_view meldung) {
  Ttextfeld html;
  html.push_back(
      "<table width=100% id=\"tabelle\"><caption><b><font color=\"red\">FEHLERMELDUNG</font></b></caption>");
  html.push_back("<tbody><tr bgcolor=\"FFFFFF\"><td width=100%>" + std::string(meldung) + "</td></tr>");
  html.push_back("</tbody></table>");
  return Seite(html, kStilTabelle, RundenGerade(a * 2.0L));
}

void MeldungsanzeigeSetzen(Meldungsanzeige anzeige) { Anzeige() = anzeige ? anzeige : StandardAnzeige; }
