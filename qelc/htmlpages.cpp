/*
 * Writes the build's HTML overview. write_html_overview makes the folder "html" and writes four
 * flow pages, each a table of image cells that link to pages the passes write, then writes
 * index.html, which frames those four pages. write_page opens, fills and closes each flow page.
 * Only the index is left open, marked by index_open, until close_html_overview closes it at the
 * end of the run.
 */
#include "htmlpages.h"

#include <vector>

#include "driver.h"
#include "html.h"
#include "naming.h"
#include "osdep.h"
#include "registry.h"

const char *const html_directory = "html";

namespace {

// Set when the index page is opened and cleared before it is closed, so a second
// close_html_overview does nothing and returns true.
bool index_open;

// One image cell: the picture, a link to the page that opens in a new window.
struct flow_cell {
  const char *image;
  std::string target;
};

void write_cell(const flow_cell &c) {
  // The pictures come from the install's data directory, not from the HTML folder.
  std::string image = install_dir(DIR_DAT) + "/" + c.image;
  html_cell("%s", html_blank_link_text(c.target.c_str(), html_image_text(image.c_str())).c_str());
}

std::string in_html(const char *page) { return std::string(html_directory) + "/" + page; }

void open_page(const char *page, const char *title) {
  html_open(in_html(page).c_str(), title, "", "udf_styles.css");
}

void write_page(const char *page, const char *title, int columns, const std::vector<flow_cell> &cells) {
  open_page(page, title);
  html_table_begin(columns);
  for (const flow_cell &c : cells) write_cell(c);
  html_table_end();
  html_close();
}

std::string tail(const std::string &path) { return path_tail(path.c_str()); }

void write_first_stage_page() {
  std::vector<flow_cell> cells;
  // Sources are taken last to first, and the five cells of each source make one row of the
  // five-column table.
  for (auto s = drv.c_source_list.rbegin(); s != drv.c_source_list.rend(); ++s) {
    std::string name = tail(*s);
    cells.push_back({"c_source.png", name + ".html"});
    cells.push_back({"preprocessor.png", replace_extension(name, "premac.html")});
    cells.push_back({"pre_file.png", replace_extension(name, "pre.html")});
    cells.push_back({"parser.png", replace_extension(name, "parser.html")});
    cells.push_back({"parsel_file.png", replace_extension(name, "parsel.html")});
  }
  write_page("first_stage_c.html", "First stage of compilation for C code", 5, cells);
}

// The passes write their pages into the HTML folder by the output name alone, so the links
// leave out the output folder (with --outdir they would lead nowhere).
std::string output_page(const char *extension) { return tail(output_file_name(extension)); }

void write_second_stage_page() {
  write_page("second_stage_c.html", "Second stage of compilation for C code", 4,
             {{"code_generator.png", output_page("cgen.html")},
              {"as_file.png", output_page("as.html")},
              {"assembler.png", output_page("assem.html")},
              {"obj_file.png", output_page("obj.dmp.html")}});
}

void write_link_page() {
  write_page("link.html", "Link stage of compilation for all code", 2,
             {{"linker.png", output_page("link.html")}, {"hex_file.png", output_page("hex.html")}});
}

void write_assembly_page() {
  // The start-up module's row comes first, ahead of the assembly sources given for the build.
  std::vector<flow_cell> cells = {{"as_source.png", "startup.as.html"},
                                  {"assembler.png", "startup.assem.html"},
                                  {"obj_file.png", "startup.obj.dmp.html"}};
  for (auto s = drv.asm_source_list.rbegin(); s != drv.asm_source_list.rend(); ++s) {
    std::string name = tail(*s);
    cells.push_back({"as_source.png", name + ".html"});
    cells.push_back({"assembler.png", replace_extension(name, "assem.html")});
    cells.push_back({"obj_file.png", replace_extension(name, "obj.dmp.html")});
  }
  write_page("assem_stage.html", "Compilation for assembly code", 3, cells);
}

struct flow_frame {
  const char *name, *src;
  int width, height;
};

const flow_frame index_frames[] = {
    {"First stage C", "first_stage_c.html", 500, 160},
    {"Second stage C", "second_stage_c.html", 455, 160},
    {"Link", "link.html", 320, 160},
    {"Link", "assem_stage.html", 320, 160},
};

void write_index_page() {
  open_page("index.html", "Universal Debug Resource");
  index_open = true;
  html_set_class("flow_diagram");
  html_table_begin(3);
  // Each frame follows a blank cell, and the fourth frame gets a second blank, so the nine cells
  // fill exactly three rows of three.
  for (size_t i = 0; i < sizeof index_frames / sizeof *index_frames; i++) {
    html_cell("%s", "");
    if (i == 3) html_cell("%s", "");
    const flow_frame &f = index_frames[i];
    html_cell("<iframe name=\"%s\" src=\"%s\" width=\"%d\" height=\"%d\" frameborder=\"0\" scrolling=\"auto\">\n"
              "</iframe>",
              f.name, f.src, f.width, f.height);
  }
  html_table_end();
  html_default_class();
}

}  // namespace

std::string html_page_name(const std::string &file, const std::string &extension) {
  // For the file "src/main.c" and the extension ".html", this gives "html/main.c.html".
  return in_html(tail(file).c_str()) + extension;
}

void write_html_overview() {
  // An existing folder is reused as it is.
  if (!is_directory(html_directory)) make_directory(html_directory);
  write_first_stage_page();
  write_second_stage_page();
  write_link_page();
  write_assembly_page();
  // The index goes last because html_close takes no page: the flow pages must be closed before the
  // index opens and stays open.
  write_index_page();
}

bool close_html_overview() {
  if (!index_open) return true;
  index_open = false;
  return html_close();
}
