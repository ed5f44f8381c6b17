/*
 * Turns each assembler line of a record into a pass-through OP_ASM node, or handles a comment line
 * by holding it for the record being gathered or writing it straight out. Each underscore name in
 * a non-comment line, other than _main, is flagged S2_EXTERNAL_REF and counted, which
 * referenced_from_asm reads.
 */
#include "asmlines.h"

#include <cctype>
#include <map>

#include "settings.h"

bool gathering_record = false;
std::string pending_comment;
bool source_comments_read = false;

namespace {

std::map<std::string, uint32_t> asm_references;

}  // namespace

static void note_asm_identifiers(const std::string &line) {
  for (size_t i = 0; i < line.size();) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    // A name starts at a letter or underscore not preceded by an identifier character, so "a_b"
    // yields no name at its underscore.
    bool starts = (isalpha(c) || c == '_') &&
                  (i == 0 || !(isalnum(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == '_'));
    if (!starts) {
      i++;
      continue;
    }
    size_t end = i;
    while (end < line.size() && (isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) end++;
    std::string name = line.substr(i, end - i);
    i = end;
    if (name[0] != '_' || name == "_main") continue;
    cg_symbol *s = cg_find_key(name);
    // A name not found by its key is looked up at depth 0 as an object.
    if (!s) s = cg_lookup_at_depth(name, CL_OBJECT, 0);
    s->flags2 |= S2_EXTERNAL_REF;
    asm_references[name]++;
  }
}

cg_node *read_expr_line(const std::string &line) {
  if (!line.empty() && line[0] == ';') {
    // the parser's source comments: the input carries them even when they are not kept
    source_comments_read = true;
    if (!asm_comments) return nullptr;
    if (gathering_record) {
      // Appends while the text is at most 511 characters, so one line may carry it past that
      // bound, after which nothing more is added.
      if (pending_comment.size() <= 511) pending_comment += line + "\n";
    } else {
      asm_text_writer((line + "\n").c_str());
    }
    return nullptr;
  }
  cg_node *n = new_node(OP_ASM);
  n->type = type_void;
  n->text = line;
  note_asm_identifiers(line);
  return n;
}

bool referenced_from_asm(const std::string &name) { return asm_references.count(name) != 0; }
