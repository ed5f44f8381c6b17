// Intermediate-code libraries: which names a module's directory entry lists, and a
// library made by shelvor that unscrambles back to the texts it was made from.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "librarian.h"
#include "lppcode.h"
#include "objlib.h"

namespace {

TEST(PcodeNames, DefinitionsAtFileScopeOnly) {
  struct {
    const char *text;
    std::vector<std::string> names;
  } cases[] = {
      {"[v _g `i 1 e ]\n", {"_g"}},                           // an initialised or plain global
      {"[v _f `(i 1 ef1`i ]\n", {"_f"}},                      // a defined function
      {"[v _arr `c -> 10 `ui e ]\n", {"_arr"}},               // an array with its dimension
      {"[v _x `i 0 e ]\n", {}},                               // declared, defined elsewhere
      {"[v _ext `c -> 0 `x e ]\n", {}},                       // extern array without size
      {"[v _s `i 1 s ]\n[v _t `i 1 t ]\n", {}},               // static and typedef
      {"{\n[v _local `i 1 e ]\n}\n", {}},                     // inside a function body
      {"[v _r `i 1 E ]\r\n", {"_r"}},                         // register keyword, CRLF
      {"[v _d `i 0 e ]\n[v _d `i 1 e ]\n[v _d `i 1 e ]\n", {"_d"}},  // declared, then defined
      {"[; [v _asm `i 1 e ] ;#\n\"12 main.c\n", {}},          // text that only looks like one
  };
  for (const auto &c : cases) EXPECT_EQ(pcode_defined_names(c.text), c.names) << c.text;
}

std::string read_text(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class PcodeLibrary : public ::testing::Test {
 protected:
  std::string dir;
  void SetUp() override {
    char tmpl[] = "/tmp/shelvor-test.XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { (void)system(("rm -rf " + dir).c_str()); }
  std::string path(const std::string &name) const { return dir + "/" + name; }
  void write(const std::string &name, const std::string &text) const { std::ofstream(path(name), std::ios::binary) << text; }
  int shelvor(const std::string &args) const {
    int status = system(("cd " + dir + " && " SHELVOR_PATH " -E1 " + args + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

const char one_text[] =
    "Version 3.2 Quorvane Software Intermediate Code\n"
    "\"3 one.c\n[v _count `i 1 e ]\n[v _helper `(v 0 e ]\n[v _main `(i 1 ef ]\n{\n[e ) _count ]\n}\n";
const char two_text[] =
    "Version 3.2 Quorvane Software Intermediate Code\n"
    "\"1 two.c\n[v _helper `(v 1 ef ]\n{\n[v _i `i 1 a ]\n[e = _i -> 0 `i ]\n}\n[a 1 104 105 0 ]\n";

TEST_F(PcodeLibrary, ModulesUnscrambleToTheirTexts) {
  write("one.parsel", one_text);
  write("two.parsel", two_text);
  ASSERT_EQ(shelvor("r code.lpp one.parsel two.parsel"), 0);

  FILE *f = fopen(path("code.lpp").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  library_directory dir;
  ASSERT_TRUE(read_library_directory(f, dir));
  ASSERT_EQ(dir.modules.size(), 2u);
  EXPECT_EQ(dir.modules[0].name, "one.parsel");
  EXPECT_EQ(dir.modules[1].name, "two.parsel");
  ASSERT_EQ(dir.modules[0].symbols.size(), 2u);
  EXPECT_EQ(dir.modules[0].symbols[0].name, "_count");
  EXPECT_EQ(dir.modules[0].symbols[1].name, "_main");
  ASSERT_EQ(dir.modules[1].symbols.size(), 1u);
  EXPECT_EQ(dir.modules[1].symbols[0].name, "_helper");

  const char *texts[] = {one_text, two_text};
  std::vector<long> offsets = library_module_offsets(dir);
  for (size_t m = 0; m < 2; m++) {
    std::vector<uint8_t> bytes(dir.modules[m].length);
    ASSERT_EQ(fseek(f, offsets[m], SEEK_SET), 0);
    ASSERT_EQ(fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    EXPECT_NE(std::string(bytes.begin(), bytes.end()), texts[m]);  // stored scrambled
    lpp_scrambler().apply(bytes.data(), bytes.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), texts[m]);
  }
  fclose(f);

  // Reordered, each module keeps its directory entry and its bytes.
  std::string before = read_text(path("code.lpp"));
  ASSERT_EQ(shelvor("o code.lpp two.parsel"), 0);
  std::vector<library_member> members;
  ASSERT_TRUE(read_library(path("code.lpp"), members));
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].name, "two.parsel");
  EXPECT_EQ(members[1].name, "one.parsel");
  EXPECT_EQ(members[1].symbols.size(), 2u);
  lpp_scrambler().apply(members[1].bytes.data(), members[1].bytes.size());
  EXPECT_EQ(std::string(members[1].bytes.begin(), members[1].bytes.end()), one_text);
  EXPECT_EQ(read_text(path("code.lpp")).size(), before.size());
}

TEST(Scrambler, CounterRunsOnAcrossTheKey) {
  // 300 bytes pass the counter's wrap at 256 and the key's at 32; scrambling twice gives
  // the bytes back, and equal bytes at different places scramble differently.
  std::vector<uint8_t> bytes(300, 'a'), copy = bytes;
  lpp_scrambler().apply(bytes.data(), bytes.size());
  EXPECT_NE(bytes[0], bytes[1]);
  EXPECT_NE(bytes[0], bytes[32]);
  lpp_scrambler().apply(bytes.data(), bytes.size());
  EXPECT_EQ(bytes, copy);
}

}  // namespace
