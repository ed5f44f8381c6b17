// The debug file of 512-byte blocks (-D): a directory block, a code block for each
// 512-byte half page of the image that holds written bytes, and two memory-map blocks
// whose entry for half page p (4 bytes at 4 p) holds its first and last written address.
// The directory indexes code blocks for the first 128 half pages only, and its fields
// are 16 bits wide: bytes at or above 64 KiB are reported (message 426), not dropped in
// silence.
#pragma once
#include <cstdio>
#include <string>

#include "image.h"

void write_cod_file(FILE *out, page_image &image, const std::string &source, const std::string &processor);
