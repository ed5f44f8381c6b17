#include "avmap.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "alert.h"
#include "psect.h"

avmap_table avmap;

namespace {

// The next word of a line, after blanks and tabs; empty at the end.
std::string next_word(const char *&p) {
  while (*p == ' ' || *p == '\t') p++;
  const char *start = p;
  while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') p++;
  return std::string(start, p);
}

// An entry: a psect or class name ("-" for the default entry) and its text.
void read_entry(const char *p) {
  std::string name = next_word(p), text = next_word(p);
  if (name.empty()) return;
  if (text.empty()) return (void)message(463, name);
  if (name == "-") {
    avmap.default_entry = static_cast<int>(avmap.entries.size());
    avmap.entries.push_back({nullptr, text});
    return;
  }
  link_symbol *target = find_psect_anywhere(name);
  if (!target) target = global_find(name, NS_CLASS);
  if (target) avmap.entries.push_back({target, text});
}

}  // namespace

void read_avmap(const std::string &machine, const std::string &file) {
  FILE *f = fopen(file.c_str(), "r");
  if (!f) return (void)message(141, "avmap", file);
  char line[258];
  bool in_section = false, found = false;
  while (fgets(line, sizeof line, f)) {
    const char *p = line;
    while (*p == ' ') p++;
    if (!*p || *p == '\n' || *p == '\r' || *p == '#') continue;
    if (*p == '\t') {
      if (in_section) read_entry(p);
      continue;
    }
    if (in_section) break;  // the section ends at the next section line
    std::string section = next_word(p);
    if (strcasecmp(section.c_str(), machine.c_str()) != 0) continue;
    in_section = found = true;
    read_entry(p);
  }
  fclose(f);
  if (!found) message(464, machine, file);
}

std::string avmap_text(const std::string &name) {
  for (const avmap_entry &e : avmap.entries)
    if (e.target && e.target->name == name) return e.text;
  if (avmap.default_entry >= 0) return avmap.entries[static_cast<size_t>(avmap.default_entry)].text;
  return "";
}
