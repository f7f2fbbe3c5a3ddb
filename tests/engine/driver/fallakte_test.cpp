// Case documents; the file case reads tests/fixtures/fallakte/fall.ini
// (Windows-1252, CR LF).
#include "engine/driver/fallakte.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/konstanten.h"
#include "platform/uhr.h"
#include "tests/engine/driver/kopfschreibweisen.h"

namespace {

const std::string kFixture = std::string(PLAVO_FIXTURES) + "/fallakte/fall.ini";

// The section's text comes back byte for byte with its CR LF. The header is matched without regard
// to case. The blank line before [Ende] is not part of the section. A section that is absent
// yields an empty string rather than an error.
TEST(Fallakte, AbschnittWieGeschrieben) {
  const std::string ini =
      "[Kopf]\r\na=1\r\n[Verbalbeschreibung]\r\n1=Krone 11\r\n2=Br\xFC" "cke 14-16\r\n\r\n[Ende]\r\nx=y\r\n";
  EXPECT_EQ(AbschnittText(ini, "Verbalbeschreibung"), "1=Krone 11\r\n2=Br\xFC" "cke 14-16\r\n");
  EXPECT_EQ(AbschnittText(ini, "verbalbeschreibung"), "1=Krone 11\r\n2=Br\xFC" "cke 14-16\r\n");
  EXPECT_EQ(AbschnittText(ini, "Fehlt"), "");
}

// Lines are kept untrimmed and unnumbered. The spaced header "[ Verbalbeschreibung ]" still
// matches, and the ";" comment and the blank line are dropped. A line without "=" stays, and a
// lone CR splits "Text ohne Gleich" from "3=x". A second [Verbalbeschreibung] after [Neu] appends
// its lines to those of the first.
TEST(Fallakte, SchluesselUngekuerztUndUnnummeriert) {
  const std::string ini = "[ Verbalbeschreibung ]\n 7 = erst \n;Notiz\n\nText ohne Gleich\r3=x\n[Neu]\n"
                          "[Verbalbeschreibung]\n1=nachgetragen\n";
  EXPECT_EQ(AbschnittZeilen(ini, "Verbalbeschreibung"),
            (Ttextfeld{" 7 = erst ", "Text ohne Gleich", "3=x", "1=nachgetragen"}));
}

// There are three outcomes: an empty or whitespace-only document is refused with "-", a document
// without the section answers an empty string, and otherwise the section text comes back as
// written.
TEST(Fallakte, BrixoAntwort) {
  EXPECT_EQ(BrixoAntworten(""), "-");
  EXPECT_EQ(BrixoAntworten("  \r\n"), "-");
  EXPECT_EQ(BrixoAntworten("[Patient]\r\nName=X\r\n"), "");
  EXPECT_EQ(BrixoAntworten("[Verbalbeschreibung]\r\n1=Krone 11\r\n2=Br\xFC" "cke 14-16\r\n"),
            "1=Krone 11\r\n2=Br\xFC" "cke 14-16\r\n");
}

// The file is read only when the document text is empty; a missing file makes the call fail and
// leaves the record as it was. A non-empty document wins over the file, and its bare "\n" lines
// come back ending in CR LF.
TEST(Fallakte, DateiNurBeiLeeremDokument) {
  Fallakte akte;
  akte.verbal = "unver\xE4ndert";
  EXPECT_FALSE(FallDokumentLesen("/gibt/es/nicht.ini", "", akte));
  EXPECT_EQ(akte.verbal, "unver\xE4ndert");
  ASSERT_TRUE(FallDokumentLesen(kFixture, "", akte));
  EXPECT_EQ(akte.verbal, "1=Krone 11\r\n2=Br\xFC" "cke 14-16\r\n");
  ASSERT_TRUE(FallDokumentLesen(kFixture, "[Verbalbeschreibung]\n9=anderes\n", akte));
  EXPECT_EQ(akte.verbal, "9=anderes\r\n");
}

TEST(Fallakte, FelderUndVorgaben) {
  Fallakte akte;
  ASSERT_TRUE(FallDokumentLesen(kFixture, "", akte));
  const Tfalldaten& f = akte.falldaten;
  EXPECT_EQ(f.vorname, "Erika");
  EXPECT_EQ(f.nachname, "Muster");
  EXPECT_EQ(f.geburtsdatum, "01.02.60");
  EXPECT_EQ(f.gueltig, "06/27");
  EXPECT_TRUE(f.nem);
  EXPECT_TRUE(f.kz.nem);
  EXPECT_FALSE(f.spar);
  EXPECT_EQ(f.bonus_satz, "0");
  EXPECT_EQ(f.goz_satz, "2,3");
  EXPECT_EQ(f.beb_satz, "65");
  EXPECT_EQ(f.konspw, "1,1456");
  EXPECT_TRUE(f.kz.okdeck);
  EXPECT_FALSE(f.kz.ukdeck);
  // Entries the case does not set read as empty strings, as befund[2] shows.
  EXPECT_EQ(akte.befund[11], "ww");
  EXPECT_EQ(akte.befund[1], "f");
  EXPECT_EQ(akte.befund[2], "");
  EXPECT_EQ(akte.therapie[1], "E");
  EXPECT_EQ(akte.therapie[2], "+");
  EXPECT_EQ(akte.gleichanders[32], "+");
  EXPECT_TRUE(akte.therapietext.starts_with("E,+,+,"));
}

// Numbered root-canal sections are read past a gap (WBH0, then WBH5), and one with an empty Zahn
// is skipped, so two remain. The presence of [FAL] sets ExtraFAL and keeps its text with CR LF.
// "Kan\xE4le" is the key in single-byte Windows-1252.
TEST(Fallakte, WurzelbehandlungenUndSpalten) {
  const std::string ini =
      "[WBH0]\nZahn=36\nKan\xE4le=3\nWBPrivat=1\n[WBH1]\nZahn=\n[WBH5]\nZahn=11\n"
      "[Implantate]\n14=Implantat\n[FAL]\nfestpreis=2,5\n[Schalter]\nKNA-zweizeitig=1\n";
  Fallakte akte;
  ASSERT_TRUE(FallDokumentLesen({}, ini, akte));
  const Tkieferzustand& kz = akte.falldaten.kz;
  ASSERT_EQ(kz.wbh.size(), 2u);
  EXPECT_EQ(kz.wbh[0].zahn, "36");
  EXPECT_EQ(kz.wbh[0].kanalzahl, "3");
  EXPECT_TRUE(kz.wbh[0].privat);
  EXPECT_EQ(kz.wbh[1].zahn, "11");
  EXPECT_EQ(kz.implantat[14], "Implantat");
  EXPECT_TRUE(kz.ExtraFAL);
  EXPECT_EQ(kz.falhtm, "festpreis=2,5\r\n");
  EXPECT_TRUE(kz.zweizeitig);
}

// What the reader took of the sweep's document, one field of each section
// it reads, "|" between them.
std::string Gelesen(const Fallakte& a) {
  const Tkieferzustand& kz = a.falldaten.kz;
  const auto ja = [](bool b) { return std::string(b ? "1" : "0"); };
  std::string aus = a.verbal + "|" + a.falldaten.vorname + "|" + a.befund[1] + "|" + a.befund[19] + "|" +
                    a.therapie[1] + "|" + a.regelversorgung[1] + "|" + a.gleichanders[1] + "|";
  for (const tfurz& z : a.festzuschuesse) aus += z.nummer + "=" + z.region + ";" + z.anzahl + " ";
  aus += "|" + a.haertefallbetrag + "|";
  for (const tBEM& z : a.bema) aus += z.nummer + "=" + z.region + ";" + z.anzahl + " ";
  // The five flags, in order, come from [Reparaturpositionen], [HKP-Status], [HKP-Formulare],
  // [Schalter] and [FAL]; with every section read they give "11111".
  aus += "|" + kz.reptext + "|" + kz.rephtm + "|" + ja(a.reparaturpositionen) + ja(a.falldaten.ist_reparatur) +
         ja(kz.Planungsmodelle_sollweg) + ja(kz.okdeck) + ja(kz.ExtraFAL) + "|" + a.falldaten.zielextern + "|" +
         kz.implantat[14] + "|" + kz.falhtm + "|";
  for (const twbh& w : kz.wbh) aus += w.zahn + " ";
  return aus + "|" + kz.wbhhtm + "|" + a.labordaten.summe_praxis;
}

// Every header spelling, given to every section of a document the reader
// takes (sections read as keys and sections read as lines alike): a spelling
// that begins the section reads the document whole, one that does not
// reads nothing of it, whatever follows the "]" ("19=f" after [Befund]'s "]"
// is no key 19). And the verbal description ends at the next line that
// begins a section, whatever its spelling; a line that begins none is one of
// its lines, as in every INI reader here.
TEST(Fallakte, AbschnittskopfSchreibweisen) {
  const std::pair<const char*, const char*> abschnitte[] = {
      {"Verbalbeschreibung", "1=Krone 11\n2=Br\xFC" "cke 14-16\n"},
      {"Patient", "Vorname=Erika\nBonus=100\n"},
      {"Befund", "1=f\n11=ww\n"},
      {"Therapie", "1=E\n"},
      {"Regelversorgung", "1=E\n"},
      {"Gleich-Anders", "1=A\n"},
      {"Festzuschuss", "1.1=11;1\n"},
      {"Haertefall", "FZ-Betrag=12,50\n"},
      {"BEMA", "19=11;2\n"},
      {"Reparaturen", "Reparaturbeschreibung=Sprung\n"},
      {"Reparaturpositionen", "1=x\n"},
      {"HKP-Status", "IstReparatur=1\n"},
      {"HKP-Formulare", "Abwahl_7b=1\n"},
      {"Schalter", "OK-Deckprothese=1\n"},
      {"Programm", "Aufruf=/tmp/a.ini\n"},
      {"Implantate", "14=Implantat\n"},
      {"FAL", "festpreis=2,5\n"},
      {"WBH0", "Zahn=36\n"},
      {"WBHHTM", "<p>x</p>\n"},
      {"Laborkostenaufteilung", "Summe_Zahnarzt=12,00\n"},
  };
  // Traced through Gelesen, [Festzuschuss] "1.1=11;1" becomes number=region;count, "1.1=11;1 ".
  // The hardship amount 12,50 appears because [Patient] carries Bonus=100, and
  // Summe_Zahnarzt=12,00 shows as the practice sum.
  const std::string alles =
      "1=Krone 11\r\n2=Br\xFC" "cke 14-16\r\n|Erika|f||E|E|A|1.1=11;1 |12,50|19=11;2 |Sprung|1=x\r\n|11111|"
      "/tmp/a.ini|Implantat|festpreis=2,5\r\n|36 |<p>x</p>\r\n|12,00";
  // With no section read, only the defaults show: therapy and Gleich-Anders entry 1 read "+", the
  // five flags are off, and the practice lab sum is "0,00". Every other field is empty.
  const std::string nichts = "||||+||+||||||00000||||||0,00";
  // Each entry of kKopfschreibweisen pairs a header pattern with whether it should begin a section
  // (gelesen), and the whole document is built in that one spelling.
  for (const testhilfe::Kopfschreibweise& s : testhilfe::kKopfschreibweisen) {
    std::string dokument;
    for (const auto& [name, zeilen] : abschnitte) dokument += testhilfe::Kopfzeile(s, name) + "\n" + zeilen;
    Fallakte akte;
    ASSERT_TRUE(FallDokumentLesen({}, dokument, akte)) << s.muster;
    EXPECT_EQ(Gelesen(akte), s.gelesen ? alles : nichts) << s.muster;
  }
  // The verbal description before a [Patient] of each spelling.
  struct Fall {
    const char* muster;
    const char* verbal;
  };
  // Each row gives the verbal text expected before a [Patient] header in that spelling. A header
  // that opens a section ends the description after "1=Krone 11". An unclosed "[Patient", a
  // "Patient]" without its opening bracket, or a commented "; [Patient]" does not, so the lines
  // after it join the description; the commented line itself is dropped.
  const Fall faelle[] = {
      {"[{}]", "1=Krone 11\r\n"},
      {"[{}] ; vom Praxisprogramm", "1=Krone 11\r\n"},
      {"[{}];x", "1=Krone 11\r\n"},
      {" \t[{}]\t; x ", "1=Krone 11\r\n"},
      {"[ {} ]", "1=Krone 11\r\n"},
      {"[\t{}\t]", "1=Krone 11\r\n"},
      {"[{}]  \t", "1=Krone 11\r\n"},
      {"[{}]]", "1=Krone 11\r\n"},
      {"[{}] ; [alt]", "1=Krone 11\r\n"},
      {"[{} ; x]", "1=Krone 11\r\n"},
      {"[{}", "1=Krone 11\r\n[Patient\r\nVorname=Erika\r\n"},
      {"[{} ; x", "1=Krone 11\r\n[Patient ; x\r\nVorname=Erika\r\n"},
      {"{}]", "1=Krone 11\r\nPatient]\r\nVorname=Erika\r\n"},
      {"; [{}]", "1=Krone 11\r\nVorname=Erika\r\n"},
      {"[{}] 19=f", "1=Krone 11\r\n"},
      {"[{}]19=f", "1=Krone 11\r\n"},
      {"[{}] ; 19=f", "1=Krone 11\r\n"},
      {"[{}] x", "1=Krone 11\r\n"},
      {"[{}]x", "1=Krone 11\r\n"},
      {"[{}]\t19=f\t", "1=Krone 11\r\n"},
      {"\t[{}]\t19 = f ; x", "1=Krone 11\r\n"},
  };
  for (const Fall& f : faelle) {
    // The description is written before the pattern's [Patient] header, so the answer shows
    // exactly where the reader stopped.
    const std::string dokument = "[Verbalbeschreibung]\r\n1=Krone 11\r\n" +
                                 testhilfe::Kopfzeile({f.muster, true}, "Patient") + "\r\nVorname=Erika\r\n";
    EXPECT_EQ(BrixoAntworten(dokument), f.verbal) << f.muster;
  }
}

// Rounding is to the cent from the whole value, half up: 12.345 gives 12.35, while 12.3448 gives
// 12.34 rather than going through 12.345 first. The comparison goes through double with a
// tolerance because long double literals are not exact.
TEST(Fallakte, CentAufrunden) {
  struct Fall {
    long double ein, aus;
  };
  const Fall faelle[] = {{12.345L, 12.35L}, {12.344L, 12.34L}, {12.3448L, 12.34L}, {0.0L, 0.0L}, {229.254L, 229.25L}};
  for (const auto& f : faelle) EXPECT_NEAR(static_cast<double>(CentAufrunden(f.ein)), static_cast<double>(f.aus), 1e-9)
      << static_cast<double>(f.ein);
}

TEST(Fallakte, FestzuschuesseMitBetraegen) {
  struct Fall {
    plattform::Datum heute;
    const char* bonus;
    long double faktor;  // share of the amount per unit
  };
  const Fall faelle[] = {{{2025, 3, 1}, "0", 0.6L},    {{2025, 3, 1}, "30", 0.6L}, {{2025, 3, 1}, "1", 0.7L},
                         {{2025, 3, 1}, "2", 0.75L},   {{2025, 3, 1}, "100", 1.0L}, {{2019, 6, 1}, "30", 1.3L},
                         {{2019, 6, 1}, "0", 1.0L}};
  // HeuteSetzen fixes the date that the subsidy factor depends on. In 2025, bonus "0" and "30"
  // both give 0.6, while in 2019 "30" gives 1.3 and "0" gives 1.0.
  for (const auto& f : faelle) {
    plattform::HeuteSetzen(f.heute);
    long double betrag = 0.0L;
    // The base amount per unit for 1.1 is taken from the engine itself, so the test checks the
    // arithmetic rather than a tariff figure.
    ASSERT_TRUE(FestzuschussBetrag("1.1", betrag));
    const std::string ini = std::string("[Patient]\nBonus=") + f.bonus +
                            "\n[Festzuschuss]\n1.1=11,21;2\n9.9=12;1\n[Haertefall]\nFZ-Betrag=12,50\n"
                            "[BEMA]\n19=11;2\n";
    Fallakte akte;
    ASSERT_TRUE(FallDokumentLesen({}, ini, akte));
    ASSERT_EQ(akte.festzuschuesse.size(), 2u);
    const tfurz& satz = akte.festzuschuesse[0];
    EXPECT_EQ(satz.nummer, "1.1");
    EXPECT_EQ(satz.region, "11,21");
    EXPECT_EQ(satz.anzahl, "2");
    // Amounts are per unit times count: betrag is 2 × base. The bonus share is rounded per unit
    // before doubling, for example 2 × CentAufrunden(0.6 × base) for bonus "0" in 2025.
    EXPECT_EQ(satz.betrag, 2 * betrag) << f.bonus;
    EXPECT_EQ(satz.bonusbetrag, 2 * CentAufrunden(f.faktor * betrag)) << f.bonus;
    // An unknown number such as 9.9 is still listed, but it earns 0.
    EXPECT_EQ(akte.festzuschuesse[1].betrag, 0.0L);
    // The hardship amount is kept only with bonus "100"; any other bonus leaves it empty.
    EXPECT_EQ(akte.haertefallbetrag, std::string(f.bonus) == "100" ? "12,50" : "");
    ASSERT_EQ(akte.bema.size(), 1u);
    EXPECT_EQ(akte.bema[0].nummer, "19");
    EXPECT_EQ(akte.bema[0].anzahl, "2");
  }
  // This restores the real date so that tests run after this one do not see the fixed day.
  plattform::HeuteZuruecksetzen();
}

TEST(Fallakte, NamenUndLaborkosten) {
  struct Fall {
    const char* patient;
    const char* name;
    const char* bezeichnung;
  };
  const Fall faelle[] = {
      {"Name=Erika Muster", "Erika Muster", "Versicherungsnehmer"},
      {"Geschlecht=w\nVorname=Erika\nNachname=Muster\nGeburtsdatum=1.2.1960", "Frau Erika Muster *01.02.60",
       "Versicherungsnehmerin"},
      {"Geschlecht=m\nVorname=Max\nNachname=Muster", "Herr Max Muster *??.??.????", "Versicherungsnehmer"},
  };
  for (const auto& f : faelle) {
    Fallakte akte;
    ASSERT_TRUE(FallDokumentLesen({}, std::string("[Patient]\n") + f.patient, akte));
    EXPECT_EQ(akte.patientenname, f.name) << f.patient;
    EXPECT_EQ(akte.versichertenbezeichnung, f.bezeichnung) << f.patient;
    // Without [Laborkostenaufteilung], the external lab sum reads "0,00".
    EXPECT_EQ(akte.labordaten.summe_fremd, "0,00");
  }
  Fallakte akte;
  ASSERT_TRUE(FallDokumentLesen({}, "[Laborkostenaufteilung]\nLaborkosten_inkl_MwSt=1.234,50 EUR\n", akte));
  EXPECT_EQ(akte.labordaten.lab_hon, 1.234L);
}

}  // namespace
