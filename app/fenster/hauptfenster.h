// The main window of plavo3: the tooth chart at the top, the jaw picture at
// the lower left, the input line with the result viewer at the lower right
// and the column of command buttons at the right edge.
//
// Start-up: the window is created hidden, shown with the about page, and
// 108 ms after the last size change the layout tick builds the chart, closes
// the splash window and starts either the hand-over mode (chart filled from
// the hand-over text) or the ordinary mode (saved input lines loaded).
// Chart arrays are indexed by chart position 1..32 (index 0 is unused).
// Main thread only.
#pragma once

#include "app/erfassung.h"
#include "app/rueckgabesperre.h"
#include "app/fenster/kurzzeile.h"
#include "app/fenster/schemamasse.h"
#include "engine/driver/ergebnis.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QImage;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QTimer;
class QToolButton;
class TF_Schild;

// The pages of the result viewer, as Ansicht() names them; 0 before the
// first page.
namespace Seite {
inline constexpr int Impressum = 2;   // about page
inline constexpr int Ergebnis = 3;    // subsidies with bonus, BEMA and GOZ tables
inline constexpr int Kuerzel = 5;     // finding codes of the active set
inline constexpr int Meldung = 6;     // red message page
inline constexpr int Hinweise = 7;    // hints of the last calculation
inline constexpr int Uebersicht = 8;  // overview of all subsidy numbers
}  // namespace Seite

// What the start of the process found before the main window exists.
struct Startdaten {
  std::string UebergabePfad;     // the first argument exactly as given, when not empty
  std::string UebergabeText;     // its bytes as read; empty after a failure
  bool UebergabeFehler = false;  // no such file, or reading failed twice
  // Why it failed, following the file's name in the message: "ist nicht
  // vorhanden", "ist keine Datei", a cause of reading (LesefehlerUrsache) or
  // of the text (UebergabetextUrsache: "ist leer", "enthält ein Nullzeichen
  // und ist keine Textdatei", "enthält keinen Abschnitt").
  std::string UebergabeUrsache;
  // What the start put back of an interrupted write of the file and of the
  // result file its "Aufruf" names, or could not put back of the latter
  // (UTF-8 sentences for the user, UnterbrochenesSchreibenBeheben); shown
  // before the window.
  std::vector<std::string> Wiederhergestellt;
};

// Reads the hand-over file named by the first command-line argument (empty:
// nothing), taken exactly as given: blanks and tabs at its ends are parts of
// the name, as the file system takes them. One failed read is retried after
// 432 ms. A file that is no hand-over text (blank, without any section,
// holding a NUL), and an argument naming no file, fail like an unreadable
// one: the window then shows the red page naming the path as given between
// „ and “, and why (UebergabeUrsache). Before it is read, the old bytes of
// a write of it that was killed midway are put back (Wiederhergestellt);
// a file whose old bytes cannot be put back may be torn and fails with the
// cause. Once it is read, the same is done for the result file its
// "Aufruf" names (UebergabeErgebnisdatei), before anything reads or writes
// that file; what cannot be put back there is named in Wiederhergestellt.
Startdaten StartdatenLesen(int argc, char** argv);

class TF_Plavo : public QWidget {
 public:
  // The splash window (may be null) is closed and freed by the first layout
  // tick, which then takes the hand-over text (once per run).
  TF_Plavo(const Startdaten& start, TF_Schild* schild, QWidget* eltern = nullptr);
  ~TF_Plavo() override;

  // Restores the window rectangle from "left,top,width,height" (the client
  // area, as FensterPositionSpeichern stores it); any other count of items
  // is ignored. A rectangle partly off the work area of its screen (the
  // primary one when it lies on none) is moved wholly onto it, frame
  // included as far as the window system has told it (FensterAufFlaeche).
  void FensterPositionSetzen(const std::string& text);
  // Stores the client area's rectangle (geometry()) under "POSITION" in the
  // settings store (not while the program itself places the window or before
  // the first layout).
  void FensterPositionSpeichern();
  // The frame the window system draws around the client area (the title bar
  // above it), as far as it has told it: nothing before the window is shown,
  // and with some window managers not until a while after. Once it is known,
  // or when it changes, the window is moved wholly onto the work area with
  // it, title bar included.
  virtual QMargins Rahmen() const;

  // The layout tick: the form and the chart, then the end of the start-up.
  void UHR_anordnenTimer();
  // The rest of the form and the chart itself.
  void FensterAnordnen();
  void BildBereichAnordnen();
  void SchemaAufbauen();

  // The about page in the viewer (Seite::Impressum); it also places the
  // viewer below the patient line.
  void ImpressumAnzeigen();
  // The top of the viewer: the bottom of the input line plus the height of
  // the patient line, which thus overlaps the viewer by Feinabstand only,
  // and of the line of open positions while it shows (one line or more).
  int AusgabeOben() const;
  // The red message page with GROBER_FEHLER (Seite::Meldung); the hints
  // button is enabled when the hints page has hint texts to show.
  void MeldungAnzeigen();

  // Marks on tooth-number labels; positions outside 1..32 and masks shorter
  // than 32 characters are ignored. An open position (ZahnOffen) stays
  // marked whatever resets the marks.
  void PositionMarkieren(int position);
  void PositionZuruecksetzen(int position);
  void PositionenZuruecksetzen();
  void PositionenMarkieren(const std::string& maske);
  // Marks the third molars (positions 1, 16, 17, 32) whose therapy in the
  // 32-item comma text begins with "K" (any case); when any is marked, the
  // mask replaces all other marks. A text of fewer than 32 items marks none.
  void EndKronenMarkieren(const std::string& therapien);

  // Colour of a therapy list by kind of care ("g" same kind, "a" other kind,
  // any case; anything else clears it), and the jaw labels "Gleichartig",
  // "Andersartig", "Mischfall". `marken` holds 33 entries, 1..32 used.
  void ArtFarbeSetzen(int position, const std::string& marke);
  void ArtFarbeZuruecksetzen(int position);
  void ArtFarbenZuruecksetzen();
  // Colours all therapy lists and shows the jaw labels from the result's
  // 32-item comma text of kind-of-care marks.
  void ArtFarbenSetzen(const std::string& artdesze);
  void VersorgungsartAnzeigen(const std::array<std::string, 33>& marken);

  // Writes the chart's line into the input field (and disables the
  // hand-back until the next full calculation). The calculation road tells
  // this line from one the user typed.
  void EingabeSetzen(const QString& text);

  // --- Result viewer pages, hints and the screenshot ---
  // The table of the active set's finding codes (Seite::Kuerzel).
  void KuerzelListeAnzeigen();
  // The results of the last full calculation (Seite::Ergebnis), the overview
  // of all subsidy numbers when it lists none (Seite::Uebersicht), the hints
  // first when the answer asks for them, or the message page while a message
  // is pending; the code table while the case was changed in the chart since
  // (SchemaGeaendert).
  void ErgebnisAnzeigen();
  // The hints of the last full calculation, or of the answer whose message
  // ended the calculation (Seite::Hinweise).
  void HinweiseAnzeigen();
  // The answer whose hint texts the hints page shows: the one whose message
  // ended the calculation before its full calculation, else Ergebnis.
  const Tmotor& HinweisAntwort() const;
  // K_hinweis: from the hints page to the results, from any other page to
  // the hints.
  void K_hinweisClick();
  // K_impress: from the about page to the results, from any other page to
  // the about page.
  void K_impressClick();
  // A key released in the viewer: "C" (with or without modifiers) copies the
  // whole page to the clipboard and leaves nothing selected.
  void H_ausKeyUp(int taste);
  // A double click in the viewer: outside the hand-over mode it sets the new
  // code set (from July 2022 or with the marker file) or, on the about page
  // only, switches between the two sets with a message; then it refreshes the
  // finding lists and clears the whole chart input, in every mode.
  void H_ausMouseDouble();
  // The mouse rests on a section of the page, named by the viewer as the
  // tag, a blank and the element's identifier ("td FZ1.1"): a subsidy cell
  // gives the subsidy's hint, the about page the hint on the code-set switch
  // (before July 2022, not in hand-over mode), anything else no hint. The
  // hint is left in the viewer's tool tip (empty: none is shown).
  void H_ausSectionOver(const std::string& abschnitt);
  // The section under the point of the viewer's viewport: "td " and the
  // identifier of the table cell there, "td" for a cell without one, empty
  // outside tables.
  std::string AbschnittAn(const QPoint& punkt) const;
  // The hint of a subsidy number (compared without regard to case) from the
  // last result's subsidy rows; empty when no row has the number.
  std::string FestzuschussHinweis(const std::string& nummer) const;
  // The hint of a subsidy: when the text holds "</b>", everything before the
  // first "</b>" becomes "<b>Festzuschuss " + number + ":"; else the text as
  // it is.
  static std::string FestzuschussHinweisText(const std::string& text, const std::string& nummer);
  // The form of every hint of the window: wrapped into a font element of the
  // page size (Schrift16), at most HinweisBreite pixels wide.
  QString HinweisFormen(const QString& hinweis) const;
  int HinweisBreite() const;
  // K_foto, left button: the screenshot; a failure, or a picture saved where
  // no viewer can be started, is shown in a message box.
  void K_fotoClick();
  // K_foto, right button: the screenshot without the jaw picture, in the
  // plain printing look; the window looks as before afterwards.
  void K_fotoMouseDown(Qt::MouseButton knopf);
  // The image of K_hinweis by its index in the button images: 1 "Info", 9
  // "Currency Euro" (any other index: "Info"). The name is the button's
  // property "bild".
  void HinweisBildSetzen(int bild);
  // The events of the viewer and of the buttons of this block, and the hints
  // of the whole window; run once by the constructor.
  void SeitenEinrichten();

  // --- Calculation road, input line, chart entry and picture ---
  // The engine call of the calculation road (MotorRechnen unless a test wraps
  // it to record the requests). Texts are Windows-1252.
  std::function<bool(const std::string& anfrage, Tmotor& ergebnis, std::string& meldung)> MotorAnfrage;

  // The calculation road for one input line (Windows-1252): up to three
  // engine requests (therapy proposal when the chart holds no therapy,
  // proposal for changed findings, full calculation) and the display of the
  // answer. A blank line starts nothing; a line that cannot be parsed shows
  // the input-error page and leaves the chart as it was.
  // A line other than the one the chart last wrote into the input field is a
  // new case typed by the user: as after clearing, no proposal for changed
  // findings touches its therapies and no alternative counts as chosen. The
  // option words "+okdeck", "+ukdeck", "+okatro" and "+ukatro" in such a line
  // (without regard to case) are judged by the case's own result: the boxes
  // it allows are ticked and the case is calculated once more with them,
  // whatever the boxes allowed before. A line of words beginning with "+" or
  // "@" alone acts on the case shown (OptionszeileAnwenden). A line with
  // repair words (">wdeb") fills the chart with its case and shows the
  // message that the program plans no repairs, without a request; the line
  // stays as typed. A line with a code the chart does not know, or with a
  // code past the last tooth of its jaw ("28 ww.3"), goes to the
  // engine as it stands first (FremdeKuerzelMelden): its message ends the
  // road, the line stays as it stands. Every road that ends without a result
  // clears the option boxes and keeps the hand-back disabled
  // (ErgebnislosEnden); a full calculation enables the hand-back only for an
  // answer that can be handed back (Rueckgabefaehig), and only while no
  // position of the hand-over is open (ZahnOffen). Every other word of the
  // line outside its findings and therapies is dropped.
  // A therapy correction in the answer of the full calculation goes into the
  // chart, and the chart's case is calculated again within the same
  // calculation (without a proposal for changed findings), so the page, the
  // chart and what is handed back always answer the case the chart holds; a
  // correction that leaves the case as it was calculated is shown with its
  // answer. After three such runs a correction that changes the case once
  // more ends the calculation with a message and without a result.
  void Berechnen(const std::string& zeile);
  // Switches the active finding-code set when the findings Zahnreihe holds
  // codes only the other set has, so that the chart's finding lists offer
  // the codes of the case: every road that fills the chart from a line or a
  // hand-over file calls it first. Findings of both sets switch to (or keep)
  // the new set, whose line keeps every code. From July 2022 on
  // NeuerKuerzelsatz stays true; the switch then changes the finding lists
  // only.
  void KuerzelsatzAnpassen(const std::string& befunde);
  // What the start of a calculation takes away: the message and its
  // answer, the marks and the kind-of-care colours.
  void MeldungUndMarkenLeeren();
  // Writes the input line from the chart after the user changed a list of
  // the chart. When that changes the case, nothing of the result before
  // stays on show: message, marks, colours, standard care and alternatives
  // go (as at the start of a calculation), the hints of that result are no
  // longer at hand, the viewer shows the code table (also when asked for
  // the results) and the picture the chart, until the next calculation;
  // the hand-back waits for it. The option boxes stay as they are; the next
  // calculation judges them.
  void SchemaGeaendert();
  // The end of a calculation road that leaves no result: the picture of the
  // chart as it stands, the option boxes cleared (KaestchenLeeren) and the
  // hand-back disabled.
  void ErgebnislosEnden();
  // True when a full calculation's answer can be handed back: it carries no
  // message, or its message comes with a calculated case (subsidies or fee
  // rows). An input the engine refused leaves nothing to hand back.
  static bool Rueckgabefaehig(const Tmotor& antwort);
  // Hands the chart and the last result back into the hand-over file and
  // closes the window; a message box on failure (the window stays open): a
  // refused result target is named with the hand-over file that holds the
  // results, a hand-over file changed since it was read is named and left
  // as it is, a file that cannot be saved is named with the cause. Nothing
  // without a hand-over path, nothing while a position is open (ZahnOffen),
  // nothing before a full calculation of the case on screen has completed
  // (RueckgabeBereit), nothing while a value of the file would be written
  // back changed at a tooth the user has not entered (GeaenderteWerteHalten),
  // and nothing while the input line shows another text than the chart's
  // line.
  void K_fertigClick();
  // True from the end of a full calculation that enabled the hand-back
  // until anything changes the case on screen, its line or its options (the
  // hand-back is then disabled: RueckgabeSperren). False in the ordinary
  // mode and at the start of the hand-over mode, so a hand-over whose case
  // was never calculated (no findings, nothing the chart takes) is never
  // handed back.
  bool RueckgabeBereit() const { return Rueckgabesperre_.Bereit(); }
  // Disables the hand-back until the next completed full calculation.
  void RueckgabeSperren();
  // True when the user has changed the chart position since the hand-over
  // file was read: a pick in its finding or therapy list, a typed line that
  // gives it another finding or therapy than the file's, an alternative
  // that changed its therapy, or clearing the chart.
  bool NutzerZahn(int position) const;
  // The values of the hand-over file the chart took that it no longer holds
  // at a position the user has not changed, or where the chart no longer
  // holds what the user entered (UebergabeAbweichungen: the
  // calculation dropped or changed them, through the test of the therapies
  // against the findings, a therapy correction, the engine's therapy lists
  // or a proposal): each such position is opened (ZahnOffen) in the list of
  // its value's section, named on the message page and marked, and the
  // hand-back stays disabled until the user enters it; the file stays
  // untouched meanwhile. True when it opened one. Nothing outside the
  // hand-over mode.
  bool GeaenderteWerteHalten();
  // Closes the window; nothing is handed back.
  void K_exitClick();

  // --- Values of the hand-over file that the chart did not take ---
  // True while the chart position holds a value the reader left out
  // (UebergabeUngelesen) and the user has not entered it in the chart since
  // the file was read: a pick in the list of the value's own section, the
  // finding list for a [Befund] value, the therapy list for a [Therapie]
  // value, also of the entry shown. Nothing else counts (a pick in the other
  // list, a typed line, a proposal, an alternative, clearing), and no code is
  // compared. While any position
  // is open the hand-back stays disabled (also K_fertigClick writes
  // nothing); each open position stays marked and is named in the line above
  // the result (_Offen) and in the hand-back's hint. A value without a tooth
  // opens no position.
  bool ZahnOffen(int position) const;
  bool ZaehneOffen() const;
  // The line above the result, the hand-back's hint and the marks, from the
  // open positions; the viewer makes room for the line while it shows.
  void OffeneZaehneAnzeigen();

  // The input line and its buttons.
  void K_rechnenClick();
  // Every change of the line's text that the program did not make itself
  // (typing, pasting, a drop, an undo) disables the hand-back until the case
  // is calculated; then the buttons follow the text's blankness.
  void E_ein0Change();
  void E_ein0Enter();
  // Enter starts the calculation; any other key disables the hand-back.
  void E_ein0KeyPress(int taste);
  // Ctrl+A selects, Ctrl+C copies the selection (or the line) trimmed.
  void E_ein0KeyUp(int taste, Qt::KeyboardModifiers umschalter);
  // The saved lines: at most GespeicherteZeilenAnzahl, newest first.
  void K_suchClick();
  void A_einCloseUp();
  void A_ein0Select();
  // Saves the line the input field shows; when that is the line the chart
  // wrote, with the option words of the ticked boxes appended (those it does
  // not hold already), so that choosing it brings the boxes back.
  void k_sichernClick();
  // The line k_sichernClick saves.
  std::string GesicherteZeile() const;
  // True when the text equals a saved line exactly (case-sensitive).
  bool ZeileGespeichert(const std::string& text) const;
  // The saved lines, newest first.
  std::vector<std::string> ZeilenListe() const;
  // Clears the chart input, the result fields, the picture, the alternatives,
  // the option boxes and the last findings key; outside the hand-over mode
  // also the patient label. In the hand-over mode the label keeps the
  // patient of the file the hand-back writes to, and every chart position
  // counts as changed by the user (NutzerZahn).
  void K_loeschClick();
  // The option boxes of a case shown without a result: unticked without
  // their clicks, disabled, and no option words.
  void KaestchenLeeren();
  // The option words of the four check boxes (" +okdeck +ukdeck +okatro
  // +ukatro" for the ticked ones, in that order).
  void OptionenBilden();
  // True when the line holds words (separated by blanks) and each begins
  // with "+" or "@": the four option words (without regard to case) and the
  // words the window drops.
  bool NurOptionsworte(const std::string& zeile) const;
  // Ticks, without starting a calculation, the enabled and unticked boxes
  // whose option words (without regard to case) are among the words; then,
  // when it ticked one, rebuilds the option words. True when it ticked one.
  bool OptionsworteUebernehmen(const std::vector<std::string>& worte);
  // A line of option words alone: the input field shows the chart's line
  // again, and the words tick the boxes the case shown allows; when one was
  // ticked, the case is calculated with it, as its click would do. Any other
  // word beginning with "+" or "@" is dropped.
  void OptionszeileAnwenden(const std::string& zeile);
  void X_DeckOKClick();
  void X_DeckUKClick();
  void X_AtroOKClick();
  void X_AtroUKClick();

  // --- Chart entry and filling (positions are chart positions 1..32) ---
  // The finding codes offered at the position by the set active for display
  // (NeueKuerzelAktiv), sorted by the platform collation without regard to
  // case, each once, the empty entry " " first; one code a line.
  std::string BefundListeText(int position) const;
  // Refills the finding lists of the 32 positions from the code set active
  // for display.
  void BefundListenAktualisieren();
  // Sets a therapy list's items from a comma list (sorted, once each, with
  // the blank entry " "), keeping the code shown selectable.
  void TherapieListeSetzen(QComboBox* liste, const std::string& kommaliste);
  // The change events of the finding and therapy lists of a position. A
  // pick of the entry the position already holds (the therapy code it holds;
  // the finding it holds, or the empty entry where it holds none, while the
  // therapy list shows the therapy it holds) leaves the case as it is.
  void B_befChange(int position);
  void T_terChange(int position);
  // The user picked an alternative of the upper or lower jaw.
  void A_terOKChange(int index);
  void A_terUKChange(int index);
  // Filling from code (the change events leave the model alone meanwhile).
  // Texts with fewer than 32 items count as empty at every position.
  void BefundeSetzen(const std::string& befunde);
  // `befunde` null: the therapies are taken as they are; else they are
  // tested against the findings first.
  void TherapienSetzen(const std::string& therapien, const std::string* befunde);
  void VorschlagEinsetzen(const std::string& plan, const std::string& alterSchluessel,
                          const std::string& neuerSchluessel);
  // 16 codes in jaw order (lower jaw: entry k is chart position 33 - k).
  void AlternativeOKSetzen(const std::string& therapie16);
  void AlternativeUKSetzen(const std::string& therapie16);
  void ErsteAlternativenSetzen(const Tmotor& ergebnis);
  void TherapielistenSetzen(const Tmotor& ergebnis);
  void AlternativenAnzeigen(const Tmotor& ergebnis);
  void KaestchenSetzen(const Tmotor& ergebnis);
  void ErgebnisZeileSetzen(const std::string& regelversorgung);
  // Takes the last result's display out of the chart: the standard-care row
  // emptied, the alternatives lists emptied and hidden, the kind-of-care
  // labels hidden. The chosen alternatives' indexes stay.
  void ErgebnisAnzeigeLeeren();

  // --- Picture ---
  // Shows the picture of the plan line (base codes) for the chosen jaw, or
  // the logo when there is nothing to draw or the picture fails.
  void BildAnzeigen(const std::string& zeile);
  // The therapy view of the chart as it stands, for a calculation that ends
  // without a result: the jaw with more therapies, or the logo when the
  // chart is empty.
  void EingabeBildZeigen();
  // "+uk" when the plan has more therapies in the lower jaw, else "+ok"; a
  // plan without any therapy counts the chart's findings instead, so that a
  // case with nothing planned shows the jaw of its findings. The jaw stays
  // when an alternative was chosen.
  std::string BildKieferWaehlen(const std::string& plan) const;
  void BildKnoepfeSetzen();
  void BildWeiterschalten();
  // The standard care shown on the findings shown, as a plan line.
  std::string RegelZeileBilden();
  void BildZeigen(const QImage& bild);
  void LogoAnzeigen();
  void BildKnopfMarkieren(QLabel* label);
  void BildKnopfZuruecksetzen(QLabel* label);
  void _okBClick();
  void _okRClick();
  void _okZClick();
  void _ukBClick();
  void _ukRClick();
  void _ukZClick();
  void Grafik_PlavoClick();

  // Runs a handler; what it throws is shown in a message box, never passed
  // on to the event loop.
  static void Sicher(const std::function<void()>& handler);
  // Connects a list of the chart (its property "position" set) to its change
  // handler.
  void SchemaListeVerbinden(QComboBox* liste, bool befund);

  // State of the road for tests and the other pages.
  const std::string& Optionen() const { return Optionen_; }
  const std::string& BildKiefer() const { return BildKiefer_; }
  // The last command sent to the picture library.
  const std::string& BildBefehl() const { return BildBefehl_; }
  int BildAnsicht() const { return BildAnsicht_; }
  // The runs the last calculation made after therapy corrections.
  int KorrekturZaehler() const { return KorrekturZaehler_; }
  const std::string& LetzterBefundSchluessel() const { return LetzterBefundSchluessel_; }

  // The answer of the last successful full calculation.
  Tmotor Ergebnis;
  // The chart model.
  tErfassung Erfassung;
  // The last full calculation asks for the hints page first.
  bool HinweiseZuerst = false;
  // The finding-code set valid from 1.7.2022 is active for display.
  bool NeueKuerzelAktiv = false;

  const Schemamasse& Masse() const { return masse_; }
  int Ansicht() const { return Ansicht_; }
  bool SchemaGebaut() const { return Nummernfelder[1] != nullptr; }

  // Controls, named as in the form's design.
  QLineEdit* E_ein0 = nullptr;
  QComboBox* A_ein = nullptr;
  QComboBox* A_ein0 = nullptr;
  QTextBrowser* H_aus = nullptr;
  QLabel* Grafik_Plavo = nullptr;
  QComboBox* A_terOK = nullptr;
  QComboBox* A_terUK = nullptr;
  QCheckBox* X_DeckOK = nullptr;
  QCheckBox* X_DeckUK = nullptr;
  QCheckBox* X_AtroOK = nullptr;
  QCheckBox* X_AtroUK = nullptr;
  QLabel* T_VartOK = nullptr;
  QLabel* T_VartUK = nullptr;
  QLabel* _okZ = nullptr;
  QLabel* _okR = nullptr;
  QLabel* _okB = nullptr;
  QLabel* _ukZ = nullptr;
  QLabel* _ukR = nullptr;
  QLabel* _ukB = nullptr;
  TKurzzeile* _Patient = nullptr;  // whole, or shortened in the middle with the whole text as tip
  // The open positions of a hand-over (ZahnOffen), above the viewer, on as
  // many lines as its teeth need.
  QLabel* _Offen = nullptr;
  QLabel* sLabel1 = nullptr;
  QFrame* S_knopf = nullptr;
  QToolButton* K_rechnen = nullptr;
  QToolButton* K_impress = nullptr;
  QToolButton* K_hinweis = nullptr;
  QToolButton* K_exit = nullptr;
  QToolButton* K_loesch = nullptr;
  QToolButton* K_fertig = nullptr;
  QToolButton* k_sichern = nullptr;
  QToolButton* K_such = nullptr;
  QToolButton* K_foto = nullptr;
  QTimer* UHR_anordnen = nullptr;

  std::array<QLabel*, 33> Nummernfelder{};
  std::array<QComboBox*, 33> Befundfelder{};
  std::array<QLineEdit*, 33> Ergebnisfelder{};
  std::array<QComboBox*, 33> Therapiefelder{};

  std::string GROBER_FEHLER;
  std::string PatientText;
  std::string GespeicherteZeilen;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void FormShow();
  // The window rectangle (client area) moved wholly onto the work area of
  // its screen, with the frame the window has now (FensterAufFlaeche).
  QRect AufBildschirm(const QRect& fenster) const;
  void NummerFeldAnordnen(int position);
  void BefundFeldAnordnen(int position);
  void ErgebnisFeldAnordnen(int position);
  void TherapieFeldAnordnen(int position);
  void UeberschriftAnordnen(QLabel* label, int oben);
  void UebergabeUebernehmen();
  // The patient line, the line of open positions and the viewer below the
  // input field.
  void AusgabeAnordnen();
  // The user picked in the finding list (`befund`) or the therapy list of
  // the position, and the chart took the pick: the tooth is the user's with
  // what the chart holds there now, and a value of that section left out
  // there is open no longer.
  void ZahnEingegeben(int position, bool befund);
  // The values of the hand-over file held back, the teeth the user has
  // entered, and the gate of the hand-back.
  tRueckgabesperre Rueckgabesperre_;
  // The hand-back enabled by a completed full calculation.
  void RueckgabeFreigeben();
  QToolButton* KnopfAnlegen(const char* name, const char* bild, const QString& hinweis);

  Startdaten start_;
  TF_Schild* Schild_ = nullptr;
  bool SchildOffen_ = false;
  int ParameterDB_ = -1;
  bool Groessenaenderung_ = false;
  bool PositionSperre_ = true;
  // The frame the last placement on the work area counted with.
  QMargins rahmenGelegt_;
  void RahmenPruefen();
  bool UebergabeErledigt_ = false;
  bool ersteAnzeige_ = true;
  int Ansicht_ = 0;
  int uhrTag_ = 0;
  Schemamasse masse_;

  // calculation road and chart entry
  void BerechnungVerbinden();
  // A line with a code the chart does not know (KuerzelAusserhalbDesSchemas)
  // or a word the chart would pass over: past the last tooth of its jaw or
  // the repetition limit, a mark without a code, an unknown code replaced,
  // a group whose teeth cannot be read (EingabeMitUebergangenemWort) goes to the
  // engine as it stands, with " @kzv ". When the engine answers
  // with a message (or fails with one), that message is shown with its marks,
  // the road ends without a result (ErgebnislosEnden) and the result is true;
  // the input field keeps the line. False when the engine has no message.
  bool FremdeKuerzelMelden(const std::string& zeile);
  // The chart from the hand-over's findings and therapies, then a full
  // calculation. The values the reader left out (UebergabeUngelesen: not
  // exactly one code of the tooth's list, repeated, without a tooth, in a
  // second section, under a line that begins no readable section) are named
  // on the message page with their teeth marked; nothing is calculated then,
  // and their teeth are open (ZahnOffen) until the user enters them in the
  // chart. A hand-over that gives the chart nothing is said so on the
  // message page, with nothing calculated. The hand-back button shows
  // disabled until a calculation completes.
  void UebergabeModusStarten(const std::string& befunde, const std::string& therapien);
  void BefundListeFuellen(int position);
  void ZeilenSetzen(const std::vector<std::string>& zeilen);
  void AlternativeSetzen(bool oberkiefer, const std::string& therapie16);
  void OptionKlick();
  // The option word of each box, in the order of the option words.
  std::vector<std::pair<const char*, QCheckBox*>> Optionskaestchen() const;
  void BeschriftungKlick(int ansicht, const char* kiefer, bool plan);
  bool Aktualisierung_ = false;
  bool ZeilenGeladen_ = false;
  std::string Optionen_;
  std::string DeckOptionOK_;
  std::string DeckOptionUK_;
  std::string BildKiefer_ = "+ok";
  std::string BildBefehl_;
  int BildAnsicht_ = 0;
  int AlternativeOK_ = -1;
  int AlternativeUK_ = -1;
  // The runs the calculation has made after therapy corrections; set back
  // by every calculation that is not such a run (KorrekturLauf_).
  int KorrekturZaehler_ = 0;
  bool KorrekturLauf_ = false;
  // The option words of a typed case, handed to the run repeated after a
  // therapy correction; empty otherwise.
  std::vector<std::string> OffeneOptionsworte_;
  std::string LetzterBefundSchluessel_;
  // The line the program last wrote into the input field (Windows-1252).
  std::string SchemaZeile_;
  // Set while EingabeSetzen writes the input field.
  bool EingabeVomProgramm_ = false;
  // The answer of a proposal whose message ended the calculation; empty
  // while the message page, if any, belongs to Ergebnis.
  std::optional<Tmotor> Meldungsantwort_;
  // The case was changed in the chart since the last calculation: the
  // viewer has no result to show for it.
  bool OhneErgebnis_ = false;
  // viewer pages
  QObject* seitenFilter_ = nullptr;
};
