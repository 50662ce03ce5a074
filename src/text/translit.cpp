// English words written with Cyrillic letters by sound.
#include "text/translit.h"

#include <algorithm>
#include <cstring>

#include "text/chrclass.h"
#include "text/oemcmp.h"
#include "text/translit_tables.h"

namespace {

using sl::translit::ContextRule;

// A word with bounds-checked access: every position outside it reads as an absent letter (0),
// so look-ahead never passes the word's NUL.
class Word {
 public:
  explicit Word(const char* text) : text_(text), size_(std::strlen(text)) {}

  size_t size() const { return size_; }
  unsigned char at(size_t pos) const {
    return pos < size_ ? static_cast<unsigned char>(text_[pos]) : 0;
  }
  unsigned char lower_at(size_t pos) const {
    return static_cast<unsigned char>(__tolower(at(pos)));
  }

  // True when the letters from pos on begin with pattern (lower-case), ignoring case.
  bool begins_with(size_t pos, const char* pattern) const {
    for (; *pattern != '\0'; ++pattern, ++pos)
      if (lower_at(pos) != static_cast<unsigned char>(*pattern)) return false;
    return true;
  }

  // True when the word ends right after pos: NUL or white space follows.
  bool ends_after(size_t pos) const {
    const unsigned char c = at(pos + 1);
    return c == 0 || _isspace(c);
  }

 private:
  const char* text_;
  size_t size_;
};

bool is_vowel(unsigned char c) { return c != 0 && isvowel(c) != 0; }

bool one_of(const char* set, unsigned char c) {
  return c != 0 && std::strchr(set, static_cast<char>(c)) != nullptr;
}

bool holds(const ContextRule& rule, const Word& word, size_t pos) {
  using namespace sl::translit;
  const unsigned char next = word.lower_at(pos + 1);
  const unsigned char second = word.lower_at(pos + 2);
  const unsigned f = rule.flags;
  if (rule.next != nullptr && !one_of(rule.next, next)) return false;
  if (rule.second != nullptr && !one_of(rule.second, second)) return false;
  if (rule.ahead != nullptr && !word.begins_with(pos + 1, rule.ahead)) return false;
  if (rule.after_next != nullptr && !word.begins_with(pos + 2, rule.after_next)) return false;
  if ((f & kNextNoVowel) && is_vowel(next)) return false;
  if ((f & kSecondNoVowel) && is_vowel(second)) return false;
  if ((f & kPrevVowel) && !(pos > 0 && is_vowel(word.at(pos - 1)))) return false;
  if ((f & kPrevNoVowel) && !(pos > 0 && !is_vowel(word.at(pos - 1)))) return false;
  if ((f & kAtStart) && pos != 0) return false;
  if ((f & kNotAtStart) && pos == 0) return false;
  if ((f & kBeyondThird) && pos < 3) return false;
  if ((f & kEndsAfterThis) && !word.ends_after(pos)) return false;
  if ((f & kEndsAfterNext) && !word.ends_after(pos + 1)) return false;
  if ((f & kEndsAfterSecond) && !word.ends_after(pos + 2)) return false;
  if ((f & kGoesOnAfterSecond) && word.ends_after(pos + 2)) return false;
  return true;
}

struct Group {
  const char* text;
  size_t uses;
};

// The letter group for the word's character at pos. `self` receives the character itself for
// anything that is no Latin letter.
Group group_at(const Word& word, size_t pos, char (&self)[2]) {
  const unsigned char c = word.at(pos);
  self[0] = static_cast<char>(c);
  self[1] = '\0';
  if (!_isalpha(c)) return {self, 1};
  const unsigned char letter = static_cast<unsigned char>(__tolower(c));
  for (const auto& fixed : sl::translit::kFixedGroups)
    if (static_cast<unsigned char>(fixed.letter) == letter) return {fixed.group, 1};
  for (const auto& rule : sl::translit::kContextRules)
    if (static_cast<unsigned char>(rule.letter) == letter && holds(rule, word, pos))
      return {rule.group, rule.uses};
  return {self, 1};  // not reached: every letter's rules end with an unconditional one
}

}  // namespace

extern "C" {

char* xliterate(char* output, const char* word, short capitalise, size_t output_size) {
  if (output == nullptr || word == nullptr || *word == '\0' || output_size == 0) return output;
  const Word w(word);
  char* out = output;
  size_t room = output_size - 1;  // the NUL always fits
  for (size_t pos = 0; pos < w.size();) {
    char self[2];
    const Group group = group_at(w, pos, self);
    const size_t n = std::strlen(group.text);
    if (n > room) break;
    // A capital gives a capital first letter; the rest of the group follows the next letter.
    const bool capital = capitalise != 0 && _isupper(w.at(pos));
    const bool next_capital = capital && _isupper(w.at(pos + 1));
    for (size_t k = 0; k < n; ++k) {
      unsigned char ch = static_cast<unsigned char>(group.text[k]);
      if (k == 0 ? capital : next_capital) ch = toruoemupper(ch);
      *out++ = static_cast<char>(ch);
    }
    room -= n;
    pos = std::min(pos + group.uses, w.size());
  }
  *out = '\0';
  return out;
}

}  // extern "C"
