// Grammar codes written back as code text (the notation that entry.h reads), and the trace of
// a word queue. The trace formats its lines and hands them to a sink that is off by default,
// so it prints nothing unless a sink is installed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "words/que.h"

// Room set_crgram needs: prefix, every code letter of the longest group, digits, case letters,
// "#127" and every semantic letter, with room to spare.
inline constexpr size_t kGramTextSize = 192;

extern "C" {

// Code text of the grammar words `gram` (7) read under class `cls`, then "%" and the semantic
// letters of `sem` (2; may be null), NUL-terminated, into `out` (kGramTextSize bytes).
// Returns out.
char* set_crgram(uint8_t cls, const uint32_t* gram, const uint32_t* sem, char* out);

// "$" for w0 bit 0x1, "." for w0 bit 0x8, "&%d" with w6 bits 0-4 when not 0. Returns the end.
char* put_gram_prefix(const uint32_t* gram, char* out);

// "%" and one letter per set bit, when `sem` is given and its word 0 is not 0. Returns the end.
char* put_semantics(const uint32_t* sem, char* out);
char* set_semantics(char* out, const uint32_t* sem);

// One case letter per set bit of `bits`, in the order 1, 2, 4, 8, 16, 32. Returns the end.
char* c_case(uint32_t bits, char* out);

// Number 1-5 of the first set bit among 2, 4, 8, 16, 32; 0 otherwise.
int16_t x_case(uint32_t bits);

// One trace line per record of a word queue, passed to wnprintf.
void wrque(QUE* q);
// Walks the segments and their members; prints nothing.
void wrsegs(QUE* q);
// Format a trace line and hand it to the sink, if any. Returns its length.
int wnprintf(const char* format, ...);

}  // extern "C"

// Receiver of the formatted trace lines (text and length; a line may hold NUL bytes). Null
// switches the trace off, which is how it starts.
using TraceSink = void (*)(const char* line, size_t length, void* context);
void set_trace_sink(TraceSink sink, void* context);
