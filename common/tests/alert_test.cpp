// The message system keeps process-wide state, so every case runs in a forked child
// whose message lines go to a file that the parent then reads.
#include "alert.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "test_util.h"

namespace {

// Each line is a number, a kind and a text. The cases below use e as an error, f as fatal, m as a
// plain note, and digits as warning levels.
const char *const table =
    "# test messages\n"
    "10 e bad thing %s\n"
    "11 f cannot go on\n"
    "12 0 level zero warning %d\n"
    "13 -1 quiet warning\n"
    "14 m note %s at %u\n"
    "15 e system says %m\n"
    "34 e error thirty-four\n"
    "35 2 level two warning\n";

// A global, so the sink lambda can reach it without a capture.
std::string captured;  // in the child: where the sink writes

struct outcome {
  int status;
  std::string lines;
};

// Runs body in a forked child so the message system's state dies with it. The child clears the
// three format variables, sends every line to out.txt and loads the table; the parent reads that
// file after waitpid.
outcome isolated(const std::string &messages, const std::function<void()> &body) {
  scratch_dir d;
  write_file(d.file("msgs.txt"), messages);
  captured = d.file("out.txt");
  // Flushing before fork keeps buffered output from being written by both processes.
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    unsetenv("QVR_ERR_FORMAT");
    unsetenv("QVR_WARN_FORMAT");
    unsetenv("QVR_MSG_FORMAT");
    // Each line is appended and the file closed at once, since _exit below does not flush stdio
    // streams.
    set_message_sink([](const char *line) {
      FILE *f = fopen(captured.c_str(), "a");
      fputs(line, f);
      fclose(f);
      return 0;
    });
    open_msg_file(d.file("msgs.txt").c_str());
    body();
    // 3 marks a run with errors; the cases expecting 1 are stopped before this point by the
    // message system.
    _exit(have_errors() ? 3 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The status is -1 when the child did not exit normally, as after a crash.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(captured)};
}

}  // namespace

TEST(Messages, PlainLinesWithFileAndLine) {
  outcome o = isolated(table, [] {
    static int line = 7;
    set_message_position("main.c", &line, nullptr, nullptr);
    message(10, "here");
    message(12, 5);
    message(14, "n", 3u);
  });
  // Status 3 comes from error 10; the note shows no number and the warning ends in "(warning)".
  EXPECT_EQ(o.status, 3);
  EXPECT_EQ(o.lines,
            "main.c: 7: (10) bad thing here\n"
            "main.c: 7: (12) level zero warning 5 (warning)\n"
            "main.c: 7: note n at 3\n");
}

TEST(Messages, ErrorLimitShowsTheErrorThenStops) {
  outcome o = isolated(table, [] {
    set_error_limit(3);
    for (int i = 0; i < 5; i++) message(10, std::to_string(i));
  });
  // With a limit of 3 the fourth error is still shown, then the run stops with status 1.
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.lines,
            "(10) bad thing 0\n(10) bad thing 1\n(10) bad thing 2\n(10) bad thing 3\n"
            "too many errors (4)\n");
}

TEST(Messages, KindTextErrorsBeyondTheLimitAreNotShown) {
  outcome o = isolated(table, [] {
    set_error_limit(3);
    for (int i = 0; i < 5; i++) alert_report(99, "E", "raw %d", i);
  });
  EXPECT_EQ(o.status, 1);
  // Unlike message 10 above, the fourth error of kind "E" is counted but not shown.
  EXPECT_EQ(o.lines, "(99) raw 0\n(99) raw 1\n(99) raw 2\ntoo many errors (4)\n");
}

TEST(Messages, FatalStops) {
  outcome o = isolated(table, [] {
    message(11);
    message(10, "never");
  });
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.lines, "(11) cannot go on\n");
}

TEST(Messages, DisableListsWithAndWithoutOff) {
  outcome o = isolated(table, [] {
    parse_warning_list("12,34:OFF,10,11:off");
    message(12, 1);        // warning hidden
    message(34);           // error hidden by :off
    message(10, "shown");  // an error is not hidden by a plain number
    message(11);           // nor is a fatal message by :off
  });
  // :OFF and :off both hide error 34; neither kind of entry hides error 10 or fatal 11.
  EXPECT_EQ(o.lines, "(10) bad thing shown\n(11) cannot go on\n");
  o = isolated(table, [] {
    // "0" hides the warnings of levels 0 and 2, but not the note or the error.
    parse_warning_list("0");
    message(12, 1);
    message(35);
    message(14, "plain", 1u);
    message(10, "error");
  });
  EXPECT_EQ(o.lines, "note plain at 1\n(10) bad thing error\n");
}

TEST(Messages, WarningLevelsAndWarningsAsErrors) {
  outcome o = isolated(table, [] {
    message(13);
    set_warning_level(-1);
    message(13);
    set_warning_level(3);
    message(35);
  });
  EXPECT_EQ(o.status, 0);
  // Only the first message 13 appears: after the level changes, neither 13 nor 35 is shown.
  EXPECT_EQ(o.lines, "(13) quiet warning (warning)\n");
  o = isolated(table, [] {
    set_warnings_fail(true);
    message(12, 0);
  });
  // set_warnings_fail makes a lone warning give the error status 3.
  EXPECT_EQ(o.status, 3);
}

TEST(Messages, StateStack) {
  outcome o = isolated(table, [] {
    warning_control(10, WC_AS_WARNING);  // error shown as a warning
    message(10, "a");
    warning_control(0, WC_PUSH);
    warning_control(12, WC_AS_ERROR);  // warning shown as an error
    message(12, 1);
    // WC_POP restores the state saved by WC_PUSH, so 12 is a warning again.
    warning_control(0, WC_POP);
    message(12, 2);
  });
  EXPECT_EQ(o.lines, "(10) bad thing a (warning)\n(12) level zero warning 1\n(12) level zero warning 2 (warning)\n");
}

TEST(Messages, TemplatesAndTheirEnvironmentOverrides) {
  outcome o = isolated(table, [] {
    static int line = 4;
    static const char *text = "int x = 1;";
    static const char *pos = text + 6;
    set_message_position("a.c", &line, &text, &pos);
    use_message_templates(1);
    // Only the error format is given, so the warning and the note below keep the plain form.
    set_message_formats("%a|%f|%l|%c|%n|%s|%q%", nullptr, nullptr);
    message(10, "x");
    message(12, 9);
    message(14, "y", 2u);
    // The variable then overrides the format passed to set_message_formats.
    setenv("QVR_ERR_FORMAT", "E %n", 1);
    set_message_formats("ignored", nullptr, nullptr);
    message(10, "z");
  });
  EXPECT_EQ(o.lines,
            "unit test|a.c|4|6|10|bad thing x|q\n"
            "a.c: 4: (12) level zero warning 9 (warning)\n"
            "a.c: 4: note y at 2\n"
            "E 10\n");
}

TEST(Messages, OncePerPlace) {
  outcome o = isolated(table, [] {
    static int line = 1;
    set_message_position("f.c", &line, nullptr, nullptr);
    message_once(12, 1);
    message_once(12, 1);
    line = 2;
    // A new line number is a new place, so the third call is shown again.
    message_once(12, 1);
  });
  EXPECT_EQ(o.lines, "f.c: 1: (12) level zero warning 1 (warning)\nf.c: 2: (12) level zero warning 1 (warning)\n");
}

// A program that gives its position through the hook, just before a message is shown,
// gets one message per place as well.
TEST(Messages, OncePerPlaceGivenByTheHook) {
  outcome o = isolated(table, [] {
    static int line = 1;
    set_message_hook([] { set_message_position("h.c", &line, nullptr, nullptr); });
    message_once(12, 1);
    message_once(12, 1);
    line = 2;
    message_once(12, 1);
    set_message_hook(nullptr);
  });
  EXPECT_EQ(o.lines, "h.c: 1: (12) level zero warning 1 (warning)\nh.c: 2: (12) level zero warning 1 (warning)\n");
}

TEST(Messages, CaretLineAfterTheSourceEcho) {
  outcome o = isolated(table, [] {
    static int line = 3;
    static const char *text = "\tx = y +;\n";
    static const char *pos = text + 8;
    set_message_position("m.c", &line, &text, &pos);
    set_source_echo([](const char *l, const char *f) { message_printf("echo %s %.*s", f, 9, l); });
    message(10, "z");
    message(14, "plain", 1u);  // plain messages get no caret
  });
  // The character before the position is "+" at display column 14 (a tab, then 6 more).
  EXPECT_EQ(o.lines, "echo m.c \tx = y +;\n\t" + std::string(14, ' ') + "^ (10) bad thing z\nm.c: 3: note plain at 1\n");
}

TEST(Messages, MismatchedOrMissingArgumentsNeverCrash) {
  outcome o = isolated("1 e %s %s %d %n %p %.3f %lx %c\n2 e %d %s\n", [] {
    // A conversion without a fitting argument prints nothing: the first message 1 shows only 42,
    // and a bare message 1 shows only blanks.
    message(1, 42);
    message(2, "text", 7);
    message(1);
  });
  const std::string gaps(7, ' ');  // the blanks between the eight conversions stay
  EXPECT_EQ(o.lines, "(1) 42" + gaps + "\n(2) text 7\n(1) " + gaps + "\n");
}

TEST(Messages, SystemErrorTextForPercentM) {
  outcome o = isolated(table, [] {
    errno = ENOENT;
    message(15);
    errno = 0;
    // With errno 0, %m gives an empty text.
    message(15);
  });
  EXPECT_EQ(o.lines, "(15) system says No such file or directory\n(15) system says \n");
}

TEST(Messages, MalformedLinesAreReportedAndSkipped) {
  // An empty line, an unknown kind, a missing text and a number above 10000.
  outcome o = isolated("# fine\n\n5 x text\n6 e\n20000 e big\n7 e good %s\n", [] { message(7, "one"); });
  for (int line = 2; line <= 5; line++)
    EXPECT_NE(o.lines.find("Malformed error information on line " + std::to_string(line) + ", in file "),
              std::string::npos) << line;
  EXPECT_EQ(std::count(o.lines.begin(), o.lines.end(), '\n'), 5);
  EXPECT_NE(o.lines.find("(7) good one\n"), std::string::npos);
}

TEST(Messages, UnknownNumbersFallBackToTheEnglishFileThenToNoDescription) {
  outcome o = isolated(table, [] {
    message(141, "input", "x.c");
    message(9999);
  });
  // 141 is not in the table, so its text comes from the English file; 9999 is in neither and gets
  // no description.
  EXPECT_EQ(o.lines.substr(0, o.lines.find(':')), "(141) can't open input file \"x.c\"");
  EXPECT_NE(o.lines.find("(9999) An error, warning or message was generated, but no description is available\n"),
            std::string::npos);
  EXPECT_EQ(o.status, 3);
}

TEST(Messages, AppendedLinesStartWithATab) {
  outcome o = isolated(table, [] {
    message_append(0, "%s(%s) ", "a", "m1");
    message_append(1, "%s(%s) ", "b", "m2");
    message_printf("raw %d", 5);
  });
  // Appended parts collect on one line that starts with a tab and ends before the next message.
  EXPECT_EQ(o.lines, "\ta(m1) b(m2) \nraw 5\n");
}
