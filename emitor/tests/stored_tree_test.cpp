// Statement trees kept in the stored form: they come back with every field, serial
// number and link they had, and trees with a link the form cannot give back are refused.
#include <climits>
#include <cmath>

#include "pointers.h"
#include "stored_tree.h"
#include "test_support.h"
#include "tree_text.h"

namespace {

class stored_tree : public model_test {};

// Every node of both trees, in prefix order, pairwise.
void expect_same_nodes(const cg_node *a, const cg_node *b) {
  ASSERT_EQ(a == nullptr, b == nullptr);
  if (!a) return;
  EXPECT_NE(a, b);
  EXPECT_EQ(a->op, b->op);
  EXPECT_EQ(a->flags, b->flags);
  EXPECT_EQ(a->serial, b->serial);
  EXPECT_EQ(a->value, b->value);
  EXPECT_EQ(a->value_high, b->value_high);
  EXPECT_EQ(a->label, b->label);
  EXPECT_EQ(a->level, b->level);
  EXPECT_EQ(a->line, b->line);
  EXPECT_EQ(a->file, b->file);
  EXPECT_EQ(a->type, b->type);
  EXPECT_EQ(a->ptr, b->ptr);
  EXPECT_EQ(a->sym, b->sym);
  EXPECT_EQ(a->callee, b->callee);
  EXPECT_EQ(a->member, b->member);
  EXPECT_EQ(a->fvalue, b->fvalue);
  EXPECT_EQ(std::signbit(a->fvalue), std::signbit(b->fvalue));
  EXPECT_EQ(a->text.str(), b->text.str());
  EXPECT_EQ(a->comment.str(), b->comment.str());
  EXPECT_EQ(a->partner == nullptr, b->partner == nullptr);
  ASSERT_EQ(a->args.size(), b->args.size());
  for (size_t i = 0; i < a->args.size(); i++) expect_same_nodes(a->args[i], b->args[i]);
  expect_same_nodes(a->left, b->left);
  expect_same_nodes(a->right, b->right);
}

}  // namespace

TEST_F(stored_tree, TreesComeBackAsTheyWere) {
  cg_symbol *x = object("i"), *c = object("c");
  std::vector<cg_node *> trees;
  trees.push_back(expr(("= " + x->name + " ? " + c->name + " : 1 2").c_str()));
  cg_node *line = new_node(OP_ASM);
  line->text = "\tnop";
  line->comment = "; a comment line\n";
  trees.push_back(line);
  cg_node *wide = make_const(7);
  wide->value_high = -1;
  wide->label = 12;
  wide->level = 2;
  wide->line = 40;
  wide->file = intern_file_name("other.h");  // the nodes after it name the first file again
  cg_node *args = new_node(OP_CALLARGS);
  args->left = make_ident(x);
  args->args.push_back(wide);
  args->args.push_back(make_fconst(2.5));
  args->args.push_back(make_fconst(-0.0));  // its sign is kept
  args->callee = c;
  trees.push_back(args);

  stored_trees stored;
  ASSERT_TRUE(store_trees(trees, stored));
  std::vector<cg_node *> again = load_trees(stored);
  ASSERT_EQ(again.size(), trees.size());
  for (size_t i = 0; i < trees.size(); i++) {
    EXPECT_EQ(tree_text(again[i]), tree_text(trees[i]));
    expect_same_nodes(trees[i], again[i]);
  }
  // the arms of ":" know each other again
  const cg_node *arms = again[0]->right->right;
  ASSERT_EQ(arms->op, OP_COLON);
  EXPECT_EQ(arms->left->partner, arms->right);
  EXPECT_EQ(arms->right->partner, arms->left);
  // loading twice gives two sets of trees
  std::vector<cg_node *> third = load_trees(stored);
  EXPECT_NE(third[0], again[0]);
  for (auto *list : {&trees, &again, &third})
    for (cg_node *t : *list) free_tree(t);
}

// Fields are stored as differences to the node before: the largest and smallest values,
// numbers that fall and rise again, and more arguments than one byte counts.
TEST_F(stored_tree, ExtremeFieldsComeBack) {
  cg_symbol *x = object("i"), *c = object("c");
  struct fields {
    int32_t value;
    uint32_t flags, serial;
    int32_t line, level;
    cg_type *type;
    cg_symbol *sym;
    pointer_info *ptr;
  };
  const fields table[] = {
      {INT32_MIN, UINT32_MAX, UINT32_MAX, INT32_MAX, INT32_MIN, type_long, x, symbol_ptr_info(c)},
      {INT32_MAX, 0, 0, INT32_MIN, INT32_MAX, nullptr, c, nullptr},
      {-1, 1, UINT32_MAX - 1, -1, -1, type_int, nullptr, symbol_ptr_info(x)},
      {0, 0x80000000u, 1, 0, 0, type_long, x, symbol_ptr_info(c)},
  };
  cg_node *call = new_node(OP_CALLARGS);
  call->serial = 77;
  for (int i = 0; i < 300; i++) {
    const fields &f = table[i % std::size(table)];
    cg_node *n = make_const(0);
    n->value = f.value;
    n->flags = f.flags;
    n->serial = f.serial;
    n->line = f.line;
    n->level = f.level;
    n->type = f.type;
    n->sym = f.sym;
    n->ptr = f.ptr;
    call->args.push_back(n);
  }
  stored_trees stored;
  ASSERT_TRUE(store_trees({call}, stored));
  std::vector<cg_node *> again = load_trees(stored);
  ASSERT_EQ(again.size(), 1u);
  expect_same_nodes(call, again[0]);
  free_tree(call);
  free_tree(again[0]);
}

TEST_F(stored_tree, LinksTheFormCannotGiveBackAreRefused) {
  cg_node *leaf = make_const(1);
  leaf->left = make_const(2);  // an operand under a leaf
  cg_node *stray = make_const(3);
  stray->partner = leaf;       // a partner outside a ":"
  stored_trees stored;
  stored.trees = 9;
  for (cg_node *t : {leaf, stray}) {
    EXPECT_FALSE(store_trees({t}, stored));
    EXPECT_EQ(stored.trees, 9u);  // nothing stored
  }
  EXPECT_FALSE(store_trees({nullptr}, stored));
  free_node(leaf->left);
  leaf->left = nullptr;
  stray->partner = nullptr;
  EXPECT_TRUE(store_trees({leaf, stray}, stored));
  EXPECT_EQ(stored.trees, 2u);
  free_tree(leaf);
  free_tree(stray);
}
