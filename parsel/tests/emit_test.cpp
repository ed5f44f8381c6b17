// The intermediate-code writer: whole records compared as text.
#include "parsel_test.h"
#include "tokens.h"

namespace {

using writer = parsel_test;

// Builds an identifier leaf that carries the symbol and its type, as names inside expressions need
// for the writer.
expr_node *ident(sym_entry *s) {
  expr_node *n = make_leaf(T_IDENT);
  n->sym = s;
  n->type = s->type;
  return n;
}

TEST_F(writer, an_extern_array_is_written_again_when_defined) {
  type_desc undimensioned = basic_type(TY_INT);
  undimensioned.kind = KIND_ARRAY;
  line_number = 3;
  sym_entry *a = declare("a", C_EXTERN, undimensioned);
  emit_var(a, body_file);  // a reference from a function body
  line_number = 9;
  a = declare("a", C_EXTERN, array_of(basic_type(TY_INT), 10));
  sym_define(a);
  // Once defined with a dimension, the same array is written a second time to the declaration
  // stream.
  emit_var(a);
  // The undimensioned reference records a count of 0 with `x, the definition the count 10 with `i;
  // each record follows a line record naming the file.
  EXPECT_EQ(decls(),
            "\"3 a.c\n"
            "[v _a `i -> 0 `x e ]\n"
            "\"9 a.c\n"
            "[v _a `i -> 10 `i e ]\n");
  EXPECT_EQ(body(), "");
  EXPECT_TRUE(reported().empty());
}

TEST_F(writer, an_extern_array_defined_elsewhere_carries_its_dimension_with_the_class) {
  type_desc undimensioned = basic_type(TY_CHAR);
  undimensioned.kind = KIND_ARRAY;
  line_number = 2;
  emit_var(declare("open", C_EXTERN, undimensioned), body_file);  // references from a function body
  // A sized extern that is not defined here still shows 0 after the array but appends its
  // dimension to the class as e#3000.
  emit_var(declare("big", C_EXTERN, array_of(basic_type(TY_CHAR), 3000)), body_file);
  EXPECT_EQ(decls(),
            "\"2 a.c\n"
            "[v _open `c -> 0 `x e ]\n"
            "\"2 a.c\n"
            "[v _big `c -> 0 `x e#3000 ]\n");
  EXPECT_TRUE(reported().empty());
}

TEST_F(writer, structures_and_enumerations_go_to_the_declaration_section) {
  sym_entry *pt = aggregate("pt", C_STRUCT, {{"x", basic_type(TY_INT)}, {"tag", pointer_to(basic_type(TY_CHAR))}});
  // pt->next is x and pt->next->next is tag, so the second member becomes a 3-bit field.
  pt->next->next->flags |= SF_BITFIELD;
  pt->next->next->width = 3;
  tag_mode = true;
  sym_entry *colour = sym_declare(sym_lookup("colour"), C_ENUM, nullptr, nullptr);
  tag_mode = false;
  sym_entry *last = colour;
  const char *names[] = {"red", "green", "blue"};
  for (int i = 0; i < 3; i++) {
    sym_entry *c = declare(names[i], C_ENUM_CONST, tag_type(colour, TY_ENUM), colour);
    // Values 0, 1 and 7 make the last constant's value differ from its position 2, so the records
    // can show which one is written.
    c->value = i == 2 ? 7 : i;
    c->position = static_cast<uint16_t>(i);
    last->next = c;
    last = c;
  }
  // The constants' chain closes back on the enumeration tag, as aggregate does for members.
  last->next = colour;

  block_level = 1;
  line_number = 5;
  sym_entry *p = declare("p", C_AUTO, tag_type(pt, TY_STRUCT));
  sym_define(p);
  emit_var(p);
  // An enumeration constant is written by its place in its enumeration.
  emit_expr_stmt(make_node(T_ASSIGN, ident(p), ident(sym_find_symbol("green"))));
  // The structure and the enumeration each get a layout record and a names record in the
  // declaration stream, numbered S1 and E2.
  EXPECT_EQ(decls(),
            "[s S1 `i 1 :3 `*c 1 ]\n"
            "[n S1 pt x tag ]\n"
            "[c E2 0 1 7 .. ]\n"
            "[n E2 colour red green blue  ]\n");
  // green appears as 1 with type `E2; the local p and its line record go to the body, not the
  // declarations.
  EXPECT_EQ(body(),
            "\"5 a.c\n"
            "[v _p `S1 1 a ]\n"
            "[e = _p . `E2 1 ]\n");
}

TEST_F(writer, function_records_carry_their_parameters) {
  type_desc i = basic_type(TY_INT);
  sym_entry *f = declare("f", C_EXTERN, function_of(i, {i, basic_type(TY_CHAR)}));
  sym_define(f);
  sym_entry *v = declare("v", C_STATIC, function_of(i, {pointer_to(basic_type(TY_CHAR), const_bit()), basic_type(TY_ELLIPSIS)}));
  sym_define(v);
  sym_entry *g = declare("g", C_EXTERN, function_of(basic_type(TY_VOID), {basic_type(TY_VOID)}));
  sym_define(g);
  // old has no prototype, so its record shows 0 parameters and message 349 is expected.
  sym_entry *old = declare("old", C_EXTERN, function_of(i, {}, false));
  emit_var(f);
  emit_var(v);
  emit_var(g);
  emit_var(old, body_file);
  line_number = 1;
  EXPECT_EQ(decls(),
            "\"1 a.c\n[v _f `(i 1 ef2`i`c ]\n"
            "\"1 a.c\n[v _v `(i 1 sv`*Cc ]\n"
            "\"1 a.c\n[v _g `(v 1 ef ]\n"
            "\"1 a.c\n[v _old `(i 0 e ]\n");
  EXPECT_EQ(reported(), std::vector<int>{349}) << "old is declared without a prototype";
}

TEST_F(writer, parameter_counts) {
  type_desc i = basic_type(TY_INT), dots = basic_type(TY_ELLIPSIS);
  struct row {
    type_desc t;
    int count;
  } rows[] = {
      {function_of(i, {i, i}), 2},           {function_of(i, {i, dots}), 0},
      {function_of(i, {i, i, i, dots}), 2},  {function_of(i, {basic_type(TY_VOID)}), 0},
      {function_of(i, {}, false), 0},        {function_of(i, {i, i, i, i, i}), 5},
  };
  // With a trailing ellipsis the count is one less than the fixed parameters: (int, ...) gives 0
  // and (int, int, int, ...) gives 2; a lone void and a missing prototype both give 0.
  for (const row &r : rows) EXPECT_EQ(param_count(r.t), r.count);
}

TEST_F(writer, expressions_are_written_in_prefix_order) {
  type_desc i = basic_type(TY_INT);
  block_level = 1;
  sym_entry *a = declare("a", C_AUTO, i), *b = declare("b", C_AUTO, i);
  block_level = 0;
  sym_entry *f5 = declare("f5", C_EXTERN, function_of(i, {i, i, i, i, i}));
  sym_entry *h = declare("h", C_EXTERN, function_of(i, {}, false));
  sym_entry *x = declare("x", C_EXTERN, array_of(i, 4));
  sym_define(x);
  // Each call of text writes one tree into a fresh temporary file and returns its contents, so
  // every expectation sees only its own tree.
  FILE *out = tmpfile();
  auto text = [&](expr_node *e) {
    emit_tree(e, out);
    std::string s = file_text(out);
    fclose(out);
    out = tmpfile();
    return s;
  };
  EXPECT_EQ(text(make_node(T_PLUS, ident(a), make_int_leaf(1, TY_INT))), "+ _a -> 1 `i");
  EXPECT_EQ(text(make_node(T_JUMP, make_number(12), nullptr)), "$U 12 ");
  expr_node *args = make_node(T_COMMA, make_node(T_COMMA, ident(a), ident(b)), make_int_leaf(3, TY_INT));
  // Arguments are chained through comma nodes, written after the callee and (4.
  EXPECT_EQ(text(make_node(T_LPAREN, ident(f5), args)), "( _f5 (4 , , _a _b -> 3 `i");
  // A call without arguments writes .. where they would stand.
  EXPECT_EQ(text(make_node(T_LPAREN, ident(h), make_leaf(T_NOARGS))), "( _h .. ");
  // The size of a defined object is left to the code generator; of a type, it is taken apart.
  expr_node *size = make_node(T_SIZEOF, ident(x), nullptr);
  size->type = basic_type(TY_UINT);
  EXPECT_EQ(text(size), "-> # _x `ui");
  size = make_node(T_SIZEOF, make_type_node(array_of(basic_type(TY_LONG), 3)), nullptr);
  size->type = basic_type(TY_UINT);
  // sizeof of long[3] becomes 3 multiplied by the size of long, converted to unsigned int.
  EXPECT_EQ(text(size), "-> * -> 3 `i # `l `ui");
  expr_node *f = make_leaf(T_FCONST);
  f->text = strdup("1.5");
  f->type = basic_type(TY_DOUBLE);
  // A double constant is written bare after a dot, while a float one below is wrapped in a
  // conversion to `f.
  EXPECT_EQ(text(f), ".1.5");
  f = make_leaf(T_FCONST);
  f->text = strdup("0.5");
  f->type = basic_type(TY_FLOAT);
  EXPECT_EQ(text(f), "-> .0.5 `f");
  expr_node *s = make_leaf(T_STRING);
  s->value = 4;
  s->type = pointer_to(basic_type(TY_CHAR), const_bit());
  // A string leaf is written by its number 4 with C for its const-qualified characters.
  EXPECT_EQ(text(s), ":s 4C");
  fclose(out);
}

TEST_F(writer, line_records_name_the_file_when_it_changes) {
  emit_line_info("a.c", 4);
  // A repeated file and line writes nothing; a new line in the same file writes only the number; a
  // change of file writes both.
  emit_line_info("a.c", 4);
  emit_line_info("a.c", 5);
  emit_line_info("inc.h", 1);
  emit_line_info("a.c", 6);
  emit_label(3);
  emit_brace(true);
  emit_pragma(body_file, "w %s", "simple");
  line_number = 8;
  // The assembly text is split at line ends, CR LF included, and the empty line between is
  // dropped.
  emit_asm_lines("movlw 1\r\n\nmovwf _x");
  EXPECT_EQ(body(),
            "\"4 a.c\n\"5\n\"1 inc.h\n\"6 a.c\n"
            "[e :U 3 ]\n{\n[p w simple ]\n"
            "\"8\n[; movlw 1 ;#\n[; movwf _x ;#\n");
}

TEST_F(writer, shrouded_code_hides_names_and_lines) {
  settings.shroud = true;
  block_level = 1;
  sym_entry *secret = declare("secret", C_AUTO, basic_type(TY_INT));
  sym_define(secret);
  block_level = 0;
  sym_entry *s = aggregate("s", C_STRUCT, {{"m", basic_type(TY_CHAR)}});
  sym_entry *pub = declare("pub", C_EXTERN, tag_type(s, TY_STRUCT));
  sym_define(pub);
  line_number = 7;
  emit_var(pub);
  emit_var(secret);
  line_number = 8;
  emit_line_info(current_file, line_number);
  EXPECT_EQ(decls(), "[s S1 `c 1 ]\n[v _pub `S1 1 e ]\n");
  // With shroud set, the local is renamed _1 and the body holds a single line record numbered 1
  // though line_number was 8; the structure and pub keep their names in the declarations.
  EXPECT_EQ(body(), "\"1 a.c\n[v _1 `i 1 a ]\n");
}

TEST_F(writer, a_switch_spans_one_line_per_case) {
  block_level = 1;
  sym_entry *k = declare("k", C_AUTO, basic_type(TY_INT));
  static switch_table table;
  table.expr = ident(k);
  table.count = 2;
  table.cases[0] = {make_int_leaf(1, TY_INT), 5};
  table.cases[1] = {make_int_leaf(2, TY_INT), 6};
  table.default_label = 7;
  emit_switch_record(&table);
  // Each case writes its value and label on its own line, and the default label 7 closes the
  // record.
  EXPECT_EQ(body(), "[e [\\ _k , $ -> 1 `i 5\n , $ -> 2 `i 6\n 7 ]\n");
}

// ---- the string section ----

struct literal {
  uint16_t number;
  std::string bytes;
  uint32_t quals;
  bool used;
};

struct strings : parsel_test {
  // Saves each literal into a fresh string temp, marks the used ones, writes the section to a
  // temporary file and returns its text; the temp is closed every time, so calls share no
  // literals.
  std::string section(const std::vector<literal> &literals) {
    open_string_temp(nullptr);
    for (const literal &l : literals) {
      save_string_literal(l.number, static_cast<uint16_t>(l.bytes.size()),
                          reinterpret_cast<const uint8_t *>(l.bytes.data()), l.quals);
      if (l.used) mark_string_used(l.number);
    }
    FILE *out = tmpfile();
    write_string_section(out);
    std::string text = file_text(out);
    fclose(out);
    close_string_temp();
    return text;
  }
};

TEST_F(strings, tails_are_shared_unless_v_is_given) {
  std::vector<literal> lits = {{1, "hello", 0, true}, {2, "lo", 0, true}};
  // lo is the tail of hello, so literal 1 stops after h, e, l and literal 2 holds the shared l, o
  // and terminator.
  EXPECT_EQ(section(lits), "[a 1 104 101 108 ]\n[a 2 108 111 0 ]\n");
  settings.no_tail_sharing = true;
  // With no_tail_sharing each literal keeps all of its bytes.
  EXPECT_EQ(section(lits), "[a 1 104 101 108 108 111 0 ]\n[a 2 108 111 0 ]\n");
}

TEST_F(strings, records_are_sorted_by_qualifiers_then_tails) {
  std::vector<literal> lits = {
      {1, "ab", 0, true}, {2, "xab", 0, true}, {3, "ab", 0, true}, {4, "zz", 0, false}, {5, "q", 1, true},
  };
  // The const-qualified 5 comes first; 1 has the same bytes as 3 and is written empty, 2 writes
  // only x ahead of them, and the unused 4 is left out.
  EXPECT_EQ(section(lits),
            "[a 5C 113 0 ]\n"
            "[a 2 120 ]\n"
            "[a 1 ]\n"
            "[a 3 97 98 0 ]\n");
  settings.no_tail_sharing = true;
  EXPECT_EQ(section(lits),
            "[a 5C 113 0 ]\n"
            "[a 2 120 97 98 0 ]\n"
            "[a 1 97 98 0 ]\n"
            "[a 3 97 98 0 ]\n");
}

TEST_F(strings, tails_are_not_shared_across_qualifiers) {
  // The qualified xab keeps its full bytes although the unqualified ab is its tail.
  EXPECT_EQ(section({{1, "xab", 1, true}, {2, "ab", 0, true}}), "[a 1C 120 97 98 0 ]\n[a 2 97 98 0 ]\n");
}

TEST_F(strings, nothing_is_written_without_a_used_literal) {
  // Only unused literals, or none at all, leave the section empty.
  EXPECT_EQ(section({{1, "a", 0, false}, {2, "b", 0, false}}), "");
  EXPECT_EQ(section({{1, "only", 0, true}}), "[a 1 111 110 108 121 0 ]\n");
  EXPECT_EQ(section({}), "");
}

}  // namespace
