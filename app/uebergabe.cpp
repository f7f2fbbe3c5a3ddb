// The hand-back edits the practice's file instead of writing it anew: the
// kept text is split into lines (each with its own line break), each line is
// classified by the rules of reading (header, key line, anything else, and
// the section it stands in), and the writer only replaces, removes or adds
// lines; Zeilentext::Text then puts every untouched line out with its own
// bytes. Reading and writing share that classification, so the line the
// writer rewrites is the very line whose value reading took.
#include "app/uebergabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "app/plavotabellen.h"
#include "platform/cp1252.h"
#include "platform/dateiname.h"
#include "platform/dateikodierung.h"
#include "platform/dateilesen.h"
#include "platform/initext.h"
#include "platform/kollation.h"

using plattform::BeginntMitOhneFall;
using plattform::Dateikodierung;
using plattform::DoppelteSektion;
using plattform::DoppelterSchluessel;
using plattform::IniText;

namespace {

constexpr int kPositionen = 32;
constexpr std::size_t kKeine = std::string::npos;

struct Uebergabe {
  // The text as read, without its mark: a file without a mark in its
  // Windows-1252 bytes, a file with one in UTF-8 (DateitextGetreuLesen:
  // every byte kept, a UTF-16 file's lone surrogates too).
  std::string text;
  // The bytes the hand-over file holds as far as this program knows: as
  // read, or as last written here.
  std::string stand;
  Dateikodierung kodierung = Dateikodierung::ansi;
  // The odd last byte of a UTF-16 file, which the text cannot hold: it goes
  // back as the file's last byte.
  std::string ungeradesEnde;
  std::string aufruf;      // Windows-1252
  std::string aufrufPfad;  // "Aufruf" as a UTF-8 path
  std::string aufrufer;    // Windows-1252
  std::vector<tUngelesenerWert> ungelesen;
  void (*schritt)() = nullptr;
};

Uebergabe& U() {
  static Uebergabe u;
  return u;
}

// The practice's sections the program only reads ([Programm], [Patient]) as
// an INI file: the first section of a name counts, a repeated key reads as
// its first value. Values come out in Windows-1252.
class Uebergabeinhalt {
 public:
  Uebergabeinhalt(std::string_view text, Dateikodierung kodierung)
      : utf8_(kodierung != Dateikodierung::ansi),
        ini_(text, DoppelteSektion::verwerfen, DoppelterSchluessel::behalten,
             utf8_ ? plattform::Zeichensatz::utf8 : plattform::Zeichensatz::cp1252) {}

  // The value in Windows-1252 (characters the code page lacks as "?").
  std::string Lesen(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe = {}) const {
    const std::string wert = ini_.Lesen(sektion, schluessel, vorgabe);
    return utf8_ ? plattform::Utf8ZuCp1252(wert) : wert;
  }
  // The value as a UTF-8 path: a file with a mark names it in Unicode. Without
  // a mark the value's bytes are taken as UTF-8 when they are valid UTF-8
  // (what the demonstration program writes), else as Windows-1252.
  std::string PfadLesen(std::string_view sektion, std::string_view schluessel) const {
    const std::string wert = ini_.Lesen(sektion, schluessel);
    return utf8_ || plattform::IstUtf8(wert) ? wert : plattform::Cp1252ZuUtf8(wert);
  }

 private:
  bool utf8_;
  IniText ini_;
};

// Trimmed as INI readers trim names: every byte up to the blank.
std::string_view IniTrimmen(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// Without blanks and tabs around it: a value as the chart is offered it.
// Any other byte at either end stays and keeps the value from being a code.
std::string_view BlankTrimmen(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

// One line of the kept text, with its line break, and what it is by the INI
// rules of reading.
struct Zeile {
  // fremdkopf: a line that begins with "[" but is no header (more after its
  // closing bracket, or none): it begins a section that reading does not
  // take, so it ends the section before it.
  enum class Art : unsigned char { anderes, kopf, fremdkopf, eintrag };
  std::string text;   // without its line break
  std::string ende;   // "\r\n", "\n", "\r", or "" for a last line without one
  Art art = Art::anderes;
  std::string name;   // kopf: the section's name; eintrag: the key (trimmed)
  std::size_t gleich = kKeine;  // eintrag: where its first "=" stands
  int sektion = -1;   // the section the line heads or stands in (Zeilentext::sektionen)
  // eintrag under a fremdkopf (sektion -1): the line of that fremdkopf.
  std::size_t fremd = kKeine;
};

struct Sektion {
  std::string name;
  std::size_t kopf = 0;  // the line of its header
  std::size_t ende = 0;  // the first line after it
  bool erste = false;    // the first section of its name
};

// The kept text as lines: what reading makes of each, and what the writer
// puts in their place. A line without a change comes out with its own bytes.
class Zeilentext {
 public:
  Zeilentext(std::string_view text, bool utf8) : utf8_(utf8) {
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t ende = text.find_first_of("\r\n", pos);
      Zeile z;
      if (ende == std::string_view::npos) {
        z.text = std::string(text.substr(pos));
        pos = text.size();
      } else {
        const std::size_t laenge = text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1;
        z.text = std::string(text.substr(pos, ende - pos));
        z.ende = std::string(text.substr(ende, laenge));
        pos = ende + laenge;
        if (umbruch_.empty()) umbruch_ = z.ende;
      }
      Einordnen(z);
      zeilen_.push_back(std::move(z));
    }
    if (umbruch_.empty()) umbruch_ = "\r\n";
    // A section ends at the next line that begins one, taken or not.
    for (Sektion& s : sektionen_) {
      s.ende = s.kopf + 1;
      while (s.ende < zeilen_.size() && zeilen_[s.ende].art != Zeile::Art::kopf &&
             zeilen_[s.ende].art != Zeile::Art::fremdkopf)
        ++s.ende;
    }
    block_.resize(zeilen_.size());
    danach_.resize(zeilen_.size());
  }

  const std::vector<Zeile>& Zeilen() const { return zeilen_; }
  const std::vector<Sektion>& Sektionen() const { return sektionen_; }
  // True when the line stands in a section of that name (the first or another).
  bool InSektion(const Zeile& z, std::string_view name) const {
    return z.sektion >= 0 && NameGleich(sektionen_[static_cast<std::size_t>(z.sektion)].name, name);
  }
  // The first section of the name, -1 when there is none.
  int Erste(std::string_view name) const {
    for (std::size_t i = 0; i < sektionen_.size(); ++i)
      if (NameGleich(sektionen_[i].name, name)) return static_cast<int>(i);
    return -1;
  }
  // A key line's value as the chart is offered it (BlankTrimmen).
  static std::string Wert(const Zeile& z) {
    return z.gleich == kKeine ? std::string() : std::string(BlankTrimmen(std::string_view(z.text).substr(z.gleich + 1)));
  }
  // A Windows-1252 text in the kept text's form, and back.
  std::string Form(std::string_view ansi) const { return utf8_ ? plattform::Cp1252ZuUtf8(ansi) : std::string(ansi); }
  std::string Ansi(std::string_view getreu) const {
    return utf8_ ? plattform::Utf8ZuCp1252(getreu) : std::string(getreu);
  }
  const std::string& Umbruch() const { return umbruch_; }
  bool HatFremdenKopf() const {
    return std::any_of(zeilen_.begin(), zeilen_.end(), [](const Zeile& z) { return z.art == Zeile::Art::fremdkopf; });
  }
  // The text as the platform's INI reader is to see it: without the lines
  // of sections reading does not take, so that none of their keys joins the
  // section before them.
  std::string GelesenerText() const {
    std::string aus;
    for (const Zeile& z : zeilen_)
      if (z.art != Zeile::Art::fremdkopf && z.fremd == kKeine) aus += z.text + (z.ende.empty() ? "\n" : z.ende);
    return aus;
  }

  // The key line with another value (Windows-1252): what stands before the
  // value (key, "=", blanks) stays, the value and what follows it go.
  void WertErsetzen(std::size_t zeile, std::string_view wert) {
    const Zeile& z = zeilen_[zeile];
    std::string text = z.text;
    if (z.gleich == kKeine) {
      text += "=";
    } else {
      std::size_t anfang = z.gleich + 1;
      while (anfang < text.size() && Blank(text[anfang])) ++anfang;
      text.resize(anfang);
    }
    block_[zeile] = text + Form(wert) + z.ende;
  }
  void Entfernen(std::size_t zeile) { block_[zeile] = std::string(); }
  // Lines in place of a line, or after it.
  void Ersetzen(std::size_t zeile, std::string text) { block_[zeile] = std::move(text); }
  void Danach(std::size_t zeile, const std::string& text) { danach_[zeile] += text; }
  // A new section at the end.
  void Anhaengen(const std::string& text) { anhang_ += text; }
  // "key=value" with the file's line break, in the kept text's form.
  std::string Eintragszeile(std::string_view schluessel, std::string_view wert) const {
    return Form(schluessel) + "=" + Form(wert) + umbruch_;
  }

  // The last key line of the section, else its header: where added keys go.
  std::size_t Ende(const Sektion& s) const {
    std::size_t letzte = s.kopf;
    for (std::size_t i = s.kopf + 1; i < s.ende; ++i)
      if (zeilen_[i].art == Zeile::Art::eintrag) letzte = i;
    return letzte;
  }

  std::string Text() const {
    std::string aus;
    const auto anfuegen = [&](const std::string& text) {
      if (text.empty()) return;
      // A last line without a break gets one before what follows.
      if (!aus.empty() && aus.back() != '\n' && aus.back() != '\r') aus += umbruch_;
      aus += text;
    };
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
      if (block_[i]) anfuegen(*block_[i]);
      else aus += zeilen_[i].text + zeilen_[i].ende;
      anfuegen(danach_[i]);
    }
    anfuegen(anhang_);
    return aus;
  }

 private:
  bool NameGleich(std::string_view a, std::string_view b) const {
    return utf8_ ? plattform::Utf8Gross(a) == plattform::Utf8Gross(b) : plattform::GleichOhneFall(a, b);
  }
  // What the line is, by the rules of reading.
  void Einordnen(Zeile& z) {
    const std::string_view t = IniTrimmen(z.text);
    z.sektion = sektionen_.empty() || fremdkopf_ != kKeine ? -1 : static_cast<int>(sektionen_.size() - 1);
    if (t.empty() || t.front() == ';') return;
    if (t.front() == '[' && t.back() == ']') {
      z.art = Zeile::Art::kopf;
      z.name = std::string(IniTrimmen(t.substr(1, t.size() - 2)));
      const bool erste = Erste(z.name) < 0;
      sektionen_.push_back({z.name, zeilen_.size(), 0, erste});
      z.sektion = static_cast<int>(sektionen_.size() - 1);
      fremdkopf_ = kKeine;
      return;
    }
    if (t.front() == '[') {
      // "[Befund] ; x", "[Befund": reading takes no section here, and the
      // key lines up to the next header belong to none.
      z.art = Zeile::Art::fremdkopf;
      z.name = FremderKopfName(t);
      z.sektion = -1;
      fremdkopf_ = zeilen_.size();
      return;
    }
    if (fremdkopf_ != kKeine) {
      z.art = Zeile::Art::eintrag;
      z.fremd = fremdkopf_;
      const std::size_t gleich = z.text.find('=');
      z.gleich = gleich;
      z.name = std::string(IniTrimmen(std::string_view(z.text).substr(0, gleich)));
      return;
    }
    if (z.sektion < 0) return;
    z.art = Zeile::Art::eintrag;
    const std::size_t gleich = z.text.find('=');
    z.gleich = gleich;
    z.name = std::string(IniTrimmen(std::string_view(z.text).substr(0, gleich)));
  }

  // The name a line that begins no taken section gives itself: what follows
  // its "[" up to "]" or ";", trimmed.
  static std::string FremderKopfName(std::string_view t) {
    std::string_view name = t.substr(1);
    name = name.substr(0, std::min(name.find(']'), name.find(';')));
    return std::string(IniTrimmen(name));
  }

  bool utf8_;
  std::size_t fremdkopf_ = kKeine;  // the fremdkopf whose lines follow, if any
  std::vector<Zeile> zeilen_;
  std::vector<Sektion> sektionen_;
  std::string umbruch_;
  std::vector<std::optional<std::string>> block_;
  std::vector<std::string> danach_;
  std::string anhang_;
};

// The chart position a key names: exactly "1" to "32", else 0.
int SchluesselPosition(std::string_view schluessel) {
  for (int p = 1; p <= kPositionen; ++p)
    if (schluessel == std::to_string(p)) return p;
  return 0;
}

// What the chart takes of a value of [Befund] (or [Therapie]) at the
// position: "" for an empty value, "g" (findings) and the fills "." and
// "+"; the value itself when the chart's list of its section offers exactly
// that code there; nothing otherwise. A therapy is offered by the list of
// the finding taken at the position (`befund`, empty when none was taken),
// as the chart drops a therapy its finding does not allow.
std::optional<std::string> Genommen(std::string_view wert, bool befund, int position, std::string_view befundcode) {
  if (wert.empty() || wert == "." || wert == "+" || (befund && wert == "g")) return std::string();
  const Position p(position);
  if (befund ? BefundAngeboten(wert, p) : TherapieZumBefundAngeboten(wert, befundcode, p))
    return std::string(wert);
  return std::nullopt;
}

// A value left out, with its line for the order of the list.
struct Ausgelassen {
  tUngelesenerWert wert;
  std::size_t zeile = 0;
};

// What the chart takes of [Befund] and [Therapie], and what it leaves out.
struct Aufnahme {
  Tplan befund, therapie;  // Windows-1252, by chart position
  // Per section kind (0 findings, 1 therapies) and position: the first line
  // of the key in the first section, and what reading made of its value
  // (what the chart took, else the value itself, Windows-1252).
  std::array<std::array<std::size_t, kPositionen + 1>, 2> ersteZeile{};
  std::array<std::array<std::string, kPositionen + 1>, 2> gelesen;
  // Per section kind and position: the chart took the value of that line.
  std::array<std::array<bool, kPositionen + 1>, 2> genommen{};
  std::vector<Ausgelassen> ausgelassen;  // by position, then without one
};

// The values of the sections reading does not take ("[Befund] ; x",
// "[Befund"): each key line under such a line, and the line alone when none
// follows it.
void FremdeAbschnitteAuslassen(const Zeilentext& zt, std::vector<Ausgelassen>& ausgelassen) {
  using Grund = tUngelesenerWert::Grund;
  const std::vector<Zeile>& zeilen = zt.Zeilen();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Zeile& kopf = zeilen[i];
    if (kopf.art != Zeile::Art::fremdkopf) continue;
    const bool befunde = plattform::GleichOhneFall(kopf.name, "Befund");
    const bool therapien = plattform::GleichOhneFall(kopf.name, "Therapie");
    tUngelesenerWert w;
    w.grund = Grund::keinAbschnitt;
    w.befund = !therapien;
    w.kopf = zt.Ansi(IniTrimmen(kopf.text));
    w.praxisabschnitt = !befunde && !therapien;
    bool werte = false;
    for (std::size_t k = i + 1; k < zeilen.size() && zeilen[k].fremd == i; ++k) {
      const Zeile& z = zeilen[k];
      if (z.art != Zeile::Art::eintrag) continue;
      werte = true;
      tUngelesenerWert wert = w;
      wert.schluessel = zt.Ansi(z.name);
      wert.wert = zt.Ansi(Zeilentext::Wert(z));
      wert.position = w.praxisabschnitt ? 0 : SchluesselPosition(z.name);
      ausgelassen.push_back({std::move(wert), k});
    }
    if (!werte) ausgelassen.push_back({w, i});
  }
}

Aufnahme Aufnehmen(const Zeilentext& zt) {
  using Grund = tUngelesenerWert::Grund;
  Aufnahme a;
  for (auto& zeilen : a.ersteZeile) zeilen.fill(kKeine);
  for (const bool befund : {true, false}) {
    const std::size_t art = befund ? 0 : 1;
    const char* const name = befund ? "Befund" : "Therapie";
    Tplan& plan = befund ? a.befund : a.therapie;
    const int erste = zt.Erste(name);
    const std::vector<Zeile>& zeilen = zt.Zeilen();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const Zeile& z = zeilen[i];
      if (z.art != Zeile::Art::eintrag || !zt.InSektion(z, name)) continue;
      const int position = SchluesselPosition(z.name);
      const std::string wert = zt.Ansi(Zeilentext::Wert(z));
      // The findings are read first: a therapy is judged by its tooth's.
      const std::optional<std::string> genommen =
          position > 0 ? Genommen(wert, befund, position, a.befund[position]) : std::nullopt;
      // What the value says: the code the chart takes, else the value.
      const std::string sinn = genommen ? *genommen : wert;
      const auto auslassen = [&](Grund grund) {
        a.ausgelassen.push_back({{grund, befund, position, zt.Ansi(z.name), wert, {}, false}, i});
      };
      const auto p = static_cast<std::size_t>(position);
      if (z.sektion != erste) {
        // A second section of the name: never read.
        if (!sinn.empty()) auslassen(Grund::zweiteSektion);
      } else if (position == 0) {
        if (!wert.empty()) auslassen(Grund::keinZahn);
      } else if (a.ersteZeile[art][p] != kKeine) {
        // Reading finds the first line of a key; a further one that says
        // the same says nothing new.
        if (!sinn.empty() && sinn != a.gelesen[art][p]) auslassen(Grund::weitererWert);
      } else {
        a.ersteZeile[art][p] = i;
        a.gelesen[art][p] = sinn;
        a.genommen[art][p] = genommen.has_value();
        if (genommen) plan[position] = *genommen;
        else auslassen(Grund::keinKuerzel);
      }
    }
  }
  FremdeAbschnitteAuslassen(zt, a.ausgelassen);
  std::stable_sort(a.ausgelassen.begin(), a.ausgelassen.end(), [](const Ausgelassen& x, const Ausgelassen& y) {
    const auto rang = [](const Ausgelassen& u) {
      return std::tuple(u.wert.position == 0 ? kPositionen + 1 : u.wert.position, u.wert.befund ? 0 : 1, u.zeile);
    };
    return rang(x) < rang(y);
  });
  return a;
}

// The file's text in the form it is kept in, with its encoding; false when
// the file is no hand-over text: blank, without any section, or holding a NUL
// character. A NUL is no text; a program that reads up to it sees another
// file than this one, so the file is refused whole and nothing is written back.
bool Uebergabetext(std::string_view bytes, std::string& getreu, Dateikodierung& kodierung) {
  getreu = plattform::DateitextGetreuLesen(bytes, kodierung);
  if (IstLeer(getreu) || getreu.find('\0') != std::string::npos) return false;
  // A line that begins a section reading does not take counts as one: the
  // practice meant a hand-over, and the reader names what it left out.
  const Zeilentext zt(getreu, kodierung != Dateikodierung::ansi);
  return !zt.Sektionen().empty() || zt.HatFremdenKopf();
}

std::string OhneZeichen(std::string_view text, char zeichen) {
  std::string aus;
  for (char c : text)
    if (c != zeichen) aus += c;
  return aus;
}

// [Befund] (or [Therapie]): the first line of key p of the first section
// takes the chart's code where it differs from what reading made of it; a
// code where the section has no key p is added after its last key line (or
// in a new section at the end). Every other line stays.
void ZaehneSchreiben(Zeilentext& zt, bool befund, const Tplan& eintraege, const Aufnahme& aufnahme) {
  const std::size_t art = befund ? 0 : 1;
  const char* const name = befund ? "Befund" : "Therapie";
  const char fuell = befund ? '.' : '+';
  std::string neu;
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(eintraege[p], fuell);
    const std::size_t zeile = aufnahme.ersteZeile[art][static_cast<std::size_t>(p)];
    if (zeile != kKeine) {
      if (wert != aufnahme.gelesen[art][static_cast<std::size_t>(p)]) zt.WertErsetzen(zeile, wert);
    } else if (!wert.empty()) {
      neu += zt.Eintragszeile(std::to_string(p), wert);
    }
  }
  if (neu.empty()) return;
  const int s = zt.Erste(name);
  if (s >= 0) zt.Danach(zt.Ende(zt.Sektionen()[static_cast<std::size_t>(s)]), neu);
  else zt.Anhaengen(std::string("[") + name + "]" + zt.Umbruch() + neu + zt.Umbruch());
}

// [Regelversorgung]: keys "1".."32" from the 32 entries (each without "+");
// an empty entry takes every line of its key out of the first section, a
// filled one sets its first line (further lines of the key go). Other keys
// stay.
void RegelversorgungSchreiben(Zeilentext& zt, const Tplan& eintraege) {
  const char* const name = "Regelversorgung";
  const int s = zt.Erste(name);
  std::array<bool, kPositionen + 1> gesetzt{};
  if (s >= 0) {
    const Sektion& sektion = zt.Sektionen()[static_cast<std::size_t>(s)];
    for (std::size_t i = sektion.kopf + 1; i < sektion.ende; ++i) {
      const Zeile& z = zt.Zeilen()[i];
      const int p = z.art == Zeile::Art::eintrag ? SchluesselPosition(z.name) : 0;
      if (p == 0) continue;
      const std::string wert = OhneZeichen(eintraege[p], '+');
      if (wert.empty() || gesetzt[static_cast<std::size_t>(p)]) {
        zt.Entfernen(i);
      } else {
        gesetzt[static_cast<std::size_t>(p)] = true;
        if (zt.Ansi(Zeilentext::Wert(z)) != wert) zt.WertErsetzen(i, wert);
      }
    }
  }
  std::string neu;
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(eintraege[p], '+');
    if (!wert.empty() && !gesetzt[static_cast<std::size_t>(p)]) neu += zt.Eintragszeile(std::to_string(p), wert);
  }
  if (neu.empty()) return;
  if (s >= 0) zt.Danach(zt.Ende(zt.Sektionen()[static_cast<std::size_t>(s)]), neu);
  else zt.Anhaengen(std::string("[") + name + "]" + zt.Umbruch() + neu + zt.Umbruch());
}

// Keys and values of a section, a later key (without regard to case)
// replacing an earlier one's value in its place.
class Schluesselliste {
 public:
  void Setzen(const std::string& schluessel, const std::string& wert) {
    for (auto& [s, w] : zeilen_)
      if (plattform::GleichOhneFall(s, schluessel)) {
        w = wert;
        return;
      }
    zeilen_.emplace_back(schluessel, wert);
  }
  const std::vector<std::pair<std::string, std::string>>& Zeilen() const { return zeilen_; }

 private:
  std::vector<std::pair<std::string, std::string>> zeilen_;
};

// A section the program owns whole: the key lines of its first section go,
// the new ones stand where the first of them stood (or after its header); a
// section without new keys loses its header as well. Comments and empty
// lines in it stay. A section the text lacks is added at the end when it has
// keys.
void SektionSchreiben(Zeilentext& zt, const char* name, const Schluesselliste& liste) {
  std::string neu;
  for (const auto& [schluessel, wert] : liste.Zeilen()) neu += zt.Eintragszeile(schluessel, wert);
  const int s = zt.Erste(name);
  if (s < 0) {
    if (!neu.empty()) zt.Anhaengen(std::string("[") + name + "]" + zt.Umbruch() + neu + zt.Umbruch());
    return;
  }
  const Sektion& sektion = zt.Sektionen()[static_cast<std::size_t>(s)];
  std::size_t erste = kKeine;
  for (std::size_t i = sektion.kopf + 1; i < sektion.ende; ++i) {
    if (zt.Zeilen()[i].art != Zeile::Art::eintrag) continue;
    if (erste == kKeine) erste = i;
    zt.Entfernen(i);
  }
  if (neu.empty()) zt.Entfernen(sektion.kopf);
  else if (erste != kKeine) zt.Ersetzen(erste, neu);
  else zt.Danach(sektion.kopf, neu);
}

std::string Patientenzeile(const Uebergabeinhalt& ini) {
  const std::string name = ini.Lesen("Patient", "Name");
  if (!IstLeer(name)) return name;
  const std::string vorname = ini.Lesen("Patient", "Vorname");
  const std::string nachname = ini.Lesen("Patient", "Nachname");
  std::string geburt = ini.Lesen("Patient", "Geburtsdatum");
  const std::string geschlecht = ini.Lesen("Patient", "Geschlecht");
  if (IstLeer(vorname) && IstLeer(nachname) && IstLeer(geburt) && IstLeer(geschlecht)) return {};
  const std::string nummer = ini.Lesen("Patient", "Patientennummer", "??");
  std::string anrede;
  if (BeginntMitOhneFall(geschlecht, "m")) anrede = "Herr";
  else if (BeginntMitOhneFall(geschlecht, "w")) anrede = "Frau";
  if (IstLeer(geburt)) geburt = "??.??.????";
  std::string zeile = anrede + " " + vorname + " " + nachname + " *" + geburt + " (" + nummer + ")";
  const std::size_t erstes = zeile.find_first_not_of(' ');
  return erstes == std::string::npos ? std::string() : zeile.substr(erstes);
}

QString Pfad(const std::string& pfad) { return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size()))); }

// True when a file may be put at `pfad`: the path holds no NUL (which would
// cut it short), and nothing stands there or a regular file does (a link to
// one counts as one). A device, a pipe or a folder is never replaced.
bool ErsetzbaresZiel(const std::string& pfad) {
  if (pfad.empty() || pfad.find('\0') != std::string::npos) return false;
  std::error_code fehler;
  const auto status = std::filesystem::status(pfad, fehler);
  return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

// True when something other than a regular file or a folder lies at `pfad`
// (a link is followed): a pipe, a device, a socket.
bool KeineGewoehnlicheDatei(const std::string& pfad) {
  std::error_code fehler;
  const auto status = std::filesystem::status(pfad, fehler);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
         !std::filesystem::is_directory(status);
}

// True when "Aufruf" cannot name a file a practice program means: it holds a
// control character or DEL, a character no practice's file name holds ('"',
// '<', '>', '|', '*', '?'), a backslash or a drive letter (a Windows path,
// which here would become one odd file name beside the hand-over file), or
// it ends without a file name (in "/", "." or "..": a folder).
bool UnmoeglichesZiel(std::string_view aufruf) {
  constexpr std::string_view kVerboten = "\"<>|*?\\";
  for (const char c : aufruf) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || kVerboten.find(c) != std::string_view::npos) return true;
  }
  const auto ascii = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (aufruf.size() >= 2 && ascii(aufruf[0]) && aufruf[1] == ':') return true;
  const std::filesystem::path name = std::filesystem::path(aufruf).filename();
  return name.empty() || name == "." || name == "..";
}

// True when `pfad` is a link that leads to nothing (or round in a loop):
// writing through it would make a file wherever the link points.
bool LinkInsLeere(const std::string& pfad) {
  std::error_code fehler;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(pfad, fehler))) return false;
  return !std::filesystem::exists(std::filesystem::status(pfad, fehler));
}

// The result file that "Aufruf" names, or empty when it names none: a path
// no practice program can mean is refused, a relative path is taken from the
// hand-over file's folder, not from the folder the program happened to be
// started in. Only looks; nothing is made.
std::string AufrufZiel(const std::string& dateiname, const std::string& aufruf) {
  if (UnmoeglichesZiel(aufruf)) return {};
  const std::filesystem::path pfad(aufruf);
  const std::string ziel = pfad.is_absolute() ? aufruf : (std::filesystem::path(dateiname).parent_path() / pfad).string();
  if (LinkInsLeere(ziel)) return {};
  return ErsetzbaresZiel(ziel) ? ziel : std::string();
}

}  // namespace

bool UebergabeLesen(std::string_view text, std::string& befunde, std::string& therapien, std::string& patient) {
  // The byte-order mark selects the encoding; the text is kept in a form
  // that loses no character, the program's values are read in Windows-1252.
  // A text that is no hand-over is not kept, so that no hand-back can write
  // an empty case.
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string getreu;
  if (!Uebergabetext(text, getreu, kodierung)) return false;
  const Uebergabeinhalt ini(Zeilentext(getreu, kodierung != Dateikodierung::ansi).GelesenerText(), kodierung);

  befunde.clear();
  therapien.clear();
  U().text = std::move(getreu);
  U().stand = std::string(text);
  U().kodierung = kodierung;
  U().ungeradesEnde = plattform::DateitextUngeradesEnde(text);
  // Each value the chart takes at its own position; the others left out and
  // kept to be named.
  const Aufnahme aufnahme = Aufnehmen(Zeilentext(U().text, kodierung != Dateikodierung::ansi));
  befunde = ZahnreiheVerbinden(aufnahme.befund, '.');
  therapien = ZahnreiheVerbinden(aufnahme.therapie, '+');
  U().ungelesen.clear();
  for (const Ausgelassen& a : aufnahme.ausgelassen) U().ungelesen.push_back(a.wert);

  U().aufruf = ini.Lesen("Programm", "Aufruf");
  U().aufrufPfad = ini.PfadLesen("Programm", "Aufruf");
  U().aufrufer = ini.Lesen("Programm", "Aufrufer");
  patient = Patientenzeile(ini);
  return true;
}

bool UebergabeSchreiben(const std::string& dateiname, tErfassung& erfassung, const Tmotor& ergebnis,
                        tRueckgabeFehler* fehler) {
  tRueckgabeFehler f;
  const auto ende = [&](tRueckgabeFehler::Art art, std::string datei, std::string ursache = {}) {
    f.art = art;
    f.datei = std::move(datei);
    f.ursache = std::move(ursache);
    if (fehler != nullptr) *fehler = f;
    return art == tRueckgabeFehler::Art::keiner;
  };
  if (IstLeer(U().text)) return ende(tRueckgabeFehler::Art::nichtsGelesen, dateiname);
  Zeilentext zt(U().text, U().kodierung != Dateikodierung::ansi);

  // Findings and therapies of the chart, where they differ from the file.
  const Aufnahme aufnahme = Aufnehmen(zt);
  Tplan befunde;
  BefundeJePosition(erfassung, befunde);
  ZaehneSchreiben(zt, true, befunde, aufnahme);
  Tplan therapien;
  TherapienJePosition(erfassung, therapien);
  ZaehneSchreiben(zt, false, therapien, aufnahme);

  // Standard care: keys other than "1".."32" of the input stay.
  Tplan regel;
  ZahnreiheTeilen(ergebnis.zeigeplan, regel);
  RegelversorgungSchreiben(zt, regel);

  // BEMA: required and optional rows merged by number.
  tBEMAx bema;
  BemaZeilenZusammenfassen(bema, ergebnis.BEMA_Pflicht);
  BemaZeilenZusammenfassen(bema, ergebnis.BEMA_Wahl);
  Schluesselliste liste;
  for (const auto& z : bema)
    liste.Setzen(z.nummer, z.zahn + ";" + z.anzahl + (IstIndikationsabhaengig(z.nummer) ? "?" : ""));
  SektionSchreiben(zt, "BEMA", liste);

  // GOZ: without blank and hidden numbers; a later row replaces an earlier.
  liste = {};
  for (const auto& z : ergebnis.GOZ_ZE) {
    if (IstLeer(z.nummer) || IstAusgeblendeteNummer(z.nummer)) continue;
    liste.Setzen(z.nummer, z.zahn + ";" + z.anzahl);
  }
  SektionSchreiben(zt, "GOZ", liste);

  // Subsidies.
  liste = {};
  for (const auto& z : ergebnis.FEZ)
    liste.Setzen(z.nummer, z.zahn + ";" + z.anzahl + (IstIndikationsabhaengig(z.nummer) ? "?" : ""));
  SektionSchreiben(zt, "Festzuschuss", liste);

  // Same kind / different kind per position.
  liste = {};
  Tplan art;
  ZahnreiheTeilen(ergebnis.artdesze, art);
  for (int p = 1; p <= kPositionen; ++p) {
    const std::string wert = OhneZeichen(art[p], '+');
    if (!wert.empty()) liste.Setzen(std::to_string(p), wert);
  }
  SektionSchreiben(zt, "Gleich-Anders", liste);

  const std::string bytes = plattform::DateitextGetreuSchreiben(zt.Text(), U().kodierung) + U().ungeradesEnde;

  // The hand-over file must still be the one the chart was filled from:
  // another patient's file written there meanwhile is not overwritten.
  // Something other than a file put in its place (a pipe, a device) is
  // refused as such, without waiting for it; a folder or a missing file is
  // a file removed.
  std::string jetzt;
  if (!UebergabeDateiLesen(dateiname, jetzt)) {
    if (KeineGewoehnlicheDatei(dateiname))
      return ende(tRueckgabeFehler::Art::nichtGespeichert, dateiname, "ist keine gewöhnliche Datei");
    return ende(tRueckgabeFehler::Art::geaendert, dateiname);
  }
  if (jetzt != U().stand) return ende(tRueckgabeFehler::Art::geaendert, dateiname);

  // Saved to the caller's result file, or over the hand-over file.
  std::string ursache;
  const auto ueberUebergabedatei = [&] {
    if (!DateiAtomarSchreiben(dateiname, bytes, &ursache)) return false;
    U().stand = bytes;
    return true;
  };
  if (IstLeer(U().aufruf)) {
    if (!ueberUebergabedatei()) return ende(tRueckgabeFehler::Art::nichtGespeichert, dateiname, ursache);
    return ende(tRueckgabeFehler::Art::keiner, {});
  }
  const std::string ziel = AufrufZiel(dateiname, U().aufrufPfad);
  if (ziel.empty()) {
    // A result file that cannot be: the results are kept in the hand-over
    // file, and the hand-back still fails, for the caller will not find them
    // where it looks.
    if (!ueberUebergabedatei()) return ende(tRueckgabeFehler::Art::nichtGespeichert, dateiname, ursache);
    return ende(tRueckgabeFehler::Art::zielAbgewiesen, U().aufrufPfad);
  }
  if (!DateiAtomarSchreiben(ziel, bytes, &ursache))
    return ende(tRueckgabeFehler::Art::nichtGespeichert, ziel, ursache);
  return ende(tRueckgabeFehler::Art::keiner, {});
}

std::vector<tZahnAbweichung> UebergabeAbweichungen(const tErfassung& erfassung) {
  std::vector<tZahnAbweichung> abweichungen;
  if (IstLeer(U().text)) return abweichungen;
  const Zeilentext zt(U().text, U().kodierung != Dateikodierung::ansi);
  const Aufnahme aufnahme = Aufnehmen(zt);
  tErfassung kopie = erfassung;
  Tplan befunde, therapien;
  BefundeJePosition(kopie, befunde);
  TherapienJePosition(kopie, therapien);
  for (int p = 1; p <= kPositionen; ++p) {
    const auto i = static_cast<std::size_t>(p);
    for (const bool befund : {true, false}) {
      const std::size_t art = befund ? 0 : 1;
      const std::string& datei = aufnahme.gelesen[art][i];
      if (!aufnahme.genommen[art][i] || datei.empty()) continue;
      const std::string schema = OhneZeichen((befund ? befunde : therapien)[p], befund ? '.' : '+');
      if (schema != datei) abweichungen.push_back({befund, p, datei, schema});
    }
  }
  return abweichungen;
}

bool IstUebergabeText(std::string_view text) {
  Dateikodierung kodierung = Dateikodierung::ansi;
  std::string getreu;
  return Uebergabetext(text, getreu, kodierung);
}

std::string UebergabetextUrsache(std::string_view text) {
  if (IstUebergabeText(text)) return {};
  Dateikodierung kodierung = Dateikodierung::ansi;
  const std::string getreu = plattform::DateitextGetreuLesen(text, kodierung);
  if (getreu.find('\0') != std::string::npos) return "enthält ein Nullzeichen und ist keine Textdatei";
  if (IstLeer(getreu)) return "ist leer";
  return "enthält keinen Abschnitt";
}

const std::vector<tUngelesenerWert>& UebergabeUngelesen() { return U().ungelesen; }
const std::string& UebergabeText() { return U().text; }
plattform::Dateikodierung UebergabeKodierung() { return U().kodierung; }
const std::string& UebergabeAufruf() { return U().aufruf; }
const std::string& UebergabeAufrufer() { return U().aufrufer; }

void UebergabeZuruecksetzen() {
  auto* schritt = U().schritt;
  U() = Uebergabe{};
  U().schritt = schritt;
}

bool BemaNummerSuchen(const tBEMAx& liste, std::string_view nummer, std::size_t& index) {
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (plattform::GleichOhneFall(liste[i].nummer, nummer)) {
      index = i;
      return true;
    }
  }
  return false;
}

void BemaZeileZusammenfuehren(tBEMAx& liste, std::size_t index, std::string_view zahn, std::string_view anzahl) {
  if (index >= liste.size()) return;
  tBEMx& z = liste[index];
  z.zahn = ZahnlisteNormieren(z.zahn + "," + std::string(zahn));
  const std::int64_t summe = static_cast<std::int64_t>(TextZuZahl(z.anzahl)) + TextZuZahl(anzahl);
  z.anzahl = std::to_string(std::clamp<std::int64_t>(summe, INT32_MIN, INT32_MAX));
}

void BemaZeilenZusammenfassen(tBEMAx& zusammen, const tBEMAx& zeilen) {
  for (const auto& z : zeilen) {
    std::size_t index = 0;
    if (BemaNummerSuchen(zusammen, z.nummer, index)) BemaZeileZusammenfuehren(zusammen, index, z.zahn, z.anzahl);
    else zusammen.push_back(z);
  }
}

bool UebergabeDateiLesen(const std::string& pfad, std::string& text, std::string* ursache) {
  // Opened without waiting and asked for its kind once open: a pipe, a
  // device or a folder put in the file's place is refused at once instead
  // of blocking the window until someone writes to it.
  plattform::Lesefehler fehler;
  const bool gelesen = plattform::RegulaereDateiLesen(pfad, text, fehler);
  if (ursache != nullptr) *ursache = gelesen ? std::string() : LesefehlerUrsache(pfad, fehler);
  return gelesen;
}

std::string LesefehlerUrsache(const std::string& pfad, const plattform::Lesefehler& fehler) {
  // Something that opened but is no file: what it is.
  switch (fehler.art) {
    case 0: break;
    case S_IFDIR: return "ist ein Ordner";
    case S_IFIFO: return "ist eine Pipe";
    case S_IFSOCK: return "ist ein Socket";
    case S_IFCHR:
    case S_IFBLK: return "ist ein Gerät";
    default: return "ist keine gewöhnliche Datei";
  }
  struct stat eintrag {};
  switch (fehler.fehlernummer) {
    case ENOENT:
      // A link whose target is missing is there, but leads nowhere.
      if (!pfad.empty() && ::lstat(pfad.c_str(), &eintrag) == 0 && S_ISLNK(eintrag.st_mode))
        return "ist ein Verweis ins Leere";
      return "ist nicht vorhanden";
    case EACCES:
    case EPERM: return "ist nicht lesbar - Rechteproblem?";
    case ENOTDIR: return "ist nicht vorhanden: ein Teil des Pfads ist kein Ordner";
    case ELOOP: return "ist ein Verweis, der im Kreis oder über zu viele Verweise führt";
    case ENAMETOOLONG: return "kann nicht gelesen werden: der Name ist zu lang";
    case ENXIO:
      // A socket cannot be opened; so is said what lies there.
      if (::stat(pfad.c_str(), &eintrag) == 0 && S_ISSOCK(eintrag.st_mode)) return "ist ein Socket";
      return "ist keine gewöhnliche Datei";
    case EISDIR: return "ist ein Ordner";
    default: break;
  }
  return std::string("kann nicht gelesen werden (") + std::strerror(fehler.fehlernummer) + ")";
}

std::string SchreibfehlerUrsache(int fehlernummer) {
  switch (fehlernummer) {
    case EACCES:
    case EPERM: return "ist schreibgeschützt";
    case EROFS: return "liegt auf einem schreibgeschützten Datenträger";
    case EISDIR: return "ist ein Ordner";
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "kann nicht gespeichert werden: der Datenträger ist voll";
    case ENOTDIR: return "kann nicht angelegt werden: ein Teil des Pfads ist kein Ordner";
    case ENOENT: return "kann nicht angelegt werden: der Ordner fehlt";
    case ENAMETOOLONG: return "kann nicht angelegt werden: der Name ist zu lang";
    default: break;
  }
  return std::string("kann nicht gespeichert werden (") + std::strerror(fehlernummer) + ")";
}

namespace {

// Why no file can be put at `pfad`, before anything is tried; empty when
// nothing speaks against it. A folder, a device or a pipe is never replaced;
// the folder must be one or be possible to make; the file and its folder must
// be writable.
std::string Hindernis(const std::string& pfad) {
  namespace fs = std::filesystem;
  if (pfad.empty() || pfad.find('\0') != std::string::npos) return "ist kein gültiger Dateiname";
  std::error_code fehler;
  const fs::file_status status = fs::status(pfad, fehler);
  if (fs::is_directory(status)) return "ist ein Ordner";
  const bool vorhanden = fs::exists(status);
  if (vorhanden && !fs::is_regular_file(status)) return "ist keine gewöhnliche Datei";
  // The nearest part of the folder that exists.
  const fs::path ordner = fs::absolute(fs::path(pfad), fehler).parent_path();
  fs::path da = ordner;
  while (!da.empty() && !fs::exists(fs::status(da, fehler)) && da != da.root_path()) da = da.parent_path();
  if (!da.empty() && fs::exists(fs::status(da, fehler)) && !fs::is_directory(fs::status(da, fehler)))
    return "kann nicht angelegt werden: „" + da.string() + "“ ist kein Ordner";
  if (vorhanden && ::access(pfad.c_str(), W_OK) != 0) return SchreibfehlerUrsache(errno);
  if (!da.empty() && ::access(da.c_str(), W_OK) != 0) {
    const int nummer = errno;
    if (nummer == EACCES || nummer == EPERM) return "kann nicht gespeichert werden: der Ordner „" + da.string() + "“ ist schreibgeschützt";
    return SchreibfehlerUrsache(nummer);
  }
  return {};
}

// A file descriptor that is closed when it goes out of scope.
class Deskriptor {
 public:
  explicit Deskriptor(int fd = -1) : fd_(fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Nummer() const { return fd_; }
  // Closes it now; the error number of a failed close (a file system that
  // reports a full disk only then), else 0.
  int Schliessen() {
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) return errno;
    return 0;
  }

 private:
  int fd_;
};

// The file the bytes go to: a link is written through, so the link stays
// and its target gets the new bytes (a link that leads nowhere yet: the
// file it names).
std::string Schreibziel(const std::string& pfad) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  fs::path ziel(pfad);
  for (int stufe = 0; stufe < 40 && fs::is_symlink(fs::symlink_status(ziel, fehler)); ++stufe) {
    const fs::path weiter = fs::read_symlink(ziel, fehler);
    if (fehler) break;
    ziel = weiter.is_absolute() ? weiter : ziel.parent_path() / weiter;
  }
  return ziel.string();
}

// A new, empty file beside `ziel` that no other file had the name of (so
// nothing is ever written through a file or link lying there); its name in
// `name`. The name is hidden (a leading "."), holds the file's name and
// ends in the process id, a counter and ".tmp"; where that is longer than
// the folder takes, the file's name in it is shortened, never inside a
// character, so that a file whose name is near the limit can be written.
// -1 with errno set when none can be made.
int TemporaereDateiAnlegen(const std::string& ziel, mode_t modus, std::string& name) {
  const std::filesystem::path pfad(ziel);
  const std::filesystem::path ordner = pfad.parent_path();
  const std::string dateiname = pfad.filename().string();
  const std::size_t grenze = plattform::NamensgrenzeDesOrdners(ordner.string());
  static unsigned zaehler = 0;
  for (int versuch = 0; versuch < 100; ++versuch) {
    const std::string ende = "." + std::to_string(::getpid()) + "-" + std::to_string(++zaehler) + ".tmp";
    std::string_view teil = dateiname;
    if (grenze > 0 && 1 + teil.size() + ende.size() > grenze)
      teil = plattform::Utf8Anfang(teil, grenze > 1 + ende.size() ? grenze - 1 - ende.size() : 0);
    name = (ordner / ("." + std::string(teil) + ende)).string();
    int fd = -1;
    do {
      fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Every byte written, each return of the system checked: a write that
// stops short (a full disk, a file size limit) is an error, never a
// shorter file. 0, else the error number (ENOSPC for a write that writes
// nothing without one).
int AllesSchreiben(int fd, std::string_view bytes) {
  constexpr std::size_t kBlock = 64 * 1024;
  std::size_t pos = 0;
  do {
    std::size_t blockEnde = std::min(bytes.size(), pos + kBlock);
    while (pos < blockEnde) {
      const ssize_t n = ::write(fd, bytes.data() + pos, blockEnde - pos);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (n == 0) return ENOSPC;
      pos += static_cast<std::size_t>(n);
    }
    if (U().schritt != nullptr) U().schritt();
  } while (pos < bytes.size());
  return 0;
}

}  // namespace

bool DateiAtomarSchreiben(const std::string& pfad, std::string_view bytes, std::string* ursache) {
  std::string grund = Hindernis(pfad);
  const auto gescheitert = [&](std::string text) {
    if (ursache != nullptr) *ursache = std::move(text);
    return false;
  };
  if (!grund.empty()) return gescheitert(std::move(grund));
  if (ursache != nullptr) ursache->clear();
  const QString ordner = QFileInfo(Pfad(pfad)).absolutePath();
  errno = 0;
  if (!QDir().mkpath(ordner))
    return gescheitert(errno != 0 ? SchreibfehlerUrsache(errno) : "kann nicht angelegt werden: der Ordner fehlt");

  // The bytes go into a new file beside the old one, which is put in the
  // old one's place only when every byte is on the disk: any failure before
  // leaves the old file as it was and takes the new one away. The new file
  // gets the old one's permissions (a file not there yet: those the umask
  // leaves), and is closed to others until then.
  const std::string ziel = Schreibziel(pfad);
  struct stat alt {};
  const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode);
  std::string temporaer;
  Deskriptor datei(TemporaereDateiAnlegen(ziel, vorhanden ? 0600 : 0666, temporaer));
  if (datei.Nummer() < 0) return gescheitert(SchreibfehlerUrsache(errno));
  const auto verworfen = [&](int nummer) {
    datei.Schliessen();
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  };
  if (vorhanden && ::fchmod(datei.Nummer(), alt.st_mode & 07777) != 0) return verworfen(errno);
  if (const int nummer = AllesSchreiben(datei.Nummer(), bytes); nummer != 0) return verworfen(nummer);
  // On the disk, and all of it: a file system may take bytes it cannot
  // keep and say so only here.
  if (::fsync(datei.Nummer()) != 0) return verworfen(errno);
  struct stat neu {};
  if (::fstat(datei.Nummer(), &neu) != 0) return verworfen(errno);
  if (neu.st_size < 0 || static_cast<std::size_t>(neu.st_size) != bytes.size()) return verworfen(ENOSPC);
  if (const int nummer = datei.Schliessen(); nummer != 0) {
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  }
  if (::rename(temporaer.c_str(), ziel.c_str()) != 0) {
    const int nummer = errno;
    ::unlink(temporaer.c_str());
    return gescheitert(SchreibfehlerUrsache(nummer));
  }
  // The new name on the disk as well. The file is in place already, so a
  // folder that cannot be synced (some file systems refuse it) changes
  // nothing about the answer.
  Deskriptor ordnerFd(::open(std::filesystem::path(ziel).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (ordnerFd.Nummer() >= 0) ::fsync(ordnerFd.Nummer());
  return true;
}

void SchreibSchrittSetzen(void (*schritt)()) { U().schritt = schritt; }
