// The hand-over text as lines: what the INI rules of reading make of each
// line (a header, a key line, anything else, and the section it stands in),
// and what the hand-back puts in their place. A line without a change comes
// out with its own bytes and its own line break, so that the practice's file
// stays what it was wherever the hand-back has nothing to say.
//
// Lines end at CR, LF or CR LF. A line is trimmed of every byte up to the
// blank; empty lines and ";" comments are nothing; what is a header is
// plattform::IniKopf's rule (the INI text's own: "[Befund] ; x" begins
// [Befund]; "[Befund] 19=f" too, its "19=f" a `rest` no reader takes); a
// line that begins with "[" and is no header ("[Befund"), or a
// header whose name holds "]" or ";" ("[Befund]]", "[Befund ; x]": misspelt,
// no reader takes it by the name meant), is a `fremdkopf`: it begins a
// section that reading does not take, which ends the section before it; its
// key lines belong to no section. Lines before the first section belong to
// none.
// Section names compare without regard to case (UTF-8 umlauts too when the
// text is UTF-8).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kKeineZeile = std::string::npos;

// Without blanks and tabs around it: a value as the chart is offered it.
// Any other byte at either end stays and keeps the value from being a code.
std::string_view BlankTrimmen(std::string_view s);

// One line of the kept text, with its line break, and what it is by the INI
// rules of reading.
struct Zeile {
  // fremdkopf: a line that begins with "[" but is no header (no closing
  // bracket), or a header of a name holding "]" or ";": it begins a section
  // that reading does not take, so it ends the section before it.
  enum class Art : unsigned char { anderes, kopf, fremdkopf, eintrag };
  std::string text;   // without its line break
  std::string ende;   // "\r\n", "\n", "\r", or "" for a last line without one
  Art art = Art::anderes;
  std::string name;   // kopf: the section's name; eintrag: the key (trimmed)
  // kopf, fremdkopf: what follows its last "]" that could carry a value
  // (plattform::IniKopfRest: "19=f" of "[Befund] 19=f"); no reader takes it.
  std::string rest;
  std::size_t gleich = kKeineZeile;  // eintrag: where its first "=" stands
  int sektion = -1;   // the section the line heads or stands in (Zeilentext::Sektionen)
  // eintrag under a fremdkopf (sektion -1): the line of that fremdkopf.
  std::size_t fremd = kKeineZeile;
};

struct Sektion {
  std::string name;
  std::size_t kopf = 0;  // the line of its header
  std::size_t ende = 0;  // the first line after it
  bool erste = false;    // the first section of its name
};

// The kept text as lines: what reading makes of each, and what the writer
// puts in their place. `utf8`: the text is UTF-8 (a file with a mark), else
// Windows-1252.
class Zeilentext {
 public:
  Zeilentext(std::string_view text, bool utf8);

  const std::vector<Zeile>& Zeilen() const { return zeilen_; }
  const std::vector<Sektion>& Sektionen() const { return sektionen_; }
  // True when the line stands in a section of that name (the first or another).
  bool InSektion(const Zeile& z, std::string_view name) const;
  // The first section of the name, -1 when there is none.
  int Erste(std::string_view name) const;
  // A key line's value as the chart is offered it (BlankTrimmen).
  static std::string Wert(const Zeile& z);
  // A Windows-1252 text in the kept text's form, and back.
  std::string Form(std::string_view ansi) const;
  std::string Ansi(std::string_view getreu) const;
  // The text's first line break ("\r\n" when it has none): added lines end so.
  const std::string& Umbruch() const { return umbruch_; }
  bool HatFremdenKopf() const;
  // The text as the platform's INI reader is to see it: without the lines
  // of sections reading does not take, so that none of their keys joins the
  // section before them.
  std::string GelesenerText() const;

  // The key line with another value (Windows-1252): what stands before the
  // value (key, "=", blanks) stays, the value and what follows it go.
  void WertErsetzen(std::size_t zeile, std::string_view wert);
  void Entfernen(std::size_t zeile) { block_[zeile] = std::string(); }
  // Lines in place of a line, or after it.
  void Ersetzen(std::size_t zeile, std::string text) { block_[zeile] = std::move(text); }
  void Danach(std::size_t zeile, const std::string& text) { danach_[zeile] += text; }
  // A new section at the end.
  void Anhaengen(const std::string& text) { anhang_ += text; }
  // "key=value" with the file's line break, in the kept text's form.
  std::string Eintragszeile(std::string_view schluessel, std::string_view wert) const;

  // The last key line of the section, else its header: where added keys go.
  std::size_t Ende(const Sektion& s) const;

  // The text with every change made: untouched lines with their own bytes; a
  // last line without a break gets one before what follows it.
  std::string Text() const;

 private:
  bool NameGleich(std::string_view a, std::string_view b) const;
  // What the line is, by the rules of reading.
  void Einordnen(Zeile& z);

  bool utf8_;
  std::size_t fremdkopf_ = kKeineZeile;  // the fremdkopf whose lines follow, if any
  std::vector<Zeile> zeilen_;
  std::vector<Sektion> sektionen_;
  std::string umbruch_;
  std::vector<std::optional<std::string>> block_;
  std::vector<std::string> danach_;
  std::string anhang_;
};
