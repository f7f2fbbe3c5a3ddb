// Quantity and tooth column of a result position by its mode.
//
// Every position the rule engine produces (BEMA, GOZ, lab or material) carries
// a tooth list and a mode text saying how it is counted: once per case, per
// tooth, per jaw, per quadrant, per bridge, per gap, by a per-tooth time
// table, or by a number the case's wish list supplies.
//
// The mode text: its first character is the mode letter (letters are compared
// with regard to case; "ö", "ü" and "§" are the Windows-1252 bytes F6, FC and
// A7). The rest may be "*" and a whole number (a multiplier; 0 counts as 1) or
// "#" (the antagonists are added to the tooth list). A mode beginning "?" or
// "!" is a wish form whose second character is the letter.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/foundation/typen.h"

// The quantity of a position with the tooth list `zahnliste`, the mode `modus`
// and the key `schluessel`, for the jaw record `kiefer` (its wunschliste,
// befu, tp, plan, span, blok and leichte_tele are read). Depending on the
// mode letter it may rewrite all three texts: the tooth list (for example to
// the teeth actually counted), the mode (a wish form turns into the wished
// count or "0") and the key (a "*" placeholder replaced by a variant, or the
// key emptied when the position does not apply). An invalid tooth list marks
// no tooth. No failure.
int AnzahlNachModus(std::string& zahnliste, std::string& modus, std::string& schluessel, const Tkiefer& kiefer);

// The same with `maske` as the work space for the marks of the tooth list
// (what it holds on entry does not matter, on return it is unspecified): a
// caller that counts many rows passes one text for all of them, so its
// storage is taken once.
int AnzahlNachModus(std::string& zahnliste, std::string& modus, std::string& schluessel, const Tkiefer& kiefer,
                    std::string& maske);

// AnzahlNachModus with a copy of the tooth list, `modus` as the mode, the key
// "nix" and an empty jaw record: the count a fee of that mode gets over the
// listed teeth without case data.
int AnzahlNachModusEinfach(std::string_view zahnliste, std::string_view modus);

// The tooth text the result row shows for a position with the tooth list and
// the mode (its first character is the letter): "OK,UK" for D, Y, d; empty
// for F, S, f; the jaws for K, k; the other jaw for G; the front teeth for I,
// the others for M; the list widened to whole bridges of `kiefer.plan` for b;
// the list unchanged otherwise. A blank list gives an empty text; an invalid
// list comes back unchanged where the letter needs its teeth.
std::string ZahnangabeNachModus(std::string_view zahnliste, std::string_view modus, const Tkiefer& kiefer);

// The same in place: `zahnliste` becomes ZahnangabeNachModus(zahnliste, modus,
// kiefer). A text that would come back as it is (the letters that keep the
// list, a jaw text "OK", "UK" or "OK,UK" under K or k) is left untouched.
void ZahnangabeNachModusSetzen(std::string& zahnliste, std::string_view modus, const Tkiefer& kiefer);

// The keys of the positions already billed in a case that may be billed only
// once; compared without regard to case.
struct TEinmalListe {
  struct OhneFallKleiner {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::set<std::string, OhneFallKleiner> schluessel;
};

// A new, empty list.
TEinmalListe EinmalListeAnlegen();

// True without recording when the mode is exactly "F" or "Y"; false when the
// key is already recorded; otherwise the key is recorded and the result is
// true.
bool EinmalPruefen(TEinmalListe& liste, std::string_view schluessel, std::string_view modus);

// Empties the list.
void EinmalListeFreigeben(TEinmalListe& liste);
