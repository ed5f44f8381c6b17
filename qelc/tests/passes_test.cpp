// The driver's pieces of the pass sequence that are algorithms: the linker-option merge,
// the --setoption replacement, the symbol-file reader with its funclist, and the
// prototype wrapping.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <string>
#include <vector>

#include "../../common/tests/test_util.h"
#include "arglist.h"
#include "linkopts.h"
#include "runners.h"
#include "symfile.h"

namespace {

// Changes the working directory for the scope and restores it in the destructor, so relative names
// such as "l.sym" and "funclist" land in the scratch directory.
struct in_dir {
  std::string old;
  explicit in_dir(const std::string &d) {
    char buf[4096];
    old = getcwd(buf, sizeof buf);
    EXPECT_EQ(chdir(d.c_str()), 0);
  }
  ~in_dir() { EXPECT_EQ(chdir(old.c_str()), 0); }
};

// The rows show that a user placement of a name drops that name and every later name in the
// generated -P list: b drops b and c, a drops everything, x,c drops c. Names match without regard
// to case (-PB). An -A option is dropped only by the same class name (CODE, not CODEX), and other
// options such as -k are kept.
TEST(LinkerOptionMerge, UserPlacementsOverrideTheGeneratedOnes) {
  struct row {
    const char *generated;
    std::vector<std::string> user;
    const char *added;
  } rows[] = {
      {"-Pa=10h,b=20h,c=30h", {"-Pb=100h"}, "-Pa=10h"},
      {"-Pa=10h,b=20h,c=30h", {"-Pa=0h"}, ""},
      {"-Pa=10h,b=20h,c=30h", {"-PB=0h"}, "-Pa=10h"},
      {"-Pa=10h,b=20h,c=30h", {"-Px=0h,c=5h"}, "-Pa=10h,b=20h"},
      {"-ACODE=0-7FFh", {"-Ptext=100h"}, "-ACODE=0-7FFh"},
      {"-ACODE=0-7FFh", {"-ACODE=0-3FFh"}, ""},
      {"-ACODE=0-7FFh", {"-ACODEX=0-3FFh"}, "-ACODE=0-7FFh"},
      {"-k", {"-k"}, "-k"},
      {"-Pa=10h", {}, "-Pa=10h"},
  };
  // Streams the generated option, so a failure names its row.
  for (const row &r : rows) EXPECT_EQ(merged_linker_option(r.generated, r.user), r.added) << r.generated;
}

// Gives each argument's text, with "*" added to those flagged ARG_CONFIGURABLE, so the expected
// lists show which places the lines took.
std::vector<std::string> texts(arg_list *list) {
  std::vector<std::string> out;
  for (llist_item *i = llist_head(list->args); i; i = llist_next(i))
    out.push_back(static_cast<arg_entry *>(llist_data(i))->text + std::string(
        static_cast<arg_entry *>(llist_data(i))->flags & ARG_CONFIGURABLE ? "*" : ""));
  return out;
}

// Two configurable arguments, with a plain one between them and others on both sides.
arg_list *sample() {
  arg_list *l = arglist_create(PASS_JOINOR);
  arglist_append(l, "-z");
  arglist_add(l, ARG_CONFIGURABLE, strdup("-Pa=1"));
  arglist_append(l, "-k");
  arglist_add(l, ARG_CONFIGURABLE, strdup("-Pb=2"));
  arglist_append(l, "x.obj");
  return l;
}

// The lines fill the configurable places in order. Lines beyond those places go right after the
// last place (-Ps and -Pt after -Pr). Places without a line are removed, and with no lines both
// go.
TEST(SetOption, LinesTakeThePlacesOfTheConfigurableArguments) {
  struct row {
    std::vector<std::string> lines;
    std::vector<std::string> result;
  } rows[] = {
      {{"-Pq=1", "-Pr=2"}, {"-z", "-Pq=1*", "-k", "-Pr=2*", "x.obj"}},
      {{"-Pq=1"}, {"-z", "-Pq=1*", "-k", "x.obj"}},
      {{"-Pq=1", "-Pr=2", "-Ps=3", "-Pt=4"}, {"-z", "-Pq=1*", "-k", "-Pr=2*", "-Ps=3*", "-Pt=4*", "x.obj"}},
      {{}, {"-z", "-k", "x.obj"}},
  };
  for (const row &r : rows) {
    arg_list *l = sample();
    replace_configurable(l, r.lines);
    EXPECT_EQ(texts(l), r.result);
    arglist_free(l);
  }
  // With no configurable place at all, the lines go in front of the existing arguments.
  arg_list *plain = arglist_create(PASS_JOINOR);
  arglist_append(plain, "x.obj");
  replace_configurable(plain, {"-Pa=1", "-Pb=2"});
  EXPECT_EQ(texts(plain), (std::vector<std::string>{"-Pa=1*", "-Pb=2*", "x.obj"}));
  arglist_free(plain);
}

// The values are hexadecimal. __Ltext 100 and __Htext 120 give low 0x100 and size 0x20;
// __Lintentry 4 and __Hintentry 6 give size 2. _v's "-10" reads back as 0xFFFFFFF0. Nothing after
// %locals enters the table. The funclist gives _f 256 with size 8 (108 - 100), _g 272 with size 16
// (120 - 110), and Total 24.
TEST(SymbolFile, BoundsFunctionsAndFunclist) {
  scratch_dir dir;
  in_dir here(dir.path);
  write_file("l.sym",
             "__Htext 120 CODE\n__Ltext 100 CODE\n_f 100 CODE\n_g 110 CODE\n__end_of_f 108 CODE\n"
             "__end_of_g 120 CODE\n_f 999 CODE\n_v 20 -10 BANK0\n__Lintentry 4 CODE\n__Hintentry 6 CODE\n"
             "_edge 120 CODE\n%segments\ntext 100 11F CODE 100\n%locals\nzz 1 CODE\n");
  symfile_init();
  ASSERT_EQ(read_symbol_file("l.sym"), 1);
  EXPECT_EQ(psect_size("text"), 0x20u);
  EXPECT_EQ(psect_low("text"), 0x100u);
  EXPECT_EQ(psect_size("intentry"), 2u);
  EXPECT_EQ(psect_size("none"), 0u);
  EXPECT_EQ(symt_value("_f"), 0x100u) << "the first definition stays";
  EXPECT_EQ(symt_load_offset("_v"), 0xFFFFFFF0u);
  EXPECT_STREQ(symt_psect_of("_g"), "text");
  EXPECT_STREQ(symt_psect_of("_edge"), "text") << "low + size belongs to the psect";
  EXPECT_FALSE(symt_has("zz"));
  EXPECT_EQ(read_file("funclist"), "_f: CODE, 256 0 8\n_g: CODE, 272 0 16\nTotal: 24");
  EXPECT_EQ(read_symbol_file("missing.sym"), 0);
}

// The name is made of bytes above 0x7F. Because "funclist" is a directory, writing it fails, yet
// the read still returns 1 and the function total is 9 - 5 = 4.
TEST(SymbolFile, HighBytesHashInsideTheTableAndAnUncreatableFunclistIsSkipped) {
  scratch_dir dir;
  in_dir here(dir.path);
  write_file("l.sym", "\xe9\xff\xfe 5 CODE\n__end_of\xe9\xff\xfe 9 CODE\n");
  EXPECT_EQ(mkdir("funclist", 0755), 0);  // a directory: the file cannot be created
  symfile_init();
  ASSERT_EQ(read_symbol_file("l.sym"), 1);
  EXPECT_EQ(symt_value("\xe9\xff\xfe"), 5u);
  EXPECT_EQ(symt_function_total(), 4u);
}

// For stem "m." the reader takes m.pro and names m.c in the headers. Extern lines come before
// static ones, sorted by their whole text, so "extern int b" precedes "extern void a". The #else
// branch repeats each line with empty parameter lists.
TEST(Prototypes, SortedAndWrappedInBothStyles) {
  scratch_dir dir;
  in_dir here(dir.path);
  write_file("m.pro", "static int s(char (*p)(int));\nextern int b(int x);\nextern void a(void);\n");
  wrap_prototypes("m.");
  EXPECT_EQ(read_file("m.pro"),
            "/* Prototypes from m.c */\n\n/* extern functions - include these in a header file */\n\n"
            "#if        PROTOTYPES\nextern int b(int x);\nextern void a(void);\n#else /* PROTOTYPES */\n"
            "extern int b();\nextern void a();\n#endif /* PROTOTYPES */\n\n"
            "/* static functions - include these in m.c only */\n\n"
            "#if        PROTOTYPES\nstatic int s(char (*p)(int));\n#else /* PROTOTYPES */\nstatic int s();\n"
            "#endif /* PROTOTYPES */\n\n");
}

// 20000 lines exceed the table. The test only checks that the rewritten file is still complete,
// ending with its #endif.
TEST(Prototypes, ALongFileIsReadOnlyUpToTheTableSize) {
  scratch_dir dir;
  in_dir here(dir.path);
  std::string many;
  for (int i = 0; i < 20000; i++) many += "extern void f" + std::to_string(i) + "(void);\n";
  write_file("m.pro", many);
  wrap_prototypes("m.");
  EXPECT_NE(read_file("m.pro").find("#endif /* PROTOTYPES */"), std::string::npos);
}

}  // namespace
