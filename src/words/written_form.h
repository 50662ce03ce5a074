// What the output composer will write for a word, as far as the stages before it need to know:
// the generator picks "a" or "an" by the word that is actually written next.
#pragma once

#include "words/in_word.h"

// True when a translated word is written in its source form all the same: the part after a
// split prefix, or after a hyphen inside the word, translates to several words or to something
// that does not start with a letter; glued to the prefix or the hyphen that would not be a word
// ("rehand out", "widely-handed out"). `prev` is the record before w in the sentence, or null.
bool writes_source_form(const in_word* w, const in_word* prev);
