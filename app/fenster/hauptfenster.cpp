#include "app/fenster/hauptfenster.h"

#include "app/fenster/anwendung.h"
#include "app/fenster/htmlanzeige.h"
#include "app/fenster/qtext.h"
#include "app/fenster/schemaliste.h"
#include "app/fenster/schild.h"
#include "app/erfassung.h"
#include "app/fensterlage.h"
#include "app/kuerzelsatz.h"
#include "app/parameter.h"
#include "app/schrift.h"
#include "app/schreiben/schreiben.h"
#include "app/uebergabe.h"
#include "app/uebergabedatei.h"
#include "app/version.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/cp1252.h"
#include "platform/kollation.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <vector>

using plattform::BeginntMitOhneFall;
using plattform::Cp1252ZuUtf16;
using plattform::GleichOhneFall;
using plattform::Utf16ZuCp1252;

namespace {

// Colours of the kind of care.
const QColor FarbeGleichartig(0x66, 0xF0, 0x5C);
const QColor FarbeAndersartig(0x0B, 0x81, 0x03);
const QColor FarbeMischfall(0xC0, 0xC0, 0xC0);

// Sets the widget's style sheet when it differs from the one it has: Qt
// polishes a widget anew on every setStyleSheet, also with the same text,
// and the marks of the kind of care are set on 32 lists after every
// calculation.
void StilSetzen(QWidget* widget, const QString& stil) {
  if (widget->styleSheet() != stil) widget->setStyleSheet(stil);
}

// A path in a message page, as it was given, between „ and “: blanks kept
// as they are (also at its ends and in a row), control characters as the
// replacement character, characters the page's code page lacks as
// character references, so that nothing of it is lost or hidden. The
// viewer breaks lines only where the page allows it, and a path holds no
// blank where it could: a zero-width space (taken out again of what leaves
// the viewer, OhneUmbruchzeichen) after every "/", and after every
// character of a name longer than kLangerName, lets a long path wrap within
// the viewer instead of running past its right edge.
constexpr qsizetype kLangerName = 24;

QString PfadInnenHtml(const QString& pfad) {
  QString html;
  const QList<uint> zeichen = pfad.toUcs4();
  qsizetype nameAnfang = 0;
  for (qsizetype i = 0; i < zeichen.size(); ++i) {
    char32_t z = zeichen[i];
    if (z < 0x20 || z == 0x7F) z = 0xFFFD;
    const QString text = QString::fromUcs4(&z, 1);
    if (Text(Ansi(text)) != text)
      html += QStringLiteral("&#x%1;").arg(static_cast<unsigned>(z), 0, 16);
    else
      html += text.toHtmlEscaped();
    if (z == '/') {
      html += QStringLiteral("&#x200b;");
      nameAnfang = i + 1;
      continue;
    }
    // Inside a long name, after every character but its last.
    qsizetype nameEnde = i;
    while (nameEnde < zeichen.size() && zeichen[nameEnde] != '/') ++nameEnde;
    if (nameEnde - nameAnfang > kLangerName && i + 1 < nameEnde) html += QStringLiteral("&#x200b;");
  }
  return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html + QStringLiteral("</span>");
}

QString PfadHtml(const std::string& pfad) {
  return QStringLiteral("„") + PfadInnenHtml(QFile::decodeName(QByteArray::fromStdString(pfad))) + QStringLiteral("“");
}

// A cause of the start's refusal (a UTF-8 text, which may name further
// files between „ and “, such as the journal of a torn file) as HTML: its
// text escaped, each name between „ and “ written as PfadHtml writes one.
QString UrsacheHtml(const std::string& ursache) {
  const QString text = QString::fromStdString(ursache);
  QString html;
  qsizetype pos = 0;
  while (pos < text.size()) {
    const qsizetype auf = text.indexOf(QStringLiteral("„"), pos);
    const qsizetype zu = auf < 0 ? -1 : text.indexOf(QStringLiteral("“"), auf + 1);
    if (auf < 0 || zu < 0) {
      html += text.mid(pos).toHtmlEscaped();
      break;
    }
    html += text.mid(pos, auf - pos).toHtmlEscaped();
    html += QStringLiteral("„") + PfadInnenHtml(text.mid(auf + 1, zu - auf - 1)) + QStringLiteral("“");
    pos = zu + 1;
  }
  return html;
}

}  // namespace

Startdaten StartdatenLesen(int argc, char** argv) {
  Startdaten start;
  if (argc < 2 || argv[1] == nullptr) return start;
  // The path exactly as given: blanks and tabs belong to a file's name
  // here, and "u.ini " beside "u.ini" is another file, maybe another
  // patient's.
  const std::string pfad = argv[1];
  if (pfad.empty()) return start;
  start.UebergabePfad = pfad;
  // A hand-back killed while it wrote the file in place left its journal:
  // the old bytes go back before anything reads the file. One whose old
  // bytes cannot go back may be torn and is not taken.
  for (const Wiederherstellung& w : UnterbrochenesSchreibenBeheben(pfad)) {
    if (!w.gelungen) {
      start.UebergabeFehler = true;
      start.UebergabeUrsache = "ist unvollständig. " + w.text.substr(0, w.text.size() - (w.text.ends_with('.') ? 1 : 0));
      return start;
    }
    start.Wiederhergestellt.push_back(w.text);
  }
  // A file that is not there, no hand-over text, or cannot be read fails:
  // the practice software meant to hand something over. The message says
  // why.
  std::string text;
  start.UebergabeFehler = !UebergabeDateiAnnehmen(pfad, text, start.UebergabeUrsache);
  start.UebergabeText = text;
  // The result file its "Aufruf" names is written by the hand-back as well:
  // what a killed hand-back left there is put back now, before anything
  // reads or writes it. One whose old bytes cannot go back is named; the
  // case can still be shown, and a hand-back into it fails with the cause.
  if (!start.UebergabeFehler)
    if (const std::string ergebnis = UebergabeErgebnisdatei(pfad, text); !ergebnis.empty())
      for (const Wiederherstellung& w : UnterbrochenesSchreibenBeheben(ergebnis)) start.Wiederhergestellt.push_back(w.text);
  return start;
}

QToolButton* TF_Plavo::KnopfAnlegen(const char* name, const char* bild, const QString& hinweis) {
  auto* knopf = new QToolButton(S_knopf);
  knopf->setObjectName(QString::fromLatin1(name));
  knopf->setToolTip(hinweis);
  knopf->setFocusPolicy(Qt::NoFocus);
  knopf->setAutoRaise(true);
  knopf->setProperty("bild", QString::fromLatin1(bild));
  return knopf;
}

TF_Plavo::TF_Plavo(const Startdaten& start, TF_Schild* schild, QWidget* eltern)
    : QWidget(eltern), start_(start), Schild_(schild), SchildOffen_(true) {
  setObjectName(QStringLiteral("F_Plavo"));
  setAutoFillBackground(true);

  E_ein0 = new QLineEdit(this);
  E_ein0->setObjectName(QStringLiteral("E_ein0"));
  E_ein0->setPlaceholderText(QStringLiteral("Eingabe Befund: z. B. 36 f 45 ww"));
  E_ein0->setFocusPolicy(Qt::ClickFocus);
  A_ein = new QComboBox(this);
  A_ein->setObjectName(QStringLiteral("A_ein"));
  A_ein->hide();
  A_ein0 = new QComboBox(this);
  A_ein0->setObjectName(QStringLiteral("A_ein0"));
  A_ein0->hide();
  H_aus = new TErgebnisAnzeige(this);
  H_aus->setObjectName(QStringLiteral("H_aus"));
  H_aus->setOpenLinks(false);
  H_aus->setTextInteractionFlags(Qt::NoTextInteraction);
  // Lines break only where the page allows it (HtmlFuerAnzeige), never
  // inside a number or a word: a table too wide for the viewer scrolls.
  H_aus->setWordWrapMode(QTextOption::WordWrap);
  H_aus->setStyleSheet(QStringLiteral("background: white;"));
  H_aus->hide();
  Grafik_Plavo = new QLabel(this);
  Grafik_Plavo->setObjectName(QStringLiteral("Grafik_Plavo"));
  Grafik_Plavo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Grafik_Plavo->setScaledContents(true);
  Grafik_Plavo->hide();
  A_terOK = new QComboBox(this);
  A_terOK->setObjectName(QStringLiteral("A_terOK"));
  A_terOK->setToolTip(QStringLiteral("Auswahl von Therapiealternativen Oberkiefer"));
  A_terUK = new QComboBox(this);
  A_terUK->setObjectName(QStringLiteral("A_terUK"));
  A_terUK->setToolTip(QStringLiteral("Auswahl von Therapiealternativen Unterkiefer"));
  const auto kaestchen = [this](const char* name, const char* titel) {
    auto* x = new QCheckBox(QString::fromUtf8(titel), this);
    x->setObjectName(QString::fromLatin1(name));
    x->setEnabled(false);
    return x;
  };
  X_DeckOK = kaestchen("X_DeckOK", "Deckprothese Oberkiefer");
  X_DeckUK = kaestchen("X_DeckUK", "Deckprothese Unterkiefer");
  X_AtroOK = kaestchen("X_AtroOK", "Oberkiefer atrophiert");
  X_AtroUK = kaestchen("X_AtroUK", "Unterkiefer atrophiert");
  const auto art = [this](const char* name) {
    auto* t = new QLabel(QStringLiteral("Gleichartig"), this);
    t->setObjectName(QString::fromLatin1(name));
    t->setAlignment(Qt::AlignCenter);
    t->setAutoFillBackground(true);
    t->hide();
    return t;
  };
  T_VartOK = art("T_VartOK");
  T_VartUK = art("T_VartUK");
  const auto ueberschrift = [this](const char* name, const char* titel) {
    auto* l = new QLabel(QString::fromLatin1(titel), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->hide();
    return l;
  };
  _okZ = ueberschrift("_okZ", "TP");
  _okR = ueberschrift("_okR", "R");
  _okB = ueberschrift("_okB", "B");
  _ukZ = ueberschrift("_ukZ", "TP");
  _ukR = ueberschrift("_ukR", "R");
  _ukB = ueberschrift("_ukB", "B");
  _Patient = new TKurzzeile(this);
  _Patient->setObjectName(QStringLiteral("_Patient"));
  _Offen = new QLabel(this);
  _Offen->setObjectName(QStringLiteral("_Offen"));
  _Offen->setWordWrap(true);
  _Offen->setStyleSheet(QStringLiteral("color: #C00000;"));
  _Offen->hide();
  sLabel1 = new QLabel(this);
  sLabel1->setObjectName(QStringLiteral("sLabel1"));
  sLabel1->hide();
  S_knopf = new QFrame(this);
  S_knopf->setObjectName(QStringLiteral("S_knopf"));
  S_knopf->hide();
  K_rechnen = KnopfAnlegen("K_rechnen", "Calc", QStringLiteral("Befund/Therapie prüfen und auswerten"));
  K_impress = KnopfAnlegen("K_impress", "Copyright", QStringLiteral("Impressum anzeigen"));
  K_hinweis = KnopfAnlegen("K_hinweis", "Info", QStringLiteral("Umschalten zwischen Hinweisen und Ergebnis"));
  K_exit = KnopfAnlegen("K_exit", "Cancel", QStringLiteral("Programm sofort beenden"));
  K_loesch = KnopfAnlegen("K_loesch", "Trash", QStringLiteral("Eingabe Befund und Therapie löschen"));
  K_fertig = KnopfAnlegen("K_fertig", "Ok",
                          QStringLiteral("Ergebnisse an das Praxisprogramm übergeben und beenden"));
  k_sichern = KnopfAnlegen("k_sichern", "Save", QStringLiteral("Eingabe in einer Liste sichern"));
  k_sichern->hide();
  K_such = KnopfAnlegen("K_such", "Search", QStringLiteral("Auswahlliste gespeicherter Befunde anzeigen"));
  K_foto = KnopfAnlegen("K_foto", "Photo",
                        QStringLiteral("Bildschirmfoto erstellen, rechte Maustaste: ohne Bild"));
  const std::pair<QToolButton*, QStyle::StandardPixmap> bilder[] = {
      {K_rechnen, QStyle::SP_MediaPlay},       {K_impress, QStyle::SP_MessageBoxInformation},
      {K_hinweis, QStyle::SP_FileDialogInfoView}, {K_exit, QStyle::SP_DialogCloseButton},
      {K_loesch, QStyle::SP_TrashIcon},       {K_fertig, QStyle::SP_DialogOkButton},
      {k_sichern, QStyle::SP_DialogSaveButton}, {K_such, QStyle::SP_FileDialogContentsView},
      {K_foto, QStyle::SP_DesktopIcon}};
  for (const auto& [knopf, bild] : bilder) knopf->setIcon(style()->standardIcon(bild));

  UHR_anordnen = new QTimer(this);
  UHR_anordnen->setObjectName(QStringLiteral("UHR_anordnen"));
  UHR_anordnen->setInterval(108);
  connect(UHR_anordnen, &QTimer::timeout, this, [this] { UHR_anordnenTimer(); });

  // The program sizes the window until the stored position is applied.
  Groessenaenderung_ = true;
  ArbeitsflaecheSetzen(height());
  if (ParameterOeffnen(ParameterDB_)) FensterPositionSetzen(ParameterLesen(ParameterDB_, "POSITION"));
  else ParameterDB_ = -1;
  setWindowTitle(QStringLiteral("Orvan - Plavo - Festzuschuss-Planung - ") + Text(VersionText()));
  A_terOK->hide();
  A_terUK->hide();
  K_fertig->hide();
  A_ein->setMaxVisibleItems(GespeicherteZeilenAnzahl());
  E_ein0->setToolTip(QStringLiteral(
      "Eingabe in der Form \"Zahn/Gebiet Befundkürzel Therapiekürzel\". Die Eingabetaste löst dann "
      "die Berechnung aus.<br>Schnelleingabe z. B.: \"ok ew 13-23g 11f\" (\"g\" steht für "
      "\"gesund\").<br>Oder: \"18 f ww f.3 ww f ww.5 f ww.2 f\" (\".\" steht für \"mal\").<br>"
      "Zwischen den Implantatbefunden Leerzeichen einfügen: 18f skw sbw skw"));
  BerechnungVerbinden();
  SeitenEinrichten();
}

TF_Plavo::~TF_Plavo() {
  if (ParameterDB_ >= 0) {
    // Ordinary mode: the saved lines are kept for the next start (only once
    // they were loaded, so that an early end does not wipe them).
    if (Getrimmt(start_.UebergabeText).empty() && ZeilenGeladen_)
      ParameterSchreiben(ParameterDB_, "BEFUNDE", GespeicherteZeilen);
    ParameterSchliessen(ParameterDB_);
    ParameterDB_ = -1;
  }
  delete Schild_;
}

void TF_Plavo::FensterPositionSetzen(const std::string& text) {
  if (Getrimmt(text).empty()) return;
  Groessenaenderung_ = true;
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  for (;;) {
    const auto komma = text.find(',', anfang);
    teile.push_back(text.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang));
    if (komma == std::string::npos) break;
    anfang = komma + 1;
  }
  if (teile.size() == 4) {
    // The stored rectangle is the client area (FensterPositionSpeichern):
    // it is put back as the client area, so that the frame of a window
    // manager does not shift it at every start.
    const QRect gespeichert(TextZuZahl(teile[0]), TextZuZahl(teile[1]), std::max(1, TextZuZahl(teile[2])),
                            std::max(1, TextZuZahl(teile[3])));
    setGeometry(AufBildschirm(gespeichert));
  }
  Groessenaenderung_ = false;
}

QRect TF_Plavo::AufBildschirm(const QRect& fenster) const {
  // The work area of the screen the window is on (else the primary one); the
  // frame as far as the window system has told it (nothing before the window
  // is shown).
  QRect flaeche(0, 0, 1920, 1080);
  QScreen* bildschirm = QGuiApplication::screenAt(fenster.center());
  if (bildschirm == nullptr) bildschirm = QGuiApplication::primaryScreen();
  if (bildschirm != nullptr) flaeche = bildschirm->availableGeometry();
  return FensterAufFlaeche(fenster, Rahmen(), flaeche);
}

QMargins TF_Plavo::Rahmen() const {
  const QRect innen = geometry(), aussen = frameGeometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

void TF_Plavo::RahmenPruefen() {
  // A frame told after the window was placed (the window manager's title
  // bar arrives after the window is shown) puts it back on the work area
  // with the frame, so that the title bar can be reached.
  if (Groessenaenderung_ || !isVisible() || ersteAnzeige_) return;
  const QMargins rahmen = Rahmen();
  if (rahmen == rahmenGelegt_) return;
  rahmenGelegt_ = rahmen;
  const QRect aufBildschirm = AufBildschirm(geometry());
  if (aufBildschirm == geometry()) return;
  Groessenaenderung_ = true;
  setGeometry(aufBildschirm);
  Groessenaenderung_ = false;
}

void TF_Plavo::FensterPositionSpeichern() {
  if (PositionSperre_ || Groessenaenderung_ || ParameterDB_ < 0) return;
  const QRect r = geometry();
  const std::string text = std::to_string(r.left()) + "," + std::to_string(r.top()) + "," +
                           std::to_string(r.width()) + "," + std::to_string(r.height());
  ParameterSchreiben(ParameterDB_, "POSITION", text);
}

void TF_Plavo::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (ersteAnzeige_) {
    ersteAnzeige_ = false;
    FormShow();
  }
}

void TF_Plavo::FormShow() {
  // The window-size rule: at least 640 high, 1.5 times as wide as high.
  Groessenaenderung_ = true;
  int breite = width(), hoehe = height();
  FenstergroesseBegrenzen(breite, hoehe);
  resize(width(), hoehe);
  resize(breite, hoehe);
  // The window in its final size, with its frame, stays on the screen.
  rahmenGelegt_ = Rahmen();
  const QRect aufBildschirm = AufBildschirm(geometry());
  if (aufBildschirm != geometry()) setGeometry(aufBildschirm);
  Groessenaenderung_ = false;
  ImpressumAnzeigen();
  // From July 2022 (or with the marker file) the chart offers the new codes.
  if (AbJuli2022()) {
    NeuerKuerzelsatzSetzen(true);
    NeueKuerzelAktiv = true;
  }
  if (uhrTag_ == 0) UHR_anordnen->start();
  Verarbeiten();
  if (start_.UebergabeFehler) {
    // The message names the file as it was given, so that the user can tell
    // the practice software what went wrong.
    QString datei;
    if (!start_.UebergabePfad.empty()) {
      datei = QStringLiteral("<br>") + PfadHtml(start_.UebergabePfad);
      if (!start_.UebergabeUrsache.empty()) datei += QLatin1Char(' ') + UrsacheHtml(start_.UebergabeUrsache) + QLatin1Char('.');
    }
    GROBER_FEHLER =
        Ansi(QStringLiteral("<font color=\"red\"><b>Fehler bei der Übergabe!<br>Die Übergabedatei mit dem "
                            "Befund konnte nicht gelesen werden...") +
             datei + QStringLiteral("</b></font>"));
    MeldungAnzeigen();
  }
}

void TF_Plavo::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  // The size rule corrects sizes the user makes.
  if (!Groessenaenderung_ && isVisible()) {
    int breite = ereignis->size().width(), hoehe = ereignis->size().height();
    FenstergroesseBegrenzen(breite, hoehe);
    if (breite != width() || hoehe != height()) {
      Groessenaenderung_ = true;
      resize(breite, hoehe);
      Groessenaenderung_ = false;
    }
  }
  // Every size change lays the form out anew 108 ms after the last one.
  if (uhrTag_ == 0 && isVisible()) UHR_anordnen->start();
  RahmenPruefen();
}

void TF_Plavo::moveEvent(QMoveEvent* ereignis) {
  QWidget::moveEvent(ereignis);
  RahmenPruefen();
}

void TF_Plavo::closeEvent(QCloseEvent* ereignis) {
  FensterPositionSpeichern();
  QWidget::closeEvent(ereignis);
}

void TF_Plavo::UHR_anordnenTimer() {
  // A tick while another one runs only stops the timer.
  if (uhrTag_ > 0) {
    UHR_anordnen->stop();
    return;
  }
  uhrTag_ = 1;
  UHR_anordnen->stop();
  // The program is sizing the window, or it has no window yet: later.
  if (Groessenaenderung_ || !isVisible()) {
    uhrTag_ = 0;
    return;
  }
  RahmenPruefen();
  setUpdatesEnabled(false);
  QString fehler;
  try {
    FensterAnordnen();
    Verarbeiten();
    SchemaAufbauen();
    Verarbeiten();
  } catch (const std::exception& e) {
    fehler = QString::fromLocal8Bit(e.what());
  } catch (...) {
    fehler = QStringLiteral("Fehler beim Anordnen des Fensters");
  }
  // The rest of the tick runs also after a failure of the layout.
  setUpdatesEnabled(true);
  update();
  uhrTag_ = 0;
  Verarbeiten();
  PositionSperre_ = false;
  if (SchildOffen_) {
    SchildOffen_ = false;
    if (Schild_ != nullptr) {
      Schild_->hide();
      Schild_->deleteLater();
      Schild_ = nullptr;
    }
    if (!UebergabeErledigt_) {
      UebergabeErledigt_ = true;
      K_hinweis->setEnabled(false);
      UebergabeUebernehmen();
    }
  }
  // A layout failure is shown once the rest of the tick has run.
  if (!fehler.isEmpty()) FehlerZeigen(fehler);
}

void TF_Plavo::UebergabeUebernehmen() {
  std::string befunde, therapien;
  if (UebergabeLesen(start_.UebergabeText, befunde, therapien, PatientText)) {
    // Hand-over mode: the chart comes from the practice software.
    UebergabeModusStarten(befunde, therapien);
  } else {
    // Ordinary mode: the saved input lines of earlier runs.
    GespeicherteZeilen = ParameterDB_ >= 0 ? ParameterLesen(ParameterDB_, "BEFUNDE") : std::string();
    ZeilenSetzen(ZeilenListe());
    ZeilenGeladen_ = true;
    k_sichern->show();
  }
}

void TF_Plavo::EingabeSetzen(const QString& text) {
  {
    // The program's own text: no change of the user's (E_ein0Change).
    const bool vorher = EingabeVomProgramm_;
    EingabeVomProgramm_ = true;
    E_ein0->setText(text);
    EingabeVomProgramm_ = vorher;
  }
  SchemaZeile_ = Ansi(text);
  RueckgabeSperren();
}

void TF_Plavo::BildBereichAnordnen() {
  masse_ = SchemaMasseBerechnen(width(), Groesse29());
  const int H = height();
  E_ein0->move(E_ein0->x(), Runden((H / 2 - E_ein0->height()) * 0.75L));
  const int breite = Runden(masse_.Schemabreite * 0.456L);
  Grafik_Plavo->setGeometry(masse_.Rand, E_ein0->y(), breite, H - E_ein0->y() - masse_.Rand);
}

void TF_Plavo::FensterAnordnen() {
  const int w = width(), H = height();
  masse_ = SchemaMasseBerechnen(w, Groesse29());
  const int W = masse_.Schemabreite, b = masse_.Rand;
  // Saved-lines list and input field share one place at the right.
  SchriftSetzen(A_ein, Schrift17Max14(), false);
  const int breite = Runden(W * 0.456L);
  A_ein->setGeometry(W - b - breite, A_ein->y(), breite, Groesse44());
  A_ein->move(A_ein->x(), Runden((H / 2 - A_ein->height()) * 0.75L));
  SchriftSetzen(E_ein0, Schrift22Max14(), false);
  E_ein0->setGeometry(W - b - breite, E_ein0->y(), breite, Runden(Groesse44() * 0.9L));
  E_ein0->move(E_ein0->x(), Runden((H / 2 - E_ein0->height()) * 0.75L));
  // The button column at the right edge.
  S_knopf->setGeometry(W - b / 2, 0, w - W, H - b);
  const int pw = S_knopf->width();
  const int v = Runden(pw * 0.1L);
  const int k = Runden(pw * 0.8L);
  for (QToolButton* knopf : {K_rechnen, K_impress, K_hinweis, K_exit, K_loesch, K_fertig, k_sichern, K_such, K_foto}) {
    knopf->resize(k, k);
    knopf->setIconSize(QSize(k * 3 / 4, k * 3 / 4));
  }
  K_exit->move(v, v);
  K_rechnen->move(v, K_exit->y() + k + v);
  K_fertig->move(v, K_rechnen->y() + k + v);
  k_sichern->move(v, K_rechnen->y() + k + v);
  K_such->move(v, k_sichern->y() + k + v);
  K_impress->move(v, S_knopf->height() - k - v);
  K_foto->move(v, K_impress->y() - k - v);
  K_loesch->move(v, K_foto->y() - k - v);
  const bool lang = E_ein0->text().size() > 2;
  K_rechnen->setEnabled(lang);
  k_sichern->setEnabled(lang);
  // Patient label and viewer below the input field.
  AusgabeAnordnen();
  H_aus->show();
  BildBereichAnordnen();
  // Redraw the page shown; the overview of all subsidies stays as it is.
  switch (Ansicht_) {
    case Seite::Impressum: ImpressumAnzeigen(); break;
    case Seite::Kuerzel: KuerzelListeAnzeigen(); break;
    case Seite::Ergebnis: ErgebnisAnzeigen(); break;
    case Seite::Hinweise: HinweiseAnzeigen(); break;
    case Seite::Meldung: MeldungAnzeigen(); break;
    default: break;
  }
}

void TF_Plavo::AusgabeAnordnen() {
  const int a = masse_.Feinabstand;
  _Patient->setGeometry(E_ein0->x(), E_ein0->y() + E_ein0->height() + a, E_ein0->width(), Groesse44());
  SchriftSetzen(_Patient, Schrift27(), false);
  // The line of open teeth as high as its text needs at this width, one
  // line at least: every tooth stays in sight.
  SchriftSetzen(_Offen, Schrift22Max14(), true);
  _Offen->setGeometry(E_ein0->x(), E_ein0->y() + E_ein0->height() + Groesse44(), E_ein0->width(),
                      std::max(Groesse44(), _Offen->heightForWidth(E_ein0->width())));
  const int hausOben = AusgabeOben();
  H_aus->setGeometry(E_ein0->x(), hausOben, E_ein0->width(), height() - hausOben - masse_.Rand);
  K_hinweis->move(K_rechnen->x(), H_aus->y() - K_exit->y() - S_knopf->y());
}

void TF_Plavo::NummerFeldAnordnen(int position) {
  QLabel*& feld = Nummernfelder[static_cast<std::size_t>(position)];
  if (feld == nullptr) {
    feld = new QLabel(this);
    feld->setObjectName(QStringLiteral("Nummer%1").arg(position));
    feld->setAlignment(Qt::AlignCenter);
    feld->setAutoFillBackground(true);
    PositionZuruecksetzen(position);
  }
  int links = 0, breite = 0;
  NummerFeldLage(masse_, position, links, breite);
  feld->setGeometry(links, NummerZeileOben(masse_, position), breite, masse_.Zeilenhoehe);
  QFont schrift = feld->font();
  schrift.setPointSize(std::max(1, Schrift17Max14()));
  feld->setFont(schrift);
  feld->show();
}

void TF_Plavo::BefundFeldAnordnen(int position) {
  QComboBox*& feld = Befundfelder[static_cast<std::size_t>(position)];
  if (feld == nullptr) {
    feld = new TSchemaListe(this);
    feld->setObjectName(QStringLiteral("Befund%1").arg(position));
    feld->setProperty("position", position);
    feld->setMaxVisibleItems(25);
    feld->setToolTip(QStringLiteral("Klicken um Befundkürzel auszuwählen"));
    feld->setFocusPolicy(Qt::NoFocus);
    feld->setStyleSheet(SchemaListenStil());
    BefundListeFuellen(position);
    SchemaListeVerbinden(feld, true);
  }
  feld->setGeometry(SpalteLinks(masse_, SpalteVonPosition(position)), BefundZeileOben(masse_, position),
                    masse_.Feldbreite, masse_.Zeilenhoehe);
  SchriftSetzen(feld, Runden(Schrift17Max14() * 0.85L), true);
  feld->show();
}

void TF_Plavo::ErgebnisFeldAnordnen(int position) {
  QLineEdit*& feld = Ergebnisfelder[static_cast<std::size_t>(position)];
  if (feld == nullptr) {
    feld = new QLineEdit(this);
    feld->setObjectName(QStringLiteral("Ergebnis%1").arg(position));
    feld->setReadOnly(true);
    feld->setEnabled(false);
    feld->setAlignment(Qt::AlignCenter);
    feld->setFocusPolicy(Qt::NoFocus);
    feld->setStyleSheet(QStringLiteral("background: white;"));
    feld->setText(QStringLiteral("   "));
  }
  feld->setGeometry(SpalteLinks(masse_, SpalteVonPosition(position)), ErgebnisZeileOben(masse_, position),
                    masse_.Feldbreite, masse_.Zeilenhoehe);
  SchriftSetzen(feld, Schrift17Max14(), true);
  feld->show();
}

void TF_Plavo::TherapieFeldAnordnen(int position) {
  QComboBox*& feld = Therapiefelder[static_cast<std::size_t>(position)];
  if (feld == nullptr) {
    feld = new TSchemaListe(this);
    feld->setObjectName(QStringLiteral("Therapie%1").arg(position));
    feld->setProperty("position", position);
    feld->setMaxVisibleItems(25);
    feld->setToolTip(QStringLiteral("Klicken um Therapiekürzel auszuwählen"));
    feld->setFocusPolicy(Qt::NoFocus);
    feld->setStyleSheet(SchemaListenStil());
    TherapieListeSetzen(feld, TherapieAuswahlListe("g", Position(position)));
    SchemaListeVerbinden(feld, false);
  }
  feld->setGeometry(SpalteLinks(masse_, SpalteVonPosition(position)), TherapieZeileOben(masse_, position),
                    masse_.Feldbreite, masse_.Zeilenhoehe);
  SchriftSetzen(feld, Schrift17Max14(), true);
  feld->show();
}

void TF_Plavo::UeberschriftAnordnen(QLabel* label, int oben) {
  const int breite = masse_.Feldbreite / 2;
  label->setGeometry(SpalteLinks(masse_, 9) - breite - masse_.Luecke / 2, oben, breite, masse_.Zeilenhoehe);
  SchriftSetzen(label, Schrift22Max14(), true);
  label->show();
}

void TF_Plavo::SchemaAufbauen() {
  // A failure leaves the chart incomplete until the next layout tick.
  try {
    masse_ = SchemaMasseBerechnen(width(), Groesse29());
    const int h = masse_.Zeilenhoehe, a = masse_.Feinabstand;
    // Rows one kind at a time: numbers, findings, standard care, therapies.
    for (int p = 1; p <= 32; ++p) NummerFeldAnordnen(p);
    for (int p = 1; p <= 32; ++p) BefundFeldAnordnen(p);
    for (int p = 1; p <= 32; ++p) ErgebnisFeldAnordnen(p);
    for (int p = 1; p <= 32; ++p) TherapieFeldAnordnen(p);
    // The row captions stand in the gap between the quadrants.
    UeberschriftAnordnen(_okZ, TherapieZeileOben(masse_, 9));
    UeberschriftAnordnen(_okR, ErgebnisZeileOben(masse_, 9));
    UeberschriftAnordnen(_okB, BefundZeileOben(masse_, 9));
    UeberschriftAnordnen(_ukZ, TherapieZeileOben(masse_, 24));
    UeberschriftAnordnen(_ukR, ErgebnisZeileOben(masse_, 24));
    UeberschriftAnordnen(_ukB, BefundZeileOben(masse_, 24));
    E_ein0->show();
    S_knopf->show();
    // Alternatives lists above the upper and below the lower therapy row,
    // each with the kind-of-care label in the same row.
    const int breite = Runden(masse_.Schemabreite * 0.22L);
    const auto alternativen = [&](QComboBox* liste, QLabel* art, int oben) {
      SchriftSetzen(liste, Schrift17Max14(), true);
      liste->setGeometry((masse_.Schemabreite - breite) / 2, oben, breite, h);
      liste->show();
      const int links = Therapiefelder[5]->x();
      const int rechts = Therapiefelder[6]->geometry().right();
      art->setGeometry(links, oben, rechts - links + 1, Runden(liste->height() * 0.9L));
      SchriftSetzen(art, Schrift17Max14(), true);
    };
    alternativen(A_terOK, T_VartOK, Therapiefelder[8]->y() - h - 2 * a);
    alternativen(A_terUK, T_VartUK, Therapiefelder[24]->geometry().bottom() + 1 + 2 * a);
    // Option boxes: left at the margin, right aligned with tooth 28.
    for (QCheckBox* x : {X_DeckOK, X_DeckUK, X_AtroOK, X_AtroUK}) {
      SchriftSetzen(x, Schrift17Max14(), false);
      x->adjustSize();
      x->resize(x->width(), h);
    }
    X_DeckOK->move(masse_.Rand, A_terOK->y());
    X_DeckUK->move(masse_.Rand, A_terUK->y());
    const int rechterRand = Nummernfelder[16]->geometry().right() + 1;
    X_AtroOK->move(rechterRand - X_AtroOK->width(), A_terOK->y());
    X_AtroUK->move(rechterRand - X_AtroUK->width(), A_terUK->y());
    for (QCheckBox* x : {X_DeckOK, X_DeckUK, X_AtroOK, X_AtroUK}) x->show();
  } catch (...) {
  }
}

int TF_Plavo::AusgabeOben() const {
  return E_ein0->y() + E_ein0->height() + Groesse44() + (_Offen->isHidden() ? 0 : _Offen->height());
}

void TF_Plavo::ImpressumAnzeigen() {
  masse_ = SchemaMasseBerechnen(width(), Groesse29());
  // Below the patient line, as every layout places the viewer.
  const int oben = E_ein0->isVisible() ? AusgabeOben() : Grafik_Plavo->y();
  const int breite = Runden(masse_.Schemabreite * 0.456L);
  H_aus->setGeometry(masse_.Schemabreite - masse_.Rand - breite, oben, breite, height() - masse_.Rand - oben);
  H_aus->setHtml(HtmlFuerAnzeige(Text(ImpressumHtml("IMPRESSUM", Schrift16()))));
  H_aus->show();
  Ansicht_ = Seite::Impressum;
}

void TF_Plavo::PositionMarkieren(int position) {
  if (position < 1 || position > 32) return;
  QLabel* feld = Nummernfelder[static_cast<std::size_t>(position)];
  if (feld == nullptr) return;
  feld->setStyleSheet(QStringLiteral("background: black; color: white; font-weight: bold;"));
  feld->repaint();
}

void TF_Plavo::PositionZuruecksetzen(int position) {
  if (position < 1 || position > 32) return;
  // A value of the hand-over file that the user has not entered yet.
  if (ZahnOffen(position)) {
    PositionMarkieren(position);
    return;
  }
  QLabel* feld = Nummernfelder[static_cast<std::size_t>(position)];
  if (feld == nullptr) return;
  feld->setStyleSheet(QStringLiteral("background: white; color: black; font-weight: normal;"));
  feld->setText(QString::number(PositionZuZahn(Position(position))));
  feld->repaint();
}

void TF_Plavo::PositionenZuruecksetzen() {
  for (int p = 1; p <= 32; ++p) PositionZuruecksetzen(p);
}

void TF_Plavo::PositionenMarkieren(const std::string& maske) {
  if (maske.size() < 32) return;
  for (int p = 1; p <= 32; ++p) {
    if (maske[static_cast<std::size_t>(p - 1)] == ' ') PositionZuruecksetzen(p);
    else PositionMarkieren(p);
  }
}

void TF_Plavo::EndKronenMarkieren(const std::string& therapien) {
  Tplan plan;
  ZahnreiheTeilen(therapien, plan);
  std::string maske(32, ' ');
  for (int p : {1, 16, 17, 32}) {
    if (BeginntMitOhneFall(plan[p], "K")) maske[static_cast<std::size_t>(p - 1)] = 'X';
  }
  if (maske.find_first_not_of(' ') != std::string::npos) PositionenMarkieren(maske);
}

void TF_Plavo::ArtFarbenSetzen(const std::string& artdesze) {
  Tplan plan;
  ZahnreiheTeilen(artdesze, plan);
  std::array<std::string, 33> marken{};
  for (int p = 1; p <= 32; ++p) {
    marken[static_cast<std::size_t>(p)] = plan[p];
    ArtFarbeSetzen(p, plan[p]);
  }
  VersorgungsartAnzeigen(marken);
}

void TF_Plavo::ArtFarbeSetzen(int position, const std::string& marke) {
  if (position < 1 || position > 32) return;
  QComboBox* feld = Therapiefelder[static_cast<std::size_t>(position)];
  if (feld == nullptr) return;
  if (GleichOhneFall(marke, "g") || GleichOhneFall(marke, "a")) {
    const bool gleich = GleichOhneFall(marke, "g");
    const QColor farbe = gleich ? FarbeGleichartig : FarbeAndersartig;
    StilSetzen(feld, SchemaListenStil(farbe));
    feld->setToolTip(gleich ? QStringLiteral("gleichartige Versorgung") : QStringLiteral("andersartige Versorgung"));
  } else {
    ArtFarbeZuruecksetzen(position);
  }
}

void TF_Plavo::ArtFarbeZuruecksetzen(int position) {
  if (position < 1 || position > 32) return;
  QComboBox* feld = Therapiefelder[static_cast<std::size_t>(position)];
  if (feld == nullptr) return;
  StilSetzen(feld, SchemaListenStil());
  feld->setToolTip(QString());
}

void TF_Plavo::ArtFarbenZuruecksetzen() {
  for (int p = 1; p <= 32; ++p) ArtFarbeZuruecksetzen(p);
}

void TF_Plavo::VersorgungsartAnzeigen(const std::array<std::string, 33>& marken) {
  const auto kiefer = [&](QLabel* label, int erste) {
    int g = 0, a = 0;
    for (int p = erste; p < erste + 16; ++p) {
      if (GleichOhneFall(marken[static_cast<std::size_t>(p)], "g")) ++g;
      if (GleichOhneFall(marken[static_cast<std::size_t>(p)], "a")) ++a;
    }
    if (g + a == 0) {
      label->hide();
      return;
    }
    QColor farbe;
    if (a == 0) {
      label->setText(QStringLiteral("Gleichartig"));
      farbe = FarbeGleichartig;
    } else if (g > 0) {
      label->setText(QStringLiteral("Mischfall"));
      farbe = FarbeMischfall;
    } else {
      label->setText(QStringLiteral("Andersartig"));
      farbe = FarbeAndersartig;
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, farbe);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->show();
  };
  kiefer(T_VartOK, 1);
  kiefer(T_VartUK, 17);
}
