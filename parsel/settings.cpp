/*
 * Storage for the global settings record, the run's shared files and input name.
 */
#include "settings.h"

parser_settings settings;
FILE *body_file = nullptr;
FILE *xref_file = nullptr;
std::string input_name = "(stdin)";
