// What the chart takes of a hand-over text's [Befund] and [Therapie], read
// from its lines (Zeilentext), and what it leaves out to be named: the first
// value of key "1" to "32" of the first section of the name, when it is
// empty or exactly one code the chart's list of its section offers at that
// tooth; every other value that says something is left out with its reason
// (tUngelesenerWert). The writer rewrites the very lines whose values were
// taken (Aufnahme::ersteZeile).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ungelesenerwert.h"
#include "app/zeilentext.h"
#include "engine/foundation/typen.h"

inline constexpr int kUebergabePositionen = 32;

// The chart position a key names: exactly "1" to "32", else 0.
int SchluesselPosition(std::string_view schluessel);

// What the chart takes of a value of [Befund] (or [Therapie]) at the
// position: "" for an empty value, "g" (findings) and the fills "." and
// "+"; the value itself when the chart's list of its section offers exactly
// that code there; nothing otherwise. A therapy is offered by the list of
// the finding taken at the position (`befundcode`, empty when none was
// taken), as the chart drops a therapy its finding does not allow.
std::optional<std::string> Genommen(std::string_view wert, bool befund, int position, std::string_view befundcode);

// A value left out, with its line for the order of the list.
struct Ausgelassen {
  tUngelesenerWert wert;
  std::size_t zeile = 0;
};

// What the chart takes of [Befund] and [Therapie], and what it leaves out.
struct Aufnahme {
  Tplan befund, therapie;  // Windows-1252, by chart position
  // Per section kind (0 findings, 1 therapies) and position: the first line
  // of the key in the first section (kKeineZeile: none), and what reading
  // made of its value (what the chart took, else the value itself,
  // Windows-1252).
  std::array<std::array<std::size_t, kUebergabePositionen + 1>, 2> ersteZeile{};
  std::array<std::array<std::string, kUebergabePositionen + 1>, 2> gelesen;
  // Per section kind and position: the chart took the value of that line.
  std::array<std::array<bool, kUebergabePositionen + 1>, 2> genommen{};
  // By chart position (findings before therapies of a position, each in the
  // file's order), then those without a position in the file's order.
  std::vector<Ausgelassen> ausgelassen;
};

// The values of the sections reading does not take ("[Befund] ; x",
// "[Befund"): each key line under such a line, and the line alone when none
// follows it; appended to `ausgelassen`.
void FremdeAbschnitteAuslassen(const Zeilentext& zt, std::vector<Ausgelassen>& ausgelassen);

// The text after a header's last "]" that could carry a value ("[Befund]
// 19=f"), of every line that begins a section, taken or not: appended to
// `ausgelassen`, at the tooth its key names under a line named Befund or
// Therapie.
void KopfresteAuslassen(const Zeilentext& zt, std::vector<Ausgelassen>& ausgelassen);

// What the chart takes of the text's lines.
Aufnahme Aufnehmen(const Zeilentext& zt);
