// The files a program writes, made safe for the user's files, and the opening of inputs.
//
// - An output that is one of the inputs (same device and inode, so "./a.c" and a symbolic
//   link count) is refused with message 398 before any output is created.
// - A regular file, or a name that does not exist yet, is written to a new temporary file
//   in the target's own folder (a symbolic link is followed to the file it names) and put
//   in place by rename only after every write and the close succeeded. A run that fails or
//   stops leaves the old file as it was: only the temporary file goes.
// - An existing output that may not be written (read-only, for a superuser too: no write
//   permission for anyone) is refused as fopen would refuse it.
// - An existing output that is not a regular file (a device such as /dev/stdout, a pipe)
//   is opened and written in place; it is never replaced or removed.
// - Every write is checked at the close; a failure is a message that names the file, and
//   the caller gives status 1 (a false result).
// - An input that is a folder is "can't open ... file": "Is a directory".
#pragma once
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

// Stops the program (message 398) when one of `outputs` is the same file as one of
// `inputs`. Empty names and names that do not exist are skipped.
void refuse_outputs_that_are_inputs(const std::vector<std::string> &inputs, const std::vector<std::string> &outputs);
bool same_file(const std::string &a, const std::string &b);

// Opens an input file; a folder fails with EISDIR. On failure: message `number` (141, or
// a program's own can't-open number) with `what` ("input", "library", ...) and nullptr.
FILE *open_input_file(const std::string &path, const char *what, const char *mode = "rb", int number = 141);
bool open_input_as_stdin(const std::string &path, const char *what, int number = 141);

// Opens output `path` for writing as described above. On failure: message `number` (141,
// or a program's own can't-create number) with `what` ("output", "listing", "map", ...)
// and nullptr; nothing is created or changed.
FILE *open_output_file(const std::string &path, const char *what, const char *mode = "wb", int number = 141);
// The same with no message on failure, errno telling why: for a program whose message of
// it takes other arguments. `what` names the file in the messages of its writes.
FILE *open_output_file_unreported(const std::string &path, const char *what, const char *mode = "wb");
// The same with standard output as the stream (for programs that write through stdout).
bool open_output_as_stdout(const std::string &path, const char *what, const char *mode = "wb", int number = 141);

// Flushes and closes an output and puts it in place. False, with a message naming the
// file, when a write, the close or the rename failed; the old file is then unchanged.
// A stream not opened here (standard output as the program found it) is checked and closed.
bool close_output_file(FILE *f);
// Closes several outputs of one run (null ones are skipped) and puts them in place only
// when every one of them was written whole; otherwise none of them.
bool close_output_files(std::initializer_list<FILE *> files);
// Closes every output still open as one run's files (close_output_files): for a program
// that puts its files in place at its end.
bool close_open_output_files();
// Closes an output and forgets it: the temporary file is removed, the target unchanged.
void discard_output_file(FILE *f);
// Discards every output not yet closed (also done at exit): for a failed run.
void discard_output_files();
// Async-signal-safe removal of the temporary files of the open outputs.
void remove_output_temps_now();

// The name an open output was opened with ("" for a stream not opened here).
std::string output_file_name(FILE *f);
