/*
 * Keeps the mode text and GOZ-2012 flag as fields of the object Motorzustand() returns, so every
 * setter and reader shares them.
 */
#include "engine/foundation/typen.h"

#include "engine/foundation/motorzustand.h"

void ModusSetzen(const std::string& modus) { Motorzustand().modus = modus; }

const std::string& ModusLesen() { return Motorzustand().modus; }

void BeiGoz2012Setzen(bool wert) { Motorzustand().beiGoz2012 = wert; }

bool BeiGoz2012() { return Motorzustand().beiGoz2012; }
