/*
 * Adds the driver's own linker options to a pass's argument list. Before adding one, it cuts away
 * any name that an option in drv.linker_options already places under the same letter, so the
 * user's placement wins over the driver's. Names compare without regard to case, and only -P
 * options hold several names, one after each comma.
 */
#include "linkopts.h"

#include <strings.h>

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "alloc.h"
#include "driver.h"

namespace {

bool is_name_char(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '?'; }

std::string name_at(const std::string &text, size_t at) {
  size_t end = at;
  while (end < text.size() && is_name_char(text[end])) end++;
  return text.substr(at, end - at);
}

// The names a user option places: after its dash and letter, and (for -P) after each comma.
std::vector<std::string> names_of(const std::string &option) {
  // The first name starts right after the dash and letter, as "text" in "-Ptext=0h".
  std::vector<std::string> names{name_at(option, 2)};
  if (tolower(static_cast<unsigned char>(option[1])) != 'p') return names;
  for (size_t comma = option.find(','); comma != std::string::npos; comma = option.find(',', comma + 1))
    names.push_back(name_at(option, comma + 1));
  return names;
}

bool same_name(const std::string &a, const std::string &b) {
  // An empty name never matches.
  return !a.empty() && a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool user_places(const std::string &name, char letter, const std::vector<std::string> &user_options) {
  for (const std::string &u : user_options) {
    if (u.size() < 2 || tolower(static_cast<unsigned char>(u[1])) != letter) continue;
    for (const std::string &n : names_of(u))
      if (same_name(name, n)) return true;
  }
  return false;
}

}  // namespace

std::string merged_linker_option(const std::string &text, const std::vector<std::string> &user_options) {
  // Options without '=' place nothing and pass unchanged.
  if (text.find('=') == std::string::npos || user_options.empty() || text.size() < 2) return text;
  char letter = static_cast<char>(tolower(static_cast<unsigned char>(text[1])));
  size_t at = 2;
  for (;;) {
    if (user_places(name_at(text, at), letter, user_options)) {
      // For example, "-Ptext=0h,data=100h" checked against the user's "-Pdata=200h" finds "data"
      // at 10 and keeps "-Ptext=0h". Everything from the placed name onward goes. When the first
      // name is the placed one, only "-" is left, and that becomes empty.
      std::string kept = text.substr(0, at == 2 ? 1 : at);
      while (kept.size() > 1 && kept.back() == ',') kept.pop_back();
      return kept == "-" ? "" : kept;
    }
    if (letter != 'p') return text;
    size_t comma = text.find(',', at);
    if (comma == std::string::npos) return text;
    at = comma + 1;
  }
}

void add_linker_option(arg_list *list, const std::string &text) {
  std::string kept = merged_linker_option(text, drv.linker_options);
  // An empty result adds nothing, and the list gets a heap copy of the text.
  if (!kept.empty()) arglist_add(list, ARG_CONFIGURABLE, strdup(kept.c_str()));
}

void add_linker_option_copy(arg_list *list, const char *text) { add_linker_option(list, text); }

void add_linker_option_format(arg_list *list, const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = str_vformat(format, args);
  va_end(args);
  add_linker_option(list, text);
}

void add_class_range_options(mem_space *space, arg_list *list) {
  if (!space) return;
  for (const mem_class *c = space->classes; c; c = c->next) {
    std::string text = class_range_text(c, "-A", c->name.c_str());
    if (!text.empty()) add_linker_option(list, text);
  }
}
