// An INI text held in memory: sections and keys found without regard to case,
// values as text. Reading takes "[section]" lines and "key=value" lines;
// blank lines and lines beginning ";" are skipped, as are lines before the
// first section; a line without "=" is a key with an empty value; keys and
// values are trimmed. Writing keeps the order in which sections and keys first
// appeared and ends every line with CR LF, with one blank line after each
// section.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plattform {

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

class IniText {
 public:
  IniText() = default;
  explicit IniText(std::string_view text, DoppelteSektion doppelt = DoppelteSektion::zusammenfuehren,
                   DoppelterSchluessel schluessel = DoppelterSchluessel::ersetzen) {
    TextSetzen(text, doppelt, schluessel);
  }

  void TextSetzen(std::string_view text, DoppelteSektion doppelt = DoppelteSektion::zusammenfuehren,
                  DoppelterSchluessel schluessel = DoppelterSchluessel::ersetzen);
  std::string Text() const;
  void Leeren() { sektionen_.clear(); }

  // The first value of the key.
  std::string Lesen(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe = {}) const;
  // Sets the first value of the key, or appends the key to its section (the
  // section appended when new).
  void Schreiben(std::string_view sektion, std::string_view schluessel, std::string_view wert);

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
  struct Sektion {
    std::string name;
    std::vector<std::pair<std::string, std::string>> werte;
  };
  const Sektion* Finden(std::string_view sektion) const;
  Sektion* Finden(std::string_view sektion);

  std::vector<Sektion> sektionen_;
};

}  // namespace plattform
