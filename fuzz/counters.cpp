// The coverage counters of the target, for forked.h. The linker's bounds of the counters'
// section are named here, in a source with no instrumented function: in an instrumented
// source the coverage pass declares the same names for itself and this declaration would
// take them from it.
#include <cstddef>
#include <cstdint>

extern "C" __attribute__((weak, visibility("hidden"))) uint8_t __start___sancov_cntrs[];
extern "C" __attribute__((weak, visibility("hidden"))) uint8_t __stop___sancov_cntrs[];

namespace fuzz {

__attribute__((no_sanitize("coverage"))) uint8_t *coverage_counters() { return __start___sancov_cntrs; }

__attribute__((no_sanitize("coverage"))) size_t coverage_counter_count() {
  return __start___sancov_cntrs ? static_cast<size_t>(__stop___sancov_cntrs - __start___sancov_cntrs) : 0;
}

}  // namespace fuzz
