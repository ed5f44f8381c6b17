/*
 * Tests the registry module: install directories taken either from the program's location or from
 * a registry file named by QELC_REGISTRY, product values read and written in that file, and the
 * version banner. Each test points QELC_REGISTRY at its own path through scoped_env, so no test
 * sees another's settings.
 */
#include "registry.h"

#include <gtest/gtest.h>

#include "osdep.h"
#include "test_util.h"

TEST(Registry, InstallDirIsTheParentOfTheProgramsFolder) {
  // With no registry file, the install directory is two levels above the program path.
  scoped_env r("QELC_REGISTRY", "/nonexistent/registry");
  std::string top = path_dir(path_dir(program_path()));
  EXPECT_EQ(install_dir(DIR_INSTALL), top);
  EXPECT_EQ(install_dir(DIR_DAT), top + "/dat");
  EXPECT_EQ(install_path(DIR_DAT, "en_msgs.txt"), top + "/dat/en_msgs.txt");
  EXPECT_TRUE(file_exists(install_path(DIR_DAT, "en_msgs.txt")));
  // An absolute name is returned as given, without the directory.
  EXPECT_EQ(install_path(DIR_DAT, "/abs/x.ini"), "/abs/x.ini");
}

TEST(Registry, ValuesFromTheFileAndSetup) {
  scratch_dir d;
  scoped_env r("QELC_REGISTRY", d.file("cfg/registry").c_str());
  uint32_t id = 0;
  // A registry file that does not exist yet reports the value as not found, not as an error.
  EXPECT_EQ(product_get_dword("language", &id), REG_NOT_FOUND);
  EXPECT_EQ(set_install_dir("/opt/qelc"), 0);
  EXPECT_EQ(install_dir(DIR_BIN), "/opt/qelc/bin");
  EXPECT_EQ(product_set_dword("language", 7), 0);
  EXPECT_EQ(product_get_dword("language", &id), REG_OK);
  EXPECT_EQ(id, 7u);
  // A string where a number is expected is error 160, so the caller keeps its default.
  product_set_string("language", "German");
  EXPECT_EQ(product_get_dword("language", &id), REG_WRONG_KIND);
  scoped_env h("QELC_HOME_TEST", "/home/q");
  // ${NAME} in a stored directory is replaced by that environment variable.
  product_set_string("instdir", "${QELC_HOME_TEST}/qelc");
  EXPECT_EQ(install_dir(DIR_LIB), "/home/q/qelc/lib");
}

// Lines that end in CR LF, comments, lines without "=" and a last line without its
// newline are read as written by hand.
TEST(Registry, HandWrittenFile) {
  scratch_dir d;
  const std::string path = d.file("registry");
  // The line starting with '#' is ignored, so the last line's language=5 is the value read.
  write_file(path, "#language=3\r\nnot a value\ninstdir=/opt/q\r\nlanguage=5");
  scoped_env r("QELC_REGISTRY", path.c_str());
  uint32_t id = 0;
  EXPECT_EQ(product_get_dword("language", &id), REG_OK);
  EXPECT_EQ(id, 5u);
  EXPECT_EQ(install_dir(DIR_BIN), "/opt/q/bin");
}

TEST(Registry, VersionBanner) {
  testing::internal::CaptureStdout();
  print_version();
  std::string out = testing::internal::GetCapturedStdout();
  // The banner starts with a newline and uses tab-separated fields; the component is
  // component_word from the test program.
  EXPECT_EQ(out.rfind("\nProduct:\tQELC\nComponent:\tunit test\nVersion:\t", 0), 0u) << out;
  EXPECT_NE(out.find("\nBuild date:\t"), std::string::npos);
  // The release field is empty and is followed directly by the build number line.
  EXPECT_NE(out.find("\nRelease:\t\nBuild number:\t"), std::string::npos);
}
