// Kept symbol texts: lengths, comparisons and joins read as the std::string they replace,
// a text keeps its characters when the field is given another, and a long text (beyond a
// store block's share) is kept whole.
#include <gtest/gtest.h>

#include "sym_text.h"

TEST(sym_text, ReadsAsTheStringItWasGiven) {
  const std::string long_text(20000, 'x');
  struct row {
    std::string text;
  } rows[] = {{""}, {"_main"}, {"f12@a_3"}, {std::string("a\0b", 3)}, {long_text}};
  for (const row &r : rows) {
    sym_text t;
    t = r.text;
    EXPECT_EQ(t.size(), r.text.size());
    EXPECT_EQ(t.empty(), r.text.empty());
    EXPECT_EQ(t.str(), r.text);
    EXPECT_TRUE(t == r.text);
    EXPECT_EQ(t.c_str()[t.size()], '\0');
    EXPECT_EQ("?" + t + "$", "?" + r.text + "$");
  }
  sym_text a, b;
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.empty());
  a = "_count";
  const char *kept = a.c_str();
  b = std::string("_count");
  EXPECT_TRUE(a == b);
  a = "_other";
  EXPECT_STREQ(kept, "_count");
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.compare(0, 1, "_"), 0);
  EXPECT_EQ(a.substr(1), "other");
  EXPECT_EQ(a.find('t'), 2u);
}
