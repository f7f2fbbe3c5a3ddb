// The jaw picture at the lower left of the main window: the findings ("B"),
// the standard care on the findings ("R") or the planned therapy ("TP") of
// the upper or the lower jaw, drawn by the picture library from a picture
// command, or the logo when there is nothing to draw.
//
// The command is the plan line (base codes) without its option words, the
// jaw ("+ok"/"+uk"), " +nem " and the cover-denture options of both jaws.
// BildAnsicht_: 0 logo, 1 findings, 2 standard care, 3 therapy.
#include "app/fenster/hauptfenster.h"

#include "app/bildkupplung.h"
#include "app/datenordner.h"
#include "app/erfassung.h"
#include "app/fenster/qtext.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

extern "C" const unsigned char plavo_logo[], plavo_logo_ende[];

using plattform::BeginntMit;
using plattform::GleichOhneFall;

namespace {

// The picture command's line: the words of the line without those that
// begin with "+", joined by blanks.
std::string PlusWorteEntfernen(const std::string& zeile) {
  std::string ergebnis;
  for (const std::string& wort : TextTeilenAn(zeile, ' ')) {
    if (wort.empty() || BeginntMit(wort, "+")) continue;
    if (!ergebnis.empty()) ergebnis += ' ';
    ergebnis += wort;
  }
  return Getrimmt(ergebnis);
}

// The number of entries von..bis (chart positions) that are not empty
// (therapies, or findings where a plan holds no therapy).
int TherapienZaehlen(const Tplan& eintraege, int von, int bis) {
  int anzahl = 0;
  for (int p = von; p <= bis; ++p)
    if (!EintragIstLeer(eintraege[p])) ++anzahl;
  return anzahl;
}

// The logo decoded into the picture (empty when it cannot be decoded).
void LogoLaden(QImage& bild) {
  const auto laenge = static_cast<int>(plavo_logo_ende - plavo_logo);
  if (!bild.loadFromData(plavo_logo, laenge, "JPG")) bild = QImage();
}

}  // namespace

void TF_Plavo::BildAnzeigen(const std::string& zeile) {
  // Nothing to draw, or no picture data installed: the logo.
  if (IstLeer(zeile) || IstLeer(DatenOrdner())) {
    LogoAnzeigen();
    return;
  }
  // The command: the line, the jaw, the metal and the cover dentures.
  const std::string befehl = PlusWorteEntfernen(zeile) + (IstLeer(BildKiefer_) ? " +ok" : " " + BildKiefer_) +
                             " +nem " + DeckOptionOK_ + " " + DeckOptionUK_;
  BildBefehl_ = befehl;
  QImage bild;
  std::string fehler;
  BildErzeugen(befehl, bild, fehler);
  // A failure shows the logo; its text is not shown.
  if (fehler.empty()) {
    BildZeigen(bild);
  } else {
    LogoLaden(bild);
    BildZeigen(bild);
    BildAnsicht_ = 0;
  }
  BildKnoepfeSetzen();
}

void TF_Plavo::EingabeBildZeigen() {
  // The therapies as the chart's lists show them choose the jaw.
  Tplan therapien;
  for (int p = 1; p <= 32; ++p)
    if (const QComboBox* liste = Therapiefelder[static_cast<std::size_t>(p)])
      therapien[p] = Getrimmt(Ansi(liste->currentText()));
  BildKiefer_ = BildKieferWaehlen(ZahnreiheVerbinden(therapien, '+'));
  BildAnsicht_ = 3;
  BildAnzeigen(PlanZeile(Erfassung, false));
}

std::string TF_Plavo::BildKieferWaehlen(const std::string& plan) const {
  if (AlternativeOK_ >= 0 || AlternativeUK_ >= 0) return BildKiefer_;
  Tplan eintraege;
  ZahnreiheTeilen(plan, eintraege);
  int a = TherapienZaehlen(eintraege, 1, 16);
  int b = TherapienZaehlen(eintraege, 17, 32);
  // A plan without any therapy shows its findings: the jaw that holds more
  // of them.
  if (a + b == 0) {
    Tplan befunde;
    ZahnreiheTeilen(BefundSchluessel(Erfassung), befunde);
    a = TherapienZaehlen(befunde, 1, 16);
    b = TherapienZaehlen(befunde, 17, 32);
  }
  return a + b > 0 && a < b ? "+uk" : "+ok";
}

void TF_Plavo::BildKnoepfeSetzen() {
  for (QLabel* label : {_okB, _okR, _okZ, _ukB, _ukR, _ukZ}) BildKnopfZuruecksetzen(label);
  if (BildAnsicht_ == 0) return;
  const bool ok = GleichOhneFall(BildKiefer_, "+ok");
  if (!ok && !GleichOhneFall(BildKiefer_, "+uk")) return;
  QLabel* label = nullptr;
  if (BildAnsicht_ == 3) label = ok ? _okZ : _ukZ;
  else if (BildAnsicht_ == 2) label = ok ? _okR : _ukR;
  else if (BildAnsicht_ == 1) label = ok ? _okB : _ukB;
  if (label != nullptr) BildKnopfMarkieren(label);
}

void TF_Plavo::BildWeiterschalten() {
  // Upper TP, R, B, then lower B, R, TP, and back to upper TP.
  if (GleichOhneFall(BildKiefer_, "+ok")) {
    if (BildAnsicht_ == 3) _okRClick();
    else if (BildAnsicht_ == 2) _okBClick();
    else if (BildAnsicht_ == 1) _ukBClick();
  } else if (GleichOhneFall(BildKiefer_, "+uk")) {
    if (BildAnsicht_ == 1) _ukRClick();
    else if (BildAnsicht_ == 2) _ukZClick();
    else if (BildAnsicht_ == 3) _okZClick();
  }
}

std::string TF_Plavo::RegelZeileBilden() {
  tErfassung regel;
  for (int p = 1; p <= 32; ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (Ergebnisfelder[i] != nullptr) KuerzelUmschalten(regel, Ansi(Ergebnisfelder[i]->text()), Position(p));
    if (Befundfelder[i] != nullptr) KuerzelUmschalten(regel, Ansi(Befundfelder[i]->currentText()), Position(p));
  }
  return PlanZeile(regel, false);
}

void TF_Plavo::BildZeigen(const QImage& bild) {
  if (bild.width() == 0 || bild.height() == 0) return;
  Grafik_Plavo->setUpdatesEnabled(false);
  Grafik_Plavo->setStyleSheet(QStringLiteral("background: white;"));
  Grafik_Plavo->setPixmap(QPixmap::fromImage(bild));
  BildBereichAnordnen();
  Grafik_Plavo->setUpdatesEnabled(true);
  Grafik_Plavo->show();
  Grafik_Plavo->repaint();
}

void TF_Plavo::LogoAnzeigen() {
  QImage bild;
  LogoLaden(bild);
  BildZeigen(bild);
}

void TF_Plavo::BildKnopfMarkieren(QLabel* label) {
  label->setStyleSheet(QStringLiteral("background: black; color: white;"));
}

void TF_Plavo::BildKnopfZuruecksetzen(QLabel* label) {
  label->setStyleSheet(QStringLiteral("background: transparent; color: black;"));
  label->setToolTip(QString());
}

void TF_Plavo::BeschriftungKlick(int ansicht, const char* kiefer, bool plan) {
  BildAnsicht_ = ansicht;
  BildKiefer_ = kiefer;
  if (ansicht == 2) BildAnzeigen(RegelZeileBilden());
  else if (plan) BildAnzeigen(PlanZeile(Erfassung, false));
  else BildAnzeigen(BefundZeile(Erfassung, false));
}

void TF_Plavo::_okBClick() { BeschriftungKlick(1, "+ok", false); }
void TF_Plavo::_okRClick() { BeschriftungKlick(2, "+ok", false); }
void TF_Plavo::_okZClick() { BeschriftungKlick(3, "+ok", true); }
void TF_Plavo::_ukBClick() { BeschriftungKlick(1, "+uk", false); }
void TF_Plavo::_ukRClick() { BeschriftungKlick(2, "+uk", false); }
void TF_Plavo::_ukZClick() { BeschriftungKlick(3, "+uk", true); }

void TF_Plavo::Grafik_PlavoClick() {
  if (BildAnsicht_ != 0) BildWeiterschalten();
}
