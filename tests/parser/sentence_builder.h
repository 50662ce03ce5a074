// Sentences for parser tests, built from a compact description, and a parser attached to one.
//
// A description is a list of tokens separated by blanks:
//   C:text        a word of class C with that text ("?:text" keeps the category '?')
//   C:text=tr     the same, with translation tr
//   C             a word of class C and no text, when C is a letter, a digit or a byte of
//                 0x80 or above; any other single character is a delimiter of that class
//                 ('*' a frame delimiter)
// A token may end in "@N" to give its offset in the line; otherwise the offsets count the
// tokens' texts as if they were written with one blank between them.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "parser/parser.h"
#include "text/sl_misc.h"
#include "words/wrdque.h"

class TestSentence {
 public:
  QUE q;

  explicit TestSentence(const std::string& description) {
    initque(&q);
    int pos = 0;
    size_t at = 0;
    while (at < description.size()) {
      size_t end = description.find(' ', at);
      if (end == std::string::npos) end = description.size();
      if (end > at) pos = add(description.substr(at, end - at), pos);
      at = end + 1;
    }
  }
  // Members still hanging on heads are put back first, so that they are freed too.
  ~TestSentence() {
    unfold_wrd_groups(&q);
    clrtrans(&q);
  }
  TestSentence(const TestSentence&) = delete;
  TestSentence& operator=(const TestSentence&) = delete;

  // The k-th record of the queue, or null.
  in_word* word(int k) const {
    in_word* w = first_word(&q);
    while (w && k-- > 0) w = next_word(w);
    return w;
  }

  // Class codes of the queue in order.
  std::string classes() const {
    std::string out;
    for (in_word* w = first_word(&q); w && out.size() < 2000; w = next_word(w)) {
      out += static_cast<char>(w->wclass);
    }
    return out;
  }

  // Texts of the queue in order, joined by blanks.
  std::string texts() const {
    std::string out;
    for (in_word* w = first_word(&q); w && out.size() < 20000; w = next_word(w)) {
      if (!out.empty()) out += ' ';
      out += w->text;
    }
    return out;
  }

  // The queue's tail is its last record.
  void expect_tail() const {
    in_word* last = nullptr;
    int guard = 0;
    for (in_word* w = first_word(&q); w && ++guard < 5000; w = next_word(w)) last = w;
    if (last) {
      EXPECT_EQ(q.tail, last);
    }
  }

 private:
  int add(std::string token, int pos) {
    int at = -1;
    const size_t mark = token.rfind('@');
    if (mark != std::string::npos && mark + 1 < token.size() && mark > 0 &&
        std::isdigit(static_cast<unsigned char>(token[mark + 1]))) {
      at = std::stoi(token.substr(mark + 1));
      token.resize(mark);
    }
    const unsigned char c = static_cast<unsigned char>(token[0]);
    in_word* w = nullptr;
    if (token.size() >= 2 && token[1] == ':') {
      std::string text = token.substr(2);
      std::string transl;
      const size_t eq = text.find('=');
      if (eq != std::string::npos) {
        transl = text.substr(eq + 1);
        text.resize(eq);
      }
      w = enque_word(&q, '?', text.c_str());
      w->wclass = c;
      std::strcpy(w->tbuf, transl.c_str());
    } else if (c >= 0x80 || std::isalnum(c)) {
      w = enque_word(&q, '?', "");
      w->wclass = c;
    } else {
      w = enque_dlm(&q, c, c == '*' ? '*' : 0);
    }
    w->textpos = static_cast<int16_t>(at >= 0 ? at : pos);
    return w->textpos + w->textlen + 1;
  }
};

// A parser of type P on a test sentence, its main array built. The parser takes the class
// strings a parser opened on an engine has, and the sentence queue as its queue.
template <class P>
struct ParserOn {
  TestSentence s;
  P p;

  explicit ParserOn(const std::string& description) : s(description) {
    p.classes = static_cast<char*>(sl_misc_calloc(kClassStringSize, 1));
    p.classes2 = static_cast<char*>(sl_misc_calloc(kClassStringSize, 1));
    p.queue = &s.q;
    p.opened = 1;
    p.BuildMainArray();
  }

  // The main class string as text.
  std::string classes() const { return std::string(p.classes); }
};
