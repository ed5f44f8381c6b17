// The intermediate-code reader over small fixtures: the model read back, the byte source
// of library modules, numbering across inputs, strings, pragmas and initialisers.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "callgraph.h"
#include "lppcode.h"
#include "reader.h"
#include "reg.h"
#include "regions.h"
#include "test_support.h"

namespace {

// The header line every input must begin with; read() writes it ahead of each text, so the
// fixtures below carry only their records.
const char *const version = "Version 3.2 Quorvane Software Intermediate Code\n";

// Each test writes its fixtures to files, reads them through read_inputs, and the files are
// unlinked in TearDown.
class reader_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    set_message_formats("%n:%l", "%n:%l", "%n:%l");
    printf_scan_mode = true;  // keeps assembler lines out of the test's output
  }
  void TearDown() override {
    set_message_formats("%n", "%n", "%n");
    printf_scan_mode = false;
    // paths gathers every file written by any read() call of the test, so all of them are removed
    // here, after the checks have run.
    for (const std::string &p : paths) unlink(p.c_str());
  }
  // Writes each text (the version line put in front) to a file and reads them all.
  void read(std::vector<std::string> texts) {
    std::vector<std::string> names;
    for (const std::string &t : texts) {
      // Unique per process and per file: the second file of process 4242, for example, is
      // reader_test_4242_1.parsel.
      std::string path = "reader_test_" + std::to_string(getpid()) + "_" + std::to_string(paths.size()) + ".parsel";
      // The temporary stream is flushed and closed at the end of this statement, before
      // read_inputs opens the file.
      std::ofstream(path) << version << t;
      paths.push_back(path);
      names.push_back(path);
    }
    // All texts are read in one call and in the given order, which is what the numbering and
    // end-of-input checks rely on.
    read_inputs(names);
  }
  std::vector<std::string> paths;
};

// Returns null for a key that is not, or is no longer, in the symbol hash; the tests use this to
// see that locals were dropped.
cg_symbol *key(const char *name) { return cg_find_key(name); }

TEST_F(reader_test, declarations_types_and_functions_read_back) {
  // The checks below expect S1's two bit-fields to share byte 2 (one from bit 0, one from bit 3),
  // the pointer member at offset 3, and a size of 5.
  read({"\"2 main.c\n"
        "[s S1 `i 1 :3 `uc 1 :4 `uc 1 `*c 1 ]\n"
        "[n S1 point x lo hi name ]\n"
        "[c E1 0 1 -> 5 `i .. ]\n"
        "[n E1 colour red green blue ]\n"
        "[v _rd_total `ui 1 e ]\n"
        "[v _rd_table `uc 4 e ]\n"
        "[v _rd_later `i 0 e ]\n"
        "[v _rd_where `S1 1 e ]\n"
        "[v _rd_reg `uc 1 e@6 ]\n"
        "[v _rd_byte `uc 1 t ]\n"
        "\"10\n"
        "[v _rd_main `(v 1 ef1`i ]\n"
        "{\n"
        "[e :U _rd_main ]\n"
        "[v _n `i 1 r1 ]\n"
        "[f ]\n"
        "[v _i `i 1 a ]\n"
        "{\n"
        "[v _keep `i 1 s ]\n"
        "}\n"
        "\"12\n"
        "[e = _rd_total -> 1 `ui ]\n"
        "[e $U 3  ]\n"
        "[; nop ;#\n"
        "[e :UE 2 ]\n"
        "}\n"});
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  cg_symbol *total = key("_rd_total");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->storage, SK_EXTERN);
  EXPECT_EQ(total->depth, 0);
  // `ui is read as two bytes.
  EXPECT_EQ(type_size(total->type), 2);
  EXPECT_NE(total->label, 0u);
  EXPECT_EQ(type_size(key("_rd_table")->type), 4);
  // The 0 count in _rd_later's record, where _rd_total has 1, is what leaves it undefined.
  EXPECT_TRUE(key("_rd_later")->flags & SF_UNDEFINED);
  EXPECT_FALSE(total->flags & SF_UNDEFINED);
  // The "e@6" storage gives a fixed address of 6.
  EXPECT_TRUE(key("_rd_reg")->flags & SF_ABSOLUTE);
  EXPECT_EQ(key("_rd_reg")->address, 6u);

  cg_type *point = strip_qualifiers(key("_rd_where")->type);
  ASSERT_EQ(point->kind, TK_STRUCT);
  ASSERT_EQ(point->members.size(), 4u);
  // The tag name is "S", the tag's serial, then the source name: serial 7 would give "S7point".
  EXPECT_EQ(point->tag->name, "S" + std::to_string(point->tag->serial) + "point");
  EXPECT_EQ(point->members[0]->name, point->tag->name + "$x");
  EXPECT_EQ(point->members[1]->rare().bit_width, 3);
  // Member 2 shares byte 2 with member 1 and starts at bit 3, right after member 1's three bits.
  EXPECT_EQ(point->members[2]->offset, 2);
  EXPECT_EQ(point->members[2]->rare().bit_offset, 3);
  EXPECT_EQ(point->members[3]->offset, 3);
  // The int takes bytes 0–1, the bit-fields byte 2, and the pointer from offset 3, so the pointer
  // is two bytes wide.
  EXPECT_EQ(point->size, 5);
  // A struct with a pointer member has to be listed in pointer_structs.
  EXPECT_NE(std::find(pointer_structs.begin(), pointer_structs.end(), point->tag), pointer_structs.end());

  cg_symbol *main_fn = key("_rd_main");
  ASSERT_NE(main_fn->fn().func, nullptr);
  EXPECT_EQ(main_fn->line, 10);
  EXPECT_TRUE(main_fn->flags & SF_PROTOTYPE);
  ASSERT_EQ(main_fn->fn().params.size(), 1u);
  // A parameter's name is the function name without its leading underscore, then "@", then the
  // local name.
  EXPECT_EQ(main_fn->fn().params[0]->name, "rd_main@n");
  EXPECT_TRUE(main_fn->fn().params[0]->flags & SF_REG_PARAM);
  // The record after [f ] is an auto; the one inside the nested block, with storage s, is a local
  // static.
  ASSERT_EQ(main_fn->fn().autos.size(), 1u);
  EXPECT_EQ(main_fn->fn().autos[0]->name, "rd_main@i");
  ASSERT_EQ(main_fn->fn().local_statics.size(), 1u);
  EXPECT_EQ(main_fn->fn().local_statics[0]->name, "rd_main@keep");
  // :U, =, $U, the assembler line, :UE
  ASSERT_EQ(main_fn->fn().func->sequences.size(), 5u);
  // The fourth sequence is the "[;" assembler record, whose text is kept in the node's extra data.
  EXPECT_EQ(main_fn->fn().func->sequences[3][0].op, OP_ASM);
  EXPECT_EQ(extra_of(main_fn->fn().func->sequences[3][0]).text, "nop");
  // The function read last sits at the end of function_list.
  EXPECT_EQ(function_list.back(), main_fn);
  // Locals and statics of the input are gone from the hash once it ends.
  EXPECT_EQ(key("_i"), nullptr);
  EXPECT_EQ(key("_rd_byte"), nullptr);
}

// A prototype first, in one input or in the same one: the definition's parameters alone
// make the list, in the order it gives them.
TEST_F(reader_test, a_definition_after_its_prototype_keeps_only_its_own_parameters) {
  // Both prototypes have a count of 0 and list only parameter types; the second input repeats them
  // before the definitions.
  const char *prototype = "[v _pd_one `(v 0 ef1`uc ]\n[v _pd_two `(ui 0 ef2`uc`ui ]\n";
  read({std::string("\"2 main.c\n") + prototype,
        std::string("\"1 pd.c\n") + prototype +
            "\"3\n"
            "[v _pd_one `(v 1 ef1`uc ]\n"
            "{\n"
            "[e :U _pd_one ]\n"
            "[v _by `uc 1 p ]\n"
            "[f ]\n"
            "[e :UE 1 ]\n"
            "}\n"
            "\"8\n"
            "[v _pd_two `(ui 1 ef2`uc`ui ]\n"
            "{\n"
            "[e :U _pd_two ]\n"
            "[v _a `uc 1 p ]\n"
            "[v _b `ui 1 p ]\n"
            "[f ]\n"
            "[e :UE 2 ]\n"
            "}\n"});
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  cg_symbol *one = key("_pd_one");
  ASSERT_NE(one, nullptr);
  // Only one entry is expected: a parameter list built from the prototype must not be added next
  // to the definition's own.
  ASSERT_EQ(one->fn().params.size(), 1u);
  EXPECT_EQ(one->fn().params[0]->name, "pd_one@by");
  cg_symbol *two = key("_pd_two");
  ASSERT_NE(two, nullptr);
  ASSERT_EQ(two->fn().params.size(), 2u);
  EXPECT_EQ(two->fn().params[0]->name, "pd_two@a");
  EXPECT_EQ(two->fn().params[1]->name, "pd_two@b");
}

TEST_F(reader_test, enum_constants_take_their_source_names) {
  read({"[c E1 -1 200 .. ]\n[n E1 mood low high ]\n[v _rd_mood `E1 1 e ]\n"});
  cg_type *e = strip_qualifiers(key("_rd_mood")->type);
  ASSERT_EQ(e->kind, TK_ENUM);
  ASSERT_EQ(e->members.size(), 2u);
  EXPECT_EQ(e->members[1]->c_name, "high");
  EXPECT_EQ(e->members[1]->rare().value, 200);
  EXPECT_EQ(e->size, 2);  // -1 and 200 need a signed 2-byte type
}

TEST_F(reader_test, line_record_takes_a_file_name_with_blanks) {
  // The blanks stay part of the file name, and the later "\"14" record changes only the line, so
  // the file carries over.
  read({"\"12 my file.c\n[v _rd_blank `i 1 e ]\n\"14\n[v _rd_blank2 `i 1 e ]\n"});
  EXPECT_STREQ(key("_rd_blank")->file, "my file.c");
  EXPECT_EQ(key("_rd_blank")->line, 12);
  EXPECT_STREQ(key("_rd_blank2")->file, "my file.c");
  EXPECT_EQ(key("_rd_blank2")->line, 14);
}

TEST_F(reader_test, label_and_string_numbers_never_collide_across_inputs) {
  // Each input defines its own local label 7 and string 1; the %s marks left in body are filled in
  // below with the function's key and name.
  const char *body =
      "{\n[e :U %s ]\n[f ]\n[e $U 7  ]\n[e :U 7 ]\n[e = _%s_p :s 1 ]\n}\n[a 1 104 0 ]\n";
  char a[200], b[200];
  snprintf(a, sizeof a, "[v _rd_la `(v 1 e ]\n[v _rd_la_p `*Cc 1 e ]\n%s", body);
  snprintf(b, sizeof b, "[v _rd_lb `(v 1 e ]\n[v _rd_lb_p `*Cc 1 e ]\n%s", body);
  std::string ta = a, tb = b;
  ta.replace(ta.find("%s"), 2, "_rd_la").replace(ta.find("%s"), 2, "rd_la");
  tb.replace(tb.find("%s"), 2, "_rd_lb").replace(tb.find("%s"), 2, "rd_lb");
  read({ta, tb});
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  auto label_of = [](const char *f, size_t statement) {
    const node_seq &seq = key(f)->fn().func->sequences[statement];
    // Node 1 of a label or jump statement holds the label number.
    return seq[1].value;
  };
  int32_t first = label_of("_rd_la", 1), second = label_of("_rd_lb", 1);
  // The jump to 7 and the label 7 of one input get the same number.
  EXPECT_EQ(label_of("_rd_la", 2), first);
  EXPECT_GT(second, first);
  // The second input's label 7 is expected exactly 7 above the first input's.
  EXPECT_EQ(second - first, 7);
  // The string of the second input has a number of its own.
  const node_seq &use = key("_rd_lb")->fn().func->sequences[3];
  // The last node of the assignment holds the string number assigned to this input.
  long number = use.back().value;
  ASSERT_NE(string_by_number(number), nullptr);
  EXPECT_NE(string_by_number(number), string_by_number(key("_rd_la")->fn().func->sequences[3].back().value));
}

TEST_F(reader_test, strings_share_tails_and_parser_runs_stay_whole) {
  // The checks expect 102 to be placed as the tail of 101, and 103 (which has no zero ending) read
  // together with 104 as one six-byte literal that holds 104 from offset 3.
  read({"[a 101 97 98 99 0 ]\n[a 102 98 99 0 ]\n[a 103 104 101 108 ]\n[a 104 108 111 0 ]\n"});
  auto find = [](uint8_t first, size_t size) -> const string_literal * {
    for (const string_literal *s : string_literals())
      if (s->bytes.size() == size && s->bytes[0] == first) return s;
    return nullptr;
  };
  const string_literal *abc = find('a', 4), *bc = find('b', 3), *hello = find('h', 6), *lo = find('l', 3);
  ASSERT_TRUE(abc && bc && hello && lo);
  // A string equal to the end of another is placed inside it, at that offset; the container itself
  // has none.
  EXPECT_EQ(bc->container, abc);
  EXPECT_EQ(bc->offset, 1u);
  EXPECT_EQ(abc->container, nullptr);
  EXPECT_EQ(std::string(hello->bytes.begin(), hello->bytes.end()), std::string("hello", 6));
  EXPECT_EQ(lo->container, hello);
  EXPECT_EQ(lo->offset, 3u);
  // The joined literal's symbol is typed with all six bytes.
  EXPECT_EQ(type_size(hello->sym->type), 6);
}

TEST_F(reader_test, pragma_records_set_what_they_name) {
  read({"[v _rd_pf `(i 0 ev ]\n"
        "[p a _rd_pf 3 5 ]\n[p a _rd_pf 2 9 ]\n[p c _rd_pf pretty ]\n[p f _rd_pf 6 ]\n[p i _rd_pf ]\n"
        "[p r 17 ]\n[p m ]\n[p u _rd_pf wreg,fsr0 ]\n"
        "\"3 psect.c\n[p s text=fasttext ]\n[p l 1 ]\n[p w direct ]\n"
        "[v _rd_ps `(v 1 e ]\n{\n[e :U _rd_ps ]\n[f ]\n[e [\\ _rd_pv , $ 1 4 5 ]\n}\n"
        "[p l 99 ]\n[v _rd_pt `(v 1 e ]\n{\n[e :U _rd_pt ]\n}\n"});
  EXPECT_EQ(taken_lines(), std::vector<std::string>{"1372:3\n"});
  cg_symbol *pf = key("_rd_pf");
  // Each "[p a" record fills one entry of call_size: 3 comes from the first record and 9 from the
  // second.
  EXPECT_EQ(pf->fn().call_size[0], 3u);
  EXPECT_EQ(pf->fn().call_size[1], 9u);
  EXPECT_EQ(pf->c_name, "pretty");
  EXPECT_EQ(pf->fn().printf_mask, 6u);
  EXPECT_TRUE(pf->flags2 & S2_INLINE);
  EXPECT_EQ(return_offset, 17);
  EXPECT_TRUE(main_exit);
  ASSERT_NE(pf->fn().pragma_reg_use, nullptr);
  EXPECT_TRUE(regset_has_reg(pf->fn().pragma_reg_use, REG_WREG));
  EXPECT_TRUE(regset_has_reg(pf->fn().pragma_reg_use, REG_FSR0L));
  cg_symbol *ps = key("_rd_ps");
  ASSERT_NE(text_psect_of(ps), nullptr);
  EXPECT_EQ(*text_psect_of(ps), "fasttext");
  // "[p l 1 ]" is expected to give a mask of 3; after the rejected level 99, _rd_pt keeps a mask
  // of 1.
  EXPECT_EQ(ps->level_mask, 3);
  const node_seq &sw = ps->fn().func->sequences[1];
  EXPECT_EQ(sw[0].op, OP_SWITCH);
  // The "direct" setting of "[p w" shows up as 3 in the switch node's extra label.
  EXPECT_EQ(extra_of(sw[0]).label, 3);  // direct
  // The case label and the default label are label numbers like any other.
  EXPECT_EQ(sw.back().value - sw[sw.size() - 2].value, 1);
  // A level beyond the mask is reported and sets no bit.
  EXPECT_EQ(key("_rd_pt")->level_mask, 1);
}

TEST_F(reader_test, initialisers_give_counts_and_all_zero_values_are_dropped) {
  read({"[v _rd_open `c -> 0 `x e ]\n[i _rd_open\n:U ..\n-> 104 `c\n-> 105 `c\n-> 0 `c\n..\n]\n"
        "[v _rd_zero `i 1 e ]\n[i _rd_zero\n-> 0 `i\n]\n"
        "[v _rd_czero `Ci 1 e ]\n[i _rd_czero\n-> 0 `i\n]\n"
        "[v _rd_one `i 1 e ]\n[i _rd_one\n-> 1 `i\n]\n"});
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  // _rd_open is declared with dimension 0 and takes 3 from its three initial values.
  EXPECT_EQ(type_size(key("_rd_open")->type), 3);
  // An all-zero initialiser of a plain object is dropped, and the object goes to the uninitialised
  // list; a const one keeps its initialiser and goes to the const list.
  EXPECT_EQ(initializer_of(key("_rd_zero")), nullptr);
  EXPECT_NE(initializer_of(key("_rd_czero")), nullptr);
  EXPECT_NE(initializer_of(key("_rd_one")), nullptr);
  auto in_list = [](storage_list l, const char *name) {
    const std::vector<cg_symbol *> &v = storage.lists[l];
    return std::find(v.begin(), v.end(), key(name)) != v.end();
  };
  EXPECT_TRUE(in_list(SL_INITIALISED, "_rd_one"));
  EXPECT_TRUE(in_list(SL_UNINITIALISED, "_rd_zero"));
  EXPECT_TRUE(in_list(SL_CONST, "_rd_czero"));
}

TEST_F(reader_test, an_array_that_another_file_defines_takes_the_dimension_it_is_declared_with) {
  // "e#3000" gives the dimension of an array defined elsewhere; without it the size stays 0.
  read({"[v _rd_sized `Cuc -> 0 `x e#3000 ]\n[v _rd_unsized `Cuc -> 0 `x e ]\n[v _rd_plain `i 0 e ]\n"});
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  EXPECT_EQ(type_size(key("_rd_sized")->type), 3000);
  EXPECT_TRUE(type_qualifiers(key("_rd_sized")->type) & Q_CONST);
  EXPECT_TRUE(key("_rd_sized")->flags & SF_UNDEFINED);
  EXPECT_EQ(type_size(key("_rd_unsized")->type), 0);
  EXPECT_TRUE(key("_rd_unsized")->flags & SF_UNDEFINED);
  EXPECT_EQ(type_size(key("_rd_plain")->type), 2);
}

TEST_F(reader_test, statics_that_clash_take_names_of_their_file) {
  // One extern and two file statics share a key; the statics must be renamed after their files so
  // the three stay apart.
  read({"[v _rd_count `i 1 e ]\n", "\"1 a.c\n[v _rd_count `i 1 s ]\n", "\"1 b-c.c\n[v _rd_count `i 1 s ]\n"});
  std::vector<std::string> names;
  for (const cg_symbol *s : declared_objects)
    if (s->key_name == "_rd_count") names.push_back(s->name);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "_rd_count");
  EXPECT_EQ(names[1], "a@rd_count");
  // Only the prefix is checked for the third name; what follows depends on the file name "b-c.c".
  EXPECT_EQ(names[2].rfind("_rd_count_F", 0), 0u);
}

// A library module is descrambled before carriage returns are dropped: a byte whose
// scrambled value is 13 is kept, a carriage return of the text is dropped.
TEST(ic_stream_test, descrambles_before_dropping_carriage_returns) {
  // Index 5 is set below to a value that scrambles to 13; index 6 is a real carriage return of the
  // text.
  std::vector<uint8_t> plain = {'[', 'v', ' ', '_', 'x', 0, '\r', '\n'};
  uint8_t counter = 6, wanted = 13;
  // The value is chosen so that the scrambler turns it into 13, which the ASSERT below confirms.
  plain[5] = static_cast<uint8_t>(wanted ^ counter ^ lpp_key[counter % 32]);  // the 6th byte scrambles to 13
  std::vector<uint8_t> scrambled = plain;
  lpp_scrambler().apply(scrambled.data(), scrambled.size());
  ASSERT_EQ(scrambled[5], 13);
  FILE *f = tmpfile();
  fwrite(scrambled.data(), 1, scrambled.size(), f);
  // These bytes lie past limit, so get() must return EOF before reaching them.
  fwrite("tail", 1, 4, f);
  rewind(f);
  ic_stream s;
  s.file = f;
  s.descramble = true;
  s.limit = static_cast<long>(scrambled.size());
  std::vector<int> read;
  for (int c; (c = s.get()) != EOF;) read.push_back(c);
  std::vector<int> expected(plain.begin(), plain.end());
  // Only the text's carriage return is dropped; the byte stored as 13 descrambles first and so is
  // kept.
  expected.erase(expected.begin() + 6);  // the text's own carriage return
  EXPECT_EQ(read, expected);
  fclose(f);
}

TEST_F(reader_test, equal_struct_tags_of_two_inputs_are_one_type) {
  // Every tag in common appears in both inputs, so each pair should resolve to one type.
  const char *common = "[s S1 `i 1 `*S1 1 ]\n[n S1 pair a next ]\n"
                       "[s S2 `uc 1 ]\n[n S2 . c ]\n"
                       "[s S3 :3 `uc 1 ]\n[n S3 bits f ]\n";
  // Stderr is captured to check the single line printed when S1's names are read again after it
  // has an alias.
  testing::internal::CaptureStderr();
  read({std::string(common) + "[s S4 `uc 1 ]\n[n S4 named c ]\n"
                              "[v _al_a `S1 1 e ]\n[v _al_c `S2 1 e ]\n[v _al_e `S3 1 e ]\n[v _al_g `S4 1 e ]\n",
        // the same three tags again, a bit-field of another width, a tag of another name
        std::string(common) + "[s S4 :4 `uc 1 ]\n[n S4 bits f ]\n[s S5 `uc 1 ]\n[n S5 other c ]\n"
                              "[v _al_b `S1 1 e ]\n[v _al_d `S2 1 e ]\n[v _al_f `S3 1 e ]\n"
                              "[v _al_w `S4 1 e ]\n[v _al_h `S5 1 e ]\n"
                              // a tag's names read again once it has an alias
                              "[n S1 pair a next ]\n"});
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(taken_messages(), std::vector<int>{});
  auto tag_of = [](const char *name) { return strip_qualifiers(key(name)->type)->tag; };
  EXPECT_EQ(tag_of("_al_b"), tag_of("_al_a"));  // through a member that points to its own tag
  EXPECT_EQ(tag_of("_al_d"), tag_of("_al_c"));  // anonymous tags
  EXPECT_EQ(tag_of("_al_f"), tag_of("_al_e"));  // equal bit-fields
  EXPECT_NE(tag_of("_al_w"), tag_of("_al_e"));  // another width
  EXPECT_NE(tag_of("_al_h"), tag_of("_al_g"));  // another tag name
  // This warning goes only to stderr; taken_messages above stays empty.
  EXPECT_EQ(err, "alias redefined: pair!\n");
}

}  // namespace
