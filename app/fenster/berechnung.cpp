// The calculation road of the main window, the start of the hand-over mode,
// the hand-back and the exit.
//
// One calculation makes up to three engine requests, in this order:
// - the therapy proposal: the full line and " @kzv ", only when the chart
//   holds no therapy;
// - the proposal for changed findings: the findings-only line, " @kzv " and
//   the option words, only when an earlier full calculation exists, the
//   findings differ from it and the line is the one the chart wrote (a line
//   the user typed is a new case, as after clearing);
// - the full calculation: the full line, " @kzv " and the option words.
// Requests always name base codes. The proposal and the full calculation are
// read into one record, the proposal for changed findings into a second one.
// A therapy correction of the engine goes into the chart, and the chart's
// case runs the road again inside the running calculation, which then ends:
// every calculation shows and hands back the answer to the case the chart
// holds (a run after a correction makes no proposal for changed findings;
// three such runs at most). An option box unticked by the answer starts a new
// calculation inside the running one; the running one then goes on with its
// own record. Option words typed with a case are judged by that
// case's result: the boxes it allows are ticked at the end, and the case is
// calculated once more with them.
#include "app/fenster/hauptfenster.h"

#include "app/erfassung.h"
#include "app/fenster/qtext.h"
#include "app/kuerzelsatz.h"
#include "app/kupplung.h"
#include "app/uebergabe.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

using plattform::GleichOhneFall;

namespace {

// The rule basis of the dentists' association, in every request.
constexpr const char* kKzv = " @kzv ";

// The runs one calculation makes after therapy corrections of the engine at
// most; a correction of the last of them that changes the case once more
// ends the calculation without a result.
constexpr int kKorrekturlaeufe = 3;

// The texts of the red message page that the road writes itself.
std::string EingabeFehlerText() {
  return Ansi(QStringLiteral(
      "<font color=\"red\"><b>Fehler in der Eingabe!<br>Bitte verwenden Sie die in der Befundtabelle "
      "angegebenen Befundkürzel oder geben Sie die Befunde über das Zahnschema ein.</b></font>"));
}

std::string NurReparaturText() {
  return Ansi(QStringLiteral(
      "<font color=\"red\">Die digitale Velmira ermittelt Festzuschüsse für Erst- und Neuversorgungen, "
      "nicht für Wiederherstellungsmaßnahmen. Geben Sie als Befundkürzel \"ew\" ein, falls der vorhandene "
      "Ersatz unbrauchbar ist, oder \"kw\", falls eine Krone erneuerungsbedürftig ist.</b></font>"));
}

// A calculation whose therapy corrections go on changing the case.
std::string KorrekturOhneEndeText() {
  return Ansi(QStringLiteral(
      "<font color=\"red\"><b>Fehler bei der Berechnung!<br>Die Therapiekorrektur der Berechnung ändert den Fall "
      "immer wieder. Bitte prüfen Sie die Therapie im Zahnschema und berechnen Sie den Fall erneut.</b></font>"));
}

// A failed full calculation without a message of the engine: never an empty
// result.
std::string BerechnungsFehlerText() {
  return Ansi(QStringLiteral(
      "<font color=\"red\"><b>Fehler bei der Berechnung!<br>Die Berechnung konnte nicht durchgeführt "
      "werden. Bitte prüfen Sie die Eingabe und versuchen Sie es erneut.</b></font>"));
}

// The values of a hand-over file that the chart does not take, one line
// each, written as HTML text (they come from outside): the tooth of their
// key, or the key where it names none, and what keeps them out where their
// place does not say it. The user is asked to enter the teeth in the chart
// only where a line names one: what names no tooth cannot be entered there.
std::string UebergabeKuerzelText(const std::vector<tUngelesenerWert>& werte) {
  using Grund = tUngelesenerWert::Grund;
  QString zeilen;
  bool zahnGenannt = false;
  for (const tUngelesenerWert& w : werte) {
    if (w.position > 0) zahnGenannt = true;
    if (w.grund == Grund::nachKopf) {
      // Text after a header's "]", which no reader takes.
      const QString kopf = Text(w.kopf).toHtmlEscaped();
      if (w.position > 0)
        zeilen += QStringLiteral("<br>Zahn %1 hinter dem Abschnittskopf in Zeile „%2“: %3 „%4“")
                      .arg(QString::number(PositionZuZahn(Position(w.position))), kopf,
                           w.befund ? QStringLiteral("Befundkürzel") : QStringLiteral("Therapiekürzel"),
                           Text(w.wert).toHtmlEscaped());
      else
        zeilen += QStringLiteral("<br>Text „%1“ hinter dem Abschnittskopf in Zeile „%2“")
                      .arg(Text(w.kopfrest).toHtmlEscaped(), kopf);
      continue;
    }
    if (w.grund == Grund::keinAbschnitt) {
      // A line that begins no section the program reads, with its values.
      const QString kopf = Text(w.kopf).toHtmlEscaped();
      if (w.schluessel.empty() && w.wert.empty()) {
        zeilen += QStringLiteral("<br>Zeile „%1“ (kein lesbarer Abschnittsanfang)").arg(kopf);
        continue;
      }
      const QString ort = w.position > 0 ? QStringLiteral("Zahn %1").arg(PositionZuZahn(Position(w.position)))
                                         : QStringLiteral("Schlüssel „%1“").arg(Text(w.schluessel).toHtmlEscaped());
      const QString art = w.praxisabschnitt ? QStringLiteral("Wert")
                          : w.befund        ? QStringLiteral("Befundkürzel")
                                            : QStringLiteral("Therapiekürzel");
      zeilen += QStringLiteral("<br>%1 unter Zeile „%2“ (kein lesbarer Abschnittsanfang): %3 „%4“")
                    .arg(ort, kopf, art, Text(w.wert).toHtmlEscaped());
      continue;
    }
    const QString sektion = w.befund ? QStringLiteral("[Befund]") : QStringLiteral("[Therapie]");
    QString ort = w.position > 0 ? QStringLiteral("Zahn %1").arg(PositionZuZahn(Position(w.position)))
                                 : QStringLiteral("Schlüssel „%1“ in %2 (kein Zahn)")
                                       .arg(Text(w.schluessel).toHtmlEscaped(), sektion);
    if (w.grund == Grund::weitererWert) ort += QStringLiteral(" (weiterer Eintrag)");
    if (w.grund == Grund::zweiteSektion) ort += QStringLiteral(" (zweiter Abschnitt %1)").arg(sektion);
    zeilen += QStringLiteral("<br>%1: %2 „%3“")
                  .arg(ort, w.befund ? QStringLiteral("Befundkürzel") : QStringLiteral("Therapiekürzel"),
                       Text(w.wert).toHtmlEscaped());
  }
  const QString bitte =
      zahnGenannt ? QStringLiteral("<br>Bitte geben Sie Befund und Therapie dieser Zähne im Zahnschema ein.") : QString();
  return Ansi(QStringLiteral("<font color=\"red\"><b>Die Übergabedatei enthält Kürzel, die nicht übernommen "
                             "werden können:%1%2</b></font>")
                  .arg(zeilen, bitte));
}

// The values of a hand-over file that the calculation dropped or changed at
// teeth the user has not entered, one line each: the file's value and what
// the chart holds now. HTML text (the values come from outside).
std::string GeaenderteWerteText(const std::vector<tZahnAbweichung>& werte) {
  QString zeilen;
  for (const tZahnAbweichung& w : werte) {
    const QString art = w.befund ? QStringLiteral("Befundkürzel") : QStringLiteral("Therapiekürzel");
    const QString jetzt = w.schema.empty() ? QStringLiteral("entfällt")
                                           : QStringLiteral("wird „%1“").arg(Text(w.schema).toHtmlEscaped());
    zeilen += QStringLiteral("<br>Zahn %1: %2 „%3“ %4")
                  .arg(QString::number(PositionZuZahn(Position(w.position))), art, Text(w.datei).toHtmlEscaped(),
                       jetzt);
  }
  return Ansi(QStringLiteral("<font color=\"red\"><b>Die Berechnung ändert Kürzel aus der Übergabedatei:%1<br>"
                             "Diese Zähne werden nicht zurückgegeben, bis Sie sie im Zahnschema eingeben.</b></font>")
                  .arg(zeilen));
}

// A hand-over file that gives the chart nothing: no case to calculate.
std::string UebergabeOhneBefundText() {
  return Ansi(QStringLiteral("<font color=\"red\"><b>Die Übergabedatei enthält keinen Befund.<br>Bitte geben Sie "
                             "Befund und Therapie im Zahnschema ein und berechnen Sie den Fall vor der "
                             "Rückgabe.</b></font>"));
}

// A message box with caption and text, modal to the window. Plain text: a
// path in it may hold "<".
void Meldungsfenster(QWidget* eltern, const QString& titel, const QString& text) {
  QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::Ok, eltern);
  box.setObjectName(QStringLiteral("Meldungsfenster"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// A path for a message: its bytes as the system names files, control
// characters as the replacement character.
QString Dateiname(const std::string& pfad) {
  QString name = QFile::decodeName(QByteArray::fromStdString(pfad));
  for (QChar& c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar(QChar::ReplacementCharacter);
  return name;
}

// The message of a result target that was refused while the results went
// into the hand-over file.
QString ZielAbgewiesenText(const std::string& ziel, const std::string& uebergabedatei) {
  return QStringLiteral("Die Ergebnisdatei „%1“ des Praxisprogramms kann nicht geschrieben werden.\n"
                        "Die Ergebnisse sind in der Übergabedatei „%2“ gespeichert.")
      .arg(Dateiname(ziel), Dateiname(uebergabedatei));
}

}  // namespace

void TF_Plavo::KuerzelsatzAnpassen(const std::string& befunde) {
  // A case with codes of both sets ("36 skw 46 sw") keeps the new set: its
  // line shows every code as it stands, where the old set's line would write
  // the new codes as their base codes and so change the case.
  bool ziel = false;
  const bool neue = HatNeueKuerzel(befunde);
  if (neue && !NeueKuerzelAktiv) ziel = true;
  else if (!neue && HatAlteKuerzel(befunde) && NeueKuerzelAktiv) ziel = false;
  else return;
  NeuerKuerzelsatzSetzen(ziel);
  NeueKuerzelAktiv = ziel;
  BefundListenAktualisieren();
}

void TF_Plavo::Berechnen(const std::string& zeile) {
  if (!MotorAnfrage) MotorAnfrage = MotorRechnen;
  // A run that calculates a therapy correction again belongs to the
  // calculation that brought it; any other run is a calculation of its own,
  // with its own count of corrections.
  const bool korrekturlauf = std::exchange(KorrekturLauf_, false);
  if (!korrekturlauf) KorrekturZaehler_ = 0;
  // Option words alone act on the case shown, as clicks on their boxes;
  // other words beginning with "+" or "@" are dropped, alone as in a line
  // with a case.
  if (NurOptionsworte(zeile)) {
    OptionszeileAnwenden(zeile);
    return;
  }
  // A new calculation: no message yet, no marks, no colours, and nothing to
  // hand back until it has completed.
  RueckgabeSperren();
  PositionSperre_ = false;
  MeldungUndMarkenLeeren();
  OhneErgebnis_ = false;

  // A blank line starts nothing; after a therapy correction that left the
  // chart nothing to calculate, the calculation ends without a result. The
  // values of a hand-over file the chart no longer holds are named on
  // every road a calculation ends by.
  if (IstLeer(zeile)) {
    if (korrekturlauf) ErgebnislosEnden();
    else GeaenderteWerteHalten();
    return;
  }

  // A line that cannot be parsed leaves the chart as it was.
  std::string befunde, therapien;
  if (!EingabeZerlegenKurz(zeile, befunde, therapien)) {
    GROBER_FEHLER = EingabeFehlerText();
    MeldungAnzeigen();
    GeaenderteWerteHalten();
    return;
  }

  // A line the user typed, not the one the chart wrote, is a new case, taken
  // as after clearing: the findings of the case before neither decide nor
  // replace its therapies (the proposal for changed findings is for findings
  // changed in the chart, whose old therapies it replaces), and no
  // alternative of the case before counts as chosen, so the alternatives
  // lists and the picture follow the new result.
  const bool neuerFall = Getrimmt(zeile) != Getrimmt(SchemaZeile_);
  if (neuerFall) {
    // Teeth the typed case gives other codes than the hand-over file are
    // the user's; the others stay the file's.
    Rueckgabesperre_.Getippt(befunde, therapien);
    LetzterBefundSchluessel_.clear();
    AlternativeOK_ = -1;
    AlternativeUK_ = -1;
  }
  // The option words of a typed case wait for its result, whatever the boxes
  // of the case before allowed; the line is written without them below. A
  // run repeated after a therapy correction takes over those of its run.
  const std::vector<std::string> optionsworte =
      neuerFall ? EingabeOptionsworte(zeile) : std::exchange(OffeneOptionsworte_, {});

  // The chart from the line; the therapies are tested against the findings.
  // Nothing of the case before stays in the chart: a line without therapies
  // empties the therapy lists (a therapy still shown there would go into the
  // model with the next pick of a finding), and the standard care and the
  // alternatives of the last result wait for the result of this line.
  KuerzelsatzAnpassen(befunde);
  ErfassungLeeren(Erfassung);
  BefundeSetzen(befunde);
  if (!ZahnreiheTextIstLeer(therapien)) TherapienSetzen(therapien, &befunde);
  else TherapienSetzen(ZahnreiheVerbinden(Tplan{}, '+'), nullptr);
  ErgebnisAnzeigeLeeren();

  // Repair words: the window plans no repairs. The chart shows the case, the
  // line stays as typed, and no hint of the case before is at hand.
  if (EingabeMitReparatur(zeile)) {
    Meldungsantwort_ = Tmotor{};
    GROBER_FEHLER = NurReparaturText();
    MeldungAnzeigen();
    ErgebnislosEnden();
    return;
  }

  // A code the chart does not know, one that would run past the last tooth
  // of its jaw, a mark no code stands before, or an unknown code a later
  // group replaced: the engine judges the line as it stands, for the chart
  // would drop the code and calculate another case. Its message ends the
  // road, the line stays as it stands.
  if ((KuerzelAusserhalbDesSchemas(befunde, therapien) || EingabeMitUebergangenemWort(zeile)) &&
      FremdeKuerzelMelden(zeile))
    return;

  // The line as the chart writes it; nothing to calculate when it is blank.
  const std::string planzeile = PlanZeile(Erfassung, NeueKuerzelAktiv);
  EingabeSetzen(Text(planzeile));
  if (IstLeer(planzeile)) {
    ErgebnislosEnden();
    return;
  }

  Tmotor r1, r2;
  std::string meldung;

  // Therapy proposal: only when the chart holds no therapy.
  if (IstLeer(TherapieZeile(Erfassung))) {
    const std::string anfrage = PlanZeile(Erfassung, false) + kKzv;
    if (MotorAnfrage(anfrage, r1, meldung)) {
      if (!r1.REP.empty() && r1.ALT_OK.empty() && r1.ALT_UK.empty()) {
        // Only repairs and no alternative: the program plans no repairs.
        // The answer's hints stay at hand.
        Meldungsantwort_ = r1;
        GROBER_FEHLER = NurReparaturText();
        MeldungAnzeigen();
        ErgebnislosEnden();
        return;
      }
      TherapielistenSetzen(r1);
      TherapienSetzen(r1.therapieplan, nullptr);
      EingabeSetzen(Text(PlanZeile(Erfassung, NeueKuerzelAktiv)));
      K_hinweis->setEnabled(!IstLeer(r1.bem_ok + r1.bem_uk));
    } else if (!IstLeer(meldung)) {
      GROBER_FEHLER = meldung;
      MeldungAnzeigen();
      ErgebnislosEnden();
      return;
    }
  }

  // Proposal for changed findings: only after an earlier full calculation
  // whose findings differ from the chart's. Not in a run after a therapy
  // correction: its calculation has put the proposal for these findings in
  // already, and the correction is the answer to it.
  if (!korrekturlauf && !ZahnreiheTextIstLeer(LetzterBefundSchluessel_) &&
      !GleichOhneFall(BefundSchluessel(Erfassung), LetzterBefundSchluessel_)) {
    const std::string neuerSchluessel = BefundSchluessel(Erfassung);
    const std::string anfrage = BefundZeile(Erfassung, false) + kKzv + Optionen_;
    if (MotorAnfrage(anfrage, r2, meldung)) {
      if (!IstLeer(r2.meldung)) {
        // The message ends the calculation; the answer's hints (which the
        // message may point to) stay at hand.
        Meldungsantwort_ = r2;
        GROBER_FEHLER = r2.meldung;
        PositionenMarkieren(r2.markierung);
        MeldungAnzeigen();
        ErgebnislosEnden();
        return;
      }
      if (ZahnreiheTextIstLeer(r2.therapieplan)) {
        ErsteAlternativenSetzen(r2);
      } else {
        TherapielistenSetzen(r2);
        VorschlagEinsetzen(r2.therapieplan, LetzterBefundSchluessel_, neuerSchluessel);
      }
      EingabeSetzen(Text(PlanZeile(Erfassung, NeueKuerzelAktiv)));
    } else if (!IstLeer(meldung)) {
      // The message stays on the pages of the full calculation below.
      GROBER_FEHLER = meldung;
      MeldungAnzeigen();
    }
  }

  // Full calculation.
  const std::string gerechnet = PlanZeile(Erfassung, false);
  const std::string anfrage = gerechnet + kKzv + Optionen_;
  if (!MotorAnfrage(anfrage, r1, meldung)) {
    GROBER_FEHLER = IstLeer(meldung) ? BerechnungsFehlerText() : meldung;
    MeldungAnzeigen();
    ErgebnislosEnden();
    return;
  }
  Ergebnis = r1;
  HinweiseZuerst = r1.peng_ok || r1.peng_uk;

  if (!IstLeer(r1.meldung)) {
    // A message of the engine: shown, and the result is shown as well.
    GROBER_FEHLER = r1.meldung;
    PositionenMarkieren(r1.markierung);
    MeldungAnzeigen();
  } else if (!IstLeer(r1.therapiekorrektur)) {
    // A therapy correction goes into the chart, and the chart's case is
    // calculated again at once, so that the page, the chart and what is
    // handed back answer the same case. A correction that leaves the case
    // as it was calculated needs no new run. Corrections that go on changing
    // the case are ended by the count of the calculation: no result.
    TherapienSetzen(r1.therapiekorrektur, nullptr);
    EingabeSetzen(Text(PlanZeile(Erfassung, NeueKuerzelAktiv)));
    if (PlanZeile(Erfassung, false) != gerechnet) {
      if (KorrekturZaehler_ >= kKorrekturlaeufe) {
        GROBER_FEHLER = KorrekturOhneEndeText();
        MeldungAnzeigen();
        ErgebnislosEnden();
        return;
      }
      ++KorrekturZaehler_;
      OffeneOptionsworte_ = optionsworte;
      KorrekturLauf_ = true;
      K_rechnenClick();
      return;
    }
  }

  // The result: pages, chart, alternatives, option boxes, picture, marks.
  ErgebnisAnzeigen();
  ErgebnisZeileSetzen(r1.zeigeplan);
  TherapielistenSetzen(r1);
  AlternativenAnzeigen(r1);
  KaestchenSetzen(r1);
  BildKiefer_ = BildKieferWaehlen(r1.therapieplan);
  BildAnsicht_ = 3;
  BildAnzeigen(PlanZeile(Erfassung, false));
  K_hinweis->setEnabled(!IstLeer(r1.bem_ok + r1.bem_uk));
  ArtFarbenSetzen(Ergebnis.artdesze);
  if (!IstLeer(r1.elongationen)) PositionenMarkieren(r1.elongationen);
  EndKronenMarkieren(r1.therapieplan);
  LetzterBefundSchluessel_ = BefundSchluessel(Erfassung);
  // A value of the hand-over file that this calculation dropped or changed
  // at a tooth the user has not entered: named and held.
  GeaenderteWerteHalten();
  // A message that comes without a calculated case (an input the engine
  // refused) leaves nothing to hand back.
  // Nor does a case with a value of the hand-over file the user has not
  // entered yet: its tooth was calculated as healthy.
  if (K_fertig->isVisible() && Rueckgabefaehig(r1) && !ZaehneOffen()) RueckgabeFreigeben();

  // The typed option words that this result allows: their boxes ticked, and
  // the case calculated with them.
  if (OptionsworteUebernehmen(optionsworte)) OptionKlick();
}

void TF_Plavo::MeldungUndMarkenLeeren() {
  GROBER_FEHLER.clear();
  Meldungsantwort_.reset();
  PositionenZuruecksetzen();
  ArtFarbenZuruecksetzen();
}

void TF_Plavo::SchemaGeaendert() {
  const std::string zeile = PlanZeile(Erfassung, NeueKuerzelAktiv);
  const bool anderer = Getrimmt(zeile) != Getrimmt(SchemaZeile_);
  EingabeSetzen(Text(zeile));
  if (!anderer) return;
  // The result on show belongs to the case before: it goes as at the start
  // of a calculation, and the viewer shows the code table until the case is
  // calculated. The findings key of the last calculation stays, so that the
  // next one proposes therapies for the findings changed here.
  MeldungUndMarkenLeeren();
  Meldungsantwort_ = Tmotor{};
  ErgebnisAnzeigeLeeren();
  OhneErgebnis_ = true;
  KuerzelListeAnzeigen();
  K_hinweis->setEnabled(false);
  HinweisBildSetzen(1);
  EingabeBildZeigen();
}

bool TF_Plavo::FremdeKuerzelMelden(const std::string& zeile) {
  Tmotor antwort;
  std::string meldung;
  const bool gelesen = MotorAnfrage(Getrimmt(zeile) + kKzv, antwort, meldung);
  if (gelesen) meldung = antwort.meldung;
  // The engine knows every code of the line: the chart takes what it can.
  if (IstLeer(meldung)) return false;
  Meldungsantwort_ = gelesen ? antwort : Tmotor{};
  GROBER_FEHLER = meldung;
  if (gelesen) PositionenMarkieren(antwort.markierung);
  MeldungAnzeigen();
  ErgebnislosEnden();
  return true;
}

void TF_Plavo::ErgebnislosEnden() {
  EingabeBildZeigen();
  KaestchenLeeren();
  RueckgabeSperren();
  // What the road changed of the hand-over file's values on its way (a
  // proposal, a correction) is named even though nothing was calculated.
  GeaenderteWerteHalten();
}

void TF_Plavo::RueckgabeSperren() {
  Rueckgabesperre_.Sperren();
  if (K_fertig != nullptr && !K_fertig->isHidden()) K_fertig->setEnabled(false);
}

void TF_Plavo::RueckgabeFreigeben() {
  Rueckgabesperre_.Freigeben();
  K_fertig->setEnabled(true);
}

bool TF_Plavo::NutzerZahn(int position) const { return Rueckgabesperre_.NutzerZahn(position); }

bool TF_Plavo::GeaenderteWerteHalten() {
  if (!Rueckgabesperre_.Aktiv()) return false;
  // Each such value is named as long as it stays so, also when its tooth
  // was held by an earlier calculation.
  std::vector<tZahnAbweichung> gehalten;
  std::string maske(32, ' ');
  for (const tZahnAbweichung& w : UebergabeAbweichungen(Erfassung)) {
    if (!Rueckgabesperre_.Halten(w.position, w.befund, w.schema)) continue;
    gehalten.push_back(w);
    maske[static_cast<std::size_t>(w.position - 1)] = 'X';
  }
  if (gehalten.empty()) return false;
  const std::string text = GeaenderteWerteText(gehalten);
  GROBER_FEHLER = IstLeer(GROBER_FEHLER) ? text : GROBER_FEHLER + "<br>" + text;
  PositionenMarkieren(maske);
  MeldungAnzeigen();
  OffeneZaehneAnzeigen();
  RueckgabeSperren();
  return true;
}

bool TF_Plavo::Rueckgabefaehig(const Tmotor& antwort) {
  return IstLeer(antwort.meldung) || !antwort.FEZ.empty() || !antwort.BEMA_Pflicht.empty() ||
         !antwort.GOZ_ZE.empty();
}

void TF_Plavo::UebergabeModusStarten(const std::string& befunde, const std::string& therapien) {
  // The reader left out every value that is not exactly one code of the
  // chart's lists at its tooth, or that reading passes over; the message
  // below names them and marks their teeth, which stay open until the user
  // enters them in the chart.
  const std::vector<tUngelesenerWert>& ungelesen = UebergabeUngelesen();
  // The hand-back writes to the file from here on; what the chart takes of
  // it is the file's until the user changes it.
  Rueckgabesperre_.Starten(befunde, therapien);
  std::string maske(32, ' ');
  for (const tUngelesenerWert& w : ungelesen) {
    if (w.position < 1 || w.position > 32) continue;
    Rueckgabesperre_.Oeffnen(w.position, w.befund);
    maske[static_cast<std::size_t>(w.position - 1)] = 'X';
  }
  // The chart offers the code set that holds the hand-over's findings.
  KuerzelsatzAnpassen(befunde);
  // The chart from the hand-over, the therapies as they are.
  BefundeSetzen(befunde);
  if (!ZahnreiheTextIstLeer(therapien)) TherapienSetzen(therapien, nullptr);
  EingabeSetzen(Text(PlanZeile(Erfassung, NeueKuerzelAktiv)));
  // The hand-back button instead of the saved lines.
  // Disabled until a calculation of the case on screen has completed.
  K_fertig->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  K_fertig->setEnabled(false);
  K_fertig->show();
  RueckgabeSperren();
  k_sichern->hide();
  K_such->hide();
  if (!IstLeer(PatientText)) _Patient->setText(Text(PatientText));
  OffeneZaehneAnzeigen();
  // Values left out: named, and nothing calculated or handed back until the
  // user calculates the case. Else a full calculation at once.
  if (!ungelesen.empty()) {
    GROBER_FEHLER = UebergabeKuerzelText(ungelesen);
    PositionenMarkieren(maske);
    MeldungAnzeigen();
    ErgebnislosEnden();
    return;
  }
  // Nothing the chart takes: nothing to calculate, and said so.
  if (IstLeer(PlanZeile(Erfassung, NeueKuerzelAktiv))) {
    GROBER_FEHLER = UebergabeOhneBefundText();
    MeldungAnzeigen();
    ErgebnislosEnden();
    return;
  }
  K_rechnenClick();
}

bool TF_Plavo::ZahnOffen(int position) const { return Rueckgabesperre_.ZahnOffen(position); }

bool TF_Plavo::ZaehneOffen() const { return Rueckgabesperre_.ZaehneOffen(); }

void TF_Plavo::ZahnEingegeben(int position, bool befund) {
  if (position < 1 || position > 32) return;
  Tplan befunde, therapien;
  BefundeJePosition(Erfassung, befunde);
  TherapienJePosition(Erfassung, therapien);
  if (!Rueckgabesperre_.Eingegeben(position, befund, befunde[position], therapien[position])) return;
  PositionZuruecksetzen(position);
  OffeneZaehneAnzeigen();
}

void TF_Plavo::OffeneZaehneAnzeigen() {
  QStringList zaehne;
  for (int p = 1; p <= 32; ++p) {
    if (!ZahnOffen(p)) continue;
    zaehne << QString::number(PositionZuZahn(Position(p)));
    PositionMarkieren(p);
  }
  const QString hinweis = QStringLiteral("Ergebnisse an das Praxisprogramm übergeben und beenden");
  const bool warZuSehen = !_Offen->isHidden();
  const QString textVorher = _Offen->text();
  if (zaehne.isEmpty()) {
    _Offen->clear();
    _Offen->hide();
    K_fertig->setToolTip(hinweis);
  } else {
    const QString liste = zaehne.join(QStringLiteral(", "));
    _Offen->setText(QStringLiteral("Bitte im Zahnschema eingeben: Zahn %1").arg(liste));
    _Offen->show();
    K_fertig->setToolTip(hinweis + QStringLiteral("<br>Erst möglich, wenn diese Zähne im Zahnschema eingegeben "
                                                  "sind (aus der Übergabedatei nicht übernommen): %1")
                                       .arg(liste));
    RueckgabeSperren();
  }
  // The viewer makes room for the line as high as its text needs, or takes
  // it back.
  if ((warZuSehen != !_Offen->isHidden() || textVorher != _Offen->text()) && SchemaGebaut()) AusgabeAnordnen();
}

void TF_Plavo::K_fertigClick() {
  // Never while a value of the file has not been entered: its tooth was
  // calculated as healthy.
  if (IstLeer(start_.UebergabePfad) || ZaehneOffen()) return;
  // Nor before a calculation of the case on screen has completed.
  if (!Rueckgabesperre_.Bereit()) return;
  // Nor while it would write a value of the file changed at a tooth the user
  // has not entered.
  if (GeaenderteWerteHalten()) return;
  // Nor while the input line shows another case than the chart's.
  if (Getrimmt(Ansi(E_ein0->text())) != Getrimmt(SchemaZeile_)) return;
  const QString datei = Dateiname(start_.UebergabePfad);
  bool geschrieben = false;
  tRueckgabeFehler fehler;
  try {
    geschrieben = UebergabeSchreiben(start_.UebergabePfad, Erfassung, Ergebnis, &fehler);
  } catch (const std::exception& e) {
    Meldungsfenster(this, QStringLiteral("Speicherung gescheitert"),
                    QStringLiteral("Fehler bei Rückgabe in „%1“: %2").arg(datei, QString::fromLocal8Bit(e.what())));
    return;
  } catch (...) {
    Meldungsfenster(this, QStringLiteral("Speicherung gescheitert"), QStringLiteral("Fehler bei Rückgabe in „%1“").arg(datei));
    return;
  }
  if (geschrieben) {
    close();
    return;
  }
  QString text;
  switch (fehler.art) {
    case tRueckgabeFehler::Art::zielAbgewiesen:
      // Saved, but not where the practice program looks for the results.
      text = ZielAbgewiesenText(fehler.datei, start_.UebergabePfad);
      break;
    case tRueckgabeFehler::Art::geaendert:
      text = QStringLiteral("Die Übergabedatei „%1“ wurde seit dem Einlesen geändert oder entfernt.\n"
                            "Es wurde nichts gespeichert, damit ihr jetziger Inhalt erhalten bleibt. Bitte "
                            "beenden Sie das Programm und rufen Sie es aus dem Praxisprogramm erneut auf.")
                 .arg(datei);
      break;
    case tRueckgabeFehler::Art::nichtGespeichert:
      text = QStringLiteral("Speicherung/Rückgabe nicht möglich: „%1“ %2.")
                 .arg(Dateiname(fehler.datei), QString::fromUtf8(fehler.ursache));
      break;
    case tRueckgabeFehler::Art::nichtsGelesen:
    case tRueckgabeFehler::Art::keiner:
      text = QStringLiteral("Speicherung/Rückgabe nicht möglich: aus „%1“ wurde kein Befund gelesen.").arg(datei);
      break;
  }
  Meldungsfenster(this, QStringLiteral("Fehler bei Rückgabe"), text);
}

void TF_Plavo::K_exitClick() { close(); }
