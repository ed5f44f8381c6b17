// The target's type qualifiers: one table of qualifier_def rows (const and volatile built
// in, the rest defined with -Q), the -T list of user qualifier words that stand for a set
// of qualifier bits and may take arguments, and the printf format checker behind the
// printf_check pragma.
#pragma once
#include <cstdint>
#include <string>

enum { MAX_QUALIFIERS = 32, MAX_USER_QUALIFIERS = 100 };

enum qualifier_flag : uint8_t {
  QF_AGREE = 1,       // 'i': pointers must agree on it
  QF_FORGIVE = 2,     // 'u': forgives 'i' and far mismatches in pointer conversions
  QF_READ_ONLY = 4,   // 'm': objects with it may not be modified
};

struct qualifier_def {
  std::string name;
  char letter = 0;      // 0 ends the table
  uint8_t flags = 0;
  uint8_t number = 0;   // for far: the pointer size with which far converts to plain
  uint32_t bit = 0;
};

struct user_qualifier_def {
  std::string name;
  std::string pattern;  // comma-separated argument descriptors ("" none)
  uint32_t bits = 0;
};

// The bits of the qualifiers that other modules test (0 until defined).
struct special_qualifiers {
  uint32_t interrupt, compact, large, small, far, near, persistent, using_, reentrant,
      bank1, bank2, bank3, sfr, inline_;
  int far_row = -1;
};
extern special_qualifiers special;
extern bool fastcall_defined;     // a row named __fastcall16 was defined
extern int32_t pending_qualifier_value;  // the value of a 'v' user-qualifier argument

void qualifiers_init();  // the built-in rows only
const qualifier_def &qualifier_row(int i);
int qualifier_count();
void define_qualifier(const char *name, const char *spec);
uint32_t qualifier_word_bit(const char *word);
const char *qualifier_name_of_bit(uint32_t bit);  // the first row owning the bit
uint32_t const_bit();
uint32_t volatile_bit();

void add_user_qualifiers(const char *text);
bool lookup_user_qualifier(const char *word, uint32_t *bits);
bool is_user_qualifier(const char *word);

// Format checking: the type code the next argument must have, 0 when the format has no
// further conversion, 127 when checking stops (a message was reported). Null continues.
enum { FORMAT_STOP = 127 };
int printf_check_next(const char *format);
extern uint32_t printf_feature_mask;
