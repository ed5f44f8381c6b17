// The chip list over a small database of its own: the plain line of a chip, and the
// page's table, which leaves out the maker's reserved chips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "../../common/tests/test_util.h"
#include "chiplist.h"
#include "driver.h"

namespace {

// Runs the list with standard output going to a file; returns what was printed.
std::string list_chips(const std::string &dir) {
  std::string out = dir + "/out.txt";
  fflush(stdout);
  int saved = dup(STDOUT_FILENO);
  FILE *f = fopen(out.c_str(), "w");
  dup2(fileno(f), STDOUT_FILENO);
  print_chip_list();
  chipdb_enumerate(drv.chip_database, nullptr, print_chip_entry);
  finish_chip_list();
  fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  fclose(f);
  return read_file(out);
}

TEST(ChipList, PlainLinesAndThePageWithoutReservedChips) {
  scratch_dir dir;
  std::string db = dir.file("chips.ini");
  std::string text;
  for (const char *name : {"CHIPA", "QVTINNER", "C2", "C3", "C4", "C5", "C6"})
    text += std::string("[") + name + "]\nARCH=QEL14\nROMSIZE=400\nBANKS=2\nRAMBANK=20-6F,A0-EF\n\n";
  write_file(db, text);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  drv.chip_database = db;
  drv.html = 1;
  drv.verbose = 0;
  std::string printed = list_chips(dir.path);
  drv.html = 0;
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(printed.substr(0, 35), ";name:romsize:numbanks\nCHIPA:400:2\n");
  EXPECT_NE(printed.find("QVTINNER:400:2\n"), std::string::npos);
  std::string page = read_file(dir.file("chipinfo.html"));
  EXPECT_EQ(page.find("QVTINNER"), std::string::npos);
  auto cell = [](const char *n) { return std::string("<td><div align=\"center\">") + n + "</div></td>"; };
  EXPECT_NE(page.find("\n<tr bgcolor=\"white\">" + cell("CHIPA") + cell("C2") + cell("C3") + cell("C4") + cell("C5") +
                      "</tr>\n<tr bgcolor=\"white\">" + cell("C6") + "</tbody></table>"),
            std::string::npos)
      << page;
}

}  // namespace
