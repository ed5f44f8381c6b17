// The scrambling of intermediate-code library (.lpp) modules, shared by the librarian that
// writes them and the code generator that reads them. Each byte of a module is XORed with
// an 8-bit counter, incremented before each byte and starting at 0 for every module, and
// with the key entry (counter mod 32). XOR makes the operation its own inverse.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint8_t lpp_key[32] = {0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xF4, 0x6B, 0x92, 0x3D, 0xA8, 0x04,
                                 0xE7, 0x71, 0x1C, 0xB5, 0x48, 0xD9, 0x26, 0x9F, 0x63, 0x0A, 0xCE,
                                 0x35, 0x7B, 0xE2, 0x50, 0x84, 0x1F, 0xAD, 0x39, 0xC6, 0x6E};

// Scrambles or unscrambles one module's bytes in place.
struct lpp_scrambler {
  uint8_t counter = 0;
  uint8_t next(uint8_t byte) {
    counter = static_cast<uint8_t>(counter + 1);
    return static_cast<uint8_t>(byte ^ counter ^ lpp_key[counter % 32]);
  }
  void apply(uint8_t *data, size_t n) {
    for (size_t i = 0; i < n; i++) data[i] = next(data[i]);
  }
};
