// The symbol table: scopes, declaration entry, the naming forms, made-up symbols,
// label numbers and the parameter layout.
#include "test_support.h"

namespace {

// Fixture for the symbol table tests; beyond model_test's set-up it only puts the scope depth back
// after each test.
class symbols : public model_test {
 protected:
  // Several tests raise cur_depth to 2 or 3. Setting it back to 0 keeps the symbols that later
  // tests' lookups make at file scope, since a lookup that finds nothing makes its symbol at the
  // current depth.
  void TearDown() override { cur_depth = 0; }
};

}  // namespace

// A symbol's lists hold nothing until the first symbol is put in; a copy of a symbol
// has lists of its own.
TEST_F(symbols, SymbolListsReadAsVectors) {
  cg_symbol *f = cg_new_symbol(), *a = cg_new_symbol(), *b = cg_new_symbol();
  EXPECT_TRUE(f->fn().autos.empty());
  EXPECT_EQ(f->fn().autos.begin(), f->fn().autos.end());
  // Erasing the whole range of a list that holds nothing yet must be a harmless no-op.
  f->make_fn().autos.erase(f->make_fn().autos.begin(), f->make_fn().autos.end());
  // The list converts to a const std::vector reference, so it can be compared and read as one.
  EXPECT_TRUE(static_cast<const std::vector<cg_symbol *> &>(f->fn().autos).empty());
  f->make_fn().autos.push_back(a);
  f->make_fn().autos.push_back(b);
  // The copy takes its own lists: writing copy's first entry to b below leaves f's first entry at
  // a.
  cg_symbol copy = *f;
  copy.make_fn().autos[0] = b;
  EXPECT_EQ(f->fn().autos[0], a);
  // Dropping the first of {a, b} leaves {b} in f, while the copy still holds two entries.
  f->make_fn().autos.erase(f->make_fn().autos.begin(), f->make_fn().autos.begin() + 1);
  EXPECT_EQ(static_cast<const std::vector<cg_symbol *> &>(f->fn().autos), std::vector<cg_symbol *>{b});
  EXPECT_EQ(copy.fn().autos.size(), 2u);
  copy.make_fn().autos = {a};
  EXPECT_EQ(copy.fn().autos.back(), a);
  copy.make_fn().autos.clear();
  EXPECT_EQ(copy.fn().autos.size(), 0u);
}

// The function part and the rare part of a symbol read as empty until written; writing
// a zero through set_rare makes no part; a copy of a symbol has parts of its own, and
// copy_symbol leaves out the function's own records but keeps its sizes.
TEST_F(symbols, SymbolPartsAreMadeByTheFirstWrite) {
  cg_symbol *s = cg_new_symbol(), *t = cg_new_symbol();
  EXPECT_FALSE(s->fpart.exists());
  EXPECT_FALSE(s->rpart.exists());
  EXPECT_EQ(s->fn().param_area, nullptr);
  EXPECT_EQ(s->fn().param_size, 0);
  EXPECT_EQ(s->rare().level_copies, nullptr);
  EXPECT_EQ(s->rare().bit_width, 0);
  // A zero written while the rare part does not exist yet makes no part. A nonzero value makes
  // one, and from then on a zero is stored like any value.
  set_rare(s, &rare_part::value, 0);
  EXPECT_FALSE(s->rpart.exists());
  set_rare(s, &rare_part::value, 2);
  EXPECT_TRUE(s->rpart.exists());
  EXPECT_EQ(s->rare().value, 2);
  set_rare(s, &rare_part::value, 0);  // a part once made takes the zero
  EXPECT_EQ(s->rare().value, 0);

  s->make_fn().param_area = t;
  s->make_fn().param_size = 3;
  s->make_fn().params.push_back(t);
  // Changes made through the copy's function part leave s at param_size 3 with one parameter.
  cg_symbol copy = *s;
  copy.make_fn().param_size = 5;
  copy.make_fn().params.clear();
  EXPECT_EQ(s->fn().param_size, 3);
  EXPECT_EQ(s->fn().params.size(), 1u);
  // Assigning from a symbol without parts drops the parts the copy had, so fn() reads as empty
  // again.
  copy = *t;  // a symbol without parts: the copy's are gone too
  EXPECT_FALSE(copy.fpart.exists());
  EXPECT_EQ(copy.fn().param_size, 0);

  // copy_symbol leaves param_area and params out but keeps param_size 3, and s keeps its own
  // param_area t.
  cg_symbol *c = copy_symbol(s, "_copy_of_s");
  EXPECT_EQ(c->fn().param_area, nullptr);
  EXPECT_TRUE(c->fn().params.empty());
  EXPECT_EQ(c->fn().param_size, 3);
  EXPECT_EQ(s->fn().param_area, t);
  cg_symbol *plain = copy_symbol(t, "_copy_of_t");
  EXPECT_FALSE(plain->fpart.exists());
  EXPECT_FALSE(plain->rpart.exists());
}

TEST_F(symbols, InnerScopesHideOuterOnesUntilTheyClose) {
  // Entered at depth 1; the same name is then entered again at depth 3.
  cg_symbol *outer = cg_lookup_at_depth("_scoped", CL_OBJECT, 1);
  cur_depth = 3;
  cg_symbol *inner = cg_lookup_at_depth("_scoped", CL_OBJECT, 3);
  EXPECT_NE(inner, outer);
  EXPECT_EQ(cg_lookup_symbol("_scoped"), inner);
  EXPECT_EQ(cg_lookup_at_depth("_scoped", CL_OBJECT, 3), inner);  // same depth: the same symbol
  // Removes every symbol deeper than 2, so the depth-3 one goes and the depth-1 one shows again.
  cut_symbols_deeper(2);
  cur_depth = 2;
  EXPECT_EQ(cg_lookup_symbol("_scoped"), outer);
  // Cutting to 0 removes the depth-1 symbol too. cur_depth is still 2, so the plain lookup makes a
  // new symbol at depth 2.
  cut_symbols_deeper(0);
  cg_symbol *fresh = cg_lookup_symbol("_scoped");  // made anew at the current depth
  EXPECT_NE(fresh, outer);
  EXPECT_EQ(fresh->depth, 2);
  EXPECT_EQ(cg_find_symbol("_scoped"), fresh);
}

TEST_F(symbols, NewSymbolsTakeTheCurrentPosition) {
  cur_line = 77;
  cur_input = 3;
  cg_symbol *a = cg_new_symbol(), *b = cg_new_symbol();
  // Serial numbers are given out one after another.
  EXPECT_EQ(b->serial, a->serial + 1);
  EXPECT_EQ(a->line, 77);
  EXPECT_STREQ(a->file, "test.c");
  EXPECT_EQ(a->input, 3);
  EXPECT_EQ(a->type, type_void);
  EXPECT_EQ(a->fn().reg_use, nullptr);  // a function's set is made when its code is measured
  cur_input = 0;
  // With cur_input back at 0, looking up a basic type letter yields a type-name symbol already
  // marked as written.
  cg_symbol *c = cg_lookup_symbol("c");  // basic type names are symbols of their own
  EXPECT_EQ(c->cls, CL_TYPENAME);
  EXPECT_EQ(c->type, type_char);
  EXPECT_TRUE(c->flags & SF_SDB_WRITTEN);
}

TEST_F(symbols, StructTagAliases) {
  cg_symbol *first = cg_lookup_at_depth("S8801", CL_STRUCT, 0);
  cg_symbol *second = cg_lookup_at_depth("S8802", CL_STRUCT, 0);
  // Once a tag's rare part names another tag, a lookup of the second name returns the first
  // symbol.
  second->make_rare().alias = first;
  EXPECT_EQ(cg_lookup_symbol("S8802"), first);
}

TEST_F(symbols, EnteringADeclarationKeepsTheFirstSymbol) {
  cg_symbol *first = cg_new_symbol();
  first->name = first->key_name = "_table";
  first->type = array_of(type_int, 0);
  // The first declaration of a name is entered as it is and becomes the visible symbol.
  EXPECT_EQ(cg_enter_declared(first), first);
  EXPECT_EQ(cg_lookup_symbol("_table"), first);

  cg_symbol *again = cg_new_symbol();
  again->name = again->key_name = "_table";
  again->type = array_of(type_int, 10);
  again->flags2 = S2_EXTERNAL_REF;
  again->level_mask = 4;
  first->level_mask = 1;
  // A second declaration returns the first symbol and merges into it. It takes the larger array
  // type (10 ints, 20 bytes, so int is 2 bytes here), takes flags2, and ORs the level masks: 1 | 4
  // = 5.
  EXPECT_EQ(cg_enter_declared(again), first);
  EXPECT_EQ(type_size(first->type), 20);  // the larger array type wins
  EXPECT_EQ(first->flags2, S2_EXTERNAL_REF);
  EXPECT_EQ(first->level_mask, 5);

  cg_symbol *smaller = cg_new_symbol();
  smaller->name = smaller->key_name = "_table";
  smaller->type = array_of(type_int, 2);
  // A smaller array (2 ints) leaves the merged type at 20 bytes.
  cg_enter_declared(smaller);
  EXPECT_EQ(type_size(first->type), 20);
}

TEST_F(symbols, FileScopeDeclarationsGoBehindInnerOnes) {
  cur_depth = 2;
  cg_symbol *inner = cg_lookup_symbol("_order");
  cg_symbol *file = cg_new_symbol();
  file->name = file->key_name = "_order";
  file->depth = 0;
  // A file-scope declaration entered while depth 2 is open goes behind the depth-2 symbol of the
  // same name.
  cg_enter_declared(file);
  EXPECT_EQ(cg_lookup_symbol("_order"), inner);
  cut_symbols_deeper(1);
  // Once the deeper scopes are cut, the file-scope symbol is found.
  EXPECT_EQ(cg_lookup_symbol("_order"), file);
}

// The name is the file's base name (after the last '/' or '\', up to the first '.'), then '@',
// then the C name without its leading underscore. For example, "dir\lib_2.x.c" with "_f" gives
// "lib_2@f". A base with '-' or an empty base falls back to the C name plus "_F" and the serial.
TEST_F(symbols, UniqueStaticNames) {
  struct {
    const char *file, *c_name;
    std::string expected;  // "#" stands for the serial number
  } cases[] = {
      {"a.c", "_count", "a@count"},
      {"src/main.c", "_count", "main@count"},
      {"dir\\lib_2.x.c", "_f", "lib_2@f"},
      {"b-c.c", "_count", "_count_F#"},
      {"dir/.c", "_count", "_count_F#"},
      {"x.c", "plain", "x@plain"},
  };
  for (const auto &c : cases) {
    cg_symbol *s = cg_new_symbol();
    s->file = intern_file_name(c.file);
    s->name = s->c_name = c.c_name;
    std::string expected = c.expected;
    // Rows with '#' only know their serial number once the symbol is made.
    if (size_t hash = expected.find('#'); hash != std::string::npos)
      expected.replace(hash, 1, std::to_string(s->serial));
    EXPECT_EQ(unique_static_name(s), expected) << c.file;
  }
}

// An assembly name once given out stays taken, also when its symbol is named again;
// thousands of names (the table grows on the way) and the empty name.
TEST_F(symbols, AssemblyNamesInUse) {
  std::vector<cg_symbol *> made;
  // 3000 names are enough to make the table grow while it is filled.
  for (int i = 0; i < 3000; i++) {
    cg_symbol *s = cg_new_symbol();
    s->name = "_an_" + std::to_string(i);
    note_asm_name(s);
    note_asm_name(s);  // a second time changes nothing
    made.push_back(s);
  }
  // Renaming after registration leaves the old name taken and does not register the new one.
  made[7]->name = "_an_renamed";
  for (int i = 0; i < 3000; i++) EXPECT_TRUE(asm_name_in_use("_an_" + std::to_string(i))) << i;
  EXPECT_FALSE(asm_name_in_use("_an_renamed"));
  EXPECT_FALSE(asm_name_in_use("_an_3000"));
  EXPECT_FALSE(asm_name_in_use("_an_"));
  EXPECT_FALSE(asm_name_in_use(""));
  // A symbol with an empty name registers the empty name, which was not in use before.
  cg_symbol *nameless = cg_new_symbol();
  note_asm_name(nameless);
  EXPECT_TRUE(asm_name_in_use(""));
}

TEST_F(symbols, LocalNames) {
  cg_symbol *main_fn = named("_main", "(i");
  cg_symbol *x = cg_new_symbol();
  x->name = "_x";
  // The function and object names each lose their leading underscore and are joined by '@'.
  EXPECT_EQ(local_name(main_fn, x), "main@x");
  note_asm_name(x);  // registered under its own name only
  cg_symbol *taken = cg_new_symbol();
  taken->name = "main@x";
  note_asm_name(taken);
  // Once "main@x" is taken by another symbol, the name gets '_' and x's serial appended.
  EXPECT_EQ(local_name(main_fn, x), "main@x_" + std::to_string(x->serial));
  cg_symbol *odd = named("_$odd", "(v");
  // The leading underscore is dropped only before a letter, as "_main" shows; "_$odd" keeps it.
  EXPECT_EQ(local_name(odd, x), "_$odd@x");  // the underscore stays before another character
  cg_symbol *nested = cg_new_symbol();
  nested->name = "F12";
  // The nested function's name follows the outer one after '_', whether or not it had a leading
  // underscore of its own.
  EXPECT_EQ(nested_function_name(main_fn, nested), "_main_F12");
  nested->name = "_F12";
  EXPECT_EQ(nested_function_name(main_fn, nested), "_main_F12");

  cg_symbol *tag = cg_new_symbol();
  std::string tag_name = struct_tag_name(tag);
  // A tag name is "S" and the serial; member names join the tag name and the member's number or
  // name with '$'.
  EXPECT_EQ(tag_name, "S" + std::to_string(tag->serial));
  EXPECT_EQ(struct_tag_name(tag, "point"), tag_name + "point");
  EXPECT_EQ(member_name(tag_name, 2), tag_name + "$2");
  EXPECT_EQ(member_name(tag_name, "y"), tag_name + "$y");
}

TEST_F(symbols, FrameSymbols) {
  cg_symbol *f = named("_f", "(v");
  make_frame_symbols(f);
  ASSERT_TRUE(f->fn().param_area && f->fn().auto_area);
  EXPECT_EQ(f->fn().param_area->name, "?_f");
  EXPECT_EQ(f->fn().auto_area->name, "??_f");
  EXPECT_EQ(f->fn().param_area->storage, SK_PARAM);
  EXPECT_EQ(f->fn().auto_area->storage, SK_AUTO);
  EXPECT_EQ(f->fn().param_area->owner, f);
  EXPECT_TRUE(f->fn().param_area->flags & SF_FRAME_AREA);
  EXPECT_TRUE(asm_name_in_use("?_f"));
  cg_symbol *p = f->fn().param_area;
  // A second call keeps the areas already made.
  make_frame_symbols(f);  // once per function
  EXPECT_EQ(f->fn().param_area, p);
  EXPECT_EQ(func_auto_symbol(f), f->fn().auto_area);

  // A static function whose "?" name is taken uses its unique static name.
  cg_symbol *g = named("_f", "(v", SK_STATIC);
  g->file = intern_file_name("other.c");
  g->c_name = "_f";
  cg_symbol *copy = cg_new_symbol();
  *copy = *g;
  // The copy has its areas cleared so make_frame_symbols makes them again. "?_f" is already in use
  // from above, so the static function's unique name "other@f" is used instead.
  copy->make_fn().param_area = copy->make_fn().auto_area = nullptr;
  make_frame_symbols(copy);
  EXPECT_EQ(copy->fn().param_area->name, "?other@f");
  EXPECT_EQ(copy->fn().auto_area->name, "??other@f");

  cg_symbol *r = named("_r", "(v");
  r->flags2 |= S2_REENTRANT;
  // The area symbols carry the function's S2_REENTRANT flag.
  EXPECT_TRUE(func_param_symbol(r)->flags2 & S2_REENTRANT);
  EXPECT_TRUE(func_auto_symbol(r)->flags2 & S2_REENTRANT);
}

TEST_F(symbols, TemporariesAndMadeUpSymbols) {
  cg_symbol *m = named("_main", "(i");
  cg_node *value = expr("== 1 2");  // bit-valued
  // A temporary for a bit-valued expression gets unsigned char. It is named after the function
  // with '$' and its serial, and is added to both the function's autos and its kept temporaries.
  cg_symbol *t = new_temp_symbol(m, value, true);
  EXPECT_EQ(t->name, "_main$" + std::to_string(t->serial));
  EXPECT_EQ(t->type, type_uchar);
  EXPECT_EQ(t->storage, SK_AUTO);
  EXPECT_EQ(m->fn().autos.back(), t);
  EXPECT_EQ(m->fn().kept_temps.back(), t);
  free_tree(value);

  cg_symbol *s5 = string_symbol(5);
  EXPECT_EQ(s5->name, "STR_5");
  // String symbols are made once per number and can be found by name.
  EXPECT_EQ(string_symbol(5), s5);
  EXPECT_TRUE(s5->flags & SF_STRING);
  EXPECT_EQ(s5->storage, SK_STATIC);
  EXPECT_EQ(type_qualifiers(s5->type), Q_CONST);
  EXPECT_EQ(cg_find_symbol("STR_5"), s5);

  // An absolute, volatile memory symbol at address 5. The qualifier wraps an array of unsigned
  // char instead of its elements.
  cg_symbol *port = make_memory_symbol("_PORTA", Q_VOLATILE, 1, 0x05);
  EXPECT_EQ(port->storage, SK_EXTERN);
  EXPECT_EQ(port->address, 0x05u);
  EXPECT_TRUE(port->flags & SF_ABSOLUTE);
  EXPECT_TRUE(port->flags & SF_ABS_PSEUDO);
  ASSERT_EQ(port->type->kind, TK_QUALIFIED);  // the qualifiers sit outside the array
  EXPECT_EQ(port->type->target->kind, TK_ARRAY);
  EXPECT_EQ(port->type->target->target, type_uchar);

  cg_type *ft = parse_type_string("(v");
  cg_symbol *abs = absolute_function(0x100, ft);
  // One symbol per address: the same address returns it again, another address makes a new one.
  EXPECT_EQ(absolute_function(0x100, ft), abs);
  EXPECT_NE(absolute_function(0x200, ft), abs);
  EXPECT_EQ(abs->name, "Absolute function");
  EXPECT_EQ(abs->type, ft);

  cg_symbol *fake = new_fake_symbol();
  EXPECT_EQ(fake->name, "Fake");
  EXPECT_TRUE(fake->flags & SF_MADE_UP);
}

TEST_F(symbols, NamesOfMembersAndFunctions) {
  cg_type *st = new_type(TK_STRUCT);
  for (int i = 0; i < 2; i++) {
    cg_symbol *m = cg_new_symbol();
    m->name = "S1$" + std::to_string(i);
    m->c_name = i ? "y" : "x";
    m->type = type_int;
    m->offset = 2 * i;
    st->members.push_back(m);
  }
  cg_symbol *v = cg_new_symbol();
  v->name = "_point";
  v->type = st;
  // The member copy is named owner.member and is made once per owner and member.
  cg_symbol *y = member_symbol(v, st->members[1]);
  ASSERT_TRUE(y);
  EXPECT_EQ(y->name, "_point.y");
  EXPECT_EQ(y->owner, v);
  EXPECT_TRUE(y->flags & SF_MEMBER_COPY);
  EXPECT_EQ(member_symbol(v, st->members[1]), y);  // the copies are made once
  // The assembly name of a member copy is the owner's name plus the member offset in hex, here 2.
  EXPECT_EQ(symbol_asm_name(y), "(_point+0x2)");
  EXPECT_EQ(symbol_asm_name(v), "_point");
  // A symbol that is not among the structure's members gives nullptr.
  EXPECT_EQ(member_symbol(v, cg_new_symbol()), nullptr);

  cg_symbol *f = named("_named", "(v");
  EXPECT_EQ(symbol_c_name(f), "_named");
  f->c_name = "named";
  EXPECT_EQ(symbol_c_name(f), "named");
  v->c_name = "point";
  EXPECT_EQ(symbol_c_name(v), "_point");  // only functions have their own C-level name

  // Levels 1 and 3 give no prefix, 2 and 6 give "i1", and 4 gives "i2".
  EXPECT_EQ(level_prefix(1), "");
  EXPECT_EQ(level_prefix(3), "");
  EXPECT_EQ(level_prefix(2), "i1");
  EXPECT_EQ(level_prefix(4), "i2");
  EXPECT_EQ(level_prefix(6), "i1");

  symbol_set_reg(v, 5);
  // Holding a register sets the held state and the number; clearing sets the released state and
  // the number to 0.
  EXPECT_EQ(v->flags & SF_REG_STATE, SF_REG_HELD);
  EXPECT_EQ(v->reg, 5);
  symbol_clear_reg(v);
  EXPECT_EQ(v->flags & SF_REG_STATE, SF_REG_RELEASED);
  EXPECT_EQ(v->reg, 0);
  v->line = 12;
  set_position_of_symbol(v);
  EXPECT_EQ(cur_line, 12);
}

TEST_F(symbols, ParametersFromAPrototype) {
  cg_symbol *f = named("_proto", "(v");
  function_type_of(f->type)->params = {type_char, type_int, type_long};
  func_param_symbol(f)->address = 0x20;
  f->make_fn().param_extra = 1;
  // Parameters are named "$" with their index and placed at the block address plus param_extra
  // plus the sizes before them. Char 1 and int 2 give 0x21, 0x22 and 0x24.
  params_from_prototype(f);
  ASSERT_EQ(f->fn().params.size(), 3u);
  EXPECT_EQ(f->fn().params[0]->name, "_proto$0");
  EXPECT_EQ(f->fn().params[2]->name, "_proto$2");
  uint32_t expected[] = {0x21, 0x22, 0x24};
  for (int i = 0; i < 3; i++) {
    cg_symbol *p = f->fn().params[i];
    EXPECT_EQ(p->storage, SK_PARAM);
    EXPECT_TRUE(p->flags & SF_PARAM);
    EXPECT_TRUE(p->flags2 & S2_PARAM);
    EXPECT_TRUE(p->flags & SF_IN_PARAM_BLOCK);
    EXPECT_EQ(p->address, expected[i]) << i;
  }
  params_from_prototype(f);  // made once
  EXPECT_EQ(f->fn().params.size(), 3u);

  // With the target's rule, the first byte parameter travels in a register.
  choose_arg_reg_hook = [](cg_symbol *p, int32_t index) { return index == 0 && type_size(p->type) == 1 ? 1 : 0; };
  EXPECT_EQ(assign_param_regs(f), 6);
  EXPECT_EQ(f->fn().params[0]->reg, 1);
  // A parameter in a register becomes an auto, and the later ones start at the block address plus
  // param_extra, here 0x21.
  EXPECT_EQ(f->fn().params[0]->storage, SK_AUTO);
  EXPECT_EQ(f->fn().params[0]->flags2 & S2_PARAM_IN_REG, S2_PARAM_IN_REG);
  EXPECT_EQ(f->fn().params[1]->address, 0x21u);

  f->flags2 |= S2_REENTRANT;  // the reentrant model counts from the block itself
  assign_param_regs(f);
  // With S2_REENTRANT set, addresses count from 0 within the block: param_extra 1 gives 1.
  EXPECT_EQ(f->fn().params[1]->address, 1u);
  choose_arg_reg_hook = nullptr;
}

TEST_F(symbols, ParametersOfFunctionPointers) {
  cg_symbol *fp = object("*(v");
  cg_type *f = function_type_of(fp->type);
  cg_type *inner = parse_type_string("*(v");
  function_type_of(inner)->params = {type_int};
  f->params = {type_char, inner};
  // Makes parameter symbols named after the pointer, and for a parameter that is itself a function
  // pointer, its parameters in turn.
  function_pointer_params(fp);
  ASSERT_EQ(fp->fn().params.size(), 2u);
  EXPECT_EQ(fp->fn().params[0]->name, fp->name + "$0");
  cg_symbol *callback = fp->fn().params[1];
  ASSERT_EQ(callback->fn().params.size(), 1u);  // parameters of a parameter that is a function pointer
  EXPECT_EQ(callback->fn().params[0]->name, callback->name + "$0");
}

TEST_F(symbols, LabelNumbersNeverRepeat) {
  uint32_t a = new_label_number(), b = new_label_number();
  EXPECT_EQ(b, a + 1);
  uint32_t saved = label_counter;
  // Numbering goes past 65535 without wrapping.
  label_counter = 65535;  // past the 16 bits of the first design: no wrap to 0
  EXPECT_EQ(new_label_number(), 65536u);
  label_counter = LABEL_BAND - 2;
  EXPECT_EQ(new_label_number(), LABEL_BAND - 1);
  // LABEL_BAND - 1 is the last number; asking for another ends the program with status 1. The
  // death test runs in a child process, so the counter here is restored by hand.
  EXPECT_EXIT(new_label_number(), testing::ExitedWithCode(1), "");
  label_counter = saved;
}

TEST_F(symbols, SmallSymbolSize) {
  // Single-letter type strings "c", "m" and "l" give 1, 3 and 0.
  EXPECT_EQ(small_symbol_size(object("c")), 1);
  EXPECT_EQ(small_symbol_size(object("m")), 3);
  EXPECT_EQ(small_symbol_size(object("l")), 0);
}
