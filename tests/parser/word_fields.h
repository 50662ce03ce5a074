// Word fields for rule-case tests, written as short field lists: items separated
// by blanks; each item is "k:field" or "k:field=value", k the place of the word in the sentence
// queue (0 is the opening frame):
//   gK.b        bit b of grammar word K (egram) is set; "-gK.b" clear
//   gK.lo-hi=v  bits lo..hi of grammar word K hold v
//   sK.b        bit b of semantic word K (semmask) is set; "-sK.b" clear
//   N= T= P= Tf= C= G= M= V= H= state=   a feature byte, in decimal
//   marker= prevclass= labelcode= formcode= class2= subkind=   a byte: one character, or 0xNN
//   tr=text     the translation text; pre=text the output prefix; low=text the lower-case form;
//               tbuf=text the word's own buffer; text=text the source text. An underscore in a
//               text stands for a blank.
// apply_fields sets the fields; expect_fields checks them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "parser/sentence_builder.h"
#include "parser/word_text.h"
#include "text/sl_misc.h"

namespace fields {

struct Item {
  int word = 0;
  bool clear = false;
  std::string field;
  std::string value;
};

inline Item parse_item(const std::string& token) {
  Item it;
  const size_t colon = token.find(':');
  it.word = std::atoi(token.substr(0, colon).c_str());
  std::string rest = token.substr(colon + 1);
  if (!rest.empty() && rest[0] == '-' && rest.size() > 1 && (rest[1] == 'g' || rest[1] == 's')) {
    it.clear = true;
    rest = rest.substr(1);
  }
  const size_t eq = rest.find('=');
  it.field = rest.substr(0, eq);
  if (eq != std::string::npos) it.value = rest.substr(eq + 1);
  for (char& c : it.value) {
    if (c == '_') c = ' ';
  }
  return it;
}

inline uint8_t byte_of(const std::string& v) {
  if (v.size() > 2 && v[0] == '0' && v[1] == 'x') {
    return static_cast<uint8_t>(std::strtoul(v.c_str() + 2, nullptr, 16));
  }
  return v.empty() ? 0 : static_cast<uint8_t>(v[0]);
}

// Grammar or semantic word and bit (or bit range) of "gK.b" or "gK.lo-hi".
struct BitRef {
  bool sem = false;
  int word = 0;
  int lo = 0;
  int hi = 0;
};

inline bool bit_ref(const std::string& field, BitRef& r) {
  if (field.size() < 4 || (field[0] != 'g' && field[0] != 's') || field[2] != '.') return false;
  r.sem = field[0] == 's';
  r.word = field[1] - '0';
  const std::string bits = field.substr(3);
  const size_t dash = bits.find('-');
  r.lo = std::atoi(bits.substr(0, dash).c_str());
  r.hi = dash == std::string::npos ? r.lo : std::atoi(bits.substr(dash + 1).c_str());
  return true;
}

inline uint32_t& bits_of(in_word* w, const BitRef& r) {
  return r.sem ? w->semmask[r.word] : w->egram[r.word];
}

inline uint32_t mask_of(const BitRef& r) {
  const uint32_t width = static_cast<uint32_t>(r.hi - r.lo + 1);
  return (width >= 32 ? ~0u : ((1u << width) - 1u)) << r.lo;
}

inline uint8_t* byte_field(in_word* w, const std::string& f) {
  if (f == "N") return &w->N;
  if (f == "T") return &w->T;
  if (f == "P") return &w->P;
  if (f == "Tf") return &w->Tf;
  if (f == "C") return &w->C;
  if (f == "G") return &w->G;
  if (f == "M") return &w->M;
  if (f == "V") return &w->V;
  if (f == "H") return &w->H;
  if (f == "state") return &w->state;
  if (f == "marker") return &w->marker;
  if (f == "prevclass") return &w->prevclass;
  if (f == "labelcode") return &w->labelcode;
  if (f == "formcode") return &w->formcode;
  if (f == "class2") return &w->class2;
  if (f == "subkind") return &w->subkind;
  return nullptr;
}

inline bool numeric_field(const std::string& f) {
  return f == "N" || f == "T" || f == "P" || f == "Tf" || f == "C" || f == "G" || f == "M" ||
         f == "V" || f == "H" || f == "state";
}

inline void apply_fields(TestSentence& s, const std::string& text) {
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    const Item it = parse_item(token);
    in_word* w = s.word(it.word);
    ASSERT_NE(w, nullptr) << token;
    BitRef r;
    if (bit_ref(it.field, r)) {
      uint32_t& bits = bits_of(w, r);
      const uint32_t mask = mask_of(r);
      if (it.clear) {
        bits &= ~mask;
      } else if (!it.value.empty()) {
        bits =
            (bits & ~mask) | ((static_cast<uint32_t>(std::atoi(it.value.c_str())) << r.lo) & mask);
      } else {
        bits |= mask;
      }
    } else if (uint8_t* b = byte_field(w, it.field)) {
      *b = numeric_field(it.field) ? static_cast<uint8_t>(std::atoi(it.value.c_str()))
                                   : byte_of(it.value);
    } else if (it.field == "tr") {
      sl::parser::set_transl(w, it.value.c_str());
    } else if (it.field == "text") {
      std::strncpy(w->text, it.value.c_str(), sizeof w->text - 1);
      w->textlen = static_cast<int16_t>(std::strlen(w->text));
    } else if (it.field == "tbuf") {
      std::strncpy(w->tbuf, it.value.c_str(), sizeof w->tbuf - 1);
    } else if (it.field == "pre") {
      std::strncpy(w->outprefix, it.value.c_str(), sizeof w->outprefix - 1);
    } else if (it.field == "low") {
      sl_misc_free(w->lower);
      w->lower = sl_misc_strdup(it.value.c_str());
    } else {
      ADD_FAILURE() << "unknown field in " << token;
    }
  }
}

inline void expect_fields(TestSentence& s, const std::string& text) {
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    SCOPED_TRACE(token);
    const Item it = parse_item(token);
    in_word* w = s.word(it.word);
    ASSERT_NE(w, nullptr);
    BitRef r;
    if (bit_ref(it.field, r)) {
      const uint32_t got = bits_of(w, r) & mask_of(r);
      if (it.clear) {
        EXPECT_EQ(got, 0u);
      } else if (!it.value.empty()) {
        EXPECT_EQ(got >> r.lo, static_cast<uint32_t>(std::atoi(it.value.c_str())));
      } else {
        EXPECT_EQ(got, mask_of(r));
      }
    } else if (uint8_t* b = byte_field(w, it.field)) {
      const int want = numeric_field(it.field) ? std::atoi(it.value.c_str()) : byte_of(it.value);
      EXPECT_EQ(*b, want);
    } else if (it.field == "tr") {
      EXPECT_STREQ(w->transl ? w->transl : "", it.value.c_str());
    } else if (it.field == "pre") {
      EXPECT_STREQ(w->outprefix, it.value.c_str());
    } else if (it.field == "text") {
      EXPECT_STREQ(w->text, it.value.c_str());
    } else {
      ADD_FAILURE() << "unknown field";
    }
  }
}

}  // namespace fields
