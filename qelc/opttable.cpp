// The driver's option table: one row per option or step, in processing order (highest
// order first, compared unsigned; rows of equal order run in the order they stand here),
// the keyword tables of the keyword options and the help records that --help prints.
#include "driver.h"
#include "options.h"

namespace {

// ---- keyword tables (writable: the default marks follow the driver's defaults) ----

option_keyword ide_keywords[] = {
    {1, "corvide", "Quorvane Software CORVIDE", nullptr, 0, 0},
    {2, "tolvane", "Nelvora TOLVANE", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// Every row holds a distinct single bit, and the values need not rise with row position: 0x40
// stands before the 0x8 row. The debugger row in option_table is KIND_KEYWORD_ONE, and the row
// valued 1 carries KEYWORD_DEFAULT.
option_keyword debugger_keywords[] = {
    {1, "none", "no debugger", nullptr, KEYWORD_DEFAULT, 0},
    {2, "zedo;zedo1", "TOLVANE ZEDO", nullptr, 0, 0},
    {4, "zedo2", "TOLVANE ZEDO2", nullptr, 0, 0},
    {0x40, "zedo3", "TOLVANE ZEDO3", nullptr, 0, 0},
    {8, "qelkit2", "TOLVANE QelKit 2", nullptr, 0, 0},
    {0x10, "qelkit3", "TOLVANE QelKit 3", nullptr, 0, 0},
    {0x20, "truprobe", "TOLVANE TRU PROBE", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// Builds one warning-level row from a single token. LEVEL(-3) becomes {0xFFFFFFFD, "-3", "Level
// -3", nullptr, 0, 0}. The cast wraps the negative level into the unsigned value field, while
// stringizing builds both the keyword and the description from the same token.
#define LEVEL(n) {static_cast<uint32_t>(n), #n, "Level " #n, nullptr, 0, 0}
// Level 0 is written out by hand rather than through LEVEL so that it can carry KEYWORD_DEFAULT.
// The negative rows hold wrapped values, which print_option_state turns back into signed numbers.
option_keyword warn_keywords[] = {
    LEVEL(-9), LEVEL(-8), LEVEL(-7), LEVEL(-6), LEVEL(-5), LEVEL(-4), LEVEL(-3), LEVEL(-2), LEVEL(-1),
    {0, "0", "Level 0", nullptr, KEYWORD_DEFAULT, 0},
    LEVEL(1), LEVEL(2), LEVEL(3), LEVEL(4), LEVEL(5), LEVEL(6), LEVEL(7), LEVEL(8), LEVEL(9),
    {0, nullptr, nullptr, nullptr, 0, 0},
};
#undef LEVEL

// The values 1, 0x10, 2, 4 and 8 are distinct bits because summary is a KIND_KEYWORD_SET row, so
// several keywords can be combined. Only the row valued 2 is marked default, and 2 is also the
// value set_option_defaults gives ID_SUMMARY.
option_keyword summary_keywords[] = {
    {1, "psect", "Displays memory psect usage", nullptr, 0, 0},
    {0x10, "class", "Displays memory class usage", nullptr, 0, 0},
    {2, "mem", "Displays overall memory usage", nullptr, KEYWORD_DEFAULT, 0},
    {4, "hex", "Displays HEX file usage", nullptr, 0, 0},
    {8, "file", "Summary information is put into a file as well as on screen", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// The four rows hold distinct bits, but the addrqual row is KIND_KEYWORD_ONE. Only the row valued
// 1 carries KEYWORD_DEFAULT.
option_keyword addrqual_keywords[] = {
    {1, "ignore", "address space qualifiers are ignored", nullptr, KEYWORD_DEFAULT, 0},
    {2, "request", "address space qualifiers treated as hints", nullptr, 0, 0},
    {4, "require", "address space qualifiers treated as requirement", nullptr, 0, 0},
    {8, "reject", "address space qualifiers are not permitted", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// Maps level n to the single bit 0x100 shifted left by n minus 1. Level 1 is 0x100, level 5 is
// 0x1000 and level 9 is 0x10000, so the nine levels occupy bits 8 to 16 of the word.
#define OPT_LEVEL(n, flags) {0x100u << ((n) - 1), #n, "level " #n, nullptr, flags, 0}
// opt is a KIND_KEYWORD_SET row, so a level bit can stand with the named rows below it. Of these
// rows, only level 9, asm and space carry KEYWORD_DEFAULT.
option_keyword opt_keywords[] = {
    OPT_LEVEL(1, 0), OPT_LEVEL(2, 0), OPT_LEVEL(3, 0), OPT_LEVEL(4, 0), OPT_LEVEL(5, 0),
    OPT_LEVEL(6, 0), OPT_LEVEL(7, 0), OPT_LEVEL(8, 0), OPT_LEVEL(9, KEYWORD_DEFAULT),
    {OPT_ASM, "asm", "Optimize asm code generated from C", nullptr, KEYWORD_DEFAULT, 0},
    {OPT_ASMFILE, "asmfile", "Optimize assembler files", nullptr, 0, 0},
    {OPT_SPEED, "speed", "Favor code generation for speed over space", nullptr, 0, 0},
    {OPT_SPACE, "space", "Favor code generation for space over speed", nullptr, KEYWORD_DEFAULT, 0},
    {OPT_DEBUG, "debug", "Favor accurate debug over optimization", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};
#undef OPT_LEVEL

// Row order does not follow value order; for example, 0x4000 stands before 0x400 and 0x1000. The
// row valued 0x1000 is the only one marked KEYWORD_DEFAULT, and 0x1000 is also what
// set_option_defaults gives ID_OUTPUT.
option_keyword output_keywords[] = {
    {1, "intel;inhx32", "Intel Hex", nullptr, 0, 0},
    {2, "tek;tektronic", "Tektronic Hex", nullptr, 0, 0},
    {4, "aahex", "American Automation Hex", nullptr, 0, 0},
    {8, "mot;motorola;s19", "Motorola Hex", nullptr, 0, 0},
    {0x10, "ubrof", "UBROF", nullptr, 0, 0},
    {0x20, "bin;binary", "Binary", nullptr, 0, 0},
    {0x4000, "elf", "ELF/DWARF", nullptr, 0, 0},
    {0x400, "cod", ".COD", nullptr, 0, 0},
    {0x1000, "ncof;ncoff;nqcoff", "Nelvora QEL COFF", nullptr, KEYWORD_DEFAULT, 0},
    {0x800, "cof;coff", "Common Object File Format", nullptr, 0, 0},
    {OUT_LIB, "lib", "library file", nullptr, 0, 0},
    {OUT_LPP, "lpp", "p-code library file", nullptr, 0, 0},
    {0x800000, "inhx032", "Intel Hex, extend address zero", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// Neither row here carries KEYWORD_DEFAULT, unlike the double table that follows.
option_keyword char_keywords[] = {
    {1, "unsigned", "char type is unsigned", nullptr, 0, 0},
    {2, "signed", "char type is signed", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// SIZE_24 is the marked default, matching the SIZE_24 that set_option_defaults gives ID_DOUBLE.
option_keyword double_keywords[] = {
    {SIZE_24, "24", "Double type is 24-bits", nullptr, KEYWORD_DEFAULT, 0},
    {SIZE_32, "32", "Double type is 32-bits", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// Unlike the double table, this one adds FLOAT_DOUBLE and marks no row as default.
option_keyword float_keywords[] = {
    {FLOAT_DOUBLE, "double", "Float type the same as double", nullptr, 0, 0},
    {SIZE_24, "24", "Float type is 24-bits", nullptr, 0, 0},
    {SIZE_32, "32", "Float type is 32-bits", nullptr, 0, 0},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// Seven rows carry KEYWORD_DEFAULT; resetbits, download and oscval do not. The oscval row is the
// only keyword row in this file with a target buffer, drv.oscval, with sizeof drv.oscval as its
// last field.
option_keyword runtime_keywords[] = {
    {1, "init", "Initialization of data psects", nullptr, KEYWORD_DEFAULT, 0},
    {2, "clear", "Clearing of bss psects", nullptr, KEYWORD_DEFAULT, 0},
    {RUNTIME_CLIB, "clib", "Link in C Libraries", nullptr, KEYWORD_DEFAULT, 0},
    {RUNTIME_KEEP, "keep", "Keep generated assembly runtime startup and program code", nullptr, KEYWORD_DEFAULT, 0},
    {0x10000, "osccal", "Initialize the oscillator with the oscillator constant", nullptr, KEYWORD_DEFAULT, 0},
    {0x20000, "resetbits", "Preserve Power-down & Time-out status bits at start up", nullptr, 0, 0},
    {0x40000, "download", "Compile a program that will be installed via a bootloader", nullptr, 0, 0},
    {0x100000, "stackwarn", "Issue a warning on calls to functions that may overflow the stack", nullptr,
     KEYWORD_DEFAULT, 0},
    {0x200000, "stackcall", "Function calls use stack while available, then use lookup table", nullptr,
     KEYWORD_DEFAULT, 0},
    {0x400000, "oscval", "Set the internal clock oscillator calibration value.", drv.oscval, 0, sizeof drv.oscval},
    {0, nullptr, nullptr, nullptr, 0, 0},
};

// ---- help records ----

const char errformat_specifiers[] = "\t%f  Filename\n\t%l  Line number\n\t%n  Message number\n\t%c  Column number\n";

// Each help record pairs a short title with a longer body. The embedded \n and \t characters lay
// out the body as it is printed.
const option_help help_lang = {"Specify Language",
    "Specify which language the compiler should use for error, warning and advisory messages.\n"
    "Choose from English (en), French (fr) or German (de)."};
// The body shows the accepted form with DIR as a placeholder. The row for setup is OPTL | STOP, so
// the argument is declared optional in the table even though the text gives only the form with it.
const option_help help_setup = {"Setup the product",
    "This option sets up the compiler after installation.\nIt has the form:\n\n\t--setup=DIR\n\n"
    "where DIR is the installation location of the compiler."};
const option_help help_ide = {"Set development environment",
    "This option is intended for use by integrated development environments.\n"
    "The compiler will adjust error formats and associated behaviour according to\nthe IDE in use."};
const option_help help_debugger = {"Set debugger environment",
    "This option is intended for use for compatibility with debuggers.\n"
    "The compiler will adjust debugging formats and associated behaviour according to\nthe debugger requested."};
const option_help help_E = {"Redirect compile errors",
    "This option redirects compile errors to the specified file. If the first\n"
    "character of the argument is +, the errors are appended to the file rather\nthan overwriting it."};
const option_help help_Q = {"Quiet mode",
    "This option suppresses the banner and any summary information that the\ncompiler usually prints."};
// The help row is OPTL | STOP, which matches this text: a bare --help lists everything, and an
// argument narrows the listing to one option.
const option_help help_help = {"Help",
    "Shows the list of available options.\nHelp for a specific option can be obtained by specifying an argument."};
const option_help help_msgdisable = {"Disable warning messages",
    "This option takes a comma-separated list of message numbers and disables those\nwhich correspond to warnings."};
// The three format texts are std::string objects built during static initialization by joining a
// lead-in, the shared specifier list and one closing %s line. They stand above the records that
// take their c_str(), because namespace-scope objects in one file are initialized in the order
// they appear.
const std::string errformat_text = std::string(
    "This option allows the custom formatting of compile errors.\n"
    "It takes the form of a printf-style format string in which you can use the\nfollowing specifiers:\n\n") +
    errformat_specifiers + "\t%s  Error string";
const std::string warnformat_text = std::string(
    "This option allows the custom formatting of compile warnings.\n"
    "It takes the form of a printf-style format string in which you can use the\nfollowing specifiers:\n\n") +
    errformat_specifiers + "\t%s  Warning string";
const std::string msgformat_text = std::string(
    "This option allows the custom formatting of compiler messages which\n"
    "are not errors or warnings. It takes the form of a printf-style format\n"
    "string in which you can use the following specifiers if appropriate:\n\n") +
    errformat_specifiers + "\t%s  Message string";
// The record keeps the pointer returned by c_str(). That pointer stays valid because
// errformat_text is const, never changes, and lives for the whole program.
const option_help help_errformat = {"Error format", errformat_text.c_str()};
// Same arrangement as the error record, using warnformat_text.
const option_help help_warnformat = {"Warning format", warnformat_text.c_str()};
// Same arrangement again, using msgformat_text.
const option_help help_msgformat = {"Message format", msgformat_text.c_str()};
const option_help help_html = {"Generate HTML resource files",
    "This option is used to generate HTML files that contain useful information\n"
    "relating to the build process. The file index.html is the main page."};
const option_help help_V = {"Verbose mode",
    "This option is used to display the command lines used to invoke each of the\ncompiler passes."};
// The text names level 0 as the default, matching the row in warn_keywords that carries
// KEYWORD_DEFAULT, and lower numbers mean more warnings.
const option_help help_warn = {"Warning level",
    "This option is used to set the compiler warning level. The warning level\n"
    "determines how picky the compiler is about dubious type conversions and\nconstructs.\n"
    "The default is level 0, and lower levels (e.g. -1) give more warnings."};
const option_help help_summary = {"Summary options", "This option is used to configure the summary information printed."};
const option_help help_chipinfo = {"Chip information",
    "This option prints a list of the supported chips along with some auxiliary\ninformation for each chip."};
const option_help help_ver = {"Version information",
    "This option prints the version banner of the compiler and stops."};
const option_help help_memmap = {"Display memory map",
    "Print a memory usage map constructed from the information in the given map file.\n"
    "The argument is the map file to read, e.g --memmap=xx.map"};
// getoption and setoption share one form, APP then a filename separated by a comma. Both rows are
// REQ at order 2000.
const option_help help_getoption = {"Get advanced options",
    "This option is used to retrieve the configurable option set for a compiler pass\n"
    "according to the current command line options. It takes the form:\n\n\t--getoption=APP,filename\n\n"
    "where APP is the application (eg. \"joinor\"), and filename is the file to\nwhich the options will be written."};
const option_help help_setoption = {"Set advanced options",
    "This option is used to override the configurable option set for a compiler pass\n"
    "according to the current command line options. It takes the form:\n\n\t--setoption=APP,filename\n\n"
    "where APP is the application (eg. \"joinor\"), and filename is the file from\nwhich the options will be read."};
const option_help help_chip = {"Select processor",
    "This option selects the processor target for compilation. A list of available\n"
    "processors can be obtained by using the chipinfo option."};
const option_help help_errors = {"Maximum number of errors",
    "This option sets the maximum number of errors the compiler will display\nbefore stopping."};
// Ranges in the examples are hexadecimal low-high pairs. The word default keeps the chip's own
// ROM, and a leading dash reserves a range, so -7F0-7FF covers 0x10 addresses, the 16 bytes the
// text mentions.
const option_help help_rom = {"Specify ROM ranges",
    "The compiler initially knows about on-chip ROM only. If external ROM is available\n"
    "then this can be specified via this option. Areas of on-chip ROM that must be\n"
    "reserved can also be listed. Examples:\n"
    "--rom=0-7FF,1000-1FFF    ignore on-chip ROM, use only specified ranges;\n"
    "--rom=default,3000-3FFF  use default on-chip ROM, plus an additional range;\n"
    "--rom=default,-7F0-7FF   use default ROM, but reserve 16 bytes at 7F0."};
// The RAM examples follow the same low-high hexadecimal form as ROM. -F0-FF again spans 0x10
// addresses.
const option_help help_ram = {"Specify RAM ranges",
    "The compiler initially knows about on-chip RAM only. If external RAM is available\n"
    "then this can be specified via this option. Areas of on-chip RAM that must be\n"
    "reserved can also be listed. Examples:\n"
    "--ram=0-FF,1000-1FFF    ignore on-chip RAM, use only specified ranges;\n"
    "--ram=default,1000-10FF  use default on-chip RAM, plus an additional range;\n"
    "--ram=default,-F0-FF   use default ROM, but reserve 16 bytes at F0."};
// The row for C is KIND_SET_ONE into drv.stop_at_object, which print_option_state reports as the
// -C flag.
const option_help help_C = {"Compile to object file",
    "This option is used to halt compilation after generating an object file.\n"
    "It is frequently used when compiling multiple source files using a \"make\"\n"
    "utility. If multiple source files are specified, each will be compiled to\na separate .obj file."};
const option_help help_G = {"Generate symbolic debug information",
    "This option generates a source level symbol file for use with debuggers and\n"
    "simulators. If this option is absent, or no filename is given, the symbol file\n"
    "will have the same base name as the output file, and an extension of .SYM.\n"
    "An argument of \"off\" will disable generation of symbolic debug information."};
const option_help help_pass1 = {"Produce Quorvane intermediate P-code",
    "This option is used to generate p-code intermediate files (.parsel file)\n"
    "from the parser, then stop compilation. Such a file needs to be generated\n"
    "if creating a p-code library file. It also frequently used when compiling\n"
    "multiple source files using a \"make\" utility. If multiple source files\n"
    "are specified, each will be compiled to a separate .parsel file."};
const option_help help_S = {"Compile to assembler",
    "This option is used to halt compilation after generating an assembler file.\n"
    "If multiple source files are specified, each will be compiled to a separate\n.as file."};
const option_help help_pre = {"Preprocess only",
    "This option is used to generate pre-processed C source files with the\n"
    "extension .PRE. It may be useful to ensure that macros expand as expected.\n"
    "This option will also create C source files which do not require any\nseparate header files."};
const option_help help_cr = {"Generate cross reference file",
    "This option will produce a cross reference listing. If the file argument is\n"
    "omitted, the \"raw\" cross reference information will be left in a temporary\n"
    "file, leaving the user to run the \"xindex\" utility. If a filename is supplied,\n"
    "this utility will be invoked to produce a cross reference listing file. If\n"
    "multiple source files are to be included in the cross reference listing, all\n"
    "must be compiled and linked in the one command."};
// noexec is KIND_SET_ONE into drv.noexec, which print_option_state lists as --noexec among the
// flags.
const option_help help_noexec = {"Do not execute",
    "This option is used to avoid executing any of the compiler passes. It is\n"
    "useful in particular with the -V option to achieve an idea of what the\n"
    "compiler will do without actually performing it."};
const option_help help_echo = {"Echo command line",
    "Echo the full command line before processing it.\nHandy for debugging IDE integration."};
const option_help help_nodel = {"Do not remove temporary files",
    "This option will prevent the compiler removing any temporary files it\nmay have created during compilation"};
const option_help help_asmlist = {"Generate assembler listing",
    "This option is used to generate an assembler .LST file for each compilation.\n"
    "The list file shows both the original C code, and the generated assembler\n"
    "code including the corresponding binary code. The listing file will have\n"
    "the same name as the source file, and a file type extension of .LST."};
const option_help help_shroud = {"Shroud (obfuscate) generated parsel files",
    "This option is intended for use when generating intermediate-code libraries (.lpp files)\n"
    "for distribution, when it is desired to conceal the original source code.\n"
    "Line numbers are suppressed from the .parsel files, and local symbols are replaced with\n"
    "generated names like '_123'"};
const option_help help_time = {"Report compilation times",
    "This option will produce a summary of the time used for various\nstages of compilation"};
const option_help help_proto = {"Generate function prototypes",
    "This option generates a prototype file for each given source file, holding\n"
    "both ANSI and K&R style declarations of all its functions. Each prototype\n"
    "file is named after its source file, with the extension .pro, and can be\n"
    "included in a header file."};
const option_help help_scandep = {"Scan for dependencies",
    "This option is used to scan for preprocessor dependencies and output a\n"
    "resulting .DEP file with the filenames on which the file depends."};
// The row only declares N as KIND_DECIMAL into drv.ident_length, which print_option_state shows
// under N.
const option_help help_N = {"Identifier length",
    "This option allows the C identifier length to be increased from the default\n"
    "value of 31. Valid sizes are from 32 to 255."};
const option_help help_O = {"Output file",
    "This option sets the basename of the output file. Otherwise the output file\n"
    "will be named after the first source or object file.\n"
    "This option will not change the filetype (extension) of any generated files"};
const option_help help_outdir = {"Output directory",
    "This option is used to specify a directory in which to place output files.\n"
    "Otherwise the current working directory is used."};
const option_help help_objdir = {"Object files directory",
    "This option specifies a directory for object files and other generated intermediate files.\n"
    "Otherwise the current working directory is used."};
const option_help help_P = {"Preprocess assembler",
    "This option causes assembler files to be pre-processed before assembling."};
const option_help help_strict = {"Strict ANSI keywords",
    "This option is used to enable strict ANSI conformance of all special keywords.\n"
    "If this option is used, special keywords have a double underscore prepended\n"
    "so as to strictly conform to the ANSI standard."};
const option_help help_X = {"Strip local symbols",
    "This option is used to strip local symbols from any files compiled, assembled,\n"
    "or linked. Only global symbols will remain in any object files or symbol files\nproduced."};
const option_help help_addrqual = {"Specify address space qualifier handling",
    "Architecture-specific address space qualifiers can be ignored, treated as hints,\n"
    "strictly enforced, or disallowed."};
// opt is a keyword-set row, so the levels and named choices in opt_keywords can be combined in one
// word.
const option_help help_opt = {"Optimization options",
    "This option controls what compiler optimizations will be used when compiling your code.\n"
    "The default is to use a high level of optimization."};
const option_help help_output = {"Output formats", "This option is used to configure the output format(s) required."};
const option_help help_char = {"Default character type (defunct)",
    "This option is used to set the default type of \"char\"."};
const option_help help_double = {"Size of double type", "This adjusts the size of the \"double\" data type."};
// Only the text states the rule that double is at least as large as float. Within this file the
// two rows are read independently into drv.double_type and drv.float_type.
const option_help help_float = {"Size of float type",
    "This adjusts the size of the \"float\" data type.\n"
    "The size of double will always be greater than or equal to the size of float."};
// The L row is OPTL in the table, although the text describes passing one option that begins with
// a dash.
const option_help help_L = {"Set linker option",
    "This option passes one extra option, which must begin with a dash, directly to\n"
    "the linker. This is useful when linking code that needs extra program\nsections (psects)."};
const option_help help_runtime = {"Run-time options", "This option is used to configure specific run-time requirements."};
const option_help help_D = {"Define preprocessor symbol",
    "This option is used to define a preprocessor macro on the command line, exactly\n"
    "as if it had been defined using a #define directive in the source code. The\n"
    "option takes one of two forms:\n\n\t-Dmacro\n\t-Dmacro=text"};
const option_help help_I = {"Specify include path",
    "This option is used to specify an additional directory to use when searching\n"
    "for header files which have been included using the #include directive.\n"
    "It may be used multiple times if multiple directories are to be searched."};
const option_help help_U = {"Undefine preprocessor symbol",
    "This option is the inverse of the -D option and is used to undefine predefined\n"
    "macros. This option takes the form:\n\n\t-Umacro"};
const option_help help_M = {"Generate map file",
    "This option is used to request the generation of a map file. If no filename\n"
    "is given, the map file will have the same \"base name\" as the first source\n"
    "or object file, and an extension of .MAP."};
const option_help help_fill = {"Specify a ROM-fill value for unused memory",
    "The hexcode specified to this option will be programmed to any unused\nprogram memory locations."};
const option_help help_serial = {"Insert a hexadecimal code or serial number",
    "This option allows definition of a hexadecimal code (up to 8 bytes in length) to be\n"
    "stored at a particular address in program memory."};
// Codeoffset is the one row in option_table built with hex, so its argument goes to
// handle_code_offset through hex_handler rather than through handler.
const option_help help_codeoffset = {"Specify ROM address",
    "This option moves the program up in program memory: the reset vector is placed\n"
    "at the given hexadecimal address and the memory below it is left unused."};
const option_help help_checksum = {"Calculate a checksum and store the result in program memory",
    "This option allows a checksum to be performed over a given address and the result of\n"
    "the calculation to be stored at a particular address in program memory."};

// ---- row makers ----

constexpr uint32_t REQ = OPT_ARG_REQUIRED, OPTL = OPT_ARG_OPTIONAL, STOP = OPT_STOP;

// Casting order to uint32_t makes negative orders very large, so they sort ahead of every positive
// order. For example, -2 becomes 0xFFFFFFFE and -11 becomes 0xFFFFFFF5, so lang runs before setup,
// setup runs before the -11 step, and all three run before ide at 9995.
option_row handler(int32_t id, const char *name, int32_t order, uint32_t flags, option_handler h,
                   const option_help *help) {
  // Value-initialization zeroes the fields this maker does not set, such as value, keywords and
  // hex_handler, so a handler row never carries stale pointers.
  option_row r{};
  // The comma operators assign the fields one after another in a single statement. The same
  // pattern is used in each maker below.
  r.id = id, r.name = name, r.order = static_cast<uint32_t>(order), r.flags = flags;
  r.kind = KIND_HANDLER, r.handler = h, r.help = help;
  return r;
}

// A step row holds only a place in the order and a function to run there: id 0, no name, no flags
// and no help.
option_row step(int32_t order, option_handler h) { return handler(0, nullptr, order, 0, h, nullptr); }

// The kind decides how the argument reaches *target. In the table, the KIND_SET_ONE and
// KIND_DECIMAL rows pass null keywords, and only the keyword kinds pass one of the tables above.
option_row value(int32_t id, const char *name, int32_t order, uint32_t flags, option_kind kind, uint32_t *target,
                 option_keyword *keywords, const option_help *help) {
  option_row r{};
  r.id = id, r.name = name, r.order = static_cast<uint32_t>(order), r.flags = flags;
  r.kind = kind, r.value = target, r.keywords = keywords, r.help = help;
  return r;
}

// Unlike handler, this maker fills hex_handler and leaves handler zeroed by the
// value-initialization.
option_row hex(int32_t id, const char *name, int32_t order, uint32_t flags, option_value_handler h,
               const option_help *help) {
  option_row r{};
  r.id = id, r.name = name, r.order = static_cast<uint32_t>(order), r.flags = flags;
  r.kind = KIND_HEX, r.hex_handler = h, r.help = help;
  return r;
}

}  // namespace

// clang-format off
option_row option_table[] = {
  handler(ID_LANG,       "lang",       -2,   OPTL,        handle_option,        &help_lang),
  handler(ID_SETUP,      "setup",      -5,   OPTL | STOP, handle_setup,         &help_setup),
  step(                                -11,               install_interrupt_handler),
  value(ID_IDE,          "ide",        9995, REQ,  KIND_KEYWORD_EXACT, &drv.ide, ide_keywords, &help_ide),
  value(ID_DEBUGGER,     "debugger",   9995, OPTL, KIND_KEYWORD_ONE, &drv.debugger, debugger_keywords, &help_debugger),
  step(                                9993,              step_ide_formats),
  handler(ID_E,          "E",          9990, REQ,         handle_option,        &help_E),
  value(ID_Q,            "Q",          9980, 0,    KIND_SET_ONE, &drv.quiet, nullptr, &help_Q),
  step(                                9974,              step_banner),
  handler(ID_HELP,       "help",       9973, OPTL | STOP, print_help,           &help_help),
  handler(ID_MSGDISABLE, "msgdisable", 9970, OPTL,        handle_msgdisable,    &help_msgdisable),
  handler(ID_ERRFORMAT,  "errformat",  9970, OPTL,        handle_option,        &help_errformat),
  handler(ID_WARNFORMAT, "warnformat", 9960, OPTL,        handle_option,        &help_warnformat),
  handler(ID_MSGFORMAT,  "msgformat",  9960, OPTL,        handle_option,        &help_msgformat),
  value(ID_HTML,         "html",       9955, 0,    KIND_SET_ONE, &drv.html, nullptr, &help_html),
  handler(ID_V,          "V",          9955, 0,           handle_option,        &help_V),
  value(ID_WARN,         "warn",       2010, OPTL, KIND_KEYWORD_ONE, &drv.warn, warn_keywords, &help_warn),
  step(                                2009,              step_warning_level),
  value(ID_SUMMARY,      "summary",    2005, OPTL, KIND_KEYWORD_SET, &drv.summary, summary_keywords, &help_summary),
  handler(ID_CHIPINFO,   "chipinfo",   2000, STOP,        handle_option,        &help_chipinfo),
  handler(ID_VER,        "ver",        2000, STOP,        handle_option,        &help_ver),
  handler(ID_GETOPTION,  "getoption",  2000, REQ,         handle_option,        &help_getoption),
  handler(ID_SETOPTION,  "setoption",  2000, REQ,         handle_option,        &help_setoption),
  handler(ID_CHIP,       "chip",       1990, REQ,         handle_option,        &help_chip),
  step(                                1985,              step_require_chip),
  value(ID_ERRORS,       "errors",     1980, REQ,  KIND_DECIMAL, &drv.errors, nullptr, &help_errors),
  handler(ID_ROM,        "rom",        1980, REQ,         handle_memory_ranges, &help_rom),
  handler(ID_RAM,        "ram",        1980, REQ,         handle_memory_ranges, &help_ram),
  step(                                1975,              step_error_limit),
  // After the chip and --rom/--ram: the summary weighs the map against the chip's memory.
  handler(ID_MEMMAP,     "memmap",     1970, REQ | STOP,  handle_option,        &help_memmap),
  value(ID_C,            "C",          1010, 0,    KIND_SET_ONE, &drv.stop_at_object, nullptr, &help_C),
  handler(ID_G,          "G",          1010, OPTL,        handle_option,        &help_G),
  handler(ID_PASS1,      "pass1",      1010, 0,           handle_option,        &help_pass1),
  value(ID_S,            "S",          1010, 0,    KIND_SET_ONE, &drv.stop_at_assembly, nullptr, &help_S),
  handler(ID_PRE,        "pre",        1010, 0,           handle_option,        &help_pre),
  handler(ID_CR,         "cr",         1000, OPTL,        handle_option,        &help_cr),
  value(ID_NOEXEC,       "noexec",     1000, 0,    KIND_SET_ONE, &drv.noexec, nullptr, &help_noexec),
  value(ID_ECHO,         "echo",       1000, 0,    KIND_SET_ONE, &drv.echo, nullptr, &help_echo),
  value(ID_NODEL,        "nodel",      1000, 0,    KIND_SET_ONE, &drv.nodel, nullptr, &help_nodel),
  value(ID_ASMLIST,      "asmlist",    1000, 0,    KIND_SET_ONE, &drv.asmlist, nullptr, &help_asmlist),
  value(ID_SHROUD,       "shroud",     1000, 0,    KIND_SET_ONE, &drv.shroud, nullptr, &help_shroud),
  value(ID_TIME,         "time",       1000, 0,    KIND_SET_ONE, &drv.time, nullptr, &help_time),
  value(ID_PROTO,        "proto",      1000, 0,    KIND_SET_ONE, &drv.proto, nullptr, &help_proto),
  value(ID_SCANDEP,      "scandep",    1000, 0,    KIND_SET_ONE, &drv.scandep, nullptr, &help_scandep),
  value(ID_N,            "N",          1000, REQ,  KIND_DECIMAL, &drv.ident_length, nullptr, &help_N),
  handler(ID_O,          "O",          1000, REQ,         handle_option,        &help_O),
  handler(ID_OUTDIR,     "outdir",     1000, REQ,         handle_option,        &help_outdir),
  handler(ID_OBJDIR,     "objdir",     1000, REQ,         handle_option,        &help_objdir),
  value(ID_P,            "P",          1000, 0,    KIND_SET_ONE, &drv.preprocess_asm, nullptr, &help_P),
  handler(ID_STRICT,     "strict",     1000, 0,           handle_option,        &help_strict),
  value(ID_X,            "X",          1000, 0,    KIND_SET_ONE, &drv.strip_locals, nullptr, &help_X),
  value(ID_ADDRQUAL,     "addrqual",   1000, OPTL, KIND_KEYWORD_ONE, &drv.addrqual, addrqual_keywords, &help_addrqual),
  value(ID_OPT,          "opt",        1000, OPTL, KIND_KEYWORD_SET, &drv.opt, opt_keywords, &help_opt),
  value(ID_OUTPUT,       "output",     1000, OPTL, KIND_KEYWORD_SET, &drv.output, output_keywords, &help_output),
  value(ID_CHAR,         "char",       1000, OPTL, KIND_KEYWORD_ONE, &drv.char_type, char_keywords, &help_char),
  value(ID_DOUBLE,       "double",     1000, OPTL, KIND_KEYWORD_ONE, &drv.double_type, double_keywords, &help_double),
  value(ID_FLOAT,        "float",      1000, OPTL, KIND_KEYWORD_ONE, &drv.float_type, float_keywords, &help_float),
  handler(ID_A,          "a",          1000, OPTL,        handle_option,        nullptr),
  handler(ID_L,          "L",          1000, OPTL,        handle_option,        &help_L),
  value(ID_RUNTIME,      "runtime",    1000, OPTL, KIND_KEYWORD_SET, &drv.runtime, runtime_keywords, &help_runtime),
  handler(ID_D,          "D",          1000, REQ,         handle_option,        &help_D),
  handler(ID_I,          "I",          1000, REQ,         handle_option,        &help_I),
  handler(ID_U,          "U",          1000, REQ,         handle_option,        &help_U),
  handler(ID_M,          "M",          1000, OPTL,        handle_option,        &help_M),
  handler(ID_FILL,       "fill",       1000, REQ,         handle_option,        &help_fill),
  handler(ID_SERIAL,     "serial",     1000, REQ,         handle_option,        &help_serial),
  hex(ID_CODEOFFSET,     "codeoffset", 1000, REQ,         handle_code_offset,   &help_codeoffset),
  handler(ID_CHECKSUM,   "checksum",   999,  REQ,         handle_option,        &help_checksum),
  option_row{},
};
// clang-format on

void set_option_defaults() {
  // The walk stops at the first row whose order is 0, which is the value-initialized terminator. A
  // real row given order 0 would end the walk early and leave the rows after it unreset. Negative
  // orders are nonzero after the cast, so lang and setup do not stop it.
  for (option_row *r = option_table; r->order; r++)
    if (r->kind == KIND_KEYWORD_SET || r->kind == KIND_KEYWORD_ONE || r->kind == KIND_KEYWORD_SET3)
      option_reset_default(r);
  // drv.output is assigned outright after the reset loop, just before option_set_bits acts on the
  // output row. The direct value therefore replaces whatever the reset wrote.
  drv.output = OUT_INTEL;
  // These calls follow the reset loop, so they act on rows that already hold their keyword
  // defaults. Moving them above the loop would let the reset run after them.
  option_set_bits(option_find(option_table, ID_RUNTIME), 0xFFB9FFDF);
  // 2 is the value of the summary row marked KEYWORD_DEFAULT.
  option_set_bits(option_find(option_table, ID_SUMMARY), 2);
  option_set_bits(option_find(option_table, ID_OPT), 0x50001);
  // SIZE_24 is the value of the double row marked KEYWORD_DEFAULT.
  option_set_bits(option_find(option_table, ID_DOUBLE), SIZE_24);
  // 0x1000 is the value of the output row marked KEYWORD_DEFAULT.
  option_set_bits(option_find(option_table, ID_OUTPUT), 0x1000);
  // This comes last, so the debugger row ends with DEBUGGER_NONE passed to option_set_bits after
  // its reset.
  option_set_bits(option_find(option_table, ID_DEBUGGER), DEBUGGER_NONE);
}
