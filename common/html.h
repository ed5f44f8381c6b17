// One HTML information page at a time: a plain page, or a frameset of a table of
// contents ("toc_" file) and a main page ("main_" file) in which every heading up to a
// chosen level gets a numbered anchor and an indented entry in the table of contents.
#pragma once
#include <string>

void html_open(const char *path, const char *title, const char *title2, const char *stylesheet);
void html_write_head(const char *title, const char *title2);
void html_use_frames(int depth);
void html_reopen_frames(const char *path);
bool html_close();  // false when a page could not be written whole (reported)

void html_set_class(const char *name);
void html_default_class();
void html_break();
void html_putc(int c);
void html_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void html_heading(int level, const char *text);
void html_anchor(const char *name);

const char *html_link_text(const char *href, const char *extra, const char *text);  // valid until the next call
void html_link(const char *href, const char *extra, const char *text);
std::string html_blank_link_text(const char *href, const char *text);
void html_blank_link(const char *href, const char *text);
const char *html_image_text(const char *src);  // valid until the next call
void html_image(const char *src);
std::string html_indent_text(int n);
void html_indent(int n);

void html_table_begin(int columns);
void html_cell(const char *format, ...) __attribute__((format(printf, 1, 2)));
void html_table_end();
void html_bar_begin(int width, int height);
void html_bar_cell(double width, const char *colour);
void html_bar_end();
void html_command_line(char *const arguments[], int count, const char *program);
