/*
 * Builds a readable text for a type and packs a symbol's passing details into a class word.
 * type_signature resets one shared buffer and calls add_type, which descends through pointers,
 * function parameters and results, arrays and qualifiers; add_basic and add_qualifiers write the
 * leaf words. Every piece passes through signature_text::add, so the buffer always stays
 * terminated and never overflows. The buffer is a single static object, so each call overwrites
 * the text the previous call returned.
 */
#include "signature.h"

#include <cstdio>
#include <string>

#include "settings.h"

namespace {

enum { SIGNATURE_BUFFER = 1024 };

// The signature text: a piece goes in only when all of it fits, so a long type ends
// at a piece boundary.
struct signature_text {
  char buffer[SIGNATURE_BUFFER];
  size_t length = 0;

  void add(const std::string &piece) {
    // The >= keeps one byte for the terminator: at length 1020 a 3-byte piece ends at 1023 and
    // goes in, a 4-byte piece is dropped, and a later shorter piece may still go in.
    if (length + piece.size() >= SIGNATURE_BUFFER) return;
    piece.copy(buffer + length, piece.size());
    length += piece.size();
    buffer[length] = 0;
  }
};

signature_text text;

// Any letter other than these four, including the 0 passed for a name too short, gives the whole
// name back as it stands, with no trailing space.
std::string basic_word(char letter, const std::string &whole) {
  switch (letter) {
    case 'c': return "char ";
    case 'i': return "int ";
    case 'l': return "long ";
    case 's': return "short ";
    default: return whole;
  }
}

void add_basic(const cg_type *t) {
  const std::string &name = t->name;
  switch (t->arith) {
    case AC_NONE:
      text.add("void ");
      break;
    case AC_SIGNED:
      text.add(basic_word(name.empty() ? 0 : name[0], name));
      break;
    case AC_UNSIGNED:
      text.add("unsigned ");
      // The unsigned case reads the name's second character, not its first.
      text.add(basic_word(name.size() < 2 ? 0 : name[1], name));
      break;
    case AC_FLOAT:
      // The double type shares the 3-byte floating format; it is named for what it is.
      text.add(!name.empty() && name[0] == 'f' ? "float " : "double ");
      break;
    case AC_BIT:
      text.add("bit ");
      break;
  }
}

void add_qualifiers(uint32_t q) {
  if (q & Q_CONST) text.add("const ");
  if (q & Q_VOLATILE) text.add("volatile ");
  if (q & Q_FAR) text.add("far ");
  if (q & Q_NEAR) text.add("near ");
  if (q & Q_INTERRUPT) text.add("interrupt ");
  // Whatever is left after Q_CONST and the low five bits prints as one octal number: a remaining
  // 0x40 gives "Q_0100 ".
  uint32_t rest = q & ~(Q_CONST | 0x1F);
  if (rest) {
    char piece[32];
    snprintf(piece, sizeof piece, "Q_0%lo ", static_cast<unsigned long>(rest));
    text.add(piece);
  }
}

void add_type(const cg_type *t, int depth) {
  // Guards against a type chain that leads back into itself.
  if (depth > 10000) return;  // nothing more could fit anyway
  if (!t) {
    text.add("(NOTYPE)");
    return;
  }
  switch (t->kind) {
    case TK_POINTER:
      text.add("PTR ");
      add_type(t->target, depth + 1);
      break;
    case TK_FUNCTION:
      text.add("FTN(");
      // Every parameter is followed by a comma, the last one too: "FTN(int ,char ,)int ".
      for (const cg_type *p : t->params) {
        add_type(p, depth + 1);
        text.add(",");
      }
      if (t->flags & TF_VARIADIC) text.add("...");
      text.add(")");
      add_type(t->target, depth + 1);
      break;
    case TK_ARRAY: {
      add_type(t->target, depth + 1);
      char piece[32];
      snprintf(piece, sizeof piece, "[%lu]", static_cast<unsigned long>(t->count));
      text.add(piece);
      break;
    }
    case TK_QUALIFIED:
      add_qualifiers(t->quals);
      add_type(t->target, depth + 1);
      break;
    case TK_BASIC:
      add_basic(t);
      break;
    case TK_STRUCT: {
      text.add("struct ");
      // Comparing lengths also catches a tag name that did not fit, so the type's own name is
      // tried next.
      size_t before = text.length;
      if (t->tag) text.add(t->tag->c_name.empty() ? t->tag->name : t->tag->c_name);
      if (text.length == before) text.add(t->name);
      break;
    }
    case TK_ENUM:
      text.add("enum ");
      text.add(t->name);
      break;
    default:
      text.add("(NOTYPE)");
      break;
  }
}

}  // namespace

const char *type_signature(const cg_type *t) {
  text.length = 0;
  text.buffer[0] = 0;
  add_type(t, 0);
  return text.buffer;
}

// Bits 0-2 hold the size clamped to 0..7; bits 3-4 the class (signed 0, unsigned 0x08, float 0x10,
// others 0x18); 0x20 a register parameter; 0x80 near, 0x100 far, 0x400 a qualifier above the low
// byte; bits 12-15 the register. An unsigned 2-byte parameter in register 3 gives
// 2|0x08|0x20|0x3000 = 0x302A.
class_word symbol_class_bits(const cg_symbol *s) {
  const cg_type *t = s->type;
  // A function's word describes how its value is passed: that of its result.
  const cg_type *value = is_function_type(t) ? strip_qualifiers(const_cast<cg_type *>(t))->target : t;
  uint32_t bits = 0;
  // The size is taken from t itself, even when t is a function type.
  int64_t size = type_size(t);
  bits |= static_cast<uint32_t>(size < 0 ? 0 : size > 7 ? 7 : size);
  switch (type_arith(value)) {
    case AC_SIGNED: break;
    case AC_UNSIGNED: bits |= 0x08; break;
    case AC_FLOAT: bits |= 0x10; break;
    default: bits |= 0x18; break;
  }
  bool has_reg = s->reg != 0;
  if (has_reg && (s->flags & SF_PARAM)) bits |= 0x20;
  // 0x10 is CGF_AUTOSTATIC; only with it set do 0x40 and the variadic 0x200 appear.
  if (cg_flags & 0x10) {
    bits |= 0x40;
    if (s->flags & SF_VARIADIC) bits |= 0x200;
  }
  uint32_t q = type_qualifiers(t);
  if (q & Q_NEAR) bits |= 0x80;
  if (q & Q_FAR) bits |= 0x100;
  if (q & ~0xFFu) bits |= 0x400;
  bits |= (static_cast<uint32_t>(s->reg) & 0xF) << 12;
  return {static_cast<uint16_t>(bits), has_reg};
}
