// The subsidies of a planned removable prosthesis in one jaw: total
// prostheses (4.2 upper, 4.4 lower), prostheses on a reduced residual
// dentition (4.1, 4.3) with metal base 4.5 and support-pin registration 4.9,
// interim prostheses 5.1 to 5.4, the cast-clasp prosthesis 3.1, extensions
// of an existing prosthesis (6.4 with 6.4.1, 6.5 with 6.5.1) and the
// implant-borne prostheses (7.5 with the connectors 7.6, and 7.7).
//
// Every routine reads one jaw's planning record (TKieferplanung, with
// `therapie` filled): positions are jaw positions 1..16, item p of
// `hkpbefund` / `therapie` and character p - 1 of `planung`. In the tables
// below t is the therapy, b the finding and L the planning letter at a
// position; an "empty" therapy is blank, "+" or "." (IstLeerstelle). Codes
// compare without regard to case. Subsidies name a tooth by its FDI number
// and the whole jaw by "OK" or "UK"; hints are keys. Nothing throws.
#pragma once

#include <string>

#include "engine/foundation/planung.h"
#include "engine/subsidy/hinweise.h"

// Decides the prosthesis subsidies of the jaw and adds them to `zuschuesse`,
// the hint keys to `hinweise`. The flags are those of the case for this jaw:
// `atrophiert` (okatro/ukatro), `mogu` (okmogu/ukmogu: a cast partial denture
// is wanted), `stuetzstiftSollweg` (no support-pin registration), `mit98e`
// (OK_98e/UK_98e), `interimstotale` (the total prosthesis is an interim
// one), `reparatur` (the case is a repair), `nixWkappe` (Trili3's
// nix_wkappe of the jaw). Read from `gba` for the jaw: the sw and fw flags
// (ok_/uk_swangesteckt, ok_/uk_fwangesteckt), the finding-change text
// (ok_/uk_befundveraenderung) and the "Y" marks of ostrimmi_ok/_uk.
// `klammerprothese` comes out true when 3.1 was given, `fz75` when 7.5 was
// given; both start false.
void ProthesenFestzuschuesse(const TKieferplanung& kiefer, bool oberkiefer, TFestzuschuss& zuschuesse,
                             Hinweisliste& hinweise, const Tg_ba& gba, bool atrophiert, bool mogu,
                             bool stuetzstiftSollweg, bool mit98e, bool interimstotale, bool reparatur, bool nixWkappe,
                             bool& klammerprothese, bool& fz75);

// The connectors of an implant-borne prosthesis: only when `atrophiert` is
// set and no position has a present tooth (IstZahnVorhanden on b). Then "7.6"
// for each position whose t begins with "ST" or "SR", or begins with "S" and
// contains "O"; at most four, the first in SeitenfreieReihenfolge
// (hoechstzahl.h: nearest the midline, the mirrored jaw choosing the
// mirrored positions), added in position order; when at least one was
// added and `mit98e` is set or the mode is the association's, "4.5" for the
// jaw.
void KonnektorFestzuschuesse(const TKieferplanung& kiefer, bool oberkiefer, bool atrophiert, TFestzuschuss& zuschuesse,
                             bool mit98e);

// --- Counts and tests on the jaw's record ---------------------------------------

// Positions to be replaced or missing (0..16): 0 when `planung` is empty;
// otherwise positions 3..14 with L "E" on a finding other than "r"/"rw", or
// with an unplanned therapy (blank or "+") on a replaced tooth "e";
// positions 2 and 15 likewise, except that the unplanned case needs both b
// and the outer neighbour's finding (1 resp. 16) in {e, ew, x, ix, f, fi};
// positions 1 and 16 when b is in that set.
int ErsatzstellenZaehlen(const TKieferplanung& kiefer);

// Positions 2..15 with L "E": `ersatz` counts them, `lueckenschluesse` those
// of them whose finding is a closed gap ")(".
void LueckenschlussErsatzZaehlen(const TKieferplanung& kiefer, int& lueckenschluesse, int& ersatz);

// Positions whose t begins with "E" or is "BP", "AP" or "SKP".
int ProthesentherapienZaehlen(const TKieferplanung& kiefer);

// Positions with L "E" and a therapy (t not empty).
int ErsatzMitTherapieZaehlen(const TKieferplanung& kiefer);

// Some t is "E", "BP", "AP", "SKP" or "KP", and no t contains "T", "O", "H"
// or "R".
bool IstReineProthesentherapie(const TKieferplanung& kiefer);

// Some position with an empty t has the finding "t", "ko" or "r".
bool HatUnversorgtenHalteanker(const TKieferplanung& kiefer);

// ProthesentherapienZaehlen, plus one when position 1 has an empty t, the t
// of position 2 begins with "E" and b at 1 is a missing tooth
// (IstFehlenderZahn), plus one for position 16 with position 15 likewise.
int InterimszaehneZaehlen(const TKieferplanung& kiefer);

// The FDI numbers of positions 2..15 with L "E", joined by blanks ("" when
// none).
std::string ErsatzstellenZahntexte(const TKieferplanung& kiefer, bool oberkiefer);

// False when the jaw has superstructures (b "sw", or b "i" with a t
// beginning "S") and neither a tooth to extract "x" outside them nor a
// missing tooth "f" with a planning letter at positions 2..15; true
// otherwise. A planning letter is any L other than blank, "+" or ".".
bool NichtNurSuprakonstruktion(const TKieferplanung& kiefer);

// Whether the jaw's prosthesis rests on implants. `implantate` receives the
// implants "i" with a replaced tooth "e"/"ew" beside them (neighbours clamped
// to 1..16), or 0 when no t contains "E" or fewer than 4 positions have b
// "i". False when NichtNurSuprakonstruktion holds or `sw` is set; otherwise
// true when that count is above 0 or `fw` is set.
bool ImplantatgetragenPruefen(const TKieferplanung& kiefer, bool sw, bool fw, int& implantate);

// Some t begins with "E", and some t begins with "ST" or "SR", or begins with
// "SK" and contains "O".
bool HatSuprakonstruktionUndErsatz(const TKieferplanung& kiefer);

// KieferTherapiePruefen holds, or the t beginning with "E" plus the t
// containing "R" number exactly 16.
bool IstTotalprothesenplanung(const TKieferplanung& kiefer);

// IstSuprakonstruktionsfall on the jaw's 16 findings and 16 therapies.
bool IstSuprakonstruktionsplanung(const TKieferplanung& kiefer);

// Exactly 16 of: positions with b "fi", t "SR" and L "E"; positions with an
// empty t and b "e"; position 1 and 16 each with an empty t and b "f".
bool IstImplantatgetrageneTotale(const TKieferplanung& kiefer);

// Every t is empty, "KP" or "BP".
bool TherapienNurKpOderBp(const TKieferplanung& kiefer);
