// The pages of the result viewer, the two buttons that switch them, the
// viewer's keys, double clicks and hover hints, the form of every hint of
// the window, and the two screenshot buttons.
//
// Which page shows is kept in Ansicht_, one of the values of Seite. Every
// page is built at the page size Schrift16 and loaded as one HTML text,
// rewritten for the viewer only at display time (HtmlFuerAnzeige).
//
// The viewer's and buttons' events reach the form through one event filter:
// double clicks and keys of the viewer, the right button on K_foto, and the
// tool-tip events of every widget of the window, which show the hints in
// their common form (and ask the viewer for the hint of the section under
// the mouse).
#include "app/fenster/hauptfenster.h"

#include "app/fenster/bildschirmfoto.h"
#include "app/fenster/htmlanzeige.h"
#include "app/fenster/qtext.h"
#include "app/kuerzelsatz.h"
#include "app/plavotabellen.h"
#include "app/schrift.h"
#include "engine/foundation/textwerkzeuge.h"
#include "platform/kollation.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QToolButton>
#include <QToolTip>

using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;
using plattform::Gross;
using plattform::GleichOhneFall;

namespace {

// Hints stay up for 10.8 seconds.
constexpr int kHinweisDauer = 10800;

// The button image "Currency Euro": a euro sign, drawn.
QIcon EuroBild(const QWidget* knopf) {
  QPixmap bild(64, 64);
  bild.fill(Qt::transparent);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  QFont schrift = knopf->font();
  schrift.setPixelSize(52);
  schrift.setBold(true);
  maler.setFont(schrift);
  maler.setPen(QColor(0x0B, 0x81, 0x03));
  maler.drawText(bild.rect(), Qt::AlignCenter, QString(QChar(0x20AC)));
  return QIcon(bild);
}

// The event filter of the form's viewer, its screenshot button and its hints.
class TSeitenFilter : public QObject {
 public:
  explicit TSeitenFilter(TF_Plavo* form) : QObject(form), form_(form) {}

  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    switch (ereignis->type()) {
      case QEvent::MouseButtonDblClick:
        if (objekt == form_->H_aus->viewport()) {
          form_->H_ausMouseDouble();
          return true;
        }
        break;
      case QEvent::KeyRelease:
        if (objekt == form_->H_aus) form_->H_ausKeyUp(static_cast<QKeyEvent*>(ereignis)->key());
        break;
      case QEvent::MouseButtonPress:
        if (objekt == form_->K_foto && static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
          form_->K_fotoMouseDown(Qt::RightButton);
          return true;
        }
        break;
      case QEvent::ToolTip:
        if (auto* w = qobject_cast<QWidget*>(objekt); w != nullptr && w->window() == form_)
          return HinweisZeigen(w, static_cast<QHelpEvent*>(ereignis));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Shows the hint of the widget (or of its nearest parent that has one);
  // over the viewer, the hint of the section under the mouse.
  bool HinweisZeigen(QWidget* w, QHelpEvent* ereignis) {
    QString hinweis;
    if (w == form_->H_aus->viewport() || w == form_->H_aus) {
      const QPoint punkt = form_->H_aus->viewport()->mapFromGlobal(ereignis->globalPos());
      form_->H_ausSectionOver(form_->AbschnittAn(punkt));
      hinweis = form_->H_aus->toolTip();
    } else {
      for (QWidget* v = w; v != nullptr && hinweis.isEmpty(); v = v->parentWidget()) {
        hinweis = v->toolTip();
        if (v == form_) break;
      }
    }
    if (hinweis.trimmed().isEmpty()) {
      QToolTip::hideText();
      ereignis->ignore();
      return true;
    }
    QToolTip::showText(ereignis->globalPos(), HtmlFuerAnzeige(form_->HinweisFormen(hinweis)), w, QRect(),
                       kHinweisDauer);
    // The hint window is at most HinweisBreite wide; longer hints wrap.
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
      auto* etikett = qobject_cast<QLabel*>(fenster);
      if (etikett == nullptr || fenster->objectName() != QStringLiteral("qtooltip_label")) continue;
      const int breite = std::max(1, form_->HinweisBreite());
      etikett->setMaximumWidth(breite);
      if (etikett->width() > breite) {
        etikett->setWordWrap(true);
        etikett->resize(breite, etikett->heightForWidth(breite));
      }
    }
    return true;
  }

  TF_Plavo* form_;
};

}  // namespace

void TF_Plavo::SeitenEinrichten() {
  seitenFilter_ = new TSeitenFilter(this);
  H_aus->viewport()->installEventFilter(seitenFilter_);
  H_aus->installEventFilter(seitenFilter_);
  K_foto->installEventFilter(seitenFilter_);
  // Tool tips of every widget of the window, also those made by later layouts.
  QApplication::instance()->installEventFilter(seitenFilter_);
  HinweisBildSetzen(1);
  connect(K_hinweis, &QToolButton::clicked, this, [this] { K_hinweisClick(); });
  connect(K_impress, &QToolButton::clicked, this, [this] { K_impressClick(); });
  connect(K_foto, &QToolButton::clicked, this, [this] { K_fotoClick(); });
}

void TF_Plavo::HinweisBildSetzen(int bild) {
  if (bild == 9) {
    K_hinweis->setProperty("bild", QStringLiteral("Currency Euro"));
    K_hinweis->setIcon(EuroBild(K_hinweis));
  } else {
    K_hinweis->setProperty("bild", QStringLiteral("Info"));
    K_hinweis->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
  }
}

// --- Pages ---

void TF_Plavo::KuerzelListeAnzeigen() {
  H_aus->clear();
  H_aus->setHtml(HtmlFuerAnzeige(Text(BefundKuerzelTabelle(Schrift16()))));
  Ansicht_ = Seite::Kuerzel;
}

void TF_Plavo::MeldungAnzeigen() {
  H_aus->clear();
  H_aus->setHtml(HtmlFuerAnzeige(Text(FehlermeldungHtml(Schrift16(), GROBER_FEHLER))));
  H_aus->show();
  Ansicht_ = Seite::Meldung;
  const Tmotor& hinweise = HinweisAntwort();
  K_hinweis->setEnabled(!IstLeer(hinweise.bem_ok + hinweise.bem_uk));
}

const Tmotor& TF_Plavo::HinweisAntwort() const {
  return Meldungsantwort_.has_value() ? *Meldungsantwort_ : Ergebnis;
}

void TF_Plavo::HinweiseAnzeigen() {
  H_aus->clear();
  H_aus->setHtml(HtmlFuerAnzeige(Text(HinweiseHtml(Schrift16(), HinweisAntwort()))));
  Ansicht_ = Seite::Hinweise;
  // While no message is pending, the next click leads back to the results.
  HinweisBildSetzen(IstLeer(GROBER_FEHLER) ? 9 : 1);
}

void TF_Plavo::ErgebnisAnzeigen() {
  // A pending message shows instead of the results.
  if (!IstLeer(GROBER_FEHLER)) {
    MeldungAnzeigen();
    HinweisBildSetzen(1);
    return;
  }
  // A case changed in the chart since the last result: no result yet.
  if (OhneErgebnis_) {
    KuerzelListeAnzeigen();
    return;
  }
  // No subsidy in the answer: the overview of all subsidy numbers.
  if (Ergebnis.FEZ.empty()) {
    H_aus->clear();
    H_aus->setHtml(HtmlFuerAnzeige(Text(FestzuschussUebersicht(Schrift16()))));
    Ansicht_ = Seite::Uebersicht;
    return;
  }
  // The answer asks for the hints first: once, then the results.
  if (HinweiseZuerst) {
    HinweiseAnzeigen();
    HinweiseZuerst = false;
    K_hinweis->setEnabled(true);
    K_hinweis->setFocus();
    return;
  }
  // The results: subsidies with bonus, then BEMA and GOZ where there are any.
  const int a = Schrift16();
  std::string seite = FestzuschussTabelleHtml(a, Ergebnis.FEZ, true);
  const std::string bema = BemaTabelleHtml(a, Ergebnis);
  if (!IstLeer(bema)) seite += "<p>" + bema;
  const std::string goz = GozTabelleHtml(a, Ergebnis);
  if (!IstLeer(goz)) seite += "<p>" + goz;
  H_aus->clear();
  H_aus->setHtml(HtmlFuerAnzeige(Text(seite)));
  Ansicht_ = Seite::Ergebnis;
  HinweisBildSetzen(1);
}

// --- Buttons ---

void TF_Plavo::K_hinweisClick() {
  if (Ansicht_ == Seite::Hinweise) ErgebnisAnzeigen();
  else HinweiseAnzeigen();
}

void TF_Plavo::K_impressClick() {
  if (Ansicht_ == Seite::Impressum) ErgebnisAnzeigen();
  else ImpressumAnzeigen();
}

// --- Viewer events ---

void TF_Plavo::H_ausKeyUp(int taste) {
  if (taste != Qt::Key_C) return;
  H_aus->selectAll();
  H_aus->copy();
  // The copy without the viewer's invisible break marks.
  if (QClipboard* ablage = QGuiApplication::clipboard()) {
    if (const QMimeData* daten = ablage->mimeData()) {
      auto* sauber = new QMimeData;
      if (daten->hasHtml()) sauber->setHtml(OhneUmbruchzeichen(daten->html()));
      if (daten->hasText()) sauber->setText(OhneUmbruchzeichen(daten->text()));
      ablage->setMimeData(sauber);
    }
  }
  QTextCursor zeiger = H_aus->textCursor();
  zeiger.clearSelection();
  H_aus->setTextCursor(zeiger);
}

void TF_Plavo::H_ausMouseDouble() {
  // Clearing comes in every case, also after a failed switch.
  const auto leeren = [this] {
    BefundListenAktualisieren();
    K_loeschClick();
  };
  try {
    // The hand-over mode keeps the code set of the practice program's file.
    if (IstLeer(start_.UebergabeText)) {
      if (AbJuli2022()) {
        NeuerKuerzelsatzSetzen(true);
        NeueKuerzelAktiv = true;
      } else if (Ansicht_ == Seite::Impressum) {
        // Before July 2022 the about page switches between the two sets.
        NeueKuerzelAktiv = !NeueKuerzelAktiv;
        NeuerKuerzelsatzSetzen(NeueKuerzelAktiv);
        QMessageBox::information(this, QApplication::applicationName(),
                                 NeueKuerzelAktiv ? QStringLiteral("Umgeschaltet:\nNeue Kürzel ab Juli 2022 aktiv!")
                                                  : QStringLiteral("Umgeschaltet:\nAlte Kürzel bis Juni 2022 aktiv!"));
      }
    }
  } catch (...) {
    leeren();
    throw;
  }
  leeren();
}

std::string TF_Plavo::AbschnittAn(const QPoint& punkt) const {
  const QTextCursor zeiger = H_aus->cursorForPosition(punkt);
  QTextTable* tabelle = zeiger.currentTable();
  if (tabelle == nullptr) return {};
  const QTextTableCell zelle = tabelle->cellAt(zeiger);
  if (!zelle.isValid()) return "td";
  // The cell's identifier is the anchor name of the cell's first character.
  QTextCursor anfang = zelle.firstCursorPosition();
  anfang.movePosition(QTextCursor::NextCharacter);
  for (const QString& name : anfang.charFormat().anchorNames()) {
    if (!name.isEmpty()) return "td " + Ansi(name);
  }
  return "td";
}

void TF_Plavo::H_ausSectionOver(const std::string& abschnitt) {
  // A subsidy cell: the subsidy's hint.
  if (BeginntMitOhneFall(abschnitt, "td") && EnthaeltOhneFall(abschnitt, "FZ")) {
    const std::string gross = Gross(abschnitt);
    const std::string nummer = gross.substr(gross.find("FZ") + 2);
    H_aus->setToolTip(Text(FestzuschussHinweis(nummer)));
    return;
  }
  // No hint but on the about page before July 2022 outside the hand-over mode.
  if (Ansicht_ != Seite::Impressum || AbJuli2022() || !IstLeer(start_.UebergabeText)) {
    H_aus->setToolTip(QString());
    return;
  }
  H_aus->setToolTip(NeueKuerzelAktiv ? QStringLiteral("Doppelklick um auf \"ALTE\" Kürzel umzuschalten")
                                     : QStringLiteral("Doppelklick um auf \"NEUE\" Kürzel umzuschalten"));
}

std::string TF_Plavo::FestzuschussHinweis(const std::string& nummer) const {
  for (const tFEZ& zeile : Ergebnis.FEZ) {
    if (GleichOhneFall(zeile.nummer, nummer)) return FestzuschussHinweisText(zeile.blabla, nummer);
  }
  return {};
}

std::string TF_Plavo::FestzuschussHinweisText(const std::string& text, const std::string& nummer) {
  const auto ende = text.find("</b>");
  if (ende == std::string::npos) return text;
  return "<b>Festzuschuss " + nummer + ":" + text.substr(ende);
}

// --- Hints ---

QString TF_Plavo::HinweisFormen(const QString& hinweis) const {
  return QStringLiteral("<font size=\"%1\">").arg(Schrift16()) + hinweis + QStringLiteral("</font>");
}

int TF_Plavo::HinweisBreite() const {
  return Runden(SchemaMasseBerechnen(width(), Groesse29()).Schemabreite * 0.5L);
}

// --- Screenshot ---

namespace {

// What the user would not see of a screenshot: a failed save, or a picture
// saved where no viewer could be started to show it.
void FotoMelden(QWidget* fenster, bool gespeichert, bool ohneBetrachter) {
  if (!gespeichert) {
    QMessageBox::critical(fenster, QStringLiteral("Bildschirmfoto gescheitert"),
                          QStringLiteral("Fehler bei Speicherung - Rechteproblem?"));
  } else if (ohneBetrachter) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Bildschirmfoto gespeichert"),
                    QStringLiteral("Das Bildschirmfoto ist gespeichert in „%1“.\n"
                                   "Ein Bildbetrachter zum Anzeigen ließ sich nicht starten.")
                        .arg(QDir::toNativeSeparators(FotoDatei())),
                    QMessageBox::Ok, fenster);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

}  // namespace

void TF_Plavo::K_fotoClick() {
  bool ohneBetrachter = false;
  const bool gespeichert = Bildschirmfoto(this, &ohneBetrachter);
  FotoMelden(this, gespeichert, ohneBetrachter);
}

void TF_Plavo::K_fotoMouseDown(Qt::MouseButton knopf) {
  if (knopf != Qt::RightButton) return;
  // The plain printing look: white, black text, no jaw picture.
  const QString stil = styleSheet();
  const QPalette palette = this->palette();
  Grafik_Plavo->hide();
  QPalette druck = palette;
  for (const auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button}) druck.setColor(rolle, Qt::white);
  for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) druck.setColor(rolle, Qt::black);
  setPalette(druck);
  setStyleSheet(QStringLiteral("QWidget#F_Plavo { background: white; } QFrame#S_knopf { background: white; }"));
  repaint();
  Verarbeiten();
  bool ohneBetrachter = false;
  const bool gespeichert = Bildschirmfoto(this, &ohneBetrachter);
  // Back to the look of before, the picture shown again.
  setStyleSheet(stil);
  setPalette(palette);
  Grafik_Plavo->show();
  FotoMelden(this, gespeichert, ohneBetrachter);
}
