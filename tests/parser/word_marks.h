// Fields of the words of a test sentence, set and checked from a compact text.
//
// A text is a list of items "k:field" separated by blanks, k the word's place in the queue:
//   e4.7  r2.3  s0.6   bit 7 of egram word 4, bit 3 of rgram word 2, bit 6 of semmask word 0
//   N=1 T= P= Tf= M= C= V= H= G= nm=   feature bytes
//   pc= mk= lc= fc= sk= sc= pv= c2= st= wc=
//       prevclass, marker, labelcode, formcode, subkind, scanned, pairval, class2, segtype,
//       wclass: a number (decimal or 0x..), 'c for the character c, or one non-digit character
//   gh=j  the group head is word j
//   cv=v  the case value (bits 11-18 of egram word 5); pn=v  the preposition number (egram word 6)
//   tr=text   the translation ('_' stands for a blank)
//   op=text   the text written before the word (`outprefix`, '_' for a blank)
//   tx=text   the word's own text (checked only)
// Checking reads the same items; "!e4.7" checks that the bit is clear.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "parser/sentence_builder.h"

namespace word_marks {

struct Item {
  int word = 0;
  bool negated = false;
  std::string field;
  std::string value;
  bool has_value = false;
};

inline Item parse_item(const std::string& text) {
  Item it;
  size_t at = 0;
  if (!text.empty() && text[0] == '!') {
    it.negated = true;
    at = 1;
  }
  const size_t colon = text.find(':', at);
  it.word = std::stoi(text.substr(at, colon - at));
  std::string rest = text.substr(colon + 1);
  const size_t eq = rest.find('=');
  if (eq != std::string::npos) {
    it.field = rest.substr(0, eq);
    it.value = rest.substr(eq + 1);
    it.has_value = true;
  } else {
    it.field = rest;
  }
  return it;
}

inline unsigned byte_value(const std::string& v) {
  if (v.size() >= 2 && v[0] == '\'') return static_cast<unsigned char>(v[1]);
  if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    return static_cast<unsigned>(std::strtoul(v.c_str() + 2, nullptr, 16));
  }
  if (!v.empty() && std::isdigit(static_cast<unsigned char>(v[0]))) {
    return static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
  }
  return v.empty() ? 0 : static_cast<unsigned char>(v[0]);
}

inline std::string blanks(std::string v) {
  for (char& c : v) {
    if (c == '_') c = ' ';
  }
  return v;
}

// The byte field of a word by its short name, or null.
inline uint8_t* byte_field(in_word* w, const std::string& f) {
  if (f == "N") return &w->N;
  if (f == "T") return &w->T;
  if (f == "P") return &w->P;
  if (f == "Tf") return &w->Tf;
  if (f == "M") return &w->M;
  if (f == "C") return &w->C;
  if (f == "V") return &w->V;
  if (f == "H") return &w->H;
  if (f == "G") return &w->G;
  if (f == "nm") return &w->nmark;
  if (f == "pc") return &w->prevclass;
  if (f == "mk") return &w->marker;
  if (f == "lc") return &w->labelcode;
  if (f == "fc") return &w->formcode;
  if (f == "sk") return &w->subkind;
  if (f == "sc") return &w->scanned;
  if (f == "pv") return &w->pairval;
  if (f == "c2") return &w->class2;
  if (f == "st") return &w->segtype;
  if (f == "wc") return &w->wclass;
  return nullptr;
}

// The bit word named by "e4", "r2" or "s0", or null.
inline uint32_t* bit_word(in_word* w, const std::string& f, int* bit) {
  const size_t dot = f.find('.');
  if (dot == std::string::npos || f.size() < 4) return nullptr;
  const int k = std::stoi(f.substr(1, dot - 1));
  *bit = std::stoi(f.substr(dot + 1));
  if (f[0] == 'e') return &w->egram[k];
  if (f[0] == 'r') return &w->rgram[k];
  if (f[0] == 's') return &w->semmask[k];
  return nullptr;
}

template <class Fn>
void for_items(const std::string& text, Fn fn) {
  std::istringstream in(text);
  std::string token;
  while (in >> token) fn(parse_item(token));
}

inline void set(TestSentence& s, const std::string& text) {
  for_items(text, [&](const Item& it) {
    in_word* w = s.word(it.word);
    ASSERT_NE(w, nullptr) << "no word " << it.word;
    int bit = 0;
    if (uint32_t* word = bit_word(w, it.field, &bit)) {
      *word |= 1u << bit;
    } else if (uint8_t* b = byte_field(w, it.field)) {
      *b = static_cast<uint8_t>(byte_value(it.value));
    } else if (it.field == "gh") {
      w->grouphead = s.word(std::stoi(it.value));
    } else if (it.field == "cv") {
      w->egram[5] = (w->egram[5] & ~(0xFFu << 11)) | (byte_value(it.value) << 11);
    } else if (it.field == "pn") {
      w->egram[6] = (w->egram[6] & ~0x1Fu) | (byte_value(it.value) & 0x1Fu);
    } else if (it.field == "tr") {
      std::strcpy(w->tbuf, blanks(it.value).c_str());
      w->transl = w->tbuf;
    } else if (it.field == "op") {
      std::strcpy(w->outprefix, blanks(it.value).c_str());
    } else {
      ADD_FAILURE() << "unknown field " << it.field;
    }
  });
}

inline void check(const TestSentence& s, const std::string& text) {
  for_items(text, [&](const Item& it) {
    in_word* w = s.word(it.word);
    ASSERT_NE(w, nullptr) << "no word " << it.word;
    int bit = 0;
    if (uint32_t* word = bit_word(w, it.field, &bit)) {
      EXPECT_EQ(((*word >> bit) & 1u) != 0, !it.negated) << it.word << ":" << it.field;
    } else if (uint8_t* b = byte_field(w, it.field)) {
      EXPECT_EQ(*b == byte_value(it.value), !it.negated)
          << it.word << ":" << it.field << " is " << static_cast<unsigned>(*b);
    } else if (it.field == "tr") {
      EXPECT_EQ(std::string(w->transl ? w->transl : ""), blanks(it.value)) << it.word << ":tr";
    } else if (it.field == "op") {
      EXPECT_EQ(std::string(w->outprefix), blanks(it.value)) << it.word << ":op";
    } else if (it.field == "tx") {
      EXPECT_EQ(std::string(w->text), blanks(it.value)) << it.word << ":tx";
    } else if (it.field == "gh") {
      EXPECT_EQ(w->grouphead, s.word(std::stoi(it.value))) << it.word << ":gh";
    } else {
      ADD_FAILURE() << "unknown field " << it.field;
    }
  });
}

}  // namespace word_marks
