// The bit patterns of floating constants in the two formats: the 32-bit format is the
// IEEE single; the 24-bit one its upper three bytes, rounded once from the double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "expand.h"
#include "floatpat.h"

namespace {

struct pattern_case {
  double value;
  int64_t size;
  uint32_t bits;
};

const pattern_case pattern_cases[] = {
    {0.0, 4, 0x00000000}, {-0.0, 4, 0x80000000}, {1.5, 4, 0x3FC00000}, {-2.25, 4, 0xC0100000},
    {0.1, 4, 0x3DCCCCCD}, {1e39, 4, 0x7F800000}, {1e-45, 4, 0x00000001},
    {0.0, 3, 0x000000}, {-0.0, 3, 0x800000}, {1.5, 3, 0x3FC000}, {-2.25, 3, 0xC01000},
    // 0.1 is 0x3DCCCCCD as a single: the dropped byte 0xCD is above the half, so up
    {0.1, 3, 0x3DCCCD},
    // exactly half of the last place: ties go to the even neighbour
    {1.0 + std::ldexp(1.0, -16), 3, 0x3F8000}, {1.0 + 3 * std::ldexp(1.0, -16), 3, 0x3F8002},
    // a single would round 1 + 2^-16 + 2^-40 down to the tie; once-rounding goes up
    {1.0 + std::ldexp(1.0, -16) + std::ldexp(1.0, -40), 3, 0x3F8001},
    // the largest finite value and beyond it
    {std::ldexp(65535.0, 128 - 16), 3, 0x7F7FFF}, {std::ldexp(131071.0, 128 - 17), 3, 0x7F8000},
    // the smallest subnormal of the 24-bit format is 2^-141
    {std::ldexp(1.0, -141), 3, 0x000001}, {std::ldexp(1.0, -143), 3, 0x000000},
    {-std::numeric_limits<double>::infinity(), 3, 0xFF8000},
};

TEST(float_const_pattern, both_formats) {
  for (const pattern_case &c : pattern_cases)
    EXPECT_EQ(float_const_pattern(c.value, c.size), c.bits) << c.value << " in " << c.size << " bytes";
}

TEST(float_const_pattern, nan_stays_nan) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(float_const_pattern(nan, 3) & 0x7FC000u, 0x7FC000u);
  EXPECT_GT(float_const_pattern(nan, 4) & 0x7FFFFFFFu, 0x7F800000u);
}

}  // namespace
