#include "floatpat.h"

#include <cmath>
#include <cstring>

namespace {

uint32_t single_pattern(float f) {
  uint32_t bits;
  memcpy(&bits, &f, sizeof bits);
  return bits;
}

}  // namespace

// Rounded straight from the double, so that a 3-byte value is not rounded twice.
uint32_t float_const_pattern(double value, int64_t size) {
  if (size != 3) return single_pattern(static_cast<float>(value));
  if (std::isnan(value)) return 0x7FC000;
  uint32_t sign = std::signbit(value) ? 0x800000 : 0;
  double a = std::fabs(value), r;
  if (std::isinf(a)) return sign | 0x7F8000;
  // 16 significant bits; below the normal range the quantum of the subnormals, 2^-141
  if (a < std::ldexp(1.0, -126)) {
    r = std::ldexp(std::nearbyint(std::ldexp(a, 141)), -141);
  } else {
    int e;
    double f = std::frexp(a, &e);
    r = std::ldexp(std::nearbyint(std::ldexp(f, 16)), e - 16);
  }
  if (r >= std::ldexp(1.0, 128)) return sign | 0x7F8000;
  return sign | single_pattern(static_cast<float>(r)) >> 8;
}

double float_format_value(double value, int64_t size) {
  uint32_t bits = float_const_pattern(value, size);
  if (size == 3) bits <<= 8;
  float f;
  memcpy(&f, &bits, sizeof f);
  return static_cast<double>(f);
}
