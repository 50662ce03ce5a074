// Language and code-page helpers of the application object: the language pair, the second pair and
// the text language (4 letters + NUL each), and routines that pick the character routine of the
// source or target language. The members are declared with CEngine (engine.h).
#pragma once

#include "app/engine.h"

namespace sl {

// Compares two codes ignoring ASCII case; true when equal.
bool lang_code_equal(const char* a, const char* b);

}  // namespace sl
