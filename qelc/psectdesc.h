// Psect descriptions: the psect names the driver knows, with their kinds (1 bit, 2 data,
// 3 code) and what they hold, registered in the classes of the memory map once it
// exists. The memory summaries show the descriptions and convert sizes by the kinds.
#pragma once

void describe_psects();
