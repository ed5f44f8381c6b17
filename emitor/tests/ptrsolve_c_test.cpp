// The pointer target solver on small C programs: each goes through parsel and the
// reader, its trees are built and lowered as the whole-program stage does (which records
// the pointer assignments, arguments included), and the solver runs to its fixed point.
#include <algorithm>
#include <iostream>

#include "c_sources.h"
#include "callgraph.h"
#include "fold.h"
#include "hash.h"
#include "lower.h"
#include "ptrsolve.h"
#include "reader.h"
#include "test_support.h"
#include "wholeprog.h"

namespace {

class ptrsolve_c_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    printf_scan_mode = true;
    saved_complete = ptr_graph_complete;
    ptr_graph_complete = false;
  }
  void TearDown() override {
    // What the lowering and the solver reported, shown only when the test failed: some
    // programs draw warnings that the checks do not concern.
    if (HasFailure())
      for (const std::string &line : solving_messages) std::cout << "while solving: " << line << "\n";
    printf_scan_mode = false;
    ptr_graph_complete = saved_complete;
    cur_function = nullptr;
    model_test::TearDown();
  }
  // Reads the program (every "@" in it becomes a prefix of its own, since all programs
  // share one symbol table), builds and lowers every statement, and solves.
  void program(std::string source) {
    static int count = 0;
    prefix = "pc" + std::to_string(++count) + "_";
    for (size_t at; (at = source.find('@')) != std::string::npos;) source.replace(at, 1, prefix);
    size_t first = function_list.size();
    ASSERT_TRUE(sources.read(source));
    // As the whole-program stage does: the trees are made again after each solving pass,
    // with the calls through pointers reaching the functions found so far.
    for (int round = 0; round < 6; round++) {
      for (size_t i = first; i < function_list.size(); i++) {
        cg_symbol *f = function_list[i];
        if (!f->fn().func) continue;
        cur_function = f;
        for (const node_seq &seq : f->fn().func->sequences) {
          cg_node *tree = read_node_seq(seq);
          if (!tree) continue;
          statement_list list;
          add_statement(lower_tree(fold_tree(tree)), list);
          for (cg_node *s : list) free_tree(lower_tree(s));
        }
        cur_function = nullptr;
      }
      if (!solve_pointer_targets()) break;
    }
    solving_messages = taken_lines();
  }
  // The symbol of a C name of the program (a global, or a function's parameter).
  cg_symbol *sym(const std::string &name) {
    cg_symbol *s = cg_find_key("_" + prefix + name);
    if (!s) ADD_FAILURE() << "no symbol " << name;
    return s;
  }
  cg_symbol *param(const std::string &function, size_t i) {
    cg_symbol *f = sym(function);
    if (!f || i >= f->fn().params.size()) {
      ADD_FAILURE() << "no parameter " << i << " of " << function;
      return nullptr;
    }
    return f->fn().params[i];
  }
  // The C names of the targets of a symbol's record, sorted.
  std::vector<std::string> targets(cg_symbol *s) {
    std::vector<std::string> out;
    if (!s || !s->ptr) return out;
    for (cg_symbol *t : s->ptr->target_list) {
      std::string n = t->name;
      std::string p = "_" + prefix;
      if (n.compare(0, p.size(), p) == 0) n.erase(0, p.size());
      out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  using names = std::vector<std::string>;
  std::string prefix;
  c_sources sources;
  std::vector<std::string> solving_messages;
  bool saved_complete = false;
};

TEST_F(ptrsolve_c_test, a_copied_address_reaches_the_copy) {
  program("int @x; int *@p, *@q;\n"
          "void @main(void) { @p = &@x; @q = @p; }\n");
  EXPECT_EQ(targets(sym("p")), names{"x"});
  EXPECT_EQ(targets(sym("q")), names{"x"});
}

TEST_F(ptrsolve_c_test, through_pointers_to_pointers) {
  program("int @x, @y; int *@p, **@pp, *@r;\n"
          "void @main(void) { @pp = &@p; *@pp = &@y; @p = &@x; @r = *@pp; }\n");
  EXPECT_EQ(targets(sym("pp")), names{"p"});
  EXPECT_EQ(targets(sym("p")), (names{"x", "y"}));
  EXPECT_EQ(targets(sym("r")), (names{"x", "y"}));
}

TEST_F(ptrsolve_c_test, arrays_of_pointers_and_pointers_into_arrays) {
  program("int @x, @y; int *@arr[2]; int *@q; char @buf[4]; char *@c; unsigned char @i;\n"
          "void @main(void) { @arr[0] = &@x; @arr[1] = &@y; @q = @arr[@i]; @c = @buf + 1; }\n");
  EXPECT_EQ(targets(sym("arr")), (names{"x", "y"}));
  EXPECT_EQ(targets(sym("q")), (names{"x", "y"}));
  EXPECT_EQ(targets(sym("c")), names{"buf"});
}

TEST_F(ptrsolve_c_test, pointers_passed_as_arguments_and_returned) {
  program("int @x, @y; int *@r, *@s;\n"
          "int *@pass(int *a) { return a; }\n"
          "int *@other(void) { return &@y; }\n"
          "void @main(void) { @r = @pass(&@x); @s = @other(); }\n");
  EXPECT_EQ(targets(param("pass", 0)), names{"x"});
  EXPECT_EQ(targets(sym("r")), names{"x"});
  EXPECT_EQ(targets(sym("s")), names{"y"});
}

TEST_F(ptrsolve_c_test, function_pointers_their_calls_and_arguments) {
  program("int @x, @y;\n"
          "int @f(int *a) { return *a; }\n"
          "int @g(int *b) { return b[0]; }\n"
          "int (*@fp)(int *); int (*@fq)(int *); int (**@fpp)(int *); int @v;\n"
          "void @main(void) { @fp = @f; @fp = @g; @fq = @fp; @fpp = &@fp; @v = (*@fpp)(&@x); @v += @fq(&@y); }\n");
  EXPECT_EQ(targets(sym("fp")), (names{"f", "g"}));
  EXPECT_EQ(targets(sym("fq")), (names{"f", "g"}));
  EXPECT_EQ(targets(sym("fpp")), (names{"f", "fp", "g"}));  // sees the functions of fp
  EXPECT_EQ(targets(param("f", 0)), (names{"x", "y"}));
  EXPECT_EQ(targets(param("g", 0)), (names{"x", "y"}));
  // the call through fq stores its argument in fq's parameter proxy
  ASSERT_EQ(sym("fq")->fn().params.size(), 1u);
  EXPECT_EQ(targets(sym("fq")->fn().params[0]), names{"y"});
}

TEST_F(ptrsolve_c_test, a_function_pointer_returning_a_pointer) {
  program("int @x, @y; int *@r;\n"
          "int *@h1(void) { return &@x; }\n"
          "int *@h2(void) { return &@y; }\n"
          "int *(*@hp)(void);\n"
          "void @main(void) { @hp = @h1; @hp = @h2; @r = @hp(); }\n");
  EXPECT_EQ(targets(sym("hp")), (names{"h1", "h2"}));
  EXPECT_EQ(targets(sym("r")), (names{"x", "y"}));
}

TEST_F(ptrsolve_c_test, pointers_in_structs_follow_struct_copies) {
  program("struct @S { int *m; char n; };\n"
          "int @x, @y; struct @S @s, @t, @t2, @u, *@ps; int *@r, *@k, *@w;\n"
          "int *@member(struct @S v) { return v.m; }\n"
          "void @main(void) {\n"
          "  @s.m = &@x; @t = @s; @r = @t.m;\n"        // a struct copied whole
          "  @ps = &@u; @ps->m = &@y; @t2 = *@ps; @k = @t2.m;\n"  // stored and read through a pointer
          "  @w = @member(@s);\n"                      // passed by value
          "}\n");
  EXPECT_EQ(targets(sym("r")), (names{"x"}));
  EXPECT_EQ(targets(sym("k")), (names{"y"}));
  EXPECT_EQ(targets(sym("w")), (names{"x"}));
}

TEST_F(ptrsolve_c_test, parameters_of_functions_called_from_another_module_reach_their_space) {
  program("char @c; char *@p;\n"
          "void @api(char *d, const char *s, char n) { *d = *s + n; }\n"
          "void @main(void) { @p = &@c; @api(@p, \"x\", 1); }\n");
  extern_name_row row{"_" + prefix + "api", 1};
  hash_insert(extern_name_list, row.name.c_str(), &row);
  give_outside_pointer_parameters_space();
  give_outside_pointer_parameters_space();  // once per parameter
  solve_pointer_targets();
  hash_remove(extern_name_list, row.name.c_str());
  // the data space, and any bank of it (the symbol of a bank that no number names)
  EXPECT_EQ(targets(param("api", 0)), (names{"RAM", "RAM", "c"}));
  // a pointer to const: program memory, or data memory too
  EXPECT_EQ(targets(param("api", 1)), (names{"RAM", "RAM", "ROM", "STR_1"}));
  EXPECT_EQ(targets(param("api", 2)), names{});
  EXPECT_TRUE(param("api", 0)->flags & SF_SPACE_TARGET);
  EXPECT_FALSE(param("api", 2)->flags & SF_SPACE_TARGET);
}

TEST_F(ptrsolve_c_test, pointer_members_of_structs_of_other_types_over_the_same_bytes) {
  // The record of a struct object holds the targets of all its pointer members: a
  // union of two struct types, and a struct stored through a cast, carry them across.
  program("struct @A { char k; int *p; }; struct @B { char j; int *q; };\n"
          "union @U { struct @A a; struct @B b; } @u;\n"
          "int @x, @y; struct @A @a; struct @B @b; int *@r, *@s;\n"
          "void @main(void) {\n"
          "  @u.b.q = &@x; @r = @u.a.p;\n"
          "  @b.q = &@y; *(struct @B *)&@a = @b; @s = @a.p;\n"
          "}\n");
  EXPECT_EQ(targets(sym("r")), names{"x"});
  EXPECT_EQ(targets(sym("s")), names{"y"});
}

TEST_F(ptrsolve_c_test, pointer_members_of_returned_structs) {
  program("struct @S { int *m; char n; };\n"
          "int @x, @y; struct @S @t, @g; int *@r, *@q;\n"
          "struct @S @make(void) { struct @S v; v.m = &@x; v.n = 1; return v; }\n"
          "struct @S @pass(struct @S w) { return w; }\n"
          "void @main(void) { @t = @make(); @r = @t.m; @g.m = &@y; @t = @pass(@g); @q = @pass(@g).m; }\n");
  EXPECT_EQ(targets(sym("r")), (names{"x", "y"}));
  EXPECT_EQ(targets(sym("q")), names{"y"});
}

}  // namespace
