/*
 * Writes HTML information pages through one file-scope state h, so only one page is open at a
 * time. html_open starts a plain page. html_use_frames then turns that page into a frameset and
 * carries on in a "main_" page; there, headings up to the chosen depth add numbered anchors and
 * matching links in the "toc_" page. html_close writes the heading count into a reserved field at
 * the start of the contents page. html_reopen_frames reads that count back, so a later program can
 * add to both pages with the numbering running on. Tables nest through a stack of html_table
 * entries.
 */
#include "html.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "alert.h"
#include "alloc.h"
#include "osdep.h"
#include "outfile.h"
#include "program.h"

namespace {

struct html_table {
  int columns;
  int cells;  // cells written in the current row
};

struct html_state {
  FILE *out = nullptr;
  FILE *toc = nullptr;
  std::string dir;
  std::string main_filename;
  std::string stylesheet;
  bool have_stylesheet = false;
  int labelCnt = 0;
  int toc_depth = 0;
  std::string css_class;
  html_table *curTable = nullptr;
  std::vector<html_table *> tables;
  int bar_height = 0;
  std::string link_buffer, image_buffer;
} h;

// Writes to the current page; after a page file could not be created there is nowhere
// to write, and the output is dropped.
void put(const char *text) {
  if (h.out) fputs(text, h.out);
}

void putf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void putf(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = str_vformat(format, args);
  va_end(args);
  put(s.c_str());
}

// A new page goes through the output module (in place only once written whole); a page
// that an earlier program began is opened for adding to it.
FILE *create_or_warn(const std::string &path, const char *mode) {
  FILE *f = strcmp(mode, "w") == 0 ? open_output_file(path, "HTML") : fopen(path.c_str(), mode);
  if (!f) alert_report(0, "0", "Could not open file %s", path.c_str());
  return f;
}

// A closed tag: left open, an HTML parser takes the "</HEAD>" after it for attributes.
void put_stylesheet_link() { putf("<LINK rel=stylesheet href=\"%s\" type=\"text/css\">\n", h.stylesheet.c_str()); }

void write_toc_head() {
  // The three digits after "labelCnt:" are a field that html_close overwrites in place and
  // html_reopen_frames reads back.
  fputs("<!-- labelCnt:000: -->\n", h.toc);
  fputs("<i>Table of Contents</i><br>\n", h.toc);
}
}  // namespace

void html_write_head(const char *title, const char *title2) {
  put("<HTML>\n");
  put("<HEAD>\n");
  if (title) putf("<TITLE>%s%s</TITLE>\n", title, title2 ? title2 : "");
  if (h.have_stylesheet) put_stylesheet_link();
  put("</HEAD>\n");
}

void html_open(const char *path, const char *title, const char *title2, const char *stylesheet) {
  h.labelCnt = 0;
  h.dir = path_dir(path);
  // The frame file names are made from this tail, beside the page in h.dir.
  h.main_filename = path_tail(path);
  h.have_stylesheet = stylesheet != nullptr;
  h.stylesheet = stylesheet ? stylesheet : "";
  h.out = open_output_file(path, "HTML");
  html_write_head(title, title2);
}

static std::string beside_page(const std::string &name) { return h.dir.empty() ? name : path_join(h.dir, name); }

void html_use_frames(int depth) {
  h.toc_depth = depth;
  if (h.toc) return;
  // The frame file names come from the main page's name, so html_open must have run first.
  if (h.main_filename.empty()) assert_failed("main_filename", __FILE__, __LINE__);
  std::string toc_name = "toc_" + h.main_filename;
  h.toc = create_or_warn(beside_page(toc_name), "w");
  if (h.toc) write_toc_head();
  // From here on, contents entries link to the main page by this name.
  h.main_filename = "main_" + h.main_filename;
  putf("<frameset rows=\"15%%,85%%\">");
  putf("<frame name =\"toc\" src=\"%s\" />", toc_name.c_str());
  putf("<frame name =\"main\" src=\"%s\" />", h.main_filename.c_str());
  put("</frameset>");
  put("</HTML>\n");
  // The frameset page is complete and closed; the rest of the output goes to the main page.
  if (h.out) close_output_file(h.out);
  h.out = create_or_warn(beside_page(h.main_filename), "w");
  put("<HTML>\n");
  put("<HEAD>\n");
  if (h.have_stylesheet) put_stylesheet_link();
  put("</HEAD>\n");
}

void html_reopen_frames(const char *path) {
  h.dir = path_dir(path);
  std::string name = path_tail(path);
  h.main_filename = "main_" + name;
  h.out = create_or_warn(beside_page(h.main_filename), "a");
  h.toc = create_or_warn(beside_page("toc_" + name), "r+");
  h.labelCnt = 0;
  if (h.toc) {
    char first[64] = "";
    if (fgets(first, sizeof first, h.toc)) {
      const char *field = strchr(first, ':');
      // atoi skips the blanks of the padded field: " 42" reads back as 42.
      if (field) h.labelCnt = atoi(field + 1);
    }
    // New contents entries go after the existing ones.
    fseek(h.toc, 0, SEEK_END);
  }
}

bool html_close() {
  put("</HTML>\n");
  // A page that could not be created was already reported and does not count as a failure here.
  bool ok = !h.out || close_output_file(h.out);
  h.out = nullptr;
  if (h.toc) {
    // The count is written as three characters over the reserved field, modulo 1000 so it never
    // outgrows it: 1234 headings leave 234.
    fseek(h.toc, 14, SEEK_SET);  // after "<!-- labelCnt:"
    fprintf(h.toc, "%3d", h.labelCnt % 1000);
    ok = close_output_file(h.toc) && ok;
    h.toc = nullptr;
  }
  return ok;
}

void html_set_class(const char *name) { h.css_class = name ? name : ""; }
void html_default_class() { h.css_class.clear(); }
void html_break() { put("<br>\n"); }

// Escapes with their semicolons, so that a parser neither complains nor reads on into the
// text; a control character, which HTML does not allow even as a reference, is shown as
// its picture from the Control Pictures block.
void html_putc(int c) {
  unsigned char u = static_cast<unsigned char>(c);
  switch (c) {
    case '\n': put("<BR>\n"); break;
    case ' ': put("&nbsp;"); break;
    case '<': put("&lt;"); break;
    case '>': put("&gt;"); break;
    case '&': put("&amp;"); break;
    default:
      // Byte 0x01, for example, becomes &#x2401;; a tab passes through unchanged.
      if (u < 0x20 && c != '\t')
        putf("&#x%X;", 0x2400 + u);
      else if (u == 0x7F)
        put("&#x2421;");
      else if (h.out)
        fputc(c, h.out);
  }
}

void html_printf(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = str_vformat(format, args);
  va_end(args);
  put(s.c_str());
}

void html_anchor(const char *name) { putf("<a name=\"%s\">", name); }

const char *html_link_text(const char *href, const char *extra, const char *text) {
  h.link_buffer = str_format("<a class=\"%s\" HREF=\"%s\"%s>%s</A>", h.css_class.c_str(), href, extra ? extra : "", text);
  return h.link_buffer.c_str();
}

void html_link(const char *href, const char *extra, const char *text) {
  putf("%s\n", html_link_text(href, extra, text));
}

std::string html_blank_link_text(const char *href, const char *text) {
  return str_format("<a class=\"%s\" HREF=\"%s\" target=\"_blank\">%s</A>", h.css_class.c_str(), href, text);
}

void html_blank_link(const char *href, const char *text) { putf("%s\n", html_blank_link_text(href, text).c_str()); }

const char *html_image_text(const char *src) {
  h.image_buffer = str_format("<img class=\"%s\" src=\"%s\" border = \"0\">", h.css_class.c_str(), src);
  return h.image_buffer.c_str();
}

void html_image(const char *src) { put(html_image_text(src)); }

std::string html_indent_text(int n) {
  // One blank, then n-1 non-breaking spaces, then a blank: n=3 gives " &nbsp;&nbsp; ".
  std::string s = " ";
  for (int i = 1; i < n; i++) s += "&nbsp;";
  return s + " ";
}

void html_indent(int n) { put(html_indent_text(n).c_str()); }

void html_heading(int level, const char *text) {
  // Headings are listed only while a contents page is open, so a plain page gets no anchors.
  bool listed = h.toc && level <= h.toc_depth;
  if (listed) html_anchor(std::to_string(h.labelCnt).c_str());
  putf("<h%d class=\"%s\">%s</h%d>\n", level, h.css_class.c_str(), text, level);
  if (listed) {
    std::string href = str_format("%s#%d", h.main_filename.c_str(), h.labelCnt);
    fputs(html_indent_text(level).c_str(), h.toc);
    // The link text goes straight to the contents page, before the shared link buffer can be
    // reused.
    fputs(html_link_text(href.c_str(), "target=\"main\"", text), h.toc);
    fputs("<br>\n", h.toc);
    // The number rises only for listed headings, keeping anchors and contents entries in step.
    h.labelCnt++;
  }
}

void html_table_begin(int columns) {
  // A table begun inside another saves the outer one, which html_table_end restores.
  if (h.curTable) h.tables.push_back(h.curTable);
  h.curTable = new html_table{columns, 0};
  putf("<table class=\"%s\">\n", h.css_class.c_str());
}

void html_cell(const char *format, ...) {
  html_table *t = h.curTable;
  if (!t) {
    assert_failed("curTable", __FILE__, __LINE__);
    return;
  }
  // With columns 2, cells a, b, c give <tr><td>a</td><td>b</td></tr> then <tr><td>c; with columns
  // 0 every cell stays in one row.
  if (t->columns > 0 && t->cells == t->columns) {
    put("</td></tr>\n");
    t->cells = 0;
  }
  put(t->cells ? "</td>" : "<tr>");
  put("<td>");
  va_list args;
  va_start(args, format);
  std::string s = str_vformat(format, args);
  va_end(args);
  put(s.c_str());
  t->cells++;
}

void html_table_end() {
  if (!h.curTable) {
    assert_failed("curTable", __FILE__, __LINE__);
    return;
  }
  delete h.curTable;
  h.curTable = nullptr;
  if (!h.tables.empty()) {
    h.curTable = h.tables.back();
    h.tables.pop_back();
  }
  put("</td>");
  put("</table>\n");
}

void html_bar_begin(int width, int height) {
  h.bar_height = height;
  // Without its closing ">" the table tag would swallow the row that follows.
  putf("<table border=\"0\" cellspacing=\"0\" width=\"%d%%\">\n", width);
  put("<tr>\n");
}

void html_bar_cell(double width, const char *colour) {
  // The closing ">" of the cell tag is needed for the bar to show as a cell at all.
  putf("<td bgcolor=\"%s\" width=\"%f%%\" height=\"%d\"></td>\n", colour, width, h.bar_height);
}

void html_bar_end() {
  put("</tr>\n");
  put("</table>\n");
}

void html_command_line(char *const arguments[], int count, const char *program) {
  html_anchor("CLA");
  html_heading(2, str_format("Command Line Arguments for %s", program).c_str());
  for (int i = 0; i < count; i++) putf("<code>%s</code><br>\n", arguments[i]);
}
