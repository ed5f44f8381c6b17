#include "sdbfile.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "flags.h"
#include "pointers.h"
#include "ptrsolve.h"
#include "reg.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"


namespace {

std::string last_file;
int32_t last_line = -1;

struct letter_row {
  char letter;
  int32_t size;
  uint32_t bits;
};
const letter_row letter_rows[] = {
    {'d', 2, 0x40000}, {'c', 1, 0x40000}, {'m', 2, 0x50003}, {'m', 2, 0x40001}, {'m', 2, 0x40002},
    {'0', 1, 0x1},     {'x', 1, 0x20001}, {'2', 1, 0x2},     {'y', 1, 0x20002}, {'C', 1, 0x20000},
};
const uint32_t class_mask = PC_BANKS | PC_COMMON | PC_ROM;

const char storage_letters[] = "tpares";

void out(const std::string &text) {
  if (sdb_stream) fputs(text.c_str(), sdb_stream);
}

std::string format(const char *f, long long a) {
  char buf[64];
  snprintf(buf, sizeof buf, f, a);
  return buf;
}

std::string source_name(const cg_symbol *s) {
  std::string n = s->c_name.empty() ? s->name : s->c_name;
  return n.empty() ? "." : n;
}

void position_of(const cg_symbol *s) {
  if (s->file) sdb_line_record(s->file, s->line);
}

// The first use of a struct, union or enum type in a variable record writes its
// position once.
void type_position(const cg_type *t) {
  cg_type *base = type_base(const_cast<cg_type *>(t));
  base = strip_pointers(base);
  base = base ? type_base(base) : nullptr;
  if (!base || !base->tag || (base->flags & TF_SDB_POSITION)) return;
  if (base->kind != TK_STRUCT && base->kind != TK_ENUM) return;
  base->flags |= TF_SDB_POSITION;
  position_of(base->tag);
}

}  // namespace

char pointer_kind_letter(pointer_info *p) {
  if (!p) return 0;
  int32_t size = pointer_class(p);
  for (const letter_row &r : letter_rows)
    if ((p->flags & class_mask) == r.bits && size == r.size) return r.letter;
  return 0;
}

std::string sdb_type_string(const cg_type *t, const pointer_info *ptr, const cg_symbol *function) {
  std::string s = "`";
  pointer_info *p = const_cast<pointer_info *>(ptr);
  for (; t; t = t->target, p = p ? p->element : nullptr) {
    switch (t->kind) {
      case TK_POINTER: {
        s += "*";
        if (char c = pointer_kind_letter(p)) s += std::string(".") + c;
        break;
      }
      case TK_FUNCTION:
        if (function && (function->flags2 & S2_REENTRANT) && !(type_qualifiers(t) & Q_REENTRANT)) s += "R";
        s += "(";
        break;
      case TK_ARRAY:
        s += "[" + std::to_string(t->count) + "]";
        break;
      case TK_QUALIFIED: {
        uint32_t quals = t->quals;
        // The model keeps an array's qualifiers outside it; the file shows them on the element.
        if (t->target && t->target->kind == TK_ARRAY) {
          t = t->target;
          s += "[" + std::to_string(t->count) + "]";
        }
        for (const qualifier_def *q = cg_qualifiers; q->letter; q++)
          if (quals & q->bit) s += q->letter;
        break;
      }
      case TK_STRUCT:
        // The struct's own record names it "S<serial>"; the reader finds it by that name
        // alone, so the source tag that the assembly name carries stays out.
        if (t->tag) return s + "S" + std::to_string(t->tag->serial) + " ";
        return s + t->name + " ";
      default:
        return s + t->name + " ";
    }
  }
  return s + " ";
}

void sdb_line_record(const char *file, int32_t line) {
  if (!sdb_stream || !file || !*file) return;
  if (last_file != file) {
    fprintf(sdb_stream, "\"%d %s\n", line, file);
  } else if (line != last_line) {
    fprintf(sdb_stream, "\"%d\n", line);
  } else {
    return;
  }
  last_file = file;
  last_line = line;
}

void write_sdb_variable(cg_symbol *s) {
  if (!sdb_stream || (s->flags & SF_MADE_UP)) return;
  bool local = s->storage == SK_PARAM || s->storage == SK_AUTO || s->storage == SK_REGISTER;
  if (local && !(s->flags2 & (S2_REFERENCED | S2_IN_REG))) return;
  // A static of a function without a source name is the parser's copy of an automatic
  // array's initial value: nothing the program names. (A static function that another
  // source's function of the same name made <file>@<name> has its record: its body's
  // block follows.)
  if (s->storage == SK_STATIC && s->c_name.empty() && s->name.find('@') != std::string::npos &&
      !is_function_type(s->type))
    return;
  // The type's position goes first, so that the record's line is the variable's own.
  type_position(s->type);
  // An enum whose names the input hid has had no record yet; the variable's names it.
  cg_type *base = strip_pointers(type_base(s->type));
  base = base ? type_base(base) : nullptr;
  if (base && base->kind == TK_ENUM && base->tag && !(base->flags & TF_SDB_ENUM)) write_sdb_enum(base->tag);
  position_of(s);
  bool function = is_function_type(s->type);
  std::string name = function ? symbol_c_name(s) : symbol_asm_name(s);
  char letter = storage_letters[s->storage <= SK_STATIC ? s->storage : 0];
  if (s->storage == SK_AUTO && (s->flags & SF_IN_PARAM_BLOCK)) letter = 'p';
  std::string text = "[v " + name + " " + sdb_type_string(s->type, s->ptr, s) + " 1 " + letter + " " +
                     format("%lld ", static_cast<long long>(type_size(s->type)));
  bool in_reg = (s->flags2 & S2_IN_REG) && s->reg;
  switch (s->storage) {
    case SK_PARAM:
    case SK_AUTO:
      text += in_reg ? std::string(reg_name(s->reg)) + " ]\n" : format("%lld ]\n", s->offset);
      break;
    case SK_REGISTER:
      text += std::string(reg_name(s->reg)) + " ]\n";
      break;
    case SK_EXTERN:
      text += (s->flags & SF_ABSOLUTE) ? format("@%llu ]\n", s->address) : in_reg ? std::string(reg_name(s->reg)) + " ]\n" : "0 ]\n";
      break;
    case SK_STATIC: {
      // A static of a function carries its source name; one at file scope goes by its
      // C name, which is its assembly name.
      std::string n = s->c_name.empty() ? s->name : s->c_name;
      if (!n.empty() && n[0] == '_') n.erase(0, 1);
      text += n + " ]\n";
      break;
    }
    default:
      text += "]\n";
  }
  out(text);
  s->flags |= SF_SDB_WRITTEN;
}

void write_sdb_typedef(const cg_symbol *s) {
  if (!sdb_stream) return;
  position_of(s);
  const cg_type *t = strip_qualifiers(s->type);
  std::string count = t && t->kind == TK_ARRAY ? format(" %llda ", t->count) : " 1 ";
  out("[v " + symbol_asm_name(s) + " " + sdb_type_string(s->type, nullptr) + count +
      format("t %lld ]\n", static_cast<long long>(type_size(s->type))));
}

void write_sdb_struct(const cg_symbol *tag) {
  const cg_type *t = tag ? tag->type : nullptr;
  if (!sdb_stream || !t) return;
  bool is_union = t->flags & TF_UNION;
  std::string text = std::string(is_union ? "[u S" : "[s S") + std::to_string(tag->serial) + " " +
                     (tag->c_name.empty() ? "." : tag->c_name.str()) + format(" %lld ", type_size(t));
  for (const cg_symbol *m : t->members) {
    text += sdb_type_string(m->type, nullptr) + "1 " + source_name(m) + " " +
            format("%lld ", type_size(m->type)) + format("%lld ", m->offset);
    if (m->bitfield) text += ":" + std::to_string(m->rare().bit_width) + ":" + std::to_string(m->rare().bit_offset) + " ";
    text += "\n";
  }
  out(text + "]\n");
}

void write_sdb_enum(const cg_symbol *tag) {
  const cg_type *t = tag ? tag->type : nullptr;
  if (!sdb_stream || !t) return;
  const_cast<cg_type *>(t)->flags |= TF_SDB_ENUM;
  std::string text = "[e " + symbol_asm_name(tag) + " " + (tag->c_name.empty() ? "." : tag->c_name.str());
  if (cg_type *basic = basic_type_by_size(type_size(t), t->arith)) text += " `" + basic->name;
  text += "\n";
  for (const cg_symbol *c : t->members) text += source_name(c) + format(" %lld\n", c->rare().value);
  out(text + "]\n");
}

void sdb_reset_position() {
  last_file.clear();
  last_line = -1;
}
