// What the engine is measured on: its heaviest request, a full 32-tooth case
// with findings, therapy and options, and the reference packing its time is
// measured against, zlib at level 9 (window 15, memory level 8, default
// strategy), as the answer's packing is described.
#pragma once

#include <zlib.h>

#include <string>
#include <string_view>

#include "engine/driver/rulomat.h"
#include "platform/olestring.h"

// The request of the full case.
inline constexpr const char* kAnfrage =
    "18 f 17 ww K 16 ww BV 15 f BV 14 ww BV 13 ww K 12 k 11 ww KV 21 ww KV 22 k 23 ww K 24 f E 25 f E "
    "26 ww TM 27 ww TM 28 f 38 f 37 ww K 36 f B 35 ww B 34 ww K 33 k 32 k 31 ww K 41 ww K 42 k 43 k "
    "44 ww K 45 f B 46 ww B 47 ww K 48 f +bonus30 +pos @kzv";

// An answer of ZE as bytes (one byte per UTF-16 unit); frees it.
inline std::string AntwortBytes(char16_t* antwort) {
  std::string bytes = plattform::OleStringZuAnsi(antwort);
  plattform::OleStringFreigeben(antwort);
  return bytes;
}

// The answer of one ZE call as bytes.
inline std::string Antwort(const char16_t* anfrage) {
  char16_t* antwort = nullptr;
  ZE(anfrage, &antwort);
  return AntwortBytes(antwort);
}

// The zlib stream of `dokument`.
inline std::string ZlibStufe9(std::string_view dokument) {
  z_stream strom{};
  deflateInit2(&strom, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
  std::string aus(deflateBound(&strom, static_cast<uLong>(dokument.size())), '\0');
  strom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dokument.data()));
  strom.avail_in = static_cast<uInt>(dokument.size());
  strom.next_out = reinterpret_cast<Bytef*>(aus.data());
  strom.avail_out = static_cast<uInt>(aus.size());
  deflate(&strom, Z_FINISH);
  aus.resize(strom.total_out);
  deflateEnd(&strom);
  return aus;
}
