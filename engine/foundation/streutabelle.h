// An open-addressing table of places by 64-bit hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The cells of an open-addressing table. A place is a number the owner gives
// (an index into its own list of entries); the table keeps no entries, only
// places. Each place sits in the first free cell from the one its hash's top
// bits select on, cell after cell, wrapping round at the end. The owner keeps
// at least one cell free (at most half the cells used, by its sizing) and
// says, when looking up, which place is the one looked for.
class TStreutabelle {
 public:
  // A free cell.
  static constexpr std::uint32_t kFrei = 0xFFFFFFFFu;

  // Free cells, as many as the smallest power of two that is at least
  // 2^mindestBits and at least twice `anzahl`; the places held are gone.
  void Einrichten(unsigned mindestBits, std::size_t anzahl) {
    std::size_t groesse = std::size_t{1} << mindestBits;
    unsigned bits = mindestBits;
    while (groesse < 2 * anzahl) {
      groesse *= 2;
      ++bits;
    }
    zellen_.assign(groesse, kFrei);
    verschiebung_ = 64 - bits;
  }

  // No cells at all (as before the first Einrichten).
  void Leeren() {
    zellen_.clear();
    verschiebung_ = 64;
  }

  bool leer() const { return zellen_.empty(); }
  std::size_t size() const { return zellen_.size(); }

  // The cell of the place with hash `streuwert` for which `gesucht(place)`
  // holds, or, when none does, the first free cell on the way to it (where
  // such a place would be entered). `gesucht` sees only the places of the
  // cells walked. The table must have cells (Einrichten) and a free one.
  template <class Gesucht>
  std::size_t Suchen(std::uint64_t streuwert, Gesucht gesucht) const {
    const std::size_t maske = zellen_.size() - 1;
    std::size_t zelle = static_cast<std::size_t>(streuwert >> verschiebung_);
    for (; zellen_[zelle] != kFrei; zelle = (zelle + 1) & maske) {
      if (gesucht(zellen_[zelle])) break;
    }
    return zelle;
  }

  // The place in `zelle` (a cell number below size()), or kFrei.
  std::uint32_t operator[](std::size_t zelle) const { return zellen_[zelle]; }

  // Puts `platz` into `zelle`, a free cell that Suchen gave for its hash.
  void Setzen(std::size_t zelle, std::uint32_t platz) { zellen_[zelle] = platz; }

  // Enters `platz` in the first free cell from its hash's cell on. The table
  // must have a free cell.
  void Eintragen(std::uint64_t streuwert, std::uint32_t platz) {
    Setzen(Suchen(streuwert, [](std::uint32_t) { return false; }), platz);
  }

 private:
  std::vector<std::uint32_t> zellen_;
  unsigned verschiebung_ = 64;
};
