/* The host's side of a reference run: the program's IR (built for a 16-bit int and
 * moved to the host) calls dt_host_end with its checksum, and the coverage hook counts
 * the basic blocks it passes so that a run of no bounded length stops. */
#include <stdio.h>
#include <stdlib.h>

short dt_program_main(void);

static unsigned long long steps, step_limit;

void __sanitizer_cov_trace_pc(void)
{
    if (++steps > step_limit) {
        printf("steps over %llu\n", step_limit);
        exit(3);
    }
}

void dt_host_end(unsigned int value)
{
    printf("result = 0x%08X\nsteps = %llu\n", value, steps);
    exit(0);
}

int main(void)
{
    const char *limit = getenv("DT_STEP_LIMIT");
    step_limit = limit ? strtoull(limit, 0, 10) : 10000000;
    dt_program_main();
    printf("main returned\n");
    return 4;
}
