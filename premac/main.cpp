// premac: the C preprocessor of the toolchain.
#include "premac.h"

int main(int argc, char **argv) { return premac_main(argc, argv); }
