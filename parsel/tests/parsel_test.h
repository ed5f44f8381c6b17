// Shared set-up for the parser's unit tests: fresh global state, the two output streams
// in temporary files, and the numbers of the messages reported.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "alert.h"
#include "emit.h"
#include "expr.h"
#include "lex.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "types.h"

// Numbers of the messages reported since the last SetUp, in order; a function-local static gives
// one list for every test.
inline std::vector<int> &reported() {
  static std::vector<int> numbers;
  return numbers;
}

// With every format set to %n in SetUp, the message line starts with its number, which atoi takes;
// 1 is returned to the sink's caller.
inline int record_message(const char *line) {
  reported().push_back(atoi(line));
  return 1;
}

// Reads everything written so far: flush, take the end position as the size, read from the start,
// then seek back to the end so later writes append.
inline std::string file_text(FILE *f) {
  fflush(f);
  long end = ftell(f);
  std::string text(static_cast<size_t>(end), '\0');
  rewind(f);
  size_t n = fread(text.data(), 1, text.size(), f);
  text.resize(n);
  fseek(f, 0, SEEK_END);
  return text;
}

struct parsel_test : ::testing::Test {
  void SetUp() override {
    // Settings, type sizes, qualifiers, symbols and writer state are reset so no test sees
    // another's declarations or output.
    settings = parser_settings{};
    reset_type_sizes();
    qualifiers_init();
    sym_init();
    emit_reset();
    body_file = tmpfile();
    decl_stream = tmpfile();
    xref_file = nullptr;
    current_file = keep_file_name("a.c");
    line_number = 1;
    use_message_templates(1);
    set_message_formats("%n", "%n", "%n");
    set_message_sink(record_message);
    // A very high error limit lets a test collect many messages without hitting the limit.
    set_error_limit(1000000);
    reported().clear();
  }
  void TearDown() override {
    fclose(body_file);
    fclose(decl_stream);
    body_file = decl_stream = nullptr;
  }
  std::string body() { return file_text(body_file); }
  std::string decls() { return file_text(decl_stream); }

  // A declared symbol at the current level.
  sym_entry *declare(const char *name, int sclass, const type_desc &t, sym_entry *owner = nullptr) {
    // tag_mode and member_mode are set from the storage class for this one call, then cleared so
    // later declarations are ordinary.
    tag_mode = sclass == C_STRUCT || sclass == C_UNION || sclass == C_ENUM;
    member_mode = sclass == C_MEMBER;
    sym_entry *s = sym_declare(sym_lookup(name), sclass, &t, owner);
    tag_mode = member_mode = false;
    return s;
  }
  // A structure or union tag with members of the given types, defined.
  sym_entry *aggregate(const char *tag_name, int sclass, std::vector<std::pair<const char *, type_desc>> members) {
    tag_mode = true;
    sym_entry *tag = sym_declare(sym_lookup(tag_name), sclass, nullptr, nullptr);
    tag_mode = false;
    sym_entry *last = tag;
    uint16_t place = 0;
    for (auto &[name, t] : members) {
      sym_entry *m = declare(name, C_MEMBER, t, tag);
      // Members take positions 0, 1, 2 in order and are linked from the tag; the last points back
      // to the tag, closing the chain.
      m->position = place++;
      last->next = m;
      last = m;
    }
    last->next = tag;
    tag->flags |= SF_DEFINED;
    return tag;
  }
};

inline type_desc pointer_to(type_desc t, uint32_t quals = 0) {
  t.quals |= quals;
  type_add_pointer(&t);
  return t;
}

inline type_desc array_of(type_desc t, int32_t count) {
  t.kind = KIND_ARRAY;
  t.count = static_cast<uint32_t>(count);
  // The count is kept both as a number and as an int leaf in dim.
  t.dim = make_int_leaf(count, TY_INT);
  return t;
}

inline type_desc function_of(type_desc result, std::vector<type_desc> params, bool prototype = true) {
  result.kind = KIND_FUNCTION;
  result.func_flags = FF_PARENS;
  if (prototype) {
    result.params = param_list_new(static_cast<uint16_t>(params.size()));
    for (size_t i = 0; i < params.size(); i++) result.params->entry[i] = params[i];
  }
  return result;
}

inline type_desc tag_type(sym_entry *tag, uint32_t code) {
  type_desc t = basic_type(code);
  t.base = tag;
  return t;
}
