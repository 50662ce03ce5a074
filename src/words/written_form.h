// What the output composer will write for a word, as far as the stages before it need to know:
// the generator picks "a" or "an" by the word that is actually written next.
#pragma once

#include "words/in_word.h"

// True when a translated word is written in its source form all the same: the part after a
// split prefix, or after a hyphen inside the word, which with a replacement glued to the prefix
// or the hyphen would make another word or none ("unoften", "rehand out"); and a word the finder
// marked with `source_form`. `prev` is the record before w in the sentence, or null.
bool writes_source_form(const in_word* w, const in_word* prev);

// True when d is a hyphen that joins the word after it to the one before ("widely-distributed");
// a double hyphen is a dash between words and joins nothing.
bool is_joining_hyphen(const in_word* d);
