// The steps are TextfeldSortieren's, exactly: a shell sort with halving gaps
// and, after each comparison at a gap, a walk back one index at a time that
// compares at the same gap. Items swap only when one comes strictly before
// the other.
#include "engine/foundation/sortierfolge.h"

#include <cstddef>
#include <utility>

void SortierfolgeBilden(std::span<Sortierplatz> plaetze) {
  const auto n = static_cast<std::ptrdiff_t>(plaetze.size());
  Sortierplatz* const p = plaetze.data();

  // One item or none is sorted. So are items already in order: nothing
  // comes strictly before an item to its left, and nothing would move.
  if (n <= 1) return;
  bool geordnet = true;
  for (std::ptrdiff_t i = 1; i < n && geordnet; ++i) geordnet = !(p[i].nummer < p[i - 1].nummer);
  if (geordnet) return;

  // Two items: one comparison.
  if (n == 2) {
    if (p[1].nummer < p[0].nummer) std::swap(p[0], p[1]);
    return;
  }

  // Halving gaps down to 1; after each swap at a gap, a walk back in steps
  // of one index compares at the same gap.
  //
  // The walk from i begins by comparing i with i - abstand, a pair the step
  // at i - abstand of the same pass left in order. Between then and now only
  // a swap at i itself or a walk that swapped can have changed either item:
  // the comparisons at the indexes between touch neither. So when the
  // comparison at i swapped nothing and no walk has swapped since the step at
  // i - abstand, the walk's first comparison would find the pair in order and
  // stop; it is left out. `letzterWalk` is the index of the last step in
  // this pass whose walk swapped.
  //
  // Past the reach of that walk, the steps that find their pair in order
  // change nothing; on items nearly in order they are most steps, and one
  // tight loop passes them up to the next pair out of order.
  std::ptrdiff_t abstand = n - 1;
  while (abstand > 1) {
    abstand /= 2;
    const std::ptrdiff_t ende = n - abstand;  // the steps are i = 0 .. ende - 1
    std::ptrdiff_t letzterWalk = -n - 1;
    for (std::ptrdiff_t i = 0; i < ende; ++i) {
      if (letzterWalk < i - abstand) {
        while (i < ende && !(p[i + abstand].nummer < p[i].nummer)) ++i;
        if (i == ende) break;
      }
      const bool getauscht = p[i + abstand].nummer < p[i].nummer;
      if (getauscht) std::swap(p[i], p[i + abstand]);
      if (!getauscht && letzterWalk < i - abstand) continue;
      std::ptrdiff_t j = i;
      while (j - abstand >= 0) {
        if (p[j].nummer < p[j - abstand].nummer) {
          std::swap(p[j], p[j - abstand]);
          letzterWalk = i;
          --j;
        } else {
          break;
        }
      }
    }
  }
}
