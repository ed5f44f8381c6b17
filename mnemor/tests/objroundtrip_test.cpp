// An object that mnemor writes, read back record by record through the object module,
// decoded into its structures and encoded again, is the same file byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "objformat.h"

namespace {

// Binary mode keeps every byte unchanged, so the byte-for-byte comparison is exact.
std::string slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each program is assembled for its chip. Every record is decoded and re-encoded with the module's
// map, written out, and compared with the assembler's file.
TEST(ObjRoundTrip, MnemorObjectsSurviveReadDecodeEncodeWrite) {
  const char *programs[][2] = {{"qel14_program/prog14.as", "Q14A"},
                               {"qel12_program/prog12.as", "Q12A"},
                               {"qel14e_program/prog14e.as", "Q14EA"},
                               {"startup/startup14e.as", "Q14EA"}};
  // One directory serves every program, and a.obj and b.obj are overwritten each time round.
  char dir[] = "/tmp/mnemor-rt.XXXXXX";
  std::string d = mkdtemp(dir);
  for (const auto &p : programs) {
    std::string obj = d + "/a.obj", copy = d + "/b.obj";
    std::string cmd = std::string(MNEMOR_PATH) + " --chip=" + p[1] + " -C" CHIPDB_PATH " -o" + obj + " " +
                      E2E_DIR "/" + p[0];
    ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
    FILE *in = fopen(obj.c_str(), "rb");
    object_module m;
    ASSERT_TRUE(read_module(in, m)) << p[0];
    // read_module must consume the whole file, so a leftover byte means data that no record
    // covered.
    EXPECT_EQ(fgetc(in), EOF);
    fclose(in);
    object_module again;
    // Copying the map lets write_module and encode_record use the same map that decoding used.
    again.map = m.map;
    for (const object_record &r : m.records) {
      obj_decoded dec;
      ASSERT_TRUE(decode_record(r, m.map, dec)) << p[0] << ": " << record_type_name(r.type);
      again.records.push_back(encode_record(dec, m.map));
    }
    FILE *out = fopen(copy.c_str(), "wb");
    ASSERT_TRUE(write_module(out, again));
    fclose(out);
    EXPECT_EQ(slurp(obj), slurp(copy)) << p[0];
  }
  system(("rm -rf " + d).c_str());
}

}  // namespace
