// The state of one FindWord call, handed between its stages.
#pragma once

#include <cstdint>

#include "finder/finder.h"

struct CFinder::Lookup {
  int16_t mode = 0;                            // the search mode of the call
  in_word* word = nullptr;                     // the word looked up
  in_word** previous = nullptr;                // the caller's previous-element pointer
  in_word* result = nullptr;                   // where the caller's walk continues (kDone)
  char key[sl::finder::kWordBufferSize] = {};  // lower-case, accent-converted, cut at textlen
  unsigned char last_class = 0;   // class of the last entry read; ':' for a combination head
  bool allow_wc = true;           // word combinations may still be tried
  bool contr_tried = false;       // ContrAnalys was asked in this round
  bool split = false;             // the word was split at '-' or '/'
  int redirects = 0;              // redirects followed so far
  char original[kTextSize] = {};  // the word's text before the first redirect
  int16_t original_length = 0;
  char tried[sl::finder::kWordBufferSize] = {};  // head whose combinations were tried last
};
