// Every tree of the parser's test corpus goes through lowering, simplification and
// statement splitting, and the statements through lowering once more, with no message
// other than those that these stages give for a program, and within the round limit.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "callgraph.h"
#include "lower.h"
#include "reader.h"
#include "simplify.h"
#include "test_support.h"
#include "tree_text.h"

namespace {

class corpus_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    printf_scan_mode = true;  // keeps assembler lines out of the test's output
  }
  void TearDown() override {
    printf_scan_mode = false;
    cur_function = nullptr;
  }
};

// What folding, simplification and lowering report about a program.
const std::set<int> stage_messages = {743, 744, 750, 751, 752, 753, 754, 755, 757, 758, 761,
                                      762, 763, 764, 765, 766, 767, 768, 1230, 1350};

TEST_F(corpus_test, every_tree_of_the_parser_corpus_lowers_within_the_limits) {
  std::vector<std::string> files;
  for (const auto &dir : std::filesystem::directory_iterator(QELC_SOURCE_DIR "/parsel/tests/e2e")) {
    std::filesystem::path expected = dir.path() / "expected";
    if (!std::filesystem::is_directory(expected)) continue;
    for (const auto &f : std::filesystem::directory_iterator(expected))
      if (f.path().extension() == ".parsel") files.push_back(f.path().string());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 10u);
  // More intermediate files by hand: QELC_EXTRA_PARSEL names a folder of them.
  if (const char *extra = getenv("QELC_EXTRA_PARSEL"))
    for (const auto &f : std::filesystem::directory_iterator(extra))
      if (f.path().extension() == ".parsel") files.push_back(f.path().string());
  long trees = 0, statements = 0, limit_hits = 0;
  for (const std::string &file : files) {
    size_t first = function_list.size();
    read_inputs({file});
    taken_messages();  // the reader's own messages are the reader tests' business
    for (size_t i = first; i < function_list.size(); i++) {
      cg_symbol *f = function_list[i];
      if (!f->fn().func) continue;
      cur_function = f;
      for (const node_seq &seq : f->fn().func->sequences) {
        cg_node *tree = read_node_seq(seq);
        if (!tree) continue;
        trees++;
        statement_list list;
        add_statement(lower_tree(fold_tree(tree)), list);
        limit_hits += last_simplify_hit_limit;
        for (cg_node *&s : list) {
          s = lower_tree(s);
          limit_hits += last_simplify_hit_limit;
          statements++;
        }
        // QELC_CORPUS_PRINT shows the statements, to read them by hand.
        if (getenv("QELC_CORPUS_PRINT"))
          for (cg_node *s : list) printf("%s: %s\n", f->name.c_str(), tree_text(s).c_str());
        for (cg_node *s : list) free_tree(s);
        for (int m : taken_messages())
          EXPECT_TRUE(stage_messages.count(m)) << "message " << m << " in " << file << " (" << f->name << ")";
      }
      cur_function = nullptr;
    }
  }
  printf("%zu files, %ld trees, %ld statements\n", files.size(), trees, statements);
  EXPECT_GT(trees, 100);
  EXPECT_EQ(limit_hits, 0);
}

}  // namespace
