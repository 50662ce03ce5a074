// The small owning types of the text-utility library.
#include "editor/text_util.h"

namespace tessaly {

void MatchList::allocate(int n) { positions_.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0); }

TempText TempText::TempText_clear(const char* text) {
  TempText t(text);
  t.clear();
  return t;
}

void TextBuf::release() {
  if (owned_) delete[] data_;
  owned_ = false;
}

}  // namespace tessaly
