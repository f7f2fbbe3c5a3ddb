// The input line, the saved lines, the option boxes, the clearing button and
// the connection of every control of the calculation road, the chart entry
// and the picture to its handler.
//
// Event rules: a list's change handler runs only when the user picks an entry
// (QComboBox::activated); a check box's click runs also when the program
// changes it (QAbstractButton::toggled); the input line's change runs also
// when the program sets its text (QLineEdit::textChanged), which it tells
// from the user's changes by EingabeVomProgramm_. Every handler
// catches what it throws and shows it in a message box.
#include "app/fenster/hauptfenster.h"

#include "app/erfassung.h"
#include "app/fenster/anwendung.h"
#include "app/fenster/qtext.h"
#include "app/kupplung.h"
#include "app/parameter.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

using plattform::GleichOhneFall;

namespace {

// Passes the events of one control to a function; the function says whether
// the event is consumed.
class Ereignisfilter : public QObject {
 public:
  Ereignisfilter(QObject* eltern, std::function<bool(QEvent*)> behandeln)
      : QObject(eltern), behandeln_(std::move(behandeln)) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    bool verbraucht = false;
    TF_Plavo::Sicher([&] { verbraucht = behandeln_(ereignis); });
    return verbraucht || QObject::eventFilter(objekt, ereignis);
  }

 private:
  std::function<bool(QEvent*)> behandeln_;
};

// A left click (button released) on a label.
bool IstLinksklick(QEvent* ereignis) {
  if (ereignis->type() != QEvent::MouseButtonRelease) return false;
  return static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton;
}

}  // namespace

void TF_Plavo::Sicher(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    FehlerZeigen(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    FehlerZeigen(QStringLiteral("Unbekannter Fehler"));
  }
}

void TF_Plavo::BerechnungVerbinden() {
  MotorAnfrage = MotorRechnen;
  // The buttons of the road.
  connect(K_rechnen, &QToolButton::clicked, this, [this] { Sicher([this] { K_rechnenClick(); }); });
  connect(K_exit, &QToolButton::clicked, this, [this] { Sicher([this] { K_exitClick(); }); });
  connect(K_fertig, &QToolButton::clicked, this, [this] { Sicher([this] { K_fertigClick(); }); });
  connect(K_loesch, &QToolButton::clicked, this, [this] { Sicher([this] { K_loeschClick(); }); });
  connect(k_sichern, &QToolButton::clicked, this, [this] { Sicher([this] { k_sichernClick(); }); });
  connect(K_such, &QToolButton::clicked, this, [this] { Sicher([this] { K_suchClick(); }); });

  // The input line: change, focus, keys.
  connect(E_ein0, &QLineEdit::textChanged, this, [this] { Sicher([this] { E_ein0Change(); }); });
  E_ein0->installEventFilter(new Ereignisfilter(E_ein0, [this](QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
      E_ein0Enter();
    } else if (e->type() == QEvent::KeyPress) {
      auto* taste = static_cast<QKeyEvent*>(e);
      if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        E_ein0KeyPress(13);
        return true;
      }
      if (!taste->text().isEmpty()) E_ein0KeyPress(taste->key());
    } else if (e->type() == QEvent::KeyRelease) {
      auto* taste = static_cast<QKeyEvent*>(e);
      E_ein0KeyUp(taste->key(), taste->modifiers());
    }
    return false;
  }));

  // The saved lines: a pick, and the list closing.
  connect(A_ein, &QComboBox::activated, this, [this] { Sicher([this] { A_ein0Select(); }); });
  connect(A_ein0, &QComboBox::activated, this, [this] { Sicher([this] { A_ein0Select(); }); });
  QWidget* aufklapp = A_ein->view()->window();
  aufklapp->installEventFilter(new Ereignisfilter(aufklapp, [this](QEvent* e) {
    if (e->type() == QEvent::Hide) A_einCloseUp();
    return false;
  }));

  // The option boxes.
  connect(X_DeckOK, &QCheckBox::toggled, this, [this] { Sicher([this] { X_DeckOKClick(); }); });
  connect(X_DeckUK, &QCheckBox::toggled, this, [this] { Sicher([this] { X_DeckUKClick(); }); });
  connect(X_AtroOK, &QCheckBox::toggled, this, [this] { Sicher([this] { X_AtroOKClick(); }); });
  connect(X_AtroUK, &QCheckBox::toggled, this, [this] { Sicher([this] { X_AtroUKClick(); }); });

  // The alternatives lists.
  connect(A_terOK, &QComboBox::activated, this, [this](int i) { Sicher([this, i] { A_terOKChange(i); }); });
  connect(A_terUK, &QComboBox::activated, this, [this](int i) { Sicher([this, i] { A_terUKChange(i); }); });

  // The picture and its six captions.
  const std::pair<QLabel*, void (TF_Plavo::*)()> klicks[] = {
      {_okB, &TF_Plavo::_okBClick}, {_okR, &TF_Plavo::_okRClick}, {_okZ, &TF_Plavo::_okZClick},
      {_ukB, &TF_Plavo::_ukBClick}, {_ukR, &TF_Plavo::_ukRClick}, {_ukZ, &TF_Plavo::_ukZClick},
      {Grafik_Plavo, &TF_Plavo::Grafik_PlavoClick}};
  for (const auto& [label, handler] : klicks) {
    label->installEventFilter(new Ereignisfilter(label, [this, handler = handler](QEvent* e) {
      if (!IstLinksklick(e)) return false;
      (this->*handler)();
      return true;
    }));
  }

  // The logo until there is a picture.
  LogoAnzeigen();
}

void TF_Plavo::K_rechnenClick() {
  Berechnen(Ansi(E_ein0->text()));
  FensterPositionSpeichern();
}

void TF_Plavo::E_ein0Change() {
  // A text the user made, however (typed, pasted from the context menu or
  // the selection, dropped, undone): the case shown is not the one
  // calculated, so the hand-back waits for a new calculation.
  if (!EingabeVomProgramm_) RueckgabeSperren();
  if (SchildOffen_) return;
  const bool leer = IstLeer(Ansi(E_ein0->text()));
  K_rechnen->setEnabled(!leer);
  k_sichern->setEnabled(!leer);
}

void TF_Plavo::E_ein0Enter() {
  if (IstLeer(Ansi(E_ein0->text())) && Ansicht_ != Seite::Kuerzel) KuerzelListeAnzeigen();
}

void TF_Plavo::E_ein0KeyPress(int taste) {
  if (taste == 13) {
    Berechnen(Ansi(E_ein0->text()));
    FensterPositionSpeichern();
    return;
  }
  // The hand-back waits for a new calculation.
  RueckgabeSperren();
}

void TF_Plavo::E_ein0KeyUp(int taste, Qt::KeyboardModifiers umschalter) {
  if (umschalter != Qt::ControlModifier) return;
  const QString text = E_ein0->text();
  if (text.trimmed().isEmpty()) return;
  if (taste == Qt::Key_A) {
    E_ein0->selectAll();
  } else if (taste == Qt::Key_C) {
    const QString teil = E_ein0->hasSelectedText() ? E_ein0->selectedText() : text;
    if (QClipboard* ablage = QGuiApplication::clipboard()) ablage->setText(Text(Getrimmt(Ansi(teil))));
  }
}

std::vector<std::string> TF_Plavo::ZeilenListe() const {
  std::vector<std::string> zeilen;
  for (const QString& zeile :
       Text(GespeicherteZeilen).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts))
    zeilen.push_back(Ansi(zeile));
  return zeilen;
}

void TF_Plavo::ZeilenSetzen(const std::vector<std::string>& zeilen) {
  GespeicherteZeilen.clear();
  A_ein->clear();
  for (const std::string& zeile : zeilen) {
    GespeicherteZeilen += zeile + "\r\n";
    A_ein->addItem(Text(zeile));
  }
  A_ein->setCurrentIndex(-1);
}

std::string TF_Plavo::GesicherteZeile() const {
  std::string zeile = Ansi(E_ein0->text());
  // The boxes belong to the case the chart wrote, not to a line typed since.
  if (IstLeer(zeile) || Getrimmt(zeile) != Getrimmt(SchemaZeile_)) return zeile;
  const std::vector<std::string> worte = TextTeilenAn(zeile, ' ');
  for (const auto& [option, x] : Optionskaestchen()) {
    const auto gleich = [option = option](const std::string& wort) { return GleichOhneFall(wort, option); };
    if (x->isChecked() && std::none_of(worte.begin(), worte.end(), gleich)) zeile += std::string(" ") + option;
  }
  return zeile;
}

bool TF_Plavo::ZeileGespeichert(const std::string& text) const {
  for (const std::string& zeile : ZeilenListe())
    if (zeile == text) return true;
  return false;
}

void TF_Plavo::K_suchClick() {
  if (A_ein->isVisible()) {
    A_ein->hide();
    E_ein0->show();
    return;
  }
  E_ein0->hide();
  A_ein->setCurrentIndex(-1);
  A_ein->show();
  A_ein->showPopup();
}

void TF_Plavo::A_einCloseUp() {
  A_ein->hide();
  E_ein0->show();
}

void TF_Plavo::A_ein0Select() {
  if (A_ein->currentIndex() < 0) return;
  const QString zeile = A_ein->currentText();
  // The chart is cleared first, then the chosen line is calculated.
  K_loeschClick();
  E_ein0->setText(zeile);
  A_ein->hide();
  A_ein->setCurrentIndex(-1);
  E_ein0->show();
  K_rechnenClick();
}

void TF_Plavo::k_sichernClick() {
  const std::string text = GesicherteZeile();
  if (IstLeer(text) || ZeileGespeichert(text)) return;
  std::vector<std::string> zeilen = ZeilenListe();
  zeilen.insert(zeilen.begin(), text);
  const auto hoechstens = static_cast<std::size_t>(std::max(0, GespeicherteZeilenAnzahl()));
  while (zeilen.size() > hoechstens) zeilen.pop_back();
  ZeilenSetzen(zeilen);
}

void TF_Plavo::K_loeschClick() {
  // The code table and an empty input line.
  KuerzelListeAnzeigen();
  EingabeSetzen(QString());

  // Every finding and therapy list to its empty entry.
  const Tplan leer;
  BefundeSetzen(ZahnreiheVerbinden(leer, '.'));
  const std::string keineTherapie = ZahnreiheVerbinden(leer, '+');
  TherapienSetzen(keineTherapie, nullptr);

  // Standard care, alternatives and kind labels; picture, marks and colours.
  ErgebnisAnzeigeLeeren();
  LogoAnzeigen();
  K_hinweis->setEnabled(false);
  BildAnsicht_ = 0;
  BildKnoepfeSetzen();
  PositionenZuruecksetzen();
  ArtFarbenZuruecksetzen();

  // No alternative chosen.
  AlternativeOK_ = -1;
  AlternativeUK_ = -1;

  // The option boxes unticked (each untick is a click whose calculation ends
  // at once, the input line being empty) and disabled.
  X_DeckOK->setChecked(false);
  X_DeckUK->setChecked(false);
  X_DeckOK->setEnabled(false);
  X_DeckUK->setEnabled(false);
  X_AtroOK->setChecked(false);
  X_AtroUK->setChecked(false);
  X_AtroOK->setEnabled(false);
  X_AtroUK->setEnabled(false);

  // Option words.
  Optionen_.clear();
  DeckOptionOK_.clear();
  DeckOptionUK_.clear();
  K_hinweis->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));

  // The result's findings, standard care, kinds and main lists.
  Ergebnis.befund.clear();
  Ergebnis.regelplan.clear();
  Ergebnis.artdesze.clear();
  Ergebnis.FEZ.clear();
  Ergebnis.GOZ_ZE.clear();
  Ergebnis.BEMA_Pflicht.clear();

  // The model, the last findings key and a proposal's message.
  ErfassungLeeren(Erfassung);
  LetzterBefundSchluessel_.clear();
  Meldungsantwort_.reset();
  // The patient label goes only outside the hand-over mode: there the
  // hand-back still writes into that patient's file, so the patient stays
  // on screen. Every tooth of the chart is the user's from here on.
  if (Rueckgabesperre_.Aktiv()) {
    _Patient->setText(Text(PatientText));
    Rueckgabesperre_.AllesDesNutzers();
  } else {
    _Patient->clear();
  }
}

void TF_Plavo::KaestchenLeeren() {
  for (const auto& [option, x] : Optionskaestchen()) {
    // Without its click: nothing is to be calculated.
    const QSignalBlocker stumm(x);
    x->setChecked(false);
    x->setEnabled(false);
  }
  Optionen_.clear();
  DeckOptionOK_.clear();
  DeckOptionUK_.clear();
}

void TF_Plavo::OptionenBilden() {
  Optionen_.clear();
  if (X_DeckOK->isChecked()) Optionen_ += " +okdeck";
  if (X_DeckUK->isChecked()) Optionen_ += " +ukdeck";
  if (X_AtroOK->isChecked()) Optionen_ += " +okatro";
  if (X_AtroUK->isChecked()) Optionen_ += " +ukatro";
}

std::vector<std::pair<const char*, QCheckBox*>> TF_Plavo::Optionskaestchen() const {
  return {{"+okdeck", X_DeckOK}, {"+ukdeck", X_DeckUK}, {"+okatro", X_AtroOK}, {"+ukatro", X_AtroUK}};
}

bool TF_Plavo::NurOptionsworte(const std::string& zeile) const {
  // The words the request parser takes out of a line as options: those of
  // the four boxes and any other word beginning with "+" or "@", which the
  // window drops.
  bool einWort = false;
  for (const std::string& wort : TextTeilenAn(zeile, ' ')) {
    if (wort.empty()) continue;
    if (wort[0] != '+' && wort[0] != '@') return false;
    einWort = true;
  }
  return einWort;
}

bool TF_Plavo::OptionsworteUebernehmen(const std::vector<std::string>& worte) {
  bool angekreuzt = false;
  for (const std::string& wort : worte) {
    for (const auto& [option, x] : Optionskaestchen()) {
      // A disabled box: the answer shown does not allow the option.
      if (!GleichOhneFall(wort, option) || !x->isEnabled() || x->isChecked()) continue;
      // Ticked without its click: the caller starts the calculation.
      const QSignalBlocker stumm(x);
      x->setChecked(true);
      angekreuzt = true;
    }
  }
  if (angekreuzt) OptionenBilden();
  return angekreuzt;
}

void TF_Plavo::OptionszeileAnwenden(const std::string& zeile) {
  // The field shows the case again; a box the case shown allows is ticked
  // and the case calculated with it, as its click would; a disabled box
  // ignores its word.
  EingabeSetzen(Text(PlanZeile(Erfassung, NeueKuerzelAktiv)));
  std::vector<std::string> worte;
  for (const std::string& wort : TextTeilenAn(zeile, ' '))
    if (!wort.empty()) worte.push_back(wort);
  if (OptionsworteUebernehmen(worte)) OptionKlick();
}

void TF_Plavo::OptionKlick() {
  OptionenBilden();
  K_rechnenClick();
}

void TF_Plavo::X_DeckOKClick() { OptionKlick(); }
void TF_Plavo::X_DeckUKClick() { OptionKlick(); }
void TF_Plavo::X_AtroOKClick() { OptionKlick(); }
void TF_Plavo::X_AtroUKClick() { OptionKlick(); }
