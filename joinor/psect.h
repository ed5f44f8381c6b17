// Psects and classes: one link_psect record per psect and per class (a class uses the
// class fields). Pass 0 gathers a psect's attributes from PSECT and XPSECT records, pass 1
// its size from TEXT records, closed at each module's END; placement at the end of pass 1
// gives it its link and load addresses. Addresses and sizes are kept in units: an address
// times the psect's delta.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objformat.h"
#include "symtab.h"

struct class_range {
  uint32_t link = 0;
  uint32_t size = 0;
  uint32_t load = 0;
  uint32_t extension = 0;  // addresses above the range that a psect placed from the top may use
  link_symbol *cls = nullptr;
  uint8_t flags = 0;       // bit 0: TOP
};

enum psect_place_state { PLACE_NONE = 0, PLACE_DONE = 1, PLACE_CHAIN = 2, PLACE_SEGMENT = 3 };

struct link_psect {
  link_symbol *sym = nullptr;   // the psect's or class's entry (name, flags)
  uint32_t link = 0, load = 0;
  uint32_t max_size = 0;        // also the page within which its chained psects must lie
  uint32_t limit = 0;           // exclusive top, in addresses
  uint32_t boundary = 0;
  uint32_t size = 0;            // in units
  uint32_t contribution = 0;    // of the module being read
  uint32_t common = 0;          // common area, while commons are allocated
  uint32_t common_size = 0;     // the common area at the end of the psect (map)
  uint32_t bound_low = 0, bound_high = 0;
  bool bounded = false;
  uint16_t selector = 0;
  uint8_t space = 0;
  uint8_t attribute = 0;        // XPSECT offset 11
  uint32_t scale = 1;           // units per address: 8 for bit psects
  uint32_t delta = 1;           // address step
  bool attributes_seen = false; // an XPSECT has set selector, space, delta and attribute
  psect_place_state state = PLACE_NONE;
  bool chained_by_plus = false;
  link_psect *plus_head = nullptr;  // chained by the plus sign of -P: laid inside that psect
  uint32_t plus_offset = 0;         // where, in units
  std::vector<link_symbol *> chain;
  uint32_t chain_total = 0;
  link_symbol *cls = nullptr;
  bool load_placed = false;     // -P gave it a load placement of its own
  // A class: its ranges and their total, its space and its delta (-D<class>=).
  std::vector<class_range> ranges;
  uint32_t range_total = 0;
  bool has_ranges = false;
  bool space_known = false;
  uint32_t class_delta = 0;     // 0: none given
  uint32_t bounds_low = 0, bounds_high = 0;  // of a class: the lowest and highest range address
};

// A placed stretch of memory: one psect or several laid one after another. Link and load
// addresses count units as a psect's do; the length counts units of the load address.
struct segment_entry {
  uint32_t length = 0, load = 0, link = 0;
  std::string name;
  uint16_t selector = 0;
  std::string class_name;
  uint8_t space = 0, delta = 1;
};
extern std::vector<segment_entry> segments;

// Gives a new psect or class entry its record (scale 8 for a bit psect).
link_psect *new_psect_record(link_symbol *sym);
// Every psect (global and module-local, not classes) in the order made.
std::vector<link_psect *> all_psects();
// The psect or class of that name, global or of any module; null when none.
link_symbol *find_psect_anywhere(const std::string &name);
// The psect's record of a psect or class entry, following merges.
link_psect *psect_of(link_symbol *psect);
// A psect's delta, with 0 counting as 1; 1 for none.
uint32_t psect_delta(const link_symbol *psect);
bool psect_is_absolute(const link_symbol *psect);
bool psect_is_overlaid(const link_symbol *psect);
// The psect a record names: the module's own psect of that name, else the global one,
// else a new global one; the absolute psect for an empty name.
link_symbol *find_record_psect(const std::string &name);

// Where the current module's part of a psect starts (0 for overlaid and absolute psects).
uint32_t module_start(link_symbol *psect);

// Start-up: the absolute psect.
void enter_abs_psect();
// Forgets every psect record and segment: a fresh link (the unit tests start each case so).
void forget_psects();

// Record handlers.
void psect_pass0(const object_record &r);
void xpsect_pass0(const object_record &r);
void text_pass1(const object_record &r);
void psectlim_pass0(const object_record &r);
void psectbound_pass0(const object_record &r);
void resrange_pass0(const object_record &r);
void spacelimit_pass0(const object_record &r);
void end_close_contributions(const object_record &r);  // passes 1 and 2
