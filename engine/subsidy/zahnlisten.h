// The tooth lists of a case read once: a Zahnreihe text split into its 32
// items, and one jaw's 16 items taken from those items, so that a routine
// that needs both jaws, or several lists of the same text, reads the text
// only once and hands the items on.
//
// Numberings: Tplan holds chart positions 1..32 (upper jaw 18..11, 21..28;
// lower jaw 38..31, 41..48); a jaw row (Tkiefereingabe) holds jaw positions
// 1..16, the upper jaw's jaw position k being chart position k, the lower
// jaw's chart position 33 - k.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/zeilenliste.h"

// One jaw's 16 items of the 32 items `reihe`. For the items that
// ZahnreiheTeilen read from a text this is exactly what KieferreiheTeilen
// reads from the same text (all items empty for a text of fewer than 32
// items).
Tkiefereingabe KieferreiheAus(const Tplan& reihe, bool oberkiefer);

// The items of the therapy text with its superstructure "S" codes taken off:
// ZahnreiheTeilen of ZahnreiheOhneS(therapie), which is never fewer than 32
// items ("+" for an empty one).
Tplan TherapieOhneSGeteilt(std::string_view therapie);

// `reihe` becomes TherapieOhneSGeteilt(therapie).
void TherapieOhneSNeuLesen(std::string_view therapie, Tplan& reihe);
// `reihe` becomes ZahnreiheGeteilt(text); the items are written in place.
void ZahnreiheNeuLesen(std::string_view text, Tplan& reihe);

// The items `Lesen` writes for one of a calculation's Zahnreihe texts, read
// again only when the text changed since the last reading: Reihe(text) is
// what Lesen(text, ..) writes, for every text; the reference stays valid
// until the next call. The stages of a calculation that read the same list
// one after the other share one reading.
template <void (*Lesen)(std::string_view, Tplan&)>
class GemerkteZahnreihe {
 public:
  const Tplan& Reihe(std::string_view text) {
    if (!gelesen_ || text_ != text) {
      text_.assign(text.data(), text.size());
      Lesen(text, reihe_);
      gelesen_ = true;
    }
    return reihe_;
  }

 private:
  bool gelesen_ = false;
  std::string text_;
  Tplan reihe_;
};

// The items of one calculation's therapy without S codes
// (TherapieOhneSGeteilt).
using TherapieOhneSLeser = GemerkteZahnreihe<TherapieOhneSNeuLesen>;
// The 32 items of one calculation's findings or standard care
// (ZahnreiheGeteilt: all items empty for a text of fewer than 32 items).
using ZahnreiheLeser = GemerkteZahnreihe<ZahnreiheNeuLesen>;

// The 33 lines ZeilenlisteAusZahnreihe(ZahnreiheOhneS(therapie)), where
// `therapieOhneS` is TherapieOhneSGeteilt(therapie): a therapy without quotes
// reads back from its S-free text item for item (see TherapieOhneSGeteilt),
// so its lines are taken from the items; only a therapy with quotes is read
// again.
Zeilenliste TherapieOhneSZeilen(std::string_view therapie, const Tplan& therapieOhneS);

// ZahnreiheOhneS of `ohneS`, where `ohneS` is ZahnreiheOhneS(therapie): the
// items of a therapy without quotes read back from `ohneS` unchanged and are
// free of S codes already, so `ohneS` itself; a therapy with quotes is read
// again.
std::string ZahnreiheOhneSErneut(std::string_view therapie, std::string_view ohneS);

// Whether a Zahnreihe text reads back byte for byte from its items: exactly
// 32 items, none of them blank, and no quote, "^" or byte below the blank in
// the text. Such a text is what ZahnreiheVerbinden(ZahnreiheGeteilt(text),
// fill) gives for either fill, and each item is the text between its commas.
bool ZahnreiheIstWoertlich(std::string_view text);

// The findings with every item equal to `code` (without regard to case; an
// empty `code` matches no item that is written) made blank, joined with "."
// for blank items: ZahnreiheGeteilt, the items cleared, then
// ZahnreiheVerbinden(.., '.'). A text of fewer than 32 items gives 32 ".".
// With an empty `code` this is the text read and written again. A text that
// reads back byte for byte (ZahnreiheIstWoertlich) is rewritten item by item
// without being split.
std::string BefundeOhneKuerzel(std::string_view befunde, std::string_view code);
