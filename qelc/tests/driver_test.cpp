// The interrupt path of the driver: the handler removes the temporary names and the
// registered files, and ends with status 2; a driver started with SIGINT ignored keeps
// ignoring it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../common/tests/test_util.h"
#include "driver.h"

namespace {

// Runs body in a child process; returns its wait status.
template <class F> int in_child(F body) {
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(Interrupt, RemovesTheDriversFilesAndEndsWithStatus2) {
  scratch_dir dir;
  scoped_env temp("TEMP", dir.path.c_str());
  std::string kept = dir.file("startup.as");
  int status = in_child([&] {
    install_interrupt_handler(nullptr, nullptr);
    write_file(kept, "x");
    add_to_delete_list(kept);
    raise(SIGINT);
    _exit(7);  // not reached
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(system(("test -z \"$(ls -A '" + dir.path + "')\"").c_str()), 0) << "files left behind";
}

TEST(Interrupt, NodelKeepsTheFiles) {
  scratch_dir dir;
  scoped_env temp("TEMP", dir.path.c_str());
  int status = in_child([&] {
    install_interrupt_handler(nullptr, nullptr);
    keep_driver_files(true);
    raise(SIGINT);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(system(("test -z \"$(ls -A '" + dir.path + "')\"").c_str()), 0);
}

TEST(Interrupt, AnIgnoredInterruptStaysIgnored) {
  scratch_dir dir;
  scoped_env temp("TEMP", dir.path.c_str());
  int status = in_child([&] {
    signal(SIGINT, SIG_IGN);
    install_interrupt_handler(nullptr, nullptr);
    raise(SIGINT);
    _exit(5);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 5);
}

}  // namespace
