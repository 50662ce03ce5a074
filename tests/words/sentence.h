// A sentence queue for tests: an opening frame, words named by their text, a closing frame,
// with the parser's two views. Frees everything on destruction.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "words/wrdque.h"

struct Sentence {
  QUE q;
  in_word* words[kMaxViewWords + 1];
  char classes[kMaxViewWords + 1];
  int16_t n = 0;

  // `classes_of` gives one class byte per word.
  explicit Sentence(const std::vector<std::string>& texts, const std::string& classes_of = "") {
    initque(&q);
    enque_dlm(&q, '*', '*');
    for (size_t i = 0; i < texts.size(); ++i) {
      in_word* w = enque_word(&q, 'N', texts[i].c_str());
      if (i < classes_of.size()) w->wclass = static_cast<uint8_t>(classes_of[i]);
    }
    enque_dlm(&q, '*', '*');
    n = copysynw(&q, words, classes);
  }
  ~Sentence() { clrtrans(&q); }
  Sentence(const Sentence&) = delete;
  Sentence& operator=(const Sentence&) = delete;

  // Texts in queue order (frames as "*"), walking at most `limit` records.
  std::vector<std::string> Order(size_t limit = 2000) const {
    std::vector<std::string> out;
    for (in_word* w = first_word(&q); w != nullptr && out.size() < limit; w = next_word(w)) {
      out.push_back(w->kind == 'D' ? std::string(1, w->text[0]) : std::string(w->tbuf));
    }
    return out;
  }

  // The views agree with the queue, and the tail is the last record.
  void ExpectConsistent() const {
    in_word* w = first_word(&q);
    in_word* last = nullptr;
    for (int16_t k = 0; k < n; ++k) {
      ASSERT_EQ(words[k], w) << "position " << k;
      EXPECT_EQ(static_cast<uint8_t>(classes[k]), w->wclass) << "position " << k;
      last = w;
      w = next_word(w);
    }
    EXPECT_EQ(words[n], nullptr);
    EXPECT_EQ(classes[n], '\0');
    size_t guard = 0;
    while (w != nullptr && ++guard < 5000) {
      last = w;
      w = next_word(w);
    }
    EXPECT_EQ(q.tail, last);
  }
};

// Split a space-separated list of texts.
inline std::vector<std::string> Texts(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find(' ', start);
    if (end == std::string::npos) end = s.size();
    if (end > start) out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}
