// The 33-line list in which the standard-care and subsidy rules hold a
// per-tooth list of both jaws: line 0 is an unused, empty placeholder and line
// k (1..32) holds chart position k, so that a chart position is its own line
// number. The effective findings of a case (`Befundliste`) are held this way.
//
// A jaw position p (1..16) is read at line PositionSpiegeln(oberkiefer, p)
// (konstanten.h): line p in the upper jaw, line 33 - p in the lower jaw.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"

// Index = chart position 1..32; index 0 is the empty placeholder.
using Zeilenliste = std::vector<std::string>;
// The effective finding of each chart position, as a Zeilenliste.
using Befundliste = Zeilenliste;

// The items of a comma text exactly as KommaTextTeilen gives them, read in
// place: a text without quote, "^" or character below the blank splits at
// every comma and nothing else (a text without a comma is one item), so its
// items are views into the text; any other text is split by KommaTextTeilen
// and its items are held here. The text must outlive the object; items are
// numbered from 0.
class Zahnreihenposten {
 public:
  explicit Zahnreihenposten(std::string_view text);
  Zahnreihenposten(const Zahnreihenposten&) = delete;
  Zahnreihenposten& operator=(const Zahnreihenposten&) = delete;

  std::size_t size() const { return posten_.size(); }
  std::string_view operator[](std::size_t i) const { return posten_[i]; }

 private:
  // Room for a Zahnreihe's 32 items and one more inside the object, so the
  // usual text needs no heap array; a longer text moves to `weitere_`.
  static constexpr std::size_t kEigene = 33;

  // Item `nummer` (kEigene or more) into the heap array.
  void Ablegen(std::size_t nummer, std::string_view posten);

  Ttextfeld geteilt_;  // the items of a text that is not read in place
  std::array<std::string_view, kEigene> eigene_;
  std::vector<std::string_view> weitere_;
  std::span<const std::string_view> posten_;  // into eigene_ or weitere_
};

// 33 lines from a Zahnreihe comma text (KommaTextTeilen): line 0 empty, line k
// item k. Missing items give empty lines; items past 32 are ignored.
Zeilenliste ZeilenlisteAusZahnreihe(std::string_view zahnreihe);

// 33 lines from a per-tooth array (Tplan, TPlaneingabe): line k = entry k.
Zeilenliste ZeilenlisteAusReihe(const Tplan& reihe);

namespace zeilenliste_detail {
inline const std::string kLeer;
}  // namespace zeilenliste_detail

// Line `position` of the list (chart position 1..32). A position the list does
// not hold (below 0, at or past its size) gives an empty text; nothing throws.
// Inline: the rules read single lines many thousand times per request.
inline const std::string& ZeilenlisteEintrag(const Zeilenliste& liste, Position position) {
  if (position.nr < 0 || static_cast<std::size_t>(position.nr) >= liste.size()) return zeilenliste_detail::kLeer;
  return liste[static_cast<std::size_t>(position.nr)];
}
