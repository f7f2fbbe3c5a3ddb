// Rounding of amounts to whole numbers.
#pragma once

#include <cmath>

// The whole number nearest to `wert` in the current rounding mode, which the
// engine never changes from to nearest, ties to even. Gives bit for bit what
// std::nearbyintl gives, NaN, infinities, -0 and values too large to have
// decimals included. It may raise the inexact flag, which nothing reads; in
// return it does not save and restore the floating-point environment on
// every call.
inline long double GanzRunden(long double wert) { return std::rintl(wert); }
