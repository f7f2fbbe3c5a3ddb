// The byte form of the two records that travel inside the result document as
// Base64 text: the case state Tkieferzustand and the practice Tpraxis. The
// engine writes them, the main program reads them back; writer and reader
// walk the same field list (FelderBesuchen of typen.h), so they stay exact
// inverses.
//
// Layout, version 1 (all integers little-endian):
//   "PLVS"                  4 bytes, marks a streamed record
//   version                 1 byte, 1
//   kind                    1 byte, 'K' Tkieferzustand, 'P' Tpraxis
//   field count             uint32, the record's top-level fields
//   fields in declaration order, each a type tag and its value:
//     'b' Boolean           1 byte, 0 or 1
//     'j' Tjaneinweissnicht 1 byte, 0 weissnicht, 1 nein, 2 ja
//     's' text              uint32 length, then the bytes (Windows-1252)
//     'e' amount            1 byte sign, 1 byte class (0 zero, 1 finite,
//                           2 infinite, 3 NaN); a finite value follows as
//                           int32 exponent e and uint64 mantissa m with
//                           value = m * 2^(e-64), exact for long double;
//                           e lies in -16444..16384 (the exponents of
//                           long double) and m has its top bit set
//     'p' Tplan             32 texts, each uint32 length and bytes
//     'w' twbhn             uint32 count, then each twbh as tagged fields
//     'l' Tleistungssatz    its fields, tagged
//     'a' taltlabor         its fields, tagged
//
// The reader accepts only this layout: a wrong mark, version, kind, field
// count or tag, a value out of range, a length beyond the end or bytes left
// over make it fail without touching the record.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/typen.h"

inline constexpr unsigned char kSatzstromVersion = 1;

std::string DatensatzZuBytes(const Tkieferzustand& satz);
std::string DatensatzZuBytes(const Tpraxis& satz);
// The same bytes written into `bytes` (its contents replaced, its room kept),
// for a caller that reuses one buffer from call to call.
void DatensatzZuBytes(const Tkieferzustand& satz, std::string& bytes);

// True when `bytes` hold a streamed record of that kind; `satz` then holds it.
// On false `satz` is unchanged.
bool BytesZuDatensatz(std::string_view bytes, Tkieferzustand& satz);
bool BytesZuDatensatz(std::string_view bytes, Tpraxis& satz);
