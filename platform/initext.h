// An INI text held in memory: sections and keys found without regard to case,
// values as text. Reading takes "[section]" lines (IniKopf) and "key=value"
// lines; blank lines and lines beginning ";" are skipped, as are lines before
// the first section and the text after a header's "]" (IniKopfRest, which
// names what of it could be a value); a line without "=" is a key with an
// empty value; keys and values are trimmed. Writing keeps the order in which
// sections and keys first appeared and ends every line with CR LF, with one
// blank line after each section.
//
// Reading takes time in proportion to the text's length: sections and keys
// are found through an index of their case-folded names, so a text of many
// thousand keys is read as fast per key as a short one. Finding one key takes
// constant time; deleting keys or sections rebuilds the index of what changed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plattform {

// The line without the bytes up to the blank (controls and blanks) at
// either end: how every INI reader here trims lines and names.
std::string_view IniTrimmen(std::string_view zeile);

// The rule of what begins a section, the one every INI reader here follows,
// as the system's profile functions read a header: the line, trimmed, begins
// with "[" and holds a "]"; the section's name is what stands between the
// "[" and the last "]", trimmed; what follows that "]" (a comment, "; vom
// Praxisprogramm") is no part of it. So "[Befund] ; x" begins [Befund],
// "[ Befund ]" too, and "[Befund]]" a section "Befund]". Nothing for any
// other line ("[Befund" without its "]").
std::optional<std::string_view> IniKopf(std::string_view zeile);

// What follows the last "]" of a line IniKopf takes, trimmed, when it could
// carry a value: anything but blanks and a comment (";" and what follows).
// No reader takes it as a value, as the profile functions do not; a reader
// that must account for every value names it. So "[Befund] 19=f" gives
// "19=f", "[Befund]x" "x", "[Befund] x ; y" "x ; y"; "[Befund] ; 19=f",
// "[Befund]\t" and every line that is no header give nothing.
std::string_view IniKopfRest(std::string_view zeile);

// What reading does with a second section of a name already read: its lines
// join the first section's (a later key value replacing an earlier one), or
// the second section is dropped together with its lines (the first section
// of a name wins, the rule of the main program's hand-over file).
enum class DoppelteSektion { zusammenfuehren, verwerfen };

// What reading does with a key that its section already holds: its value
// replaces the earlier one, or its line is kept beside the earlier one
// (reading and writing then find the first; the lines are written back
// both, the rule of the main program's hand-over file).
enum class DoppelterSchluessel { ersetzen, behalten };

// The character set of the text, which decides how names are compared
// without regard to case: Windows-1252 folds the ASCII letters and the
// umlaut bytes (ä/Ä, ö/Ö, ü/Ü); UTF-8 folds the ASCII letters and the
// umlauts' two-byte sequences, and leaves every other byte as it is, so a
// text read as UTF-8 keeps every character. Everything else (lines, trimming,
// comments, brackets) is the same in both.
enum class Zeichensatz { cp1252, utf8 };

class IniText {
 public:
  IniText() = default;
  explicit IniText(std::string_view text, DoppelteSektion doppelt = DoppelteSektion::zusammenfuehren,
                   DoppelterSchluessel schluessel = DoppelterSchluessel::ersetzen,
                   Zeichensatz zeichensatz = Zeichensatz::cp1252) {
    TextSetzen(text, doppelt, schluessel, zeichensatz);
  }

  void TextSetzen(std::string_view text, DoppelteSektion doppelt = DoppelteSektion::zusammenfuehren,
                  DoppelterSchluessel schluessel = DoppelterSchluessel::ersetzen,
                  Zeichensatz zeichensatz = Zeichensatz::cp1252);
  std::string Text() const;
  void Leeren();

  // The first value of the key.
  std::string Lesen(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe = {}) const;
  // Sets the first value of the key, or appends the key to its section (the
  // section appended when new).
  void Schreiben(std::string_view sektion, std::string_view schluessel, std::string_view wert);
  // Appends a line of the key to its section (the section appended when
  // new), also when the section holds the key already: a repeated key's
  // further line, which reading never finds.
  void ZeileAnfuegen(std::string_view sektion, std::string_view schluessel, std::string_view wert);

  bool SektionVorhanden(std::string_view sektion) const;
  bool WertVorhanden(std::string_view sektion, std::string_view schluessel) const;
  std::vector<std::string> Sektionen() const;
  std::vector<std::string> Schluessel(std::string_view sektion) const;
  // The section's lines as "key=value".
  std::vector<std::string> SektionsZeilen(std::string_view sektion) const;

  // Every line of the key goes.
  void SchluesselLoeschen(std::string_view sektion, std::string_view schluessel);
  void SektionLoeschen(std::string_view sektion);

 private:
  // Case-folded names to the index of the first section or line of that name.
  using Verzeichnis = std::unordered_map<std::string, std::size_t>;
  struct Sektion {
    std::string name;
    std::vector<std::pair<std::string, std::string>> werte;
    Verzeichnis ersteZeile;
  };
  std::string Gefaltet(std::string_view name) const;
  const Sektion* Finden(std::string_view sektion) const;
  Sektion* Finden(std::string_view sektion);
  Sektion& Anlegen(std::string name);
  // The line of the key, or null.
  const std::pair<std::string, std::string>* Zeile(const Sektion& s, std::string_view schluessel) const;
  // Appends a line; `gefaltet` is the key's folded name.
  void ZeileAnhaengen(Sektion& s, std::string gefaltet, std::string_view schluessel, std::string_view wert);
  void ZeilenVerzeichnen(Sektion& s) const;
  void SektionenVerzeichnen();

  std::vector<Sektion> sektionen_;
  Verzeichnis sektionsIndex_;
  Zeichensatz zeichensatz_ = Zeichensatz::cp1252;
};

}  // namespace plattform
