// Packing of what the engine hands back: the whole result document as a zlib
// stream, and the two records that travel inside the document (case state and
// practice) as Base64 text of their byte form (satzstrom.h). All operations
// work on byte strings: std::string whose bytes are the data.
//
// The main program holds the reverse operations, which are kept here beside
// their forward ones so that both sides stay exact inverses:
//   TextPacken        <-> TextEntpacken
//   TextZuBase64      <-> Base64ZuText
//   DatensatzZuBase64 <-> Base64ZuDatensatz
#pragma once

#include <string>
#include <string_view>

#include "engine/foundation/typen.h"

// The zlib stream (RFC 1950 around RFC 1951 deflate) of exactly the given
// bytes, compressed by libdeflate at level 8 (on the full case smaller than
// zlib's at level 9, on small documents a few bytes larger; any zlib inflates
// it); it begins with the bytes
// 78 DA, zlib's header for maximum compression. An empty argument gives the stream of no bytes.
std::string TextPacken(std::string_view bytes);

// The bytes of a zlib stream. False for a damaged or incomplete stream or for
// bytes left over after its end; `bytes` is then unchanged.
bool TextEntpacken(std::string_view strom, std::string& bytes);

// The Base64 text (RFC 4648 alphabet, "=" padding) of the UTF-8 form of the
// Windows-1252 text: bytes of 128 and above take two or three UTF-8 bytes
// before encoding. After every 76 output characters (57 input bytes) a CR LF
// follows, also when the output ends exactly there; nothing else is inserted.
// An empty text gives an empty text.
std::string TextZuBase64(std::string_view text);

// TextZuBase64 escaped for a JSON text value, the same as
// JsonMaskieren(TextZuBase64(text)) in one pass ("/" written as "\/", each
// CR LF as the four characters "\r\n"), appended to `aus` (what was in it
// stays), so that a document writes it in place.
void TextZuBase64FuerJsonAnhaengen(std::string_view text, std::string& aus);

// The reverse of TextZuBase64: CR and LF are skipped, the Base64 decoded and
// the UTF-8 turned back into Windows-1252. False on a character outside the
// alphabet, wrong padding or UTF-8 that does not map back; `text` is then
// unchanged.
bool Base64ZuText(std::string_view base64, std::string& text);

// TextZuBase64 of the record's byte form (DatensatzZuBytes).
std::string DatensatzZuBase64(const Tkieferzustand& satz);
std::string DatensatzZuBase64(const Tpraxis& satz);

// TextZuBase64FuerJsonAnhaengen of the record's byte form.
void DatensatzZuBase64FuerJsonAnhaengen(const Tkieferzustand& satz, std::string& aus);
void DatensatzZuBase64FuerJsonAnhaengen(const Tpraxis& satz, std::string& aus);

// The record back from such a Base64 text; false (record unchanged) when the
// text is no streamed record of that kind.
bool Base64ZuDatensatz(std::string_view base64, Tkieferzustand& satz);
bool Base64ZuDatensatz(std::string_view base64, Tpraxis& satz);
