// The hand-over file: reading findings, therapies and the patient label,
// writing the results back, the atomic replacement of the file (also when the
// writer is killed half-way), the INI rules, the encodings and the texts and
// result targets that are refused. Fixtures in tests/fixtures/app/uebergabe/.
#include "app/uebergabe.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/uhr.h"
#include "tests/app/testordner.h"

namespace fs = std::filesystem;

namespace {

class Uebergabe : public ::testing::Test {
 protected:
  void SetUp() override {
    UebergabeZuruecksetzen();
    SchreibSchrittSetzen(nullptr);
    plattform::HeuteSetzen({2024, 3, 1});
    ordner_ = EigenerTestordner();
  }
  void TearDown() override {
    UebergabeZuruecksetzen();
    SchreibSchrittSetzen(nullptr);
    plattform::HeuteZuruecksetzen();
    fs::remove_all(ordner_);
  }
  std::string Lesen(const fs::path& pfad) {
    std::string text;
    EXPECT_TRUE(UebergabeDateiLesen(pfad.string(), text)) << pfad;
    return text;
  }
  void Schreiben(const fs::path& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }
  // The text as the hand-over file "fall.ini", read in; the file's path.
  fs::path Uebergeben(const std::string& text, std::string& befunde, std::string& patient) {
    const fs::path datei = ordner_ / "fall.ini";
    Schreiben(datei, text);
    std::string therapien;
    EXPECT_TRUE(UebergabeLesen(Lesen(datei), befunde, therapien, patient));
    return datei;
  }

  // A hand-over file "fall.ini" whose [Programm] names `aufruf` and whose
  // finding 19 is "f", read in; then the case with 19 "x" handed back. The
  // answer of the hand-back.
  bool MitAufrufZurueckgeben(const std::string& aufruf, std::string* abgewiesen = nullptr) {
    const std::string eingabe = "[Programm]\r\nAufruf=" + aufruf + "\r\n[Befund]\r\n19=f\r\n";
    const fs::path datei = ordner_ / "fall.ini";
    Schreiben(datei, eingabe);
    std::string b, t, p;
    EXPECT_TRUE(UebergabeLesen(eingabe, b, t, p)) << aufruf;
    tErfassung e;
    KuerzelUmschalten(e, "x", Position(19));
    return UebergabeSchreiben(datei.string(), e, Tmotor{}, abgewiesen);
  }

  fs::path ordner_;
};

// The file bytes of a text in an encoding, mark first (built with Qt, apart
// from the converters under test).
std::string Kodiert(const QString& text, plattform::Dateikodierung kodierung) {
  switch (kodierung) {
    case plattform::Dateikodierung::utf8:
      return "\xEF\xBB\xBF" + text.toUtf8().toStdString();
    case plattform::Dateikodierung::utf16le:
    case plattform::Dateikodierung::utf16be: {
      const bool be = kodierung == plattform::Dateikodierung::utf16be;
      std::string bytes = be ? "\xFE\xFF" : "\xFF\xFE";
      for (const QChar c : text) {
        const char hoch = static_cast<char>(c.unicode() >> 8), tief = static_cast<char>(c.unicode() & 0xFF);
        bytes += be ? std::string{hoch, tief} : std::string{tief, hoch};
      }
      return bytes;
    }
    case plattform::Dateikodierung::ansi:
      break;
  }
  return text.toLatin1().toStdString();
}

// A file of tests/fixtures/app/uebergabe/.
std::string FixtureLesen(const std::string& name) {
  std::ifstream datei(std::string(PLAVO_FIXTURES) + "/app/uebergabe/" + name, std::ios::binary);
  EXPECT_TRUE(datei) << name;
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::string Reihe(std::initializer_list<std::pair<int, const char*>> eintraege, char fuell) {
  Tplan plan;
  for (const auto& [p, t] : eintraege) plan[p] = t;
  return ZahnreiheVerbinden(plan, fuell);
}

TEST_F(Uebergabe, LesenNachPositionen) {
  std::string befunde = "alt", therapien = "alt", patient = "alt";
  EXPECT_FALSE(UebergabeLesen(" \r\n", befunde, therapien, patient));
  EXPECT_EQ(befunde, "alt");
  ASSERT_TRUE(UebergabeLesen("[Befund]\r\n11=f\r\n21 = ww\r\n", befunde, therapien, patient));
  EXPECT_EQ(befunde, Reihe({{11, "f"}, {21, "ww"}}, '.'));
  EXPECT_EQ(therapien, Reihe({}, '+'));
  EXPECT_EQ(patient, "");
  EXPECT_EQ(UebergabeAufruf(), "");
}

TEST_F(Uebergabe, Patientenzeile) {
  struct Fall {
    const char* patient;
    const char* zeile;
  };
  const Fall faelle[] = {
      {"Vorname=Max\r\nNachname=Muster\r\nGeschlecht=m\r\n", "Herr Max Muster *??.??.???? (?" "?)"},
      {"Vorname=Max\r\nNachname=Muster\r\n", "Max Muster *??.??.???? (?" "?)"},
      {"Vorname=Eva\r\nNachname=Roth\r\nGeschlecht=Weiblich\r\nGeburtsdatum=1.2.1960\r\nPatientennummer=4711\r\n",
       "Frau Eva Roth *1.2.1960 (4711)"},
      {"Name=Frau Dr. Roth\r\nVorname=Eva\r\nGeschlecht=w\r\n", "Frau Dr. Roth"},
      {"Patientennummer=4711\r\n", ""},
      {"Geschlecht=d\r\n", "*??.??.???? (?" "?)"},
  };
  for (const auto& f : faelle) {
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(std::string("[Patient]\r\n") + f.patient, b, t, p));
    EXPECT_EQ(p, f.zeile) << f.patient;
  }
}

TEST_F(Uebergabe, ErsteGleichnamigeSektionGilt) {
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen("[Befund]\r\n1=f\r\n[Programm]\r\nAufrufer=PVS\r\n[BEFUND]\r\n1=ww\r\n2=x\r\n", b, t, p));
  EXPECT_EQ(b, Reihe({{1, "f"}}, '.'));
  EXPECT_EQ(UebergabeAufrufer(), "PVS");
}

TEST_F(Uebergabe, ErgebnisSchreiben) {
  const fs::path datei = ordner_ / "fall.ini";
  const std::string eingabe =
      "; Kommentar der Praxissoftware\r\n[Programm]\r\nAufrufer=PVS\r\n\r\n[Befund]\r\n30=ww\r\n"
      "[Regelversorgung]\r\nStand=alt\r\n5=K\r\n[GOZ]\r\n1234=36;1\r\n[Patient]\r\nName=Eva Roth\r\n";
  Schreiben(datei, eingabe);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(Lesen(datei), b, t, p));

  tErfassung e;
  KuerzelUmschalten(e, "ww", Position(30));
  KuerzelUmschalten(e, "K", Position(30));
  KuerzelUmschalten(e, "f", Position(19));
  Tmotor m;
  m.zeigeplan = Reihe({{30, "K"}}, '+');
  m.artdesze = Reihe({{30, "+"}, {19, "g"}}, '+');
  m.BEMA_Pflicht = {{"46", "1", "91b", "", "Krone"}, {"OK", "1", "98d", "", "Abform"}};
  m.BEMA_Wahl = {{"45", "2", "91B", "", "Krone"}};
  m.GOZ_ZE = {{"46", "1", "", "2210", "", "", "Krone"}, {"46", "1", "", "2030", "", "", "weg"},
              {"", "1", "", "", "", "", "leer"},        {"47", "3", "", "2210", "", "", "Krone"}};
  m.FEZ = {{"46", "1", "1.1", "100.00", ""}, {"OK", "1", "4.9", "10.00", ""}};
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, m));

  EXPECT_EQ(Lesen(datei),
            "[Programm]\r\nAufrufer=PVS\r\n\r\n"
            "[Regelversorgung]\r\nStand=alt\r\n30=K\r\n\r\n"
            "[Patient]\r\nName=Eva Roth\r\n\r\n"
            "[Befund]\r\n19=f\r\n30=ww\r\n\r\n"
            "[Therapie]\r\n30=K\r\n\r\n"
            "[BEMA]\r\n91b=45,46;3\r\n98d=OK;1?\r\n\r\n"
            "[GOZ]\r\n2210=47;3\r\n\r\n"
            "[Festzuschuss]\r\n1.1=46;1\r\n4.9=OK;1?\r\n\r\n"
            "[Gleich-Anders]\r\n19=g\r\n\r\n");

  // The text as read stays the writer's source: a second write gives the same.
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, m));
  const std::string zweimal = Lesen(datei);
  ASSERT_TRUE(UebergabeLesen(zweimal, b, t, p));
  EXPECT_EQ(b, Reihe({{19, "f"}, {30, "ww"}}, '.'));
  EXPECT_EQ(t, Reihe({{30, "K"}}, '+'));
  EXPECT_EQ(p, "Eva Roth");
  // No temporary file is left beside it.
  int dateien = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner_)) ++dateien;
  EXPECT_EQ(dateien, 1);
}

TEST_F(Uebergabe, AufrufInNeuemOrdner) {
  const fs::path datei = ordner_ / "fall.ini";
  const fs::path ziel = ordner_ / "neu" / "tief" / "ERGEBNIS.AUS";
  const std::string eingabe = "[Programm]\r\nAufruf=" + ziel.string() + "\r\n[Befund]\r\n19=f\r\n";
  Schreiben(datei, eingabe);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p));
  EXPECT_EQ(UebergabeAufruf(), ziel.string());
  tErfassung e;
  KuerzelUmschalten(e, "x", Position(19));
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  EXPECT_EQ(Lesen(datei), eingabe);
  EXPECT_EQ(Lesen(ziel), "[Programm]\r\nAufruf=" + ziel.string() + "\r\n\r\n[Befund]\r\n19=x\r\n\r\n");
}

TEST_F(Uebergabe, FehlerBeimSpeichern) {
  tErfassung e;
  // Nothing read: nothing written.
  EXPECT_FALSE(UebergabeSchreiben((ordner_ / "nie.ini").string(), e, Tmotor{}));
  EXPECT_FALSE(fs::exists(ordner_ / "nie.ini"));
  // A folder that cannot be made (a file stands in its place).
  Schreiben(ordner_ / "blockiert", "x");
  const std::string eingabe = "[Programm]\r\nAufruf=" + (ordner_ / "blockiert" / "a.aus").string() + "\r\n";
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p));
  EXPECT_FALSE(UebergabeSchreiben((ordner_ / "fall.ini").string(), e, Tmotor{}));
  EXPECT_EQ(Lesen(ordner_ / "blockiert"), "x");
}

void Abbrechen() { raise(SIGKILL); }

TEST_F(Uebergabe, AbgebrochenerSchreiberLaesstAlteDateiGanz) {
  const fs::path datei = ordner_ / "fall.ini";
  const std::string alt = "[Befund]\r\n19=f\r\n";
  Schreiben(datei, alt);
  // A text of several blocks; the writer is killed after the first.
  std::string gross = "[Befund]\r\n";
  for (int i = 0; i < 20000; ++i) gross += "Schluessel" + std::to_string(i) + "=Wert\r\n";
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    SchreibSchrittSetzen(Abbrechen);
    DateiAtomarSchreiben(datei.string(), gross);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(Lesen(datei), alt);

  // Uninterrupted, the new text replaces the old one whole.
  ASSERT_TRUE(DateiAtomarSchreiben(datei.string(), gross));
  EXPECT_EQ(Lesen(datei), gross);
}

TEST_F(Uebergabe, BemaZusammenfassen) {
  tBEMAx zusammen;
  BemaZeilenZusammenfassen(zusammen, {{"11", "1", "19", "", "a"}, {"13", "1", "19", "", "b"}, {"OK", "1", "97a", "", ""}});
  BemaZeilenZusammenfassen(zusammen, {{"12", "2", "19", "", "c"}});
  ASSERT_EQ(zusammen.size(), 2u);
  EXPECT_EQ(zusammen[0].zahn, "13-11");
  EXPECT_EQ(zusammen[0].anzahl, "4");
  std::size_t i = 9;
  EXPECT_TRUE(BemaNummerSuchen(zusammen, "97A", i));
  EXPECT_EQ(i, 1u);
  EXPECT_FALSE(BemaNummerSuchen(zusammen, "97", i));
}

// A file with a byte-order mark: its first section is read, "Aufruf" names
// the result file with every character, and the result is written in the
// file's encoding with its mark. The hand-over file itself stays as it was.
TEST_F(Uebergabe, BytereihenfolgemarkeWaehltKodierung) {
  using plattform::Dateikodierung;
  const QString ordner = QString::fromStdString(ordner_.string());
  for (const Dateikodierung kodierung : {Dateikodierung::utf8, Dateikodierung::utf16le, Dateikodierung::utf16be}) {
    const int art = static_cast<int>(kodierung);
    const QString ziel = ordner + QStringLiteral("/Ergebnis-\u00FC\u0141-%1.aus").arg(art);
    const QString eingabe = QStringLiteral("[Programm]\r\nAufruf=") + ziel +
                            QStringLiteral("\r\n[Befund]\r\n5=kw\r\n19=f\r\n[Patient]\r\nName=J\u00FCrgen Wei\u00DF\r\n");
    const fs::path datei = ordner_ / ("fall" + std::to_string(art) + ".ini");
    const std::string bytes = Kodiert(eingabe, kodierung);
    Schreiben(datei, bytes);
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(bytes, b, t, p)) << art;
    EXPECT_EQ(b, Reihe({{5, "kw"}, {19, "f"}}, '.')) << art;
    EXPECT_EQ(p, "J\xFCrgen Wei\xDF") << art;
    EXPECT_EQ(UebergabeKodierung(), kodierung) << art;
    // The program's text holds "?" for the character Windows-1252 lacks.
    EXPECT_EQ(UebergabeAufruf(), ziel.toLatin1().toStdString()) << art;

    tErfassung e;
    KuerzelUmschalten(e, "kw", Position(5));
    KuerzelUmschalten(e, "K", Position(5));
    ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{})) << art;
    EXPECT_EQ(Lesen(datei), bytes) << art;
    // Written whole in the file's encoding; the "Ł" of "Aufruf" comes back.
    const QString erwartet = QStringLiteral("[Programm]\r\nAufruf=") + ziel +
                             QStringLiteral("\r\n\r\n[Patient]\r\nName=J\u00FCrgen Wei\u00DF\r\n\r\n"
                                            "[Befund]\r\n5=kw\r\n\r\n[Therapie]\r\n5=K\r\n\r\n");
    EXPECT_EQ(Lesen(fs::path(ziel.toStdString())), Kodiert(erwartet, kodierung)) << art;
  }
}

// The practice's own lines and sections go back with every character they
// came with, in the file's encoding with its mark: only the values the
// program reads and writes pass through Windows-1252. Two sections whose
// names differ only in characters Windows-1252 lacks stay two.
TEST_F(Uebergabe, MarkeBehaeltDieZeichenDerPraxis) {
  using plattform::Dateikodierung;
  const std::string fixture = FixtureLesen("bom_utf8.ini");
  ASSERT_TRUE(fixture.starts_with("\xEF\xBB\xBF"));
  const QString inhalt = QString::fromUtf8(fixture.substr(3));
  for (const Dateikodierung kodierung : {Dateikodierung::utf8, Dateikodierung::utf16le, Dateikodierung::utf16be}) {
    const int art = static_cast<int>(kodierung);
    const std::string bytes = Kodiert(inhalt, kodierung);
    if (kodierung == Dateikodierung::utf8) {
      EXPECT_EQ(bytes, fixture);
    }
    const fs::path datei = ordner_ / "fall.ini";
    Schreiben(datei, bytes);
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(bytes, b, t, p)) << art;
    EXPECT_EQ(b, Reihe({{19, "f"}, {29, "ww"}}, '.')) << art;
    EXPECT_EQ(p, "?ukasz Dvo?\xE1k") << art;
    EXPECT_EQ(UebergabeAufrufer(), "PVS ?\xF3" "d?") << art;

    tErfassung e;
    KuerzelUmschalten(e, "f", Position(19));
    KuerzelUmschalten(e, "ww", Position(29));
    KuerzelUmschalten(e, "K", Position(29));
    Tmotor m;
    m.FEZ = {{"OK\xA7", "1", "4.9", "10.00", ""}};
    ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, m)) << art;
    const QString erwartet = QStringLiteral(
        "[Programm]\r\nAufrufer=PVS \u0141\u00F3d\u017A\r\n\r\n"
        "[Patient]\r\nName=\u0141ukasz Dvo\u0159\u00E1k\r\nOrt=\u015Awi\u0119toch\u0142owice \u20AC\r\n\r\n"
        "[\u0141\u00F3d\u017A]\r\nx=1\r\n\r\n[\u015A\u00F3d\u017A]\r\ny=2\r\n\r\n"
        "[Befund]\r\n19=f\r\n29=ww\r\n\r\n[Therapie]\r\n29=K\r\n\r\n"
        "[Festzuschuss]\r\n4.9=OK\u00A7;1?\r\n\r\n");
    EXPECT_EQ(Lesen(datei), Kodiert(erwartet, kodierung)) << art;
  }
}

// A text holding a NUL is no hand-over text (in any encoding): it is refused
// whole, and a hand-back writes nothing, so the findings the practice wrote
// stay in its file.
TEST_F(Uebergabe, NulZeichenWirdAbgewiesen) {
  const std::string ansi = FixtureLesen("nul_im_sektionsnamen.ini");
  ASSERT_NE(ansi.find('\0'), std::string::npos);
  const QString inhalt = QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
  const std::string faelle[] = {ansi, Kodiert(inhalt, plattform::Dateikodierung::utf8),
                                Kodiert(inhalt, plattform::Dateikodierung::utf16le)};
  for (const std::string& bytes : faelle) {
    const fs::path datei = ordner_ / "fall.ini";
    Schreiben(datei, bytes);
    EXPECT_FALSE(IstUebergabeText(bytes)) << bytes.size();
    std::string b = "alt", t = "alt", p = "alt";
    EXPECT_FALSE(UebergabeLesen(bytes, b, t, p)) << bytes.size();
    EXPECT_EQ(b, "alt");
    tErfassung e;
    EXPECT_FALSE(UebergabeSchreiben(datei.string(), e, Tmotor{})) << bytes.size();
    EXPECT_EQ(Lesen(datei), bytes);
  }
}

// An "Aufruf" that names no file the results can go to is refused: a path
// holding a control character, or a folder, a pipe or a link to a pipe in its
// place. Nothing is written there, the results go into the hand-over file,
// and the hand-back fails. A link to a regular file is written through.
TEST_F(Uebergabe, AufrufOhneDateiWirdAbgewiesen) {
  fs::create_directory(ordner_ / "ordner");
  ASSERT_EQ(mkfifo((ordner_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink(ordner_ / "fifo", ordner_ / "zur_fifo");
  const std::string faelle[] = {
      (ordner_ / "aus").string() + "\t.ini",
      (ordner_ / "aus").string() + "\x1B.ini",
      (ordner_ / "neu\x01" / "aus.ini").string(),
      (ordner_ / "ordner").string(),
      (ordner_ / "fifo").string(),
      (ordner_ / "zur_fifo").string(),
  };
  const fs::path datei = ordner_ / "fall.ini";
  for (const std::string& aufruf : faelle) {
    EXPECT_FALSE(MitAufrufZurueckgeben(aufruf)) << aufruf;
    EXPECT_EQ(Lesen(datei), "[Programm]\r\nAufruf=" + aufruf + "\r\n\r\n[Befund]\r\n19=x\r\n\r\n") << aufruf;
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(ordner_ / "fifo")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner_ / "zur_fifo")));
  EXPECT_TRUE(fs::is_empty(ordner_ / "ordner"));
  int eintraege = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner_)) ++eintraege;
  EXPECT_EQ(eintraege, 4);  // fall.ini, ordner, fifo, zur_fifo

  // A path holding a NUL is refused rather than cut short.
  EXPECT_FALSE(DateiAtomarSchreiben((ordner_ / "vorn").string() + std::string(1, '\0') + "hinten", "x"));
  EXPECT_FALSE(fs::exists(ordner_ / "vorn"));

  // A link to a regular file: the file behind it receives the results.
  Schreiben(ordner_ / "ziel.aus", "alt");
  fs::create_symlink(ordner_ / "ziel.aus", ordner_ / "zum_ziel");
  const std::string eingabe = "[Programm]\r\nAufruf=" + (ordner_ / "zum_ziel").string() + "\r\n";
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p));
  tErfassung e;
  EXPECT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  EXPECT_EQ(Lesen(ordner_ / "ziel.aus"), eingabe + "\r\n");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner_ / "zum_ziel")));
}

// An "Aufruf" that no practice program can mean: a Windows path (drive
// letter, backslash), a character no practice's file name holds, a path
// ending without a file name, a link that leads nowhere. Refused like the
// others: nothing is made there (no file, no folder), the results go into the
// hand-over file, the hand-back fails and names the refused target.
TEST_F(Uebergabe, AufrufDenKeinePraxisMeintWirdAbgewiesen) {
  fs::create_symlink(ordner_ / "fehlt" / "erg.aus", ordner_ / "ins_leere");
  fs::create_symlink(ordner_ / "kreis", ordner_ / "kreis");
  const std::string o = ordner_.string();
  const std::string faelle[] = {
      "C:\\Praxis\\ERG.AUS",
      "C:/Praxis/ERG.AUS",
      "c:erg.aus",
      "praxis\\erg.aus",
      o + "/praxis\\erg.aus",
      "\"" + o + "/srv/praxis/erg.aus\"",
      "\"/srv/praxis/erg.aus\"",
      o + "/erg<1.aus",
      o + "/erg>1.aus",
      o + "/erg|1.aus",
      o + "/erg*.aus",
      o + "/erg?.aus",
      o + "/erg\x7Fnis.ini",
      o + "/neu/",
      "neu/",
      o + "/neu/.",
      o + "/neu/tief/..",
      o + "/ins_leere",
      "ins_leere",
      o + "/kreis",
  };
  const fs::path datei = ordner_ / "fall.ini";
  for (const std::string& aufruf : faelle) {
    std::string abgewiesen = "vorher";
    EXPECT_FALSE(MitAufrufZurueckgeben(aufruf, &abgewiesen)) << aufruf;
    EXPECT_EQ(abgewiesen, aufruf);
    EXPECT_EQ(Lesen(datei), "[Programm]\r\nAufruf=" + aufruf + "\r\n\r\n[Befund]\r\n19=x\r\n\r\n") << aufruf;
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner_)) namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"fall.ini", "ins_leere", "kreis"})) << aufruf;
  }
  EXPECT_FALSE(fs::exists(fs::path("/srv/praxis/erg.aus")));
}

// Paths a practice program may well mean are written as before; a refusal
// is not reported for them, nor for a save that fails.
TEST_F(Uebergabe, AbgewiesenNurFuerAbgewiesenesZiel) {
  const std::string faelle[] = {"Ergebnis (1).aus", "erg-1_2.AUS", "unter/erg.aus", "erg.aus.d/erg",
                                ".erg", "erg:1.aus"};
  const fs::path datei = ordner_ / "fall.ini";
  for (const std::string& aufruf : faelle) {
    const std::string eingabe = "[Programm]\r\nAufruf=" + aufruf + "\r\n";
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p)) << aufruf;
    tErfassung e;
    std::string abgewiesen = "vorher";
    EXPECT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &abgewiesen)) << aufruf;
    EXPECT_EQ(abgewiesen, "") << aufruf;
    EXPECT_EQ(Lesen(ordner_ / aufruf), eingabe + "\r\n") << aufruf;
  }
  EXPECT_FALSE(fs::exists(datei));
  // A folder that cannot be made: a failed save, no refusal.
  Schreiben(ordner_ / "blockiert", "x");
  const std::string eingabe = "[Programm]\r\nAufruf=" + (ordner_ / "blockiert" / "a.aus").string() + "\r\n";
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p));
  tErfassung e;
  std::string abgewiesen = "vorher";
  EXPECT_FALSE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &abgewiesen));
  EXPECT_EQ(abgewiesen, "");
}

// What goes back of the practice's text: every key and value, in the file's
// own encoding; not its lines. Comments, empty lines, lines before the first
// section and a repeated section are dropped, blanks around "=" go, a line
// without "=" comes back with one.
TEST_F(Uebergabe, PraxistextKommtAlsSchluesselUndWerteZurueck) {
  struct Fall {
    const char* art;
    QString eingabe;
    QString zurueck;
    plattform::Dateikodierung kodierung;
  };
  const QString eingabe = QStringLiteral(
      "vor der ersten Sektion\r\n; Kommentar\r\n[Patient]\r\n  Name  =  Zo\u00EB \u0141\u00F3d\u017A  \r\n"
      "\r\n;noch einer\r\nNotiz\r\n[Praxis]\r\nKennung = 7 ; kein Kommentar\r\n[patient]\r\nName=Zweite\r\n");
  const QString zurueck = QStringLiteral(
      "[Patient]\r\nName=Zo\u00EB \u0141\u00F3d\u017A\r\nNotiz=\r\n\r\n[Praxis]\r\nKennung=7 ; kein Kommentar\r\n\r\n");
  const Fall faelle[] = {
      {"utf8", eingabe, zurueck, plattform::Dateikodierung::utf8},
      {"utf16le", eingabe, zurueck, plattform::Dateikodierung::utf16le},
      {"ansi", QString(eingabe).replace(QStringLiteral("\u0141\u00F3d\u017A"), QStringLiteral("L\u00F6d")),
       QString(zurueck).replace(QStringLiteral("\u0141\u00F3d\u017A"), QStringLiteral("L\u00F6d")),
       plattform::Dateikodierung::ansi},
  };
  const fs::path datei = ordner_ / "fall.ini";
  for (const Fall& f : faelle) {
    Schreiben(datei, Kodiert(f.eingabe, f.kodierung));
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(Lesen(datei), b, t, p)) << f.art;
    tErfassung e;
    ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{})) << f.art;
    EXPECT_EQ(Lesen(datei), Kodiert(f.zurueck, f.kodierung)) << f.art;
  }

  // The sample file: its keys and values come back, its five comment lines
  // do not.
  const std::string beispiel = FixtureLesen("../../../../data/beispiele/uebergabe.ini");
  ASSERT_EQ(std::count(beispiel.begin(), beispiel.end(), ';'), 5);
  Schreiben(datei, beispiel);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(beispiel, b, t, p));
  tErfassung e;
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  const std::string aus = Lesen(datei);
  EXPECT_EQ(aus.find(';'), std::string::npos);
  for (const char* zeile : {"[Programm]\r\nAufrufer=Beispielpraxis\r\nAufruf=\r\n\r\n",
                            "[Patient]\r\nVorname=Erika\r\nNachname=Mustermann\r\nGeburtsdatum=12.08.1964\r\n"
                            "Geschlecht=w\r\nPatientennummer=4711\r\n\r\n"})
    EXPECT_NE(aus.find(zeile), std::string::npos) << zeile << "\n" << aus;
}

// A relative "Aufruf" is taken from the hand-over file's folder, whatever
// folder the program was started in.
TEST_F(Uebergabe, RelativerAufrufNebenDerUebergabedatei) {
  fs::create_directories(ordner_ / "praxis");
  fs::create_directories(ordner_ / "start");
  const fs::path datei = ordner_ / "praxis" / "fall.ini";
  const std::string eingabe = "[Programm]\r\nAufruf=ergebnis/aus.ini\r\n[Befund]\r\n19=f\r\n";
  Schreiben(datei, eingabe);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p));
  tErfassung e;
  KuerzelUmschalten(e, "x", Position(19));
  const fs::path vorher = fs::current_path();
  fs::current_path(ordner_ / "start");
  const bool geschrieben = UebergabeSchreiben(datei.string(), e, Tmotor{});
  fs::current_path(vorher);
  EXPECT_TRUE(geschrieben);
  EXPECT_EQ(Lesen(ordner_ / "praxis" / "ergebnis" / "aus.ini"),
            "[Programm]\r\nAufruf=ergebnis/aus.ini\r\n\r\n[Befund]\r\n19=x\r\n\r\n");
  EXPECT_TRUE(fs::is_empty(ordner_ / "start"));
  EXPECT_EQ(Lesen(datei), eingabe);
}

// "Aufruf" without a mark: UTF-8 bytes name the path as they stand, other
// bytes are Windows-1252.
TEST_F(Uebergabe, AufrufpfadUtf8OderWindows1252) {
  struct Fall {
    const char* name;  // bytes of the file name in "Aufruf"
    const char* datei;  // the file written, UTF-8
  };
  const Fall faelle[] = {{"\xFC" "ber.aus", "\xC3\xBC" "ber.aus"},
                         {"\xC3\xBC" "ber2.aus", "\xC3\xBC" "ber2.aus"},
                         {"plain.aus", "plain.aus"}};
  for (const Fall& f : faelle) {
    const std::string eingabe = "[Programm]\r\nAufruf=" + (ordner_ / "aus").string() + "/" + f.name + "\r\n";
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p)) << f.name;
    tErfassung e;
    ASSERT_TRUE(UebergabeSchreiben((ordner_ / "fall.ini").string(), e, Tmotor{})) << f.name;
    EXPECT_EQ(Lesen(ordner_ / "aus" / f.datei), eingabe + "\r\n") << f.name;
  }
  int dateien = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner_ / "aus")) ++dateien;
  EXPECT_EQ(dateien, 3);
  EXPECT_FALSE(fs::exists(ordner_ / "fall.ini"));
}

// A key twice in a section: the first value is read, both lines are written
// back where the section is kept.
TEST_F(Uebergabe, DoppelterSchluesselErsterGiltBeideBleiben) {
  std::string b, p;
  const fs::path datei = Uebergeben(
      "[Befund]\r\n5=kw\r\n5=f\r\n[Patient]\r\nName=Eva Roth\r\nName=Erika Muster\r\n"
      "[Regelversorgung]\r\nStand=1\r\nStand=2\r\n",
      b, p);
  EXPECT_EQ(b, Reihe({{5, "kw"}}, '.'));
  EXPECT_EQ(p, "Eva Roth");
  tErfassung e;
  KuerzelUmschalten(e, "kw", Position(5));
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  EXPECT_EQ(Lesen(datei),
            "[Patient]\r\nName=Eva Roth\r\nName=Erika Muster\r\n\r\n"
            "[Regelversorgung]\r\nStand=1\r\nStand=2\r\n\r\n"
            "[Befund]\r\n5=kw\r\n5=f\r\n\r\n");
}

// The values of [Befund] and [Therapie] the chart does not take: each other
// value stays at its own position, and the reader lists what it left out
// (grund, section, position, key, value).
TEST_F(Uebergabe, UngeleseneWerteBenannt) {
  struct Fall {
    const char* text;
    std::vector<std::pair<int, const char*>> befunde, therapien;
    const char* ungelesen;  // "grund befund position schluessel=wert;" each
  };
  const Fall faelle[] = {
      {"[Befund]\r\n5=kw,x\r\n19=f\r\n29=ww\r\n", {{19, "f"}, {29, "ww"}}, {}, "zeichen B 5 5=kw,x;"},
      {"[Befund]\r\n5=kw\r\n19=f\r\n29=ww,kw\r\n", {{5, "kw"}, {19, "f"}}, {}, "zeichen B 29 29=ww,kw;"},
      {"[Befund]\r\n5=kw\r\n19=f,,ww\r\n29=ww\r\n", {{5, "kw"}, {29, "ww"}}, {}, "zeichen B 19 19=f,,ww;"},
      {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=B,K\r\n20=K\r\n", {{19, "f"}}, {{20, "K"}},
       "zeichen T 19 19=B,K;"},
      {"[Befund]\r\n19=\"f\r\n20=k\tw\r\n21=k^w\r\n22=k w\r\n", {{22, "k w"}}, {},
       "zeichen B 19 19=\"f;zeichen B 20 20=k\tw;zeichen B 21 21=k^w;"},
      {"[Befund]\r\n19=f\r\n19=ww\r\n19=f\r\n", {{19, "f"}}, {}, "weitererWert B 19 19=ww;"},
      {"[Befund]\r\n19=\r\n19=ww\r\n", {}, {}, "weitererWert B 19 19=ww;"},
      {"[Befund]\r\n5=kw\r\n19=f\r\n[Programm]\r\n[befund]\r\n30=f\r\n33=x\r\n", {{5, "kw"}, {19, "f"}}, {},
       "zweiteSektion B 30 30=f;zweiteSektion B 0 33=x;"},
      {"[Befund]\r\n0=f\r\n33=f\r\n-1=f\r\n99999999999999999999=f\r\n19=f\r\n05=x\r\n34=\r\n", {{19, "f"}}, {},
       "keinZahn B 0 0=f;keinZahn B 0 33=f;keinZahn B 0 -1=f;keinZahn B 0 99999999999999999999=f;"
       "keinZahn B 0 05=x;"},
      {"[Therapie]\r\n29=K\r\n[Befund]\r\n29=WW\r\n29=ww\r\n5=kw\r\n", {{5, "kw"}}, {{29, "K"}},
       "andereArt B 29 29=WW;weitererWert B 29 29=ww;"},
      {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=b\r\n", {{19, "f"}}, {}, "andereArt T 19 19=b;"},
      {"[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", {{5, "kw"}, {19, "f"}, {29, "ww"}}, {}, ""},
  };
  const auto grund = [](tUngelesenerWert::Grund g) {
    switch (g) {
      case tUngelesenerWert::Grund::andereArt: return "andereArt";
      case tUngelesenerWert::Grund::zeichen: return "zeichen";
      case tUngelesenerWert::Grund::weitererWert: return "weitererWert";
      case tUngelesenerWert::Grund::keinZahn: return "keinZahn";
      case tUngelesenerWert::Grund::zweiteSektion: return "zweiteSektion";
    }
    return "?";
  };
  for (const Fall& f : faelle) {
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(f.text, b, t, p)) << f.text;
    Tplan befunde, therapien;
    for (const auto& [pos, code] : f.befunde) befunde[pos] = code;
    for (const auto& [pos, code] : f.therapien) therapien[pos] = code;
    EXPECT_EQ(b, ZahnreiheVerbinden(befunde, '.')) << f.text;
    EXPECT_EQ(t, ZahnreiheVerbinden(therapien, '+')) << f.text;
    std::string liste;
    for (const tUngelesenerWert& w : UebergabeUngelesen())
      liste += std::string(grund(w.grund)) + (w.befund ? " B " : " T ") + std::to_string(w.position) + " " +
               w.schluessel + "=" + w.wert + ";";
    EXPECT_EQ(liste, f.ungelesen) << f.text;
  }
}

// The values the chart did not take go back as they came, each after its
// position's line, while the user has not entered that position otherwise;
// those without a position at the section's end, a second section's after
// everything.
TEST_F(Uebergabe, UngeleseneWerteKommenZurueck) {
  struct Fall {
    const char* text;
    std::vector<std::pair<const char*, int>> eingegeben;  // codes the user then enters
    const char* zurueck;
  };
  const Fall faelle[] = {
      {"[Befund]\r\n5=kw\r\n29=WW\r\n", {}, "[Befund]\r\n5=kw\r\n29=WW\r\n\r\n"},
      {"[Befund]\r\n5=kw\r\n29=WW\r\n", {{"ww", 29}}, "[Befund]\r\n5=kw\r\n29=ww\r\n\r\n"},
      {"[Befund]\r\n29=ww,kw\r\n5=kw\r\n", {{"K", 5}}, "[Befund]\r\n5=kw\r\n29=ww,kw\r\n\r\n[Therapie]\r\n5=K\r\n\r\n"},
      {"[Befund]\r\n19=f\r\n19=ww\r\n", {}, "[Befund]\r\n19=f\r\n19=ww\r\n\r\n"},
      {"[Befund]\r\n19=f\r\n19=ww\r\n", {{"kw", 19}}, "[Befund]\r\n19=kw\r\n\r\n"},
      {"[Befund]\r\n33=f\r\n19=f\r\n0=x\r\n", {{"kw", 19}}, "[Befund]\r\n19=kw\r\n33=f\r\n0=x\r\n\r\n"},
      {"[Befund]\r\n19=f\r\n[Patient]\r\nName=Eva Roth\r\n[Befund]\r\n30=f\r\n31=x\r\n", {{"ww", 31}},
       "[Patient]\r\nName=Eva Roth\r\n\r\n[Befund]\r\n19=f\r\n31=ww\r\n\r\n[Befund]\r\n30=f\r\n\r\n"},
      {"[Befund]\r\n19=f\r\n[Befund]\r\n30=f\r\n", {{"g", 19}}, "[Befund]\r\n\r\n[Befund]\r\n30=f\r\n\r\n"},
      {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=B,K\r\n", {}, "[Befund]\r\n19=f\r\n\r\n[Therapie]\r\n19=B,K\r\n\r\n"},
      {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=B,K\r\n", {{"B", 19}}, "[Befund]\r\n19=f\r\n\r\n[Therapie]\r\n19=B\r\n\r\n"},
  };
  for (const Fall& f : faelle) {
    std::string b, t, p;
    const fs::path datei = ordner_ / "fall.ini";
    Schreiben(datei, f.text);
    ASSERT_TRUE(UebergabeLesen(f.text, b, t, p)) << f.text;
    // The chart as the window fills it from the reader's lines.
    tErfassung e;
    const Tplan befunde = ZahnreiheGeteilt(b), therapien = ZahnreiheGeteilt(t);
    for (int pos = 1; pos <= 32; ++pos) {
      if (!EintragIstLeer(befunde[pos])) KuerzelUmschalten(e, befunde[pos], Position(pos));
      if (!EintragIstLeer(therapien[pos])) KuerzelUmschalten(e, therapien[pos], Position(pos));
    }
    for (const auto& [code, pos] : f.eingegeben) KuerzelUmschalten(e, code, Position(pos));
    ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{})) << f.text;
    EXPECT_EQ(Lesen(datei), f.zurueck) << f.text;
  }
}

// A text without any section is no hand-over: nothing is kept, and a
// hand-back writes nothing.
TEST_F(Uebergabe, OhneSektionKeineUebergabe) {
  const std::string faelle[] = {"5=kw\r\n19=f\r\n", "; nur ein Kommentar\r\n", "\xEF\xBB\xBF",
                                std::string("\xFF\xFE \0\r\0\n\0", 8)};
  for (const std::string& bytes : faelle) {
    std::string b = "alt", t = "alt", p = "alt";
    EXPECT_FALSE(UebergabeLesen(bytes, b, t, p)) << bytes;
    EXPECT_FALSE(IstUebergabeText(bytes)) << bytes;
    EXPECT_EQ(b, "alt");
    EXPECT_EQ(UebergabeText(), "");
    tErfassung e;
    EXPECT_FALSE(UebergabeSchreiben((ordner_ / "nie.ini").string(), e, Tmotor{}));
    EXPECT_FALSE(fs::exists(ordner_ / "nie.ini"));
  }
  EXPECT_TRUE(IstUebergabeText("\xEF\xBB\xBF[Befund]\r\n"));
}

// A build-up code at a position does not replace its therapy in the
// hand-back; [Therapie] has no place for it.
TEST_F(Uebergabe, AufbauErsetztTherapieNicht) {
  std::string b, p;
  const fs::path datei = Uebergeben("[Befund]\r\n14=ww\r\n", b, p);
  tErfassung e;
  for (const char* kuerzel : {"ww", "K", "/P"}) KuerzelUmschalten(e, kuerzel, Position(14));
  EXPECT_EQ(PlanZeile(e, false), "26 ww K /P");
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  EXPECT_EQ(Lesen(datei), "[Befund]\r\n14=ww\r\n\r\n[Therapie]\r\n14=K\r\n\r\n");
}

}  // namespace
