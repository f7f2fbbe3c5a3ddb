#include "anbindung/anbindungsfenster.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "anbindung/dateidialog.h"
#include "anbindung/privatdatei.h"
#include "anbindung/programmaufruf.h"
#include "anbindung/uebergabekopie.h"
#include "anbindung/uebergabeordner.h"
#include "anbindung/uebernahme.h"
#include "app/datenordner.h"
#include "app/uebergabe.h"
#include "app/uebergabedatei.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/cp1252.h"
#include "platform/dateikodierung.h"
#include "platform/hostordner.h"
#include "platform/initext.h"

namespace {

constexpr int kTaktMs = 1000;
// The window's client area, the text area's height at the bottom and the
// design height of Label2.
constexpr int kFensterBreite = 495;
constexpr int kFensterHoehe = 545;
constexpr int kMemoHoehe = 452;
constexpr int kLabel2Hoehe = 34;

QString Pfad(const std::string& pfad) {
  return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size())));
}

// A file's name in a message that says why it was not handed over: between
// „ and “, so that blanks at its ends show, with control characters (a tab)
// shown as U+FFFD.
QString PfadGenannt(const std::string& pfad) {
  QString name = Pfad(pfad);
  for (QChar& c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar(QChar::ReplacementCharacter);
  return QStringLiteral("„") + name + QStringLiteral("“");
}

std::string PfadBytes(const QString& pfad) {
  const QByteArray bytes = QFile::encodeName(pfad);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Lines broken at CR LF, CR or LF, as the text area shows them.
QString Zeilen(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// A text in the form DateitextGetreuLesen gives for `kodierung` (Windows-1252
// for a file without a byte-order mark, else UTF-8) as the text area shows it.
QString Anzeige(std::string_view text, plattform::Dateikodierung kodierung) {
  if (kodierung == plattform::Dateikodierung::ansi)
    return Zeilen(QString::fromStdString(plattform::Cp1252ZuUtf8(text)));
  return Zeilen(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// A file's bytes as the text area shows them, in the encoding its byte-order
// mark selects, with every character.
QString DateiAnzeige(std::string_view bytes) {
  const std::string utf8 = plattform::DateitextAlsUtf8(bytes);
  return Zeilen(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// The character set the INI rules read a text of `kodierung` in.
plattform::Zeichensatz ZeichensatzVon(plattform::Dateikodierung kodierung) {
  return kodierung == plattform::Dateikodierung::ansi ? plattform::Zeichensatz::cp1252 : plattform::Zeichensatz::utf8;
}

// The first line of Label1; the call follows it once a file is chosen.
const QString kLabel1Kopf = QStringLiteral("Übergabe: plavo <Befunddatei>");

// Why Button1 is disabled while a hand-over runs.
const QString kUebergabeLaeuft =
    QStringLiteral("Eine Übergabe läuft noch: Plavo ist noch geöffnet und sein Ergebnis noch nicht übernommen. "
                   "Eine weitere Übergabe ist erst möglich, wenn das Ergebnis übernommen oder Plavo beendet ist.");

// The caption of Label2: where the installation folder is configured.
QString Label2Text(const QString& datei) {
  return QStringLiteral("Pfad zum Plavo-Programm: Datei='") + datei +
         QStringLiteral("'                  Wert='Verzeichnis'");
}

}  // namespace

void MeldungZeigen(QWidget* eltern, const QString& titel, const QString& text) {
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    QString zeile = text;
    zeile.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "anbindung: %s: %s\n", titel.toLocal8Bit().constData(), zeile.toLocal8Bit().constData());
    std::fflush(stderr);
    return;
  }
  QMessageBox::warning(eltern, titel, text);
}

Dialoge StandardDialoge() {
  Dialoge d;
  d.meldung = &MeldungZeigen;
  d.dateiWaehlen = &BefunddateiWaehlen;
  return d;
}

QString NichtUebergeben(const std::string& pfad) { return QStringLiteral("Datei nicht übergeben:\n") + PfadGenannt(pfad); }

TForm1::TForm1(Dialoge dialoge, QWidget* eltern, Startdatei aufruf)
    : QWidget(eltern), dialoge_(std::move(dialoge)), aufruf_(std::move(aufruf)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Anbindung Plavo3 - Demonstration"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setFixedSize(kFensterBreite, kFensterHoehe);

  Label1 = new QLabel(kLabel1Kopf, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(15, -1, 425, 31);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Label2 = new QLabel(Label2Text(QStringLiteral("Orvan/Plavo.conf")), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(15, 31, 468, kLabel2Hoehe);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label2->setWordWrap(true);

  Button2 = new QPushButton(QStringLiteral("Befunddatei auswählen"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(8, 67, 144, 20);

  Button1 = new QPushButton(QStringLiteral("Übergabe an Plavo"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(339, 67, 144, 20);
  Button1->setEnabled(false);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(0, kFensterHoehe - kMemoHoehe, kFensterBreite, kMemoHoehe);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

  KopfAnordnen();

  UHR = new QTimer(this);
  UHR->setObjectName(QStringLiteral("UHR"));
  UHR->setInterval(kTaktMs);

  // Every handler catches what it throws and shows it in a message box.
  auto sicher = [this](void (TForm1::*handler)()) {
    return [this, handler] { Sicher([this, handler] { (this->*handler)(); }); };
  };
  connect(Button2, &QPushButton::clicked, this, sicher(&TForm1::Button2Click));
  connect(Button1, &QPushButton::clicked, this, sicher(&TForm1::Button1Click));
  connect(UHR, &QTimer::timeout, this, sicher(&TForm1::UHRTimer));

  UHR->start();
  FormCreate();
}

void TForm1::KopfAnordnen() {
  // The caption of Label2 wraps and keeps the height it needs (at least its
  // design height); the buttons and the text area below move down by what it
  // needs more, the text area still reaching the bottom edge.
  const int hoehe = std::max(kLabel2Hoehe, Label2->heightForWidth(Label2->width()));
  Label2->resize(Label2->width(), hoehe);
  const int knopfOben = Label2->y() + hoehe + 2;
  Button2->move(Button2->x(), knopfOben);
  Button1->move(Button1->x(), knopfOben);
  const int memoOben = std::max(kFensterHoehe - kMemoHoehe, knopfOben + Button1->height() + 6);
  Memo1->setGeometry(0, memoOben, kFensterBreite, kFensterHoehe - memoOben);
}

void TForm1::Melden(const QString& titel, const QString& text) {
  if (gesammelt_ != nullptr) {
    gesammelt_->push_back({titel, text});
    return;
  }
  if (dialoge_.meldung) dialoge_.meldung(this, titel, text);
}

void TForm1::Sicher(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    Melden(QStringLiteral("Fehler"), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    Melden(QStringLiteral("Fehler"), QStringLiteral("Unbekannter Fehler"));
  }
}

void TForm1::FormCreate() {
  // The open dialog starts in the program's own folder.
  ladenOrdner_ = Pfad(plattform::HostOrdner());

  // The main program's installation folder, from the configuration: the
  // user's first, then the system's.
  const Installation installation = InstallationSuchen();
  programmOrdner_ = installation.ordner;

  // Without it the program is not installed and ends; the message names
  // every file it looked in.
  if (IstLeer(programmOrdner_)) {
    installiert_ = false;
    QStringList gesucht;
    for (const std::string& datei : installation.gesucht) gesucht << Pfad(datei);
    Melden(QStringLiteral("Installationsfehler:"), QStringLiteral("Kein Eintrag in ") +
                                                     gesucht.join(QStringLiteral(" oder ")) +
                                                     QStringLiteral(" - Plavo nicht installiert?"));
    return;
  }
  installiert_ = true;

  // The folder is shown under the name of the file that named it.
  Label2->setText(Label2Text(Pfad(installation.datei)) + QLatin1Char('\n') + Pfad(programmOrdner_));
  KopfAnordnen();

  uhrBeschaeftigt_ = false;

  // A result lying there at start was written for no hand-over of this run:
  // it is set aside as at the start of a hand-over, and one that cannot be
  // set aside is not polled for (nor written over). The file this start was
  // given then becomes the result file and is taken over now, by a tick of
  // its own, before any later start is answered: a later start that came
  // within the timer's first second would find it in the result file and
  // set it aside as an older result.
  Beiseitelegung alt;
  QList<std::pair<QString, QString>> meldungen;
  QString fehler;
  if (aufruf_.pfad.empty()) {
    alt = AltesErgebnisWegraeumen(QStringLiteral("Es wird nicht übernommen."));
  } else {
    fehler = TextAbgelehnt(aufruf_);
    if (fehler.isEmpty()) fehler = DateiUebernehmen(aufruf_, alt, meldungen);
    startdateiUebernommen_ = fehler.isEmpty();
  }
  if (alt.stand == Beiseitestand::gescheitert) UHR->stop();
  BeiseitegelegtMelden(alt, QStringLiteral("Ein älteres Ergebnis lag beim Start noch vor; es wird nicht übernommen."));
  if (!fehler.isEmpty()) Melden(QStringLiteral("Dateifehler"), fehler);
  for (const auto& [titel, text] : meldungen) Melden(titel, text);
}

QString TForm1::NichtBeiseiteText(const std::string& aus, const Beiseitelegung& alt, const QString& folge) {
  // Why: no permission, every name taken, or the system's reason.
  QString grund;
  if (alt.fehlernummer == EACCES || alt.fehlernummer == EPERM)
    grund = QStringLiteral(": der Ordner ist schreibgeschützt - Rechteproblem?");
  else if (alt.fehlernummer == 0)
    grund = QStringLiteral(": jeder Name bis ") + Pfad(AltesErgebnisDatei(aus, kHoechsteBeiseite)) +
            QStringLiteral(" ist belegt");
  else
    grund = QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(alt.fehlernummer)) + QLatin1Char(')');
  return QStringLiteral("Ein älteres Ergebnis liegt noch in\n") + Pfad(aus) +
         QStringLiteral("\nund lässt sich nicht beiseitelegen") + grund + QLatin1Char('\n') + folge;
}

QString TForm1::AlsErgebnisSchreiben(const Startdatei& datei, Beiseitelegung& alt) {
  alt = Beiseitelegung();
  const QString nichtUebergeben = NichtUebergeben(datei.pfad);
  const std::string aus = AusDatei();
  if (aus.empty()) return nichtUebergeben + QLatin1Char('\n') + QString::fromUtf8(UebergabeOrdnerFehler());
  // A result lying there that was not taken over yet is kept first.
  alt = AltesErgebnisBeiseitelegen(aus);
  if (alt.stand == Beiseitestand::gescheitert) return NichtBeiseiteText(aus, alt, nichtUebergeben);
  // Written whole or not at all, for this user alone; the message names the
  // file and the cause.
  std::string ursache;
  if (!PrivatSchreiben(aus, datei.text, &ursache))
    return nichtUebergeben + QLatin1Char('\n') + Pfad(aus) + QLatin1Char(' ') + QString::fromUtf8(ursache);
  return {};
}

QString TForm1::TextAbgelehnt(const Startdatei& datei) {
  // What the main program refuses is refused here, for the same cause.
  const std::string ursache = UebergabetextUrsache(datei.text);
  if (ursache.empty()) return {};
  return NichtUebergeben(datei.pfad) + QLatin1Char(' ') + QString::fromUtf8(ursache);
}

QString TForm1::DateiUebernehmen(const Startdatei& datei, Beiseitelegung& alt,
                                 QList<std::pair<QString, QString>>& meldungen) {
  const QString fehler = AlsErgebnisSchreiben(datei, alt);
  if (!fehler.isEmpty()) return fehler;
  const bool lief = UHR->isActive();
  const Uebernahme uebernahme = SofortUebernehmen(meldungen);
  if (uebernahme.stand == Uebernahmestand::uebernommen) return {};

  // Not taken over: the file does not stay in the result file, where it
  // would later be set aside as an older result, nor does the timer run
  // for it; the tick's messages give way to the one that names the file.
  const std::string aus = AusDatei();
  std::string liegt;
  std::error_code egal;
  if (UebergabeDateiLesen(aus, liegt) && liegt == datei.text) std::filesystem::remove(aus, egal);
  if (!lief && uebernahme.stand == Uebernahmestand::keine) UHR->stop();
  meldungen.clear();
  const std::string grund = !uebernahme.fehler.empty() ? uebernahme.fehler : aus + " ist nicht mehr vorhanden";
  return NichtUebergeben(datei.pfad) + QStringLiteral("\nSie kann nicht übernommen werden: ") + Pfad(grund) +
         QLatin1Char('.');
}

void TForm1::SpaeterMelden(const QString& titel, const QString& text) {
  QTimer::singleShot(0, this, [this, titel, text] { Melden(titel, text); });
}

Beiseitelegung TForm1::AltesErgebnisWegraeumen(const QString& folge) {
  const std::string aus = AusDatei();
  const Beiseitelegung alt = AltesErgebnisBeiseitelegen(aus);
  if (alt.stand == Beiseitestand::gescheitert)
    Melden(QStringLiteral("Dateifehler"), NichtBeiseiteText(aus, alt, folge));
  return alt;
}

void TForm1::BeiseitegelegtMelden(const Beiseitelegung& alt, const QString& satz) {
  if (alt.stand == Beiseitestand::beiseitegelegt)
    Melden(QStringLiteral("Anbindung-Plavo"), satz + QStringLiteral("\nEs ist aufbewahrt als\n") + Pfad(alt.pfad));
}

void TForm1::Label1Setzen(const std::string& aufruf) {
  // The call in one line below the heading, shortened in the middle where
  // it does not fit; then the whole call shows as the label's tip.
  const QString ganz = Pfad(aufruf);
  const QString zeile = Label1->fontMetrics().elidedText(ganz, Qt::ElideMiddle, Label1->contentsRect().width());
  Label1->setText(kLabel1Kopf + QLatin1Char('\n') + zeile);
  Label1->setToolTip(zeile == ganz ? QString() : ganz);
}

void TForm1::UebergabeBeenden() {
  uebergabeLaeuft_ = false;
  nurProgrammBeobachten_ = false;
  lauf_ = Programmlauf();
  laufAufruf_.clear();
  laufDatei_.clear();
  Button1->setToolTip(QString());
  Button1->setEnabled(!uebergabeDatei_.empty());
}

void TForm1::Button2Click() {
  const QString gewaehlt = dialoge_.dateiWaehlen ? dialoge_.dateiWaehlen(this, ladenOrdner_) : QString();
  if (gewaehlt.isEmpty()) return;
  BefunddateiUebernehmen(PfadBytes(gewaehlt));
}

std::string TForm1::MemoText() const {
  // Every line ends in CR LF, the last one too.
  std::string text;
  const QString memo = Memo1->toPlainText();
  if (memo.isEmpty()) return text;
  const bool ansi = kopieKodierung_ == plattform::Dateikodierung::ansi;
  for (const QString& zeile : memo.split(QLatin1Char('\n'))) {
    const std::string utf8 = zeile.toStdString();
    text += (ansi ? plattform::Utf8ZuCp1252(utf8) : utf8) + "\r\n";
  }
  return text;
}

std::string TForm1::KopieBytes(std::string_view text) const {
  return plattform::DateitextGetreuSchreiben(text, kopieKodierung_);
}

void TForm1::BefunddateiUebernehmen(const std::string& gewaehlt) {
  // The chosen file's INI text with the result target in [Programm] "Aufruf".
  std::string befundbytes, ursache;
  if (!UebergabeDateiLesen(gewaehlt, befundbytes, &ursache)) {
    Melden(QStringLiteral("Dateifehler"), QStringLiteral("Befunddatei nicht lesbar:\n") + Pfad(gewaehlt) +
                                              QLatin1Char(' ') + QString::fromUtf8(ursache));
    return;
  }
  // A byte-order mark selects the file's encoding, which the copy keeps with
  // every character: such a file is read as UTF-8, one without a mark as
  // its Windows-1252 bytes.
  plattform::Dateikodierung kodierung = plattform::Dateikodierung::ansi;
  const std::string befundtext = plattform::DateitextGetreuLesen(befundbytes, kodierung);
  const std::string ziel = UebergabeDateiFuer(gewaehlt);
  const std::string aus = AusDatei();
  if (ziel.empty() || aus.empty()) {
    const std::string grund = UebergabeOrdnerFehler();
    Melden(QStringLiteral("Dateifehler"),
           grund.empty() ? QStringLiteral("Kein Name für die Übergabedatei:\n") + Pfad(gewaehlt) : QString::fromUtf8(grund));
    return;
  }
  Memo1->clear();
  kopieKodierung_ = kodierung;
  const plattform::Zeichensatz zeichensatz = ZeichensatzVon(kodierung);
  Memo1->setPlainText(Anzeige(AufrufEintragen(befundtext, aus, zeichensatz), kodierung));

  // The copy for the main program lies in the per-user folder; one that
  // holds the results of an earlier hand-over stays as it is.
  const std::string kopie = KopieBytes(plattform::IniText(MemoText(), plattform::DoppelteSektion::verwerfen,
                                                          plattform::DoppelterSchluessel::behalten, zeichensatz)
                                           .Text());
  const std::string geschrieben = KopieSchreiben(ziel, kopie);
  if (geschrieben.empty()) {
    // The text shown has no copy: there is nothing to hand over.
    uebergabeDatei_.clear();
    Button1->setEnabled(false);
    return;
  }
  kopieBasis_ = ziel;

  // While a hand-over runs, no other one starts.
  Button1->setEnabled(!uebergabeLaeuft_);

  // The main program beside this one: "plavo", else "plavo3".
  programmDatei_ = ::ProgrammDatei(plattform::HostOrdner());

  UebergabeDateiSetzen(geschrieben);
  if (geschrieben != ziel) NeueKopieMelden(ziel, geschrieben);
}

std::string TForm1::KopieSchreiben(const std::string& kopie, const std::string& text) {
  const std::string pfad = KopieWaehlen(kopie, text, geschriebeneKopien_);
  if (pfad.empty()) {
    Melden(QStringLiteral("Dateifehler"), QStringLiteral("Übergabedatei nicht speicherbar:\n") + Pfad(kopie) +
                                              QStringLiteral("\nKein freier Name: diese Datei und jede weitere bis\n") +
                                              Pfad(KopieDatei(kopie, kHoechsteKopie)) +
                                              QStringLiteral("\nhalten Ergebnisse oder sind nicht lesbar."));
    return {};
  }
  // Written whole or not at all, for this user alone; the message names the
  // file and the cause.
  std::string ursache;
  if (!PrivatSchreiben(pfad, text, &ursache)) {
    Melden(QStringLiteral("Dateifehler"), QStringLiteral("Übergabedatei nicht speicherbar:\n") + Pfad(pfad) +
                                              QLatin1Char(' ') + QString::fromUtf8(ursache));
    return {};
  }
  geschriebeneKopien_[pfad] = text;
  return pfad;
}

void TForm1::UebergabeDateiSetzen(const std::string& datei) {
  uebergabeDatei_ = datei;
  // The main program's one argument is the copy's path.
  programmParameter_ = uebergabeDatei_;
  // The command line as the user would type it.
  aufrufAnzeige_ = AufrufAnzeige(programmDatei_, uebergabeDatei_);
  Label1Setzen(aufrufAnzeige_);
}

void TForm1::NeueKopieMelden(const std::string& gehalten, const std::string& neu) {
  Melden(QStringLiteral("Anbindung-Plavo"),
         QStringLiteral("Die Übergabedatei\n") + Pfad(gehalten) +
             QStringLiteral("\nenthält Ergebnisse einer früheren Übergabe oder wurde seitdem geändert; "
                            "sie wird nicht überschrieben.\nÜbergeben wird die neue Übergabedatei\n") +
             Pfad(neu));
}

void TForm1::Button1Click() {
  if (uebergabeDatei_.empty() || uebergabeLaeuft_) return;
  // The user may have edited the text. The copy may hold the results of an
  // earlier hand-over by now (the main program keeps them there when it
  // cannot write the result file): then it stays, and the new copy goes
  // under a free name, which the call names from now on.
  const std::string geschrieben = KopieSchreiben(kopieBasis_, KopieBytes(MemoText()));
  if (geschrieben.empty()) return;
  const std::string gehalten = geschrieben != uebergabeDatei_ ? uebergabeDatei_ : std::string();
  if (!gehalten.empty()) UebergabeDateiSetzen(geschrieben);
  // A result lying there already was not written for this hand-over: it is
  // set aside, so that the polling takes only this hand-over's result. One
  // that cannot be set aside would be taken for it: the hand-over does not
  // start.
  const Beiseitelegung alt = AltesErgebnisWegraeumen(QStringLiteral("Die Übergabe wurde nicht gestartet."));
  if (alt.stand == Beiseitestand::gescheitert) return;
  Programmlauf lauf;
  if (ProgrammStarten(programmDatei_, programmParameter_, &lauf)) {
    UHR->start();
    // The hand-over runs until its result is taken over or its program has
    // ended; until then Button1 stays disabled and says why.
    uebergabeLaeuft_ = true;
    nurProgrammBeobachten_ = false;
    lauf_ = lauf;
    laufAufruf_ = aufrufAnzeige_;
    laufDatei_ = uebergabeDatei_;
    Button1->setEnabled(false);
    Button1->setToolTip(kUebergabeLaeuft);
  } else {
    Melden(QStringLiteral("Anbindung-Plavo"), QStringLiteral("Programmausführung gescheitert!"));
  }
  if (!gehalten.empty()) NeueKopieMelden(gehalten, geschrieben);
  BeiseitegelegtMelden(alt, QStringLiteral("Ein älteres Ergebnis lag noch vor; es ist nicht das Ergebnis dieser "
                                           "Übergabe und wird nicht übernommen."));
}

void TForm1::UHRTimer() {
  // The tick's messages show once it has ended: a box turns the event loop,
  // and a later start answered meanwhile is taken over by a tick of its
  // own, which a tick still holding the busy mark would leave undone.
  QList<std::pair<QString, QString>> meldungen;
  std::exception_ptr fehler;
  try {
    TickenGesammelt(meldungen);
  } catch (...) {
    fehler = std::current_exception();
  }
  for (const auto& [titel, text] : meldungen) Melden(titel, text);
  if (fehler) std::rethrow_exception(fehler);
}

Uebernahme TForm1::TickenGesammelt(QList<std::pair<QString, QString>>& meldungen) {
  QList<std::pair<QString, QString>>* vorher = gesammelt_;
  gesammelt_ = &meldungen;
  struct Zurueck {
    QList<std::pair<QString, QString>>*& ziel;
    QList<std::pair<QString, QString>>* wert;
    ~Zurueck() { ziel = wert; }
  } zurueck{gesammelt_, vorher};
  return Ticken();
}

Uebernahme TForm1::Ticken() {
  // A tick that finds the previous one still running returns.
  if (uhrBeschaeftigt_) return {};
  uhrBeschaeftigt_ = true;
  struct Frei {
    bool& marke;
    ~Frei() { marke = false; }
  } frei{uhrBeschaeftigt_};

  // Whether the running hand-over's program has ended is asked before the
  // poll: a program that has ended wrote its result before.
  const bool beendet = uebergabeLaeuft_ && !lauf_.Laeuft();

  // After a result file that can never serve, no result is polled for; the
  // hand-over ends with its program.
  if (nurProgrammBeobachten_) {
    if (beendet) {
      UHR->stop();
      UebergabeBeenden();
    }
    return {};
  }

  const Uebernahme ergebnis = ErgebnisUebernehmen(AusDatei(), TmpDatei());
  if (ergebnis.stand == Uebernahmestand::keine) {
    // Ended without a result: another hand-over may start.
    if (beendet) UebergabeBeenden();
    return ergebnis;
  }

  // No result can ever be taken over: said once, and the polling ends. A
  // hand-over whose program still runs goes on until that ends (its results
  // go into its copy, which no other hand-over may write over meanwhile);
  // the ticks then only watch for that end.
  if (ergebnis.stand == Uebernahmestand::unbrauchbar) {
    const std::string kopie = uebergabeLaeuft_ ? laufDatei_ : uebergabeDatei_;
    if (uebergabeLaeuft_ && !beendet) {
      nurProgrammBeobachten_ = true;
    } else {
      UHR->stop();
      UebergabeBeenden();
    }
    QString text = QStringLiteral("Das Ergebnis kann nicht übernommen werden:\n") + Pfad(ergebnis.fehler) +
                   QStringLiteral(".\nPlavo speichert seine Ergebnisse dann in der Übergabedatei");
    text += kopie.empty() ? QStringLiteral(".") : QStringLiteral(":\n") + Pfad(kopie);
    Melden(QStringLiteral("Dateifehler"), text + QStringLiteral("\nAuf ein Ergebnis wird nicht mehr gewartet."));
    return ergebnis;
  }

  // A result taken over ends the polling until the next start; a copy that
  // cannot be read is kept for the user and reported. The result of a
  // hand-over is shown under that hand-over's call, also when another file
  // was chosen meanwhile.
  if (uebergabeLaeuft_ && laufAufruf_ != aufrufAnzeige_) Label1Setzen(laufAufruf_);
  UebergabeBeenden();
  Memo1->clear();
  Button1->setEnabled(false);
  UHR->stop();
  if (ergebnis.stand == Uebernahmestand::uebernommen)
    Memo1->setPlainText(DateiAnzeige(ergebnis.text));
  else
    Melden(QStringLiteral("Dateifehler"), Pfad(ergebnis.fehler));
  return ergebnis;
}

void TForm1::Zeigen() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

Uebernahme TForm1::SofortUebernehmen(QList<std::pair<QString, QString>>& meldungen) {
  // The file is taken over and shown now, as a first start's file is, so
  // that no click in between can take it for an older result. The timer
  // runs again for it: the tick stops it once the file is taken over; a
  // rename that fails leaves the file to the next tick. What the tick
  // reports is collected for the caller.
  UHR->start();
  try {
    return TickenGesammelt(meldungen);
  } catch (const std::exception& e) {
    Uebernahme ergebnis;
    ergebnis.stand = Uebernahmestand::unlesbar;
    ergebnis.fehler = e.what();
    return ergebnis;
  }
}

Annahme TForm1::WeitererStart(const Startdatei& datei) {
  Annahme annahme;
  try {
    Zeigen();
    if (datei.pfad.empty()) return annahme;

    // Bytes the main program refuses are refused, with its cause, whatever
    // else would refuse them.
    if (const QString abgelehnt = TextAbgelehnt(datei); !abgelehnt.isEmpty()) {
      annahme.angenommen = false;
      annahme.meldung = abgelehnt;
      return annahme;
    }

    // The running hand-over takes only the result its own program writes:
    // a file handed in meanwhile is refused, and the result file is left
    // alone.
    if (uebergabeLaeuft_) {
      annahme.angenommen = false;
      annahme.meldung = QStringLiteral("Die Datei\n") + Pfad(datei.pfad) +
                        QStringLiteral("\nwird nicht übernommen: Eine Übergabe läuft noch, und nur ihr eigenes "
                                       "Ergebnis wird übernommen.\nDie Datei bleibt unverändert; sie kann übergeben "
                                       "werden, wenn die Übergabe beendet ist.");
      return annahme;
    }

    // Otherwise it becomes the result file and is taken over and shown at
    // once; the answer goes after that and says how it went. A result lying
    // there that was not taken over yet is set aside first; the window says
    // so once the later start has its answer, with the tick's messages. A
    // file that is not taken over is refused with the reason; the window
    // shows none of it.
    Beiseitelegung alt;
    QList<std::pair<QString, QString>> meldungen;
    const QString fehler = DateiUebernehmen(datei, alt, meldungen);
    if (alt.stand == Beiseitestand::beiseitegelegt)
      SpaeterMelden(QStringLiteral("Anbindung-Plavo"),
                    QStringLiteral("Ein älteres Ergebnis lag noch vor, als eine Datei übergeben wurde; es wird nicht "
                                   "übernommen.\nEs ist aufbewahrt als\n") +
                        Pfad(alt.pfad));
    if (!fehler.isEmpty()) {
      annahme.angenommen = false;
      annahme.meldung = fehler;
      return annahme;
    }
    for (const auto& [titel, meldung] : meldungen) SpaeterMelden(titel, meldung);
  } catch (const std::exception& e) {
    annahme.angenommen = false;
    annahme.meldung = QString::fromLocal8Bit(e.what());
  } catch (...) {
    annahme.angenommen = false;
    annahme.meldung = QStringLiteral("Unbekannter Fehler");
  }
  return annahme;
}
