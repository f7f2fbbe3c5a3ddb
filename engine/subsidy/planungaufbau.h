// The planning record of both jaws (TPlanung) built from the findings, the
// planned therapy and the standard-care line of one case: per jaw position the
// finding chain character, the effective finding, the planning letter of the
// standard care with its veneer, retention and attachment marks, and the
// filling mark.
//
// Numberings: the three inputs are Zahnreihe texts of 32 items in chart order
// (chart position 1..32). In the record every 16-item field and 16-character
// string is in jaw-position order 1..16: the upper jaw's jaw position k is
// chart position k, the lower jaw's is chart position 33 - k (jaw position 1
// = tooth 48). `originalbefund` holds all 32 items in chart order in both jaws.
#pragma once

#include <string_view>

#include "engine/foundation/planung.h"
#include "engine/subsidy/befundaenderung.h"
#include "engine/subsidy/befundkette.h"

// Builds `planung` for both jaws. `therapieOhneS` is the therapy with the
// superstructure "S" taken off as ZahnreiheOhneS gives it (taken as it is);
// the finding change (BefundaenderungErmitteln) gives
// the effective findings, then the chain table of them
// (BefundkettentabelleLesen, played back by BefundkettentabelleEinspielen and
// refined by BefundketteVerfeinern for the standard care: what
// BefundketteBilden gives after its own run of the same finding change)
// gives the chain and the finding list. Both
// steps read and write `gba` and `rili` as they specify; the hints of the
// finding change are not kept.
//
// Filled per jaw: `befund` (the chain's 16 characters), `hkpbefund` (the
// effective findings of the first finding change), `fuellungen` (the
// characters of rili.fuellungen, which is first made 32 blanks when shorter),
// `originalbefund` (lines 1..32 of the chain's finding list), and `planung`,
// `verblendung`, `klammern`, `geschiebe` from the standard care
// (PlanungszeichenFuellen). `therapie` is left to the caller.
//
// `aufgenommen`, when given, is a finding change recorded earlier
// (BefundaenderungAufnehmen): when it was run on the same findings, therapy
// and new-prosthesis choices it is played back instead of run again.
// `tabelle`, when given, is a chain table read earlier
// (BefundkettentabelleLesen): when it was read from the same effective
// findings with the same choices it is played back instead of read again.
//
// False, with `planung` untouched, when the standard-care line or the
// effective findings hold fewer than 32 items; longer lines are read up to
// their 32nd item.
bool PlanungAufbauen(std::string_view befunde, std::string_view therapieOhneS, std::string_view regelversorgung,
                     TPlanung& planung, Tg_ba& gba, Trili3& rili, const TBefundaenderung* aufgenommen = nullptr,
                     const TBefundkettentabelle* tabelle = nullptr);
