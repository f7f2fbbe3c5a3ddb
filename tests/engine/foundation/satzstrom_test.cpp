/*
 * Tests the binary record format. DatensatzZuBytes writes a header (the mark PLVS, a version byte,
 * a kind letter and a four-byte little-endian field count) followed by tagged fields, and
 * BytesZuDatensatz reads it back. The tests check that writing into a reused buffer matches a
 * fresh write and that amounts, including signed zero, infinities and NaN, survive the round trip.
 * They also check that truncated, overlong or corrupted input, out-of-range exponents and
 * oversized lengths are refused, with the target record keeping its old contents.
 */
#include "engine/foundation/satzstrom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Sets texts, an enum, a list entry and nested amounts away from their defaults, so the round-trip
// and truncation tests cover more than an empty record.
Tkieferzustand Gefuellt() {
  Tkieferzustand kz;
  kz.ukdeck = true;
  kz.MoguTotale_OK = Tjaneinweissnicht::ja;
  for (int i = 1; i <= 32; ++i) kz.ze_befund[i] = "f" + std::to_string(i);
  kz.profil = "A;B";
  kz.wbh = {twbh{"36", "3", "II", "2", "", false}};
  kz.altlabor.beleuro = 99.99L;
  kz.impsatz.mateuro = 0.1L;
  kz.deckmoeglich_uk = true;
  return kz;
}

TEST(Satzstrom, Kopf) {
  const std::string bytes = DatensatzZuBytes(Tpraxis{});
  ASSERT_GE(bytes.size(), 10u);
  EXPECT_EQ(bytes.substr(0, 4), "PLVS");
  EXPECT_EQ(bytes[4], '\x01');
  EXPECT_EQ(bytes[5], 'P');
  // The count is little-endian: 15 is written as 0F 00 00 00.
  EXPECT_EQ(bytes.substr(6, 4), std::string("\x0F\x00\x00\x00", 4));  // 15 fields
  EXPECT_EQ(DatensatzZuBytes(Tkieferzustand{})[5], 'K');
}

// Written into a buffer, a record gives the same bytes as written into a
// fresh text, whatever the buffer held before.
TEST(Satzstrom, InPufferWieFrisch) {
  const Tkieferzustand leer;
  const Tkieferzustand gefuellt = Gefuellt();
  const std::string vorher[] = {"", "alt", std::string(20000, 'x')};
  for (const std::string& alt : vorher) {
    for (const Tkieferzustand* kz : {&leer, &gefuellt}) {
      std::string puffer = alt;
      DatensatzZuBytes(*kz, puffer);
      EXPECT_EQ(puffer, DatensatzZuBytes(*kz)) << alt.size();
    }
  }
}

TEST(Satzstrom, BetraegeGenau) {
  const long double werte[] = {0.0L,
                               -0.0L,
                               1.0L,
                               0.1L,
                               -1234567.89L,
                               std::numeric_limits<long double>::max(),
                               std::numeric_limits<long double>::min(),
                               std::numeric_limits<long double>::denorm_min(),
                               std::numeric_limits<long double>::infinity(),
                               -std::numeric_limits<long double>::infinity()};
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared separately below.
  for (long double w : werte) {
    Tkieferzustand kz;
    kz.implab = w;
    Tkieferzustand zurueck;
    ASSERT_TRUE(BytesZuDatensatz(DatensatzZuBytes(kz), zurueck)) << static_cast<double>(w);
    EXPECT_EQ(zurueck.implab, w) << static_cast<double>(w);
    EXPECT_EQ(std::signbit(zurueck.implab), std::signbit(w)) << static_cast<double>(w);
  }
  // NaN never equals itself, so it is checked with isnan instead.
  Tkieferzustand kz;
  kz.implab = std::numeric_limits<long double>::quiet_NaN();
  Tkieferzustand zurueck;
  ASSERT_TRUE(BytesZuDatensatz(DatensatzZuBytes(kz), zurueck));
  EXPECT_TRUE(std::isnan(zurueck.implab));
}

TEST(Satzstrom, JedesGekuerzteStueckWirdAbgelehnt) {
  const Tkieferzustand kz = Gefuellt();
  const std::string bytes = DatensatzZuBytes(kz);
  Tkieferzustand ziel;
  ASSERT_TRUE(BytesZuDatensatz(bytes, ziel));
  ASSERT_EQ(ziel, kz);
  // Kept to show that none of the failed reads below writes into ziel.
  const Tkieferzustand vorher = ziel;
  // Every proper prefix, from zero bytes up to one byte short of the whole, must be refused.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_FALSE(BytesZuDatensatz(std::string_view(bytes).substr(0, n), ziel)) << "Laenge " << n;
  }
  EXPECT_FALSE(BytesZuDatensatz(bytes + "x", ziel)) << "ueberzaehliges Byte";
  EXPECT_EQ(ziel, vorher);
}

TEST(Satzstrom, FalscheKopfwerteUndWerte) {
  const std::string bytes = DatensatzZuBytes(Gefuellt());
  struct Fall {
    const char* was;
    std::size_t stelle;
    char wert;
  };
  // The first field (okatro) is a Boolean: tag at 10, value at 11.
  const Fall faelle[] = {
      {"Marke", 0, 'X'},         {"Version", 4, '\x02'},     {"Art", 5, 'P'},
      {"Feldanzahl", 6, '\x05'}, {"Kennung", 10, 's'},       {"Boolescher Wert", 11, '\x02'},
  };
  // Each case corrupts a single byte of a valid record; profil is preset so that a partly applied
  // read would show.
  for (const auto& f : faelle) {
    std::string kaputt = bytes;
    kaputt[f.stelle] = f.wert;
    Tkieferzustand ziel;
    ziel.profil = "unveraendert";
    EXPECT_FALSE(BytesZuDatensatz(kaputt, ziel)) << f.was;
    EXPECT_EQ(ziel.profil, "unveraendert") << f.was;
  }
}

// The amount 1.0 is written as tag 'e', sign 0, class 1 (finite), exponent 1
// and the mantissa with only its top bit set.
const std::string kEinsGeschrieben("e\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80", 15);

// Overwrites the four exponent bytes, which follow the tag, sign and class bytes, in little-endian
// order: 16385 becomes 01 40 00 00. Returns an empty text when the encoding of 1.0 is not found.
std::string MitExponent(std::string bytes, std::uint32_t exponent) {
  const std::size_t stelle = bytes.find(kEinsGeschrieben);
  if (stelle == std::string::npos) return {};
  for (std::size_t i = 0; i < 4; ++i) bytes[stelle + 3 + i] = static_cast<char>((exponent >> (8 * i)) & 0xFF);
  return bytes;
}

// The value read is the mantissa as an integer times 2^(e - 64); with only the top bit set that is
// 2^(e - 1). So 1 gives 1.0, 16385 gives 2^16384 (past the largest long double) and -16445 gives
// 2^-16446 (below denorm_min).
TEST(Satzstrom, ExponentAusserhalbVonLongDouble) {
  Tkieferzustand kz;
  kz.implab = 1.0L;
  const std::string bytes = DatensatzZuBytes(kz);
  ASSERT_NE(bytes.find(kEinsGeschrieben), std::string::npos);
  // Exponents long double cannot hold: the signed overflow of e - 64, and
  // values that would silently become infinity or zero.
  const std::uint32_t falsch[] = {0x80000000u, 0x8000003Fu, 0x80000040u, 0x7FFFFFFFu,
                                  16385u,      static_cast<std::uint32_t>(-16445)};
  for (const std::uint32_t e : falsch) {
    Tkieferzustand ziel;
    ziel.profil = "unveraendert";
    EXPECT_FALSE(BytesZuDatensatz(MitExponent(bytes, e), ziel)) << std::hex << e;
    EXPECT_EQ(ziel.profil, "unveraendert") << std::hex << e;
  }
  // The ends of the range are read: the largest binade and the smallest
  // subnormal.
  struct Fall {
    std::uint32_t exponent;
    long double wert;
  };
  const Fall richtig[] = {
      {16384u, std::ldexp(0.5L, 16384)},
      {static_cast<std::uint32_t>(-16444), std::numeric_limits<long double>::denorm_min()},
      {0u, 0.5L},
  };
  // Exponent 16384 gives 2^16383 and -16444 gives 2^-16445, the two ends that must still be read
  // exactly.
  for (const auto& f : richtig) {
    Tkieferzustand ziel;
    ASSERT_TRUE(BytesZuDatensatz(MitExponent(bytes, f.exponent), ziel)) << f.exponent;
    EXPECT_EQ(ziel.implab, f.wert) << f.exponent;
  }
}

TEST(Satzstrom, LuegendeLaengen) {
  // A text length or list count far beyond the end must fail, not allocate.
  Tpraxis p;
  std::string bytes = DatensatzZuBytes(p);
  // First field zahnarzt: tag at 10, length at 11..14.
  ASSERT_EQ(bytes[10], 's');
  // FF FF FF 7F is the little-endian length 2^31 - 1, far more bytes than follow.
  bytes.replace(11, 4, "\xFF\xFF\xFF\x7F");
  EXPECT_FALSE(BytesZuDatensatz(bytes, p));

  Tkieferzustand kz;
  kz.wbh.resize(1);
  std::string k = DatensatzZuBytes(kz);
  // The list wbh is written as tag w with a count of 1, which is replaced here by 0xFFFFFFFF.
  const std::size_t w = k.find(std::string("w\x01\x00\x00\x00", 5));
  ASSERT_NE(w, std::string::npos);
  k.replace(w + 1, 4, "\xFF\xFF\xFF\xFF");
  EXPECT_FALSE(BytesZuDatensatz(k, kz));
}

}  // namespace
