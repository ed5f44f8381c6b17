// The HTML overview of a build (--html): before the first stage the driver writes, in
// the folder "html", four pages that show the flow of the build as rows of images, each
// image a link to the page that one pass writes for one file, and the page index.html
// that frames them. The index page stays open until the end of the run.
#pragma once
#include <string>

extern const char *const html_directory;

// The path of a page in the HTML folder, named after a file's name (its directory left out).
std::string html_page_name(const std::string &file, const std::string &extension);

void write_html_overview();
// Nothing when it is not open; false when the page could not be written whole (reported).
bool close_html_overview();
