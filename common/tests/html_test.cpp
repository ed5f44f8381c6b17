/*
 * Checks the HTML report writer end to end. Each test opens a page in a scratch directory, drives
 * the html_ calls in order, closes it and compares the written files byte for byte. With frames
 * on, the opened page becomes a two-row frameset and the headings go to a separate main page.
 * Numbered headings also get anchors and entries in a contents page, and reopening the report
 * continues that numbering. The second test covers tables, character escaping, links, a bar row,
 * the current class and the command-line list.
 */
#include "html.h"

#include <gtest/gtest.h>

#include "test_util.h"

TEST(Html, FramesetWithTableOfContents) {
  scratch_dir d;
  std::string page = d.file("report.html");
  html_open(page.c_str(), "Report: ", "main.c", "udf_styles.css");
  // Frames are switched on after html_open and before any heading; in the expected output only
  // heading levels 1 and 2 get anchors and contents entries, while level 3 gets neither.
  html_use_frames(2);
  html_heading(1, "One");
  html_heading(2, "Two");
  html_heading(3, "Three");
  html_close();

  EXPECT_EQ(read_file(page),
            "<HTML>\n<HEAD>\n<TITLE>Report: main.c</TITLE>\n"
            "<LINK rel=stylesheet href=\"udf_styles.css\" type=\"text/css\">\n</HEAD>\n"
            "<frameset rows=\"15%,85%\"><frame name =\"toc\" src=\"toc_report.html\" />"
            "<frame name =\"main\" src=\"main_report.html\" /></frameset></HTML>\n");
  EXPECT_EQ(read_file(d.file("main_report.html")),
            "<HTML>\n<HEAD>\n<LINK rel=stylesheet href=\"udf_styles.css\" type=\"text/css\">\n</HEAD>\n"
            "<a name=\"0\"><h1 class=\"\">One</h1>\n"
            "<a name=\"1\"><h2 class=\"\">Two</h2>\n"
            "<h3 class=\"\">Three</h3>\n</HTML>\n");
  // The contents page begins with a comment holding the label count, which reopening reads back;
  // level-2 entries are indented with a non-breaking space.
  EXPECT_EQ(read_file(d.file("toc_report.html")),
            "<!-- labelCnt:  2: -->\n<i>Table of Contents</i><br>\n"
            "  <a class=\"\" HREF=\"main_report.html#0\"target=\"main\">One</A><br>\n"
            " &nbsp; <a class=\"\" HREF=\"main_report.html#1\"target=\"main\">Two</A><br>\n");

  // Reopening the report numbers the next heading after the last one.
  html_reopen_frames(page.c_str());
  html_heading(1, "Four");
  html_close();
  EXPECT_NE(read_file(d.file("main_report.html")).find("<a name=\"2\"><h1 class=\"\">Four</h1>"), std::string::npos);
  // The first 23 characters are exactly the count comment and its newline, now showing 3 because
  // Four took label 2.
  EXPECT_EQ(read_file(d.file("toc_report.html")).substr(0, 23), "<!-- labelCnt:  3: -->\n");
}

TEST(Html, TablesBarsEscapesAndLinks) {
  scratch_dir d;
  std::string page = d.file("p.html");
  html_open(page.c_str(), nullptr, nullptr, nullptr);
  // With 2 columns, the third cell opens a new row, and ending the table closes that row's cell
  // but writes no </tr>.
  html_table_begin(2);
  html_cell("%s", "a");
  html_cell("%s", "b");
  html_cell("%s", "c");
  html_table_end();
  // The class set here appears in later links and images until html_default_class restores the
  // empty one, which the table above still used.
  html_set_class("k");
  // Each character is escaped on its own: space becomes &nbsp;, form feed and DEL become numeric
  // character references, and newline becomes <BR> plus a line break.
  html_putc('<');
  html_putc(' ');
  html_putc('&');
  html_putc('>');
  html_putc('\f');
  html_putc('\x7f');
  html_putc('\n');
  // An empty target leaves the target attribute out entirely.
  html_link("x.html", "", "X");
  // The bar cell's width is the percentage printed in %f form, so 12.5 is written as 12.500000%.
  html_bar_begin(100, 5);
  html_bar_cell(12.5, "red");
  html_bar_end();
  EXPECT_EQ(html_blank_link_text("y", "Y"), "<a class=\"k\" HREF=\"y\" target=\"_blank\">Y</A>");
  EXPECT_STREQ(html_image_text("i.png"), "<img class=\"k\" src=\"i.png\" border = \"0\">");
  html_default_class();
  char a0[] = "-v", a1[] = "x.c";
  char *args[] = {a0, a1};
  // The arguments are listed one per code line under a level-2 heading anchored as CLA, which
  // names the program.
  html_command_line(args, 2, "parser");
  html_close();
  EXPECT_EQ(read_file(page),
            "<HTML>\n<HEAD>\n</HEAD>\n"
            "<table class=\"\">\n<tr><td>a</td><td>b</td></tr>\n<tr><td>c</td></table>\n"
            "&lt;&nbsp;&amp;&gt;&#x240C;&#x2421;<BR>\n"
            "<a class=\"k\" HREF=\"x.html\">X</A>\n"
            "<table border=\"0\" cellspacing=\"0\" width=\"100%\">\n<tr>\n"
            "<td bgcolor=\"red\" width=\"12.500000%\" height=\"5\"></td>\n</tr>\n</table>\n"
            "<a name=\"CLA\"><h2 class=\"\">Command Line Arguments for parser</h2>\n"
            "<code>-v</code><br>\n<code>x.c</code><br>\n</HTML>\n");
}
