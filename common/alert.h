// The numbered message system. A message is looked up by number in the message file
// (dat/en_msgs.txt), filtered by its per-number state, the warning level and the error
// limit, turned into one line (by fixed rules or by a template) and written to standard
// error or handed to a sink. It counts errors and warnings and stops the program on a
// fatal message or when too many errors arrive.
//
// Message file lines: "<number> <kind> <text>", kind f (fatal), e (error), m (message) or a
// signed number (a warning of that level); "#" starts a comment line. The texts are printf
// formats; `message` passes its arguments with their types, so a text that does not fit
// its arguments prints what it can and never reads a missing or mistyped argument.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <concepts>
#include <string>
#include <type_traits>

enum message_kind : int32_t {
  MSG_FATAL = 1,
  MSG_MESSAGE = 2,
  MSG_ERROR = 3,
  MSG_WARNING = 4,
  MSG_SUPPRESSED = 5,  // only produced by filtering
};

struct message_entry {
  message_kind kind;
  int32_t number;
  std::string text;
  int32_t level;  // warnings only
};

// One argument of a message, with its type kept.
struct msg_arg {
  enum type_t { INT, UINT, DOUBLE, STR, STR16, PTR } type;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
  const char *s = nullptr;
  const char16_t *w = nullptr;
  const void *p = nullptr;
};

template <class T> msg_arg make_msg_arg(const T &v) {
  msg_arg a{};
  if constexpr (std::is_enum_v<T>) {
    return make_msg_arg(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_same_v<T, bool>) {
    a.type = msg_arg::INT, a.i = v;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    a.type = msg_arg::INT, a.i = v;
  } else if constexpr (std::is_integral_v<T>) {
    a.type = msg_arg::UINT, a.u = v;
  } else if constexpr (std::is_floating_point_v<T>) {
    a.type = msg_arg::DOUBLE, a.d = v;
  } else if constexpr (std::is_same_v<T, std::string>) {
    a.type = msg_arg::STR, a.s = v.c_str();
  } else if constexpr (std::is_same_v<T, std::u16string>) {
    a.type = msg_arg::STR16, a.w = v.c_str();
  } else if constexpr (std::is_convertible_v<T, const char *>) {
    a.type = msg_arg::STR, a.s = v;
  } else if constexpr (std::is_convertible_v<T, const char16_t *>) {
    a.type = msg_arg::STR16, a.w = v;
  } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    a.type = msg_arg::PTR, a.p = v;
  } else if constexpr (requires { { v.c_str() } -> std::convertible_to<const char *>; }) {
    // another kept text type (a symbol's name): its characters, ended by a zero
    a.type = msg_arg::STR, a.s = v.c_str();
  } else {
    static_assert(sizeof(T) == 0, "unsupported message argument type");
  }
  return a;
}

// printf-style formatting against typed arguments: a conversion takes the next argument
// and shows it in the conversion's form where it can (a number for %s shows in decimal,
// a string for %d shows as the string); a missing argument shows nothing; %n writes nothing.
std::string format_msg_args(const char *format, const msg_arg *args, size_t count);

// Reports message `number` with its arguments. Returns 1 when it was shown, 0 when it was
// filtered out; does not return after a fatal message or when the error limit is passed.
int emit_message(int number, const msg_arg *args, size_t count);
int emit_message_once(int number, const msg_arg *args, size_t count);

template <class... A> int message(int number, const A &...args) {
  msg_arg list[sizeof...(A) + 1] = {make_msg_arg(args)...};
  return emit_message(number, list, sizeof...(A));
}

// As `message`, but at most once per place {number, current line, current file}.
template <class... A> int message_once(int number, const A &...args) {
  msg_arg list[sizeof...(A) + 1] = {make_msg_arg(args)...};
  return emit_message_once(number, list, sizeof...(A));
}

// Reports a text that is not in the message file. kind: "f" fatal, "e" error, "m" message,
// or a signed number (a warning of that level); either case. An error beyond the limit is
// not shown: "too many errors (n)" follows and the program stops.
int alert_report(int number, const char *kind, const char *format, ...) __attribute__((format(printf, 3, 4)));
// The same with number 0, after running the message hook.
int alert_report_text(const char *kind, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Raw lines through the message channel (no number, no position).
void message_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void message_vprintf(const char *format, va_list args);
// A continuation line built in pieces: the first piece starts it with a tab; final=1 ends it.
void message_append(int final, const char *format, ...) __attribute__((format(printf, 2, 3)));
void message_putc(int c);
void message_catf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void message_cat(const char *text);
int message_flush();

// Set-up.
void alert_init();
int open_msg_file(const char *path);  // 0 when it cannot be opened (the table stays)
int select_msg_language(int language_id);
std::string message_file_path();
int set_error_limit(int n);         // returns the old limit
int set_warning_level(int n);       // returns the old threshold
void set_warnings_fail(bool flag);  // warnings then count for have_errors
void use_message_templates(int level);
int message_template_level();
void set_message_formats(const char *error, const char *warning, const char *message);

// Where the current position comes from: the file name (re-register when it changes), a
// pointer to the line number, and pointers to the line start and the current position
// (for %c and the caret line). Any may be null.
void set_message_position(const char *file_name, const int *line, const char *const *line_start,
                          const char *const *position);
// The same for a program that keeps its text in 16-bit characters.
void set_message_position16(const char16_t *file_name, const int *line, const char16_t *const *line_start,
                            const char16_t *const *position);
// The source-line echo of the parser and the preprocessor: with it registered, an error,
// warning or fatal message inside the current line echoes the line and shows a caret.
void set_source_echo(void (*echo)(const char *line, const char *file));
void set_source_echo16(void (*echo)(const char16_t *line, const char16_t *file));

void set_message_sink(int (*sink)(const char *line));  // null: standard error
void set_message_hook(void (*hook)());                 // run before each message is shown

bool have_errors();
unsigned error_count();
unsigned warning_count();

// Counts, limits, per-number states and the places of message_once back to their state
// at start-up, the loaded message table kept: for a program run again in one process (the
// parser's fuzz target).
void alert_reset_run();

// Per-number message state, and what warning_control does with it. The first five are
// states of one number; the others act on the whole state (number unused).
enum warning_op : int {
  WC_AS_IS = 0,              // shown as the table says
  WC_HIDE = 1,               // a warning or plain message is not shown
  WC_AS_WARNING = 2,         // an error is shown as a warning
  WC_AS_ERROR = 3,           // a warning is shown as an error
  WC_HIDE_UNLESS_FATAL = 4,  // anything but a fatal message is not shown
  WC_PUSH = 5,               // push a copy of the state
  WC_POP = 6,                // back to the state pushed last
  WC_HIDE_WARNINGS = 7,      // every warning of the table hidden
  WC_CLEAR = 8               // every number back to WC_AS_IS
};
void warning_control(int number, int op);
// "12,34:off" hides 12 when a warning or message and 34 unless fatal; "0..." hides every
// warning.
void parse_warning_list(const char *text);

// The value of a -W<n>[!] option: a "!" anywhere makes warnings count as errors; the rest
// is a signed decimal number (message 393 when it is not). False when there is no number
// to take (a lone "!" is allowed and takes none).
bool read_warning_option(const char *rest, long *level);
// The same for the passes whose levels go no lower than -9: a lower one is refused with
// message 523 (and false).
bool read_warning_level(const char *rest, long *level);

// The message-file options that every pass accepts: --edf=<file>, --emax=<n> and
// --msgdisable=<list>. Returns true when arg was one of them.
bool alert_common_option(const char *arg);
