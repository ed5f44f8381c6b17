// Autos larger than a bank on the enhanced family: no bank holds them, so they lie in
// linear memory, reached only through FSR at their linear address. They take no bytes of
// their function's frame; instead they are laid out in a block of their own over the call
// graph the way frames are: a function's large autos lie above those of everything it
// calls, so that functions never active together share bytes, and interrupt trees lie
// above the tree of main. The block finds its run of linear memory with the global
// objects there, once the banks' own psects are known.
#pragma once
#include <cstdint>
#include <vector>

struct cg_symbol;

// An auto that takes bytes of its own and is larger than any bank.
bool auto_in_linear_memory(const cg_symbol *a);
// Gives the autos larger than a bank of the functions the linear region before their code
// is first measured: the trees reach them through FSR from the start, and the
// temporaries measured are those that path needs.
void mark_large_autos(const std::vector<cg_symbol *> &functions);
// Gives each such auto of the live functions the linear region and its offset in the
// block as its address (call before the frames get theirs: an auto that shares another's
// bytes takes that one's place).
void layout_linear_autos(const std::vector<cg_symbol *> &functions);
// The bytes of the block (0 when no auto lies in linear memory).
uint32_t linear_autos_bytes();
// The autos whose place lies in the block, those sharing a large one's bytes too; their
// address is the offset in the block until the block is placed.
std::vector<cg_symbol *> autos_in_linear_block();
