// The fee, lab, metal, material and cost rows of a calculated case: the row
// builders of the result lists, the metal list and the cost overview run over
// the rule engine's position arrays in a fixed order and fill the result
// record's lists.
#pragma once

#include <string_view>

#include "engine/driver/ergebnis.h"
#include "engine/foundation/planung.h"
#include "engine/foundation/typen.h"
#include "engine/rules/regelanwendung.h"

// Fills, replacing what they held: BEMA_Pflicht, BEMA_Wahl, BEMA_Nach,
// BEMA_Begleit, GOZ_ZE and GOZ_KC from the main array; GOZ_GA from the second
// array (its ZE lines, then its KC lines); GOZ_MKV and BEMA_MKV; BEL, BEB,
// PEL, PEB, LAB, MET (priced for "baden", non-precious by `leg_nem` or the
// case's `nemz` marks) and MAT; POS_XL from the main array only when
// `will_positionen` is set; ZADA from the main array with the case state,
// `laborliste`, the kind list `artdesze`, `bonusproz` and the priced subsidy
// rows `preise`. The GOZ rows rewrite the codes and factors of both arrays
// ("goz_221*3,5" becomes "goz_221" with the factor "3,5"), the second one in
// place, so the cost overview sees the rewritten positions; the main array
// is taken over and ends as the overview's working list. `privathkp` is the
// case state's.
void KostenzeilenBilden(Tpositionen positionen, Tpositionen& positionenGozGa, const Tkieferzustand& zustand,
                        const tnutzerparams& parameter, std::string_view artdesze, const tfez& preise,
                        Tmotor& motor);
