// Test helper: the working lists of the special-case rules (standard care,
// its copy, therapy, findings) from readable rows of one jaw, each written in
// jaw-position order as in kieferzeilen.h (upper 18..11 21..28, lower 48..41
// 31..38; "." an empty entry). The other jaw stays empty.
#pragma once

#include <string>

#include "engine/subsidy/hinweise.h"
#include "engine/subsidy/sonderfalllisten.h"
#include "tests/engine/subsidy/kieferzeilen.h"
#include "tests/engine/subsidy/listentexte.h"

struct Sonderfallzeilen {
  const char* rv = kLeer;
  const char* the = kLeer;
  const char* bef = kLeer;
  const char* rv2 = nullptr;  // nullptr: the same as rv
};

inline Sonderfalllisten Arbeitslisten(bool oberkiefer, const Sonderfallzeilen& z) {
  Sonderfalllisten l;
  l.rv = Liste(oberkiefer, z.rv);
  l.rv2 = Liste(oberkiefer, z.rv2 != nullptr ? z.rv2 : z.rv);
  l.the = Liste(oberkiefer, z.the);
  l.bef = Liste(oberkiefer, z.bef);
  return l;
}
