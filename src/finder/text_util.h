// Bounded text copies and group skipping shared by the finder's sources.
#pragma once

#include <cstddef>
#include <cstring>

#include "text/out_buffer.h"

namespace sl::finder {

using sl::text::append_text;
using sl::text::copy_prefix;
using sl::text::copy_text;

// At a '{' or '[': the position behind the matching '}' or ']' (groups of the same kind
// nest); the end of the text when the group is not closed. Any other position: one further.
inline const char* skip_group(const char* p) {
  const char open = *p;
  const char close = open == '{' ? '}' : open == '[' ? ']' : 0;
  if (close == 0) return *p != 0 ? p + 1 : p;
  int depth = 0;
  for (; *p != 0; ++p) {
    if (*p == open) ++depth;
    if (*p == close && --depth == 0) return p + 1;
  }
  return p;
}

}  // namespace sl::finder
