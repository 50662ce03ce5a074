// Bounded writes into the text fields of a word record.
#pragma once

#include <cstddef>

#include "words/in_word.h"

namespace sl::parser {

// Replaces the word's translation text with the first `len` characters of `text` (fewer when
// `text` ends before). The text goes where `transl` points inside `tbuf`, cut to the room left
// there; a `transl` that is null or points elsewhere is first reset to `tbuf`.
void set_transl(in_word* w, const char* text, size_t len);
// The same for a NUL-terminated text.
void set_transl(in_word* w, const char* text);

}  // namespace sl::parser
