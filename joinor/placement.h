// Placement: at the end of pass 1 every psect gets its link address (what symbols and
// relocations use) and its load address (where its bytes go). Classes give address
// ranges (-A); -P options place psects explicitly, one after another, in a class or after
// another psect; the psects of classes with ranges that -P left are placed into the
// master list of ranges, and whatever is still left is laid out one after another.
//
// Units: a psect's link and load addresses and its size count units (an address times
// the psect's delta; the link address and size of a bit psect count bits). Class ranges
// and the cursors of the range lists count addresses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objformat.h"
#include "psect.h"

struct placement_state {
  std::vector<class_range> master;        // every class's ranges, cut as psects are placed
  std::vector<link_symbol *> classes;     // classes with -A ranges, in option order
  bool class_deltas = false;              // some -D<class>= was given
  std::vector<obj_resrange_entry> reserved;               // RESRANGE
  std::vector<std::pair<uint8_t, uint32_t>> space_limits;  // SPACELIMIT: space, smallest limit
  struct high_water {
    uint8_t space;
    uint32_t end;  // highest end address placed
  };
  std::vector<high_water> high_water;
  std::vector<std::string> placement_names;  // the psect names that -P options mention
  uint32_t link_cursor = 0, load_cursor = 0; // units, where the -P placements ended
  bool output_suppressed = false;            // a psect passed its maximum size
};
extern placement_state placement;

// Start-up, after the options: the class options (-A, -S, -D<class>=) and the psect
// names of the -P options.
void enter_class_options();
bool named_in_placement(const std::string &name);

// The end of pass 1: places everything and makes the segment table; then, once the
// global symbols have their final values, defines the bound symbols and checks that no
// two segments overlap.
void place_psects();
void define_bound_symbols();
void check_segment_overlaps();

// ---- the range lists (placement.cpp), used by the -P options (placeopts.cpp) ---------

// The delta by which a class's range addresses turn into units for this psect.
uint32_t range_delta(const class_range &r, const link_psect *p);
// Length of a psect in addresses: its size rounded up to whole addresses, in delta steps.
uint32_t psect_length(const link_psect *p);
// Takes the load addresses [low, high) out of the master ranges of a space.
void cut_addresses(std::vector<class_range> &list, uint8_t space, uint32_t low, uint32_t high);
// Places p (and its chain) into the list, in ranges of class cls, with its load start
// within [low, high) (high -1: none). On success the link and load addresses are set.
bool place_psect(link_psect *p, link_symbol *cls, std::vector<class_range> &list, uint32_t low, int64_t high,
                 bool force_top, int depth, uint32_t *largest = nullptr);
// -P's "in a class": placed in the class's ranges from the minimum address; its segment
// made. On failure message 1346 and the psect is marked too big.
bool place_in_class(link_psect *p, link_symbol *cls, uint32_t minimum);

// ---- segments ------------------------------------------------------------------------
void new_segment(link_psect *p);
// Grows the last segment by p when it ends (rounded up to p's boundary) exactly at p's
// load address; false when it does not.
bool extend_segment(link_psect *p);
// The selector of a segment that starts with p.
uint16_t segment_selector(link_psect *p, size_t number);

// -P options (placeopts.cpp).
void place_by_options();
const char *placement_state_name(int state);
