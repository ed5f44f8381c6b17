// File naming and input classification, as tables of cases.
#include "naming.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <string>

#include "../../common/tests/test_util.h"
#include "driver.h"
#include "osdep.h"

namespace {

// Runs each test in its own scratch directory holding out and obj subdirectories, resets the
// global driver state before and after, and restores the working directory.
class NamingTest : public ::testing::Test {
 protected:
  scratch_dir dir;
  std::string old_cwd;
  void SetUp() override {
    char buf[4096];
    old_cwd = getcwd(buf, sizeof buf);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    mkdir("out", 0777);
    mkdir("obj", 0777);
    drv = driver_state();
  }
  void TearDown() override {
    drv = driver_state();
    ASSERT_EQ(chdir(old_cwd.c_str()), 0);
  }
};

// Only the part after the last dot of the final path component is replaced, so dir.d/name gains an
// extension and an empty extension leaves a trailing dot.
TEST(Naming, Extensions) {
  struct { const char *path, *ext, *expected; } cases[] = {
      {"a.b.c", "obj", "a.b.obj"}, {"abc", "obj", "abc.obj"}, {"x.", "hex", "x.hex"},
      {"dir.d/name", "lst", "dir.d/name.lst"}, {"name.c", "", "name."},
  };
  for (const auto &c : cases) EXPECT_EQ(replace_extension(c.path, c.ext), c.expected) << c.path;
  EXPECT_EQ(replace_extension_of_tail("dir.d/a.b.c", "obj"), "a.b.obj");
  // The tail form drops the directory part, whether it is separated by slashes or backslashes.
  EXPECT_EQ(replace_extension_of_tail("c:\\src\\x.c", "pre"), "x.pre");
  // Suffix and assembler-source checks ignore case; a name no longer than the suffix does not
  // match.
  EXPECT_TRUE(has_suffix("MAIN.C", ".c"));
  EXPECT_FALSE(has_suffix("c", ".c"));
  EXPECT_TRUE(is_asm_source("Main.Asm"));
  struct { uint32_t bits; const char *ext; } formats[] = {
      {0x1, "hex"}, {0x8, "s19"}, {0x20, "bin"}, {0x800000, "hex"}, {0x400, "hex"}, {0x20000, "tsk"}};
  for (const auto &f : formats) EXPECT_STREQ(output_format_extension(f.bits), f.ext) << f.bits;
}

// The output name: the extension given is always replaced, a name ending in a dot is
// kept, -C asks for an object, a directory part sets the output directory.
TEST_F(NamingTest, OutputNames) {
  // Each case gives the output directory set beforehand, whether -C asks for an object, the name
  // given, and the expected name, directory and message numbers.
  struct { const char *outdir; bool object; const char *o; const char *name, *dir, *msgs; } cases[] = {
      {nullptr, false, "out.", "out.", ".", ""},
      {nullptr, false, "out", "out.hex", ".", ""},
      {nullptr, true, "out", "out.obj", ".", ""},
      {nullptr, false, "a.b.c", "a.b.hex", ".", ""},
      {nullptr, false, "out/bar.cof", "bar.hex", "out", ""},
      {nullptr, false, "out\\bar.cof", "bar.hex", "out", ""},
      {"out", false, "out/../out/name", "name.hex", "out", ""},
      {"out", false, "obj/name", "name.hex", "out", "1255"},
      {nullptr, false, "missing/name", "name.hex", "missing", "1180"},
  };
  for (const auto &c : cases) {
    drv = driver_state();
    drv.stop_at_object = c.object;
    message_capture capture(true);
    if (c.outdir) set_output_dir(c.outdir);
    choose_output_name(c.o);
    // Sets the current directory when the output name chose none, so relative_path has a directory
    // to compare.
    if (drv.output_dir.empty()) set_output_dir(".");
    EXPECT_EQ(drv.output_name, c.name) << c.o;
    EXPECT_EQ(relative_path(drv.output_dir), c.dir) << c.o;
    EXPECT_EQ(message_numbers(), c.msgs) << c.o;
  }
}

// All ten inputs are counted, but notes.txt only gives message 894.
TEST_F(NamingTest, ClassifiesByExtension) {
  drv.object_dir = absolute_path("obj");
  message_capture capture(true);
  for (const char *input : {"MAIN.C", "Main.Asm", "x.LIB", "sub/desc.usb", "p.parsel", "l.lpp", "m.obj", "h.hex",
                            "notes.txt", "b.as"})
    classify_input(input);
  EXPECT_EQ(drv.input_count, 10u);
  EXPECT_EQ(message_numbers(), "894");
  EXPECT_EQ(drv.c_source_list, (std::vector<std::string>{"MAIN.C", "sub/desc.usb"}));
  EXPECT_EQ(drv.asm_source_list, (std::vector<std::string>{"Main.Asm", "b.as"}));
  // C and USB sources also yield intermediate names in the object directory, and assembler sources
  // yield objects there, while given objects and libraries keep their own names.
  EXPECT_EQ(drv.intermediate_list, (std::vector<std::string>{"obj/MAIN.parsel", "obj/desc.parsel", "p.parsel"}));
  EXPECT_EQ(drv.object_list, (std::vector<std::string>{"obj/Main.obj", "x.LIB", "m.obj", "obj/b.obj"}));
  EXPECT_EQ(drv.lpp_input_list, (std::vector<std::string>{"l.lpp"}));
  EXPECT_EQ(drv.hex_input_list, (std::vector<std::string>{"h.hex"}));
}

// A directory inside the current one gives relative names, one outside absolute names.
TEST_F(NamingTest, NamesInsideAndOutsideTheCurrentDirectory) {
  // Output files take the output name's stem; an object directory outside the current one stays
  // absolute, while the current directory itself gives a bare name.
  drv.output_dir = absolute_path("out");
  drv.output_name = "prog.hex";
  EXPECT_EQ(output_file_name("map"), "out/prog.map");
  drv.object_dir = "/tmp";
  EXPECT_EQ(object_file_name("src/a.c", "pre"), "/tmp/a.pre");
  drv.object_dir = ".";
  EXPECT_EQ(object_file_name("src/a.c", "pre"), "a.pre");
}

}  // namespace
