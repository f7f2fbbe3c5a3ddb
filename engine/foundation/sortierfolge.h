// The order of the system's shell sort over sort numbers: the order in which
// TextfeldSortieren (textwerkzeuge.h) leaves texts whose collation keys
// compare as the numbers do, equal numbers included. Grids sort their rows
// through it (gitter.h), so the place of equal numbers shows in their rows.
#pragma once

#include <cstdint>
#include <span>

// One item of the sort: its sort number and the index it stands for.
struct Sortierplatz {
  std::uint32_t nummer;
  std::int32_t index;
};

// Puts `plaetze` into TextfeldSortieren's order of their numbers: afterwards
// place j holds the item that TextfeldSortieren would put at j. Items are
// compared by `nummer` alone; `index` travels with its number.
void SortierfolgeBilden(std::span<Sortierplatz> plaetze);
