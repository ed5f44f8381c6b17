// Expression tree nodes: the operator table, the node pool, arguments and texts, copies,
// equality, the small predicates and the walkers.
#include <algorithm>
#include <cstring>

#include "test_support.h"

namespace {

class nodes : public model_test {};

}  // namespace

TEST_F(nodes, OperatorTable) {
  // Every name from index 0 up to OP_COMPL must sort strictly after the one before it by strcmp,
  // and a failure prints the name that is out of order.
  for (int op = 1; op <= OP_COMPL; op++) EXPECT_LT(strcmp(lextab[op - 1], lextab[op]), 0) << lextab[op];
  // Each name up to OP_RECIP must map back to its own index, so the lookup and the table agree for
  // every operator checked.
  for (int op = 0; op <= OP_RECIP; op++) EXPECT_EQ(find_operator(lextab[op]), op) << lextab[op];
  EXPECT_EQ(find_operator("CONST"), -1);  // leaf names are not record names
  EXPECT_EQ(find_operator("=!"), -1);
  EXPECT_EQ(find_operator(";("), -1);
  // The dope words are compared whole as fixed values; a change to any flag bit of these three
  // entries shows up here.
  EXPECT_EQ(dope[OP_ADD], 0x12849u);
  EXPECT_EQ(dope[OP_ASG_SHL], 0x8888u);
  EXPECT_EQ(dope[OP_ROR_ASG], 0x8008u);
  EXPECT_EQ(arity(OP_CALLARGS), D_UNARY);
  EXPECT_EQ(arity(OP_REC_V), D_RECORD);

  struct {
    op_code op, compound;
  } compounds[] = {{OP_MOD, OP_ASG_MOD}, {OP_AND, OP_ASG_AND}, {OP_MUL, OP_ASG_MUL}, {OP_ADD, OP_ASG_ADD},
                   {OP_SUB, OP_ASG_SUB}, {OP_DIV, OP_ASG_DIV}, {OP_SHL, OP_ASG_SHL}, {OP_SHR, OP_ASG_SHR},
                   {OP_XOR, OP_ASG_XOR}, {OP_OR, OP_ASG_OR},   {OP_LAND, OP_ASSIGN}, {OP_EQ, OP_ASSIGN}};
  // Operators that have no compound form, as && and == do here, give plain OP_ASSIGN rather than a
  // failure value.
  for (const auto &c : compounds) EXPECT_EQ(compound_form(c.op), c.compound) << lextab[c.op];
  // and back: the ten compound assignments give their operator, anything else none
  for (const auto &c : compounds)
    if (c.compound != OP_ASSIGN) { EXPECT_EQ(plain_form(c.compound), c.op) << lextab[c.compound]; }
  // plain_form gives OP_NONE both for plain assignment and for operators that are not assignments,
  // and OP_ROR_ASG also gives none despite its name.
  for (op_code op : {OP_ASSIGN, OP_ADD, OP_ROR_ASG, OP_POSTINC}) EXPECT_EQ(plain_form(op), OP_NONE) << lextab[op];
  EXPECT_EQ(invert_relation(OP_LT), OP_GE);
  EXPECT_EQ(invert_relation(OP_GE), OP_LT);
  EXPECT_EQ(invert_relation(OP_LE), OP_GT);
  EXPECT_EQ(invert_relation(OP_GT), OP_LE);
  EXPECT_EQ(invert_relation(OP_EQ), OP_NE);
  EXPECT_EQ(invert_relation(OP_NE), OP_EQ);
  std::vector<int> relational;
  // Scanning every op code shows that exactly these six are relational, listed in op-code order.
  for (int op = 0; op < OP_COUNT; op++)
    if (is_relational(op)) relational.push_back(op);
  EXPECT_EQ(relational, (std::vector<int>{OP_NE, OP_LT, OP_LE, OP_EQ, OP_GT, OP_GE}));
}

TEST_F(nodes, PoolReusesNodesClean) {
  cg_node *line = new_node(OP_ASM);
  line->text = "\tmovlw 1";
  // The set's pointer is kept so the same object can be checked after the node is released and
  // taken again.
  bitset *regs = line->regs[0];
  bitset_add(regs, 3);
  line->choice->length = 2;
  line->choice->rules[1] = 7;
  // Serials come from a counter that each new_node bumps, so the next two nodes get serial + 1 and
  // serial + 2 even when one is reused.
  uint32_t serial = line->serial;
  free_node(line);
  EXPECT_FALSE(line->flags & NF_LIVE);
  EXPECT_TRUE(line->text.empty());
  EXPECT_TRUE(bitset_is_empty(regs));
  free_node(line);  // a second release is ignored: the pool holds the node once

  cur_line = 41;
  cg_node *a = new_node(OP_CONST), *b = new_node(OP_CONST);
  // The pool gives back the most recently freed node first, so the second allocation has to be
  // new.
  EXPECT_EQ(a, line);  // taken back from the pool
  EXPECT_NE(b, line);
  EXPECT_EQ(a->regs[0], regs);  // the register sets stay with the node
  EXPECT_EQ(a->choice->length, 0);  // the rule chain is kept but starts empty
  EXPECT_EQ(a->choice->rules[1], 0);
  const cg_node *fresh = b;
  // A const node reads a set that was never made as empty, and reading it does not make one.
  EXPECT_TRUE(bitset_is_empty(fresh->regs[NODE_RESULTS]));  // read before any was made
  EXPECT_EQ(fresh->choice->length, 0);
  EXPECT_TRUE(a->text.empty());
  EXPECT_EQ(a->serial, serial + 1);
  EXPECT_EQ(b->serial, serial + 2);
  EXPECT_EQ(a->line, 41);
  EXPECT_TRUE(a->flags & NF_LIVE);

  // Freeing a node raises tree_changed, while building a type leaf leaves it down.
  tree_changed = false;
  free_node(b);
  EXPECT_TRUE(tree_changed);
  tree_changed = false;
  cg_node *t = make_type_leaf(type_int);
  EXPECT_FALSE(tree_changed);
  free_node(t);
  free_node(a);
}

// A written statement gives its selector state back: every node of the tree (arguments
// and both operands) is left without chain and sets, and the next chain made is a
// given-back one, empty again.
TEST_F(nodes, ReleasedSelectionIsReusedEmpty) {
  cg_node *call = new_node(OP_CALL);
  call->args.push_back(make_const(1));
  cg_node *tree = make_binary(OP_ADD, make_const(2), make_const(3));
  cg_node *top = new_node(OP_ASSIGN);
  top->left = tree;
  top->right = call;
  // Every node of the tree is listed, the call's argument included, so the loops below reach all
  // of them.
  std::vector<cg_node *> nodes = {top, tree, tree->left, tree->right, call, call->args[0]};
  for (cg_node *n : nodes) {
    n->choice->length = 3;
    bitset_add(n->regs[NODE_USED], 40);
  }
  std::vector<node_choice *> chains;
  // The chain pointers are recorded before the release so the chain handed out afterwards can be
  // matched against them.
  for (cg_node *n : nodes) chains.push_back(n->choice.chosen);
  release_selection(top);
  for (const cg_node *n : nodes) {
    EXPECT_EQ(n->choice.chosen, nullptr);
    // None of the four register sets stays made after the release, not just the one filled above.
    for (int k = 0; k < 4; k++) EXPECT_EQ(n->regs.made(k), nullptr);
    EXPECT_TRUE(bitset_is_empty(n->regs[NODE_USED]));
  }
  node_choice *next = take_choice();
  // take_choice hands out one of the released chains, and its length is reset from 3 to 0.
  EXPECT_NE(std::find(chains.begin(), chains.end(), next), chains.end());
  EXPECT_EQ(next->length, 0);
  // The caller owns a chain it has taken, so it is deleted here directly rather than given back.
  delete next;
  free_tree(top);
}
// A node's arguments and texts are made on first use; a node without them walks and
// copies as one with empty ones did.
TEST_F(nodes, ArgumentsAndTextsMadeOnFirstUse) {
  cg_node *call = new_node(OP_CONST);
  EXPECT_TRUE(call->args.empty());
  EXPECT_EQ(call->args.begin(), call->args.end());
  // The body of this loop must never run, because an argument list that was never made iterates as
  // empty.
  for (cg_node *a : call->args) ADD_FAILURE() << a;
  cg_node *one = make_const(1), *two = make_const(2), *three = make_const(3);
  // Inserting at begin() on a list that does not exist yet has to make it; the order becomes one,
  // two, three.
  call->args.insert(call->args.begin(), two);  // into a list not yet made
  call->args.insert(call->args.begin(), one);
  call->args.push_back(three);
  ASSERT_EQ(call->args.size(), 3u);
  EXPECT_EQ(call->args[0], one);
  EXPECT_EQ(call->args[2], three);
  // Removing the middle entry leaves {one, three}; two is no longer owned by the call and is freed
  // on its own below.
  call->args.erase(call->args.begin() + 1);
  EXPECT_EQ(call->args.vec(), (std::vector<cg_node *>{one, three}));
  call->comment = "; a";
  call->comment += "; b";
  EXPECT_EQ(call->comment, "; a; b");
  EXPECT_EQ(std::string("x") + call->comment, "x; a; b");

  cg_node *copy = copy_node(call);  // copies the comment, not the arguments
  EXPECT_TRUE(copy->args.empty());
  EXPECT_EQ(copy->comment, "; a; b");
  copy->comment.clear();
  EXPECT_EQ(call->comment, "; a; b");
  // take moves the vector out and leaves the node's list empty; assigning it back restores both
  // entries.
  std::vector<cg_node *> taken = call->args.take();
  EXPECT_EQ(taken, (std::vector<cg_node *>{one, three}));
  EXPECT_TRUE(call->args.empty());
  call->args = taken;
  EXPECT_EQ(call->args.size(), 2u);
  free_node(copy);
  free_tree(two);
  free_node(call);  // releases the arguments with the node
  EXPECT_FALSE(one->flags & NF_LIVE);
  EXPECT_FALSE(three->flags & NF_LIVE);
}

TEST_F(nodes, CopiesAreIndependent) {
  // expr reads prefix notation, so the tree is (2 * _copied) + 7 and copy->left->right below is
  // the _copied leaf.
  cg_node *tree = expr("+ * 2 _copied 7");
  cg_node *copy = copy_tree(tree);
  EXPECT_TRUE(tree_equal(tree, copy));
  EXPECT_NE(copy->left, tree->left);
  // Changing the copy's leaf must not reach the original, which is why equality fails afterwards.
  copy->left->right->sym = cg_lookup_symbol("_other");
  EXPECT_FALSE(tree_equal(tree, copy));
  EXPECT_EQ(spell(tree), "+ * 2 _copied 7");
  free_tree(copy);
  // Freeing the deep copy leaves the original's spelling untouched, so the two share no node.
  EXPECT_EQ(spell(tree), "+ * 2 _copied 7");

  cg_node *shallow = copy_node(tree);
  EXPECT_EQ(shallow->left, tree->left);  // copy_node shares the operands
  EXPECT_EQ(shallow->right, tree->right);
  free_node(shallow);

  cg_symbol *c = object("c");
  cg_node *cond = make_binary(OP_COND, make_ident(c), make_binary(OP_COLON, make_const(1), make_const(2)));
  cg_node *cond_copy = copy_tree(cond);
  // Copying a ?: tree relinks the partner pointers of the COLON operands to the copied nodes
  // instead of the originals.
  EXPECT_EQ(cond_copy->right->left->partner, cond_copy->right->right);
  EXPECT_EQ(cond_copy->right->right->partner, cond_copy->right->left);
  free_tree(cond);
  free_tree(cond_copy);
  free_tree(tree);
}

TEST_F(nodes, TreeEquality) {
  struct {
    const char *a, *b;
    bool equal;
  } cases[] = {
      {"+ _eq_a 1", "+ _eq_a 1", true},
      {"+ _eq_a 1", "+ _eq_a 2", false},
      {"+ _eq_a 1", "+ 1 _eq_a", false},
      {"+ _eq_a 1", "- _eq_a 1", false},
      {"-U _eq_a", "-U _eq_a", true},
      {"-U _eq_a", "-U _eq_b", false},
      {"..", "..", true},
      {".1.5", ".1.5", false},  // floating constants never compare equal
      {"`i", "`i", true},
      {"`*i", "`*i", false},  // two records of the same type are not the same type
      {"-> _eq_a `c", "-> _eq_a `c", true},
  };
  // Each pair is built from text, compared, and freed, with both texts printed when the result
  // differs from the table.
  for (const auto &c : cases) {
    cg_node *a = expr(c.a), *b = expr(c.b);
    EXPECT_EQ(tree_equal(a, b), c.equal) << c.a << " | " << c.b;
    free_tree(a);
    free_tree(b);
  }
  // Both symbols are given address 0x20, so only their regions set them apart.
  cg_symbol *x = make_memory_symbol("_x", 0, 1, 0x20), *y = make_memory_symbol("_y", 0, 1, 0x20);
  cg_node *a = make_ident(x), *b = make_ident(y);
  EXPECT_FALSE(tree_equal(a, b));  // equal addresses count once both are placed
  static int region_stand_in;
  x->region = y->region = reinterpret_cast<cg_region *>(&region_stand_in);
  EXPECT_TRUE(tree_equal(a, b));
  // Once both are placed, a different address (0x21 against 0x20) makes them unequal again.
  y->address = 0x21;
  EXPECT_FALSE(tree_equal(a, b));

  cg_node *call1 = new_node(OP_CALLARGS), *call2 = new_node(OP_CALLARGS);
  call1->left = new_node(OP_EMPTY);
  call2->left = new_node(OP_EMPTY);
  call1->args.push_back(make_const(1));
  // The argument lists are compared too: one argument against none differs, and equal single
  // arguments match.
  EXPECT_FALSE(tree_equal(call1, call2));
  call2->args.push_back(make_const(1));
  EXPECT_TRUE(tree_equal(call1, call2));

  cg_symbol *f1 = cg_new_symbol(), *f2 = cg_new_symbol();
  f1->make_rare().bit_width = f2->make_rare().bit_width = 3;
  f1->make_rare().bit_offset = 0, f2->make_rare().bit_offset = 4;
  cg_node *b1 = new_node(OP_BITFIELD), *b2 = new_node(OP_BITFIELD);
  b1->left = make_ident(x), b2->left = make_ident(x);
  b1->member = f1, b2->member = f2;
  // Bitfields are compared by width and offset rather than by member symbol, so offsets 0 and 4
  // differ and two offsets of 0 match.
  EXPECT_FALSE(tree_equal(b1, b2));
  f2->make_rare().bit_offset = 0;
  EXPECT_TRUE(tree_equal(b1, b2));
  for (cg_node *n : {a, b, call1, call2, b1, b2}) free_tree(n);
}

TEST_F(nodes, Masks) {
  struct {
    const char *type;
    uint32_t mask;
  } masks[] = {{"b", 1}, {"c", 0xFF}, {"ui", 0xFFFF}, {"m", 0xFFFFFF}, {"ul", 0xFFFFFFFF}, {"*c", 0xFFFF}};
  for (const auto &m : masks) {
    cg_node *n = make_ident(object(m.type));
    // node_mask and type_mask have to agree for plain objects; a pointer gives the 16-bit mask
    // 0xFFFF.
    EXPECT_EQ(node_mask(n), m.mask) << m.type;
    EXPECT_EQ(type_mask(n->type), m.mask) << m.type;
    free_node(n);
  }
  cg_symbol *field = cg_new_symbol();
  field->make_rare().bit_width = 3;
  field->make_rare().bit_offset = 2;
  cg_node *bf = new_node(OP_BITFIELD);
  bf->type = type_uchar;
  bf->member = field;
  EXPECT_EQ(node_mask(bf), 7u);
  // With width 3 the mask is 7; with the shift it becomes 7 << 2 = 0x1C for offset 2.
  EXPECT_EQ(bitfield_mask(bf, false), 7u);
  EXPECT_EQ(bitfield_mask(bf, true), 0x1Cu);
  field->make_rare().bit_width = 32;
  // A width of 32 gives the full 32-bit mask rather than wrapping around.
  EXPECT_EQ(node_mask(bf), 0xFFFFFFFFu);
  free_node(bf);

  cg_node *two = make_ident(object("i")), *one = make_ident(object("uc")), *four = make_ident(object("l"));
  struct {
    int32_t value;
    cg_node *node;
    int32_t bit;
  } bits[] = {{0x8000, two, 16}, {8, two, 4}, {8, one, 4}, {6, two, 0}, {0x80, one, 8}, {0x180, one, 8},
              {1, four, 1},      {INT32_MIN, four, 32}, {0x40000000, four, 31}, {0, two, 0}, {-1, one, 0}};
  for (const auto &b : bits) EXPECT_EQ(const_bit_number(b.value, b.node), b.bit) << b.value;
  for (cg_node *n : {two, one, four}) free_node(n);

  EXPECT_TRUE(is_single_bit(0x80000000u));
  EXPECT_FALSE(is_single_bit(0));
  EXPECT_FALSE(is_single_bit(6));
  // ilog2 rounds down, so 33 gives 5 like 32 does, and both 0 and 1 give 0.
  EXPECT_EQ(ilog2(0), 0);
  EXPECT_EQ(ilog2(1), 0);
  EXPECT_EQ(ilog2(32), 5);
  EXPECT_EQ(ilog2(33), 5);
  EXPECT_EQ(ilog2(0xFFFFFFFFu), 31);  // beyond the small table's range as well
}

TEST_F(nodes, ConstantPredicates) {
  struct {
    const char *text;
    bool zero, constant;
  } cases[] = {
      {"0", true, true},
      {".0.0", true, true},
      {"-> 0 `l", true, true},
      {"5", false, true},
      {"+ 1 2", false, true},
      {"- 1 &U _pred_ext", false, true},
      {"&U _pred_ext", false, true},
      {"&U _pred_auto", false, false},
      {"+ _pred_ext 1", false, false},
      {"* 1 2", false, false},
      {":s 3", false, true},
  };
  // The storage classes are set before the trees are built, so the leaves made by expr from these
  // names see them.
  cg_lookup_symbol("_pred_ext")->storage = SK_EXTERN;
  cg_lookup_symbol("_pred_auto")->storage = SK_AUTO;
  for (const auto &c : cases) {
    cg_node *n = expr(c.text);
    EXPECT_EQ(is_zero_const(n), c.zero) << c.text;
    EXPECT_EQ(is_const_expr(n), c.constant) << c.text;
    free_tree(n);
  }
}

TEST_F(nodes, SideEffects) {
  cg_symbol *plain = object("i");
  cg_symbol *port = object("i");
  // An absolute object that is also referenced from outside counts as an effect even when it is
  // only read.
  port->flags |= SF_ABSOLUTE;
  port->flags2 |= S2_EXTERNAL_REF;
  cg_symbol *vol = object("Vi");
  vol->flags |= SF_UNDEFINED;
  cg_symbol *never_read = object("i");
  static int null_stand_in;
  // Objects placed in region_null count as never read, so a plain store to them has no effect
  // unless its right side has one, as the call does.
  region_null = reinterpret_cast<cg_region *>(&null_stand_in);
  never_read->region = region_null;
  cg_symbol *fn = object("(i");
  cg_symbol *ptr = object("*i");
  cg_symbol *vptr = object("*Vi");

  struct {
    cg_node *tree;
    bool effects;
  } cases[] = {
      {make_ident(plain), false},
      {make_ident(port), true},
      {make_ident(vol), true},
      {make_binary(OP_ADD, make_ident(plain), make_const(1)), false},
      {make_binary(OP_ADD, make_const(1), make_ident(port)), true},
      {make_binary(OP_ASSIGN, make_ident(plain), make_const(1)), true},
      {make_binary(OP_ASSIGN, make_ident(never_read), make_const(1)), false},
      {make_binary(OP_ASSIGN, make_ident(never_read), make_binary(OP_CALL, make_ident(fn), new_node(OP_EMPTY))),
       true},
      {make_binary(OP_POSTINC, make_ident(never_read), make_const(1)), false},
      {make_binary(OP_ASSIGN, make_binary(OP_DEREF, make_ident(ptr)), make_const(1)), true},
      {make_binary(OP_DEREF, make_ident(vptr)), true},
      {make_binary(OP_DEREF, make_ident(ptr)), false},
      {make_binary(OP_CALL, make_ident(fn), new_node(OP_EMPTY)), true},
      {make_binary(OP_LABEL, make_const(3)), true},
      {make_binary(OP_JUMP, make_const(3)), true},
      {read_expr_line("\tnop"), true},
  };
  // A failure prints the case index, because the trees were built directly rather than from text.
  for (size_t i = 0; i < std::size(cases); i++) {
    EXPECT_EQ(has_side_effects(cases[i].tree), cases[i].effects) << i;
    free_tree(cases[i].tree);
  }
  // With the pointer analysis, a store through a pointer that points nowhere does nothing.
  ptr_analysis_on = true;
  cg_node *store = make_binary(OP_ASSIGN, make_binary(OP_DEREF, make_ident(ptr)), make_const(1));
  EXPECT_FALSE(has_side_effects(store));
  add_ptr_target(symbol_ptr_info(ptr), plain);
  EXPECT_TRUE(has_side_effects(store));
  free_tree(store);
  // region_null is reset so later tests do not treat other symbols as never read.
  region_null = nullptr;
}

TEST_F(nodes, SymbolUses) {
  cg_symbol *a = object("i"), *b = object("i");
  cg_node *t = expr("+ 1 2");
  cg_node *call = make_binary(OP_ADD, make_ident(b), t);
  EXPECT_TRUE(tree_uses_symbol(call, b));
  EXPECT_FALSE(tree_uses_symbol(call, a));
  cg_node *args = new_node(OP_CALLARGS);
  args->left = new_node(OP_EMPTY);
  args->args.push_back(make_ident(a));
  // The search reaches symbols that appear only in the argument list of a CALLARGS node.
  EXPECT_TRUE(tree_uses_symbol(args, a));
  EXPECT_TRUE(tree_refers_to(args, a));

  cg_symbol *f = object("(v"), *g = object("(v");
  g->flags2 |= S2_REENTRANT;
  cg_node *to_f = make_binary(OP_CALL, make_ident(f), new_node(OP_EMPTY));
  cg_node *to_g = make_binary(OP_CALL, make_ident(g), new_node(OP_EMPTY));
  EXPECT_TRUE(calls_nonreentrant(to_f));
  EXPECT_FALSE(calls_nonreentrant(to_g));
  // A tree without any call calls nothing nonreentrant.
  EXPECT_FALSE(calls_nonreentrant(call));
  for (cg_node *n : {call, args, to_f, to_g}) free_tree(n);

  // A parameter in its function's parameter block is part of the parameter area.
  cg_symbol *fn = object("(v");
  cg_symbol *area = func_param_symbol(fn);
  fn->make_fn().param_size = 2;
  cg_symbol *p = object("i", SK_PARAM);
  p->owner = fn;
  p->flags |= SF_IN_PARAM_BLOCK;
  cg_node *use = make_ident(p);
  // A parameter in the block counts as referring to the area while its address is below
  // param_size, but it does not count as a direct use of it.
  EXPECT_TRUE(tree_refers_to(use, area));
  EXPECT_FALSE(tree_uses_symbol(use, area));
  p->address = 2;
  // Address 2 equals param_size 2, so the parameter falls outside the area.
  EXPECT_FALSE(tree_refers_to(use, area));
  free_tree(use);
}

namespace {

// Visits are collected here because the walk callback is a plain function that takes no capture.
std::vector<std::string> visited;

// Each visit is recorded as the node's spelling followed by markers: " ?" when inside a condition,
// " !" when inside a sequence and " ~" when its value is unused. Returning the node lets the walk
// go on.
cg_node *record_visit(void *, cg_node *n, bool in_condition, bool in_sequence, bool value_used) {
  std::string s = spell(n);
  if (in_condition) s += " ?";
  if (in_sequence) s += " !";
  if (!value_used) s += " ~";
  visited.push_back(s);
  return n;
}

std::vector<std::string> walk(uint32_t order, const char *text) {
  visited.clear();
  cg_node *t = expr(text);
  // The walk starts outside any condition or sequence, with the top value used.
  walk_tree(order, nullptr, t, record_visit, false, false, true);
  free_tree(t);
  return visited;
}

}  // namespace

TEST_F(nodes, WalkOrders) {
  using list = std::vector<std::string>;
  // The right operand comes before the left in all three orders: post order gives right, left,
  // node; pre order gives node, right, left; in order gives right, node, left.
  EXPECT_EQ(walk(WALK_POST, "+ - 1 2 3"), (list{"3", "2", "1", "- 1 2", "+ - 1 2 3"}));
  EXPECT_EQ(walk(WALK_PRE, "+ - 1 2 3"), (list{"+ - 1 2 3", "3", "- 1 2", "2", "1"}));
  EXPECT_EQ(walk(WALK_IN, "+ - 1 2 3"), (list{"3", "+ - 1 2 3", "2", "- 1 2", "1"}));
  // Under ";" the left operand comes first; its value is not used.
  EXPECT_EQ(walk(WALK_POST, "; 1 2"), (list{"1 ~", "2", "; 1 2"}));
  EXPECT_EQ(walk(WALK_PRE, "; 1 2"), (list{"; 1 2", "1 ~", "2"}));
  EXPECT_EQ(walk(WALK_IN, "; 1 2"), (list{"1 ~", "; 1 2", "2"}));
  // The right operand of "&&" is evaluated only on condition; "," is a sequencing operator.
  EXPECT_EQ(walk(WALK_POST, "&& 1 2"), (list{"2 ?", "1 !", "&& 1 2"}));
  // The left operand of && is marked as sequenced and its right as conditional, while under ","
  // only the left is sequenced.
  EXPECT_EQ(walk(WALK_POST, ", 1 2"), (list{"2", "1 !", ", 1 2"}));

  // A callback that replaces a node: the walk goes on with the replacement.
  cg_node *t = expr("+ 1 * 2 3");
  // The callback frees the multiply subtree and returns a constant, and the parent takes the
  // returned node in its place.
  t = walk_tree(WALK_POST, nullptr, t,
                [](void *, cg_node *n, bool, bool, bool) -> cg_node * {
                  if (n->op != OP_MUL) return n;
                  cg_node *c = make_const(6);
                  free_tree(n);
                  return c;
                },
                false, false, true);
  EXPECT_EQ(spell(t), "+ 1 6");
  // A callback that returns none stops the walk there.
  int calls = 0;
  EXPECT_EQ(walk_tree(WALK_PRE, &calls, t,
                      [](void *c, cg_node *, bool, bool, bool) -> cg_node * {
                        ++*static_cast<int *>(c);
                        return nullptr;
                      },
                      false, false, true),
            nullptr);
  // The walk stops after the first callback returns null, so the callback runs exactly once and
  // the walk returns null.
  EXPECT_EQ(calls, 1);
  free_tree(t);
}

TEST_F(nodes, VisitFindsTheFirstNodeInPreOrder) {
  cg_node *t = expr("+ * 2 3 - 4 5");
  std::vector<std::string> order;
  visit_tree(t, &order, [](void *c, cg_node *n) {
    static_cast<std::vector<std::string> *>(c)->push_back(spell(n));
    return false;
  });
  // visit_tree goes in pre order with the right operand before the left.
  EXPECT_EQ(order, (std::vector<std::string>{"+ * 2 3 - 4 5", "- 4 5", "5", "4", "* 2 3", "3", "2"}));
  // Both 4 and 5 match, but 5 is reached first in that order, so it is the node returned.
  cg_node *found = visit_tree(t, nullptr, [](void *, cg_node *n) { return n->op == OP_CONST && n->value > 3; });
  ASSERT_TRUE(found);
  EXPECT_EQ(found->value, 5);
  // When no node matches, visit_tree returns null.
  EXPECT_EQ(visit_tree(t, nullptr, [](void *, cg_node *n) { return n->op == OP_DIV; }), nullptr);
  free_tree(t);
}

TEST_F(nodes, Leaves) {
  cg_symbol *s = object("*Cc");
  cg_node *id = make_ident(s);
  EXPECT_EQ(id->type, s->type);
  EXPECT_EQ(id->ptr, symbol_ptr_info(s));
  // The identifier takes the symbol's type and pointer info, with level 1 for this pointer object,
  // and making it marks the symbol as used.
  EXPECT_EQ(id->level, 1);
  EXPECT_TRUE(s->flags & SF_EXTERN_USED);
  // The pointer is 2 bytes and steps by 1, the size of the char it points to.
  EXPECT_EQ(node_size(id), 2);
  EXPECT_EQ(node_stride(id), 1);
  EXPECT_TRUE(is_pointer_node(id));
  cg_node *reg = make_reg_node(s, 9);
  EXPECT_EQ(reg->op, OP_REG);
  EXPECT_EQ(reg->value, 9);
  // A register leaf keeps the register number in value and has no symbol.
  EXPECT_EQ(reg->sym, nullptr);
  cg_node *z = zero_of_type(id);
  EXPECT_EQ(z->op, OP_CONST);
  EXPECT_EQ(z->value, 0);
  EXPECT_EQ(z->type, s->type);
  cg_node *c = make_const_of_type(300, type_uchar);
  // 300 is truncated to the 8-bit type, giving 300 - 256 = 44, and the truncation records exactly
  // one message, 751.
  EXPECT_EQ(c->value, 44);
  EXPECT_EQ(c->type, type_uchar);
  EXPECT_EQ(taken_messages(), std::vector<int>{751});
  cg_node *f = make_const_of_type(2, type_double);  // floating: a conversion until folded
  EXPECT_EQ(f->op, OP_CONV);
  for (cg_node *n : {reg, z, c, f}) free_tree(n);

  // Objects that interrupt code touches count as touched from outside the C code.
  cg_symbol *shared = object("i", SK_STATIC), *constant = object("Ci", SK_STATIC), *local = object("i", SK_AUTO);
  constant->make_rare().const_value = make_const(3);
  // With level mask 2 each identifier made marks its static object as referenced from outside,
  // except one with a constant value. Autos are not marked, and the mask is set back to 1
  // afterwards.
  cur_level_mask = 2;
  for (cg_symbol *o : {shared, constant, local}) free_node(make_ident(o));
  cur_level_mask = 1;
  EXPECT_TRUE(shared->flags2 & S2_EXTERNAL_REF);
  EXPECT_FALSE(constant->flags2 & S2_EXTERNAL_REF);
  EXPECT_FALSE(local->flags2 & S2_EXTERNAL_REF);

  // During the check of auto references an auto is reported once.
  checking_autos = true;
  free_node(make_ident(local));
  free_node(make_ident(local));
  cg_symbol *param = object("i", SK_AUTO);
  param->flags |= SF_PARAM;
  free_node(make_ident(param));
  checking_autos = false;
  EXPECT_EQ(taken_messages(), std::vector<int>{1257});
}

TEST_F(nodes, SourceLines) {
  static std::string written;
  written.clear();
  // The writer is swapped for one that appends to a string so the output can be compared; the
  // saved writer is put back at the end.
  auto saved = asm_text_writer;
  asm_text_writer = [](const char *text) { written += text; };
  cur_line = 12;
  cg_node *code = read_expr_line("\tmovwf _PORTB");
  cg_node *comment = read_expr_line("x");
  comment->text = "; just words";
  emit_source_line(code);
  // A code line is preceded by a line directive with the current line and file name, and
  // next_source_line moves one past it, to 13.
  EXPECT_EQ(written, "# 12 \"test.c\"\n\tmovwf _PORTB\n");
  EXPECT_EQ(next_source_line, 13);
  EXPECT_TRUE(code_follows_source);
  written.clear();
  emit_source_line(comment);
  // A line whose text starts with ";" is written without a line directive.
  EXPECT_EQ(written, "; just words\n");
  suppress_source_lines = true;
  written.clear();
  emit_source_line(code);
  // While source lines are suppressed, nothing at all is written.
  EXPECT_EQ(written, "");
  suppress_source_lines = false;
  asm_text_writer = saved;
  free_node(code);
  free_node(comment);
}
