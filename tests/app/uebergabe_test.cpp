// The hand-over file: reading findings, therapies and the patient label,
// writing the results back, the atomic replacement of the file (also when the
// writer is killed half-way or a write stops short), the INI rules, the
// encodings (every untouched byte back), a pipe in the file's place and the
// texts and result targets that are refused. Fixtures in
// tests/fixtures/app/uebergabe/.
#include "app/uebergabe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "app/schreiben/schreiben.h"
#include "app/uebergabedatei.h"
#include "platform/uhr.h"
#include "tests/app/dateigrenze.h"
#include "tests/app/uebergabebytes.h"
#include "tests/app/profilleser.h"
#include "tests/app/testordner.h"
#include "tests/platform/leseeintraege.h"

namespace fs = std::filesystem;
using testhilfe::Lesen;
using testhilfe::Schreiben;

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
  bool MitAufrufZurueckgeben(const std::string& aufruf, tRueckgabeFehler* fehler = nullptr) {
    const std::string eingabe = "[Programm]\r\nAufruf=" + aufruf + "\r\n[Befund]\r\n19=f\r\n";
    const fs::path datei = ordner_ / "fall.ini";
    Schreiben(datei, eingabe);
    std::string b, t, p;
    EXPECT_TRUE(UebergabeLesen(eingabe, b, t, p)) << aufruf;
    tErfassung e;
    KuerzelUmschalten(e, "x", Position(19));
    return UebergabeSchreiben(datei.string(), e, Tmotor{}, fehler);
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

using testhilfe::ErsterAbschnittWert;
using testhilfe::MitDateigrenze;

// Runs `tun` and, should it still wait after five seconds, opens the pipe
// `fifo` for writing and closes it again, which ends any wait for a writer
// there: a regression fails instead of hanging. True when it had to.
bool OhneWartenAufPipe(const fs::path& fifo, const std::function<void()>& tun) {
  std::atomic<bool> fertig{false};
  std::atomic<bool> befreit{false};
  std::thread waechter([&] {
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fertig && std::chrono::steady_clock::now() < bis) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    while (!fertig) {
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        befreit = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  tun();
  fertig = true;
  waechter.join();
  return befreit;
}

// A file of tests/fixtures/app/uebergabe/.
std::string FixtureLesen(const std::string& name) {
  std::ifstream datei(std::string(PLAVO_FIXTURES) + "/app/uebergabe/" + name, std::ios::binary);
  EXPECT_TRUE(datei) << name;
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// An item of a Zahnreihe without its fill.
std::string FuellerOhne(const std::string& eintrag) { return EintragIstLeer(eintrag) ? std::string() : eintrag; }

// A Zahnreihe with the given codes at chart positions, `fuell` elsewhere.
std::string Reihe(const std::vector<std::pair<int, const char*>>& eintraege, char fuell) {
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

  // Every line of the practice stays where it stood; the finding the chart
  // adds follows the section's last key, the result sections stand in place
  // of their first section or at the end.
  EXPECT_EQ(Lesen(datei),
            "; Kommentar der Praxissoftware\r\n[Programm]\r\nAufrufer=PVS\r\n\r\n"
            "[Befund]\r\n30=ww\r\n19=f\r\n"
            "[Regelversorgung]\r\nStand=alt\r\n30=K\r\n"
            "[GOZ]\r\n2210=47;3\r\n"
            "[Patient]\r\nName=Eva Roth\r\n"
            "[Therapie]\r\n30=K\r\n\r\n"
            "[BEMA]\r\n91b=45,46;3\r\n98d=OK;1?\r\n\r\n"
            "[Festzuschuss]\r\n1.1=46;1\r\n4.9=OK;1?\r\n\r\n"
            "[Gleich-Anders]\r\n19=g\r\n\r\n");

  // The text as read stays the writer's source: a second write gives the same.
  const std::string einmal = Lesen(datei);
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, m));
  const std::string zweimal = Lesen(datei);
  EXPECT_EQ(zweimal, einmal);
  ASSERT_TRUE(UebergabeLesen(zweimal, b, t, p));
  EXPECT_EQ(b, Reihe({{19, "f"}, {30, "ww"}}, '.'));
  EXPECT_EQ(t, Reihe({{30, "K"}}, '+'));
  EXPECT_EQ(p, "Eva Roth");
  // No temporary file is left beside it.
  int dateien = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner_)) ++dateien;
  EXPECT_EQ(dateien, 1);
}

// The hand-back of a practice's file that belongs to another user and has
// a second name, by root (as CI runs the tests): the file keeps its owner,
// group and mode, and both names hold the case handed back.
TEST_F(Uebergabe, RueckgabeBehaeltBesitzerUndNamen) {
  if (::geteuid() != 0) {
    if (std::getenv("PLAVO_OHNE_ROOT") != nullptr) GTEST_SKIP() << "not root (PLAVO_OHNE_ROOT)";
    FAIL() << "this test gives the file to another user and needs root, as CI runs it";
  }
  const std::string eingabe = "[Befund]\r\n19=f\r\n";
  std::string b, p;
  const fs::path datei = Uebergeben(eingabe, b, p);
  fs::create_hard_link(datei, ordner_ / "zweit.ini");
  ASSERT_EQ(::chown(datei.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(datei.c_str(), 0600), 0);
  tErfassung e;
  KuerzelUmschalten(e, "x", Position(19));
  tRueckgabeFehler fehler;
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler)) << fehler.ursache;
  struct stat danach {};
  ASSERT_EQ(::stat(datei.c_str(), &danach), 0);
  EXPECT_EQ(danach.st_uid, 65534u);
  EXPECT_EQ(danach.st_gid, 65534u);
  EXPECT_EQ(danach.st_mode & 07777, 0600u);
  EXPECT_EQ(danach.st_nlink, 2u);
  EXPECT_EQ(Lesen(datei), "[Befund]\r\n19=x\r\n");
  EXPECT_EQ(Lesen(ordner_ / "zweit.ini"), "[Befund]\r\n19=x\r\n");
  EXPECT_EQ(Eintraege(ordner_), (std::vector<std::string>{"fall.ini", "zweit.ini"}));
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
  EXPECT_EQ(Lesen(ziel), "[Programm]\r\nAufruf=" + ziel.string() + "\r\n[Befund]\r\n19=x\r\n");
}

TEST_F(Uebergabe, FehlerBeimSpeichern) {
  tErfassung e;
  // Nothing read: nothing written.
  EXPECT_FALSE(UebergabeSchreiben((ordner_ / "nie.ini").string(), e, Tmotor{}));
  EXPECT_FALSE(fs::exists(ordner_ / "nie.ini"));
  // A folder that cannot be made (a file stands in its place): the cause
  // names it.
  Schreiben(ordner_ / "blockiert", "x");
  const std::string eingabe = "[Programm]\r\nAufruf=" + (ordner_ / "blockiert" / "a.aus").string() + "\r\n";
  Schreiben(ordner_ / "fall.ini", eingabe);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p));
  tRueckgabeFehler fehler;
  EXPECT_FALSE(UebergabeSchreiben((ordner_ / "fall.ini").string(), e, Tmotor{}, &fehler));
  EXPECT_EQ(fehler.art, tRueckgabeFehler::Art::nichtGespeichert);
  EXPECT_EQ(fehler.datei, (ordner_ / "blockiert" / "a.aus").string());
  EXPECT_EQ(fehler.ursache, "kann nicht angelegt werden: „" + (ordner_ / "blockiert").string() + "“ ist kein Ordner");
  EXPECT_EQ(Lesen(ordner_ / "blockiert"), "x");
  EXPECT_EQ(Lesen(ordner_ / "fall.ini"), eingabe);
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
    KuerzelUmschalten(e, "f", Position(19));
    ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{})) << art;
    EXPECT_EQ(Lesen(datei), bytes) << art;
    // Written in the file's encoding; the "Ł" of "Aufruf" comes back.
    const QString erwartet = eingabe + QStringLiteral("[Therapie]\r\n5=K\r\n\r\n");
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
    const QString erwartet = inhalt + QStringLiteral("[Therapie]\r\n29=K\r\n\r\n[Festzuschuss]\r\n4.9=OK\u00A7;1?\r\n\r\n");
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
    EXPECT_EQ(Lesen(datei), "[Programm]\r\nAufruf=" + aufruf + "\r\n[Befund]\r\n19=x\r\n") << aufruf;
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
  Schreiben(datei, eingabe);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p));
  tErfassung e;
  EXPECT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  EXPECT_EQ(Lesen(ordner_ / "ziel.aus"), eingabe);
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
    tRueckgabeFehler fehler;
    EXPECT_FALSE(MitAufrufZurueckgeben(aufruf, &fehler)) << aufruf;
    EXPECT_EQ(fehler.art, tRueckgabeFehler::Art::zielAbgewiesen) << aufruf;
    EXPECT_EQ(fehler.datei, aufruf);
    EXPECT_EQ(Lesen(datei), "[Programm]\r\nAufruf=" + aufruf + "\r\n[Befund]\r\n19=x\r\n") << aufruf;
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
    Schreiben(datei, eingabe);
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p)) << aufruf;
    tErfassung e;
    tRueckgabeFehler fehler;
    fehler.art = tRueckgabeFehler::Art::zielAbgewiesen;
    EXPECT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler)) << aufruf;
    EXPECT_EQ(fehler.art, tRueckgabeFehler::Art::keiner) << aufruf;
    EXPECT_EQ(Lesen(ordner_ / aufruf), eingabe) << aufruf;
    EXPECT_EQ(Lesen(datei), eingabe) << aufruf;
  }
  // A folder that cannot be made: a failed save, no refusal.
  Schreiben(ordner_ / "blockiert", "x");
  const std::string eingabe = "[Programm]\r\nAufruf=" + (ordner_ / "blockiert" / "a.aus").string() + "\r\n";
  Schreiben(datei, eingabe);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p));
  tErfassung e;
  tRueckgabeFehler fehler;
  EXPECT_FALSE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler));
  EXPECT_EQ(fehler.art, tRueckgabeFehler::Art::nichtGespeichert);
}

// What goes back of the practice's text: every line as it came, in the
// file's own encoding, also comments, empty lines, lines before the first
// section, a repeated section, blanks around "=", a line without "=" and
// line breaks of every kind.
TEST_F(Uebergabe, PraxistextKommtZeileFuerZeileZurueck) {
  struct Fall {
    const char* art;
    QString eingabe;
    plattform::Dateikodierung kodierung;
  };
  const QString eingabe = QStringLiteral(
      "vor der ersten Sektion\r\n; Kommentar\r\n[Patient]\r\n  Name  =  Zo\u00EB \u0141\u00F3d\u017A  \r\n"
      "\r\n;noch einer\r\nNotiz\r\n[Praxis]\r\nKennung = 7 ; kein Kommentar\r\n[patient]\r\nName=Zweite\r\n"
      "[Befund]\n19=f\r29=ww\r\n\r\n");
  const Fall faelle[] = {
      {"utf8", eingabe, plattform::Dateikodierung::utf8},
      {"utf16le", eingabe, plattform::Dateikodierung::utf16le},
      {"ansi", QString(eingabe).replace(QStringLiteral("\u0141\u00F3d\u017A"), QStringLiteral("L\u00F6d")),
       plattform::Dateikodierung::ansi},
  };
  const fs::path datei = ordner_ / "fall.ini";
  for (const Fall& f : faelle) {
    const std::string bytes = Kodiert(f.eingabe, f.kodierung);
    Schreiben(datei, bytes);
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(bytes, b, t, p)) << f.art;
    EXPECT_EQ(b, Reihe({{19, "f"}, {29, "ww"}}, '.')) << f.art;
    tErfassung e;
    KuerzelUmschalten(e, "f", Position(19));
    KuerzelUmschalten(e, "ww", Position(29));
    ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{})) << f.art;
    EXPECT_EQ(Lesen(datei), bytes) << f.art;
  }

  // The sample file comes back byte for byte, its comments included.
  const std::string beispiel = FixtureLesen("../../../../data/beispiele/uebergabe.ini");
  ASSERT_EQ(std::count(beispiel.begin(), beispiel.end(), ';'), 5);
  Schreiben(datei, beispiel);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(beispiel, b, t, p));
  tErfassung e;
  const Tplan befunde = ZahnreiheGeteilt(b);
  for (int pos = 1; pos <= 32; ++pos)
    if (!EintragIstLeer(befunde[pos])) KuerzelUmschalten(e, befunde[pos], Position(pos));
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  EXPECT_EQ(Lesen(datei), beispiel);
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
            "[Programm]\r\nAufruf=ergebnis/aus.ini\r\n[Befund]\r\n19=x\r\n");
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
    Schreiben(ordner_ / "fall.ini", eingabe);
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p)) << f.name;
    tErfassung e;
    ASSERT_TRUE(UebergabeSchreiben((ordner_ / "fall.ini").string(), e, Tmotor{})) << f.name;
    EXPECT_EQ(Lesen(ordner_ / "aus" / f.datei), eingabe) << f.name;
    EXPECT_EQ(Lesen(ordner_ / "fall.ini"), eingabe) << f.name;
  }
  int dateien = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner_ / "aus")) ++dateien;
  EXPECT_EQ(dateien, 3);
}

// A key twice in a section: the first value is read, both lines stay as
// they stood.
TEST_F(Uebergabe, DoppelterSchluesselErsterGiltBeideBleiben) {
  std::string b, p;
  const std::string text =
      "[Befund]\r\n5=kw\r\n5=kw\r\n[Patient]\r\nName=Eva Roth\r\nName=Erika Muster\r\n"
      "[Regelversorgung]\r\nStand=1\r\nStand=2\r\n";
  const fs::path datei = Uebergeben(text, b, p);
  EXPECT_EQ(b, Reihe({{5, "kw"}}, '.'));
  EXPECT_EQ(p, "Eva Roth");
  EXPECT_TRUE(UebergabeUngelesen().empty());
  tErfassung e;
  KuerzelUmschalten(e, "kw", Position(5));
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  EXPECT_EQ(Lesen(datei), text);
}

// The values of [Befund] and [Therapie] the chart does not take: a value is
// taken only when it is empty or exactly one code that the chart's list of
// its section offers at its tooth (either code set); every other value stays
// at its own position, and the reader lists what it left out (grund,
// section, position, key, value).
TEST_F(Uebergabe, UngeleseneWerteBenannt) {
  struct Fall {
    std::string text;
    std::vector<std::pair<int, const char*>> befunde, therapien;
    std::string ungelesen;  // "grund befund position schluessel=wert;" each
  };
  std::vector<Fall> faelle = {
      {"[Befund]\r\n5=kw,x\r\n19=f\r\n29=ww\r\n", {{19, "f"}, {29, "ww"}}, {}, "keinKuerzel B 5 5=kw,x;"},
      {"[Befund]\r\n5=kw\r\n19=f\r\n29=ww,kw\r\n", {{5, "kw"}, {19, "f"}}, {}, "keinKuerzel B 29 29=ww,kw;"},
      {"[Befund]\r\n5=kw\r\n19=f,,ww\r\n29=ww\r\n", {{5, "kw"}, {29, "ww"}}, {}, "keinKuerzel B 19 19=f,,ww;"},
      {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=B,K\r\n20=K\r\n", {{19, "f"}}, {{20, "K"}},
       "keinKuerzel T 19 19=B,K;"},
      {"[Befund]\r\n19=\"f\r\n20=k\tw\r\n21=k^w\r\n22=k w\r\n", {}, {},
       "keinKuerzel B 19 19=\"f;keinKuerzel B 20 20=k\tw;keinKuerzel B 21 21=k^w;keinKuerzel B 22 22=k w;"},
      {"[Befund]\r\n19=f\r\n19=ww\r\n19=f\r\n", {{19, "f"}}, {}, "weitererWert B 19 19=ww;"},
      {"[Befund]\r\n19=\r\n19=ww\r\n", {}, {}, "weitererWert B 19 19=ww;"},
      {"[Befund]\r\n19=g\r\n19=\r\n19=.\r\n19=f\r\n", {}, {}, "weitererWert B 19 19=f;"},
      {"[Befund]\r\n5=kw\r\n19=f\r\n[Programm]\r\n[befund]\r\n30=f\r\n33=x\r\n", {{5, "kw"}, {19, "f"}}, {},
       "zweiteSektion B 30 30=f;zweiteSektion B 0 33=x;"},
      {"[Befund]\r\n0=f\r\n33=f\r\n-1=f\r\n99999999999999999999=f\r\n19=f\r\n05=x\r\n34=\r\n", {{19, "f"}}, {},
       "keinZahn B 0 0=f;keinZahn B 0 33=f;keinZahn B 0 -1=f;keinZahn B 0 99999999999999999999=f;"
       "keinZahn B 0 05=x;"},
      {"[Therapie]\r\n29=K\r\n[Befund]\r\n29=WW\r\n29=ww\r\n5=kw\r\n", {{5, "kw"}}, {{29, "K"}},
       "keinKuerzel B 29 29=WW;weitererWert B 29 29=ww;"},
      {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=b\r\n", {{19, "f"}}, {}, "keinKuerzel T 19 19=b;"},
      {"[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", {{5, "kw"}, {19, "f"}, {29, "ww"}}, {}, ""},
      // Blanks and tabs around a value are no part of it; "g", "." and "+"
      // are the empty entry.
      {"[Befund]\r\n19= \tf \t\r\n20=g\r\n21=.\r\n[Therapie]\r\n19=\tB \r\n20=+\r\n", {{19, "f"}}, {{19, "B"}}, ""},
      // What the list of the tooth offers: "pw" not on an incisor, "A" not on
      // a premolar, "ABV" on an incisor only; codes of both sets.
      {"[Befund]\r\n8=pw\r\n19=pw\r\n20=skw\r\n21=sw\r\n22=i\r\n[Therapie]\r\n5=A\r\n6=A\r\n7=ABV\r\n11=ABV\r\n",
       {{19, "pw"}, {20, "skw"}, {21, "sw"}, {22, "i"}}, {{6, "A"}, {7, "ABV"}},
       "keinKuerzel T 5 5=A;keinKuerzel B 8 8=pw;keinKuerzel T 11 11=ABV;"},
      {"[Befund]\r\n19=wsa\r\n20=G\r\n[Therapie]\r\n19=g\r\n20=k\r\n21=SB\r\n", {}, {},
       "keinKuerzel B 19 19=wsa;keinKuerzel T 19 19=g;keinKuerzel B 20 20=G;keinKuerzel T 20 20=k;"
       "keinKuerzel T 21 21=SB;"},
      // A therapy is taken only when the list of the finding taken at its
      // tooth offers it (either set); without a finding, the list of the
      // chart's empty entry.
      {"[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=B\r\n29=K\r\n", {{3, "k"}, {29, "ww"}}, {{29, "K"}},
       "keinKuerzel T 3 3=B;"},
      {"[Befund]\r\n19=f\r\n20=f\r\n[Therapie]\r\n19=B\r\n20=K\r\n", {{19, "f"}, {20, "f"}}, {{19, "B"}},
       "keinKuerzel T 20 20=K;"},
      {"[Befund]\r\n19=sew\r\n20=sw\r\n21=x\r\n[Therapie]\r\n19=SB\r\n20=SR\r\n21=SE\r\n",
       {{19, "sew"}, {20, "sw"}, {21, "x"}}, {{19, "SB"}, {20, "SR"}, {21, "SE"}}, ""},
      {"[Befund]\r\n18=i\r\n19=f\r\n20=i\r\n[Therapie]\r\n18=SK\r\n19=SB\r\n20=SO\r\n",
       {{18, "i"}, {19, "f"}, {20, "i"}}, {{18, "SK"}, {19, "SB"}, {20, "SO"}}, ""},
      {"[Befund]\r\n19=fww\r\n20=fww\r\n[Therapie]\r\n19=B\r\n20=K\r\n21=B\r\n22=K\r\n", {},
       {{20, "K"}, {22, "K"}},
       "keinKuerzel B 19 19=fww;keinKuerzel T 19 19=B;keinKuerzel B 20 20=fww;keinKuerzel T 21 21=B;"},
      {"[Befund]\r\n6=i\r\n11=ww\r\n[Therapie]\r\n6=A\r\n11=A\r\n", {{6, "i"}, {11, "ww"}}, {{11, "A"}},
       "keinKuerzel T 6 6=A;"},
      {"[Befund]\r\n3=k\r\n[Therapie]\r\n3=B\r\n3=B\r\n3=K\r\n[Therapie]\r\n3=B\r\n", {{3, "k"}}, {},
       "keinKuerzel T 3 3=B;weitererWert T 3 3=K;zweiteSektion T 3 3=B;"},
  };
  // Values that are not one code, at key 19 (tooth 36) beside 5=kw and
  // 29=ww: none is taken, none moves another tooth.
  for (const std::string wert : {"ff", "f*2", "fww", "f.3", "f 46 f", "f46f", "f-ww", "f +okdeck", "f(+praxis)",
                                 "f\x01", "f\"", "f\"x", "f\x7F", "\x01" "f", "f\x0B", "36 f", "F", "f;ww"})
    faelle.push_back({"[Befund]\r\n5=kw\r\n19=" + wert + "\r\n29=ww\r\n", {{5, "kw"}, {29, "ww"}}, {},
                      "keinKuerzel B 19 19=" + wert + ";"});
  const auto grund = [](tUngelesenerWert::Grund g) {
    switch (g) {
      case tUngelesenerWert::Grund::keinKuerzel: return "keinKuerzel";
      case tUngelesenerWert::Grund::weitererWert: return "weitererWert";
      case tUngelesenerWert::Grund::keinZahn: return "keinZahn";
      case tUngelesenerWert::Grund::zweiteSektion: return "zweiteSektion";
      case tUngelesenerWert::Grund::keinAbschnitt: return "keinAbschnitt";
      case tUngelesenerWert::Grund::nachKopf: return "nachKopf";
    }
    return "?";
  };
  for (const Fall& f : faelle) {
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(f.text, b, t, p)) << f.text;
    EXPECT_EQ(b, Reihe(f.befunde, '.')) << f.text;
    EXPECT_EQ(t, Reihe(f.therapien, '+')) << f.text;
    std::string liste;
    for (const tUngelesenerWert& w : UebergabeUngelesen())
      liste += std::string(grund(w.grund)) + (w.befund ? " B " : " T ") + std::to_string(w.position) + " " +
               w.schluessel + "=" + w.wert + ";";
    EXPECT_EQ(liste, f.ungelesen) << f.text;
  }
}

// The hand-back rewrites only the first line of a key "1" to "32" of the
// first [Befund] and [Therapie], and only where the chart differs from what
// was read there; a code for a key the section lacks follows its last key
// line. Every other line stays byte for byte where it stood (further lines of
// a key, keys outside "1" to "32", second sections, blank values, comments),
// in the file's own line breaks; a reader of each key's first value then
// finds exactly the chart's case.
TEST_F(Uebergabe, RueckgabeSchreibtNurErsteZeilen) {
  struct Fall {
    const char* text;
    std::vector<std::pair<const char*, int>> eingegeben;  // codes the user then enters
    const char* zurueck;
  };
  const Fall faelle[] = {
      {"[Befund]\r\n5=kw\r\n29=WW\r\n", {}, "[Befund]\r\n5=kw\r\n29=\r\n"},
      {"[Befund]\r\n5=kw\r\n29=WW\r\n", {{"ww", 29}}, "[Befund]\r\n5=kw\r\n29=ww\r\n"},
      {"[Befund]\r\n29=ww,kw\r\n5=kw\r\n", {{"K", 5}}, "[Befund]\r\n29=\r\n5=kw\r\n[Therapie]\r\n5=K\r\n\r\n"},
      // A further line of a key stays a further line.
      {"[Befund]\r\n5=kw\r\n19=\r\n19=ww\r\n29=ww\r\n", {{"f", 19}}, "[Befund]\r\n5=kw\r\n19=f\r\n19=ww\r\n29=ww\r\n"},
      {"[Befund]\r\n19=f\r\n19=ww\r\n", {}, "[Befund]\r\n19=f\r\n19=ww\r\n"},
      {"[Befund]\r\n19=f\r\n19=ww\r\n", {{"kw", 19}}, "[Befund]\r\n19=kw\r\n19=ww\r\n"},
      {"[Befund]\r\n19=g\r\n19=f\r\n", {}, "[Befund]\r\n19=g\r\n19=f\r\n"},
      {"[Befund]\r\n19=g\r\n19=f\r\n", {{"kw", 19}}, "[Befund]\r\n19=kw\r\n19=f\r\n"},
      {"[Befund]\r\n29=ww\r\n[Therapie]\r\n29=.\r\n[Therapie]\r\n29=K\r\n", {},
       "[Befund]\r\n29=ww\r\n[Therapie]\r\n29=.\r\n[Therapie]\r\n29=K\r\n"},
      {"[Befund]\r\n29=ww\r\n[Therapie]\r\n29=.\r\n[Therapie]\r\n29=K\r\n", {{"K", 29}},
       "[Befund]\r\n29=ww\r\n[Therapie]\r\n29=K\r\n[Therapie]\r\n29=K\r\n"},
      // Keys outside 1-32 and blank values stay where they stood.
      {"[Befund]\r\n33=f\r\n19=f\r\n0=x\r\n20=\r\n", {{"kw", 19}}, "[Befund]\r\n33=f\r\n19=kw\r\n0=x\r\n20=\r\n"},
      {"[Befund]\r\n33=f\r\n19=f\r\n0=x\r\n20=\r\n", {{"kw", 20}}, "[Befund]\r\n33=f\r\n19=f\r\n0=x\r\n20=kw\r\n"},
      // A second section stays; a code the first lacks joins the first.
      {"[Befund]\r\n19=f\r\n[Patient]\r\nName=Eva Roth\r\n[Befund]\r\n30=f\r\n31=x\r\n", {{"ww", 31}},
       "[Befund]\r\n19=f\r\n31=ww\r\n[Patient]\r\nName=Eva Roth\r\n[Befund]\r\n30=f\r\n31=x\r\n"},
      {"[Befund]\r\n19=f\r\n[Befund]\r\n30=f\r\n", {{"g", 19}}, "[Befund]\r\n19=\r\n[Befund]\r\n30=f\r\n"},
      {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=B,K\r\n", {{"B", 19}}, "[Befund]\r\n19=f\r\n[Therapie]\r\n19=B\r\n"},
      // Line breaks, blanks, comments and lines before the first section.
      {"[Befund]\n5=kw\n", {{"f", 19}}, "[Befund]\n5=kw\n19=f\n"},
      {"[Befund]\r5=kw\r", {{"f", 19}}, "[Befund]\r5=kw\r19=f\r"},
      {"[Befund]\r\n5=kw", {{"f", 19}}, "[Befund]\r\n5=kw\r\n19=f\r\n"},
      {"[Befund]\r\n5=kw", {{"kw", 5}, {"x", 5}}, "[Befund]\r\n5=x"},
      {"[Befund]\r\n 21 = ww \r\n22\r\n", {}, "[Befund]\r\n 21 = ww \r\n22\r\n"},
      {"[Befund]\r\n 21 = ww \r\n22\r\n", {{"kw", 21}, {"f", 22}}, "[Befund]\r\n 21 = kw\r\n22=f\r\n"},
      {"; Praxis\r\nvorher=1\r\n[Befund]\r\n; Zahn 36\r\n19=f\r\n\r\n;Ende\r\n[Therapie]\r\n", {{"x", 19}, {"f", 20}},
       "; Praxis\r\nvorher=1\r\n[Befund]\r\n; Zahn 36\r\n19=x\r\n20=f\r\n\r\n;Ende\r\n[Therapie]\r\n"},
      {"[Patient]\r\nName=Eva\r\n", {{"f", 19}, {"B", 19}}, "[Patient]\r\nName=Eva\r\n[Befund]\r\n19=f\r\n\r\n"
                                                         "[Therapie]\r\n19=B\r\n\r\n"},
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
    // Each key's first value is the chart's.
    Tplan chartBefunde, chartTherapien;
    BefundeJePosition(e, chartBefunde);
    TherapienJePosition(e, chartTherapien);
    UebergabeZuruecksetzen();
    ASSERT_TRUE(UebergabeLesen(Lesen(datei), b, t, p)) << f.text;
    const Tplan zurueckB = ZahnreiheGeteilt(b), zurueckT = ZahnreiheGeteilt(t);
    for (int pos = 1; pos <= 32; ++pos) {
      bool ungelesen = false;
      for (const tUngelesenerWert& w : UebergabeUngelesen())
        ungelesen |= w.position == pos && w.grund == tUngelesenerWert::Grund::keinKuerzel;
      EXPECT_FALSE(ungelesen) << f.text << " " << pos;
      EXPECT_EQ(FuellerOhne(zurueckB[pos]), chartBefunde[pos]) << f.text << " " << pos;
      EXPECT_EQ(FuellerOhne(zurueckT[pos]), chartTherapien[pos]) << f.text << " " << pos;
    }
  }
}

// The result sections are the program's: their first section is rewritten in
// place (comments in it stay), [Regelversorgung] keeps its keys other than
// "1" to "32", a second section of such a name stays as it was, and a
// section without new keys goes. Writing twice gives the same.
TEST_F(Uebergabe, ErgebnissektionenAnIhremPlatz) {
  const std::string text =
      "[BEMA]\r\n; alt\r\n19=36;1\r\n91b=46;1\r\n[Regelversorgung]\r\nStand=1\r\n5=K\r\n5=B\r\n19=E\r\n"
      "[GOZ]\r\n2210=47;3\r\n[Festzuschuss]\r\n1.1=46;1\r\n[Praxis]\r\nx=1\r\n[bema]\r\n91b=alt\r\n";
  const fs::path datei = ordner_ / "fall.ini";
  Schreiben(datei, text);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(text, b, t, p));
  tErfassung e;
  Tmotor m;
  m.zeigeplan = Reihe({{5, "K"}, {6, "K+"}}, '+');
  m.BEMA_Pflicht = {{"46", "1", "91b", "", "Krone"}};
  m.FEZ = {{"46", "1", "1.1", "100.00", ""}, {"46", "1", "1.3", "100.00", ""}, {"46", "2", "1.1", "", ""}};
  const std::string erwartet =
      "[BEMA]\r\n; alt\r\n91b=46;1\r\n[Regelversorgung]\r\nStand=1\r\n5=K\r\n6=K\r\n"
      "[Festzuschuss]\r\n1.1=46;2\r\n1.3=46;1\r\n[Praxis]\r\nx=1\r\n[bema]\r\n91b=alt\r\n";
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, m));
  EXPECT_EQ(Lesen(datei), erwartet);
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, m));
  EXPECT_EQ(Lesen(datei), erwartet);
}

// A hand-over file that differs from what was read when the hand-back comes
// (another patient written there, the file gone or a folder in its place)
// is not written, nor is a result file: the practice's file stays as it
// now is. The program's own earlier write does not count as a change.
TEST_F(Uebergabe, GeaenderteDateiWirdNichtUeberschrieben) {
  const std::string erika = "[Patient]\r\nVorname=Erika\r\n[Befund]\r\n19=f\r\n";
  const std::string hans = "[Patient]\r\nVorname=Hans\r\n[Befund]\r\n19=f\r\n";
  struct Fall {
    const char* art;
    std::function<void(const fs::path&)> aendern;
  };
  const Fall faelle[] = {
      {"anderer Patient", [&](const fs::path& d) { Schreiben(d, hans); }},
      {"ein Byte mehr", [&](const fs::path& d) { Schreiben(d, erika + "\n"); }},
      {"entfernt", [](const fs::path& d) { fs::remove(d); }},
      {"Ordner", [](const fs::path& d) {
         fs::remove(d);
         fs::create_directory(d);
       }},
  };
  for (const bool mitAufruf : {false, true}) {
    for (const Fall& f : faelle) {
      fs::remove_all(ordner_);
      fs::create_directories(ordner_);
      const fs::path datei = ordner_ / "fall.ini";
      const fs::path ziel = ordner_ / "ergebnis.aus";
      const std::string text = (mitAufruf ? "[Programm]\r\nAufruf=" + ziel.string() + "\r\n" : std::string()) + erika;
      Schreiben(datei, text);
      std::string b, t, p;
      ASSERT_TRUE(UebergabeLesen(text, b, t, p)) << f.art;
      f.aendern(datei);
      std::string vorher;
      const bool lesbar = fs::is_regular_file(datei) && UebergabeDateiLesen(datei.string(), vorher);
      tErfassung e;
      KuerzelUmschalten(e, "x", Position(19));
      tRueckgabeFehler fehler;
      EXPECT_FALSE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler)) << f.art;
      EXPECT_EQ(fehler.art, tRueckgabeFehler::Art::geaendert) << f.art;
      EXPECT_EQ(fehler.datei, datei.string()) << f.art;
      if (lesbar) {
        EXPECT_EQ(Lesen(datei), vorher) << f.art;
      }
      EXPECT_FALSE(fs::exists(ziel)) << f.art;
    }
  }
  // The same bytes written anew are the same file; after the program's own
  // write (a refused result target) a second hand-back still writes.
  const fs::path datei = ordner_ / "fall.ini";
  fs::remove_all(datei);
  const std::string text = "[Programm]\r\nAufruf=C:\\erg.aus\r\n" + erika;
  Schreiben(datei, text);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(text, b, t, p));
  Schreiben(datei, text);
  tErfassung e;
  KuerzelUmschalten(e, "x", Position(19));
  tRueckgabeFehler fehler;
  EXPECT_FALSE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler));
  EXPECT_EQ(fehler.art, tRueckgabeFehler::Art::zielAbgewiesen);
  EXPECT_FALSE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler));
  EXPECT_EQ(fehler.art, tRueckgabeFehler::Art::zielAbgewiesen);
  EXPECT_EQ(Lesen(datei), "[Programm]\r\nAufruf=C:\\erg.aus\r\n[Patient]\r\nVorname=Erika\r\n[Befund]\r\n19=x\r\n");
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

// A line that begins with "[" but is no header ("[Befund": no closing
// bracket), or a header whose name holds "]" or ";" ("[Befund]]",
// "[Therapie ; Plan]"), begins no section: its key lines are read
// as no section's, not as keys of the section before it, and the reader
// lists them (or the line alone when no key line follows) with the line,
// their tooth when the line's name is Befund or Therapie. A text whose only
// section is such a line is still a hand-over.
TEST_F(Uebergabe, FremdeAbschnittskoepfeBenannt) {
  struct Fall {
    std::string text;
    std::vector<std::pair<int, const char*>> befunde, therapien;
    std::string ungelesen;  // "befund position schluessel=wert <kopf> praxis;" each
    std::string patient;
    std::string aufruf;
  };
  const Fall faelle[] = {
      {"[Befund]] ; vom Praxisprogramm\r\n3=k\r\n29=ww\r\n", {}, {},
       "B 3 3=k <[Befund]] ; vom Praxisprogramm>;B 29 29=ww <[Befund]] ; vom Praxisprogramm>;", "", ""},
      {"[Patient]\r\nName=Eva\r\n[Befund\r\n3=k\r\n", {}, {}, "B 3 3=k <[Befund>;", "Eva", ""},
      {"[Therapie]\r\n29=K\r\n[Befund]] ; x\r\n3=k\r\n29=ww\r\n", {}, {{29, "K"}},
       "B 3 3=k <[Befund]] ; x>;B 29 29=ww <[Befund]] ; x>;", "", ""},
      {"[Befund]\r\n19=f\r\n[Therapie ; Plan]\r\n19=B\r\n", {{19, "f"}}, {}, "T 19 19=B <[Therapie ; Plan]>;", "", ""},
      {"[Befund]\r\n19=f\r\n[ Therapie ;\r\n19=B\r\n", {{19, "f"}}, {}, "T 19 19=B <[ Therapie ;>;", "", ""},
      {"[Befund]\r\n19=f\r\n[Befund ; leer\r\n", {{19, "f"}}, {}, "B 0 = <[Befund ; leer>;", "", ""},
      // Keys of another section's name name no tooth; they are not read
      // into [Patient] or [Programm] either.
      {"[Patient]\r\nVorname=Eva\r\n[Patient ; neu\r\nName=Max\r\n[Befund]\r\n19=f\r\n", {{19, "f"}}, {},
       "B 0 Name=Max <[Patient ; neu> praxis;", "Eva  *?\?.?\?.?\?\?\? (?\?)", ""},
      {"[Programm]\r\n[Programm]] ; x\r\nAufruf=/tmp/anders.ini\r\n[Befund]\r\n19=f\r\n", {{19, "f"}}, {},
       "B 0 Aufruf=/tmp/anders.ini <[Programm]] ; x> praxis;", "", ""},
      // Comments and blank lines under such a line name nothing; the next
      // header ends it.
      {"[Befund]] ; x\r\n; 5=kw\r\n\r\n[Befund]\r\n5=kw\r\n", {{5, "kw"}}, {}, "B 0 = <[Befund]] ; x>;", "", ""},
      // A header with blanks after its bracket is a header.
      {"[Befund]  \t\r\n19=f\r\n", {{19, "f"}}, {}, "", "", ""},
  };
  for (const Fall& f : faelle) {
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(f.text, b, t, p)) << f.text;
    EXPECT_TRUE(IstUebergabeText(f.text)) << f.text;
    EXPECT_EQ(b, Reihe(f.befunde, '.')) << f.text;
    EXPECT_EQ(t, Reihe(f.therapien, '+')) << f.text;
    std::string liste;
    for (const tUngelesenerWert& w : UebergabeUngelesen()) {
      EXPECT_EQ(w.grund, tUngelesenerWert::Grund::keinAbschnitt) << f.text;
      liste += std::string(w.befund ? "B " : "T ") + std::to_string(w.position) + " " + w.schluessel + "=" + w.wert +
               " <" + w.kopf + ">" + (w.praxisabschnitt ? " praxis" : "") + ";";
    }
    EXPECT_EQ(liste, f.ungelesen) << f.text;
    EXPECT_EQ(p, f.patient) << f.text;
    EXPECT_EQ(UebergabeAufruf(), f.aufruf) << f.text;
  }
}

// The spellings of a header, each in a file whose [Befund] (or [Therapie])
// holds 16 "k" (or "K"), the chart changed to 16 "kw" (or "KV") and handed
// back. Wants written out per spelling: what reading takes and leaves out,
// the file afterwards, and what a reader taking the first section of the
// name (as the profile functions do) then finds at 16: the chart's code,
// never the file's old one. A header followed by a comment, with blanks or
// tabs inside its brackets or in another case is that section, read and
// rewritten in place; a misspelt one ("]]", a ";" or "]" inside the name)
// or one never closed is named, left as it stands, and the chart's case
// goes into a section of its own that such a reader finds first. Text after
// a header's "]" that is no comment ("[Befund] 19=f", "[Befund]x") is read
// by no one: named, at the tooth its key names in [Befund] or [Therapie],
// and left as it stands, while the header is its section all the same.
TEST_F(Uebergabe, AbschnittskopfSchreibweisen) {
  struct Fall {
    std::string text;
    std::vector<std::pair<int, const char*>> befunde, therapien;  // what reading takes
    // "B|T position kopf;" each; text after the "]" as
    // "B|T position kopf >kopfrest (schluessel=wert);"
    const char* ungelesen;
    std::vector<std::pair<const char*, int>> schema;  // the chart handed back
    std::string zurueck;    // the file afterwards
    const char* sektion;    // the section looked at by the reader
    const char* wert;       // what it finds at the key
    const char* schluessel = "3";
  };
  const std::vector<std::pair<const char*, int>> kw = {{"kw", 3}};
  const Fall faelle[] = {
      {"[Befund]\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "[Befund]\r\n3=kw\r\n", "Befund", "kw"},
      {"[Befund] ; vom Praxisprogramm\r\n3=k\r\n", {{3, "k"}}, {}, "", kw,
       "[Befund] ; vom Praxisprogramm\r\n3=kw\r\n", "Befund", "kw"},
      {"[Befund];x\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "[Befund];x\r\n3=kw\r\n", "Befund", "kw"},
      {"\t[Befund]\t; x\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "\t[Befund]\t; x\r\n3=kw\r\n", "Befund", "kw"},
      {"[ Befund ]\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "[ Befund ]\r\n3=kw\r\n", "Befund", "kw"},
      {"[\tBefund\t]\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "[\tBefund\t]\r\n3=kw\r\n", "Befund", "kw"},
      {"[BEFUND]\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "[BEFUND]\r\n3=kw\r\n", "Befund", "kw"},
      {"[befund] ; x\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "[befund] ; x\r\n3=kw\r\n", "Befund", "kw"},
      // Misspelt or never closed: named, and left as it stands.
      {"[Befund]]\r\n3=k\r\n", {}, {}, "B 3 [Befund]];", kw, "[Befund]]\r\n3=k\r\n[Befund]\r\n3=kw\r\n\r\n",
       "Befund", "kw"},
      {"[Befund]] ; x\r\n3=k\r\n", {}, {}, "B 3 [Befund]] ; x;", kw,
       "[Befund]] ; x\r\n3=k\r\n[Befund]\r\n3=kw\r\n\r\n", "Befund", "kw"},
      {"[Befund ; x]\r\n3=k\r\n", {}, {}, "B 3 [Befund ; x];", kw, "[Befund ; x]\r\n3=k\r\n[Befund]\r\n3=kw\r\n\r\n",
       "Befund", "kw"},
      {"[Befund] ; [alt]\r\n3=k\r\n", {}, {}, "B 3 [Befund] ; [alt];", kw,
       "[Befund] ; [alt]\r\n3=k\r\n[Befund]\r\n3=kw\r\n\r\n", "Befund", "kw"},
      {"[Befund\r\n3=k\r\n", {}, {}, "B 3 [Befund;", kw, "[Befund\r\n3=k\r\n[Befund]\r\n3=kw\r\n\r\n", "Befund", "kw"},
      // A therapy section's header the same way.
      {"[Befund]\r\n3=k\r\n[Therapie] ; Plan\r\n3=K\r\n", {{3, "k"}}, {{3, "K"}}, "", {{"k", 3}, {"KV", 3}},
       "[Befund]\r\n3=k\r\n[Therapie] ; Plan\r\n3=KV\r\n", "Therapie", "KV"},
      {"[Befund]\r\n3=k\r\n[ THERAPIE ]\r\n3=K\r\n", {{3, "k"}}, {{3, "K"}}, "", {{"k", 3}, {"KV", 3}},
       "[Befund]\r\n3=k\r\n[ THERAPIE ]\r\n3=KV\r\n", "Therapie", "KV"},
      {"[Befund]\r\n3=k\r\n[Therapie]]\r\n3=K\r\n", {{3, "k"}}, {}, "T 3 [Therapie]];", {{"k", 3}, {"KV", 3}},
       "[Befund]\r\n3=k\r\n[Therapie]]\r\n3=K\r\n[Therapie]\r\n3=KV\r\n\r\n", "Therapie", "KV"},
      // Text after the "]": named and held at its tooth, the line as it
      // stands; a code entered there goes into the section as a key line.
      {"[Befund] 19=f\r\n3=k\r\n", {{3, "k"}}, {}, "B 19 [Befund] 19=f >19=f (19=f);", kw,
       "[Befund] 19=f\r\n3=kw\r\n", "Befund", "kw"},
      {"[Befund] 19=f\r\n3=k\r\n", {{3, "k"}}, {}, "B 19 [Befund] 19=f >19=f (19=f);", {{"kw", 3}, {"f", 19}},
       "[Befund] 19=f\r\n3=kw\r\n19=f\r\n", "Befund", "f", "19"},
      {"[Befund]19=f\r\n3=k\r\n", {{3, "k"}}, {}, "B 19 [Befund]19=f >19=f (19=f);", kw,
       "[Befund]19=f\r\n3=kw\r\n", "Befund", "kw"},
      {"[Befund]\t19=f\t\r\n3=k\r\n", {{3, "k"}}, {}, "B 19 [Befund]\t19=f >19=f (19=f);", kw,
       "[Befund]\t19=f\t\r\n3=kw\r\n", "Befund", "kw"},
      {"\t[Befund]\t19 = f ; x\r\n3=k\r\n", {{3, "k"}}, {}, "B 19 [Befund]\t19 = f ; x >19 = f ; x (19=f ; x);", kw,
       "\t[Befund]\t19 = f ; x\r\n3=kw\r\n", "Befund", "kw"},
      {"[Befund] x\r\n3=k\r\n", {{3, "k"}}, {}, "B 0 [Befund] x >x (x=);", kw, "[Befund] x\r\n3=kw\r\n", "Befund",
       "kw"},
      {"[Befund]\tx\r\n3=k\r\n", {{3, "k"}}, {}, "B 0 [Befund]\tx >x (x=);", kw, "[Befund]\tx\r\n3=kw\r\n",
       "Befund", "kw"},
      {"[Befund] 3=f\r\n3=k\r\n", {{3, "k"}}, {}, "B 3 [Befund] 3=f >3=f (3=f);", kw, "[Befund] 3=f\r\n3=kw\r\n",
       "Befund", "kw"},
      // A comment after the "]" says nothing.
      {"[Befund] ; 19=f\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "[Befund] ; 19=f\r\n3=kw\r\n", "Befund", "kw"},
      {"[Befund]\t;19=f\r\n3=k\r\n", {{3, "k"}}, {}, "", kw, "[Befund]\t;19=f\r\n3=kw\r\n", "Befund", "kw"},
      // In [Therapie] a therapy; on a misspelt header beside its values; on
      // a second section's header; on another section's header without a
      // tooth; on a result section the hand-back empties, whose header stays.
      {"[Befund]\r\n3=k\r\n[Therapie] 3=KV\r\n3=K\r\n", {{3, "k"}}, {{3, "K"}}, "T 3 [Therapie] 3=KV >3=KV (3=KV);",
       {{"k", 3}, {"KV", 3}}, "[Befund]\r\n3=k\r\n[Therapie] 3=KV\r\n3=KV\r\n", "Therapie", "KV"},
      {"[Befund]] 19=f\r\n3=k\r\n", {}, {}, "B 3 [Befund]] 19=f;B 19 [Befund]] 19=f >19=f (19=f);", kw,
       "[Befund]] 19=f\r\n3=k\r\n[Befund]\r\n3=kw\r\n\r\n", "Befund", "kw"},
      {"[Befund]\r\n3=k\r\n[Befund] 19=f\r\n19=x\r\n", {{3, "k"}}, {},
       "B 19 [Befund] 19=f >19=f (19=f);B 19 ;", kw, "[Befund]\r\n3=kw\r\n[Befund] 19=f\r\n19=x\r\n", "Befund",
       "kw"},
      {"[Patient] Name=Max\r\n[Befund]\r\n3=k\r\n", {{3, "k"}}, {}, "B 0 [Patient] Name=Max >Name=Max (Name=Max);",
       kw, "[Patient] Name=Max\r\n[Befund]\r\n3=kw\r\n", "Befund", "kw"},
      {"[Befund]\r\n3=k\r\n[BEMA] 01=x\r\n01=y\r\n", {{3, "k"}}, {}, "B 0 [BEMA] 01=x >01=x (01=x);", kw,
       "[Befund]\r\n3=kw\r\n[BEMA] 01=x\r\n", "BEMA", "-", "01"},
      {"[Befund]\r\n3=k\r\n[BEMA] ; 01=x\r\n01=y\r\n", {{3, "k"}}, {}, "", kw, "[Befund]\r\n3=kw\r\n", "BEMA",
       "-", "01"},
  };
  for (const Fall& f : faelle) {
    std::string b, p;
    const fs::path datei = Uebergeben(f.text, b, p);
    EXPECT_EQ(b, Reihe(f.befunde, '.')) << f.text;
    std::string t;
    UebergabeZuruecksetzen();
    ASSERT_TRUE(UebergabeLesen(f.text, b, t, p)) << f.text;
    EXPECT_EQ(t, Reihe(f.therapien, '+')) << f.text;
    std::string liste;
    for (const tUngelesenerWert& w : UebergabeUngelesen()) {
      liste += std::string(w.befund ? "B " : "T ") + std::to_string(w.position) + " " + w.kopf;
      if (w.grund == tUngelesenerWert::Grund::nachKopf)
        liste += " >" + w.kopfrest + " (" + w.schluessel + "=" + w.wert + ")";
      liste += ";";
    }
    EXPECT_EQ(liste, f.ungelesen) << f.text;
    tErfassung e;
    for (const auto& [code, pos] : f.schema) KuerzelUmschalten(e, code, Position(pos));
    tRueckgabeFehler fehler;
    ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler)) << f.text << fehler.ursache;
    const std::string zurueck = Lesen(datei);
    EXPECT_EQ(zurueck, f.zurueck) << f.text;
    EXPECT_EQ(ErsterAbschnittWert(zurueck, f.sektion, f.schluessel), f.wert) << f.text;
  }
}

// The hand-back leaves every line of a section reading does not take as it
// stands: the section before it ends at its line (its keys are rewritten
// there only), and the chart's findings go into a [Befund] of their own.
TEST_F(Uebergabe, FremderAbschnittBleibtBeimSchreiben) {
  struct Fall {
    const char* text;
    const char* zurueck;
  };
  const Fall faelle[] = {
      {"[BEMA]\r\n01=x\r\n[Befund]]\r\n3=k\r\n29=ww\r\n",
       "[Befund]]\r\n3=k\r\n29=ww\r\n[Befund]\r\n19=f\r\n\r\n"},
      {"[Regelversorgung]\r\n3=K\r\n[Befund\r\n3=k\r\n",
       "[Regelversorgung]\r\n[Befund\r\n3=k\r\n[Befund]\r\n19=f\r\n\r\n"},
      {"[Befund]\r\n[Befund ; x\r\n3=k\r\n", "[Befund]\r\n19=f\r\n[Befund ; x\r\n3=k\r\n"},
  };
  for (const Fall& f : faelle) {
    std::string b, p;
    const fs::path datei = Uebergeben(f.text, b, p);
    tErfassung e;
    KuerzelUmschalten(e, "f", Position(19));
    ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{})) << f.text;
    EXPECT_EQ(Lesen(datei), f.zurueck) << f.text;
  }
}

// What the hand-back would write differently of the values the chart took:
// a value it no longer holds, or holds changed; not a value the file left
// empty, nor one the reader left out.
TEST_F(Uebergabe, AbweichungenVomGelesenen) {
  struct Fall {
    const char* text;
    std::vector<std::pair<const char*, int>> schema;  // the chart's codes
    const char* abweichungen;                         // "B|T position datei>schema;" each
  };
  const Fall faelle[] = {
      {"[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=H\r\n29=K\r\n", {{"k", 3}, {"ww", 29}, {"K", 29}}, "T 3 H>;"},
      {"[Befund]\r\n3=k\r\n[Therapie]\r\n3=KH\r\n", {{"k", 3}, {"K", 3}}, "T 3 KH>K;"},
      {"[Befund]\r\n3=k\r\n[Therapie]\r\n3=KH\r\n", {{"k", 3}, {"KH", 3}}, ""},
      {"[Befund]\r\n3=k\r\n[Therapie]\r\n3=KH\r\n", {}, "B 3 k>;T 3 KH>;"},
      {"[Befund]\r\n3=i\r\n4=f\r\n[Therapie]\r\n3=SK\r\n4=B\r\n", {{"i", 3}, {"f", 4}, {"SK", 3}, {"SB", 4}},
       "T 4 B>SB;"},
      // A tooth the file left empty, a value left out, a value "g".
      {"[Befund]\r\n3=k\r\n4=fww\r\n5=g\r\n", {{"k", 3}, {"K", 3}, {"f", 4}, {"ww", 5}}, ""},
  };
  for (const Fall& f : faelle) {
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(f.text, b, t, p)) << f.text;
    tErfassung e;
    for (const auto& [code, pos] : f.schema) KuerzelUmschalten(e, code, Position(pos));
    std::string liste;
    for (const tZahnAbweichung& a : UebergabeAbweichungen(e))
      liste += std::string(a.befund ? "B " : "T ") + std::to_string(a.position) + " " + a.datei + ">" + a.schema + ";";
    EXPECT_EQ(liste, f.abweichungen) << f.text;
  }
}

// A file of many lines (further lines of keys, keys without a tooth) is
// read and written back in time proportional to its length, every line in
// its place.
TEST_F(Uebergabe, VieleZeilen) {
  std::string text = "[Befund]\r\n19=f\r\n";
  for (int i = 0; i < 100000; ++i) text += (i % 2 == 0 ? "19" : std::to_string(33 + i % 7)) + "=f,ww\r\n";
  text += "[Therapie]\r\n19=B\r\n";
  const fs::path datei = ordner_ / "fall.ini";
  Schreiben(datei, text);
  std::string b, t, p;
  ASSERT_TRUE(UebergabeLesen(text, b, t, p));
  EXPECT_EQ(UebergabeUngelesen().size(), 100000u);
  tErfassung e;
  KuerzelUmschalten(e, "f", Position(19));
  KuerzelUmschalten(e, "B", Position(19));
  ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}));
  // Compared whole, not with a diff of a megabyte.
  const std::string zurueck = Lesen(datei);
  const auto [anders, _] = std::mismatch(zurueck.begin(), zurueck.end(), text.begin(), text.end());
  EXPECT_TRUE(zurueck == text) << "first difference at byte " << (anders - zurueck.begin()) << ": "
                               << zurueck.substr(static_cast<std::size_t>(anders - zurueck.begin()), 40);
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
  EXPECT_EQ(Lesen(datei), "[Befund]\r\n14=ww\r\n[Therapie]\r\n14=K\r\n\r\n");
}

// A write that stops short (a full disk; here a file size limit, below and
// above the 64 KiB the writer writes at a time) leaves the old file as it
// was, no other file beside it, and names the full disk: written directly,
// and by the hand-back, whose file keeps the practice's bytes.
TEST_F(Uebergabe, KurzesSchreibenLaesstDateiGanz) {
  struct Fall {
    const char* art;
    rlim_t grenze;
    std::size_t groesse;  // of the old and the new file
  };
  const Fall faelle[] = {
      {"unter dem Puffer", 100, 140},
      {"ein Byte zu wenig", 139, 140},
      {"über dem Puffer", 64 * 1024, 73205},
      {"eine Zeile zu wenig", 73205 - 10, 73205},
  };
  const std::string voll = "kann nicht gespeichert werden: der Datenträger ist voll";
  const fs::path datei = ordner_ / "fall.ini";
  for (const Fall& f : faelle) {
    // A hand-over file of that size: [Befund] 19=f, then the practice's
    // own section; the hand-back writes 19=x.
    std::string alt = "[Befund]\r\n19=f\r\n[Praxis]\r\n";
    for (int i = 0; alt.size() < f.groesse; ++i) alt += "N" + std::to_string(i) + "=Wert\r\n";
    alt.resize(f.groesse - 2);
    alt += "\r\n";
    ASSERT_EQ(alt.size(), f.groesse);
    std::string neu = alt;
    neu.replace(neu.find("19=f"), 4, "19=x");

    // Directly.
    Schreiben(datei, alt);
    std::string antwort = MitDateigrenze(f.grenze, [&] {
      std::string ursache;
      return DateiAtomarSchreiben(datei.string(), neu, &ursache) ? std::string("geschrieben") : ursache;
    });
    EXPECT_EQ(antwort, voll) << f.art;
    EXPECT_TRUE(Lesen(datei) == alt) << f.art;
    EXPECT_EQ(Eintraege(ordner_), std::vector<std::string>{"fall.ini"}) << f.art;

    // Through the hand-back, with and without a result file.
    for (const bool mitAufruf : {false, true}) {
      const fs::path ziel = ordner_ / "ergebnis.aus";
      const std::string eingabe = (mitAufruf ? "[Programm]\r\nAufruf=" + ziel.string() + "\r\n" : std::string()) + alt;
      Schreiben(datei, eingabe);
      if (mitAufruf) Schreiben(ziel, eingabe);
      std::string b, t, p;
      ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p)) << f.art;
      antwort = MitDateigrenze(f.grenze + (mitAufruf ? eingabe.size() - alt.size() : 0), [&] {
        tErfassung e;
        KuerzelUmschalten(e, "x", Position(19));
        tRueckgabeFehler fehler;
        if (UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler)) return std::string("geschrieben");
        return fehler.art == tRueckgabeFehler::Art::nichtGespeichert ? fehler.datei + ": " + fehler.ursache
                                                                      : std::string("andere Art");
      });
      EXPECT_EQ(antwort, (mitAufruf ? ziel : datei).string() + ": " + voll) << f.art << " " << mitAufruf;
      EXPECT_TRUE(Lesen(datei) == eingabe) << f.art << " " << mitAufruf;
      if (mitAufruf) {
        EXPECT_TRUE(Lesen(ziel) == eingabe) << f.art;
        fs::remove(ziel);
      }
      EXPECT_EQ(Eintraege(ordner_), std::vector<std::string>{"fall.ini"}) << f.art << " " << mitAufruf;
    }
  }

  // With room enough, the same write replaces the file whole, with the
  // replaced file's permissions.
  std::string alt = "[Befund]\r\n19=f\r\n";
  Schreiben(datei, alt);
  fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(MitDateigrenze(1024, [&] {
              return DateiAtomarSchreiben(datei.string(), "[Befund]\r\n19=x\r\n") ? "geschrieben" : "nicht";
            }),
            "geschrieben");
  EXPECT_EQ(Lesen(datei), "[Befund]\r\n19=x\r\n");
  EXPECT_EQ(fs::status(datei).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Eintraege(ordner_), std::vector<std::string>{"fall.ini"});
}

// A pipe put in the hand-over file's place after reading (also behind a
// link) is refused at once by the check before the hand-back, named as no
// regular file, and nothing is written, neither there nor to the result
// file. Reading it never waits either.
TEST_F(Uebergabe, PipeStattUebergabedateiWartetNicht) {
  struct Fall {
    const char* art;
    bool verweis;   // the file becomes a link to a pipe, else a pipe
    bool mitAufruf;
  };
  const Fall faelle[] = {
      {"Pipe", false, false},
      {"Pipe, Ergebnisdatei", false, true},
      {"Verweis auf eine Pipe", true, false},
  };
  for (const Fall& f : faelle) {
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    const fs::path datei = ordner_ / "fall.ini";
    const fs::path fifo = ordner_ / "pipe";
    const fs::path ziel = ordner_ / "ergebnis.aus";
    const std::string text = (f.mitAufruf ? "[Programm]\r\nAufruf=" + ziel.string() + "\r\n" : std::string()) +
                             "[Befund]\r\n19=f\r\n";
    Schreiben(datei, text);
    std::string b, t, p;
    ASSERT_TRUE(UebergabeLesen(text, b, t, p)) << f.art;
    fs::remove(datei);
    ASSERT_EQ(mkfifo((f.verweis ? fifo : datei).c_str(), 0600), 0) << f.art;
    if (f.verweis) fs::create_symlink(fifo, datei);

    tRueckgabeFehler fehler;
    bool geschrieben = true;
    std::string gelesen = "unberührt";
    const bool befreit = OhneWartenAufPipe(f.verweis ? fifo : datei, [&] {
      tErfassung e;
      KuerzelUmschalten(e, "x", Position(19));
      geschrieben = UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler);
      EXPECT_FALSE(UebergabeDateiLesen(datei.string(), gelesen)) << f.art;
    });
    EXPECT_FALSE(befreit) << f.art << ": waited for a writer";
    EXPECT_FALSE(geschrieben) << f.art;
    EXPECT_EQ(fehler.art, tRueckgabeFehler::Art::nichtGespeichert) << f.art;
    EXPECT_EQ(fehler.datei, datei.string()) << f.art;
    EXPECT_EQ(fehler.ursache, "ist keine gewöhnliche Datei") << f.art;
    EXPECT_EQ(gelesen, "unberührt") << f.art;
    EXPECT_TRUE(fs::is_fifo(datei)) << f.art;
    EXPECT_FALSE(fs::exists(ziel)) << f.art;
  }
}

// The bytes of UTF-16 units, little or big endian.
std::string Einheiten(const std::u16string& einheiten, bool be) {
  std::string bytes;
  for (const char16_t c : einheiten) {
    const char hoch = static_cast<char>(c >> 8), tief = static_cast<char>(c & 0xFF);
    bytes += be ? std::string{hoch, tief} : std::string{tief, hoch};
  }
  return bytes;
}

// Every byte outside the lines the hand-back rewrites comes back as it was,
// in every encoding: bytes that are no UTF-8 in a UTF-8 file, any byte of a
// Windows-1252 file, lone surrogates of a UTF-16 file (in [Patient], in the
// practice's own section, in a comment of [Befund]), a UTF-16 file's odd
// last byte (which stays the file's last byte), in each form of line break;
// also when the hand-back changes nothing, and when it adds a section.
TEST_F(Uebergabe, UnberuehrteBytesInJederKodierung) {
  using plattform::Dateikodierung;
  const char16_t hoch = 0xD800, tief = 0xDC00;
  // The text before the line of 19 and after it, in UTF-16 units (for
  // UTF-8 and Windows-1252 one unit per byte).
  struct Fall {
    const char* art;
    Dateikodierung kodierung;
    std::u16string umbruch;
    std::u16string vor, nach;
    std::string ungerade;  // a UTF-16 file's odd last byte
  };
  const auto utf16 = [&](const std::u16string& u) { return u; };
  const std::u16string praxisUtf8 = u"[Praxis]\u00C3(=\u00FF\u00FE\u00C0\u0080 \u00ED\u00A0\u0080\u00F0\u009F";
  const Fall faelle[] = {
      {"UTF-8, ungültige Bytes, CR LF", Dateikodierung::utf8, u"\r\n",
       u"[Patient]\r\nVorname=Er\u00C3ika\r\n" + praxisUtf8 + u"\r\n", u"; Ende \u00C3\r\n", ""},
      {"UTF-8, ungültige Bytes, LF", Dateikodierung::utf8, u"\n", u"[Patient]\nVorname=J\u00FCrgen\u0080\n",
       praxisUtf8 + u"\n", ""},
      {"UTF-8, CR", Dateikodierung::utf8, u"\r", u"[Patient]\rName=\u00C3\u00A4\u00ED\u00BF\u00BF\r", u"[Praxis]\rX=\u00C3\r", ""},
      {"Windows-1252, CR LF", Dateikodierung::ansi, u"\r\n",
       u"[Patient]\r\nVorname=J\u00FCrgen \u0081\u008D\u008F\u0090\u009D\r\n", u"[Praxis]\r\nX=\u00FF\u0080\r\n", ""},
      {"Windows-1252, LF", Dateikodierung::ansi, u"\n", u"[Patient]\nVorname=\u00C3\u00A4\n", u"[Praxis]\nX=\u00ED\u00A0\u0080\n", ""},
      {"UTF-16LE, einzelnes Surrogat in [Patient], CR LF", Dateikodierung::utf16le, u"\r\n",
       u"[Patient]\r\nVorname=Er" + utf16({hoch}) + u"ika\r\n", u"[Praxis]\r\nX=\u0141\r\n", ""},
      {"UTF-16LE, Surrogate der Praxis, LF", Dateikodierung::utf16le, u"\n",
       u"[Patient]\nName=Zo\u00EB\n; " + utf16({tief, hoch}) + u"\n",
       u"[Praxis]\nX=" + utf16({tief}) + u"\nY=" + utf16({hoch}) + u"\n\U0001F600=" + utf16({hoch, hoch, tief}) + u"\n", ""},
      {"UTF-16BE, Surrogate, CR", Dateikodierung::utf16be, u"\r",
       u"[Patient]\rVorname=Er" + utf16({hoch}) + u"ika\r", u"[Praxis]\rX=" + utf16({tief}) + u"\r", ""},
      {"UTF-16LE, ungerades letztes Byte", Dateikodierung::utf16le, u"\r\n",
       u"[Patient]\r\nVorname=Er" + utf16({hoch}) + u"ika\r\n", u"[Praxis]\r\nX=1\r\n", "\xD8"},
      {"UTF-16BE, ungerades letztes Byte ohne Umbruch davor", Dateikodierung::utf16be, u"\n",
       u"[Patient]\nName=Eva\n", u"[Praxis]\nX=" + utf16({tief}), "A"},
  };
  // The file's bytes of a text in the case's encoding, without its mark.
  const auto bytes = [](const Fall& f, const std::u16string& text) {
    switch (f.kodierung) {
      case Dateikodierung::utf16le: return Einheiten(text, false);
      case Dateikodierung::utf16be: return Einheiten(text, true);
      case Dateikodierung::utf8:
      case Dateikodierung::ansi: break;
    }
    std::string roh;
    for (const char16_t c : text) roh += static_cast<char>(c);
    return roh;
  };
  const auto marke = [](Dateikodierung k) {
    return std::string(k == Dateikodierung::utf8      ? "\xEF\xBB\xBF"
                       : k == Dateikodierung::utf16le ? "\xFF\xFE"
                       : k == Dateikodierung::utf16be ? "\xFE\xFF"
                                                      : "");
  };
  enum class Rueckgabe { unveraendert, neuerBefund, mitErgebnis };
  const fs::path datei = ordner_ / "fall.ini";
  for (const Fall& f : faelle) {
    const std::u16string& u = f.umbruch;
    // A comment in [Befund] with a lone surrogate, or with bytes that are no UTF-8.
    const bool zweiByte = f.kodierung == Dateikodierung::utf16le || f.kodierung == Dateikodierung::utf16be;
    const std::u16string befund = u"[Befund]" + u + u"; " + (zweiByte ? utf16({hoch}) : u"\u00C3\u0081") + u;
    const std::string vorher = marke(f.kodierung) + bytes(f, f.vor + befund + u"19=f" + u) + bytes(f, f.nach) + f.ungerade;
    for (const Rueckgabe r : {Rueckgabe::unveraendert, Rueckgabe::neuerBefund, Rueckgabe::mitErgebnis}) {
      const std::string art = std::string(f.art) + " / " + std::to_string(static_cast<int>(r));
      Schreiben(datei, vorher);
      std::string b, t, p;
      ASSERT_TRUE(UebergabeLesen(vorher, b, t, p)) << art;
      ASSERT_EQ(b, Reihe({{19, "f"}}, '.')) << art;
      ASSERT_EQ(UebergabeKodierung(), f.kodierung) << art;
      tErfassung e;
      KuerzelUmschalten(e, r == Rueckgabe::unveraendert ? "f" : "x", Position(19));
      Tmotor m;
      if (r == Rueckgabe::mitErgebnis) m.FEZ = {{"OK", "1", "4.9", "10.00", ""}};
      tRueckgabeFehler fehler;
      ASSERT_TRUE(UebergabeSchreiben(datei.string(), e, m, &fehler)) << art << ": " << fehler.ursache;
      // Only the line of 19 is another, and a section is added at the end
      // (a last line without a break gets one first); the odd byte stays last.
      std::u16string nach = f.nach;
      if (r == Rueckgabe::mitErgebnis) {
        if (!nach.empty() && nach.back() != u'\n' && nach.back() != u'\r') nach += u;
        nach += u"[Festzuschuss]" + u + u"4.9=OK;1?" + u + u;
      }
      const std::string erwartet =
          marke(f.kodierung) +
          bytes(f, f.vor + befund + (r == Rueckgabe::unveraendert ? u"19=f" : u"19=x") + u) +
          bytes(f, nach) + f.ungerade;
      const std::string zurueck = Lesen(datei);
      const auto [anders, _] = std::mismatch(zurueck.begin(), zurueck.end(), erwartet.begin(), erwartet.end());
      EXPECT_TRUE(zurueck == erwartet) << art << ": first difference at byte " << (anders - zurueck.begin());
    }
  }
}

// The names of the hidden files seen beside the file while it is written.
fs::path gBeobachtet;
std::vector<std::string> gVersteckte;
void VersteckteMerken() {
  for (const auto& eintrag : fs::directory_iterator(gBeobachtet)) {
    const std::string name = eintrag.path().filename().string();
    // Each hidden file once, however many boundaries of its write it is seen at.
    if (name.rfind('.', 0) == 0 && std::find(gVersteckte.begin(), gVersteckte.end(), name) == gVersteckte.end())
      gVersteckte.push_back(name);
  }
}

// A file name of `laenge` bytes (at least 8): `vorne` ASCII letters, then
// `zeichen` (a character of one to four bytes in UTF-8) as often as it fits,
// ASCII letters up to the length, and ".ini". Moving the characters by
// `vorne` moves the place of every byte of them.
std::string LangerName(std::size_t laenge, const std::string& zeichen, std::size_t vorne) {
  std::string name(vorne, 'v');
  while (name.size() + zeichen.size() + 4 <= laenge) name += zeichen;
  while (name.size() + 4 < laenge) name += 'n';
  return name + ".ini";
}

// True when the bytes are UTF-8 throughout (checked with Qt, apart from the
// code under test).
bool IstUtf8(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8().toStdString() == bytes;
}

// Names of 240 to 255 bytes, 255 being the longest name a folder of the
// usual file systems takes, in ASCII and with characters of two, three and
// four bytes at every offset: each is written, directly and through the
// hand-back (over the hand-over file, and to a result file of such a name).
// Wants, for every name: the write succeeds, the file holds the new bytes,
// nothing else is left in the folder; the temporary file seen while it is
// written is hidden (a leading "."), at most 255 bytes long, ends in
// ".<pid>-<counter>.tmp", and what stands between is the file's name, or a
// beginning of it that ends between two characters (so it is UTF-8 as the
// name is) and is cut no shorter than the limit asks.
TEST_F(Uebergabe, NamenBisZurGrenzeDesOrdners) {
  ASSERT_EQ(::pathconf(ordner_.c_str(), _PC_NAME_MAX), 255) << "a folder of a usual file system";
  const std::string ende = "." + std::to_string(::getpid()) + "-";
  struct Zeichen {
    const char* was;
    std::string bytes;
  };
  const Zeichen zeichen[] = {{"ASCII", "a"}, {"ä", "\u00e4"}, {"€", "\u20ac"}, {"😀", "\U0001F600"}};
  gBeobachtet = ordner_;
  SchreibSchrittSetzen(VersteckteMerken);

  // The temporary files of one write: one, and as the wants say.
  const auto versteckteGut = [&](const std::string& name, const std::string& was) {
    ASSERT_EQ(gVersteckte.size(), 1u) << was;
    const std::string& temp = gVersteckte.front();
    EXPECT_LE(temp.size(), 255u) << was << ": " << temp;
    const std::size_t pid = temp.rfind(ende);
    ASSERT_NE(pid, std::string::npos) << was << ": " << temp;
    ASSERT_GE(temp.size(), 4u);
    EXPECT_EQ(temp.substr(temp.size() - 4), ".tmp") << was << ": " << temp;
    const std::string zaehler = temp.substr(pid + ende.size(), temp.size() - 4 - pid - ende.size());
    EXPECT_TRUE(!zaehler.empty() && zaehler.find_first_not_of("0123456789") == std::string::npos) << was << ": " << temp;
    const std::string kopf = temp.substr(1, pid - 1);
    EXPECT_EQ(temp.substr(0, 1), ".") << was;
    EXPECT_EQ(name.substr(0, kopf.size()), kopf) << was << ": " << temp;
    EXPECT_TRUE(IstUtf8(kopf)) << was << ": " << temp;
    if (kopf.size() < name.size()) {
      // Cut only as far as the limit asks: the next character does not fit.
      std::size_t naechstes = 1;
      while (kopf.size() + naechstes < name.size() &&
             (static_cast<unsigned char>(name[kopf.size() + naechstes]) & 0xC0) == 0x80)
        ++naechstes;
      EXPECT_GT(temp.size() + naechstes, 255u) << was << ": " << temp;
    }
    gVersteckte.clear();
  };

  for (std::size_t laenge = 240; laenge <= 255; ++laenge) {
    for (const Zeichen& z : zeichen) {
      for (std::size_t vorne = 0; vorne < z.bytes.size(); ++vorne) {
        const std::string name = LangerName(laenge, z.bytes, vorne);
        ASSERT_EQ(name.size(), laenge);
        ASSERT_TRUE(IstUtf8(name));
        const std::string was = std::to_string(laenge) + " " + z.was + " +" + std::to_string(vorne);
        const fs::path datei = ordner_ / name;

        // Directly, as the hand-over program's copies are written.
        Schreiben(datei, "[Befund]\r\n19=f\r\n");
        gVersteckte.clear();
        std::string ursache;
        EXPECT_TRUE(DateiAtomarSchreiben(datei.string(), "[Befund]\r\n19=x\r\n", &ursache)) << was << ": " << ursache;
        EXPECT_EQ(Lesen(datei), "[Befund]\r\n19=x\r\n") << was;
        EXPECT_EQ(Eintraege(ordner_), std::vector<std::string>{name}) << was;
        versteckteGut(name, was + " direkt");

        // The hand-back over the hand-over file.
        const std::string eingabe = "[Befund]\r\n19=f\r\n";
        Schreiben(datei, eingabe);
        std::string b, t, p;
        ASSERT_TRUE(UebergabeLesen(eingabe, b, t, p)) << was;
        tErfassung e;
        KuerzelUmschalten(e, "x", Position(19));
        tRueckgabeFehler fehler;
        EXPECT_TRUE(UebergabeSchreiben(datei.string(), e, Tmotor{}, &fehler)) << was << ": " << fehler.ursache;
        EXPECT_EQ(Lesen(datei), "[Befund]\r\n19=x\r\n") << was;
        EXPECT_EQ(Eintraege(ordner_), std::vector<std::string>{name}) << was;
        versteckteGut(name, was + " Rückgabe");

        // The hand-back to a result file of that name.
        fs::remove(datei);
        const std::string mitAufruf = "[Programm]\r\nAufruf=" + datei.string() + "\r\n[Befund]\r\n19=f\r\n";
        Schreiben(ordner_ / "fall.ini", mitAufruf);
        ASSERT_TRUE(UebergabeLesen(mitAufruf, b, t, p)) << was;
        EXPECT_TRUE(UebergabeSchreiben((ordner_ / "fall.ini").string(), e, Tmotor{}, &fehler))
            << was << ": " << fehler.ursache;
        EXPECT_EQ(Lesen(datei), "[Programm]\r\nAufruf=" + datei.string() + "\r\n[Befund]\r\n19=x\r\n") << was;
        EXPECT_EQ(Lesen(ordner_ / "fall.ini"), mitAufruf) << was;
        std::vector<std::string> beide{name, "fall.ini"};
        std::sort(beide.begin(), beide.end());
        EXPECT_EQ(Eintraege(ordner_), beide) << was;
        versteckteGut(name, was + " Ergebnisdatei");
        fs::remove(datei);
        fs::remove(ordner_ / "fall.ini");
      }
    }
  }
}

}  // namespace
