// The calculation road of the main window, the input line with its saved
// lines, the chart entry, the picture captions and the hand-back.
//
// The window's engine call is wrapped to record every request. Most cases
// run against the real engine library, loaded from its build folder as the
// program loads it; its answers are compared with what zecli prints for the
// same request. The paths that need a particular answer (a therapy
// correction, an option the answer does not allow, a failure without a
// message) run against a scripted stand-in for the engine call.
#include "app/fenster/hauptfenster.h"

#include "app/fenster/htmlanzeige.h"
#include "app/fenster/qtext.h"
#include "app/kuerzelsatz.h"
#include "app/kupplung.h"
#include "app/plavotabellen.h"
#include "app/uebergabe.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/cp1252.h"
#include "platform/hostordner.h"
#include "tests/app/fenster/fenstertest.h"
#include "tests/app/zecliantwort.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QDropEvent>
#include <QAction>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

// The font library keeps a few caches to the end of the process; the leak
// checker of the sanitizer build is told to pass over them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

using fenstertest::DateiLesen;

// A Zahnreihe with the given entries at chart positions, fill elsewhere.
std::string Reihe(std::initializer_list<std::pair<int, const char*>> eintraege, char fueller) {
  Tplan plan;
  for (const auto& [p, code] : eintraege) plan[p] = code;
  return ZahnreiheVerbinden(plan, fueller);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// For its lifetime, a program folder of its own below the test's folder: both
// libraries and the data-folder marker, so that the window draws pictures.
class Programmordner {
 public:
  explicit Programmordner(const QTemporaryDir& ordner)
      : host_(fs::path(ordner.path().toStdString()) / "programm") {
    fs::create_directories(host_);
    fs::create_symlink(PLAVO_RULOMAT, host_ / "librulomat.so");
    fs::create_symlink(PLAVO_BILDORA, host_ / "libbildora.so");
    std::ofstream(host_ / "Plavo3.txt") << "";
    plattform::HostOrdnerUmleiten(host_.string());
  }
  ~Programmordner() {
    plattform::HostOrdnerUmleiten(fs::path(PLAVO_RULOMAT).parent_path().string());
    fs::remove_all(host_);
  }
  Programmordner(const Programmordner&) = delete;
  Programmordner& operator=(const Programmordner&) = delete;

 private:
  fs::path host_;
};

// A caption or tooth number drawn as marked (white on black).
bool Markiert(const QLabel* label) { return label->styleSheet().contains(QStringLiteral("background: black")); }

}  // namespace

class Berechnungstest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir ordner_;
  std::vector<std::string> anfragen_;

  // Shows the window, waits for the first layout (which also takes the
  // hand-over text) and records the requests of its road to the real engine.
  std::unique_ptr<TF_Plavo> Zeigen(const Startdaten& start = {},
                                   std::function<bool(const std::string&, Tmotor&, std::string&)> motor = MotorRechnen) {
    anfragen_.clear();
    auto fenster = std::make_unique<TF_Plavo>(start, nullptr);
    Aufzeichnen(*fenster, std::move(motor));
    fenster->resize(1200, 800);
    fenstertest::ZeigenUndLayoutAbwarten(*fenster);
    return fenster;
  }

  void Aufzeichnen(TF_Plavo& fenster,
                   std::function<bool(const std::string&, Tmotor&, std::string&)> motor) {
    fenster.MotorAnfrage = [this, motor](const std::string& anfrage, Tmotor& m, std::string& meldung) {
      anfragen_.push_back(anfrage);
      return motor(anfrage, m, meldung);
    };
  }

  // The user picks the entry with that text in a chart list.
  static void Waehlen(QComboBox* liste, const char* text) {
    const int index = liste->findText(QString::fromUtf8(text));
    QVERIFY2(index >= 0, text);
    liste->setCurrentIndex(index);
    emit liste->activated(index);
  }

  void Tippen(TF_Plavo& fenster, const char* zeile) {
    fenster.E_ein0->clear();
    QTest::keyClicks(fenster.E_ein0, QString::fromUtf8(zeile));
    QTest::keyClick(fenster.E_ein0, Qt::Key_Return);
  }

  // The window started with the hand-over file `datei`, written with `text`.
  std::unique_ptr<TF_Plavo> MitUebergabedatei(
      const std::string& datei, const std::string& text,
      std::function<bool(const std::string&, Tmotor&, std::string&)> motor = MotorRechnen) {
    std::ofstream(datei, std::ios::binary) << text;
    Startdaten start;
    start.UebergabePfad = datei;
    start.UebergabeText = text;
    auto fenster = Zeigen(start, std::move(motor));
    // The hand-over mode shows the hand-back button before its calculation.
    QElapsedTimer uhr;
    uhr.start();
    while (fenster->K_fertig->isHidden() && uhr.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fenster;
  }

  // The path of a file of that name in the test's folder.
  std::string Testdatei(const char* name) const { return (fs::path(ordner_.path().toStdString()) / name).string(); }

  // True when exactly the chart positions in `positionen` are marked.
  static bool NurMarkiert(const TF_Plavo& f, std::initializer_list<int> positionen) {
    for (int p = 1; p <= 32; ++p) {
      const bool soll = std::find(positionen.begin(), positionen.end(), p) != positionen.end();
      if (Markiert(f.Nummernfelder[static_cast<std::size_t>(p)]) != soll) return false;
    }
    return true;
  }

  // Nothing of a result on show: the standard-care row empty, no
  // alternatives, every option box unticked and disabled, and the results
  // page showing the message instead.
  static void OhneErgebnisAnzeige(TF_Plavo& f, const char* fall) {
    for (int p = 1; p <= 32; ++p) QVERIFY2(f.Ergebnisfelder[static_cast<std::size_t>(p)]->text().isEmpty(), fall);
    QVERIFY2(f.A_terOK->isHidden() && f.A_terUK->isHidden(), fall);
    for (QCheckBox* x : {f.X_DeckOK, f.X_DeckUK, f.X_AtroOK, f.X_AtroUK})
      QVERIFY2(!x->isChecked() && !x->isEnabled(), (std::string(fall) + " " + x->objectName().toStdString()).c_str());
    QVERIFY2(f.Optionen().empty(), fall);
    f.ErgebnisAnzeigen();
    QVERIFY2(f.Ansicht() == Seite::Meldung, fall);
  }

  // The line `zeile` typed into a fresh window: it goes to the engine as it
  // stands (one request), the message page shows `meldungszeile`, the line
  // stays, only the chart position `position` is marked, and no result is on
  // show. `danach` checks more of the window before the results page is
  // looked at.
  void MeldungGetippt(const char* zeile, const std::string& meldungszeile, int position,
                      const std::function<void(TF_Plavo&)>& danach = {}) {
    auto f = Zeigen();
    anfragen_.clear();
    Tippen(*f, zeile);
    QCOMPARE(anfragen_.size(), std::size_t{1});
    QCOMPARE(Q(anfragen_[0]), Q(std::string(zeile) + " @kzv "));
    QVERIFY2(f->Ansicht() == Seite::Meldung, zeile);
    QVERIFY2(f->GROBER_FEHLER.find(meldungszeile) != std::string::npos, f->GROBER_FEHLER.c_str());
    QCOMPARE(f->E_ein0->text(), QString::fromUtf8(zeile));
    QVERIFY2(NurMarkiert(*f, {position}), zeile);
    if (danach) {
      danach(*f);
      if (QTest::currentTestFailed()) return;
    }
    OhneErgebnisAnzeige(*f, zeile);
  }

  static bool HatFestzuschuss(const Tmotor& m, const char* nummer) {
    return std::any_of(m.FEZ.begin(), m.FEZ.end(), [nummer](const tFEZ& z) { return z.nummer == nummer; });
  }

  // The case of the cover denture in the upper jaw.
  static constexpr const char* kDeckfall = "ok f 13 ww 23 ww 38 f 37 f 36 f 46 f 47 f 48 f";

  // A window that was given the line `vorher`, then cleared when `loeschen`
  // says so, then the line `zeile`; anfragen_ holds the requests of `zeile`.
  std::unique_ptr<TF_Plavo> NachVorherigemFall(const char* vorher, bool loeschen, const char* zeile) {
    auto f = Zeigen();
    Tippen(*f, vorher);
    if (loeschen) f->K_loeschClick();
    anfragen_.clear();
    Tippen(*f, zeile);
    return f;
  }

  // A hand-over file with a case, and a line typed after its calculation
  // (or none): a message that leaves no result, naming `genannt` with the
  // tooth at chart position `position` marked; the hand-back disabled, and
  // the file as it was after a click on it.
  struct Rueckgabefall {
    const char* abschnitte;  // of the hand-over file
    const char* getippt;     // typed after its calculation, or null
    const char* genannt;
    int position;                  // marked; 0: no tooth marked
    const char* zeile = nullptr;   // the chart's line shown, when given
  };
  void RueckgabeGesperrt(const Rueckgabefall& fall) {
    fenstertest::ProgrammzustandZuruecksetzen(ordner_);
    const std::string datei = Testdatei("fremd.ini");
    const std::string text = std::string("[Patient]\r\nName=Erika Muster\r\n") + fall.abschnitte;
    auto f = MitUebergabedatei(datei, text);
    QVERIFY(!f->K_fertig->isHidden());
    if (fall.getippt != nullptr) {
      QVERIFY2(f->K_fertig->isEnabled(), fall.abschnitte);
      Tippen(*f, fall.getippt);
      QCOMPARE(f->E_ein0->text(), QString::fromUtf8(fall.getippt));
    }
    QVERIFY2(f->Ansicht() == Seite::Meldung, fall.abschnitte);
    QVERIFY2(f->GROBER_FEHLER.find(fall.genannt) != std::string::npos, f->GROBER_FEHLER.c_str());
    QVERIFY2(fall.position > 0 ? NurMarkiert(*f, {fall.position}) : NurMarkiert(*f, {}), fall.abschnitte);
    if (fall.zeile != nullptr) QCOMPARE(f->E_ein0->text(), QString::fromUtf8(fall.zeile));
    QVERIFY2(!f->K_fertig->isEnabled(), fall.abschnitte);
    QTest::mouseClick(f->K_fertig, Qt::LeftButton);
    QVERIFY2(f->isVisible(), fall.abschnitte);
    QCOMPARE(Q(DateiLesen(datei)), Q(text));
  }

 private slots:
  void initTestCase() {
    QVERIFY(ordner_.isValid());
    setenv("XDG_DATA_HOME", ordner_.path().toLocal8Bit().constData(), 1);
    setenv("PLAVO_HEUTE", "2025-03-01", 1);
    plattform::HostOrdnerUmleiten(fs::path(PLAVO_RULOMAT).parent_path().string());
  }

  void init() { fenstertest::ProgrammzustandZuruecksetzen(ordner_); }

  void cleanupTestCase() { plattform::HostOrdnerUmleiten(""); }

  // Typing a line and Enter: the therapy proposal first, then the full
  // calculation; the chart shows the line and the result is the engine's.
  void EingabeMitEnterRechnet() {
    auto f = Zeigen();
    Tippen(*f, "36 f 45 ww");
    QCOMPARE(anfragen_.size(), std::size_t{2});
    QCOMPARE(Q(anfragen_[0]), QStringLiteral("36 f 45 ww @kzv "));
    QVERIFY(anfragen_[1].ends_with(" @kzv "));
    QVERIFY(anfragen_[1] != anfragen_[0]);
    // Position 19 is tooth 36.
    QCOMPARE(f->Befundfelder[19]->currentText(), QStringLiteral("f"));
    QCOMPARE(f->Befundfelder[29]->currentText(), QStringLiteral("ww"));
    // The proposal's bridge is in the chart and in the line.
    QCOMPARE(f->Therapiefelder[19]->currentText(), QStringLiteral("B"));
    QVERIFY(f->E_ein0->text().contains(QStringLiteral("B")));
    QCOMPARE(Q(f->LetzterBefundSchluessel()), Q(BefundSchluessel(f->Erfassung)));

    // The subsidy rows are those zecli shows for the full calculation.
    Tmotor z;
    MotorAntwortLesen(ZecliDokument(anfragen_[1]), z);
    QVERIFY(!z.FEZ.empty());
    QCOMPARE(f->Ergebnis.FEZ.size(), z.FEZ.size());
    for (std::size_t i = 0; i < z.FEZ.size(); ++i) {
      QCOMPARE(Q(f->Ergebnis.FEZ[i].nummer), Q(z.FEZ[i].nummer));
      QCOMPARE(Q(f->Ergebnis.FEZ[i].zahn), Q(z.FEZ[i].zahn));
      QCOMPARE(Q(f->Ergebnis.FEZ[i].anzahl), Q(z.FEZ[i].anzahl));
      QCOMPARE(Q(f->Ergebnis.FEZ[i].satz), Q(z.FEZ[i].satz));
    }
    // The standard-care row shows the engine's display plan.
    Tplan zeige;
    ZahnreiheTeilen(z.zeigeplan, zeige);
    QCOMPARE(f->Ergebnisfelder[19]->text(), Q(zeige[19]));
    // On the subsidy page (once the viewer pages show it) every number.
    if (f->Ansicht() == Seite::Ergebnis) {
      const QString seite = OhneUmbruchzeichen(f->H_aus->toPlainText());
      for (const tFEZ& zeile : z.FEZ) {
        QVERIFY2(seite.contains(Q(zeile.nummer)), zeile.nummer.c_str());
        std::string s1, s2, s3, s4;
        FestzuschussBetraege(zeile.satz, TextZuZahl(zeile.anzahl), s1, s2, s3, s4);
        QVERIFY2(seite.contains(Q(s1)), s1.c_str());
      }
    }
  }

  void LeereZeileStartetNichts() {
    auto f = Zeigen();
    for (const char* zeile : {"", "   "}) {
      Tippen(*f, zeile);
      QVERIFY2(anfragen_.empty(), zeile);
      QVERIFY(f->GROBER_FEHLER.empty());
    }
  }

  void UnlesbareZeileZeigtEingabefehler() {
    auto f = Zeigen();
    Tippen(*f, "36 f 45 ww");
    const std::string vorher = PlanZeile(f->Erfassung, false);
    anfragen_.clear();
    Tippen(*f, "99 f");
    QVERIFY(anfragen_.empty());
    QCOMPARE(f->Ansicht(), Seite::Meldung);
    QVERIFY(f->GROBER_FEHLER.find("Fehler in der Eingabe!") != std::string::npos);
    // The chart keeps its state.
    QCOMPARE(Q(PlanZeile(f->Erfassung, false)), Q(vorher));
  }

  // A changed finding: the proposal for changed findings runs before the
  // full calculation and fills the position whose finding changed.
  void GeaenderterBefundFragtVorschlag() {
    auto f = Zeigen();
    Tippen(*f, "36 f 45 ww");
    const std::string alterSchluessel = f->LetzterBefundSchluessel();
    anfragen_.clear();
    // The user's therapy at 36, whose finding stays.
    QComboBox* therapie = f->Therapiefelder[19];
    const int bv = therapie->findText(QStringLiteral("BV"));
    QVERIFY(bv >= 0);
    therapie->setCurrentIndex(bv);
    emit therapie->activated(bv);
    QVERIFY(f->E_ein0->text().contains(QStringLiteral("BV")));
    // The user picks "kw" at 45 (position 29).
    QComboBox* liste = f->Befundfelder[29];
    const int kw = liste->findText(QStringLiteral("kw"));
    QVERIFY(kw >= 0);
    liste->setCurrentIndex(kw);
    emit liste->activated(kw);
    QVERIFY(f->E_ein0->text().contains(QStringLiteral("45 kw")));
    QVERIFY(anfragen_.empty());
    f->K_rechnen->setEnabled(true);
    QTest::mouseClick(f->K_rechnen, Qt::LeftButton);
    QCOMPARE(anfragen_.size(), std::size_t{2});
    // The findings-only line, then the full line.
    QVERIFY2(anfragen_[0].find("45 kw") != std::string::npos, anfragen_[0].c_str());
    QVERIFY2(anfragen_[0].find(" B") == std::string::npos, anfragen_[0].c_str());
    QVERIFY(anfragen_[0].ends_with(" @kzv "));
    QVERIFY2(anfragen_[1].find(" BV") != std::string::npos, anfragen_[1].c_str());
    QCOMPARE(f->Therapiefelder[19]->currentText(), QStringLiteral("BV"));
    QCOMPARE(f->Therapiefelder[29]->currentText(), QStringLiteral("K"));
    QVERIFY(f->LetzterBefundSchluessel() != alterSchluessel);
    // Unchanged findings: no proposal the next time.
    anfragen_.clear();
    QTest::mouseClick(f->K_rechnen, Qt::LeftButton);
    QCOMPARE(anfragen_.size(), std::size_t{1});
  }

  // A typed line is a case of its own: after another case it gives the same
  // plan and the same full calculation as after clearing, and every therapy
  // typed stays in the plan.
  void GetippteZeileWieNachDemLoeschen() {
    struct Fall {
      const char* vorher;
      const char* zeile;
    };
    const Fall faelle[] = {
        {"14 kw 36 f 45 ww 26 ww", "36,46 f 37,35,45,47 K 36 B 46 BV"},
        {"14 kw 36 f 45 ww 26 ww", "16 f 15,17 kw 15,17 KM 16 BM"},
        {"36 f 45 ww", "13,23 ww T"},
    };
    for (const Fall& fall : faelle) {
      const auto rechnen = [&](bool loeschen) {
        const auto f = NachVorherigemFall(fall.vorher, loeschen, fall.zeile);
        return std::pair{PlanZeile(f->Erfassung, false), anfragen_.empty() ? std::string() : anfragen_.back()};
      };
      const auto [planNachLoeschen, rechnungNachLoeschen] = rechnen(true);
      const auto [plan, rechnung] = rechnen(false);
      QVERIFY2(plan == planNachLoeschen, (std::string(fall.zeile) + ": " + plan + " / " + planNachLoeschen).c_str());
      QVERIFY2(rechnung == rechnungNachLoeschen, fall.zeile);
      // The full calculation names every therapy as it was typed.
      std::string befunde, getippt, gerechnet;
      QVERIFY(EingabeZerlegenKurz(fall.zeile, befunde, getippt));
      QVERIFY(EingabeZerlegenKurz(rechnung, befunde, gerechnet));
      Tplan a, b;
      ZahnreiheTeilen(getippt, a);
      ZahnreiheTeilen(gerechnet, b);
      for (int p = 1; p <= 32; ++p)
        if (!EintragIstLeer(a[p]))
          QVERIFY2(a[p] == b[p], (std::string(fall.zeile) + " @" + std::to_string(p) + ": " + rechnung).c_str());
    }
  }

  // A new line ends the alternatives chosen for the case before: the box
  // shows the new result's choice, picking the alternative again takes it,
  // and the picture shows the jaw the new plan is in.
  void NeueZeileOhneGewaehlteAlternative() {
    const Programmordner programm(ordner_);
    auto f = Zeigen();
    Tippen(*f, "14-24 f");
    // Tooth 14 is chart position 5; the standard care is "E".
    QCOMPARE(f->Therapiefelder[5]->currentText(), QStringLiteral("E"));
    const int festsitzend = f->A_terOK->findText(QStringLiteral("Festsitzend"));
    QVERIFY(festsitzend > 0);
    f->A_terOK->setCurrentIndex(festsitzend);
    emit f->A_terOK->activated(festsitzend);
    const QString alternative = f->E_ein0->text();
    QCOMPARE(f->Therapiefelder[5]->currentText(), QStringLiteral("BM"));
    QCOMPARE(f->A_terOK->currentIndex(), festsitzend);

    // The same findings typed again: the standard care, and the box says so.
    Tippen(*f, "14-24 f");
    QCOMPARE(f->Therapiefelder[5]->currentText(), QStringLiteral("E"));
    QCOMPARE(f->A_terOK->currentIndex(), 0);
    QCOMPARE(f->A_terOK->currentText(), Q(f->Ergebnis.ALT_OK.front().name));
    f->A_terOK->setCurrentIndex(festsitzend);
    emit f->A_terOK->activated(festsitzend);
    QCOMPARE(f->E_ein0->text(), alternative);
    QCOMPARE(f->Therapiefelder[5]->currentText(), QStringLiteral("BM"));

    // A case of the lower jaw after the upper jaw's alternative.
    Tippen(*f, "36 f 45 ww");
    QCOMPARE(Q(f->BildKiefer()), QStringLiteral("+uk"));
    QCOMPARE(f->BildAnsicht(), 3);
    QVERIFY(Markiert(f->_ukZ));
    QVERIFY(!Markiert(f->_okZ));
    QVERIFY(f->A_terOK->isHidden());
  }

  // A message page from an answer with hint texts: the hints open from it,
  // and they are that answer's. The line typed after another case, and the
  // same findings made in the chart, where the proposal for changed findings
  // answers with the message.
  void HinweiseZurMeldung() {
    const char* const zeile = "13,23 tw 18-14,12-22,24-28 e";
    for (const bool imSchema : {false, true}) {
      auto f = Zeigen();
      // A case without hints before.
      Tippen(*f, "13 kw 14 f");
      QVERIFY(IstLeer(f->Ergebnis.bem_ok + f->Ergebnis.bem_uk));
      anfragen_.clear();
      if (imSchema) {
        std::string befunde, therapien;
        QVERIFY(EingabeZerlegenKurz(zeile, befunde, therapien));
        Tplan neu;
        ZahnreiheTeilen(befunde, neu);
        for (int p = 1; p <= 16; ++p) Waehlen(f->Befundfelder[static_cast<std::size_t>(p)], neu[p].c_str());
        QVERIFY(anfragen_.empty());
        f->K_rechnenClick();
        // The message came with the proposal for changed findings.
        QCOMPARE(anfragen_.size(), std::size_t{1});
      } else {
        Tippen(*f, zeile);
      }
      QCOMPARE(f->Ansicht(), Seite::Meldung);
      QVERIFY(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("Erläuterungen")));
      QVERIFY2(f->K_hinweis->isEnabled(), imSchema ? "Schema" : "Zeile");
      QTest::mouseClick(f->K_hinweis, Qt::LeftButton);
      QCOMPARE(f->Ansicht(), Seite::Hinweise);
      QVERIFY(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("Keine Reparatur regio 13,23")));
      // And back to the message.
      QTest::mouseClick(f->K_hinweis, Qt::LeftButton);
      QCOMPARE(f->Ansicht(), Seite::Meldung);
    }
  }

  // Option words typed with a case: the case's own result decides. A box it
  // allows is ticked and the case calculated with it, also in a fresh window
  // whose boxes are all disabled; a word whose box the result does not allow
  // is dropped. The line shows the case without the word either way.
  void GetippteOptionKreuztAn() {
    auto f = Zeigen();
    QVERIFY(!f->X_AtroUK->isEnabled());
    Tippen(*f, "48-38 f 33,43 fi +ukatro");
    QVERIFY(f->X_AtroUK->isEnabled());
    QVERIFY(f->X_AtroUK->isChecked());
    QCOMPARE(Q(f->Optionen()), QStringLiteral(" +ukatro"));
    QVERIFY2(anfragen_.back().ends_with(" @kzv  +ukatro"), anfragen_.back().c_str());
    QVERIFY(f->Ergebnis.ukatro);
    QVERIFY(!f->E_ein0->text().contains(QLatin1Char('+')));
    const QString zeile = f->E_ein0->text();
    // The same line again: the box stays ticked, the line is the same.
    anfragen_.clear();
    Tippen(*f, "48-38 f 33,43 fi +UKatro");
    QVERIFY(f->X_AtroUK->isChecked());
    QCOMPARE(Q(f->Optionen()), QStringLiteral(" +ukatro"));
    QVERIFY(!anfragen_.empty());
    QVERIFY2(anfragen_.back().ends_with(" @kzv  +ukatro"), anfragen_.back().c_str());
    QVERIFY(f->Ergebnis.ukatro);
    QCOMPARE(f->E_ein0->text(), zeile);
    // A word whose box stays disabled is dropped.
    QVERIFY(!f->X_AtroOK->isEnabled());
    anfragen_.clear();
    Tippen(*f, "48-38 f 33,43 fi +okatro");
    QVERIFY(!f->X_AtroOK->isChecked());
    for (const std::string& anfrage : anfragen_) QVERIFY2(anfrage.find("okatro") == std::string::npos, anfrage.c_str());
  }

  // A line with a case and an option word gives the same box, requests and
  // result after another case as after clearing.
  void OptionswortNachAnderemFallWieNachDemLoeschen() {
    struct Fall {
      const char* vorher;
      const char* zeile;
      bool angekreuzt;
    };
    const Fall faelle[] = {
        {"14-24 f", "48-38 f 33,43 fi +UKATRO", true},
        {"16 f 15,17 kw", "48-38 f 33,43 fi +ukatro", true},
        {"48-38 f 33,43 fi", "48-38 f 33,43 fi +ukatro", true},
        {"14-24 f", "48-38 f 33,43 fi +okatro", false},
    };
    struct Stand {
      bool angekreuzt = false;
      std::vector<std::string> anfragen;
      std::string zeile;
      bool ukatro = false;
    };
    for (const Fall& fall : faelle) {
      const auto rechnen = [&](bool loeschen) {
        const auto f = NachVorherigemFall(fall.vorher, loeschen, fall.zeile);
        return Stand{f->X_AtroUK->isChecked() || f->X_AtroOK->isChecked(), anfragen_, f->E_ein0->text().toStdString(),
                     f->Ergebnis.ukatro};
      };
      const Stand nachLoeschen = rechnen(true);
      const Stand danach = rechnen(false);
      QVERIFY2(danach.angekreuzt == fall.angekreuzt, fall.vorher);
      QVERIFY2(nachLoeschen.angekreuzt == fall.angekreuzt, fall.vorher);
      QVERIFY2(danach.anfragen == nachLoeschen.anfragen, fall.vorher);
      QVERIFY2(danach.zeile == nachLoeschen.zeile, fall.vorher);
      QVERIFY2(danach.ukatro == fall.angekreuzt, fall.vorher);
    }
  }

  // Option words alone act on the case shown, as a click on the box: an
  // enabled box is ticked and the case calculated with it; a disabled or an
  // already ticked box changes nothing. The line shows the case again.
  void OptionswortAlleinWirktAufDenGezeigtenFall() {
    auto f = Zeigen();
    // No case shown: nothing to calculate, no input error.
    Tippen(*f, "+ukatro");
    QVERIFY(anfragen_.empty());
    QCOMPARE(f->E_ein0->text(), QString());
    QVERIFY(f->GROBER_FEHLER.empty());
    Tippen(*f, "48-38 f 33,43 fi");
    const QString zeile = f->E_ein0->text();
    const std::string plan = PlanZeile(f->Erfassung, false);
    QVERIFY(f->X_AtroUK->isEnabled());
    QVERIFY(!f->X_AtroUK->isChecked());
    struct Fall {
      const char* zeile;
      bool angekreuzt;
      std::size_t anfragen;
    };
    const Fall faelle[] = {{"+okatro", false, 0}, {" +UKATRO ", true, 1}, {"+ukatro", true, 0}};
    for (const Fall& fall : faelle) {
      anfragen_.clear();
      Tippen(*f, fall.zeile);
      QVERIFY2(f->X_AtroUK->isChecked() == fall.angekreuzt, fall.zeile);
      QVERIFY2(!f->X_AtroOK->isChecked(), fall.zeile);
      QVERIFY2(anfragen_.size() == fall.anfragen, fall.zeile);
      QCOMPARE(f->E_ein0->text(), zeile);
      QVERIFY2(f->GROBER_FEHLER.empty(), fall.zeile);
      QVERIFY2(f->Ansicht() != Seite::Meldung, fall.zeile);
    }
    // The calculation was the case shown with the option, as after a click.
    f->X_AtroUK->setChecked(false);
    anfragen_.clear();
    QTest::mouseClick(f->X_AtroUK, Qt::LeftButton);
    QCOMPARE(anfragen_.size(), std::size_t{1});
    QCOMPARE(Q(anfragen_[0]), Q(plan + " @kzv  +ukatro"));
    QVERIFY(f->Ergebnis.ukatro);
  }

  // Other words beginning with "+" or "@" typed alone are dropped, as in a
  // line with a case: no input error, no request, the line shows the case.
  void FremdeWorteAlleinZeigenDenFall() {
    auto f = Zeigen();
    const char* const worte[] = {"+foo", "@bema", " @kzv  +Foo ", "+", "@"};
    // No case shown: an empty line.
    for (const char* wort : worte) {
      Tippen(*f, wort);
      QVERIFY2(anfragen_.empty(), wort);
      QVERIFY2(f->GROBER_FEHLER.empty(), wort);
      QVERIFY2(f->E_ein0->text().isEmpty(), wort);
    }
    Tippen(*f, "36 f 45 ww");
    const QString zeile = f->E_ein0->text();
    const std::string befunde = BefundSchluessel(f->Erfassung);
    for (const char* wort : worte) {
      anfragen_.clear();
      Tippen(*f, wort);
      QVERIFY2(anfragen_.empty(), wort);
      QVERIFY2(f->GROBER_FEHLER.empty(), wort);
      QVERIFY2(f->Ansicht() != Seite::Meldung, wort);
      QVERIFY2(f->E_ein0->text() == zeile, qPrintable(QString::fromUtf8(wort) + QStringLiteral(": ") +
                                                       f->E_ein0->text()));
      QVERIFY2(BefundSchluessel(f->Erfassung) == befunde, wort);
    }
  }

  // A typed line with repair words: the message that the program plans no
  // repairs, no request, the chart with the line's case (nothing of the case
  // before, not even its hints) and the line as typed.
  void ReparaturwortZeigtMeldung() {
    const char* const faelle[] = {"uk e 33 43 i 36 >bruchkst 46 >uflab +ukatro",
                                  "44 k 45 k 46 b 47 f 48 f 44,45,46 >wdeb", "11 k >ernvvl"};
    for (const char* zeile : faelle) {
      auto f = Zeigen();
      // A case with hints before.
      Tippen(*f, "13,23 tw 18-14,12-22,24-28 e");
      QVERIFY(f->K_hinweis->isEnabled());
      anfragen_.clear();
      Tippen(*f, zeile);
      QVERIFY2(anfragen_.empty(), zeile);
      QCOMPARE(f->Ansicht(), Seite::Meldung);
      QVERIFY2(f->GROBER_FEHLER.find("nicht f\xFCr Wiederherstellungsma\xDFnahmen") != std::string::npos, zeile);
      QVERIFY(OhneUmbruchzeichen(f->H_aus->toPlainText()).contains(QStringLiteral("Wiederherstellungsmaßnahmen")));
      QCOMPARE(f->E_ein0->text(), QString::fromUtf8(zeile));
      std::string befunde, therapien;
      QVERIFY(EingabeZerlegenKurz(zeile, befunde, therapien));
      QCOMPARE(Q(BefundSchluessel(f->Erfassung)), Q(befunde));
      QVERIFY2(!f->K_hinweis->isEnabled(), zeile);
      QVERIFY(!f->X_AtroUK->isChecked());
      QVERIFY(f->LetzterBefundSchluessel().empty());
    }
  }

  // A finding code that no code set of the engine knows: the engine's
  // message on the red page, with the tooth it names marked in the chart (36
  // and 35 are chart positions 19 and 20; "fq" puts "q" at the next place,
  // 35), not the overview of all subsidies. (A known therapy code the
  // finding does not allow never reaches the engine: the chart drops it.)
  void UnbekanntesKuerzelZeigtMeldung() {
    struct Fall {
      const char* zeile;
      int position;
    };
    const Fall faelle[] = {{"36 q", 19}, {"36 fq", 20}};
    for (const Fall& fall : faelle) {
      auto f = Zeigen();
      Tippen(*f, fall.zeile);
      QVERIFY2(!anfragen_.empty(), fall.zeile);
      QCOMPARE(f->Ansicht(), Seite::Meldung);
      QVERIFY2(f->GROBER_FEHLER.find("ist unbekannt!") != std::string::npos, fall.zeile);
      for (int p = 1; p <= 32; ++p) {
        const bool markiert = Markiert(f->Nummernfelder[static_cast<std::size_t>(p)]);
        QVERIFY2(markiert == (p == fall.position), (std::string(fall.zeile) + " " + std::to_string(p)).c_str());
      }
    }
  }

  // A therapy code the chart does not know, typed: the engine's message for
  // the line as it stands (one request, nothing calculated), the line as
  // typed, the tooth marked (36 is chart position 19), and nothing of the
  // case before on show, in a fresh window as after a calculated case.
  void UnbekannteTherapieZeigtMeldung() {
    struct Fall {
      const char* vorher;
      const char* zeile;
      const char* kuerzel;
    };
    const Fall faelle[] = {
        {nullptr, "45 ww 36 F", "\x84" "F\x93"},       {nullptr, "45 ww 36 f KQ", "\x84KQ\x93"},
        {nullptr, "36 F", "\x84" "F\x93"},             {"37 f f f", "36 F", "\x84" "F\x93"},
        {"37 f f f", "45 ww 36 f KQ", "\x84KQ\x93"},
        // Words of mixed case reach the engine's check as typed.
        {nullptr, "36 f Bv", "\x84" "Bv\x93"},     {"37 f f f", "36 ww Kh", "\x84Kh\x93"},
    };
    for (const Fall& fall : faelle) {
      const std::string name = std::string(fall.vorher != nullptr ? fall.vorher : "-") + " / " + fall.zeile;
      auto f = Zeigen();
      if (fall.vorher != nullptr) {
        Tippen(*f, fall.vorher);
        QVERIFY2(!f->Ergebnis.FEZ.empty(), name.c_str());
      }
      anfragen_.clear();
      Tippen(*f, fall.zeile);
      QCOMPARE(anfragen_.size(), std::size_t{1});
      QCOMPARE(Q(anfragen_[0]), Q(std::string(fall.zeile) + " @kzv "));
      QVERIFY2(f->Ansicht() == Seite::Meldung, name.c_str());
      QVERIFY2(f->GROBER_FEHLER.find(std::string("Therapiek\xFCrzel ") + fall.kuerzel) != std::string::npos,
               f->GROBER_FEHLER.c_str());
      QVERIFY2(f->GROBER_FEHLER.find("Zahn 36") != std::string::npos, f->GROBER_FEHLER.c_str());
      QCOMPARE(f->E_ein0->text(), QString::fromUtf8(fall.zeile));
      QVERIFY2(NurMarkiert(*f, {19}), name.c_str());
      OhneErgebnisAnzeige(*f, name.c_str());
    }
  }

  // A repetition or a further code that would run past the last tooth of the
  // jaw, typed: the engine's message for the line as it stands (one request,
  // nothing calculated) names the tooth it runs from, which is marked (28 is
  // chart position 16, 27 is 15, 48 is 32), and the chart holds nothing on
  // the teeth after the jaw's end (38 and 37 are 17 and 18).
  void UeberDasKieferendeZeigtMeldung() {
    struct Fall {
      const char* zeile;
      const char* zeilenanfang;  // of the message
      int position;
    };
    const Fall faelle[] = {
        {"28 ww.3", "Zahn 28: Befundk\xFCrzel \x84ww\x93", 16},
        {"27 ww.5", "Zahn 27: Befundk\xFCrzel \x84ww\x93", 15},
        {"48 ww.3", "Zahn 48: Befundk\xFCrzel \x84ww\x93", 32},
        {"28 ww f", "Zahn 28: Befundk\xFCrzel \x84" "f\x93", 16},
    };
    for (const Fall& fall : faelle) {
      const std::string zeile = std::string(fall.zeilenanfang) + " reicht \xFC" "ber den letzten Zahn des Kiefers hinaus!";
      MeldungGetippt(fall.zeile, zeile, fall.position, [&fall](TF_Plavo& f) {
        const Tplan befunde = ZahnreiheGeteilt(BefundSchluessel(f.Erfassung));
        QVERIFY2(EintragIstLeer(befunde[17]) && EintragIstLeer(befunde[18]), fall.zeile);
        QVERIFY2(befunde[fall.position] == "ww", fall.zeile);
      });
      if (QTest::currentTestFailed()) return;
    }
  }

  // A repetition past the limit of its mark, typed: the line goes to the
  // engine as it stands, whose message names the typed tooth with the word,
  // mark and count as typed (11 is chart position 8).
  void WiederholungUeberDerGrenzeZeigtMeldung() {
    for (const char* zeile : {"11 ww.40", "11 ww*40"}) {
      const std::string erwartet = "Zahn 11: Befundk\xFCrzel \x84" + std::string(zeile).substr(3) +
                                   "\x93 wird \xF6" "fter als 39-mal wiederholt!";
      MeldungGetippt(zeile, erwartet, 8);
      if (QTest::currentTestFailed()) return;
    }
  }

  // A word the chart would pass over, typed: a mark no code stands before,
  // an unknown code a later group replaced at its tooth, a group whose teeth
  // cannot be read (position 0: no tooth marked). The line goes to
  // the engine as it stands (one request), whose message names the word at
  // the tooth it was typed for, which is marked; nothing is calculated.
  void UebergangenesWortZeigtMeldung() {
    struct Fall {
      const char* zeile;
      const char* meldungszeile;
      int position;
    };
    const Fall faelle[] = {
        {"45 .3 36 f", "Zahn 45: Befundk\xFC" "rzel \x84.3\x93 ist unbekannt!", 29},
        {"45 . 36 f", "Zahn 45: Befundk\xFC" "rzel \x84.\x93 ist unbekannt!", 29},
        {"36 q 36 k", "Zahn 36: Befundk\xFC" "rzel \x84q\x93 ist unbekannt!", 19},
        {"17 ww\" 17 kw", "Zahn 17: Befundk\xFC" "rzel \x84ww&quot;\x93 ist unbekannt!", 2},
        {"17 ww 17 Q 17 K", "Zahn 17: Therapiek\xFC" "rzel \x84Q\x93 ist unbekannt!", 2},
        // A group whose teeth cannot be read: named by its teeth, no tooth
        // marked; a mark without its count at the code's tooth.
        {"36 f 17-15-13 ww", "Zahnangabe \x84" "17-15-13\x93 ist unbekannt!", 0},
        {"46 f 17 -ww", "Zahnangabe \x84" "17-\x93 ist unbekannt!", 0},
        {"36 f.", "Zahn 36: Befundk\xFC" "rzel \x84" "f.\x93 ist unbekannt!", 19},
    };
    for (const Fall& fall : faelle) {
      MeldungGetippt(fall.zeile, fall.meldungszeile, fall.position);
      if (QTest::currentTestFailed()) return;
    }
  }

  // Hand-over mode, an unknown finding named by the engine (36 and 45 are
  // chart positions 19 and 29): typed after the file's calculation, and in
  // the file itself.
  void MeldungOhneErgebnisSperrtRueckgabe() {
    const Rueckgabefall faelle[] = {
        {"[Befund]\r\n19=f\r\n29=ww\r\n", "14 kw 36 q 45 ww", "\x84q\x93", 19},
        {"[Befund]\r\n5=kw\r\n29=zz\r\n", nullptr, "\x84zz\x93", 29},
    };
    for (const Rueckgabefall& fall : faelle) {
      RueckgabeGesperrt(fall);
      if (QTest::currentTestFailed()) return;
    }
  }

  // Hand-over values that the chart cannot take as what their section says:
  // named with their teeth, as HTML text, and nothing calculated.
  void FremdeUebergabewerteGenannt() {
    const Rueckgabefall faelle[] = {
        {"[Befund]\r\n5=kw\r\n29=WW\r\n", nullptr, "Befundk\xFCrzel \x84WW\x93", 29},
        {"[Befund]\r\n5=kw\r\n29=Ww\r\n", nullptr, "Befundk\xFCrzel \x84Ww\x93", 29},
        {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=b\r\n", nullptr, "Therapiek\xFCrzel \x84" "b\x93", 19},
        {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=<b>\r\n", nullptr, "Therapiek\xFCrzel \x84&lt;b&gt;\x93", 19},
    };
    for (const Rueckgabefall& fall : faelle) {
      RueckgabeGesperrt(fall);
      if (QTest::currentTestFailed()) return;
      QVERIFY2(anfragen_.empty(), fall.abschnitte);
    }
  }

  // Hand-over values that would move onto other teeth in the chart (a
  // comma or the like in the value), and values that reading passes over (a
  // further line of a key, a second section, a key that names no tooth):
  // named, their teeth marked, every other value at its own tooth, nothing
  // calculated, and the file as it was.
  void VerschobeneUndUebergangeneWerteGenannt() {
    const Rueckgabefall faelle[] = {
        {"[Befund]\r\n5=kw,x\r\n19=f\r\n29=ww\r\n", nullptr, "Zahn 14: Befundk\xFCrzel \x84kw,x\x93", 5,
         "36 f 45 ww"},
        {"[Befund]\r\n5=kw\r\n19=f\r\n29=ww,kw\r\n", nullptr, "Zahn 45: Befundk\xFCrzel \x84ww,kw\x93", 29,
         "14 kw 36 f"},
        {"[Befund]\r\n5=kw\r\n19=f,,ww\r\n29=ww\r\n", nullptr, "Zahn 36: Befundk\xFCrzel \x84" "f,,ww\x93", 19,
         "14 kw 45 ww"},
        {"[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n[Therapie]\r\n19=B,K\r\n", nullptr,
         "Zahn 36: Therapiek\xFCrzel \x84" "B,K\x93", 19, "14 kw 36 f 45 ww"},
        {"[Befund]\r\n5=kw\r\n19=f\r\n19=ww\r\n29=ww\r\n", nullptr,
         "Zahn 36 (weiterer Eintrag): Befundk\xFCrzel \x84ww\x93", 19, "14 kw 36 f 45 ww"},
        {"[Befund]\r\n5=kw\r\n19=f\r\n[Befund]\r\n30=f\r\n", nullptr,
         "Zahn 46 (zweiter Abschnitt [Befund]): Befundk\xFCrzel \x84" "f\x93", 30, "14 kw 36 f"},
        {"[Befund]\r\n5=kw\r\n19=f\r\n0=f\r\n", nullptr,
         "Schl\xFCssel \x84" "0\x93 in [Befund] (kein Zahn): Befundk\xFCrzel \x84" "f\x93", 0, "14 kw 36 f"},
        {"[Befund]\r\n5=kw\r\n19=f\r\n33=f\r\n", nullptr, "Schl\xFCssel \x84" "33\x93", 0, "14 kw 36 f"},
        {"[Befund]\r\n5=kw\r\n19=f\r\n-1=f\r\n", nullptr, "Schl\xFCssel \x84-1\x93", 0, "14 kw 36 f"},
        {"[Befund]\r\n5=kw\r\n19=f\r\n99999999999999999999=f\r\n", nullptr,
         "Schl\xFCssel \x84" "99999999999999999999\x93", 0, "14 kw 36 f"},
    };
    for (const Rueckgabefall& fall : faelle) {
      RueckgabeGesperrt(fall);
      if (QTest::currentTestFailed()) return;
      QVERIFY2(anfragen_.empty(), fall.abschnitte);
    }
  }

  // A value at a tooth that is not exactly one code of the chart's list
  // there: named at its own tooth, its tooth marked, nothing calculated; a
  // calculation asked for afterwards leaves the hand-back disabled, and the
  // file stays byte for byte as it was.
  void NichtEinKuerzelGenannt() {
    const std::string werte[] = {"ff",  "f*2",       "fww",        "f.3",    "f 46 f", "f46f", "f-ww",
                                 "f +okdeck", "f(+praxis)", "f\x01", "f\"",   "f\"x", "f\x7F", "F"};
    for (const std::string& wert : werte) {
      const std::string abschnitte = "[Befund]\r\n5=kw\r\n19=" + wert + "\r\n29=ww\r\n";
      const std::string genannt =
          "Zahn 36: Befundk\xFC" "rzel \x84" + Ansi(Text(wert).toHtmlEscaped()) + "\x93";
      RueckgabeGesperrt({abschnitte.c_str(), nullptr, genannt.c_str(), 19, "14 kw 45 ww"});
      if (QTest::currentTestFailed()) return;
      QVERIFY2(anfragen_.empty(), abschnitte.c_str());
    }
  }

  // A value left out at a tooth holds the hand-back back until the user
  // enters that tooth in the chart, whatever is calculated meanwhile: the
  // tooth stays marked and named above the result and in the button's hint,
  // also after a pick at another tooth. Then the hand-back rewrites only the
  // first line of a key of the first [Befund] and [Therapie]; every other
  // line stays byte for byte where it stood. A value without a tooth holds
  // nothing back. (A scripted engine that proposes nothing, so that the
  // chart is the file's case and the user's picks.)
  void UngelesenerZahnSperrtRueckgabe() {
    struct Wahl {
      int position;
      bool befund;  // a finding list, else a therapy list
      const char* eintrag;
    };
    struct Fall {
      const char* text;
      std::vector<int> offen;    // positions held back
      std::vector<Wahl> wahlen;  // the user's picks, in order
      const char* zurueck;       // the file handed back
    };
    const Fall faelle[] = {
        {"[Befund]\r\n5=kw\r\n19=\r\n19=ww\r\n29=ww\r\n", {19}, {{19, true, "f"}},
         "[Befund]\r\n5=kw\r\n19=f\r\n19=ww\r\n29=ww\r\n[Festzuschuss]\r\n2.1=36;1\r\n\r\n"},
        {"[Befund]\r\n19=g\r\n19=f\r\n29=ww\r\n", {19}, {{19, true, " "}},
         "[Befund]\r\n19=g\r\n19=f\r\n29=ww\r\n[Festzuschuss]\r\n2.1=36;1\r\n\r\n"},
        {"[Befund]\r\n29=ww\r\n[Therapie]\r\n29=.\r\n[Therapie]\r\n29=K\r\n", {29}, {{29, false, "K"}},
         "[Befund]\r\n29=ww\r\n[Therapie]\r\n29=K\r\n[Therapie]\r\n29=K\r\n[Festzuschuss]\r\n2.1=36;1\r\n\r\n"},
        {"; Praxis\r\n[Befund]\r\n5=kw\r\n19=f,,ww\r\n29=ww\r\n[Therapie]\r\n30=b\r\n", {19, 30},
         {{19, true, "f"}, {30, false, " "}},
         "; Praxis\r\n[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n[Therapie]\r\n30=\r\n"
         "[Festzuschuss]\r\n2.1=36;1\r\n\r\n"},
        {"[Befund]\n5=kw\n19=f\n33=x\n", {}, {{29, true, "kw"}},
         "[Befund]\n5=kw\n19=f\n33=x\n29=kw\n[Festzuschuss]\n2.1=36;1\n\n"},
    };
    const auto motor = [](const std::string&, Tmotor& m, std::string& meldung) {
      meldung.clear();
      m = Tmotor{};
      m.FEZ = {{"36", "1", "2.1", "", ""}};
      return true;
    };
    const auto offenGezeigt = [](TF_Plavo& f, const std::vector<int>& offen, const char* fall) {
      QString zaehne;
      for (int p : offen) {
        QVERIFY2(Markiert(f.Nummernfelder[static_cast<std::size_t>(p)]), fall);
        zaehne += (zaehne.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(PositionZuZahn(Position(p)));
      }
      QVERIFY2(!f.K_fertig->isEnabled(), fall);
      QVERIFY2(!f._Offen->isHidden(), fall);
      QVERIFY2(f._Offen->text().endsWith(QStringLiteral("Zahn ") + zaehne), qPrintable(f._Offen->text()));
      QVERIFY2(f.K_fertig->toolTip().endsWith(QStringLiteral(": ") + zaehne), qPrintable(f.K_fertig->toolTip()));
      QVERIFY2(f._Offen->geometry().bottom() < f.H_aus->geometry().top(), fall);
    };
    for (const Fall& fall : faelle) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      const std::string datei = Testdatei("offen.ini");
      auto f = MitUebergabedatei(datei, fall.text, motor);
      if (!fall.offen.empty()) {
        offenGezeigt(*f, fall.offen, fall.text);
        if (QTest::currentTestFailed()) return;
        // Calculated as it stands: still held back, and nothing written.
        QTest::keyClick(f->E_ein0, Qt::Key_Return);
        QVERIFY2(f->Ansicht() == Seite::Ergebnis, fall.text);
        offenGezeigt(*f, fall.offen, fall.text);
        if (QTest::currentTestFailed()) return;
        f->K_fertigClick();
        QVERIFY2(f->isVisible(), fall.text);
        QCOMPARE(Q(DateiLesen(datei)), Q(fall.text));
      }
      // The picks; a tooth not picked yet stays held back.
      std::vector<int> offen = fall.offen;
      for (const Wahl& w : fall.wahlen) {
        Waehlen((w.befund ? f->Befundfelder : f->Therapiefelder)[static_cast<std::size_t>(w.position)], w.eintrag);
        std::erase(offen, w.position);
        QVERIFY2(!Markiert(f->Nummernfelder[static_cast<std::size_t>(w.position)]), fall.text);
        if (!offen.empty()) offenGezeigt(*f, offen, fall.text);
        if (QTest::currentTestFailed()) return;
      }
      QVERIFY2(f->_Offen->isHidden(), fall.text);
      QCOMPARE(f->K_fertig->toolTip(), QStringLiteral("Ergebnisse an das Praxisprogramm übergeben und beenden"));
      QTest::keyClick(f->E_ein0, Qt::Key_Return);
      QVERIFY2(f->K_fertig->isEnabled(), fall.text);
      f->K_fertigClick();
      QVERIFY2(!f->isVisible(), fall.text);
      QCOMPARE(Q(DateiLesen(datei)), Q(fall.zurueck));
    }
  }

  // With the real engine: the proposal for a case whose tooth 36 was left out
  // treats it as healthy; nothing of it is handed back while 36 is open. Once
  // the user entered 36, the hand-back gives each key's first line the
  // chart's code and leaves the file's other lines as they stood.
  void VorschlagFuerUngelesenenZahnNichtZurueck() {
    const std::string datei = Testdatei("vorschlag.ini");
    const std::string text = "[Patient]\r\nName=Erika Muster\r\n[Befund]\r\n5=kw\r\n19=f,,ww\r\n29=ww\r\n";
    auto f = MitUebergabedatei(datei, text);
    QTest::keyClick(f->E_ein0, Qt::Key_Return);
    QVERIFY(!anfragen_.empty());
    QVERIFY(!f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(f->isVisible());
    QCOMPARE(Q(DateiLesen(datei)), Q(text));
    Waehlen(f->Befundfelder[19], "f");
    QTest::keyClick(f->E_ein0, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&f] { return f->K_fertig->isEnabled(); }, 10000));
    f->K_fertigClick();
    QVERIFY(!f->isVisible());
    const std::string zurueck = DateiLesen(datei);
    QVERIFY2(zurueck.starts_with("[Patient]\r\nName=Erika Muster\r\n[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n"),
             zurueck.c_str());
    // Each key's first value is the chart's.
    std::string b, t, p;
    UebergabeZuruecksetzen();
    QVERIFY(UebergabeLesen(zurueck, b, t, p));
    Tplan befunde, therapien;
    BefundeJePosition(f->Erfassung, befunde);
    TherapienJePosition(f->Erfassung, therapien);
    const Tplan gelesenB = ZahnreiheGeteilt(b), gelesenT = ZahnreiheGeteilt(t);
    for (int pos = 1; pos <= 32; ++pos) {
      QCOMPARE(Q(EintragIstLeer(gelesenB[pos]) ? std::string() : gelesenB[pos]), Q(befunde[pos]));
      QCOMPARE(Q(EintragIstLeer(gelesenT[pos]) ? std::string() : gelesenT[pos]), Q(therapien[pos]));
    }
    QVERIFY(UebergabeUngelesen().empty());
  }

  // A hand-back after a calculation gives back every finding as the file
  // had it unless the user changed it: a finding of the newer code set
  // beside one of the older, and a value without a tooth (named at the
  // start, then the case calculated as it stands; it holds nothing back).
  void RueckgabeBehaeltBefundeDerDatei() {
    struct Fall {
      const char* befund;   // the [Befund] lines of the hand-over file
      const char* zurueck;  // [Befund] handed back
    };
    const Fall faelle[] = {
        {"19=skw\r\n30=sw\r\n", "19=skw\r\n30=sw\r\n"},
        {"5=kw\r\n19=f\r\n33=f\r\n0=ww\r\n", "5=kw\r\n19=f\r\n33=f\r\n0=ww\r\n"},
    };
    for (const Fall& fall : faelle) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      const std::string datei = Testdatei("zurueck.ini");
      auto f = MitUebergabedatei(datei, std::string("[Befund]\r\n") + fall.befund);
      // A named value: the case is calculated as it stands.
      if (f->Ansicht() == Seite::Meldung) QTest::keyClick(f->E_ein0, Qt::Key_Return);
      QVERIFY2(QTest::qWaitFor([&f] { return f->K_fertig->isEnabled(); }, 10000), fall.befund);
      f->K_fertigClick();
      QVERIFY2(!f->isVisible(), fall.befund);
      const std::string zurueck = DateiLesen(datei);
      QVERIFY2(zurueck.starts_with(std::string("[Befund]\r\n") + fall.zurueck + "["), zurueck.c_str());
    }
  }

  // A change of the case in the chart after a result, typed or handed over:
  // nothing of that result stays on show (table, standard care,
  // alternatives, hints, picture), also when the results are asked for;
  // the next calculation shows the new case's result.
  void SchemaAenderungZeigtKeinAltesErgebnis() {
    struct Fall {
      const char* zeile;      // typed, or null for that case handed over
      bool befund;            // a finding list, else a therapy list
      int position;
      const char* gewaehlt;
    };
    const Fall faelle[] = {
        {"36 f 45 ww", true, 19, "kw"},
        {"36 f 45 ww", false, 29, " "},
        {nullptr, true, 19, "kw"},
    };
    const Programmordner programm(ordner_);
    for (const Fall& fall : faelle) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      const std::string name = std::string(fall.zeile != nullptr ? fall.zeile : "19=f 29=ww") + " / " +
                               std::to_string(fall.position) + " " + fall.gewaehlt;
      std::unique_ptr<TF_Plavo> f;
      if (fall.zeile != nullptr) {
        f = Zeigen();
        Tippen(*f, fall.zeile);
      } else {
        f = MitUebergabedatei(Testdatei("aenderung.ini"), "[Patient]\r\nName=Erika Muster\r\n[Befund]\r\n19=f\r\n29=ww\r\n");
        QVERIFY2(QTest::qWaitFor([&f] { return f->K_fertig->isEnabled(); }, 10000), name.c_str());
      }
      QVERIFY2(f->Ansicht() == Seite::Ergebnis, name.c_str());
      const QString alt = f->H_aus->toPlainText();
      QVERIFY2(OhneUmbruchzeichen(alt).contains(QStringLiteral("2.1")), qPrintable(alt));
      const std::string bildVorher = f->BildBefehl();
      anfragen_.clear();
      Waehlen((fall.befund ? f->Befundfelder : f->Therapiefelder)[static_cast<std::size_t>(fall.position)],
              fall.gewaehlt);
      QVERIFY2(anfragen_.empty(), name.c_str());
      const auto ohneAltesErgebnis = [&f, &name, &alt] {
        QVERIFY2(f->Ansicht() == Seite::Kuerzel, name.c_str());
        QVERIFY2(f->H_aus->toPlainText() != alt, name.c_str());
        for (int p = 1; p <= 32; ++p)
          QVERIFY2(f->Ergebnisfelder[static_cast<std::size_t>(p)]->text().isEmpty(), name.c_str());
        QVERIFY2(f->A_terOK->isHidden() && f->A_terUK->isHidden(), name.c_str());
        QVERIFY2(!f->K_hinweis->isEnabled(), name.c_str());
        QVERIFY2(f->K_fertig->isHidden() || !f->K_fertig->isEnabled(), name.c_str());
        QVERIFY2(NurMarkiert(*f, {}), name.c_str());
      };
      ohneAltesErgebnis();
      if (QTest::currentTestFailed()) return;
      // The picture is the chart's case, no longer the result's.
      QVERIFY2(f->BildBefehl() != bildVorher, f->BildBefehl().c_str());
      QVERIFY2(f->BildBefehl().starts_with(PlanZeile(f->Erfassung, false) + " "), f->BildBefehl().c_str());
      // Asked for the results (the about page's button twice): none yet.
      f->K_impressClick();
      f->K_impressClick();
      ohneAltesErgebnis();
      if (QTest::currentTestFailed()) return;
      // The next calculation shows the result of the case in the chart.
      QTest::keyClick(f->E_ein0, Qt::Key_Return);
      QVERIFY2(!anfragen_.empty(), name.c_str());
      QVERIFY2(f->Ansicht() != Seite::Kuerzel, name.c_str());
    }
  }

  // A full calculation whose answer carries a message: the hand-back is
  // enabled only when the message comes with a calculated case.
  void RueckgabeNurMitBerechnetemFall() {
    for (const bool mitFestzuschuss : {false, true}) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      auto f = MitUebergabedatei(Testdatei("meldung.ini"), "[Befund]\r\n19=f\r\n",
                                 [mitFestzuschuss](const std::string&, Tmotor& m, std::string& meldung) {
                                   meldung.clear();
                                   m = Tmotor{};
                                   m.therapieplan = Reihe({{19, "B"}}, '+');
                                   m.meldung = "<b>Bitte pr\xFC" "fen</b>";
                                   if (mitFestzuschuss) m.FEZ = {{"36", "1", "2.1", "", ""}};
                                   return true;
                                 });
      QVERIFY(!anfragen_.empty());
      QCOMPARE(f->Ansicht(), Seite::Meldung);
      QCOMPARE(f->K_fertig->isEnabled(), mitFestzuschuss);
    }
  }

  // A case with no subsidy: the overview of all subsidies under a line that
  // says so, and the picture of the jaw that holds the findings.
  void OhneFestzuschussUebersichtMitZeile() {
    const Programmordner programm(ordner_);
    auto f = Zeigen();
    Tippen(*f, "14-24 f");
    QCOMPARE(Q(f->BildKiefer()), QStringLiteral("+ok"));
    Tippen(*f, "uk e 33,43 i");
    QVERIFY(f->Ergebnis.FEZ.empty());
    QCOMPARE(f->Ansicht(), Seite::Uebersicht);
    const QString seite = OhneUmbruchzeichen(f->H_aus->toPlainText());
    const auto zeile = seite.indexOf(QStringLiteral("Für den eingegebenen Fall ergibt sich kein Festzuschuss."));
    QVERIFY2(zeile >= 0, qPrintable(seite.left(300)));
    QVERIFY(seite.contains(QStringLiteral("Die Tabelle zeigt die Beträge aller Festzuschüsse.")));
    QVERIFY(zeile < seite.indexOf(QStringLiteral("Festzuschuss/Bonus")));
    QVERIFY(seite.contains(QStringLiteral("7.7")));
    // The lower jaw, in the therapy view, drawn from the chart's line.
    QCOMPARE(Q(f->BildKiefer()), QStringLiteral("+uk"));
    QCOMPARE(f->BildAnsicht(), 3);
    QVERIFY(Markiert(f->_ukZ));
    QVERIFY2(f->BildBefehl().starts_with(PlanZeile(f->Erfassung, false) + " +uk +nem "), f->BildBefehl().c_str());
  }

  void GespeicherteZeilenHoechstens22() {
    {
      auto f = Zeigen();
      for (int i = 1; i <= 23; ++i) {
        f->E_ein0->setText(QStringLiteral("%1 f").arg(10 + i));
        f->k_sichernClick();
      }
      const auto zeilen = f->ZeilenListe();
      QCOMPARE(zeilen.size(), std::size_t{22});
      QCOMPARE(Q(zeilen.front()), QStringLiteral("33 f"));
      QCOMPARE(Q(zeilen.back()), QStringLiteral("12 f"));
      QCOMPARE(f->A_ein->count(), 22);
      // An exact copy is not saved again; one that differs in case is.
      f->E_ein0->setText(QStringLiteral("33 f"));
      f->k_sichernClick();
      QCOMPARE(Q(f->ZeilenListe().front()), QStringLiteral("33 f"));
      QCOMPARE(Q(f->ZeilenListe()[1]), QStringLiteral("32 f"));
      f->E_ein0->setText(QStringLiteral("33 F"));
      f->k_sichernClick();
      QCOMPARE(Q(f->ZeilenListe().front()), QStringLiteral("33 F"));
      QCOMPARE(f->ZeilenListe().size(), std::size_t{22});
    }
    // The next start finds them again.
    auto f = Zeigen();
    QCOMPARE(f->ZeilenListe().size(), std::size_t{22});
    QCOMPARE(Q(f->ZeilenListe().front()), QStringLiteral("33 F"));
    // Choosing a saved line clears the chart, then calculates the line.
    f->E_ein0->setText(QStringLiteral("36 f 45 ww"));
    f->k_sichernClick();
    Tippen(*f, "46 f");
    anfragen_.clear();
    f->A_ein->setCurrentIndex(0);
    emit f->A_ein->activated(0);
    QVERIFY(!anfragen_.empty());
    QCOMPARE(Q(anfragen_.front()), QStringLiteral("36 f 45 ww @kzv "));
    QCOMPARE(f->Befundfelder[30]->currentText().trimmed(), QString());
    QCOMPARE(f->A_ein->currentIndex(), -1);
  }

  // A saved line keeps the boxes ticked for its case: chosen again, it
  // brings them back with their result. Saved once more, it is the same line.
  void GespeicherteZeileMitOptionen() {
    auto f = Zeigen();
    Tippen(*f, kDeckfall);
    QVERIFY(f->X_DeckOK->isEnabled());
    QTest::mouseClick(f->X_DeckOK, Qt::LeftButton);
    QVERIFY(f->X_DeckOK->isChecked());
    QVERIFY(HatFestzuschuss(f->Ergebnis, "4.9"));
    const QString schemazeile = f->E_ein0->text();
    f->k_sichernClick();
    QCOMPARE(Q(f->ZeilenListe().front()), schemazeile + QStringLiteral(" +okdeck"));
    f->K_loeschClick();
    f->A_ein->setCurrentIndex(0);
    emit f->A_ein->activated(0);
    QVERIFY(f->X_DeckOK->isChecked());
    QCOMPARE(Q(f->Optionen()), QStringLiteral(" +okdeck"));
    QVERIFY(HatFestzuschuss(f->Ergebnis, "4.9"));
    QCOMPARE(f->E_ein0->text(), schemazeile);
    f->k_sichernClick();
    QCOMPARE(f->ZeilenListe().size(), std::size_t{1});
    // A line typed since the calculation is saved as it stands.
    f->E_ein0->setText(QStringLiteral("36 f"));
    f->k_sichernClick();
    QCOMPARE(Q(f->ZeilenListe().front()), QStringLiteral("36 f"));
  }

  // The option boxes follow the case shown: after the cover-denture case, a
  // line that ends without a result leaves every box unticked and disabled,
  // and a click on a box calculates nothing.
  void KaestchenFolgenDemGezeigtenFall() {
    for (const char* zeile : {"11 k >ernvvl", "36 F"}) {
      auto f = Zeigen();
      Tippen(*f, kDeckfall);
      QTest::mouseClick(f->X_DeckOK, Qt::LeftButton);
      QVERIFY(f->X_DeckOK->isChecked());
      Tippen(*f, zeile);
      QCOMPARE(f->Ansicht(), Seite::Meldung);
      OhneErgebnisAnzeige(*f, zeile);
      anfragen_.clear();
      QTest::mouseClick(f->X_DeckOK, Qt::LeftButton);
      QVERIFY2(!f->X_DeckOK->isChecked(), zeile);
      QVERIFY2(anfragen_.empty(), zeile);
    }
  }

  // A window closed before its first layout has not loaded the saved lines
  // yet; closing it must not store its empty list over them.
  void FruehesSchliessenBehaeltZeilen() {
    {
      auto f = Zeigen();
      for (const char* zeile : {"36 f 45 ww", "16 ww 26 ww"}) {
        f->E_ein0->setText(QString::fromUtf8(zeile));
        f->k_sichernClick();
      }
    }
    { TF_Plavo frueh(Startdaten{}, nullptr); }
    auto f = Zeigen();
    QCOMPARE(f->ZeilenListe().size(), std::size_t{2});
    QCOMPARE(Q(f->ZeilenListe().front()), QStringLiteral("16 ww 26 ww"));
  }

  // The option words follow the boxes in a fixed order, whatever the order
  // of the clicks.
  void OptionenInFesterFolge() {
    auto f = Zeigen();
    f->X_DeckUK->setChecked(true);
    f->X_AtroOK->setChecked(true);
    QCOMPARE(Q(f->Optionen()), QStringLiteral(" +ukdeck +okatro"));
    f->X_DeckOK->setChecked(true);
    f->X_AtroUK->setChecked(true);
    QCOMPARE(Q(f->Optionen()), QStringLiteral(" +okdeck +ukdeck +okatro +ukatro"));
    // The input line is empty: the clicks started no request.
    QVERIFY(anfragen_.empty());
    f->K_loeschClick();
    QCOMPARE(Q(f->Optionen()), QString());
    QVERIFY(!f->X_DeckUK->isChecked());
    QVERIFY(!f->X_DeckUK->isEnabled());
  }

  // An option the answer does not allow is unticked, which starts one more
  // calculation without it inside the running one.
  void NichtErlaubteOptionRechnetOhneSie() {
    auto f = Zeigen();
    Aufzeichnen(*f, [](const std::string& anfrage, Tmotor& m, std::string&) {
      m = Tmotor{};
      m.therapieplan = Reihe({{19, "K"}}, '+');
      m.okatromoeglich = anfrage.find("+okatro") == std::string::npos;
      return true;
    });
    f->E_ein0->setText(QStringLiteral("36 kw K"));
    f->X_AtroOK->setEnabled(true);
    f->X_AtroOK->setChecked(true);
    QCOMPARE(anfragen_.size(), std::size_t{2});
    QCOMPARE(Q(anfragen_[0]), QStringLiteral("36 kw K @kzv  +okatro"));
    QCOMPARE(Q(anfragen_[1]), QStringLiteral("36 kw K @kzv "));
    QVERIFY(!f->X_AtroOK->isChecked());
    QCOMPARE(Q(f->Optionen()), QString());
  }

  // Every calculation whose full calculation brings a therapy correction
  // calculates the corrected case again, also the second and third time in
  // one window, so the result shown answers the case the chart holds; a
  // correction that leaves the case as it was is shown with its answer, and
  // corrections that go on changing the case end after three runs without a
  // result. The engine here corrects the therapy at 36 by a table of its
  // own; each step is a typed line with the requests it makes, the line the
  // chart shows, the runs after corrections and the page written out.
  void KorrekturJedesMalNeuGerechnet() {
    struct Schritt {
      const char* getippt;
      std::vector<const char*> anfragen;
      const char* zeile;
      int laeufe;
      int seite;
    };
    struct Fall {
      const char* name;
      std::vector<std::pair<const char*, const char*>> korrekturen;  // request line -> therapy at 36
      std::vector<Schritt> schritte;
    };
    const Schritt kNachKV = {"36 kw K", {"36 kw K @kzv ", "36 kw KV @kzv "}, "36 kw KV", 1, Seite::Ergebnis};
    const Fall faelle[] = {
        {"K wird KV, dreimal getippt", {{"36 kw K", "KV"}}, {kNachKV, kNachKV, kNachKV}},
        {"zwei Faelle nacheinander",
         {{"36 kw K", "KV"}, {"46 kw K", "KV"}},
         {kNachKV,
          {"46 kw K", {"46 kw K @kzv ", "46 kw KV @kzv "}, "46 kw KV", 1, Seite::Ergebnis},
          kNachKV}},
        {"Korrektur ohne Aenderung", {{"36 kw K", "K"}}, {{"36 kw K", {"36 kw K @kzv "}, "36 kw K", 0, Seite::Ergebnis}}},
        {"Korrektur der Korrektur",
         {{"36 kw K", "KV"}, {"36 kw KV", "KM"}},
         {{"36 kw K", {"36 kw K @kzv ", "36 kw KV @kzv ", "36 kw KM @kzv "}, "36 kw KM", 2, Seite::Ergebnis},
          {"36 kw KV", {"36 kw KV @kzv ", "36 kw KM @kzv "}, "36 kw KM", 1, Seite::Ergebnis}}},
        {"Korrekturen ohne Ende",
         {{"36 kw K", "KV"}, {"36 kw KV", "K"}},
         {{"36 kw K", {"36 kw K @kzv ", "36 kw KV @kzv ", "36 kw K @kzv ", "36 kw KV @kzv "}, "36 kw K", 3,
           Seite::Meldung},
          {"36 kw KM", {"36 kw KM @kzv "}, "36 kw KM", 0, Seite::Ergebnis}}},
    };
    for (const Fall& fall : faelle) {
      auto f = Zeigen();
      const auto korrekturen = fall.korrekturen;
      Aufzeichnen(*f, [korrekturen](const std::string& anfrage, Tmotor& m, std::string&) {
        m = Tmotor{};
        const std::string zeile = anfrage.substr(0, anfrage.find(" @kzv"));
        for (const auto& [gerechnet, korrigiert] : korrekturen)
          if (zeile == gerechnet) m.therapiekorrektur = Reihe({{gerechnet[0] == '3' ? 19 : 30, korrigiert}}, '+');
        m.FEZ.push_back(tFEZ{});
        return true;
      });
      int nummer = 0;
      for (const Schritt& schritt : fall.schritte) {
        const std::string wo = std::string(fall.name) + ", Schritt " + std::to_string(++nummer);
        anfragen_.clear();
        Tippen(*f, schritt.getippt);
        std::vector<std::string> soll(schritt.anfragen.begin(), schritt.anfragen.end());
        QVERIFY2(anfragen_ == soll, (wo + ": " + std::to_string(anfragen_.size()) + " Anfragen").c_str());
        QVERIFY2(f->E_ein0->text() == QString::fromUtf8(schritt.zeile), qPrintable(QString::fromStdString(wo) + ": " + f->E_ein0->text()));
        QVERIFY2(f->KorrekturZaehler() == schritt.laeufe, wo.c_str());
        QVERIFY2(f->Ansicht() == schritt.seite, wo.c_str());
        if (schritt.seite == Seite::Meldung)
          QVERIFY2(Text(f->GROBER_FEHLER).contains(QStringLiteral("Therapiekorrektur der Berechnung ändert den Fall")),
                   wo.c_str());
      }
    }
  }

  // A run after a therapy correction calculates the chart as corrected: the
  // proposal for changed findings, which its calculation put in already,
  // is not asked for again (it would put back what the correction changed).
  void KorrekturlaufOhneVorschlagFuerGeaenderteBefunde() {
    auto f = Zeigen();
    Aufzeichnen(*f, [](const std::string& anfrage, Tmotor& m, std::string&) {
      m = Tmotor{};
      m.FEZ.push_back(tFEZ{});
      // The proposal for the findings: K at 46; the full calculation
      // corrects a K there to KV.
      if (anfrage.rfind("36,46 kw @kzv", 0) == 0) m.therapieplan = Reihe({{30, "K"}}, '+');
      else if (anfrage.find("46 K") != std::string::npos) m.therapiekorrektur = Reihe({{19, "KV"}, {30, "KV"}}, '+');
      return true;
    });
    Tippen(*f, "36 kw KV");
    Waehlen(f->Befundfelder[30], "kw");
    anfragen_.clear();
    QTest::keyClick(f->E_ein0, Qt::Key_Return);
    const std::vector<std::string> soll = {"36,46 kw @kzv ", "36,46 kw 36 KV 46 K @kzv ", "36,46 kw KV @kzv "};
    QCOMPARE(anfragen_, soll);
    QCOMPARE(f->E_ein0->text(), QStringLiteral("36,46 kw KV"));
    QCOMPARE(f->KorrekturZaehler(), 1);
    QCOMPARE(f->Ansicht(), Seite::Ergebnis);
  }

  // A failed full calculation always shows a message, also without one from
  // the engine; a failed proposal without a message is passed over.
  void FehlgeschlageneRechnungZeigtMeldung() {
    auto f = Zeigen();
    Aufzeichnen(*f, [](const std::string&, Tmotor&, std::string& meldung) {
      meldung.clear();
      return false;
    });
    Tippen(*f, "36 f");
    QCOMPARE(anfragen_.size(), std::size_t{2});
    QCOMPARE(f->Ansicht(), Seite::Meldung);
    QVERIFY(f->GROBER_FEHLER.find("Fehler bei der Berechnung!") != std::string::npos);
    // An engine message is shown as it is.
    Aufzeichnen(*f, [](const std::string&, Tmotor&, std::string& meldung) {
      meldung = "<b>kaputt</b>";
      return false;
    });
    anfragen_.clear();
    Tippen(*f, "36 f");
    QCOMPARE(Q(f->GROBER_FEHLER), QStringLiteral("<b>kaputt</b>"));
    QCOMPARE(anfragen_.size(), std::size_t{1});
  }

  // The engine's answer to entered repairs that it refuses: its message on
  // the red page and the teeth of the repairs marked in the chart (12 and 21
  // are chart positions 7 and 9). The chart holds no repair words, so every
  // request is answered with the engine's answer to the repair request.
  void AbgelehnteReparaturZeigtMeldung() {
    auto f = Zeigen();
    Aufzeichnen(*f, [](const std::string&, Tmotor& m, std::string& meldung) {
      return MotorRechnen("12 k >wdeb 21 k >wdeb 11 b @kzv ", m, meldung);
    });
    Tippen(*f, "12 k 21 k 11 b");
    QCOMPARE(anfragen_.size(), std::size_t{2});
    QCOMPARE(f->Ansicht(), 6);
    QVERIFY2(f->GROBER_FEHLER.find("...und wo ist das Br\xFC" "ckenglied!???") != std::string::npos,
             f->GROBER_FEHLER.c_str());
    QVERIFY(f->H_aus->toPlainText().contains(QStringLiteral("und wo ist das Brückenglied")));
    for (int p = 1; p <= 32; ++p) {
      const bool markiert = Markiert(f->Nummernfelder[static_cast<std::size_t>(p)]);
      QVERIFY2(markiert == (p == 7 || p == 9), std::to_string(p).c_str());
    }
  }

  // A proposal that holds only repairs: the notice, no full calculation.
  void NurReparaturenZeigtHinweis() {
    auto f = Zeigen();
    Aufzeichnen(*f, [](const std::string&, Tmotor& m, std::string&) {
      m = Tmotor{};
      m.REP = {{"R1", "Sprung"}};
      m.bem_ok = "Reparatur des Sprungs";
      return true;
    });
    Tippen(*f, "36 ew");
    QCOMPARE(anfragen_.size(), std::size_t{1});
    QCOMPARE(f->Ansicht(), Seite::Meldung);
    QVERIFY(f->GROBER_FEHLER.find("Wiederherstellungsma") != std::string::npos);
    // The answer's hints open from the notice.
    QVERIFY(f->K_hinweis->isEnabled());
    f->K_hinweisClick();
    QVERIFY(f->H_aus->toPlainText().contains(QStringLiteral("Reparatur des Sprungs")));
  }

  // The proposal for changed findings (the finding changed in the chart): a
  // failure with a message is shown and the full calculation still runs; an
  // answer with a message ends the road.
  void VorschlagMitMeldung() {
    struct Fall {
      bool erfolg;
      std::size_t anfragen;
    };
    for (const Fall fall : {Fall{false, 3}, Fall{true, 2}}) {
      auto f = Zeigen();
      Aufzeichnen(*f, [fall](const std::string& anfrage, Tmotor& m, std::string& meldung) {
        m = Tmotor{};
        meldung.clear();
        if (anfrage == "36 f @kzv ") {
          if (!fall.erfolg) meldung = "<b>B</b>";
          m.meldung = "<b>B</b>";
          m.markierung = std::string(18, ' ') + "X" + std::string(13, ' ');
          return fall.erfolg;
        }
        m.therapieplan = Reihe({{19, "B"}}, '+');
        return true;
      });
      Tippen(*f, "36 kw K");
      QVERIFY(!f->LetzterBefundSchluessel().empty());
      Waehlen(f->Befundfelder[19], "f");
      Waehlen(f->Therapiefelder[19], "B");
      QCOMPARE(f->E_ein0->text(), QStringLiteral("36 f B"));
      f->K_rechnenClick();
      QCOMPARE(anfragen_.size(), fall.anfragen);
      QCOMPARE(Q(anfragen_[1]), QStringLiteral("36 f @kzv "));
      QCOMPARE(Q(f->GROBER_FEHLER), QStringLiteral("<b>B</b>"));
      if (fall.anfragen == 3) QCOMPARE(Q(anfragen_[2]), QStringLiteral("36 f B @kzv "));
      else QCOMPARE(f->Ansicht(), Seite::Meldung);
    }
  }

  // Clearing empties the chart, the line and the last findings key.
  void LoeschenLeertAlles() {
    auto f = Zeigen();
    Tippen(*f, "36 f 45 ww");
    f->K_loeschClick();
    QCOMPARE(f->E_ein0->text(), QString());
    QVERIFY(f->Erfassung.empty());
    QVERIFY(f->LetzterBefundSchluessel().empty());
    QCOMPARE(f->Befundfelder[19]->currentText(), QStringLiteral(" "));
    QCOMPARE(f->Therapiefelder[19]->currentText(), QStringLiteral(" "));
    QCOMPARE(f->Ergebnisfelder[19]->text(), QString());
    QCOMPARE(f->BildAnsicht(), 0);
    QVERIFY(f->Ergebnis.FEZ.empty());
  }

  // The finding lists: the empty entry first, then the codes sorted by the
  // collation, each once.
  void BefundListeSortiert() {
    auto f = Zeigen();
    for (int p : {1, 6, 7}) {
      const QStringList zeilen =
          Q(plattform::Cp1252ZuUtf8(f->BefundListeText(p))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
      QCOMPARE(zeilen.front(), QStringLiteral(" "));
      for (qsizetype i = 2; i < zeilen.size(); ++i)
        QVERIFY2(QString::compare(zeilen[i - 1], zeilen[i], Qt::CaseInsensitive) < 0,
                 qPrintable(zeilen[i - 1] + QStringLiteral(" / ") + zeilen[i]));
      QCOMPARE(f->Befundfelder[static_cast<std::size_t>(p)]->count(), zeilen.size());
    }
  }

  // Picks in the chart rewrite the model and the input line.
  void AuswahlImSchema() {
    auto f = Zeigen();
    QComboBox* befund = f->Befundfelder[19];
    QComboBox* therapie = f->Therapiefelder[19];
    Waehlen(befund, "kw");
    Waehlen(therapie, "K");
    QCOMPARE(f->E_ein0->text(), QStringLiteral("36 kw K"));
    // A finding that does not allow the therapy: the list offers the
    // finding's codes, the therapy stays as an extra item and in the model.
    Waehlen(befund, "f");
    QVERIFY(therapie->findText(QStringLiteral("BV")) >= 0);
    QCOMPARE(therapie->currentText(), QStringLiteral("K"));
    QCOMPARE(f->E_ein0->text(), QStringLiteral("36 f K"));
    // The empty therapy clears the therapies of the position.
    Waehlen(therapie, " ");
    QCOMPARE(f->E_ein0->text(), QStringLiteral("36 f"));
    // The empty finding clears the whole position.
    Waehlen(therapie, "B");
    QCOMPARE(f->E_ein0->text(), QStringLiteral("36 f B"));
    Waehlen(befund, " ");
    QCOMPARE(f->E_ein0->text(), QString());
    QVERIFY(f->Erfassung.empty());
    // No request was made.
    QVERIFY(anfragen_.empty());
  }

  // With the new code set a list of implant codes shows "K" as "SK"; the
  // same items again change nothing, not even the selection.
  void TherapieListeMitImplantatform() {
    auto f = Zeigen();
    QVERIFY(NeuerKuerzelsatz());
    QComboBox* liste = f->Therapiefelder[19];
    liste->setCurrentIndex(liste->findText(QStringLiteral("K")));
    f->TherapieListeSetzen(liste, "ST,SKO,SK, ");
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i) eintraege << liste->itemText(i);
    const QStringList erwartet{QStringLiteral(" "), QStringLiteral("SK"), QStringLiteral("SKO"), QStringLiteral("ST")};
    QCOMPARE(eintraege, erwartet);
    QCOMPARE(liste->currentText(), QStringLiteral("SK"));
    liste->setCurrentIndex(0);
    f->TherapieListeSetzen(liste, "sk,ST,SKO");
    QCOMPARE(liste->count(), 4);
    QCOMPARE(liste->currentIndex(), 0);
  }

  // Ctrl+C copies the selected part of the line, trimmed.
  void KopierenGetrimmt() {
    auto f = Zeigen();
    f->E_ein0->setText(QStringLiteral(" 36 f  45 ww"));
    f->E_ein0->setSelection(0, 6);
    f->E_ein0KeyUp(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("36 f"));
    f->E_ein0->deselect();
    f->E_ein0KeyUp(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("36 f  45 ww"));
    // Without exactly Ctrl nothing is copied.
    QGuiApplication::clipboard()->clear();
    f->E_ein0KeyUp(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  // More therapies in the lower jaw show the lower jaw; six clicks into the
  // picture come back to the same view.
  void BildKieferUndWeiterschalten() {
    auto f = Zeigen();
    QCOMPARE(Q(f->BildKieferWaehlen(Reihe({{19, "K"}, {20, "K"}, {3, "K"}}, '+'))), QStringLiteral("+uk"));
    QCOMPARE(Q(f->BildKieferWaehlen(Reihe({{19, "K"}, {3, "K"}}, '+'))), QStringLiteral("+ok"));
    QCOMPARE(Q(f->BildKieferWaehlen(Reihe({}, '+'))), QStringLiteral("+ok"));
    // Clicking the picture on the logo does nothing.
    f->Grafik_PlavoClick();
    QCOMPARE(f->BildAnsicht(), 0);
    f->_okZClick();
    const std::pair<int, const char*> folge[] = {{2, "+ok"}, {1, "+ok"}, {1, "+uk"},
                                                 {2, "+uk"}, {3, "+uk"}, {3, "+ok"}};
    for (const auto& [ansicht, kiefer] : folge) {
      QTest::mouseClick(f->Grafik_Plavo, Qt::LeftButton);
      QCOMPARE(f->BildAnsicht(), ansicht);
      QCOMPARE(Q(f->BildKiefer()), QString::fromLatin1(kiefer));
    }
  }

  // With the picture data installed the calculation shows the therapy of
  // the jaw with more therapies; the captions choose view and jaw.
  void BildNachDerRechnung() {
    const Programmordner programm(ordner_);
    auto f = Zeigen();
    const QImage logo = f->Grafik_Plavo->pixmap().toImage();
    QVERIFY(!logo.isNull());
    Tippen(*f, "36 f 45 ww");
    QCOMPARE(f->BildAnsicht(), 3);
    QCOMPARE(Q(f->BildKiefer()), QStringLiteral("+uk"));
    QVERIFY(f->Grafik_Plavo->pixmap().toImage() != logo);
    QVERIFY(Markiert(f->_ukZ));
    QVERIFY(!Markiert(f->_okZ));
    f->_okBClick();
    QCOMPARE(f->BildAnsicht(), 1);
    QVERIFY(Markiert(f->_okB));
    QVERIFY(!Markiert(f->_ukZ));
    // Clearing: the logo, no caption marked.
    f->K_loeschClick();
    QCOMPARE(f->BildAnsicht(), 0);
    QVERIFY(f->Grafik_Plavo->pixmap().toImage() == logo);
    QVERIFY(!Markiert(f->_okB));
  }

  // Hand-over mode: the chart from the file, a calculation at once, and the
  // hand-back writes the chart into the file.
  void UebergabeUndRueckgabe() {
    const std::string datei = (fs::path(ordner_.path().toStdString()) / "fall.ini").string();
    const std::string text = "[Patient]\r\nName=Erika Muster\r\n[Befund]\r\n19=f\r\n29=ww\r\n";
    {
      std::ofstream aus(datei, std::ios::binary);
      aus << text;
    }
    Startdaten start;
    start.UebergabePfad = datei;
    start.UebergabeText = text;
    auto f = Zeigen(start);
    QVERIFY(QTest::qWaitFor([this] { return anfragen_.size() >= 2; }, 10000));
    QCOMPARE(Q(anfragen_.at(0)), QStringLiteral("36 f 45 ww @kzv "));
    QCOMPARE(f->_Patient->text(), QStringLiteral("Erika Muster"));
    QVERIFY(!f->K_fertig->isHidden());
    QVERIFY(f->K_fertig->isEnabled());
    QVERIFY(f->k_sichern->isHidden());
    // Typing waits for a new calculation before the hand-back.
    QTest::keyClick(f->E_ein0, Qt::Key_Space);
    QVERIFY(!f->K_fertig->isEnabled());
    QTest::keyClick(f->E_ein0, Qt::Key_Return);
    QVERIFY(f->K_fertig->isEnabled());
    f->K_fertigClick();
    QVERIFY(!f->isVisible());
    const std::string zurueck = DateiLesen(datei);
    const auto befund = zurueck.find("[Befund]");
    QVERIFY(befund != std::string::npos);
    const auto naechster = zurueck.find('[', befund + 1);
    const std::string abschnitt = zurueck.substr(befund, naechster - befund);
    QVERIFY2(abschnitt.find("\r\n19=f\r\n") != std::string::npos, abschnitt.c_str());
  }

  // A hand-back that cannot be saved: the message box, the window stays.
  void RueckgabeGescheitert() {
    const fs::path basis = fs::path(ordner_.path().toStdString());
    const std::string datei = (basis / "fall2.ini").string();
    // The result file's folder would have to be below a plain file.
    std::ofstream(basis / "datei") << "x";
    const std::string text = "[Programm]\r\nAufruf=" + (basis / "datei" / "aus.ini").string() +
                             "\r\n[Befund]\r\n19=f\r\n";
    auto f = MitUebergabedatei(datei, text);
    fenstertest::Meldungsbox box;
    fenstertest::NaechsteMeldungLesen(box);
    f->K_fertigClick();
    QCOMPARE(box.titel, QStringLiteral("Fehler bei Rückgabe"));
    QCOMPARE(box.text, QStringLiteral("Speicherung/Rückgabe nicht möglich: „%1“ kann nicht angelegt werden: „%2“ ist "
                                      "kein Ordner.")
                           .arg(Q((basis / "datei" / "aus.ini").string()), Q((basis / "datei").string())));
    QVERIFY(f->isVisible());
    QCOMPARE(Q(DateiLesen(datei)), Q(text));
  }

  // The hand-over file changed after it was read (the practice wrote another
  // patient there, or took it away): nothing is written, the message names
  // the file, and the window stays.
  void GeaenderteDateiWirdNichtUeberschrieben() {
    const std::string datei = Testdatei("geaendert.ini");
    const std::string erika = "[Patient]\r\nVorname=Erika\r\n[Befund]\r\n19=f\r\n29=ww\r\n";
    const std::string hans = "[Patient]\r\nVorname=Hans\r\n[Befund]\r\n19=f\r\n29=ww\r\n";
    for (const bool entfernt : {false, true}) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      auto f = MitUebergabedatei(datei, erika);
      QVERIFY(QTest::qWaitFor([&f] { return f->K_fertig->isEnabled(); }, 10000));
      if (entfernt) fs::remove(datei);
      else std::ofstream(datei, std::ios::binary) << hans;
      fenstertest::Meldungsbox box;
      fenstertest::NaechsteMeldungLesen(box);
      f->K_fertigClick();
      QCOMPARE(box.titel, QStringLiteral("Fehler bei Rückgabe"));
      QVERIFY2(box.text.startsWith(QStringLiteral("Die Übergabedatei „%1“ wurde seit dem Einlesen geändert").arg(Q(datei))),
               qPrintable(box.text));
      QVERIFY(f->isVisible());
      QCOMPARE(fs::exists(datei), !entfernt);
      if (!entfernt) QCOMPARE(Q(DateiLesen(datei)), Q(hans));
    }
  }

  // A pipe put in the hand-over file's place after reading (or a link to
  // one): the hand-back refuses it at once, names it as no regular file,
  // writes nothing, and the window stays. Should the hand-back still wait
  // for a writer after five seconds, a watcher opens the pipe for writing,
  // so that the test fails instead of hanging.
  void PipeStattUebergabedateiWartetNicht() {
    const std::string text = "[Patient]\r\nVorname=Erika\r\n[Befund]\r\n19=f\r\n29=ww\r\n";
    for (const bool verweis : {false, true}) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      const std::string datei = Testdatei("pipe.ini");
      const std::string fifo = Testdatei("pipe");
      fs::remove(datei);
      fs::remove(fifo);
      auto f = MitUebergabedatei(datei, text);
      QVERIFY(QTest::qWaitFor([&f] { return f->K_fertig->isEnabled(); }, 10000));
      fs::remove(datei);
      QCOMPARE(mkfifo((verweis ? fifo : datei).c_str(), 0600), 0);
      if (verweis) fs::create_symlink(fifo, datei);
      std::atomic<bool> fertig{false};
      std::atomic<bool> befreit{false};
      std::thread waechter([&] {
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!fertig && std::chrono::steady_clock::now() < bis)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!fertig) {
          const int fd = ::open((verweis ? fifo : datei).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) {
            befreit = true;
            ::close(fd);
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
      });
      fenstertest::Meldungsbox box;
      fenstertest::NaechsteMeldungLesen(box);
      f->K_fertigClick();
      fertig = true;
      waechter.join();
      QVERIFY2(!befreit, verweis ? "link: waited for a writer" : "waited for a writer");
      QCOMPARE(box.titel, QStringLiteral("Fehler bei Rückgabe"));
      QCOMPARE(box.text,
               QStringLiteral("Speicherung/Rückgabe nicht möglich: „%1“ ist keine gewöhnliche Datei.").arg(Q(datei)));
      QVERIFY(f->isVisible());
      QVERIFY(fs::is_fifo(datei));
      fs::remove(datei);
      fs::remove(fifo);
    }
  }

  // A result target that no practice program can mean: the results are in
  // the hand-over file, the message names the refused target and that file
  // (never a problem of rights), and the window stays.
  void ZielAbgewiesen_data() {
    QTest::addColumn<QString>("aufruf");
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("Windows-Pfad") << QStringLiteral("C:\\Praxis\\ERG.AUS") << QStringLiteral("C:\\Praxis\\ERG.AUS");
    QTest::newRow("in Anfuehrungszeichen") << QStringLiteral("\"/srv/praxis/erg.aus\"")
                                           << QStringLiteral("\"/srv/praxis/erg.aus\"");
    QTest::newRow("DEL") << QStringLiteral("erg\x7Fnis.ini") << QStringLiteral("erg\uFFFDnis.ini");
    QTest::newRow("Ordner") << QStringLiteral("ergebnis/") << QStringLiteral("ergebnis/");
    QTest::newRow("spitze Klammer") << QStringLiteral("<b>erg.aus") << QStringLiteral("<b>erg.aus");
  }
  void ZielAbgewiesen() {
    QFETCH(QString, aufruf);
    QFETCH(QString, gezeigt);
    const fs::path basis = fs::path(ordner_.path().toStdString()) / "abgewiesen";
    fs::remove_all(basis);
    fs::create_directories(basis);
    const std::string datei = (basis / "fall.ini").string();
    const std::string text =
        "[Programm]\r\nAufruf=" + aufruf.toStdString() + "\r\n[Patient]\r\nName=Eva Roth\r\n[Befund]\r\n19=f\r\n";
    auto f = MitUebergabedatei(datei, text);
    QVERIFY(f->RueckgabeBereit());
    fenstertest::Meldungsbox box;
    fenstertest::NaechsteMeldungLesen(box);
    f->K_fertigClick();
    QCOMPARE(box.titel, QStringLiteral("Fehler bei Rückgabe"));
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.text, QStringLiteral("Die Ergebnisdatei „%1“ des Praxisprogramms kann nicht geschrieben werden.\n"
                                      "Die Ergebnisse sind in der Übergabedatei „%2“ gespeichert.")
                           .arg(gezeigt, Q(datei)));
    QVERIFY(f->isVisible());
    // The results are in the hand-over file, after every line of the
    // practice; nothing beside it.
    const std::string zurueck = DateiLesen(datei);
    QCOMPARE(Q(zurueck.substr(0, text.size())), Q(text));
    QVERIFY2(zurueck.find("\r\n[Festzuschuss]\r\n") != std::string::npos, zurueck.c_str());
    QCOMPARE(std::distance(fs::directory_iterator(basis), fs::directory_iterator()), 1);
  }

  // Every finding of a case shows in its chart cell, also the implant
  // findings "i" and "sw" that only the older code set offers: typed, and
  // from a hand-over file. A code of the new set switches the chart back.
  void BefundeDesFallsImSchema() {
    struct Fall {
      const char* zeile;       // typed, or
      const char* uebergabe;   // the [Befund] lines of a hand-over file
      int position;            // chart position of the finding
      const char* befund;
    };
    const Fall faelle[] = {
        {"33 i", nullptr, 22, "i"},
        {"36 sw", nullptr, 19, "sw"},
        {"33 i 36 sw", nullptr, 19, "sw"},
        {nullptr, "22=i\r\n", 22, "i"},
        {nullptr, "19=sw\r\n", 19, "sw"},
        {"36 skw", nullptr, 19, "skw"},
        {nullptr, "19=skw\r\n", 19, "skw"},
        // Codes of both sets, each as it stands.
        {"36 skw 46 sw", nullptr, 19, "skw"},
        {"36 skw 46 sw", nullptr, 30, "sw"},
        {"33 i 36 skw", nullptr, 22, "i"},
        {"36,46 skw", nullptr, 30, "skw"},
        {nullptr, "19=skw\r\n30=sw\r\n", 19, "skw"},
        {nullptr, "19=skw\r\n30=sw\r\n", 30, "sw"},
        {"36 f", nullptr, 19, "f"},
    };
    for (const Fall& f : faelle) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      const QString name = QString::fromUtf8(f.zeile != nullptr ? f.zeile : f.uebergabe);
      std::unique_ptr<TF_Plavo> fenster;
      if (f.zeile != nullptr) {
        fenster = Zeigen();
        Tippen(*fenster, f.zeile);
      } else {
        fenster = MitUebergabedatei((fs::path(ordner_.path().toStdString()) / "befund.ini").string(),
                                    std::string("[Befund]\r\n") + f.uebergabe);
        QVERIFY2(QTest::qWaitFor([this] { return !anfragen_.empty(); }, 10000), qPrintable(name));
      }
      QVERIFY2(!anfragen_.empty(), qPrintable(name));
      QComboBox* zelle = fenster->Befundfelder[static_cast<std::size_t>(f.position)];
      QVERIFY2(zelle->currentText() == QString::fromLatin1(f.befund),
               qPrintable(name + QStringLiteral(" zeigt \"") + zelle->currentText() + QStringLiteral("\"")));
      // The cell's list offers it, and the line still names it.
      QVERIFY2(zelle->findText(QString::fromLatin1(f.befund)) >= 0, qPrintable(name));
      QVERIFY2(fenster->E_ein0->text().contains(QLatin1Char(' ') + QString::fromLatin1(f.befund)),
               qPrintable(name + QStringLiteral(": ") + fenster->E_ein0->text()));
    }
  }

  // The chart's lists, the input line and the model agree: each list shows
  // the code the model holds at its position (the empty entry where it holds
  // none), and the line is the chart's line of the model.
  static void SchemaStimmig(TF_Plavo& f, const QString& fall) {
    for (int p = 1; p <= 32; ++p) {
      const auto i = static_cast<std::size_t>(p);
      std::string therapie;
      TherapieAnPosition(f.Erfassung, Position(p), therapie);
      QVERIFY2(Ansi(f.Befundfelder[i]->currentText().trimmed()) == BefundAnPosition(f.Erfassung, Position(p)),
               qPrintable(fall + QStringLiteral(": Befund an %1").arg(p)));
      QVERIFY2(Ansi(f.Therapiefelder[i]->currentText().trimmed()) == therapie,
               qPrintable(fall + QStringLiteral(": Therapie an %1").arg(p)));
    }
    QVERIFY2(f.E_ein0->text() == Text(PlanZeile(f.Erfassung, f.NeueKuerzelAktiv)), qPrintable(fall));
  }

  // A pick of the entry a chart list already shows leaves the case as it is
  // (line, model, the case calculated next and the file handed back) and
  // releases a value of the hand-over file left out at its tooth; a pick of
  // another entry changes the case. After every pick the lists, the line and
  // the model agree, and the next calculation asks for the line's case.
  void AuswahlDesGezeigtenEintrags() {
    struct Fall {
      const char* name;
      const char* abschnitte;  // [Befund] and [Therapie] of the hand-over file
      int position;
      bool befund;          // a pick in the finding list, else the therapy list
      const char* eintrag;  // the entry picked
      bool gleich;          // the case stays as it is
      const char* zurueck;  // a line the hand-back writes
    };
    const Fall faelle[] = {
        {"Therapie gezeigt", "[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", 19, false, "B", true, "\r\n19=B\r\n"},
        {"Therapie gezeigt, Zahn 14", "[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", 5, false, "KV", true,
         "\r\n5=KV\r\n"},
        {"Befund gezeigt", "[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", 19, true, "f", true, "\r\n19=B\r\n"},
        {"leerer Befund gezeigt neben Therapie", "[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", 18, true, " ", true,
         "\r\n18=K\r\n"},
        {"leere Therapie gezeigt", "[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", 1, false, " ", true, "\r\n19=B\r\n"},
        {"andere Therapie", "[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", 19, false, "BV", false, "\r\n19=BV\r\n"},
        {"anderer Befund", "[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n", 29, true, "kw", false, "\r\n29=kw\r\n"},
        // A value left out at the tooth: the entry shown confirms the chart's
        // case and releases the tooth.
        {"gehaltene Therapie, gezeigt",
         "[Befund]\r\n19=f\r\n29=ww\r\n[Therapie]\r\n18=K\r\n19=B\r\n19=BV\r\n20=K\r\n29=K\r\n", 19, false,
         "B", true, "\r\n19=B\r\n19=BV\r\n"},
        {"gehaltene Therapie, leer gezeigt", "[Befund]\r\n19=f\r\n29=ww\r\n[Therapie]\r\n19=B;Vollguss\r\n", 19,
         false, " ", true, "\r\n19=B\r\n"},
        {"gehaltener Befund, leer gezeigt neben Therapie",
         "[Befund]\r\n19=fww\r\n29=ww\r\n[Therapie]\r\n19=K\r\n", 19, true, " ", true, "\r\n19=K\r\n"},
        {"gehaltener Befund, anderer", "[Befund]\r\n19=fww\r\n29=ww\r\n", 19, true, "x", false, "\r\n19=x\r\n"},
    };
    for (const Fall& fall : faelle) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      const QString name = QString::fromUtf8(fall.name);
      const std::string datei = Testdatei("auswahl.ini");
      auto f = MitUebergabedatei(datei, std::string("[Patient]\r\nVorname=Erika\r\n") + fall.abschnitte);
      // A case without a value left out is calculated at once; one with such
      // a value waits on the page that names it.
      const int seite = f->ZaehneOffen() ? Seite::Meldung : Seite::Ergebnis;
      QVERIFY2(f->Ansicht() == seite, fall.name);
      SchemaStimmig(*f, name);
      if (QTest::currentTestFailed()) return;
      const QString vorher = f->E_ein0->text();
      Tplan befundeVorher, therapienVorher;
      BefundeJePosition(f->Erfassung, befundeVorher);
      TherapienJePosition(f->Erfassung, therapienVorher);
      Waehlen((fall.befund ? f->Befundfelder : f->Therapiefelder)[static_cast<std::size_t>(fall.position)],
              fall.eintrag);
      SchemaStimmig(*f, name);
      if (QTest::currentTestFailed()) return;
      QVERIFY2((f->E_ein0->text() == vorher) == fall.gleich,
               qPrintable(name + QStringLiteral(": ") + f->E_ein0->text()));
      Tplan befundeNachher, therapienNachher;
      BefundeJePosition(f->Erfassung, befundeNachher);
      TherapienJePosition(f->Erfassung, therapienNachher);
      QVERIFY2((befundeNachher == befundeVorher && therapienNachher == therapienVorher) == fall.gleich, fall.name);
      QVERIFY2(!f->ZaehneOffen(), fall.name);
      // The case calculated is the chart's, and its lists and line agree.
      anfragen_.clear();
      QTest::keyClick(f->E_ein0, Qt::Key_Return);
      const std::string zeile = PlanZeile(f->Erfassung, false);
      QVERIFY2(!anfragen_.empty() && Q(anfragen_.back()).startsWith(Q(zeile + " @kzv")),
               qPrintable(name + QStringLiteral(": ") + Q(zeile) + QStringLiteral(" / ") +
                          (anfragen_.empty() ? QString() : Q(anfragen_.back()))));
      SchemaStimmig(*f, name);
      if (QTest::currentTestFailed()) return;
      QVERIFY2(f->K_fertig->isEnabled(), fall.name);
      f->K_fertigClick();
      QVERIFY2(!f->isVisible(), fall.name);
      const std::string zurueck = DateiLesen(datei);
      QVERIFY2(zurueck.find(fall.zurueck) != std::string::npos, qPrintable(name + QStringLiteral(": ") + Q(zurueck)));
    }
  }

  // Every change of the input line's text that the user makes, however it
  // is made, disables the hand-back until the case is calculated, as typing
  // does; before that a hand-back writes nothing. Then the case of the line
  // is handed back.
  void ZeilenaenderungSperrtRueckgabe() {
    using Weg = std::function<bool(QLineEdit*)>;  // false: not possible on this platform
    const QString zusatz = QStringLiteral(" 24 ww K");
    const std::pair<const char*, Weg> wege[] = {
        {"Kontextmenü Einfügen",
         [&zusatz](QLineEdit* zeile) {
           QGuiApplication::clipboard()->setText(zusatz);
           std::unique_ptr<QMenu> menue(zeile->createStandardContextMenu());
           // The paste entry: by its name, or by its shortcut behind the tab.
           const QString taste =
               QStringLiteral("\t") + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
           for (QAction* eintrag : menue->actions()) {
             if (eintrag->objectName() != QStringLiteral("edit-paste") && !eintrag->text().endsWith(taste)) continue;
             if (!eintrag->isEnabled()) return false;
             eintrag->trigger();
             return true;
           }
           return false;
         }},
        {"Mittelklick",
         [&zusatz](QLineEdit* zeile) {
           QClipboard* ablage = QGuiApplication::clipboard();
           if (!ablage->supportsSelection()) return false;
           ablage->setText(zusatz, QClipboard::Selection);
           QTest::mouseClick(zeile, Qt::MiddleButton, Qt::NoModifier, QPoint(zeile->width() - 2, zeile->height() / 2));
           return true;
         }},
        {"Ablegen",
         [&zusatz](QLineEdit* zeile) {
           QMimeData daten;
           daten.setText(zusatz);
           const QPointF ende(zeile->width() - 2, zeile->height() / 2);
           QDragEnterEvent hinein(ende.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
           QApplication::sendEvent(zeile, &hinein);
           QDropEvent ablegen(ende, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
           QApplication::sendEvent(zeile, &ablegen);
           return true;
         }},
        {"Eingabemethode",
         [&zusatz](QLineEdit* zeile) {
           QInputMethodEvent eingabe;
           eingabe.setCommitString(zusatz);
           QApplication::sendEvent(zeile, &eingabe);
           return true;
         }},
        {"Einfügen", [&zusatz](QLineEdit* zeile) {
           zeile->insert(zusatz);
           return true;
         }},
    };
    const std::string text = "[Patient]\r\nVorname=Erika\r\n[Befund]\r\n5=kw\r\n19=f\r\n29=ww\r\n[Therapie]\r\n";
    int gelaufen = 0;
    for (const auto& [name, weg] : wege) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      const std::string datei = Testdatei("zeile.ini");
      auto f = MitUebergabedatei(datei, text);
      QVERIFY2(QTest::qWaitFor([&f] { return f->K_fertig->isEnabled(); }, 10000), name);
      const QString vorher = f->E_ein0->text();
      f->E_ein0->setFocus();
      f->E_ein0->deselect();
      f->E_ein0->end(false);
      if (!weg(f->E_ein0)) {
        qInfo("%s: not possible on the platform %s", name, qPrintable(QGuiApplication::platformName()));
        continue;
      }
      ++gelaufen;
      QVERIFY2(f->E_ein0->text() == vorher + zusatz, qPrintable(QString::fromUtf8(name) + ": " + f->E_ein0->text()));
      QVERIFY2(!f->K_fertig->isEnabled(), name);
      // The chart's case is not handed back while the line shows another.
      f->K_fertigClick();
      QVERIFY2(f->isVisible(), name);
      QCOMPARE(Q(DateiLesen(datei)), Q(text));
      // Calculated: the line's case is the chart's, and handed back.
      QTest::keyClick(f->E_ein0, Qt::Key_Return);
      QVERIFY2(f->K_fertig->isEnabled(), name);
      f->K_fertigClick();
      QVERIFY2(!f->isVisible(), name);
      const std::string zurueck = DateiLesen(datei);
      QVERIFY2(zurueck.find("\r\n12=ww\r\n") != std::string::npos, zurueck.c_str());
      QVERIFY2(zurueck.find("\r\n12=K\r\n") != std::string::npos, zurueck.c_str());
    }
    // Every way but the selection paste runs everywhere.
    QVERIFY(gelaufen >= 4);
  }

  // A [Therapie] value that the list of its tooth's finding does not offer
  // is left out: named at its tooth, the tooth marked, nothing calculated,
  // the hand-back held and the file untouched, whatever is calculated
  // meanwhile. Only a pick in the list of the value's own section releases
  // it: a therapy value by a pick in the tooth's therapy list, a finding
  // value by a pick in its finding list. Then the chart's case is handed
  // back.
  void WertNurDurchSeineListeFreigegeben() {
    struct Wahl {
      bool befund;  // a finding list, else the therapy list
      const char* eintrag;
      bool frei;  // the tooth released after this pick
    };
    struct Fall {
      const char* abschnitte;
      const char* genannt;
      int position;
      const char* zeile;  // the line shown at the start
      std::vector<Wahl> wahlen;
      const char* zurueck;  // a line the hand-back writes
    };
    const Fall faelle[] = {
        {"[Befund]\r\n3=k\r\n29=ww\r\n[Therapie]\r\n3=B\r\n29=K\r\n", "Zahn 16: Therapiek\xFCrzel \x84" "B\x93", 3,
         "16 k 45 ww K", {{true, "k", false}, {false, "K", true}}, "\r\n3=K\r\n29=K\r\n"},
        {"[Befund]\r\n19=f\r\n[Therapie]\r\n19=B;Vollguss\r\n", "Zahn 36: Therapiek\xFCrzel \x84" "B;Vollguss\x93",
         19, "36 f", {{true, "f", false}, {true, "x", false}, {false, "B", true}}, "\r\n19=B\r\n"},
        {"[Befund]\r\n19=fww\r\n29=ww\r\n", "Zahn 36: Befundk\xFCrzel \x84" "fww\x93", 19, "45 ww",
         {{false, "K", false}, {false, " ", false}, {true, "f", true}}, "\r\n19=f\r\n"},
    };
    for (const Fall& fall : faelle) {
      fenstertest::ProgrammzustandZuruecksetzen(ordner_);
      const std::string datei = Testdatei("gehalten.ini");
      const std::string text = std::string("[Patient]\r\nVorname=Erika\r\n") + fall.abschnitte;
      auto f = MitUebergabedatei(datei, text);
      QVERIFY2(anfragen_.empty(), fall.abschnitte);
      QVERIFY2(f->Ansicht() == Seite::Meldung, fall.abschnitte);
      QVERIFY2(f->GROBER_FEHLER.find(fall.genannt) != std::string::npos, f->GROBER_FEHLER.c_str());
      QVERIFY2(NurMarkiert(*f, {fall.position}), fall.abschnitte);
      QCOMPARE(f->E_ein0->text(), QString::fromUtf8(fall.zeile));
      for (const Wahl& w : fall.wahlen) {
        // Held: calculated, still nothing to hand back.
        QTest::keyClick(f->E_ein0, Qt::Key_Return);
        QVERIFY2(!f->K_fertig->isEnabled(), fall.abschnitte);
        f->K_fertigClick();
        QVERIFY2(f->isVisible(), fall.abschnitte);
        QCOMPARE(Q(DateiLesen(datei)), Q(text));
        Waehlen((w.befund ? f->Befundfelder : f->Therapiefelder)[static_cast<std::size_t>(fall.position)], w.eintrag);
        QVERIFY2(f->ZahnOffen(fall.position) != w.frei,
                 qPrintable(QStringLiteral("%1 %2").arg(Q(fall.abschnitte), Q(w.eintrag))));
        QVERIFY2(Markiert(f->Nummernfelder[static_cast<std::size_t>(fall.position)]) != w.frei, fall.abschnitte);
      }
      QTest::keyClick(f->E_ein0, Qt::Key_Return);
      QVERIFY2(QTest::qWaitFor([&f] { return f->K_fertig->isEnabled(); }, 10000), fall.abschnitte);
      f->K_fertigClick();
      QVERIFY2(!f->isVisible(), fall.abschnitte);
      const std::string zurueck = DateiLesen(datei);
      QVERIFY2(zurueck.find(fall.zurueck) != std::string::npos, zurueck.c_str());
    }
  }

  // A hand-over without findings: an empty chart and a calculation that
  // ends at once.
  void UebergabeOhneBefund() {
    Startdaten start;
    start.UebergabePfad = (fs::path(ordner_.path().toStdString()) / "leer.ini").string();
    start.UebergabeText = "[Patient]\r\nName=Erika Muster\r\n";
    auto f = Zeigen(start);
    QVERIFY(anfragen_.empty());
    QVERIFY(!f->K_fertig->isHidden());
    QCOMPARE(f->E_ein0->text(), QString());
  }
};

QTEST_MAIN(Berechnungstest)
#include "berechnung_test.moc"
