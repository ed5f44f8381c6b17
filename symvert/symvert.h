// symvert: the symbol and debug file reformatter.
//
//   symvert [options] input_files ... -okey [-okey ...] [output_file]
//
// Each input is probed against the format table (or taken as the -i format) and read into
// the one debug model (model.h); the model is completed once and then written once per
// requested output format. -d dumps the inputs instead, -c only identifies them. This
// header holds the run state, the format table and the small helpers the formats share.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// One format: what it can do with a stream. Every descriptor has all four operations; a
// format that cannot read, write or dump has one that does nothing (see formats.cpp).
struct format_desc {
  bool (*probe)(FILE *in);
  bool (*read)(FILE *in, const char *name);
  bool (*write)(FILE *out, const char *name);
  bool (*dump)(FILE *in);
  const char *display_name;
  const char *key;
  const char *extension;
  bool binary;
  bool built;  // false: listed by -l, refused (message 615) when asked for
};

// The fifteen formats in probing and listing order; a format is named by its 1-based
// position, 0 for none.
extern const format_desc format_table[];
extern const int format_count;
const format_desc &format_at(int number);
enum : int { FMT_OWN_SYMBOLS = 1, FMT_IHEX = 5, FMT_SREC = 6 };

enum : size_t {
  MAX_INPUTS = 128,
  MAX_OUTPUTS = 128,
  MAX_CODE_CLASSES = 62,
  MAX_PROCESSOR_NAME = 127,
  MAX_PROCESSOR_WORDS = 127,
};

struct output_request {
  int format = 0;
  std::string name;  // "" when none was given
};

struct run_state {
  std::vector<std::string> inputs;
  std::vector<output_request> outputs;
  int input_format = 0;    // -i, 0 for probing
  int current_format = 0;  // the format chosen for the input being read
  size_t current_input = 0;

  int verbosity = 0;
  bool identify_only = false;  // -c
  bool dump = false;           // -d
  bool fake_locals = false;    // -f
  bool fake_blocks = false;    // -k
  bool strip_underscore = false;  // -m
  bool strip_extensions = false;  // -e

  std::string processor;                     // -p name
  std::vector<std::string> processor_words;  // -p name,word,...
  std::vector<std::string> code_classes;     // -n
  bool have_pathspec = false;
  std::string pathspec_from, pathspec_to;
};
extern run_state run;

// The command line into `run` (options.cpp). Returns normally only when the run goes on.
void read_symvert_options(int argc, char **argv);

// Exact key first, then the one key that begins with the text; 602 empty, 603 ambiguous,
// 604 unknown (all stop the run). Returns the 1-based format number.
int lookup_format_key(const std::string &key);
// The format list of -l on standard error.
void list_formats();
// 615 (stops the run) when the format has no reader, writer or dump built yet.
void refuse_unbuilt_format(int number);

// The name each requested output is written to, in the order requested: the given name,
// else the previous output's (the first input's for the first) without its extension;
// a name without an extension gets the format's. No length limit.
std::vector<std::string> output_names();
std::string make_output_name(const std::string &given, const std::string &previous, const char *extension);

// Probes one stream: the -i format when one was given, else the first of `table` whose
// probe says yes; 0 when none does. The byte order is reset from -b before each probe.
int probe_input(FILE *in, const format_desc *table, int count);

// The phases of a run (reformat.cpp).
void read_inputs();
void write_outputs();

void verbose_log(const char *format, ...) __attribute__((format(printf, 1, 2)));
void hex_dump_lines(FILE *out, uint32_t address, unsigned per_line, const uint8_t *data, size_t count,
                    const char *address_format, bool ascii);
std::string apply_pathspec(const std::string &path);
const char *find_char_nocase(const char *text, int c);
const char *find_substring_nocase(const char *text, const char *part);
