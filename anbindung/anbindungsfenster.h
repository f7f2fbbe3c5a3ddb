// The window of the hand-over demonstration: the user chooses a finding file
// ("Befunddatei auswählen"); its INI text gets [Programm] "Aufruf" set to the
// result file and is copied into the per-user folder; "Übergabe an Plavo"
// saves the (possibly edited) text and starts the main program with the copy
// as its argument; the timer UHR polls every second for the result file,
// takes it over by renaming it, shows it and stops; the file this start
// of the program was given, and a file that a later start hands in, is
// taken over and shown at once, by a tick of its own. A result file lying there when a hand-over starts, or when the
// window is made, is not that hand-over's result: it is kept as an older result
// (AltesErgebnisBeiseitelegen) and the user is told. While a hand-over runs
// (its main program not ended, its result not taken over) no other one
// starts. A result file the main program cannot write (something other than
// a file lies there) is reported and ends the polling; the hand-over still
// runs until its main program ends, which then keeps its results in the
// hand-over file. A copy holding such results is never written over: a new
// copy goes under the next free name (KopieWaehlen). A file that a later
// start of the program hands in is never taken as a running hand-over's
// result: it is refused while one runs.
//
// Texts in the window are the files' characters, in the encoding a file's
// byte-order mark selects (UTF-8, UTF-16 LE or BE), else as Windows-1252
// bytes. The copy for the main program is written in the chosen file's
// encoding, with its mark, holding every character the text area holds
// (bytes that are no character, invalid UTF-8 or a lone surrogate, show and
// are written as U+FFFD); in a file without a mark, characters the code
// page lacks become "?". Paths are the file system's bytes. Every failure to
// read or write a file is shown through `Dialoge::meldung`, naming the file
// and the cause, and leaves the window usable. Main thread only.
#pragma once

#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "anbindung/einzelinstanz.h"
#include "anbindung/programmaufruf.h"
#include "anbindung/uebergabekopie.h"
#include "anbindung/uebernahme.h"
#include "platform/dateikodierung.h"

// What the window asks of the user; tests replace both.
struct Dialoge {
  // A message box with a caption and a text.
  std::function<void(QWidget* eltern, const QString& titel, const QString& text)> meldung;
  // The open dialog for finding files, starting in `ordner`; empty when cancelled.
  std::function<QString(QWidget* eltern, const QString& ordner)> dateiWaehlen;
};

// A message box with a caption and a text. On a platform that shows no
// screen ("offscreen") no one could close it: the message goes to the
// standard error output instead ("anbindung: CAPTION: TEXT", one line).
void MeldungZeigen(QWidget* eltern, const QString& titel, const QString& text);

// MeldungZeigen and the open dialog of BefunddateiWaehlen.
Dialoge StandardDialoge();

// The head of the message that a start's file was not handed over: "Datei
// nicht übergeben:", a line break and the path between „ and “ (blanks at
// its ends show; control characters, a tab, as U+FFFD); the cause follows.
QString NichtUebergeben(const std::string& pfad);

class TForm1 : public QWidget {
 public:
  // Builds the window and runs FormCreate: reads the installation folder from
  // the configuration (InstallationSuchen: the user's file first, then the
  // system's); when it is missing, the message "Installationsfehler:" names
  // the files looked in and Installiert() is false (the program then ends).
  // Label2 names the file that gave the folder. The timer UHR runs from here
  // on. A result file lying there is then set aside as an older result and
  // the user told (one that cannot be set aside is reported, nothing is
  // written over it and the timer stops). Then `aufruf`, the file this
  // start was given as the start read it (an empty path: none), is refused
  // when the main program would refuse its bytes (UebergabetextUrsache,
  // with the same cause), else copied over the result file and taken over
  // and shown at once by a tick of its own, so that it is taken over before
  // any later start is answered (a later start would set it aside as an
  // older result). A file that is refused, cannot be copied or that tick
  // cannot take over (a folder that is not empty or another user's file in
  // the place of "ANBINDUNG.TMP", a rename the folder forbids) is named with
  // the cause and taken out of the result file again, so it is never set
  // aside later as an older result; StartdateiUebernommen() is then false.
  explicit TForm1(Dialoge dialoge = StandardDialoge(), QWidget* eltern = nullptr, Startdatei aufruf = {});

  bool Installiert() const { return installiert_; }
  // Whether the file this start was given was taken over and shown (true
  // when there was none); the start ends when it was not.
  bool StartdateiUebernommen() const { return startdateiUebernommen_; }

  // "Befunddatei auswählen": asks for a file, then BefunddateiUebernehmen.
  void Button2Click();
  // The steps after the dialog, with the chosen file's path (file system's
  // bytes): shows the text with "Aufruf" set, writes the copy, enables
  // Button1 (unless a hand-over runs) and prepares the call. A copy of that
  // name that holds results is kept, the new copy written under the next
  // free name and the user told. A file that cannot be read or a copy that
  // cannot be written is reported and changes nothing else.
  void BefunddateiUebernehmen(const std::string& gewaehlt);
  // "Übergabe an Plavo": saves Memo1 to the copy (when the copy holds
  // results by now, under the next free name, which the call then names),
  // sets a result file lying there aside as an older result and starts the
  // main program; on success the timer runs and the hand-over runs (Button1
  // disabled, its tip saying why), else "Programmausführung gescheitert!". A
  // result set aside and a new copy's name are reported after the start; a
  // result that cannot be set aside is reported and nothing is started. Does
  // nothing while a hand-over runs.
  void Button1Click();
  // One tick of UHR. A result taken over ends the running hand-over and
  // shows under its call (Label1); so does its program's end without a
  // result (Button1 enabled again). A result file that can never be taken
  // over is reported once and no result is polled for any more: without a
  // hand-over the timer stops; with one, the ticks only watch its program,
  // whose end ends the hand-over and stops the timer. The tick's messages
  // show after it has ended, so that no tick holds the busy mark while a
  // message box is open: a later start answered meanwhile gets a tick of
  // its own.
  void UHRTimer();
  // A later start asked for the window: restored and raised.
  void Zeigen();
  // A later start asked for the window (Zeigen) and handed in `datei` (its
  // argument file's path and the bytes that start read; an empty path:
  // none); the answer tells that start whether the file was taken over and
  // shown. Bytes the main program would refuse are refused with its cause
  // (UebergabetextUrsache). While a hand-over runs the file is no result of
  // it: it is refused and nothing is written.
  // Otherwise it is copied over the result file, after a result lying there
  // was set aside as an older result (which the window reports once the
  // answer is given), and taken over and shown at once by a tick of UHR,
  // also after an earlier take-over stopped the timer (SofortUebernehmen);
  // the answer follows that tick. A file that cannot be copied, an older
  // result that cannot be set aside, or a take-over that cannot be done
  // (a folder that is not empty or another user's file in the place of
  // "ANBINDUNG.TMP", a rename that fails) refuses it; a file the tick could
  // not take over is taken out of the result file again, so it is never
  // set aside later as an older result. So does it while a message box of
  // the window is open. The answer's message says why a file was refused;
  // the window shows none of it. Never throws.
  Annahme WeitererStart(const Startdatei& datei);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QTimer* UHR = nullptr;

  const std::string& UebergabeDatei() const { return uebergabeDatei_; }
  const std::string& ProgrammDatei() const { return programmDatei_; }
  const std::string& ProgrammOrdner() const { return programmOrdner_; }
  bool UebergabeLaeuft() const { return uebergabeLaeuft_; }

 private:
  void FormCreate();
  // Places Label2 at the height its caption needs, and the buttons and the
  // text area below it.
  void KopfAnordnen();
  void Melden(const QString& titel, const QString& text);
  // Runs a handler; what it throws is shown in a message box.
  void Sicher(const std::function<void()>& handler);
  // Memo1's lines, each ended by CR LF, in the form of the copy's encoding
  // (Windows-1252 for a copy without a byte-order mark, characters it lacks
  // becoming "?"; else UTF-8).
  std::string MemoText() const;
  // The copy's bytes for a text in the form of MemoText: in the chosen
  // file's encoding, with its byte-order mark.
  std::string KopieBytes(std::string_view text) const;
  // Writes `text` as the copy for the copy path `kopie` (under the name
  // KopieWaehlen gives) and notes it as written. The path written; empty
  // when nothing was written, which is reported.
  std::string KopieSchreiben(const std::string& kopie, const std::string& text);
  // The copy handed over from now on, and the call that hands it over.
  void UebergabeDateiSetzen(const std::string& datei);
  // Tells the user that `gehalten` holds results and is kept, and that
  // `neu` is the copy handed over.
  void NeueKopieMelden(const std::string& gehalten, const std::string& neu);
  // Sets a result file lying there aside; one that cannot be is reported,
  // `folge` saying what follows from it.
  Beiseitelegung AltesErgebnisWegraeumen(const QString& folge);
  // The message that a result file lying there cannot be set aside (`alt`
  // says why), `folge` saying what follows from it.
  static QString NichtBeiseiteText(const std::string& aus, const Beiseitelegung& alt, const QString& folge);
  // Writes the bytes of `datei` over the result file after a result lying
  // there was set aside into `alt`. Empty when written, else the message;
  // nothing is written when the older result cannot be set aside.
  QString AlsErgebnisSchreiben(const Startdatei& datei, Beiseitelegung& alt);
  // The message that refuses a start's file whose bytes the main program
  // refuses; empty when it takes them.
  static QString TextAbgelehnt(const Startdatei& datei);
  // A start's file written over the result file (AlsErgebnisSchreiben) and
  // taken over and shown at once (SofortUebernehmen), the tick's messages
  // put into `meldungen`. Empty when shown; else the message naming the
  // file and the cause, the file taken out of the result file again and
  // `meldungen` emptied.
  QString DateiUebernehmen(const Startdatei& datei, Beiseitelegung& alt, QList<std::pair<QString, QString>>& meldungen);
  // Shows a message from the event loop, after the handler that has it has
  // returned.
  void SpaeterMelden(const QString& titel, const QString& text);
  // Starts UHR and runs one tick now, which takes the result file over and
  // shows it; the tick's messages go into `meldungen` (caption, text). The
  // tick's outcome.
  Uebernahme SofortUebernehmen(QList<std::pair<QString, QString>>& meldungen);
  // One tick with its messages put into `meldungen` (caption, text) instead
  // of shown. Its outcome.
  Uebernahme TickenGesammelt(QList<std::pair<QString, QString>>& meldungen);
  // One tick of UHR (UHRTimer); its outcome, `keine` when it took nothing
  // (or a tick is still running).
  Uebernahme Ticken();
  // Tells the user, `satz` first, under which name a result was set aside.
  void BeiseitegelegtMelden(const Beiseitelegung& alt, const QString& satz);
  // Label1: the heading and the call, shortened to the label's width.
  void Label1Setzen(const std::string& aufruf);
  // No hand-over runs any more; Button1 is enabled when a copy is ready.
  void UebergabeBeenden();

  Dialoge dialoge_;
  bool installiert_ = false;
  Startdatei aufruf_;  // the file this start was given
  bool startdateiUebernommen_ = true;
  bool uebergabeLaeuft_ = false;
  Programmlauf lauf_;        // the running hand-over's main program
  std::string laufAufruf_;   // and its call
  std::string laufDatei_;    // and its copy
  bool nurProgrammBeobachten_ = false;  // no result polled for, only its program's end
  bool uhrBeschaeftigt_ = false;  // the timer's busy mark
  QList<std::pair<QString, QString>>* gesammelt_ = nullptr;  // where Melden puts messages instead
  plattform::Dateikodierung kopieKodierung_ = plattform::Dateikodierung::ansi;  // the chosen file's
  QString ladenOrdner_;           // the open dialog's folder
  std::string programmOrdner_;
  std::string programmDatei_;
  std::string programmParameter_;
  std::string aufrufAnzeige_;
  std::string uebergabeDatei_;
  std::string kopieBasis_;  // the copy path of the chosen file, before any free name
  GeschriebeneKopien geschriebeneKopien_;
};
