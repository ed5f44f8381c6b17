/*
 * Defines the global flag names and the generator settings, all off or zero until the start-up
 * sets them from the options.
 */
#include "settings.h"

const char *const global_flag_names[17] = {
    nullptr,      nullptr,    nullptr,      "GLOBOPT",  "AUTOSTATIC", "IEEE_DBL",   "IEEE_FLT",
    "FORCEBANK",  "QEL12",    "QEL14",      "QEL14E",   "QELMIDHI",   "QELLOMID",   "QEL42A",
    "QELREGULAR", "SPEEDOPT", "SPACEOPT",
};

uint32_t cg_flags = 0;
int8_t warning_level = 0;
bool annotate_asm = false;
bool asm_comments = false;
bool const_objects_option = false;
bool checking_autos = false;
