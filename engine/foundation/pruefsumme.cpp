/*
 * Computes SHA-256 with nettle by feeding each piece into one context in order, so the pieces hash
 * as their concatenation, then writes the 32-byte digest as lower-case hex.
 */
#include "engine/foundation/pruefsumme.h"

#include <nettle/sha2.h>

#include <array>

std::string Sha256Hex(std::string_view bytes) { return Sha256Hex({bytes}); }

std::string Sha256Hex(std::initializer_list<std::string_view> teile) {
  sha256_ctx kontext;
  sha256_init(&kontext);
  for (const std::string_view bytes : teile)
    sha256_update(&kontext, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> summe{};
  sha256_digest(&kontext, summe.size(), summe.data());
  static constexpr char kZiffern[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * summe.size());
  for (const std::uint8_t b : summe) {
    // High nibble first, so byte 0xA5 becomes "a5".
    hex += kZiffern[b >> 4];
    hex += kZiffern[b & 0x0F];
  }
  return hex;
}
