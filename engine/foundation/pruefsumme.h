// The SHA-256 of bytes, written as 64 lower-case hexadecimal digits: the key
// under which a copy of a file's content is stored, so that a stored copy
// stands only for the very bytes it was made from (nettle computes it).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);
// The same of the pieces' bytes one after the other, as if they were one.
std::string Sha256Hex(std::initializer_list<std::string_view> teile);
