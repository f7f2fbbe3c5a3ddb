/*
 * Checks that GanzRunden rounds long double values to whole numbers bit for bit as std::nearbyintl
 * does under round-to-nearest. It covers hand-picked halves, huge values, subnormals, infinities
 * and NaNs, and a sweep of cent-scaled near-halves.
 */
#include "engine/foundation/runden.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace {

// The same bits: the value, its sign, and a NaN as a NaN.
bool GleicheBits(long double a, long double b) {
  // Any two NaNs count as equal, whatever their payload; otherwise only the first 10 bytes are
  // compared, so -0.0 and 0.0 differ and bytes past them are ignored.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, 10) == 0;
}

TEST(GanzRunden, WieNearbyintl) {
  constexpr long double kUnendlich = std::numeric_limits<long double>::infinity();
  const long double werte[] = {
      0.0L, -0.0L, 0.4L, 0.5L, 1.5L, 2.5L, 3.5L, -0.5L, -1.5L, -2.5L, -0.4L, -0.6L, 0.49999999999999999L,
      1234.5L, 1235.5L, 12345678.5L, -12345678.5L, 0.1L * 3.0L * 100.0L, 1.005L * 100.0L, 2.675L * 10000.0L,
      9.0e18L, -9.0e18L, 4611686018427387904.5L, 9223372036854775807.0L, 1.0e30L, -1.0e30L,
      std::numeric_limits<long double>::max(), std::numeric_limits<long double>::lowest(),
      std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::min(),
      std::numeric_limits<long double>::epsilon(), 1.0L / 3.0L, kUnendlich, -kUnendlich,
      std::numeric_limits<long double>::quiet_NaN(), -std::numeric_limits<long double>::quiet_NaN()};
  // nearbyintl follows the current mode, so the expectations only mean ties-to-even here: 2.5
  // gives 2, 3.5 gives 4 and -0.5 gives -0.
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  for (const long double w : werte) {
    EXPECT_TRUE(GleicheBits(GanzRunden(w), std::nearbyintl(w))) << static_cast<double>(w);
  }
  // Every half and near-half of a range of cents, as the money routines meet them.
  for (int i = -100000; i <= 100000; ++i) {
    // 0.005 has no exact binary form, so i * 0.005 * 100 can land just beside a half rather than
    // on it.
    const long double w = static_cast<long double>(i) * 0.005L * 100.0L;
    EXPECT_TRUE(GleicheBits(GanzRunden(w), std::nearbyintl(w))) << i;
    const long double v = static_cast<long double>(i) / 2.0L;
    EXPECT_TRUE(GleicheBits(GanzRunden(v), std::nearbyintl(v))) << i;
  }
}

}  // namespace
