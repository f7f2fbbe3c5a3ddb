// The hand-back of a hand-over file, through the real window and the real
// engine library (loaded as the program loads it; the picture library is
// left out, so the window shows its logo):
// - a [Therapie] (or [Befund]) value the file held comes back as it was, or
//   its tooth is named and held; the hand-back never writes it changed
//   before the user has entered that tooth;
// - the hand-back waits for a completed calculation of the case on screen,
//   and a line that begins a section the reader does not take is named with
//   its values;
// - the patient of the file stays on screen while the hand-back writes to
//   that file.
#include "app/fenster/hauptfenster.h"

#include "app/fenster/qtext.h"
#include "app/kupplung.h"
#include "app/uebergabe.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/hostordner.h"
#include "tests/app/fenster/fenstertest.h"
#include "tests/app/profilleser.h"

#include <QTextBrowser>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

using fenstertest::DateiLesen;
using testhilfe::ErsterAbschnittWert;

// How a row of the sweep ends.
enum class Ausgang {
  zurueck,    // handed back, the file's finding and therapy as they were
  gehalten,   // the tooth named on the message page and held: nothing written
  abgelehnt,  // the engine refused the case: nothing to hand back, nothing written
  gesperrt,   // another tooth of the case named and held: nothing written
  geaendert,  // handed back with the finding or therapy changed: never wanted
};

const char* Name(Ausgang a) {
  switch (a) {
    case Ausgang::zurueck: return "zurueck";
    case Ausgang::gehalten: return "gehalten";
    case Ausgang::abgelehnt: return "abgelehnt";
    case Ausgang::gesperrt: return "gesperrt";
    case Ausgang::geaendert: return "geaendert";
  }
  return "?";
}

// The lists of the chart as the code sets give them, written out here, not
// taken from the program: the finding codes per tooth group (both sets
// together), and per set the rows of finding codes with the therapy codes
// they allow. Canines get "A" and incisors "A", "ABV", "ABM" besides,
// unless the finding begins with "s".
const char* const kBefundeSonst =
    "ww,x,f,kw,b,pw,ew,tw,fi,sw,ix,rw,ur,)(,k,ko,e,t,r,i,nb,bw,pkw,sbw,skw,stw,sew,sow,sb,sk,so,st,se";
const char* const kBefundeEckzahn =
    "ww,x,f,kw,b,ew,tw,fi,sw,ix,rw,ur,aw,a,)(,k,ko,e,t,r,i,nb,bw,skw,sbw,stw,sew,sow,sb,sk,so,st,se";
const char* const kBefundeSchneidezahn =
    "ww,x,f,kw,b,ew,tw,fi,sw,ix,rw,ur,aw,abw,a,ab,)(,k,ko,e,t,r,i,nb,bw,skw,sbw,stw,sew,sow,sb,sk,so,st,se";
const char* const kTherapienAlt[] = {
    "//g/ww/kw/tw/ur/wsa/wsg/wsk/pw/k/ko/t/:K,KH,KO,KM,KMH,KMO,KV,KVH,KVO,PK,PKM,T,TV,TM,H,R",
    "/f/x/ix/b/e/ew/:E,EO,B,BV,BM",
    "/sw/fi/i/:SK,SKO,SKV,SKM,ST,STV,STM,SR,H",
    "/rw/r/:R",
    "/)(/l/:E,B",
};
const char* const kTherapienNeu[] = {
    "//g/ww/kw/tw/ur/wsa/wsg/wsk/pkw/pw/k/ko/t/:K,KH,KO,KM,KMH,KMO,KV,KVH,KVO,PK,PKM,T,TV,TM,H,R",
    "/f/x/ix/b/bw/e/ew/:E,EO,B,BV,BM",
    "/i/sk/st/so/:SK,SKO,SKV,SKM,ST,STV,STM,SO,H",
    "/sw/fi/skw/stw/sow/:SK,SKO,SKV,SKM,ST,STV,STM,SO",
    "/sew/se/sb/sbw/:SE,SEO,SB,SBV,SBM",
    "/rw/r/:R",
    "/)(/l/:E,B",
};

std::vector<std::string> Teilen(const std::string& text) {
  std::vector<std::string> teile;
  std::stringstream ein(text);
  std::string teil;
  while (std::getline(ein, teil, ',')) teile.push_back(teil);
  return teile;
}

// The therapy codes the first row of a set that names the finding allows.
template <std::size_t N>
std::vector<std::string> Erlaubt(const char* const (&zeilen)[N], const std::string& befund) {
  for (const char* zeile : zeilen) {
    const std::string z = zeile;
    const std::size_t doppelpunkt = z.find(':');
    if (z.substr(0, doppelpunkt).find("/" + befund + "/") == std::string::npos) continue;
    return Teilen(z.substr(doppelpunkt + 1));
  }
  return {};
}

// A row of the sweep: a finding and a therapy ("" for none) at one tooth.
struct Zeile {
  std::string befund, therapie;
};

// The rows at a tooth of the other teeth (not canine, not incisor): every
// finding of both sets alone, and with every therapy code its list offers
// in either set.
std::vector<Zeile> ZeilenSonst() {
  std::vector<Zeile> zeilen;
  for (const std::string& b : Teilen(kBefundeSonst)) {
    zeilen.push_back({b, ""});
    std::vector<std::string> codes = Erlaubt(kTherapienAlt, b);
    for (const std::string& c : Erlaubt(kTherapienNeu, b))
      if (std::find(codes.begin(), codes.end(), c) == codes.end()) codes.push_back(c);
    for (const std::string& c : codes) zeilen.push_back({b, c});
  }
  return zeilen;
}

// The rows of what the front teeth's lists add to those of the other teeth:
// every finding of the group with the adhesive-bridge codes ("A" at a
// canine, "A", "ABV", "ABM" at an incisor; not after a finding beginning
// with "s"), and the findings only front teeth have, alone.
std::vector<Zeile> ZeilenFront(const char* befundliste, bool schneidezahn) {
  const std::vector<std::string> sonst = Teilen(kBefundeSonst);
  std::vector<Zeile> zeilen;
  for (const std::string& b : Teilen(befundliste)) {
    if (std::find(sonst.begin(), sonst.end(), b) == sonst.end()) zeilen.push_back({b, ""});
    if (b.front() == 's') continue;
    zeilen.push_back({b, "A"});
    if (schneidezahn) {
      zeilen.push_back({b, "ABV"});
      zeilen.push_back({b, "ABM"});
    }
  }
  return zeilen;
}

// A sequence of typed lines whose therapies the engine corrects, each with
// what the window must show after it: the chart's line (the corrected
// case), the page (the overview of all subsidies when the case has none),
// texts the page must show and must not show (words joined by U+2060 in the
// tables are left out here), and the hint of the therapy list of 45 (its
// kind of care: "gleichartige Versorgung" for "g", none for "z").
struct Korrekturschritt {
  const char* getippt;
  const char* zeile;
  int seite;
  std::vector<const char*> gezeigt, nichtGezeigt;
  const char* art45;
};
const Korrekturschritt kKorrekturfolge[] = {
    {"16 k KH", "16 k K", Seite::Uebersicht, {"Für den eingegebenen Fall ergibt sich kein Festzuschuss"}, {}, ""},
    {"16 k KH 45 ww KH",
     "16 k 45 ww 16,45 K",
     Seite::Ergebnis,
     {"20a Metallische Vollkrone 45 1", "2200 Vollkrone, Tangentialpräparation 16 1"},
     {"2210 Vollkrone"},
     ""},
    {"16 k KH 45 ww KVH",
     "16 k K 45 ww KV",
     Seite::Ergebnis,
     {"2210 Vollkrone 45 1", "19 Provisorische Krone"},
     {"20a Metallische Vollkrone"},
     "gleichartige Versorgung"},
};

}  // namespace

class Rueckgabetest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir ordner_;
  fs::path host_;

  // The program-wide state as at the start.
  void Zuruecksetzen() {
    NeuerKuerzelsatzSetzen(false);
    UebergabeZuruecksetzen();
  }

  std::string Testdatei(const char* name) const { return (fs::path(ordner_.path().toStdString()) / name).string(); }

  // The window started with the hand-over file `datei`, written with `text`;
  // the start's calculation has run when it returns.
  std::unique_ptr<TF_Plavo> MitUebergabedatei(const std::string& datei, const std::string& text) {
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << text;
    Startdaten start;
    start.UebergabePfad = datei;
    start.UebergabeText = text;
    auto fenster = std::make_unique<TF_Plavo>(start, nullptr);
    fenster->resize(1200, 800);
    fenstertest::ZeigenUndLayoutAbwarten(*fenster);
    QElapsedTimer uhr;
    uhr.start();
    while (fenster->K_fertig->isHidden() && uhr.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fenster;
  }

  static void Waehlen(QComboBox* liste, const char* text) {
    const int index = liste->findText(QString::fromUtf8(text));
    QVERIFY2(index >= 0, text);
    liste->setCurrentIndex(index);
    emit liste->activated(index);
  }

  static void Tippen(TF_Plavo& fenster, const char* zeile) {
    fenster.E_ein0->clear();
    QTest::keyClicks(fenster.E_ein0, QString::fromUtf8(zeile));
    QTest::keyClick(fenster.E_ein0, Qt::Key_Return);
  }

  // The findings and therapies a reader takes from the file's text.
  static std::pair<std::string, std::string> Gelesen(const std::string& text) {
    UebergabeZuruecksetzen();
    std::string b, t, p;
    if (!UebergabeLesen(text, b, t, p)) return {};
    return {b, t};
  }

  // One hand-over: finding `befund` and therapy `therapie` at the chart
  // position (and what `weitere` adds to the file), started, calculated and
  // handed back if the window allows it. The outcome, checked for what each
  // outcome must hold; `fehler` says what did not.
  Ausgang Durchlaufen(const std::string& abschnitte, int position, std::string& fehler) {
    Zuruecksetzen();
    const std::string datei = Testdatei("fall.ini");
    const std::string text = "[Patient]\r\nName=Erika Muster\r\n" + abschnitte;
    const auto [befunde, therapien] = Gelesen(text);
    auto f = MitUebergabedatei(datei, text);
    if (f->ZahnOffen(position)) {
      // Named on the message page with its tooth, marked, the hand-back
      // disabled, and a click writes nothing.
      const std::string zahn = "Zahn " + std::to_string(PositionZuZahn(Position(position)));
      if (f->Ansicht() != Seite::Meldung) fehler += " keine Meldungsseite;";
      if (f->GROBER_FEHLER.find(zahn) == std::string::npos) fehler += " " + zahn + " nicht genannt;";
      if (f->K_fertig->isEnabled()) fehler += " Rueckgabe frei;";
      f->K_fertigClick();
      if (!f->isVisible()) fehler += " geschlossen;";
      if (DateiLesen(datei) != text) fehler += " Datei geschrieben;";
      return Ausgang::gehalten;
    }
    if (!f->K_fertig->isEnabled()) {
      // No result to hand back, or another tooth held: nothing is written.
      if (f->RueckgabeBereit()) fehler += " bereit ohne Knopf;";
      f->K_fertigClick();
      if (DateiLesen(datei) != text) fehler += " Datei geschrieben;";
      return f->ZaehneOffen() ? Ausgang::gesperrt : Ausgang::abgelehnt;
    }
    f->K_fertigClick();
    if (f->isVisible()) fehler += " nicht geschlossen;";
    // Every value the file held comes back as it was; a tooth it left empty
    // may come back with what the calculation planned there.
    const auto [befundeZurueck, therapienZurueck] = Gelesen(DateiLesen(datei));
    Tplan b, t, bz, tz;
    ZahnreiheTeilen(befunde, b);
    ZahnreiheTeilen(therapien, t);
    ZahnreiheTeilen(befundeZurueck, bz);
    ZahnreiheTeilen(therapienZurueck, tz);
    bool gleich = true;
    for (int p = 1; p <= 32; ++p) {
      if (!EintragIstLeer(b[p]) && bz[p] != b[p]) gleich = false;
      if (!EintragIstLeer(t[p]) && tz[p] != t[p]) gleich = false;
    }
    if (!gleich) {
      fehler += " zurueck: " + befundeZurueck + " / " + therapienZurueck + ";";
      return Ausgang::geaendert;
    }
    return Ausgang::zurueck;
  }

  // The columns of a table of hand-overs with their outcomes: the file's
  // sections, the chart position looked at, and the outcome written out
  // ("zurueck", "gehalten", "abgelehnt" or "gesperrt").
  static void AusgangSpalten() {
    QTest::addColumn<QString>("abschnitte");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("ausgang");
  }
  static void AusgangZeile(const char* name, const char* abschnitte, int position, const char* ausgang) {
    QTest::newRow(name) << QString::fromUtf8(abschnitte) << position << QString::fromUtf8(ausgang);
  }

  // The current row of such a table run: the outcome of its hand-over is
  // the one written out, and holds what that outcome must hold.
  void AusgangZeileDurchlaufen() {
    QFETCH(QString, abschnitte);
    QFETCH(int, position);
    QFETCH(QString, ausgang);
    std::string fehler;
    const Ausgang a = Durchlaufen(abschnitte.toStdString(), position, fehler);
    QVERIFY2(fehler.empty(), fehler.c_str());
    QCOMPARE(QString::fromUtf8(Name(a)), ausgang);
  }

  // Rows `von` to before `bis` of the sweep at the chart position, each a
  // hand-over of its finding and therapy alone: every row comes back as it
  // was, is named and held, or is refused by the engine (nothing handed
  // back); none comes back changed.
  void Durchmustern(const std::vector<Zeile>& zeilen, int position, std::size_t von, std::size_t bis) {
    std::map<Ausgang, int> zaehler;
    std::string geaendert;
    const std::string p = std::to_string(position);
    for (std::size_t i = von; i < std::min(bis, zeilen.size()); ++i) {
      const Zeile& z = zeilen[i];
      std::string abschnitte = "[Befund]\r\n" + p + "=" + z.befund + "\r\n";
      if (!z.therapie.empty()) abschnitte += "[Therapie]\r\n" + p + "=" + z.therapie + "\r\n";
      std::string fehler;
      const Ausgang a = Durchlaufen(abschnitte, position, fehler);
      ++zaehler[a];
      const std::string fall = z.befund + "/" + z.therapie + " an " + p + " (" + Name(a) + ")";
      QVERIFY2(fehler.empty(), (fall + ":" + fehler).c_str());
      if (a == Ausgang::geaendert) geaendert += fall + "; ";
    }
    qInfo("Position %d, Zeilen %zu bis %zu: zurueck %d, gehalten %d, abgelehnt %d, gesperrt %d", position, von,
          std::min(bis, zeilen.size()), zaehler[Ausgang::zurueck], zaehler[Ausgang::gehalten],
          zaehler[Ausgang::abgelehnt], zaehler[Ausgang::gesperrt]);
    QVERIFY2(geaendert.empty(), geaendert.c_str());
  }

  // One line of kKorrekturfolge typed: the chart's line, the page and the
  // kind of care at 45 are the ones written out there.
  static void KorrekturSchrittPruefen(TF_Plavo& f, const Korrekturschritt& schritt) {
    Tippen(f, schritt.getippt);
    const QString wo = QString::fromUtf8(schritt.getippt);
    QCOMPARE(f.E_ein0->text(), QString::fromUtf8(schritt.zeile));
    QCOMPARE(f.KorrekturZaehler(), 1);
    QCOMPARE(f.Ansicht(), schritt.seite);
    const QString seite = f.H_aus->toPlainText().simplified();
    for (const char* text : schritt.gezeigt) QVERIFY2(seite.contains(QString::fromUtf8(text)), qPrintable(wo + ": " + text));
    for (const char* text : schritt.nichtGezeigt)
      QVERIFY2(!seite.contains(QString::fromUtf8(text)), qPrintable(wo + ": " + text));
    QCOMPARE(f.Therapiefelder[29]->toolTip(), QString::fromUtf8(schritt.art45));
  }

 private slots:
  void initTestCase() {
    QVERIFY(ordner_.isValid());
    // No settings store: its folder would have to lie below a plain file.
    // A hand-over neither loads nor stores lines, and each window is spared
    // the store's set-up.
    const fs::path keinOrdner = fs::path(ordner_.path().toStdString()) / "keinordner";
    std::ofstream(keinOrdner) << "";
    setenv("XDG_DATA_HOME", (keinOrdner / "daten").c_str(), 1);
    setenv("PLAVO_HEUTE", "2025-03-01", 1);
    // The engine library alone beside the program: the picture library is
    // not found, so no picture is composed (the logo is shown).
    host_ = fs::path(ordner_.path().toStdString()) / "programm";
    fs::create_directories(host_);
    fs::create_symlink(PLAVO_RULOMAT, host_ / "librulomat.so");
    plattform::HostOrdnerUmleiten(host_.string());
  }
  void init() { Zuruecksetzen(); }
  void cleanupTestCase() { plattform::HostOrdnerUmleiten(""); }

  // The findings and therapies of the file, one tooth each (or two), each
  // row with the outcome written out: "zurueck" (handed back, the file's
  // codes as they were) or "gehalten" (named and held, nothing written).
  void TherapieDerDateiNieGeaendert_data() {
    AusgangSpalten();
    const auto zeile = AusgangZeile;
    // The cases of the report: the calculation drops H and turns KH into K.
    zeile("16 k H, 45 ww K: 16", "[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=H\r\n29=K\r\n", 3, "gehalten");
    zeile("16 k KH, 45 ww K: 16", "[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=KH\r\n29=K\r\n", 3, "gehalten");
    zeile("36 i H", "[Befund]\r\n19=i\r\n[Therapie]\r\n19=H\r\n", 19, "gehalten");
    zeile("16 k K", "[Befund]\r\n3=k\r\n[Therapie]\r\n3=K\r\n", 3, "zurueck");
    zeile("16 k KV", "[Befund]\r\n3=k\r\n[Therapie]\r\n3=KV\r\n", 3, "zurueck");
    zeile("16 k KM", "[Befund]\r\n3=k\r\n[Therapie]\r\n3=KM\r\n", 3, "zurueck");
    zeile("16 k PKM", "[Befund]\r\n3=k\r\n[Therapie]\r\n3=PKM\r\n", 3, "zurueck");
    zeile("16 k T", "[Befund]\r\n3=k\r\n[Therapie]\r\n3=T\r\n", 3, "zurueck");
    zeile("16 k R", "[Befund]\r\n3=k\r\n[Therapie]\r\n3=R\r\n", 3, "abgelehnt");
    zeile("16 ww K", "[Befund]\r\n3=ww\r\n[Therapie]\r\n3=K\r\n", 3, "zurueck");
    zeile("16 ww H", "[Befund]\r\n3=ww\r\n[Therapie]\r\n3=H\r\n", 3, "gehalten");
    zeile("16 kw KO", "[Befund]\r\n3=kw\r\n[Therapie]\r\n3=KO\r\n", 3, "zurueck");
    zeile("36 f B", "[Befund]\r\n19=f\r\n[Therapie]\r\n19=B\r\n", 19, "abgelehnt");
    zeile("36 f E", "[Befund]\r\n19=f\r\n[Therapie]\r\n19=E\r\n", 19, "zurueck");
    zeile("36 sw SK", "[Befund]\r\n19=sw\r\n[Therapie]\r\n19=SK\r\n", 19, "zurueck");
    zeile("36 i SK", "[Befund]\r\n19=i\r\n[Therapie]\r\n19=SK\r\n", 19, "zurueck");
    zeile("36 sk SO", "[Befund]\r\n19=sk\r\n[Therapie]\r\n19=SO\r\n", 19, "abgelehnt");
    zeile("36 i SR", "[Befund]\r\n19=i\r\n[Therapie]\r\n19=SR\r\n", 19, "gehalten");
    zeile("36 rw R", "[Befund]\r\n19=rw\r\n[Therapie]\r\n19=R\r\n", 19, "abgelehnt");
    zeile("11 ww A", "[Befund]\r\n8=ww\r\n[Therapie]\r\n8=A\r\n", 8, "gehalten");
    zeile("11 f ABV", "[Befund]\r\n8=f\r\n[Therapie]\r\n8=ABV\r\n", 8, "zurueck");
    zeile("13 ww A", "[Befund]\r\n6=ww\r\n[Therapie]\r\n6=A\r\n", 6, "gehalten");
    zeile("46 ww K beside 45 f B", "[Befund]\r\n29=f\r\n30=ww\r\n[Therapie]\r\n29=B\r\n30=K\r\n", 30, "abgelehnt");
    zeile("36 sbw SB", "[Befund]\r\n19=sbw\r\n[Therapie]\r\n19=SB\r\n", 19, "abgelehnt");
    // The lower jaw, and teeth beside each other.
    zeile("46 k H", "[Befund]\r\n30=k\r\n[Therapie]\r\n30=H\r\n", 30, "gehalten");
    zeile("46 k KV", "[Befund]\r\n30=k\r\n[Therapie]\r\n30=KV\r\n", 30, "zurueck");
    zeile("31 ww A", "[Befund]\r\n24=ww\r\n[Therapie]\r\n24=A\r\n", 24, "gehalten");
    zeile("11 f ABV: 11", "[Befund]\r\n8=f\r\n[Therapie]\r\n8=ABV\r\n", 8, "zurueck");
    zeile("16 i SK, 15 f B: 15", "[Befund]\r\n3=i\r\n4=f\r\n[Therapie]\r\n3=SK\r\n4=B\r\n", 4, "gehalten");
    zeile("16 i SK, 15 f B: 16", "[Befund]\r\n3=i\r\n4=f\r\n[Therapie]\r\n3=SK\r\n4=B\r\n", 3, "gesperrt");
    zeile("17 k K, 16 f B, 15 k K: 16",
          "[Befund]\r\n2=k\r\n3=f\r\n4=k\r\n[Therapie]\r\n2=K\r\n3=B\r\n4=K\r\n", 3, "zurueck");
    zeile("16 k KH, 45 ww K: 45", "[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=KH\r\n29=K\r\n", 29, "gesperrt");
    zeile("16 ww K only a finding at 45", "[Befund]\r\n3=ww\r\n29=ww\r\n[Therapie]\r\n3=K\r\n", 3, "zurueck");
  }
  void TherapieDerDateiNieGeaendert() { AusgangZeileDurchlaufen(); }

  // The same before July 2022, when the chart offers the older code set
  // (its therapy lists, "i" and "sw"): the outcome written out per row.
  void AelterKuerzelsatz_data() {
    AusgangSpalten();
    const auto zeile = AusgangZeile;
    zeile("16 k H, 45 ww K: 16", "[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=H\r\n29=K\r\n", 3, "gehalten");
    zeile("16 k KH", "[Befund]\r\n3=k\r\n[Therapie]\r\n3=KH\r\n", 3, "gehalten");
    zeile("16 k K", "[Befund]\r\n3=k\r\n[Therapie]\r\n3=K\r\n", 3, "zurueck");
    zeile("36 i H", "[Befund]\r\n19=i\r\n[Therapie]\r\n19=H\r\n", 19, "gehalten");
    zeile("36 i SK", "[Befund]\r\n19=i\r\n[Therapie]\r\n19=SK\r\n", 19, "zurueck");
    zeile("36 sw SK", "[Befund]\r\n19=sw\r\n[Therapie]\r\n19=SK\r\n", 19, "zurueck");
    zeile("36 i SR", "[Befund]\r\n19=i\r\n[Therapie]\r\n19=SR\r\n", 19, "gehalten");
    zeile("36 f E", "[Befund]\r\n19=f\r\n[Therapie]\r\n19=E\r\n", 19, "zurueck");
    zeile("11 ww A", "[Befund]\r\n8=ww\r\n[Therapie]\r\n8=A\r\n", 8, "gehalten");
  }
  void AelterKuerzelsatz() {
    setenv("PLAVO_HEUTE", "2022-03-01", 1);
    AusgangZeileDurchlaufen();
    const bool neuerSatz = NeuerKuerzelsatz();
    setenv("PLAVO_HEUTE", "2025-03-01", 1);
    QVERIFY(!neuerSatz);
  }

  // A tooth held for a value the calculation dropped stays held when the
  // same case is typed again; the hand-back writes it changed only after the
  // user entered the tooth in the chart.
  void GehaltenBisZurEingabe() {
    const std::string datei = Testdatei("halten.ini");
    const std::string text =
        "[Patient]\r\nName=Erika Muster\r\n[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=H\r\n29=K\r\n";
    auto f = MitUebergabedatei(datei, text);
    QCOMPARE(f->E_ein0->text(), QStringLiteral("16 k 45 ww K"));
    QVERIFY(f->ZahnOffen(3));
    QVERIFY(!f->ZahnOffen(29));
    QCOMPARE(f->Ansicht(), Seite::Meldung);
    QVERIFY2(Text(f->GROBER_FEHLER).contains(QStringLiteral("Zahn 16: Therapiekürzel „H“ entfällt")),
             f->GROBER_FEHLER.c_str());
    QVERIFY(!f->K_fertig->isEnabled());
    // The same case typed: the calculation drops H again; still held, named.
    Tippen(*f, "16 k H 45 ww K");
    QVERIFY(f->ZahnOffen(3));
    QVERIFY(Text(f->GROBER_FEHLER).contains(QStringLiteral("Zahn 16: Therapiekürzel „H“ entfällt")));
    QVERIFY(!f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(f->isVisible());
    QCOMPARE(DateiLesen(datei), text);
    // 16 entered in the chart: no longer held; calculated, handed back with
    // the user's therapy there and the file's elsewhere.
    Waehlen(f->Therapiefelder[3], "K");
    QVERIFY(!f->ZahnOffen(3));
    QVERIFY(!f->K_fertig->isEnabled());
    QTest::keyClick(f->E_ein0, Qt::Key_Return);
    QCOMPARE(f->E_ein0->text(), QStringLiteral("16 k 45 ww 16,45 K"));
    QVERIFY(f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(!f->isVisible());
    const std::string zurueck = DateiLesen(datei);
    QVERIFY2(zurueck.rfind("[Patient]\r\nName=Erika Muster\r\n[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=K\r\n29=K\r\n",
                           0) == 0,
             zurueck.c_str());
  }

  // Several therapy corrections in one window, each typed line's correction
  // calculated again: the page, the chart and the hand-back answer the case
  // the chart holds. A row types the first `schritte` lines of the sequence
  // (kKorrekturfolge, each line's chart line and page written out there);
  // the hand-back after its last line is written out whole, as zecli answers
  // the corrected case ("16 k 45 ww 16,45 K": "p" at 16 and "z" at 45, BEMA
  // 19 and 20a; "16 k 45 ww 16 K 45 KV": "g" at 45, BEMA 19 alone, GOZ 2210;
  // the GOZ numbers 0060 and 4040 are not handed back).
  void KorrekturenNacheinander_data() {
    QTest::addColumn<int>("schritte");
    QTest::addColumn<QString>("zurueck");
    const std::string kopf = "[Patient]\r\nName=Erika Muster\r\n[Befund]\r\n3=k\r\n";
    const std::string goz16 = "[GOZ]\r\n2200=16;1\r\n2270=16;1\r\n5170=OK;1\r\n\r\n";
    QTest::newRow("16 k KH") << 1
                             << QString::fromStdString(kopf + "29=\r\n[Therapie]\r\n3=K\r\n\r\n" + goz16 +
                                                       "[Gleich-Anders]\r\n3=p\r\n\r\n");
    QTest::newRow("dann 16 k KH 45 ww KH")
        << 2
        << QString::fromStdString(kopf + "29=ww\r\n[Therapie]\r\n3=K\r\n29=K\r\n\r\n[Regelversorgung]\r\n29=K\r\n\r\n"
                                         "[BEMA]\r\n19=45;1\r\n20a=45;1\r\n\r\n" +
                                  goz16 + "[Festzuschuss]\r\n1.1=45;1\r\n\r\n[Gleich-Anders]\r\n3=p\r\n29=z\r\n\r\n");
    QTest::newRow("dann 16 k KH 45 ww KVH")
        << 3
        << QString::fromStdString(kopf + "29=ww\r\n[Therapie]\r\n3=K\r\n29=KV\r\n\r\n[Regelversorgung]\r\n29=K\r\n\r\n"
                                         "[BEMA]\r\n19=45;1\r\n\r\n[GOZ]\r\n2200=16;1\r\n2210=45;1\r\n2270=16;1\r\n"
                                         "5170=OK;1\r\n\r\n[Festzuschuss]\r\n1.1=45;1\r\n\r\n[Gleich-Anders]\r\n3=p\r\n"
                                         "29=g\r\n\r\n");
  }
  void KorrekturenNacheinander() {
    QFETCH(int, schritte);
    QFETCH(QString, zurueck);
    const std::string datei = Testdatei("korrektur.ini");
    auto f = MitUebergabedatei(datei, "[Patient]\r\nName=Erika Muster\r\n[Befund]\r\n3=k\r\n29=ww\r\n");
    for (int i = 0; i < schritte; ++i) KorrekturSchrittPruefen(*f, kKorrekturfolge[i]);
    QVERIFY(f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(!f->isVisible());
    QCOMPARE(QString::fromStdString(DateiLesen(datei)), zurueck);
  }
  // The same sequence in the ordinary mode: each line's page and chart.
  void KorrekturenNacheinanderOhneUebergabe() {
    auto f = std::make_unique<TF_Plavo>(Startdaten{}, nullptr);
    f->resize(1200, 800);
    fenstertest::ZeigenUndLayoutAbwarten(*f);
    for (const Korrekturschritt& schritt : kKorrekturfolge) KorrekturSchrittPruefen(*f, schritt);
  }

  // A therapy the engine drops from a case without findings, and every road
  // a calculation ends by: the file's [Therapie] 19=H (no [Befund]) gives
  // the chart "36 H", whose calculation drops the H. Named and held at the
  // start, after a pick of H (which the calculation drops again), after the
  // case typed, after a blank line and after a line that cannot be read;
  // the hand-back writes nothing. Each row: what the user does, and whether
  // 36 is then held (named on the page, marked).
  void TherapieOhneBefundGehalten_data() {
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<bool>("gehalten");
    QTest::newRow("Start") << QString() << true;
    QTest::newRow("H gewaehlt und gerechnet") << QStringLiteral("waehlen H") << true;
    QTest::newRow("36 H getippt") << QStringLiteral("tippen 36 H") << true;
    QTest::newRow("leere Zeile") << QStringLiteral("tippen ") << true;
    QTest::newRow("unlesbare Zeile") << QStringLiteral("tippen 99 f") << true;
    // The user's own choice of no therapy there is the user's change.
    QTest::newRow("keine Therapie gewaehlt") << QStringLiteral("waehlen  ") << false;
  }
  void TherapieOhneBefundGehalten() {
    QFETCH(QString, schritt);
    QFETCH(bool, gehalten);
    const std::string datei = Testdatei("ohnebefund.ini");
    const std::string text = "[Patient]\r\nName=Erika Muster\r\n[Therapie]\r\n19=H\r\n";
    auto f = MitUebergabedatei(datei, text);
    const QString genannt = QStringLiteral("Zahn 36: Therapiekürzel „H“ entfällt");
    if (schritt.startsWith(QStringLiteral("waehlen "))) {
      Waehlen(f->Therapiefelder[19], schritt.mid(8).toUtf8().constData());
      QVERIFY(!f->ZahnOffen(19));
      QTest::keyClick(f->E_ein0, Qt::Key_Return);
    } else if (schritt.startsWith(QStringLiteral("tippen "))) {
      Tippen(*f, schritt.mid(7).toUtf8().constData());
    }
    QCOMPARE(f->ZahnOffen(19), gehalten);
    QCOMPARE(Text(f->GROBER_FEHLER).contains(genannt), gehalten);
    if (gehalten) QCOMPARE(f->Ansicht(), Seite::Meldung);
    QVERIFY(!f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(f->isVisible());
    QCOMPARE(DateiLesen(datei), text);
  }

  // The sweep of files with a therapy and no findings: each therapy code of
  // both sets at a back tooth (36) and a front tooth (11), with its outcome
  // written out. Crowns and telescopes come back as they were; a code with
  // a clasp ("H", "KH", "KMH", "KVH") loses its clasp in the calculation and
  // is named and held; "R" is refused by the engine; codes the chart does
  // not offer without a finding (prostheses, pontics, implants, and the
  // adhesive bridge "A" but at an incisor "ABV" and "ABM") are left out and
  // named at the start.
  // About 20 rows a function, so that each stays far inside its time limit.
  static void OhneBefundZeilen(bool vorn, std::size_t von, std::size_t bis) {
    AusgangSpalten();
    struct Code {
      const char* code;
      const char* hinten;  // at 36
      const char* vorn;    // at 11
    };
    const char* const z = "zurueck";
    const char* const g = "gehalten";
    const Code codes[] = {
        {"K", z, z},    {"KH", g, g},   {"KO", z, z},   {"KM", z, z},   {"KMH", g, g},  {"KMO", z, z},
        {"KV", z, z},   {"KVH", g, g},  {"KVO", z, z},  {"PK", z, z},   {"PKM", z, z},  {"T", z, z},
        {"TV", z, z},   {"TM", z, z},   {"H", g, g},    {"R", "abgelehnt", "abgelehnt"},
        {"E", g, g},    {"EO", g, g},   {"B", g, g},    {"BV", g, g},   {"BM", g, g},   {"SK", g, g},
        {"SKO", g, g},  {"SKV", g, g},  {"SKM", g, g},  {"ST", g, g},   {"STV", g, g},  {"STM", g, g},
        {"SR", g, g},   {"SO", g, g},   {"SE", g, g},   {"SEO", g, g},  {"SB", g, g},   {"SBV", g, g},
        {"SBM", g, g},  {"A", g, g},    {"ABV", g, z},  {"ABM", g, z},
    };
    static_assert(std::size(codes) == 38);
    const int position = vorn ? 8 : 19;
    for (std::size_t i = von; i < std::min(bis, std::size(codes)); ++i) {
      const Code& c = codes[i];
      const std::string name = std::string(c.code) + (vorn ? " an 11" : " an 36");
      const std::string abschnitt = "[Therapie]\r\n" + std::to_string(position) + "=" + c.code + "\r\n";
      AusgangZeile(name.c_str(), abschnitt.c_str(), position, vorn ? c.vorn : c.hinten);
    }
  }
  void TherapieOhneBefundHinten1_data() { OhneBefundZeilen(false, 0, 19); }
  void TherapieOhneBefundHinten1() { AusgangZeileDurchlaufen(); }
  void TherapieOhneBefundHinten2_data() { OhneBefundZeilen(false, 19, 38); }
  void TherapieOhneBefundHinten2() { AusgangZeileDurchlaufen(); }
  void TherapieOhneBefundVorn1_data() { OhneBefundZeilen(true, 0, 19); }
  void TherapieOhneBefundVorn1() { AusgangZeileDurchlaufen(); }
  void TherapieOhneBefundVorn2_data() { OhneBefundZeilen(true, 19, 38); }
  void TherapieOhneBefundVorn2() { AusgangZeileDurchlaufen(); }

  // The red line of held teeth shows every tooth within the window at its
  // default size (as the program opens without a stored position): its text
  // wrapped at the line's width needs no more height than the line has,
  // and a few teeth need one line. Each row: the file's findings the chart
  // cannot take, the teeth the line names, whether they fit on one line.
  void OffeneZaehnePassenInsFenster_data() {
    QTest::addColumn<QString>("abschnitte");
    QTest::addColumn<QString>("zaehne");
    QTest::addColumn<bool>("eineZeile");
    QTest::newRow("ein Zahn") << QStringLiteral("[Befund]\r\n3=ff\r\n") << QStringLiteral("16") << true;
    QTest::newRow("drei Zaehne") << QStringLiteral("[Befund]\r\n3=ff\r\n19=ff\r\n29=ff\r\n")
                                 << QStringLiteral("16, 36, 45") << true;
    QString alle = QStringLiteral("[Befund]\r\n");
    QStringList zaehne;
    for (int p = 1; p <= 32; ++p) {
      alle += QStringLiteral("%1=ff\r\n").arg(p);
      zaehne << QString::number(PositionZuZahn(Position(p)));
    }
    QTest::newRow("alle Zaehne") << alle << zaehne.join(QStringLiteral(", ")) << false;
  }
  void OffeneZaehnePassenInsFenster() {
    QFETCH(QString, abschnitte);
    QFETCH(QString, zaehne);
    QFETCH(bool, eineZeile);
    const std::string datei = Testdatei("offen.ini");
    const std::string text = "[Patient]\r\nName=Erika Muster\r\n" + abschnitte.toStdString();
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << text;
    Startdaten start;
    start.UebergabePfad = datei;
    start.UebergabeText = text;
    TF_Plavo f(start, nullptr);
    fenstertest::ZeigenUndLayoutAbwarten(f);
    QTRY_VERIFY(!f._Offen->isHidden());
    QCOMPARE(f.size(), QSize(960, 640));
    QVERIFY2(f._Offen->text().endsWith(QStringLiteral("Zahn ") + zaehne), qPrintable(f._Offen->text()));
    const QRect platz = f._Offen->contentsRect();
    const QFontMetrics masse = f._Offen->fontMetrics();
    const QRect noetig = masse.boundingRect(QRect(0, 0, platz.width(), 100000), Qt::TextWordWrap, f._Offen->text());
    QVERIFY2(noetig.height() <= platz.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(noetig.height()).arg(platz.height())));
    if (eineZeile)
      QVERIFY2(masse.horizontalAdvance(f._Offen->text()) <= platz.width(),
               qPrintable(QStringLiteral("%1 > %2").arg(masse.horizontalAdvance(f._Offen->text())).arg(platz.width())));
    // Within the window, above the viewer.
    QVERIFY(f._Offen->geometry().right() < f.width());
    QVERIFY(f._Offen->geometry().bottom() < f.H_aus->geometry().top());
    QVERIFY(f.H_aus->geometry().bottom() < f.height());
  }

  // A value the chart rewrites into its implant form ("B" beside an implant
  // crown becomes "SB") is a change as well: named and held, with the form.
  void ImplantatformGehalten() {
    const std::string datei = Testdatei("implantat.ini");
    const std::string text = "[Befund]\r\n3=i\r\n4=f\r\n[Therapie]\r\n3=SK\r\n4=B\r\n";
    auto f = MitUebergabedatei(datei, text);
    QVERIFY(f->ZahnOffen(4));
    QVERIFY(!f->ZahnOffen(3));
    QVERIFY2(Text(f->GROBER_FEHLER).contains(QStringLiteral("Zahn 15: Therapiekürzel „B“ wird „SB“")),
             f->GROBER_FEHLER.c_str());
    f->K_fertigClick();
    QCOMPARE(DateiLesen(datei), text);
  }

  // A hand-over that gives the chart no case to calculate, or a line that
  // begins a section the reader does not take: the message page names it
  // (with the values and teeth of such a section, which are marked), the
  // hand-back stays disabled, and a click writes nothing.
  void OhneBerechnungKeineRueckgabe_data() {
    QTest::addColumn<QString>("abschnitte");
    QTest::addColumn<QString>("genannt");
    QTest::addColumn<QString>("markiert");  // chart positions, blank-separated
    QTest::addColumn<QString>("zeile");
    const auto zeile = [](const char* name, const char* abschnitte, const char* genannt, const char* markiert,
                          const char* z) {
      QTest::newRow(name) << QString::fromUtf8(abschnitte) << QString::fromUtf8(genannt)
                          << QString::fromUtf8(markiert) << QString::fromUtf8(z);
    };
    zeile("doppelte Klammer nach dem Kopf", "[Befund]] ; vom Praxisprogramm\r\n3=k\r\n29=ww\r\n",
          "Zahn 16 unter Zeile „[Befund]] ; vom Praxisprogramm“ (kein lesbarer Abschnittsanfang): Befundkürzel „k“"
          "<br>Zahn 45 unter Zeile „[Befund]] ; vom Praxisprogramm“ (kein lesbarer Abschnittsanfang): "
          "Befundkürzel „ww“",
          "3 29", "");
    zeile("offener Kopf", "[Befund\r\n3=k\r\n29=ww\r\n",
          "Zahn 16 unter Zeile „[Befund“ (kein lesbarer Abschnittsanfang): Befundkürzel „k“", "3 29", "");
    zeile("leerer Befund", "[Befund]\r\n", "Die Übergabedatei enthält keinen Befund.", "", "");
    zeile("leerer Befund und Therapie", "[Befund]\r\n[Therapie]\r\n", "Die Übergabedatei enthält keinen Befund.",
          "", "");
    zeile("nur Kommentare", "[Befund]\r\n; 3=k\r\n", "Die Übergabedatei enthält keinen Befund.", "", "");
    zeile("nicht in die Therapie", "[Therapie]\r\n29=K\r\n[Befund]] ; x\r\n3=k\r\n29=ww\r\n",
          "Zahn 45 unter Zeile „[Befund]] ; x“ (kein lesbarer Abschnittsanfang): Befundkürzel „ww“", "3 29",
          "45 K");
    zeile("Therapie mit Semikolon im Namen", "[Befund]\r\n19=f\r\n[Therapie ; Plan]\r\n19=B\r\n",
          "Zahn 36 unter Zeile „[Therapie ; Plan]“ (kein lesbarer Abschnittsanfang): Therapiekürzel „B“", "19",
          "36 f");
    zeile("Praxisabschnitt", "[Befund]\r\n19=f\r\n[Patient ; neu\r\nName=Max Roth\r\n",
          "Schlüssel „Name“ unter Zeile „[Patient ; neu“ (kein lesbarer Abschnittsanfang): Wert „Max Roth“", "",
          "36 f");
    zeile("Kopf ohne Werte", "[Befund]\r\n19=f\r\n[Befund ; leer\r\n",
          "Zeile „[Befund ; leer“ (kein lesbarer Abschnittsanfang)", "", "36 f");
    zeile("Wert hinter dem Befundkopf", "[Befund] 19=f\r\n3=k\r\n",
          "Zahn 36 hinter dem Abschnittskopf in Zeile „[Befund] 19=f“: Befundkürzel „f“", "19", "16 k");
    zeile("Wert hinter dem Therapiekopf", "[Befund]\r\n19=f\r\n[Therapie]\t19=B\r\n",
          "Zahn 36 hinter dem Abschnittskopf in Zeile „[Therapie]\t19=B“: Therapiekürzel „B“", "19", "36 f");
    zeile("Text hinter dem Befundkopf", "[Befund] x\r\n3=k\r\n",
          "Text „x“ hinter dem Abschnittskopf in Zeile „[Befund] x“", "", "16 k");
    zeile("Wert hinter einem Praxiskopf", "[Befund]\r\n19=f\r\n[Programm] Aufruf=/tmp/x.ini\r\n",
          "Text „Aufruf=/tmp/x.ini“ hinter dem Abschnittskopf in Zeile „[Programm] Aufruf=/tmp/x.ini“", "", "36 f");
    zeile("Wert hinter doppelter Klammer", "[Befund]] 19=f\r\n3=k\r\n",
          "Zahn 16 unter Zeile „[Befund]] 19=f“ (kein lesbarer Abschnittsanfang): Befundkürzel „k“"
          "<br>Zahn 36 hinter dem Abschnittskopf in Zeile „[Befund]] 19=f“: Befundkürzel „f“",
          "3 19", "");
  }
  void OhneBerechnungKeineRueckgabe() {
    QFETCH(QString, abschnitte);
    QFETCH(QString, genannt);
    QFETCH(QString, markiert);
    QFETCH(QString, zeile);
    const std::string datei = Testdatei("fremd.ini");
    const std::string text = "[Patient]\r\nName=Erika Muster\r\n" + abschnitte.toStdString();
    auto f = MitUebergabedatei(datei, text);
    QVERIFY(!f->K_fertig->isHidden());
    QCOMPARE(f->_Patient->text(), QStringLiteral("Erika Muster"));
    QCOMPARE(f->E_ein0->text(), zeile);
    QCOMPARE(f->Ansicht(), Seite::Meldung);
    QVERIFY2(Text(f->GROBER_FEHLER).contains(genannt), f->GROBER_FEHLER.c_str());
    for (int p = 1; p <= 32; ++p) {
      const bool soll = markiert.split(' ', Qt::SkipEmptyParts).contains(QString::number(p));
      QCOMPARE(f->ZahnOffen(p), soll);
    }
    QVERIFY(!f->K_fertig->isEnabled());
    QVERIFY(!f->RueckgabeBereit());
    QTest::mouseClick(f->K_fertig, Qt::LeftButton);
    f->K_fertigClick();
    QVERIFY(f->isVisible());
    QCOMPARE(DateiLesen(datei), text);
  }

  // The page naming what the chart does not take asks for the teeth to be
  // entered only where it names a tooth: text after a header, a key that is
  // no tooth, a line that begins no section, and a practice's key under
  // such a line name none, and the page then says what it found and no more.
  // The whole page text written out per row.
  void ZaehneNurGefordertWoZaehneGenannt_data() {
    QTest::addColumn<QString>("abschnitte");
    QTest::addColumn<QString>("seite");
    const QString anfang = QStringLiteral("Die Übergabedatei enthält Kürzel, die nicht übernommen werden können:");
    const QString bitte = QStringLiteral("<br>Bitte geben Sie Befund und Therapie dieser Zähne im Zahnschema ein.");
    const auto zeile = [&](const char* name, const char* abschnitte, const char* genannt, bool zaehne) {
      QTest::newRow(name) << QString::fromUtf8(abschnitte)
                          << QStringLiteral("<font color=\"red\"><b>") + anfang + QString::fromUtf8(genannt) +
                                 (zaehne ? bitte : QString()) + QStringLiteral("</b></font>");
    };
    zeile("Text hinter dem Befundkopf", "[Befund] x\r\n3=k\r\n",
          "<br>Text „x“ hinter dem Abschnittskopf in Zeile „[Befund] x“", false);
    zeile("Wert hinter einem Praxiskopf", "[Befund]\r\n19=f\r\n[Programm] Aufruf=/tmp/x.ini\r\n",
          "<br>Text „Aufruf=/tmp/x.ini“ hinter dem Abschnittskopf in Zeile „[Programm] Aufruf=/tmp/x.ini“", false);
    zeile("Praxisabschnitt ohne Kopf", "[Befund]\r\n19=f\r\n[Patient ; neu\r\nName=Max Roth\r\n",
          "<br>Schlüssel „Name“ unter Zeile „[Patient ; neu“ (kein lesbarer Abschnittsanfang): Wert „Max Roth“",
          false);
    zeile("Kopf ohne Werte", "[Befund]\r\n19=f\r\n[Befund ; leer\r\n",
          "<br>Zeile „[Befund ; leer“ (kein lesbarer Abschnittsanfang)", false);
    zeile("Schlüssel ohne Zahn", "[Befund]\r\n5=kw\r\n19=f\r\n0=f\r\n",
          "<br>Schlüssel „0“ in [Befund] (kein Zahn): Befundkürzel „f“", false);
    zeile("Wert hinter dem Befundkopf", "[Befund] 19=f\r\n3=k\r\n",
          "<br>Zahn 36 hinter dem Abschnittskopf in Zeile „[Befund] 19=f“: Befundkürzel „f“", true);
    zeile("kein Kürzel am Zahn", "[Befund]\r\n5=kw\r\n19=ff\r\n", "<br>Zahn 36: Befundkürzel „ff“", true);
    zeile("Text und Zahn", "[Befund] x\r\n3=k\r\n19=ff\r\n",
          "<br>Zahn 36: Befundkürzel „ff“<br>Text „x“ hinter dem Abschnittskopf in Zeile „[Befund] x“", true);
  }
  void ZaehneNurGefordertWoZaehneGenannt() {
    QFETCH(QString, abschnitte);
    QFETCH(QString, seite);
    const std::string datei = Testdatei("zaehne.ini");
    const std::string text = "[Patient]\r\nName=Erika Muster\r\n" + abschnitte.toStdString();
    auto f = MitUebergabedatei(datei, text);
    QCOMPARE(f->Ansicht(), Seite::Meldung);
    QCOMPARE(Text(f->GROBER_FEHLER), seite);
  }

  // The values of a section the reader does not take, entered in the chart:
  // then handed back, every line of the practice's file as it was and the
  // chart's findings in a [Befund] of their own.
  void FremderAbschnittBleibtStehen() {
    const std::string datei = Testdatei("kopf.ini");
    const std::string text =
        "[Patient]\r\nName=Erika Muster\r\n[Befund]] ; vom Praxisprogramm\r\n3=k\r\n29=ww\r\n[Praxis]\r\nx=1\r\n";
    auto f = MitUebergabedatei(datei, text);
    QVERIFY(f->ZahnOffen(3) && f->ZahnOffen(29));
    Waehlen(f->Befundfelder[3], "k");
    Waehlen(f->Befundfelder[29], "ww");
    QTest::keyClick(f->E_ein0, Qt::Key_Return);
    QVERIFY(f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(!f->isVisible());
    const std::string zurueck = DateiLesen(datei);
    QVERIFY2(zurueck.rfind(text, 0) == 0, zurueck.c_str());
    QVERIFY2(zurueck.find("\r\n[Befund]\r\n3=k\r\n29=ww\r\n") != std::string::npos, zurueck.c_str());
  }

  // The spellings of the [Befund] header, each in a file with 16 "k": the
  // user picks "kw" at 16 (and "k" at 36 where text after the header's "]"
  // holds 36), calculates and hands back. Wants per row written out: the
  // teeth held at the start (a misspelt header is named, text after the "]"
  // is named at its tooth), the line after the calculation, how the
  // handed-back file begins, and that a reader taking the first section of
  // each name (as the profile functions do) finds the chart's case there:
  // "kw" at 16 and the therapy "K".
  void AbschnittskopfSchreibweisen_data() {
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<QString>("gehalten");  // chart positions, blank-separated
    QTest::addColumn<QString>("zeile");     // after the calculation
    QTest::addColumn<QString>("anfang");    // of the file after the hand-back, after [Patient]
    const auto zeile = [](const char* name, const char* kopf, const char* gehalten, const char* z, const char* anfang) {
      QTest::newRow(name) << QString::fromUtf8(kopf) << QString::fromUtf8(gehalten) << QString::fromUtf8(z)
                          << QString::fromUtf8(anfang);
    };
    zeile("Kommentar", "[Befund] ; vom Praxisprogramm", "", "16 kw K", "[Befund] ; vom Praxisprogramm\r\n3=kw\r\n");
    zeile("Kommentar ohne Blank", "[Befund];x", "", "16 kw K", "[Befund];x\r\n3=kw\r\n");
    zeile("Blanks in den Klammern", "[ Befund ]", "", "16 kw K", "[ Befund ]\r\n3=kw\r\n");
    zeile("Tabs in den Klammern", "[\tBefund\t]", "", "16 kw K", "[\tBefund\t]\r\n3=kw\r\n");
    zeile("Grossbuchstaben", "[BEFUND]", "", "16 kw K", "[BEFUND]\r\n3=kw\r\n");
    zeile("doppelte Klammer", "[Befund]]", "3", "16 kw K", "[Befund]]\r\n3=k\r\n[Befund]\r\n3=kw\r\n");
    zeile("Semikolon im Namen", "[Befund ; x]", "3", "16 kw K", "[Befund ; x]\r\n3=k\r\n[Befund]\r\n3=kw\r\n");
    zeile("nicht geschlossen", "[Befund", "3", "16 kw K", "[Befund\r\n3=k\r\n[Befund]\r\n3=kw\r\n");
    zeile("Wert hinter dem Kopf", "[Befund] 19=f", "19", "16 kw K 36 k", "[Befund] 19=f\r\n3=kw\r\n19=k\r\n");
    zeile("Wert ohne Blank hinter dem Kopf", "[Befund]19=f", "19", "16 kw K 36 k",
          "[Befund]19=f\r\n3=kw\r\n19=k\r\n");
    zeile("Wert mit Tabs hinter dem Kopf", "\t[Befund]\t19=f\t", "19", "16 kw K 36 k",
          "\t[Befund]\t19=f\t\r\n3=kw\r\n19=k\r\n");
    zeile("Wert hinter dem Kopf am selben Zahn", "[Befund] 3=f", "3", "16 kw K", "[Befund] 3=f\r\n3=kw\r\n");
    zeile("Kommentar mit Wert", "[Befund] ; 19=f", "", "16 kw K", "[Befund] ; 19=f\r\n3=kw\r\n");
    zeile("Text hinter dem Kopf", "[Befund] x", "", "16 kw K", "[Befund] x\r\n3=kw\r\n");
    zeile("Text mit Tab hinter dem Kopf", "[Befund]\tx", "", "16 kw K", "[Befund]\tx\r\n3=kw\r\n");
  }
  void AbschnittskopfSchreibweisen() {
    QFETCH(QString, kopf);
    QFETCH(QString, gehalten);
    QFETCH(QString, zeile);
    QFETCH(QString, anfang);
    const std::string datei = Testdatei("kopf.ini");
    const std::string patient = "[Patient]\r\nName=Erika Muster\r\n";
    const std::string text = patient + kopf.toStdString() + "\r\n3=k\r\n";
    auto f = MitUebergabedatei(datei, text);
    const QStringList offen = gehalten.split(' ', Qt::SkipEmptyParts);
    for (int p = 1; p <= 32; ++p) QCOMPARE(f->ZahnOffen(p), offen.contains(QString::number(p)));
    Waehlen(f->Befundfelder[3], "kw");
    if (offen.contains(QStringLiteral("19"))) Waehlen(f->Befundfelder[19], "k");
    for (int p = 1; p <= 32; ++p) QVERIFY(!f->ZahnOffen(p));
    QTest::keyClick(f->E_ein0, Qt::Key_Return);
    QCOMPARE(f->E_ein0->text(), zeile);
    QVERIFY(f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(!f->isVisible());
    const std::string zurueck = DateiLesen(datei);
    QVERIFY2(zurueck.rfind(patient + anfang.toStdString(), 0) == 0, zurueck.c_str());
    QCOMPARE(QString::fromStdString(ErsterAbschnittWert(zurueck, "Befund", "3")), QStringLiteral("kw"));
    QCOMPARE(QString::fromStdString(ErsterAbschnittWert(zurueck, "Therapie", "3")), QStringLiteral("K"));
  }

  // In the hand-over mode the patient of the file stays on screen whatever
  // clears the chart: the new-case button, a double click in the result
  // viewer; a case typed after it is handed back into that patient's file.
  void PatientBleibtImUebergabemodus_data() {
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<QString>("getippt");
    QTest::newRow("Loeschen") << QStringLiteral("loeschen") << QString();
    QTest::newRow("Doppelklick") << QStringLiteral("doppelklick") << QString();
    QTest::newRow("Loeschen, 11 f") << QStringLiteral("loeschen") << QStringLiteral("11 f");
    QTest::newRow("Doppelklick, 11 f") << QStringLiteral("doppelklick") << QStringLiteral("11 f");
  }
  void PatientBleibtImUebergabemodus() {
    QFETCH(QString, schritt);
    QFETCH(QString, getippt);
    const std::string datei = Testdatei("patient.ini");
    const std::string text = "[Patient]\r\nVorname=Erika\r\nNachname=Muster\r\nGeschlecht=w\r\n"
                             "[Befund]\r\n19=f\r\n29=ww\r\n";
    auto f = MitUebergabedatei(datei, text);
    const QString patient = QStringLiteral("Frau Erika Muster *?\?.?\?.?\?\?\? (?\?)");
    QCOMPARE(f->_Patient->text(), patient);
    QVERIFY(f->K_fertig->isEnabled());
    if (schritt == QStringLiteral("loeschen")) {
      QTest::mouseClick(f->K_loesch, Qt::LeftButton);
    } else {
      QTest::mouseDClick(f->H_aus->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    }
    QCOMPARE(f->E_ein0->text(), QString());
    QVERIFY(f->Erfassung.empty());
    QCOMPARE(f->_Patient->text(), patient);
    QVERIFY(!f->_Patient->isHidden());
    QVERIFY(!f->K_fertig->isEnabled());
    // The chart cleared by the user: every tooth is the user's.
    for (int p = 1; p <= 32; ++p) QVERIFY(f->NutzerZahn(p));
    if (getippt.isEmpty()) return;
    Tippen(*f, getippt.toUtf8().constData());
    QCOMPARE(f->_Patient->text(), patient);
    QVERIFY(f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(!f->isVisible());
    const std::string zurueck = DateiLesen(datei);
    QVERIFY2(zurueck.rfind("[Patient]\r\nVorname=Erika\r\nNachname=Muster\r\nGeschlecht=w\r\n[Befund]\r\n19=\r\n29=\r\n8=f\r\n",
                           0) == 0,
             zurueck.c_str());
  }

  // The sweep: at tooth 16 every finding of both sets alone and with every
  // therapy code its list offers (both sets); at 13 and 11 what the front
  // teeth's lists add. About 20 rows a function, so that each stays far
  // inside its time limit.
  void SweepZahn16Teil1() { Durchmustern(ZeilenSonst(), 3, 0, 20); }
  void SweepZahn16Teil2() { Durchmustern(ZeilenSonst(), 3, 20, 40); }
  void SweepZahn16Teil3() { Durchmustern(ZeilenSonst(), 3, 40, 60); }
  void SweepZahn16Teil4() { Durchmustern(ZeilenSonst(), 3, 60, 80); }
  void SweepZahn16Teil5() { Durchmustern(ZeilenSonst(), 3, 80, 100); }
  void SweepZahn16Teil6() { Durchmustern(ZeilenSonst(), 3, 100, 120); }
  void SweepZahn16Teil7() { Durchmustern(ZeilenSonst(), 3, 120, 140); }
  void SweepZahn16Teil8() { Durchmustern(ZeilenSonst(), 3, 140, 160); }
  void SweepZahn16Teil9() { Durchmustern(ZeilenSonst(), 3, 160, 180); }
  void SweepZahn16Teil10() { Durchmustern(ZeilenSonst(), 3, 180, 200); }
  void SweepZahn16Teil11() { Durchmustern(ZeilenSonst(), 3, 200, 220); }
  void SweepZahn16Teil12() { Durchmustern(ZeilenSonst(), 3, 220, 240); }
  void SweepZahn16Teil13() { Durchmustern(ZeilenSonst(), 3, 240, 260); }
  void SweepZahn16Teil14() { Durchmustern(ZeilenSonst(), 3, 260, 280); }
  void SweepZahn16Teil15() { Durchmustern(ZeilenSonst(), 3, 280, 300); }
  void SweepZahn16Teil16() {
    QCOMPARE(ZeilenSonst().size(), std::size_t(317));
    Durchmustern(ZeilenSonst(), 3, 300, 9999);
  }
  void SweepZahn13() {
    QCOMPARE(ZeilenFront(kBefundeEckzahn, false).size(), std::size_t(24));
    Durchmustern(ZeilenFront(kBefundeEckzahn, false), 6, 0, 9999);
  }
  void SweepZahn11Teil1() { Durchmustern(ZeilenFront(kBefundeSchneidezahn, true), 8, 0, 20); }
  void SweepZahn11Teil2() { Durchmustern(ZeilenFront(kBefundeSchneidezahn, true), 8, 20, 40); }
  void SweepZahn11Teil3() { Durchmustern(ZeilenFront(kBefundeSchneidezahn, true), 8, 40, 60); }
  void SweepZahn11Teil4() {
    QCOMPARE(ZeilenFront(kBefundeSchneidezahn, true).size(), std::size_t(76));
    Durchmustern(ZeilenFront(kBefundeSchneidezahn, true), 8, 60, 9999);
  }
};

QTEST_MAIN(Rueckgabetest)
#include "rueckgabe_test.moc"
