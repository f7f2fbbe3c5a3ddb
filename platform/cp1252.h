// Windows-1252, the single-byte code page of all text inside the engine, the
// picture library and the foundation. One complete 256-entry table maps every
// byte to a Unicode code point and back: the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 code points of the
// same value, so every byte survives a round trip through UTF-8 or UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plattform {

// The code point of one Windows-1252 byte.
char32_t Cp1252ZuUnicode(unsigned char byte);

// The byte of a code point, or false when the code page has none.
bool UnicodeZuCp1252(char32_t zeichen, unsigned char& byte);

std::string Cp1252ZuUtf8(std::string_view ansi);
std::u16string Cp1252ZuUtf16(std::string_view ansi);
// The same conversion written to `ziel`, which has room for ansi.size()
// units; nothing else is written.
void Cp1252ZuUtf16Schreiben(std::string_view ansi, char16_t* ziel);

// Lenient conversions for text from outside: invalid sequences and characters
// the code page lacks become "?".
std::string Utf8ZuCp1252(std::string_view utf8);
std::string Utf16ZuCp1252(std::u16string_view utf16);

// The bytes of the UTF-8 sequence a byte begins, by its bit pattern: 1 for
// ASCII, 2 for 110xxxxx, 3 for 1110xxxx, 4 for 11110xxx; 0 for a byte that
// begins none (a continuation byte 10xxxxxx, or 11111xxx). Whether the
// sequence is well-formed is the decoder's to judge.
std::size_t Utf8Sequenzlaenge(unsigned char byte);
// True for a continuation byte (10xxxxxx).
bool IstUtf8Folgebyte(unsigned char byte);

// True when the bytes are well-formed UTF-8 (pure ASCII is).
bool IstUtf8(std::string_view bytes);

// UTF-16 to UTF-8; a lone surrogate becomes "?".
std::string Utf16ZuUtf8(std::u16string_view utf16);
// UTF-8 to UTF-16; an invalid sequence becomes "?".
std::u16string Utf8ZuUtf16(std::string_view utf8);
// The same, losing nothing of a UTF-16 text: a lone surrogate goes to UTF-8
// as the three bytes of its value (ED A0 80 to ED BF BF, which no valid UTF-8
// holds and lenient readers take as one invalid character) and comes back
// from them as that unit, so Utf8ZuUtf16Getreu(Utf16ZuUtf8Getreu(u)) == u.
std::string Utf16ZuUtf8Getreu(std::u16string_view utf16);
std::u16string Utf8ZuUtf16Getreu(std::string_view utf8);

// Strict conversion: false on an invalid sequence or a character the code page
// lacks; `fehlerstelle` then holds the byte offset of the fault.
bool Utf8ZuCp1252Streng(std::string_view utf8, std::string& ansi, std::size_t& fehlerstelle);

}  // namespace plattform
