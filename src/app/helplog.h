// Help pager, messages and run logs of the application object (members declared with CEngine in
// engine.h). Everything here writes to the error stream, so the translation on standard output
// stays clean.
//
// Help file syntax: lines of at most 79 characters (longer ones are shown in pieces); a line
// beginning with '*' is a comment; a line beginning with "@." is a page break.
#pragma once

#include "app/engine.h"

namespace sl {

inline constexpr std::size_t kHelpLineSize = 80;
inline constexpr char kPressAnyKey[] = "Press any key...";
// Its Russian form, code page 866.
inline constexpr char kPressAnyKeyRu[] =
    "\x8D\xA0\xA6\xAC\xA8\xE2\xA5 \xAB\xEE\xA1\xE3\xEE \xAA\xAB\xA0\xA2\xA8\xE8\xE3...";

}  // namespace sl
