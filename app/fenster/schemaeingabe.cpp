// Chart entry and filling: what the finding and therapy lists of the 32
// chart positions offer, what a pick does to the chart model, and how the
// program itself fills the chart from a parsed line, a proposal, a
// correction, an alternative and the per-position therapy lists of an answer.
//
// The chart model is the reference: the lists show it, and the input line is
// rebuilt from it after every change the user makes. While the program fills
// the lists, Aktualisierung_ is set so that the change handlers leave the
// model alone. List items are sorted by the platform collation without regard
// to case (KollationOhneFall), which also decides which items are the same;
// the blank item " " is the empty entry.
#include "app/fenster/hauptfenster.h"

#include "app/erfassung.h"
#include "app/fenster/qtext.h"
#include "app/kuerzelsatz.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

using plattform::BeginntMit;
using plattform::GleichEinem;
using plattform::GleichOhneFall;
using plattform::KollationOhneFall;

namespace {

// The chart's findings and therapies per position.
Tplan Befunde(tErfassung& erfassung) {
  Tplan befunde;
  BefundeJePosition(erfassung, befunde);
  return befunde;
}
Tplan Therapien(tErfassung& erfassung) {
  Tplan therapien;
  TherapienJePosition(erfassung, therapien);
  return therapien;
}

// Sets a flag for the life of the guard, also when the filling fails.
class Sperre {
 public:
  explicit Sperre(bool& flagge) : flagge_(flagge) { flagge_ = true; }
  ~Sperre() { flagge_ = false; }
  Sperre(const Sperre&) = delete;
  Sperre& operator=(const Sperre&) = delete;

 private:
  bool& flagge_;
};

// "." and "+" (the fill of a Zahnreihe) become the blank entry " ".
std::string FuellerLeeren(const std::string& text) {
  if (GleichEinem(text, {".", "+"})) return " ";
  return text;
}

// The index of the first item equal to the text without regard to case, -1
// when there is none.
int EintragSuchen(const QComboBox* liste, const std::string& text) {
  if (liste == nullptr) return -1;
  for (int i = 0; i < liste->count(); ++i)
    if (GleichOhneFall(Ansi(liste->itemText(i)), text)) return i;
  return -1;
}

// The first 16 items of the comma text in order; 16 empty entries when it
// has fewer.
std::array<std::string, 17> Reihe16Teilen(const std::string& text) {
  std::array<std::string, 17> reihe{};
  const Ttextfeld teile = KommaTextTeilen(text);
  if (teile.size() >= 16)
    for (std::size_t k = 1; k <= 16; ++k) reihe[k] = teile[k - 1];
  return reihe;
}

// The items sorted by the collation, each once (the first of equal ones).
Ttextfeld SortiertOhneDoppelte(Ttextfeld eintraege) {
  std::stable_sort(eintraege.begin(), eintraege.end(),
                   [](const std::string& a, const std::string& b) { return KollationOhneFall(a, b) < 0; });
  Ttextfeld ergebnis;
  for (const std::string& e : eintraege)
    if (ergebnis.empty() || KollationOhneFall(ergebnis.back(), e) != 0) ergebnis.push_back(e);
  return ergebnis;
}

// Selects the index unless it is selected already (no change event).
void Waehlen(QComboBox* liste, int index) {
  if (liste != nullptr && liste->currentIndex() != index) liste->setCurrentIndex(index);
}

// The chosen item of a list; empty when none is chosen.
std::string Gewaehlt(const QComboBox* liste) {
  if (liste == nullptr || liste->currentIndex() < 0) return {};
  return Ansi(liste->currentText());
}

// True when the model holds exactly that code at the position.
bool KuerzelAnPosition(const tErfassung& erfassung, const std::string& kuerzel, int p) {
  const int index = KuerzelSuchen(erfassung, kuerzel);
  if (index < 0) return false;
  const std::string& schema = erfassung[static_cast<std::size_t>(index)].schema;
  return schema.size() >= static_cast<std::size_t>(p) && schema[static_cast<std::size_t>(p - 1)] == 'X';
}

// Inserts the text at its sorted place among the items and gives its index.
int SortiertEinfuegen(QComboBox* liste, const std::string& text) {
  int i = 0;
  while (i < liste->count() && KollationOhneFall(Ansi(liste->itemText(i)), text) < 0) ++i;
  liste->insertItem(i, Text(text));
  return i;
}

}  // namespace

std::string TF_Plavo::BefundListeText(int position) const {
  // The set shown in the chart: the one that holds the codes of the case
  // (KuerzelsatzAnpassen), which from July 2022 on may be the old set while
  // the therapy lists keep the new one.
  const Ttextfeld codes =
      SortiertOhneDoppelte(KommaTextTeilen(BefundAuswahlListe(Position(position), NeueKuerzelAktiv)));
  std::string text = " \r\n";
  for (const std::string& code : codes)
    if (!IstLeer(code)) text += code + "\r\n";
  return text;
}

void TF_Plavo::BefundListeFuellen(int position) {
  QComboBox* liste = Befundfelder[static_cast<std::size_t>(position)];
  if (liste == nullptr) return;
  liste->clear();
  for (const QString& zeile :
       Text(BefundListeText(position)).split(QRegularExpression(QStringLiteral("\r\n")), Qt::SkipEmptyParts))
    liste->addItem(zeile);
}

void TF_Plavo::BefundListenAktualisieren() {
  for (int p = 1; p <= 32; ++p) BefundListeFuellen(p);
}

void TF_Plavo::SchemaListeVerbinden(QComboBox* liste, bool befund) {
  const int p = liste->property("position").toInt();
  if (befund) {
    connect(liste, &QComboBox::activated, this, [this, p] { Sicher([this, p] { B_befChange(p); }); });
  } else {
    connect(liste, &QComboBox::activated, this, [this, p] { Sicher([this, p] { T_terChange(p); }); });
  }
}

void TF_Plavo::TherapieListeSetzen(QComboBox* liste, const std::string& kommaliste) {
  if (liste == nullptr) return;
  // The codes sorted, each once, with the blank entry.
  Ttextfeld eintraege = KommaTextTeilen(kommaliste);
  eintraege.push_back(" ");
  eintraege = SortiertOhneDoppelte(eintraege);
  // The code shown now.
  std::string aktuell = Ansi(liste->currentText());
  if (IstLeer(aktuell)) aktuell = " ";
  // With the new set, a list of implant codes shows the implant form.
  if (NeuerKuerzelsatz() && !IstLeer(aktuell) && !eintraege.empty() && BeginntMit(eintraege.back(), "S") &&
      !BeginntMit(aktuell, "S") && !GleichEinem(aktuell, {"H", "PK", "PKM", "A", "ABV", "ABM"}))
    aktuell = "S" + aktuell;
  ImplantatTherapieBereinigen(eintraege);
  // The same items: nothing changes, not even the selection.
  std::string neu, alt;
  for (const std::string& e : eintraege) neu += e + "\n";
  for (int i = 0; i < liste->count(); ++i) alt += Ansi(liste->itemText(i)) + "\n";
  if (KollationOhneFall(neu, alt) == 0) return;
  // New items; the code shown stays selectable.
  liste->clear();
  liste->addItem(QStringLiteral(" "));
  for (const std::string& e : eintraege)
    if (!IstLeer(e)) liste->addItem(Text(e));
  int index = EintragSuchen(liste, aktuell);
  if (index < 0) index = SortiertEinfuegen(liste, aktuell);
  liste->setCurrentIndex(index);
}

void TF_Plavo::B_befChange(int p) {
  if (p < 1 || p > 32) return;
  QComboBox* befundliste = Befundfelder[static_cast<std::size_t>(p)];
  QComboBox* therapieliste = Therapiefelder[static_cast<std::size_t>(p)];
  if (befundliste == nullptr || therapieliste == nullptr) return;
  // The finding chosen (the first item when none), what it allows, the
  // therapy chosen.
  const std::string befund =
      befundliste->currentIndex() >= 0 ? Ansi(befundliste->currentText())
                                       : (befundliste->count() > 0 ? Ansi(befundliste->itemText(0)) : std::string());
  const std::string erlaubt = TherapieAuswahlListe(befund, Position(p));
  const std::string therapie = Gewaehlt(therapieliste);
  // The therapy list offers what the finding allows.
  std::string eintraege;
  for (int i = 0; i < therapieliste->count(); ++i) {
    if (i > 0) eintraege += ",";
    eintraege += Ansi(therapieliste->itemText(i));
  }
  if (KollationOhneFall(erlaubt, eintraege) != 0) TherapieListeSetzen(therapieliste, erlaubt);
  // The therapy stays chosen; a therapy the list lacks leaves the position.
  if (!IstLeer(therapie)) {
    const int index = EintragSuchen(therapieliste, therapie);
    Waehlen(therapieliste, index);
    if (index < 0) {
      KuerzelUmschalten(Erfassung, "Y", Position(p));
      if (QLineEdit* feld = Ergebnisfelder[static_cast<std::size_t>(p)]) feld->clear();
    }
  }
  // The program fills the chart: the model is its business.
  if (Aktualisierung_) return;
  // The finding the position holds, with the therapy shown that it holds
  // (the empty entry where it holds none): the entry shown, and the case
  // stays as it is, in its order.
  std::string gehalten;
  TherapieAnPosition(Erfassung, Position(p), gehalten);
  if (Getrimmt(befund) == BefundAnPosition(Erfassung, Position(p)) && Getrimmt(Gewaehlt(therapieliste)) == gehalten) {
    ZahnEingegeben(p, true);
    SchemaGeaendert();
    return;
  }
  // The user's finding into the model, the therapy again after it.
  if (IstLeer(befund)) {
    KuerzelUmschalten(Erfassung, "g", Position(p));
  } else {
    PositionLeeren(Erfassung, Position(p));
    KuerzelUmschalten(Erfassung, befund, Position(p));
    KuerzelUmschalten(Erfassung, therapie, Position(p));
  }
  ZahnEingegeben(p, true);
  SchemaGeaendert();
}

void TF_Plavo::T_terChange(int p) {
  if (Aktualisierung_ || p < 1 || p > 32) return;
  std::string code = Gewaehlt(Therapiefelder[static_cast<std::size_t>(p)]);
  if (IstLeer(code)) code = "Y";
  // A code the position holds already is the entry shown: entering it again
  // would take it off, so the case stays as it is.
  if (!KuerzelAnPosition(Erfassung, code, p)) KuerzelUmschalten(Erfassung, code, Position(p));
  ZahnEingegeben(p, false);
  SchemaGeaendert();
}

void TF_Plavo::BefundeSetzen(const std::string& befunde) {
  Sperre sperre(Aktualisierung_);
  Tplan eintraege;
  ZahnreiheTeilen(befunde, eintraege);
  for (int p = 1; p <= 32; ++p) {
    const std::string f = FuellerLeeren(eintraege[p]);
    QComboBox* liste = Befundfelder[static_cast<std::size_t>(p)];
    int index = EintragSuchen(liste, f);
    KuerzelUmschalten(Erfassung, f, Position(p));
    // A finding of the case that the shown set does not offer (a case with
    // codes of both sets) joins the list, so that the chart shows the case.
    if (index < 0 && liste != nullptr && !IstLeer(f)) index = SortiertEinfuegen(liste, f);
    Waehlen(liste, index);
    // Only the therapy list of the position follows (the model is set).
    B_befChange(p);
  }
}

void TF_Plavo::TherapienSetzen(const std::string& therapien, const std::string* befunde) {
  Sperre sperre(Aktualisierung_);
  Tplan eintraege;
  ZahnreiheTeilen(therapien, eintraege);
  // Tested against the findings when they are given.
  if (befunde != nullptr) PlanVorschlagUebernehmen(eintraege, therapien, *befunde);
  for (int p = 1; p <= 32; ++p) {
    const std::string c = FuellerLeeren(TherapieKuerzelImplantatAnPosition(eintraege[p], therapien, Position(p)));
    QComboBox* liste = Therapiefelder[static_cast<std::size_t>(p)];
    const int index = EintragSuchen(liste, c);
    KuerzelUmschalten(Erfassung, "Y", Position(p));
    KuerzelUmschalten(Erfassung, c, Position(p));
    if (liste == nullptr) continue;
    if (index < 0) liste->setCurrentIndex(SortiertEinfuegen(liste, c));
    else Waehlen(liste, index);
  }
}

void TF_Plavo::VorschlagEinsetzen(const std::string& plan, const std::string& alterSchluessel,
                                  const std::string& neuerSchluessel) {
  Sperre sperre(Aktualisierung_);
  Tplan vorschlag, alt, neu;
  ZahnreiheTeilen(plan, vorschlag);
  ZahnreiheTeilen(alterSchluessel, alt);
  ZahnreiheTeilen(neuerSchluessel, neu);
  for (int p = 1; p <= 32; ++p) {
    const std::string c = TherapieKuerzelImplantatAnPosition(FuellerLeeren(vorschlag[p]), plan, Position(p));
    // Where the finding stayed, the user's therapy stays.
    if (GleichOhneFall(alt[p], neu[p]) && !EintragIstLeer(neu[p])) continue;
    if (IstLeer(c)) continue;
    const int index = EintragSuchen(Therapiefelder[static_cast<std::size_t>(p)], c);
    KuerzelUmschalten(Erfassung, "Y", Position(p));
    KuerzelUmschalten(Erfassung, c, Position(p));
    Waehlen(Therapiefelder[static_cast<std::size_t>(p)], index);
  }
}

void TF_Plavo::AlternativeSetzen(bool oberkiefer, const std::string& therapie16) {
  Sperre sperre(Aktualisierung_);
  // The jaw's therapies give way to the alternative.
  for (int k = 1; k <= 16; ++k) TherapieAnPositionLeeren(Erfassung, Position(oberkiefer ? k : 33 - k));
  const auto reihe = Reihe16Teilen(therapie16);
  for (int k = 1; k <= 16; ++k) {
    const int p = oberkiefer ? k : 33 - k;
    const std::string c = FuellerLeeren(reihe[static_cast<std::size_t>(k)]);
    QComboBox* liste = Therapiefelder[static_cast<std::size_t>(p)];
    const int index = EintragSuchen(liste, c);
    KuerzelUmschalten(Erfassung, c, Position(p));
    Waehlen(liste, index);
    T_terChange(p);
  }
}

void TF_Plavo::AlternativeOKSetzen(const std::string& therapie16) { AlternativeSetzen(true, therapie16); }
void TF_Plavo::AlternativeUKSetzen(const std::string& therapie16) { AlternativeSetzen(false, therapie16); }

void TF_Plavo::ErsteAlternativenSetzen(const Tmotor& ergebnis) {
  const auto einsetzen = [this](const tALT& alternativen, bool oberkiefer) {
    if (alternativen.empty()) return;
    const auto reihe = Reihe16Teilen(alternativen.front().therapie16);
    for (int k = 1; k <= 16; ++k) {
      const int p = oberkiefer ? k : 33 - k;
      const std::string c = FuellerLeeren(reihe[static_cast<std::size_t>(k)]);
      if (IstLeer(c)) continue;
      KuerzelUmschalten(Erfassung, "Y", Position(p));
      KuerzelUmschalten(Erfassung, c, Position(p));
      QComboBox* liste = Therapiefelder[static_cast<std::size_t>(p)];
      Waehlen(liste, EintragSuchen(liste, c));
    }
  };
  einsetzen(ergebnis.ALT_OK, true);
  einsetzen(ergebnis.ALT_UK, false);
}

void TF_Plavo::TherapielistenSetzen(const Tmotor& ergebnis) {
  const QStringList zeilen =
      Text(ergebnis.TPkuerzel).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::KeepEmptyParts);
  // A closing line break ends the last line; it opens no new one.
  qsizetype anzahl = zeilen.size();
  if (anzahl > 0 && zeilen.back().isEmpty()) --anzahl;
  if (anzahl != 32) return;
  for (int p = 1; p <= 32; ++p) {
    const std::string liste =
        KuerzelListeUmsetzen(Ansi(zeilen[p - 1]), Position(p), ergebnis.therapieplan);
    TherapieListeSetzen(Therapiefelder[static_cast<std::size_t>(p)], liste);
  }
}

void TF_Plavo::ErgebnisZeileSetzen(const std::string& regelversorgung) {
  Tplan eintraege;
  ZahnreiheTeilen(regelversorgung, eintraege);
  for (int p = 1; p <= 32; ++p)
    if (QLineEdit* feld = Ergebnisfelder[static_cast<std::size_t>(p)])
      feld->setText(Text(FuellerLeeren(eintraege[p])));
}

void TF_Plavo::ErgebnisAnzeigeLeeren() {
  for (int p = 1; p <= 32; ++p)
    if (QLineEdit* feld = Ergebnisfelder[static_cast<std::size_t>(p)]) feld->clear();
  for (QComboBox* liste : {A_terOK, A_terUK}) {
    liste->clear();
    liste->hide();
  }
  T_VartOK->hide();
  T_VartUK->hide();
}

void TF_Plavo::AlternativenAnzeigen(const Tmotor& ergebnis) {
  const auto zeigen = [](QComboBox* liste, const tALT& alternativen, int gewaehlt) {
    liste->clear();
    if (alternativen.empty()) {
      liste->hide();
      return;
    }
    for (const tALTI& a : alternativen) liste->addItem(Text(a.name));
    liste->setCurrentIndex(std::min(std::max(gewaehlt, 0), liste->count() - 1));
    liste->show();
  };
  zeigen(A_terOK, ergebnis.ALT_OK, AlternativeOK_);
  zeigen(A_terUK, ergebnis.ALT_UK, AlternativeUK_);
}

void TF_Plavo::A_terOKChange(int index) {
  if (index == AlternativeOK_ || index < 0 || static_cast<std::size_t>(index) >= Ergebnis.ALT_OK.size()) return;
  // The user's choice: the teeth whose therapy it changes are the user's.
  const Tplan vorher = Therapien(Erfassung);
  AlternativeOKSetzen(Ergebnis.ALT_OK[static_cast<std::size_t>(index)].therapie16);
  Rueckgabesperre_.TherapienGeaendert(vorher, Befunde(Erfassung), Therapien(Erfassung));
  EingabeSetzen(Text(PlanZeile(Erfassung, true)));
  AlternativeOK_ = index;
  BildKiefer_ = "+ok";
  K_rechnenClick();
}

void TF_Plavo::A_terUKChange(int index) {
  if (index == AlternativeUK_ || index < 0 || static_cast<std::size_t>(index) >= Ergebnis.ALT_UK.size()) return;
  const Tplan vorher = Therapien(Erfassung);
  AlternativeUKSetzen(Ergebnis.ALT_UK[static_cast<std::size_t>(index)].therapie16);
  Rueckgabesperre_.TherapienGeaendert(vorher, Befunde(Erfassung), Therapien(Erfassung));
  EingabeSetzen(Text(PlanZeile(Erfassung, NeueKuerzelAktiv)));
  AlternativeUK_ = index;
  BildKiefer_ = "+uk";
  K_rechnenClick();
}

void TF_Plavo::KaestchenSetzen(const Tmotor& ergebnis) {
  // Cover denture of each jaw: allowed, or unticked (a click) and disabled.
  const auto deck = [](QCheckBox* x, bool moeglich, const char* an, const char* aus, std::string& option) {
    if (moeglich) {
      x->setEnabled(true);
      option = x->isChecked() ? an : aus;
    } else {
      x->setChecked(false);
      x->setEnabled(false);
      option.clear();
    }
  };
  deck(X_DeckOK, ergebnis.okdeckmoeglich, "+deckok", "+moguok", DeckOptionOK_);
  deck(X_DeckUK, ergebnis.ukdeckmoeglich, "+deckuk", "+moguuk", DeckOptionUK_);
  // Atrophied jaws.
  for (const auto& [x, moeglich] :
       {std::pair{X_AtroOK, ergebnis.okatromoeglich}, std::pair{X_AtroUK, ergebnis.ukatromoeglich}}) {
    if (moeglich) {
      x->setEnabled(true);
    } else {
      x->setChecked(false);
      x->setEnabled(false);
    }
  }
}
