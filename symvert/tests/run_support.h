// What the symvert unit tests share: a run started from nothing, bytes as an input
// stream, and the bytes a writer puts out.
#pragma once

#include <cstdio>
#include <string>

// Clears every state a symvert run keeps (options, byte order, model, .sdb, messages).
void fresh_symvert_run();

// The bytes as a stream at its start (binary: NUL bytes kept).
FILE *stream_of(const std::string &bytes);

// What the writer wrote for an output named "out"; *ok (when given) is its result.
std::string written_by(bool (*write)(FILE *, const char *), bool *ok = nullptr);
