// Unit tests of the linker's option reading and its symbol table.
#include <gtest/gtest.h>

#include "alert.h"
#include "options.h"
#include "psect.h"
#include "symtab.h"

namespace {

// Resets the options to their defaults so each call starts afresh, then puts "joinor" in front as
// argv[0]; the char pointers point into args, which lives until read_link_options returns.
void read_options(std::vector<std::string> args) {
  opt = link_options();
  args.insert(args.begin(), "joinor");
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  read_link_options(static_cast<int>(argv.size()), argv.data());
}

// "-FSZ" groups three flags. A repeated -Debug counts up to 2. The text after -VER= splits at '#'
// into the compiler word and the banner. With no output named, the output is "l.obj", and -H+
// gives the symbol file "l.sym".
TEST(LinkOptions, GroupedFlagsAndValues) {
  read_options({"-FSZ", "-LM", "-Nc", "-H+", "-Debug", "-Debug", "-VER=C#V9.70 build", "a.obj", "b.lib"});
  EXPECT_TRUE(opt.symbols_only);
  EXPECT_TRUE(opt.no_symbols);
  EXPECT_TRUE(opt.no_made_labels);
  EXPECT_FALSE(opt.no_locals);
  EXPECT_TRUE(opt.keep_high_relocs);
  EXPECT_FALSE(opt.keep_relocs);
  EXPECT_EQ(opt.sort, SORT_CLASS);
  EXPECT_TRUE(opt.sym_h_style && opt.sym_plus);
  EXPECT_EQ(opt.sym_file, "l.sym");
  EXPECT_EQ(opt.debug, 2);
  EXPECT_EQ(opt.compiler_word, "C");
  EXPECT_EQ(opt.banner, "V9.70 build");
  EXPECT_EQ(opt.output, "l.obj");
  EXPECT_EQ(opt.inputs, (std::vector<std::string>{"a.obj", "b.lib"}));
}

// The letter after -C picks the call graph form. A number makes a binary image at that base, and
// the output name becomes "l.bin": 1000h is hex, bare 1000 is decimal. name=CLASS maps a class
// instead and leaves the binary flag off.
TEST(LinkOptions, CallGraphFormsClassesAndBinaryImages) {
  read_options({"-Cs", "x.obj"});
  EXPECT_EQ(opt.call_graph, CG_SHORT);
  EXPECT_FALSE(opt.binary);
  read_options({"-Cc", "x.obj"});
  EXPECT_EQ(opt.call_graph, CG_CRITICAL);
  read_options({"-C1000h", "x.obj"});
  EXPECT_TRUE(opt.binary);
  EXPECT_EQ(opt.binary_base, 0x1000u);
  EXPECT_EQ(opt.output, "l.bin");
  read_options({"-C1000", "x.obj"});
  EXPECT_EQ(opt.binary_base, 1000u);
  read_options({"-Cdata=BANK0", "x.obj"});
  EXPECT_FALSE(opt.binary);
  EXPECT_EQ(option_class_of("data"), "BANK0");
  EXPECT_EQ(option_class_of("text"), "");
}

// A positive -W number sets the map width. A negative one sets the warning level instead, and the
// width keeps its default of 80.
TEST(LinkOptions, WarningLevelOrMapWidth) {
  read_options({"-W12", "x.obj"});
  EXPECT_EQ(opt.map_width, 12);
  // Saves the level and sets 0, so that restoring it returns the -9 that -W-9 set.
  int old = set_warning_level(0);
  read_options({"-W-9", "x.obj"});
  EXPECT_EQ(opt.map_width, 80);
  EXPECT_EQ(set_warning_level(old), -9);
}

// With -H, the default symbol file name yields to a later -H name. A second explicit name is
// refused with one error, and the first name stays.
TEST(LinkOptions, SymbolFileNames) {
  read_options({"-Dplain.sym", "x.obj"});
  EXPECT_EQ(opt.sym_file, "plain.sym");
  EXPECT_FALSE(opt.sym_h_style);
  read_options({"-H", "-Hnamed.sym", "x.obj"});  // the default name gives way
  EXPECT_EQ(opt.sym_file, "named.sym");
  unsigned errors = error_count();
  read_options({"-Hnamed.sym", "-Hother.sym", "x.obj"});  // a second name is refused
  EXPECT_EQ(opt.sym_file, "named.sym");
  EXPECT_EQ(error_count(), errors + 1);
}

// The cases show the number forms: 0x or an h suffix is hex, o or Q is octal, d or no suffix is
// decimal. Hex digits without a suffix, an octal 9, an unknown suffix or an empty text fail.
TEST(LinkOptions, NumberSyntax) {
  struct {
    const char *text;
    bool ok;
    uint32_t value;
  } cases[] = {{"0x1F", true, 31}, {"1Fh", true, 31},   {"17o", true, 15}, {"17Q", true, 15},
               {"99d", true, 99},  {"99", true, 99},    {"0", true, 0},    {"19o", false, 0},
               {"", false, 0},     {"h", false, 0},     {"12z", false, 0}, {"1F", false, 0},
               {"FFFFFFFFh", true, 0xFFFFFFFFu}};
  for (const auto &c : cases) {
    uint32_t v = 0;
    EXPECT_EQ(parse_link_number(c.text, v), c.ok) << c.text;
    // The value is only checked when parsing succeeds.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// Each test starts from fresh options and a fresh symbol table with its global table allocated and
// the absolute psect entered. Module m1.obj, version 3, is current.
class SymbolTable : public ::testing::Test {
 protected:
  link_module *module = nullptr;
  void SetUp() override {
    opt = link_options();
    symtab = symbol_table_state();
    symtab_init();
    enter_abs_psect();
    module = use_module("m1.obj", 3);
  }
  // Makes an object module (empty library) current. Its major version decides whether its locals
  // get a table of their own (3 and up).
  link_module *use_module(const char *name, uint8_t major) {
    link_module *m = new_module(name, "", 0, 0);
    m->major = major;
    symtab.current = m;
    return m;
  }
};

TEST_F(SymbolTable, HashAndNamespaces) {
  // Each byte is shifted left by its position: 'a' (97) by 0 plus 'b' (98) by 1 gives 293.
  EXPECT_EQ(symbol_hash("ab"), 97u + (98u << 1));
  // Shifts run from 0 to 15 and start again at the 17th byte.
  EXPECT_EQ(symbol_hash(std::string(17, 'a')), (97u * 0xFFFFu + 97u) % GLOBAL_TABLE_SIZE);
  // One name in three namespaces gives three distinct entries. The plain symbol is made undefined
  // and is counted.
  link_symbol *psect = link_lookup_symbol("text", NS_PSECT | LS_GLOBAL);
  link_symbol *sym = link_lookup_symbol("text", LS_GLOBAL);
  link_symbol *cls = link_lookup_symbol("text", NS_CLASS);
  EXPECT_NE(psect, sym);
  EXPECT_NE(cls, psect);
  EXPECT_EQ(link_find_symbol("text", NS_PSECT), psect);
  EXPECT_EQ(link_find_symbol("text", 0), sym);
  EXPECT_TRUE(sym->is_undefined());
  EXPECT_EQ(symtab.undefined, 1);
  // Only the psect namespace gets a psect record.
  EXPECT_NE(psect->psect_record, nullptr);
  EXPECT_EQ(sym->psect_record, nullptr);
}

TEST_F(SymbolTable, LocalsOfNewModulesStayInTheirModule) {
  // In a version-3 module a new local stays in the module's list, not the global table.
  link_symbol *local = link_lookup_symbol("x", 0);
  EXPECT_EQ(module->locals.size(), 1u);
  EXPECT_EQ(global_find("x", 0), nullptr);
  // m2 gets an x of its own.
  use_module("m2.obj", 3);
  EXPECT_NE(link_lookup_symbol("x", 0), local);  // another module's x
  use_module("old.obj", 2);                      // before version 3.0: one table for all
  link_symbol *old = link_lookup_symbol("x", 0);
  EXPECT_EQ(global_find("x", 0), old);
}

// Three modules declare common _buf with sizes 4, 8 and 2. The largest, 8, is kept, and no
// undefined symbol remains.
TEST_F(SymbolTable, CommonBlocksKeepTheLargerSize) {
  link_symbol *data = link_lookup_symbol("data", NS_PSECT | LS_GLOBAL);
  define_symbol("_buf", data, 4, SYM_GLOBAL | SYM_COMMON);
  use_module("m2.obj", 3);
  define_symbol("_buf", data, 8, SYM_GLOBAL | SYM_COMMON);
  use_module("m3.obj", 3);
  define_symbol("_buf", data, 2, SYM_GLOBAL | SYM_COMMON);
  link_symbol *buf = global_find("_buf", 0);
  EXPECT_EQ(buf->value, 8u);
  EXPECT_EQ(buf->kind(), SYM_COMMON);
  EXPECT_EQ(symtab.undefined, 0);
}

TEST_F(SymbolTable, SecondDefinitionIsReportedInPassOneOnly) {
  link_symbol *text = link_lookup_symbol("text", NS_PSECT | LS_GLOBAL);
  unsigned errors = error_count();
  for (int pass = 0; pass < 2; pass++) {
    symtab.pass = pass;
    symtab.current = module;
    define_symbol("_f", text, 0, SYM_GLOBAL | SYM_DEFINED);
    symtab.current = symtab.modules.size() > 1 ? symtab.modules[1].get() : use_module("m2.obj", 3);
    define_symbol("_f", text, 6, SYM_GLOBAL | SYM_DEFINED);
    EXPECT_EQ(error_count(), errors + static_cast<unsigned>(pass)) << "pass " << pass;
  }
  link_symbol *f = global_find("_f", 0);
  EXPECT_EQ(f->value, 0u);
  EXPECT_EQ(f->module, module);  // the first definition stays
}

// _next is _base plus 2, so 10h + 2 = 12h in text. _a and _b name each other: the loop is reported
// once, and both are left with no psect.
TEST_F(SymbolTable, AliasesFollowTheirTargetsAndLoopsAreCaught) {
  link_symbol *text = link_lookup_symbol("text", NS_PSECT | LS_GLOBAL);
  define_symbol("_base", text, 0x10, SYM_GLOBAL | SYM_DEFINED);
  define_symbol("_next", global_find("_base", 0), 2, SYM_GLOBAL | SYM_ALIAS);
  define_symbol("_a", link_lookup_symbol("_b", LS_GLOBAL), 1, SYM_GLOBAL | SYM_ALIAS);
  define_symbol("_b", global_find("_a", 0), 1, SYM_GLOBAL | SYM_ALIAS);
  unsigned errors = error_count();
  resolve_aliases();
  link_symbol *next = global_find("_next", 0);
  EXPECT_EQ(next->value, 0x12u);
  EXPECT_EQ(next->psect, text);
  EXPECT_EQ(error_count(), errors + 1);
  EXPECT_EQ(global_find("_a", 0)->psect, nullptr);
  EXPECT_EQ(global_find("_b", 0)->psect, nullptr);
}

// One letter of "klfLSuh" followed by at least one digit and nothing else.
TEST(MadeLabels, LetterAndDigitsOnly) {
  EXPECT_TRUE(is_made_label("l12"));
  EXPECT_TRUE(is_made_label("L5"));
  EXPECT_TRUE(is_made_label("u0"));
  EXPECT_FALSE(is_made_label("l"));
  EXPECT_FALSE(is_made_label("l1a"));
  EXPECT_FALSE(is_made_label("x12"));
  EXPECT_FALSE(is_made_label("_l12"));
}

}  // namespace
