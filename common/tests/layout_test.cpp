/*
 * Tests the sizing rules for structs, unions and enums. A struct_packer is fed members in
 * declaration order; each place call returns the member's byte offset and starting bit, and size()
 * then gives the total. Plain members follow with no alignment padding, while bitfields share
 * bytes as long as they fit. union_member_size and enum_size are checked on their own.
 */
#include "layout.h"

#include <gtest/gtest.h>

namespace {

struct member_case {
  bool bitfield;
  uint32_t width, size;
  uint32_t offset, bit;
};

// The members in order, with the place each must get, and the size of the whole.
void expect_places(std::initializer_list<member_case> members, uint32_t size) {
  struct_packer packer;
  int index = 0;
  for (const member_case &m : members) {
    // Each member passes whether it is a bitfield, its bit width (0 for plain members here) and
    // its type size in bytes.
    member_place p = packer.place(m.bitfield, m.width, m.size);
    EXPECT_EQ(p.offset, m.offset) << "member " << index;
    EXPECT_EQ(p.bit, m.bit) << "member " << index;
    index++;
  }
  EXPECT_EQ(packer.size(), size);
}

TEST(struct_packer, plain_members_follow_without_padding) {
  expect_places({{false, 0, 1, 0, 0}, {false, 0, 2, 1, 0}, {false, 0, 4, 3, 0}}, 7);
}

TEST(struct_packer, fields_share_a_byte_while_they_fit) {
  expect_places({{true, 1, 1, 0, 0}, {true, 1, 1, 0, 1}, {true, 2, 1, 0, 2}, {true, 4, 1, 0, 4}}, 1);
}

TEST(struct_packer, a_field_past_the_byte_starts_the_next) {
  expect_places({{true, 3, 1, 0, 0}, {true, 7, 1, 1, 0}, {false, 0, 1, 2, 0}}, 3);
}

TEST(struct_packer, a_wide_field_runs_on_and_the_next_shares_its_last_byte) {
  // The 10-bit field starting at byte 1 fills it and runs two bits into byte 2, so the 3-bit field
  // starts at bit 2 of byte 2, and the 4-byte member at byte 3 brings the total to 7.
  expect_places({{true, 3, 1, 0, 0}, {true, 10, 2, 1, 0}, {true, 3, 2, 2, 2}, {false, 0, 4, 3, 0}}, 7);
}

TEST(struct_packer, a_field_of_width_zero_ends_the_byte) {
  // The zero-width field takes no bits but moves the next field to a fresh byte, while itself
  // sitting at byte 1, bit 0.
  expect_places({{true, 3, 1, 0, 0}, {true, 0, 1, 1, 0}, {true, 2, 1, 1, 0}}, 2);
}

TEST(union_member_size, fields_take_the_bytes_they_run_over) {
  EXPECT_EQ(union_member_size(false, 0, 4), 4u);
  // A bitfield counts only the bytes its bits span, capped at its type size: 3 bits take 1, 9 take
  // 2, and 40 bits still take the 2-byte type's 2.
  EXPECT_EQ(union_member_size(true, 3, 2), 1u);
  EXPECT_EQ(union_member_size(true, 9, 2), 2u);
  EXPECT_EQ(union_member_size(true, 40, 2), 2u);
}

TEST(enum_size, a_byte_while_the_constants_fit_one) {
  EXPECT_EQ(enum_size(0, 255), 1u);
  EXPECT_EQ(enum_size(0, 256), 2u);
  EXPECT_EQ(enum_size(-128, 127), 1u);
  EXPECT_EQ(enum_size(-129, 0), 2u);
  // -1 to 128 fits neither a signed nor an unsigned byte, so it takes 2.
  EXPECT_EQ(enum_size(-1, 128), 2u);
}

}  // namespace
