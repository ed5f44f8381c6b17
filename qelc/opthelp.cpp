// The help of --help: the full option list with usages and titles, or one option's
// title, text and keywords.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver.h"
#include "options.h"

namespace {

void print_text(const char *text) {
  // Each '\n'-separated line is printed on its own line. A null text prints nothing, and a
  // trailing '\n' adds no empty line.
  for (const char *p = text; p && *p;) {
    const char *end = strchr(p, '\n');
    size_t n = end ? static_cast<size_t>(end - p) : strlen(p);
    printf("%.*s\n", static_cast<int>(n), p);
    p = end ? end + 1 : nullptr;
  }
}

const char *keyword_header(option_kind kind) {
  switch (kind) {
    case KIND_KEYWORD_SET:
    case KIND_KEYWORD_SET3: return "This option may have any of the following arguments:";
    case KIND_KEYWORD_ONE: return "This option may have one of the following arguments:";
    default: return "The argument to this option must be one of the following:";
  }
}

void print_keywords(const option_row *row) {
  printf("%s\n\n", keyword_header(row->kind));
  // The keyword list ends at an entry with null aliases. '*' marks a default keyword, and keywords
  // that take a value are shown with ":argument".
  for (const option_keyword *k = row->keywords; k && k->aliases; k++) {
    std::string names = k->aliases;
    if (k->extra) names += ":argument";
    printf(" %c  %-20s %s\n", (k->flags & KEYWORD_DEFAULT) ? '*' : ' ', names.c_str(), k->help);
  }
  // The SET3 kind gets no blank line between its keywords and its "default" line.
  if (row->kind != KIND_KEYWORD_SET3) printf("\n");
  if (row->kind == KIND_KEYWORD_SET) {
    printf("    %-20s %s\n", "all", "All of the above");
    printf("    %-20s %s\n", "none", "None of the above");
    printf("    %-20s %s\n", "default", "Default values (*)");
    printf("\n");
  } else if (row->kind == KIND_KEYWORD_ONE || row->kind == KIND_KEYWORD_SET3) {
    printf("    %-20s %s\n", "default", "Default value (*)");
    printf("\n");
  }
}

void print_one(const option_row *row) {
  if (row->help && row->help->title)
    printf("%s: %s\n\n", option_display_name(row), row->help->title);
  else
    printf("%s\n\n", option_display_name(row));
  if (row->help) print_text(row->help->text);
  // Keyword options are recognised as the enum kinds from KIND_KEYWORD_SET through
  // KIND_KEYWORD_EXACT.
  if (row->kind >= KIND_KEYWORD_SET && row->kind <= KIND_KEYWORD_EXACT) print_keywords(row);
}

void print_list() {
  printf("\nCompiler Options:\n\n");
  std::vector<const option_row *> rows;
  // Only rows with both a name and a help record are listed. Options marked OPT_STOP get a "!".
  for (const option_row *r = option_table; r->order; r++)
    if (r->name && r->help) rows.push_back(r);
  // Byte order of the names: upper case before lower case.
  std::sort(rows.begin(), rows.end(), [](const option_row *a, const option_row *b) { return strcmp(a->name, b->name) < 0; });
  for (const option_row *r : rows) {
    printf(" %-2s  ", (r->flags & OPT_STOP) ? "!" : "");
    if (r->help->title)
      printf(" %-30s %s\n", option_usage(r), r->help->title);
    else
      printf(" %s\n", option_usage(r));
  }
  const option_row *help = option_find(option_table, ID_HELP);
  printf("\n ! Compilation stops after processing this option\n\n"
         "Help for a specific option can be obtained by specifying an argument to %s.\n\n",
         option_display_name(help));
}

bool is_name_char(char c) { return isalpha(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

const char *option_usage(const option_row *row) {
  // The returned text lives in a static string, so it is valid only until the next call.
  static std::string usage;
  usage = option_display_name(row);
  if (!option_takes_argument(row)) return usage.c_str();
  bool optional = row->flags & OPT_ARG_OPTIONAL;
  // The parts come in this order: an optional long decimal option "--x" gives "--x<=number>".
  if (optional) usage += "<";
  if (option_is_long(row)) usage += "=";
  switch (row->kind) {
    case KIND_DECIMAL: usage += "number"; break;
    case KIND_HEX: usage += "value"; break;
    case KIND_HEX_RANGES: usage += "lo-hi<,lo-hi,...>"; break;
    case KIND_RANGE_LIST: usage += "<+|->lo-hi<,...>"; break;
    default: usage += "argument";
  }
  if (optional) usage += ">";
  return usage.c_str();
}

void print_help(option_row *, const char *argument) {
  print_banner();
  printf("\n");
  if (argument) {
    const char *p = argument;
    while (*p && !is_name_char(*p)) p++;
    std::string name;
    for (const char *q = p; *q && (is_name_char(*q) || *q == '1'); q++) name += *q;
    if (const option_row *row = option_find_by_name(option_table, name.c_str())) {
      print_one(row);
      fflush(stdout);
      return;
    }
    // An unknown name prints the text from its first name character and then the full list.
    printf("Bad option: %s\n", p);
  }
  print_list();
  fflush(stdout);
}
