// Node building: the operator rules of make_binary, conversions of non-constant trees,
// the tests used by the rewrites, and trees made from text.
#include <cmath>

#include "banksel.h"
#include "signature.h"
#include "test_support.h"

namespace {

// building adds nothing to model_test; each test runs with its setup and teardown.
class building : public model_test {};

}  // namespace

TEST_F(building, TypesAndComments) {
  named("_bi", "i");
  named("_bc", "c");
  named("_bl", "l");
  cg_node *sum = expr("+ + _bi 1 _bc");
  EXPECT_EQ(sum->type, type_int);  // the left operand's type
  free_tree(sum);

  cg_node *test = expr("== _bc _bl");  // the narrower operand goes right
  EXPECT_EQ(spell(test), "== _bl _bc");
  // A comparison's result is of the bit type.
  EXPECT_EQ(test->type, type_bit);
  free_tree(test);

  // A size taken of a long is typed unsigned int.
  EXPECT_EQ(expr("#T `l")->type, type_uint);
  cg_node *a = make_const(1), *b = make_const(2);
  b->comment = "; two\n";
  // make_binary moves an operand's pending comment onto the new node and empties the operand's.
  cg_node *n = make_binary(OP_ADD, a, b);
  EXPECT_EQ(n->comment, "; two\n");
  EXPECT_TRUE(b->comment.empty());
  a = make_const(1);
  a->flags |= NF_QUIET;
  // NF_QUIET on an operand passes to the node built over it, and on through a conversion built
  // over that.
  cg_node *quiet = make_binary(OP_LT, a, make_const(2));
  EXPECT_TRUE(quiet->flags & NF_QUIET);
  cg_node *conv = make_binary(OP_CONV, quiet, make_type_leaf(type_int));
  EXPECT_TRUE(conv->flags & NF_QUIET);
  free_tree(n);
  free_tree(conv);

  EXPECT_EQ(make_binary(OP_ADD, make_const(1), nullptr), nullptr);  // a missing operand builds nothing
  EXPECT_EQ(make_binary(OP_NEG, nullptr), nullptr);
}

TEST_F(building, AddressesAndIndirections) {
  cg_symbol *arr = named("_barr", "Cc");
  // An array of eight const chars; taking its address gives a pointer to the element type.
  arr->type = array_of(arr->type, 8);
  cg_node *addr = expr("&U _barr");
  EXPECT_STREQ(type_signature(addr->type), "PTR const char ");  // pointer to the element, qualifiers kept
  EXPECT_EQ(addr->ptr, symbol_ptr_info(arr));
  // The level is 0 for the address of the array and 2 for a dereference of the pointer. It is 1
  // once that dereference's address is taken again.
  EXPECT_EQ(addr->level, 0);
  free_tree(addr);

  cg_symbol *p = named("_bp", "*i");
  cg_node *deref = expr("*U _bp");
  EXPECT_EQ(deref->type, type_int);
  EXPECT_EQ(deref->ptr, symbol_ptr_info(p));
  EXPECT_EQ(deref->level, 2);
  cg_node *back = make_binary(OP_ADDR, deref);  // &*p names p's targets again
  EXPECT_EQ(back->level, 1);
  free_tree(back);

  // Once the pointer graph is complete, a pointer that points nowhere is reported.
  ptr_graph_complete = true;
  free_tree(expr("*U _bp"));
  EXPECT_EQ(taken_messages(), std::vector<int>{1230});
  // With one target added, the same dereference reports nothing.
  add_ptr_target(symbol_ptr_info(p), arr);
  free_tree(expr("*U _bp"));
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

TEST_F(building, PointerAssignmentsAreRecorded) {
  cg_symbol *p = named("_pa_p", "*i"), *q = named("_pa_q", "*i"), *x = named("_pa_x", "i");
  // The list is global and grows across tests, so every index is taken from its size here.
  size_t before = ptr_assignments().size();
  free_tree(expr("= _pa_p &U _pa_x"));
  free_tree(expr("= _pa_q _pa_p"));
  free_tree(expr("= _pa_q _pa_p"));     // recorded once
  // An int read and stored through q may be bytes of a pointer: what it holds goes along.
  free_tree(expr("= *U _pa_q _pa_x"));
  const std::vector<ptr_assign> &list = ptr_assignments();
  // Three records, because the repeated q = p adds none.
  ASSERT_EQ(list.size(), before + 3);
  EXPECT_EQ(list[before].target, symbol_ptr_info(p));
  // p = &x records target p at depth 1 and source x at depth 0. q = p has source depth 1. The
  // store through q records q at depth 2 and x at depth 1.
  EXPECT_EQ(list[before].target_depth, 1);
  EXPECT_EQ(list[before].source, symbol_ptr_info(x));
  EXPECT_EQ(list[before].source_depth, 0);
  EXPECT_EQ(list[before + 1].target, symbol_ptr_info(q));
  EXPECT_EQ(list[before + 1].source, symbol_ptr_info(p));
  EXPECT_EQ(list[before + 1].source_depth, 1);
  // Each record gets the next number.
  EXPECT_EQ(list[before + 1].number, list[before].number + 1);
  EXPECT_EQ(list[before + 2].target, symbol_ptr_info(q));
  EXPECT_EQ(list[before + 2].target_depth, 2);
  EXPECT_EQ(list[before + 2].source, symbol_ptr_info(x));
  EXPECT_EQ(list[before + 2].source_depth, 1);

  // Once the graph is complete nothing more is recorded.
  ptr_graph_complete = true;
  free_tree(expr("= _pa_p _pa_q"));
  EXPECT_EQ(ptr_assignments().size(), before + 3);
}

TEST_F(building, ConditionalsAndArms) {
  named("_ca", "i");
  named("_cb", "i");
  // A constant condition picks its arm at build time: 1 gives the first, 0 the second. The arm
  // comes back with no partner.
  cg_node *first = expr("? 1 : _ca _cb");
  EXPECT_EQ(spell(first), "_ca");
  EXPECT_EQ(first->partner, nullptr);
  cg_node *second = expr("? 0 : _ca _cb");
  EXPECT_EQ(spell(second), "_cb");
  cg_node *kept = expr("? _ca : 1 2");
  EXPECT_EQ(kept->op, OP_COND);
  // With a variable condition the node stays, and the two arms point to each other through
  // partner. The conditional takes the type of the ':' node.
  EXPECT_EQ(kept->right->left->partner, kept->right->right);
  EXPECT_EQ(kept->type, kept->right->type);
  for (cg_node *n : {first, second, kept}) free_tree(n);

  // The arms' targets are joined.
  cg_symbol *x = named("_cx", "i"), *y = named("_cy", "i");
  cg_node *either = expr("? _ca : &U _cx &U _cy");
  ASSERT_TRUE(either->ptr);
  // The joined target is new pointer info, distinct from both x's and y's, at level 1.
  EXPECT_EQ(either->level, 1);
  EXPECT_NE(either->ptr, symbol_ptr_info(x));
  EXPECT_NE(either->ptr, symbol_ptr_info(y));
  free_tree(either);
}

TEST_F(building, OperatorSpecificForms) {
  cg_node *str = expr(":s 7");
  // A string operand becomes the address of the STR_ symbol with its number, typed pointer to
  // const char.
  EXPECT_EQ(spell(str), "&U STR_7");
  EXPECT_STREQ(type_signature(str->type), "PTR const char ");
  free_tree(str);

  named("_of_a", "i");
  named("_of_b", "i");
  // Subtracting a negation is built as an addition.
  EXPECT_EQ(spell(expr("- _of_a -U _of_b")), "+ _of_a _of_b");

  cg_node *seq = expr("; _of_a 3");
  EXPECT_EQ(seq->type, type_int);
  // An argument sequence built over another one is spelled as one ';(' node over a ',' pair and
  // the third argument.
  cg_node *args = make_binary(OP_ARGSEQ, make_binary(OP_ARGSEQ, make_const(1), make_const(2)), make_const(3));
  EXPECT_EQ(spell(args), ";( , 1 2 3");

  named("_of_bit", "b");
  // A switch on a bit value converts the bit to unsigned char first.
  cg_node *sw = expr("[\\ _of_bit 0");
  EXPECT_EQ(spell(sw), "[\\ -> _of_bit `uc 0");

  // Stores into objects that are never read are not built.
  cg_symbol *dead = named("_of_dead", "i");
  dead->flags2 |= S2_UNUSED;
  // The store into the unused object is dropped and only its value is kept. Stored through that
  // object's own address, only the constant is left.
  cg_node *value = expr("= _of_dead + _of_a 1");
  EXPECT_EQ(spell(value), "+ _of_a 1");
  cg_node *deref_store = expr("= *U &U _of_dead 4");
  EXPECT_EQ(spell(deref_store), "4");
  for (cg_node *n : {seq, args, sw, value, deref_store}) free_tree(n);
}

TEST_F(building, Members) {
  cg_symbol *tag = cg_lookup_at_depth("S7701", CL_STRUCT, 0);
  cg_type *st = new_type(TK_STRUCT);
  tag->type = st;
  st->tag = tag;
  for (const char *t : {"c", "l", "*i"}) {
    cg_symbol *m = cg_new_symbol();
    m->type = parse_type_string(t);
    st->members.push_back(m);
  }
  // A struct of char, long and pointer to int, laid out by layout_struct.
  layout_struct(st);
  // A type with a member index gives that member's offset as a constant. Member 2 follows a 1-byte
  // char and a 4-byte long, so its offset is 5.
  cg_node *offset = expr(". `S7701 2");
  EXPECT_EQ(offset->op, OP_CONST);
  EXPECT_EQ(offset->value, 5);
  free_tree(offset);

  cg_symbol *v = named("_mv", "VS7701");
  // Member 1 of a volatile object takes the volatile qualifier, and its pointer info is the
  // object's.
  cg_node *member = expr(". _mv 1");
  EXPECT_EQ(member->sym, st->members[1]);
  EXPECT_STREQ(type_signature(member->type), "volatile long ");
  EXPECT_EQ(member->ptr, symbol_ptr_info(v));
  free_tree(member);
  cg_node *bad = expr(". _mv 9");  // no such member: left as it is
  EXPECT_EQ(bad->op, OP_MEMBER);
  EXPECT_EQ(bad->sym, nullptr);
  free_tree(bad);
}

TEST_F(building, CallsAndReturns) {
  cg_symbol *f = named("_callee", "(*c");
  // A call takes the callee's result type. For a pointer result, its pointer info is the callee's
  // own, at level 1.
  cg_node *call = expr("( _callee ..");
  EXPECT_EQ(call->callee, f);
  EXPECT_STREQ(type_signature(call->type), "PTR char ");
  EXPECT_EQ(call->ptr, symbol_ptr_info(f));  // a pointer result: what the callee returns
  EXPECT_EQ(call->level, 1);
  free_tree(call);

  cg_node *abs = expr("( *U -> 4096 `*(v ..");  // a call to an address
  ASSERT_EQ(abs->left->op, OP_ID);
  // A call through a constant address names an "Absolute function" symbol that holds the address;
  // the result is void.
  EXPECT_EQ(abs->left->sym->name, "Absolute function");
  EXPECT_EQ(abs->left->sym->address, 4096u);
  EXPECT_EQ(abs->type, type_void);
  free_tree(abs);

  cg_symbol *va_start = named("___va_start", "(*v");
  va_start->flags2 |= S2_INLINE;
  cg_symbol *fn = named("_varfn", "(i");
  cur_function = fn;
  // An inline ___va_start called in _varfn points at that function's parameter symbol, at level 0.
  cg_node *start = expr("( ___va_start ..");
  EXPECT_EQ(start->ptr, symbol_ptr_info(func_param_symbol(fn)));
  EXPECT_EQ(start->level, 0);
  free_tree(start);

  cg_symbol *r = named("_ret_obj", "i");
  // Returning an object marks it SF_RETURNED.
  cg_node *ret = expr(") _ret_obj");
  EXPECT_EQ(ret->type, type_int);  // the current function's result type
  EXPECT_TRUE(r->flags & SF_RETURNED);
  free_tree(ret);
}

TEST_F(building, IntegersMadePointers) {
  // a number reaches its bank, a null pointer nothing in particular
  cg_node *ram = expr("-> 416 `*i");
  ASSERT_TRUE(ram->ptr);
  // A RAM address is owned by its bank's symbol. Null is owned by the memory space symbol for
  // false, and a const pointer by the one for true.
  EXPECT_EQ(ram->ptr->owner, ram_bank_symbol(bank_of_address(416)));
  EXPECT_EQ(ram->level, 0);
  cg_node *null = expr("-> 0 `*i");
  EXPECT_EQ(null->ptr->owner, memory_space_symbol(false));
  free_tree(null);
  cg_node *rom = expr("-> 32 `*Ci");
  EXPECT_EQ(rom->ptr->owner, memory_space_symbol(true));
  // A function-pointer constant names an "Absolute function" symbol at that address.
  cg_node *code = expr("-> 64 `*(v");
  EXPECT_EQ(code->ptr->owner->name, "Absolute function");
  EXPECT_EQ(code->ptr->owner->address, 64u);
  for (cg_node *n : {ram, rom, code}) free_tree(n);
}

TEST_F(building, ConversionsOfTrees) {
  named("_cv_i", "i");
  named("_cv_j", "i");
  named("_cv_uc", "uc");
  named("_cv_l", "l");
  named("_cv_p", "*c");
  struct {
    const char *text, *result;
    std::vector<int> messages;
  } cases[] = {
      {"-> _cv_uc `i", "-> _cv_uc `i", {}},              // widening: kept
      {"-> _cv_i `uc", "_cv_i", {752}},                   // the object is read narrower
      {"-> _cv_i `ui", "_cv_i", {}},                      // same size: the object takes the type
      {"-> -> _cv_uc `i `uc", "_cv_uc", {}},              // a zero extension undone
      {"-> -> _cv_uc `i `l", "-> _cv_uc `l", {}},
      {"-> ; _cv_j _cv_l `i", "; _cv_j _cv_l", {752}},
      {"-> << _cv_l 2 `uc", "<< _cv_l 2", {752}},
      {"-> + _cv_l _cv_l `c", "+ _cv_l _cv_l", {752, 752, 752}},
      {"-> ? _cv_i : _cv_l _cv_l `c", "? _cv_i : _cv_l _cv_l", {752, 752}},
      {"-> -> _cv_l `i `uc", "_cv_l", {752, 752}},
      {"-> _cv_p `*c", "_cv_p", {}},
      {"-> _cv_p `*i", "_cv_p", {}},  // the pointer is read as the other pointer type
      {"-> .1.5 `l", "1", {}},
  };
  for (const auto &c : cases) {
    cur_line++;
    // Only fold_conversion runs on each case, and the messages are compared in order. Narrowing an
    // object reads it narrower with 752.
    cg_node *n = fold_conversion(expr(c.text));
    EXPECT_EQ(spell(n), c.result) << c.text;
    EXPECT_EQ(taken_messages(), c.messages) << c.text;
    free_tree(n);
  }
  // fold_tree carries the char type down into the addition and into its left operand.
  cg_node *n = fold_tree(expr("-> + _cv_l _cv_l `c"));
  EXPECT_EQ(n->type, type_char);
  EXPECT_EQ(n->left->type, type_char);
  free_tree(n);
  // Messages from the fold above are discarded, so the library case starts empty.
  taken_messages();
  // A function from a library module narrows without a word.
  cg_symbol *lib = named("_libfn", "(v");
  lib->flags |= SF_LIBRARY;
  cur_function = lib;
  cur_line++;
  // No message is reported while cur_function is marked SF_LIBRARY.
  free_tree(fold_tree(expr("-> _cv_i `uc")));
  EXPECT_EQ(taken_messages(), std::vector<int>{});
}

TEST_F(building, ConvertLike) {
  named("_cl_i", "i");
  named("_cl_c", "c");
  // One type leaf is reused across the calls and freed with free_node at the end.
  cg_node *like = make_type_leaf(type_long);
  // A narrowing conversion decides the value: it stays under the wider one.
  cg_node *n = convert_like(expr("-> -> _cl_i `c `i"), like);
  EXPECT_EQ(spell(n), "-> -> _cl_i `c `l");
  free_tree(n);
  n = convert_like(expr("-> -> _cl_c `i `l"), like);  // widening conversions of one class go
  EXPECT_EQ(spell(n), "-> _cl_c `l");
  free_tree(n);
  // Converting an int to type_offset changes only the node's type; no conversion node is added.
  n = convert_like(expr("_cl_i"), make_type_leaf(type_offset));
  EXPECT_EQ(spell(n), "_cl_i");
  EXPECT_EQ(n->type, type_offset);
  free_tree(n);
  // A constant is converted at once: -1 as unsigned char is 255. Converted to double, it stays an
  // OP_CONV.
  n = convert_to_type(make_const(-1), type_uchar);
  EXPECT_EQ(spell(n), "255");
  free_tree(n);
  n = convert_to_type(make_const(1), type_double);
  EXPECT_EQ(n->op, OP_CONV);
  free_tree(n);
  free_node(like);
}

TEST_F(building, SubstitutedObjects) {
  cg_symbol *k = named("_sub_k", "Ci", SK_STATIC);
  // A static const object with a const_value is read as that value.
  k->make_rare().const_value = make_const(42);
  cg_node *use = expr("+ _sub_k 1");
  EXPECT_EQ(spell(use), "+ 42 1");
  cg_node *addr = expr("&U _sub_k");  // its address is still the object's
  EXPECT_EQ(spell(addr), "&U _sub_k");
  // An absolute extern keeps its name even with a const_value.
  cg_symbol *port = named("_sub_port", "Ci", SK_EXTERN);
  port->make_rare().const_value = make_const(1);
  port->flags |= SF_ABSOLUTE;
  EXPECT_EQ(spell(expr("+ _sub_port 1")), "+ _sub_port 1");

  // A pointer with exactly one target, once the targets are final.
  cg_symbol *p = named("_sub_p", "*i", SK_STATIC), *x = named("_sub_x", "i");
  add_ptr_target(symbol_ptr_info(p), x);
  ptr_analysis_on = true;
  // With the analysis on but the graph not yet complete, the dereference stays. Once the graph is
  // complete, the only target's address replaces the pointer.
  EXPECT_EQ(spell(expr("*U _sub_p")), "*U _sub_p");
  ptr_graph_complete = true;
  EXPECT_NE(spell(expr("*U _sub_p")).find("&U _sub_x"), std::string::npos);
  free_tree(use);
  free_tree(addr);
}

TEST_F(building, RewriteTests) {
  named("_rt_i", "i");
  named("_rt_uc", "uc");
  named("_rt_l", "l");
  named("_rt_bit", "b");
  struct {
    const char *text;
    int64_t size;
    bool narrowable;
  } narrow[] = {
      {"_rt_i", 2, true},  {"_rt_i", 1, true},    {"_rt_i", 4, false}, {"_rt_i", 0, false},
      {"3", 4, true},      {"&& _rt_i 1", 4, true}, {"; 1 _rt_uc", 1, true}, {"+ _rt_i 1", 1, false},
      {"*U &U _rt_l", 2, true},
  };
  // An int narrows to 2 or 1 bytes but not to 4 or 0. A constant narrows to 4, and so do a logical
  // result and a sequence ending in an uchar. An addition does not narrow to 1.
  for (const auto &c : narrow) {
    cg_node *n = expr(c.text);
    EXPECT_EQ(narrowable_operand(n, c.size), c.narrowable) << c.text << " at " << c.size;
    free_tree(n);
  }

  struct {
    int32_t value;
    const char *type;
    bool fits;
  } fits[] = {{127, "c", true},  {128, "c", false}, {-128, "c", true}, {255, "uc", true}, {-1, "uc", false},
              {256, "uc", false}, {-1, "ul", false}, {-1, "l", true},  {1, "b", true},    {2, "b", false},
              {65535, "ui", true}};
  // Each check is against the type's range: 128 is not a char, -1 is neither uchar nor unsigned
  // long, and 2 is not a bit.
  for (const auto &c : fits) {
    cg_node *k = make_const(c.value), *t = make_type_leaf(parse_type_string(c.type));
    EXPECT_EQ(const_fits_type(k, t), c.fits) << c.value << " in " << c.type;
    free_node(k);
    free_node(t);
  }

  struct {
    const char *narrow;
    int32_t value;
    cg_type *type;
    int32_t op;
    bool fits;
  } operand[] = {
      {"-> _rt_uc `i", 255, type_int, OP_EQ, true},      {"-> _rt_uc `i", 256, type_int, OP_EQ, false},
      {"-> _rt_uc `i", 0, type_int, OP_LT, false},       {"-> _rt_uc `i", 1, type_int, OP_LT, true},
      {"-> _rt_uc `i", 255, type_int, OP_GT, false},     {"-> _rt_bit `i", 1, type_int, OP_EQ, true},
      {"-> _rt_bit `i", 2, type_int, OP_EQ, false},      {"_rt_l", 100000, type_long, OP_EQ, true},
      {"-> _rt_i `l", -32769, type_long, OP_EQ, false},  {"-> _rt_i `l", -32768, type_long, OP_EQ, true},
      {"-> _rt_uc `i", -1, type_uint, OP_EQ, false},     {"-> _rt_uc `i", -1, type_uchar, OP_EQ, true},
  };
  // For ==, the constant must lie in the narrow operand's range. Against an uchar, < 0 and > 255
  // do not fit, while < 1 does. -1 typed uint does not fit an uchar, but typed uchar it does.
  for (const auto &c : operand) {
    cg_node *n = expr(c.narrow), *k = make_const(c.value);
    k->type = c.type;
    EXPECT_EQ(const_fits_operand(n, k, c.op), c.fits) << c.narrow << " " << c.value << " " << lextab[c.op];
    free_tree(n);
    free_node(k);
  }

  struct {
    const char *text;
    int cls;
  } ranges[] = {
      {"-> _rt_uc `i", AC_UNSIGNED},   {"-> -> _rt_uc `c `i", AC_SIGNED}, {"-> _rt_bit `i", AC_UNSIGNED},
      {"& _rt_i -> _rt_uc `i", AC_UNSIGNED}, {">> _rt_i 8", AC_SIGNED}, {">> _rt_i 7", 0},
      {"| -> _rt_uc `i 3", AC_UNSIGNED}, {"| -> _rt_uc `i -1", 0},        {"_rt_i", 0},
      {"_rt_uc", 0},
      // A signed byte widened to an unsigned type is no longer in -128..127; masked by a
      // wider value it is in neither range.
      {"-> -> _rt_uc `c `ui", 0},      {"-> -> _rt_uc `c `ul", 0},        {"& -> -> _rt_uc `c `i 511", 0},
      {"& -> -> _rt_uc `c `i -2", AC_SIGNED}, {"& -> -> _rt_uc `c `i 15", AC_UNSIGNED},
      {"| -> -> _rt_uc `c `ui -> -> _rt_uc `c `ui", 0},
  };
  // Example: an int shifted right by 8 is in the signed byte's range; shifted by 7, in neither
  // range.
  for (const auto &c : ranges) {
    cg_node *n = expr(c.text);
    EXPECT_EQ(byte_range_class(n), c.cls) << c.text;
    free_tree(n);
  }
  // A constant is classed by its value: 200 unsigned, -5 signed, -200 neither.
  cg_node *k = make_const(200);
  EXPECT_EQ(byte_range_class(k), AC_UNSIGNED);
  k->value = -5;
  EXPECT_EQ(byte_range_class(k), AC_SIGNED);
  k->value = -200;
  EXPECT_EQ(byte_range_class(k), 0);
  free_node(k);
}

TEST_F(building, PointerOffsetTypes) {
  cg_symbol *p = named("_po_p", "*c"), *small = named("_po_small", "c"), *big = named("_po_big", "c");
  small->type = array_of(type_char, 100);
  big->type = array_of(type_char, 300);
  cg_node *n = expr("_po_p");
  EXPECT_EQ(pointer_offset_type(n, AC_UNSIGNED), type_uint);  // without the analysis: the pointer's size
  ptr_analysis_on = true;
  add_ptr_target(symbol_ptr_info(p), small);
  // With one 100-char target, the offset fits a byte (uchar unsigned, char signed). Adding a
  // 300-char target brings uint back.
  EXPECT_EQ(pointer_offset_type(n, AC_UNSIGNED), type_uchar);
  EXPECT_EQ(pointer_offset_type(n, AC_SIGNED), type_char);  // offsets -99 to 99
  add_ptr_target(symbol_ptr_info(p), big);
  EXPECT_EQ(pointer_offset_type(n, AC_UNSIGNED), type_uint);
  free_tree(n);
}

TEST_F(building, ExpressionTextPaths) {
  cg_node *context = expr("+ * 1 2 - 3 4");
  struct {
    const char *text, *result;
  } cases[] = {
      {"L", "* 1 2"},   {"R", "- 3 4"},       {"N", "+ * 1 2 - 3 4"}, {"LR", "2"},
      {"RL", "3"},      {"J01N", "2"},        {"J1N", "- 3 4"},       {"J10", "3"},
      {"LN", "* 1 2"},  {"+ L R", "+ * 1 2 - 3 4"}, {"-U RR", "-U 4"}, {"LLL", "null"},
  };
  // L and R step left and right. J takes digits, 0 for left and 1 for right, and N names the node
  // reached. Stepping past a leaf gives null.
  for (const auto &c : cases) {
    cg_node *n = parse_expr_text(context, c.text);
    EXPECT_EQ(spell(n), c.result) << c.text;
    if (n) {
      EXPECT_NE(n, context);  // always a copy
      free_tree(n);
    }
  }
  EXPECT_EQ(spell(context), "+ * 1 2 - 3 4");

  struct {
    const char *text;
    int message;
  } bad[] = {{"J2N", 1118}, {"J0xN", 1118}, {"LX", 1119}, {"Rq", 1119}};
  // A J digit other than 0 or 1 gives 1118; a bad letter after a step gives 1119.
  for (const auto &b : bad) {
    EXPECT_EQ(parse_expr_text(context, b.text), nullptr) << b.text;
    EXPECT_EQ(taken_messages(), std::vector<int>{b.message}) << b.text;
  }
  free_tree(context);

  // Without a context the same letters are names.
  cg_node *name = expr("L");
  EXPECT_EQ(name->op, OP_ID);
  EXPECT_EQ(name->sym->name, "L");
  free_tree(name);
}

TEST_F(building, ExpressionTexts) {
  struct {
    const char *text, *result;
    std::vector<int> messages;
  } cases[] = {
      {"+ 1 2", "+ 1 2", {}},
      {"  -U \t 5 ", "-U 5", {}},
      {"@@ 1", "null", {730}},
      {"+ [v 1", "null", {1121}},
      {"+ 1", "null", {}},
      {"", "null", {}},
      {"-> 5 `%", "null", {1097}},
      {"..", "..", {}},
  };
  // Bad text gives null: an unknown token gives 730, a misplaced one 1121, a bad type 1097. A
  // missing operand or empty text gives null silently.
  for (const auto &c : cases) {
    cg_node *n = expr(c.text);
    EXPECT_EQ(spell(n), c.result) << c.text;
    EXPECT_EQ(taken_messages(), c.messages) << c.text;
    free_tree(n);
  }
  cg_node *k = expr("-12CV");  // qualifier letters after the digits qualify the constant
  EXPECT_EQ(k->value, -12);
  EXPECT_EQ(type_qualifiers(k->type), Q_CONST | Q_VOLATILE);
  free_tree(k);
  // 4294967295 is kept in the 32-bit value field as -1.
  cg_node *big = expr("4294967295");
  EXPECT_EQ(big->value, -1);
  free_tree(big);
  // A leading '.' marks a floating constant.
  cg_node *f = expr(".2.5e1");
  EXPECT_EQ(f->op, OP_FCONST);
  EXPECT_EQ(f->fvalue, 25.0);
  EXPECT_EQ(f->type, type_double);
  free_tree(f);

  std::string long_run(600, 'a');  // a run beyond a token's length is read on, not lost
  text_tokens tokens(long_run.c_str());
  std::string a, b, c;
  // 600 characters come back as two tokens whose lengths add up to 600, then none.
  EXPECT_TRUE(tokens.next_token(a));
  EXPECT_TRUE(tokens.next_token(b));
  EXPECT_FALSE(tokens.next_token(c));
  EXPECT_EQ(a.size() + b.size(), 600u);
}

TEST_F(building, NodeSequences) {
  named("_ns_a", "i");
  std::vector<cg_node *> seq;
  // Tokens in prefix order read back into one tree. A line set on a token stays with its node.
  for (const char *t : {"+", "_ns_a", "*", "3", "-12"}) seq.push_back(node_from_token(t));
  seq[1]->line = 5;
  seq[3]->comment = "; three\n";
  cg_node *tree = read_node_seq(seq);
  EXPECT_EQ(spell(tree), "+ _ns_a * 3 -12");
  EXPECT_EQ(tree->comment, "; three\n");  // comments move up to the statement
  EXPECT_EQ(tree->left->line, 5);
  EXPECT_EQ(tree->left->ptr, symbol_ptr_info(cg_lookup_symbol("_ns_a")));  // identifiers made afresh
  free_tree(tree);
  EXPECT_EQ(spell(seq[0]), "+ null null");  // the read nodes stay the caller's

  // A switch token's label goes into the built node.
  cg_node *sw = node_from_token("[\\");
  sw->label = 17;
  std::vector<cg_node *> sws = {sw, node_from_token("_ns_a"), node_from_token("0")};
  cg_node *built = read_node_seq(sws);
  EXPECT_EQ(built->label, 17);
  free_tree(built);

  // A size token typed uchar becomes a conversion to uchar.
  cg_node *size = node_from_token("#");
  size->type = type_uchar;  // a size read with its own type
  std::vector<cg_node *> sizes = {size, node_from_token("_ns_a")};
  built = read_node_seq(sizes);
  EXPECT_EQ(built->op, OP_CONV);
  EXPECT_EQ(built->type, type_uchar);
  free_tree(built);

  // A bad entry gives null and writes the line below; a sequence too short gives null.
  std::vector<cg_node *> bad = {node_from_token("+"), node_from_token("1"), node_from_token("[s")};
  EXPECT_EQ(read_node_seq(bad), nullptr);
  EXPECT_EQ(taken_lines(), std::vector<std::string>{"bad entry on node sequence\n"});
  std::vector<cg_node *> short_seq = {node_from_token("+"), node_from_token("1")};
  EXPECT_EQ(read_node_seq(short_seq), nullptr);
  for (auto *list : {&seq, &sws, &sizes, &bad, &short_seq})
    for (cg_node *n : *list) free_node(n);
}

// A stored sequence gives the tree that its token nodes gave: every leaf field, the
// rare ones (a negative constant's high word, a floating value, comment lines, an
// assembler line's text, a switch's strategy) included.
TEST_F(building, StoredSequencesKeepWhatTreesTake) {
  named("_ss_a", "i");
  // Tokens picked for rare fields: a negative value, a negative zero float, and a type.
  cg_node *minus = node_from_token("-5"), *fconst = node_from_token(".-0.0"), *type = node_from_token("`uc");
  minus->comment = "; minus five\n";
  minus->line = 9;
  cg_node *switch_node = node_from_token("[\\");
  switch_node->label = 3;
  std::vector<std::vector<cg_node *>> sequences = {
      {minus}, {fconst}, {type}, {read_expr_line("movlw 7")}, {switch_node, node_from_token("_ss_a"), node_from_token("0")}};
  for (const std::vector<cg_node *> &tokens : sequences) {
    cg_node *direct = read_node_seq(tokens);
    // The tree read from the stored form must match the direct one in spelling, op and label. For
    // a single leaf, every field must match.
    cg_node *from_stored = read_node_seq(stored_sequence(tokens));
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(from_stored, nullptr);
    EXPECT_EQ(spell(direct), spell(from_stored));
    for (const cg_node *n : {direct, from_stored}) {
      EXPECT_EQ(n->op, tokens[0]->op);
      EXPECT_EQ(n->label, tokens[0]->label);
      if (tokens.size() > 1) continue;  // an operator's other fields are make_binary's
      EXPECT_EQ(n->type, tokens[0]->type);
      EXPECT_EQ(n->value, tokens[0]->value);
      EXPECT_EQ(n->value_high, tokens[0]->value_high);
      EXPECT_EQ(n->line, tokens[0]->line);
      EXPECT_EQ(n->comment, tokens[0]->comment.str());
      EXPECT_EQ(n->text, tokens[0]->text.str());
      EXPECT_EQ(std::signbit(n->fvalue), std::signbit(tokens[0]->fvalue));
    }
    free_tree(direct);
    free_tree(from_stored);
  }
  // Storing leaves the tokens as they were; the switch's label travels in the stored node's
  // extras.
  EXPECT_EQ(minus->value_high, -1);
  EXPECT_TRUE(std::signbit(fconst->fvalue));
  EXPECT_EQ(switch_node->label, 3);

  EXPECT_EQ(extra_of(stored_sequence(sequences.back())[0]).label, 3);
  for (const std::vector<cg_node *> &tokens : sequences)
    for (cg_node *n : tokens) free_node(n);
}

// A stored node names its source file by a number of two bytes: past the numbers they
// hold, files still come back (from the node's extras), and the files numbered before
// keep theirs.
TEST_F(building, StoredNodesKeepTheirFilesPastTheFileNumbers) {
  std::vector<std::string> names;
  // 0x10000 names, one more than a two-byte number can count.
  for (int i = 0; i <= 0xFFFF; i++) names.push_back("file" + std::to_string(i) + ".c");
  cg_node *leaf = node_from_token("7");
  auto check = [leaf](const std::string &name) {
    leaf->file = name.c_str();
    node_seq seq = stored_sequence({leaf});
    EXPECT_EQ(file_of(seq[0]), name.c_str());
    cg_node *tree = read_node_seq(seq);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->file, name.c_str());
    free_tree(tree);
  };
  for (const std::string &name : names) check(name);
  // The first and last names are checked again after all have been stored, so a file numbered
  // early keeps its number.
  check(names.front());
  check(names.back());
  // A node without a file stores and reads back null.
  leaf->file = nullptr;
  EXPECT_EQ(file_of(stored_sequence({leaf})[0]), nullptr);
  free_node(leaf);
}

// A function's statements packed into one list come back node for node, in order: the
// largest and smallest values, lines that fall and rise, fields back to zero, and an
// empty statement.
TEST_F(building, SequenceListsGiveBackTheirStatements) {
  cg_symbol *a = named("_sl_a", "i"), *b = named("_sl_b", "l");
  // Each entry puts its fields at extreme or changing values.
  const seq_node nodes[] = {
      {OP_CONST, 3, INT32_MIN, INT32_MAX, 0, type_long, nullptr},
      {OP_ID, 0, 0, INT32_MIN, 7, nullptr, a},
      {OP_ID, 0xFFFF, INT32_MAX, -1, 1, type_int, b},
      {OP_NONE, 1, -1, 0, UINT32_MAX, type_int, a},
  };
  std::vector<node_seq> statements = {{}, {nodes[0]}};
  // 200 nodes cycling through the four entries join the one-node statement, between an empty
  // statement and a two-node one.
  for (int i = 0; i < 200; i++) statements.back().push_back(nodes[i % std::size(nodes)]);
  statements.push_back({nodes[3], nodes[1]});
  sequence_list list;
  for (const node_seq &seq : statements) list.push_back(seq);
  ASSERT_EQ(list.size(), statements.size());
  auto same = [](const node_seq &x, const node_seq &y) {
    ASSERT_EQ(x.size(), y.size());
    for (size_t i = 0; i < x.size(); i++) {
      EXPECT_EQ(x[i].op, y[i].op);
      EXPECT_EQ(x[i].file, y[i].file);
      EXPECT_EQ(x[i].value, y[i].value);
      EXPECT_EQ(x[i].line, y[i].line);
      EXPECT_EQ(x[i].extra, y[i].extra);
      EXPECT_EQ(x[i].type, y[i].type);
      EXPECT_EQ(x[i].sym, y[i].sym);
    }
  };
  size_t i = 0;
  for (const node_seq &seq : list) same(seq, statements[i++]);
  EXPECT_EQ(i, statements.size());
  // Indexing reaches the last statement directly.
  same(list[2], statements[2]);
  // what a list is moved to holds the statements; the list moved from none
  sequence_list moved = std::move(list);
  EXPECT_EQ(moved.size(), statements.size());
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(list.begin() != list.end());
  same(moved[2], statements[2]);
}

TEST_F(building, AssemblerLines) {
  static std::string written;
  written.clear();
  auto saved = asm_text_writer;
  // Assembler text is captured in written; the old writer is restored at the end.
  asm_text_writer = [](const char *text) { written += text; };

  // A comment line builds nothing and is written only while asm_comments is on.
  EXPECT_EQ(read_expr_line("; a comment"), nullptr);
  EXPECT_EQ(written, "");  // comments are off
  asm_comments = true;
  EXPECT_EQ(read_expr_line("; printed"), nullptr);
  EXPECT_EQ(written, "; printed\n");
  // While a record is gathered, comments are added to pending_comment, each with its newline.
  gathering_record = true;
  pending_comment.clear();
  read_expr_line("; kept");
  EXPECT_EQ(pending_comment, "; kept\n");
  pending_comment = std::string(511, 'x');
  read_expr_line("; one more");  // grows while it is at most 511 characters
  // 511 plus the 11 characters of "; one more" and its newline. Once past 511, a further comment
  // is dropped.
  EXPECT_EQ(pending_comment.size(), 511u + 11u);
  read_expr_line("; too many");
  EXPECT_EQ(pending_comment.size(), 511u + 11u);
  gathering_record = false;
  asm_comments = false;
  pending_comment.clear();

  // An instruction line becomes an OP_ASM node holding the text. The names it mentions are marked
  // as referenced from assembly and get S2_EXTERNAL_REF; _main and the mnemonic do not.
  cg_node *line = read_expr_line("\tcall _asm_helper+1 ; uses _main and _asm_data");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->op, OP_ASM);
  EXPECT_EQ(line->text, "\tcall _asm_helper+1 ; uses _main and _asm_data");
  for (const char *name : {"_asm_helper", "_asm_data"}) {
    EXPECT_TRUE(referenced_from_asm(name)) << name;
    EXPECT_TRUE(cg_lookup_symbol(name)->flags2 & S2_EXTERNAL_REF) << name;
  }
  EXPECT_FALSE(referenced_from_asm("_main"));
  EXPECT_FALSE(referenced_from_asm("call"));
  free_node(line);
  asm_text_writer = saved;
}
