// A generator bound to test-owned state: a settings block with its defaults, a sentence queue
// framed by two delimiters, and a stand-in for the application object's label tables.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "app/settings.h"
#include "gener/gener.h"
#include "words/fake_host.h"
#include "words/labels.h"
#include "words/wrdque.h"

// The generator with its binding open to the tests.
template <class Base>
class Bound : public Base {
 public:
  Bound() : Bound(Tag{}) {}
  using Base::Bind;

 private:
  struct Tag {};
  // CGener takes its language code; the English generator brings its own.
  explicit Bound(Tag) requires(std::is_constructible_v<Base, const char*>) : Base("EN") {}
  explicit Bound(Tag) requires(!std::is_constructible_v<Base, const char*>) : Base() {}
};

template <class Gener>
class GenerTest : public testing::Test {
 protected:
  GenerTest() {
    settings.Clear();
    settings.ApplyListedDefaults();
    initque(&q);
    gener.Bind(nullptr, &settings, nullptr, &q, &host);
    set_current_word_host(&host);
    enque_dlm(&q, '*', '*');
  }
  ~GenerTest() override {
    clrtrans(&q);
    set_current_word_host(nullptr);
  }

  // A translated word of class cls with translation transl, queued before the closing frame
  // that Close() adds.
  in_word* Add(unsigned char cls, const char* transl, const char* source = "wort") {
    in_word* w = enque_word(&q, cls, transl);
    EXPECT_NE(w, nullptr);
    // Categories '?', '#' and 'H' keep their text in `text`; the translation goes to tbuf.
    std::strncpy(w->tbuf, transl, sizeof w->tbuf - 1);
    w->transl = w->tbuf;
    std::strncpy(w->text, source, sizeof w->text - 1);
    w->textlen = static_cast<int16_t>(std::strlen(w->text));
    w->state = 3;
    return w;
  }
  void Close() { enque_dlm(&q, '*', '*'); }

  // Labels of a sentence's table: the fake host gives the table an array first.
  void AddLabel(int table, const char* name) {
    if (host.LabelTable(table)->records == nullptr) host.ResetTable(table);
    add_tab(&host, static_cast<int16_t>(table), name, 0, 0);
  }

  // Translations of the word's alternative records, in chain order.
  static std::vector<std::string> Alternatives(const in_word* w) {
    std::vector<std::string> out;
    for (const in_word* a = w->altchain; a != nullptr; a = a->altchain) out.emplace_back(a->transl);
    return out;
  }

  // The texts of the sentence's words (frames left out), in queue order.
  std::vector<std::string> Words() const {
    std::vector<std::string> out;
    for (const in_word* w = first_word(&q); w != nullptr; w = next_word(w)) {
      if (w->kind == 'W') out.emplace_back(w->transl);
    }
    return out;
  }

  FakeHost host;
  sl::SettingsBlock settings;
  QUE q;
  Bound<Gener> gener;
};
