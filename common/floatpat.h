// The target's floating formats: the bit pattern of a value as a 32-bit IEEE single, or
// as the 24-bit format, its upper three bytes rounded to nearest (ties to even) from the
// value itself. The code generator writes constants with it and the assembler's fcf
// directive encodes with it, so that both give a constant the same bytes.
#pragma once

#include <cstdint>

// The pattern of value in a floating type of size bytes (3: the 24-bit format, in the low
// three bytes of the result; otherwise the 32-bit one).
uint32_t float_const_pattern(double value, int64_t size);

// The value that the floating format of size bytes holds for value (value rounded as
// float_const_pattern rounds it).
double float_format_value(double value, int64_t size);
