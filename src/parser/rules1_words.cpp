// The words of a match and the small tests and writes the cases of the first pass share.
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "parser/rule_needs.h"
#include "parser/rules1.h"
#include "parser/word_text.h"
#include "text/chrclass.h"
#include "text/oemcmp.h"
#include "text/sl_misc.h"

namespace sl::parser {

CaseWords::CaseWords(const RuleMatch& match)
    : p(match.parser),
      rule(match.rule),
      i(match.first),
      m(match.last),
      first(at(i)),
      second(at(i + 1)),
      third(at(i + 2)),
      last(at(m)),
      penult(at(m - 1)),
      after(at(m + 1)),
      before(at(i - 1)),
      qnext(first ? next_word(first) : nullptr),
      qnext2(qnext ? next_word(qnext) : nullptr) {}

int CaseWords::first_at(uint8_t c, int k) const {
  return first_class_or_last(RuleMatch{p, rule, static_cast<int16_t>(i), static_cast<int16_t>(m)},
                             k, c);
}

uint8_t offered_class(const in_word* w) {
  if (!w || !w->transl) return 0;
  for (const char* t = w->transl; *t; ++t) {
    if (*t == 'A' || *t == 'N') return static_cast<uint8_t>(*t);
  }
  return 0;
}

// Long lists are looked up by the folded hash of the text first (the prepositions' and verbs'
// lists run to a hundred words and are asked at every verb and noun); a hit is then compared.
bool text_in(const in_word* w, std::span<const char* const> list) {
  if (!w) return false;
  constexpr size_t kHashedFrom = 8;
  if (list.size() >= kHashedFrom) {
    static std::unordered_map<const void*, std::vector<uint64_t>> hashed;
    std::vector<uint64_t>& hashes = hashed[list.data()];
    if (hashes.empty()) {
      for (const char* t : list) hashes.push_back(folded_text_hash(t));
      std::sort(hashes.begin(), hashes.end());
    }
    if (!std::binary_search(hashes.begin(), hashes.end(), folded_text_hash(w->text))) return false;
  }
  for (const char* t : list) {
    if (text_is(w, t)) return true;
  }
  return false;
}

bool upper_at(const in_word* w, int k) {
  return w && std::strlen(w->text) > static_cast<size_t>(k) && _isupper(w->text[k]);
}

bool lower_at(const in_word* w, int k) {
  return w && std::strlen(w->text) > static_cast<size_t>(k) && _islower(w->text[k]);
}

namespace {

// No word of the sentence has a small letter, and some word has a letter (ASCII letters, as
// _islower and _isupper take them; tested in place, as the name cases ask at every capital).
bool written_in_capitals(const CParser& p) {
  bool letters = false;
  for (int k = 0; k < p.count; ++k) {
    const in_word* w = p.words[k];
    if (w->kind != 'W') continue;
    for (const unsigned char* t = reinterpret_cast<const unsigned char*>(w->text); *t; ++t) {
      if (*t >= 'a' && *t <= 'z') return false;
      letters = letters || (*t >= 'A' && *t <= 'Z');
    }
  }
  return letters;
}

}  // namespace

bool name_capital_at(const CaseWords& c, const in_word* w, int k) {
  return upper_at(w, k) && !written_in_capitals(c.p);
}

}  // namespace sl::parser
