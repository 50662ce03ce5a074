/*
 * Tests the word-queue routines: enque_word and enque_dlm build records and append them to a QUE,
 * enque_word2 and enque_word2r copy a source record, and free_wrd, free_mm, clrwque, clrmque and
 * clrque release what records own. Queued records are cleaned up with clrtrans. Records built with
 * a null queue belong to the caller, who frees them with sl_misc_free, after free_wrd where they
 * own parts. fully_owned_word builds a record owning buffers, rules, model nodes, alternates and a
 * chain of copies, so the release tests can check that fields are nulled. Allocation failures are
 * injected through sl::set_failing_allocation.
 */
#include "words/wrdque.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fake_host.h"
#include "sentence.h"
#include "text/sl_misc.h"

namespace {

// Every byte of the record from `from` on (up to `to`) is zero.
bool zero_between(const in_word* w, const void* from, const void* to) {
  const auto* p = static_cast<const unsigned char*>(from);
  const auto* end = static_cast<const unsigned char*>(to);
  (void)w;
  // std::all_of checks the half-open range, so the byte at `to` itself is not checked, and an
  // empty range counts as zero.
  return std::all_of(p, end, [](unsigned char b) { return b == 0; });
}

// One row of the enque_word table: the category and text length passed in, the expected class and
// stored length, and which buffer should keep the text.
struct WordCase {
  uint8_t category;
  size_t length;
  uint8_t want_class;
  int16_t want_textlen;
  bool in_text;  // kept in `text` (else in `tbuf`)
};

TEST(EnqueWord, StoresTextByCategory) {
  // '?' keeps its class up to 78 bytes and becomes '#' at 79; 'H' becomes '#' and is cut to 79
  // bytes in `text`; 'N' and 'V' go to `tbuf` cut at 254, so 'V' with 300 bytes stores 254.
  const WordCase cases[] = {
      {'?', 5, '?', 5, true},      {'?', 78, '?', 78, true},    {'?', 79, '#', 79, true},
      {'H', 200, '#', 79, true},   {'#', 3, '#', 3, true},      {'N', 10, 'N', 10, false},
      {'N', 254, 'N', 254, false}, {'V', 300, 'V', 254, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.category)) + std::to_string(c.length));
    QUE q;
    initque(&q);
    std::string text(c.length, 'x');
    in_word* w = enque_word(&q, c.category, text.c_str());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(q.head, w);
    // The first record in a fresh queue gets sequence number 1.
    EXPECT_EQ(w->seq, 1);
    EXPECT_EQ(w->kind, 'W');
    EXPECT_EQ(w->wclass, c.want_class);
    EXPECT_EQ(w->codestr[0], static_cast<char>(c.category));
    EXPECT_EQ(w->hashno, -1);
    // A new word's translation pointer starts at its own `tbuf`.
    EXPECT_EQ(w->transl, w->tbuf);
    EXPECT_EQ(w->textlen, c.want_textlen);
    const char* kept = c.in_text ? w->text : w->tbuf;
    const char* other = c.in_text ? w->tbuf : w->text;
    EXPECT_EQ(std::string(kept), text.substr(0, static_cast<size_t>(c.want_textlen)));
    // The buffer not chosen for the text stays empty.
    EXPECT_EQ(other[0], '\0');
    clrtrans(&q);
  }
}

TEST(EnqueWord, FreshRecordIsZeroElsewhere) {
  // A null queue and null text still give a record, linked nowhere, which the caller frees
  // directly.
  in_word* w = enque_word(nullptr, '?', nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->textlen, 0);
  EXPECT_EQ(w->next, nullptr);
  EXPECT_EQ(w->state, 0);
  EXPECT_EQ(w->codestr[1], '\0');
  // Checks egram up to, but not including, N.
  EXPECT_TRUE(zero_between(w, &w->egram, &w->N));
  EXPECT_EQ(w->buf1, nullptr);
  EXPECT_EQ(w->altchain, nullptr);
  EXPECT_EQ(w->alts, nullptr);
  EXPECT_EQ(w->labelmask, 0u);
  sl_misc_free(w);

  QUE q;
  initque(&q);
  in_word* unqueued = enque_word(&q, 'N', nullptr);  // no text: never queued
  EXPECT_EQ(q.head, nullptr);
  sl_misc_free(unqueued);
}

TEST(EnqueDlm, MakesDelimiter) {
  QUE q;
  initque(&q);
  enque_word(&q, '?', "word");
  in_word* d = enque_dlm(&q, ',', '!');
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind, 'D');
  EXPECT_EQ(d->wclass, ',');
  EXPECT_EQ(d->codestr[0], ',');
  EXPECT_EQ(d->text[0], ',');
  EXPECT_EQ(d->text[1], '\0');
  EXPECT_EQ(d->subkind, '!');
  EXPECT_EQ(d->textlen, 1);
  EXPECT_EQ(d->transl, d->tbuf);
  // 2 because the word queued before it took 1.
  EXPECT_EQ(d->seq, 2);
  EXPECT_EQ(q.tail, d);
  clrtrans(&q);
}

TEST(WordQueue, AllocationFailureGivesNullAndLeavesQueue) {
  QUE q;
  initque(&q);
  in_word* first = enque_word(&q, '?', "a");
  // Armed again before each call, so each of the three constructors meets a failing allocation.
  sl::set_failing_allocation(1);
  EXPECT_EQ(enque_word(&q, '?', "b"), nullptr);
  sl::set_failing_allocation(1);
  EXPECT_EQ(enque_dlm(&q, '.', 0), nullptr);
  sl::set_failing_allocation(1);
  EXPECT_EQ(enque_word2(nullptr, first, "copy", 1), nullptr);
  // 0 switches injection off so the cleanup below can allocate normally.
  sl::set_failing_allocation(0);
  // The failed calls left the queue holding only the first record.
  EXPECT_EQ(q.head, first);
  EXPECT_EQ(q.tail, first);
  clrtrans(&q);
}

// A record that owns one of everything.
in_word* fully_owned_word() {
  // Null queue: the record is owned by the caller alone.
  in_word* w = enque_word(nullptr, 'N', "house");
  w->buf1 = sl_misc_strdup("buf1");
  w->buf2 = sl_misc_strdup("buf2");
  w->buf3 = sl_misc_strdup("buf3");
  w->extra = sl_misc_strdup("extra");
  w->lower = sl_misc_strdup("lower");
  w->nrules = 2;
  w->rules = static_cast<context_rule*>(sl_misc_calloc(30, sizeof(context_rule)));
  initque(&w->models);
  for (int i = 0; i < 2; ++i) enque(&w->models, static_cast<QueItem*>(sl_misc_calloc(1, 40)));
  // atext is set at indices 0 and 9, so kAltEntries must be at least 10.
  w->alts = static_cast<alt_entry*>(sl_misc_calloc(kAltEntries, sizeof(alt_entry)));
  w->alts[0].atext = sl_misc_strdup("alt0");
  w->alts[9].atext = sl_misc_strdup("alt9");
  in_word* tail = w;
  // Builds the chain w -> copy0 -> copy1 through altchain, each copy owning its own buf2.
  for (int i = 0; i < 2; ++i) {
    in_word* copy = enque_word2(nullptr, w, "copy", static_cast<int16_t>(i));
    copy->buf2 = sl_misc_strdup("copybuf2");
    tail->altchain = copy;
    tail = copy;
  }
  return w;
}

TEST(FreeWrd, ReleasesEverythingOnce) {
  in_word* w = fully_owned_word();
  // free_wrd releases what the record owns but not the record itself, which is freed at the end.
  free_wrd(w);
  EXPECT_EQ(w->altchain, nullptr);
  EXPECT_EQ(w->buf1, nullptr);
  EXPECT_EQ(w->buf2, nullptr);
  EXPECT_EQ(w->buf3, nullptr);
  EXPECT_EQ(w->extra, nullptr);
  EXPECT_EQ(w->lower, nullptr);
  EXPECT_EQ(w->rules, nullptr);
  EXPECT_EQ(w->nrules, 0);
  EXPECT_EQ(w->models.head, nullptr);
  EXPECT_EQ(w->alts, nullptr);
  free_wrd(w);  // nothing left to release twice
  sl_misc_free(w);
}

TEST(FreeWrd, PartialReleases) {
  in_word* w = fully_owned_word();
  // free_mm drops the alternate chain and buf2 but keeps buf1; clrwque then drops rules, models
  // and lower but keeps extra.
  free_mm(w);
  EXPECT_EQ(w->altchain, nullptr);
  EXPECT_EQ(w->buf2, nullptr);
  EXPECT_NE(w->buf1, nullptr);
  clrwque(w);
  EXPECT_EQ(w->rules, nullptr);
  EXPECT_EQ(w->models.head, nullptr);
  EXPECT_EQ(w->lower, nullptr);
  EXPECT_NE(w->extra, nullptr);
  // An emptied model queue takes new nodes again.
  QueItem* node = static_cast<QueItem*>(sl_misc_calloc(1, 40));
  enque(&w->models, node);
  EXPECT_EQ(w->models.head, node);
  free_wrd(w);
  sl_misc_free(w);

  QUE q;
  initque(&q);
  for (int i = 0; i < 3; ++i) {
    in_word* r = enque_word(&q, 'N', "x");
    r->nrules = 1;
    r->rules = static_cast<context_rule*>(sl_misc_calloc(30, sizeof(context_rule)));
  }
  // clrmque clears the rules of every queued word without unlinking it, so the loop still visits
  // all three.
  clrmque(&q);
  for (in_word* r = first_word(&q); r != nullptr; r = next_word(r)) {
    EXPECT_EQ(r->rules, nullptr);
    EXPECT_EQ(r->nrules, 0);
  }
  clrque(&q);
  EXPECT_EQ(q.head, nullptr);
  // An emptied queue's tail points back at the queue itself.
  EXPECT_EQ(static_cast<void*>(q.tail), static_cast<void*>(&q));
}

TEST(EnqueWord2, CopiesWithoutOwnership) {
  FakeHost host;
  in_word* src = fully_owned_word();
  src->wclass = 'V';
  src->egram[3] = 0x1234;
  struct Case {
    bool latin;
    const char* text;
    const char* want;
  } cases[] = {
      {true, "tech)med)Wrun", "Wrun"},
      {false, "tech)run", "tech)run"},
      {false, "\xE2\xA5\xE5)go", "go"},
      {true, "plain", "plain"},
  };
  for (const auto& c : cases) {
    // enque_word2r keeps only the text after the last ')'; enque_word2 keeps "tech)run" whole but
    // drops the prefix of the third row.
    in_word* copy =
        c.latin ? enque_word2r(&host, src, c.text, 3) : enque_word2(&host, src, c.text, 3);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->tbuf, c.text);
    EXPECT_STREQ(copy->transl, c.want);
    EXPECT_EQ(copy->altindex, 3);
    EXPECT_EQ(copy->wclass, 'V');
    EXPECT_EQ(copy->egram[3], 0x1234u);
    EXPECT_EQ(copy->next, nullptr);
    EXPECT_EQ(copy->buf2, nullptr);
    EXPECT_EQ(copy->lower, nullptr);
    EXPECT_EQ(copy->rules, nullptr);
    EXPECT_EQ(copy->nrules, 0);
    EXPECT_EQ(copy->alts, nullptr);
    EXPECT_EQ(copy->altchain, nullptr);
    EXPECT_EQ(copy->buf1, src->buf1);  // shared, owned by the source
    // Each copy is pushed onto the front of src's altchain so that free_wrd(src) releases it.
    copy->altchain = src->altchain;
    src->altchain = copy;
  }
  // Copying a labelled text leaves the label tables alone.
  EXPECT_EQ(host.LabelTable(0)->count, 0);
  free_wrd(src);
  sl_misc_free(src);
}

TEST(WordQueue, MaxWordsAndLexer) {
  // The default is 512; the setter returns the new value, and 512 is restored so later tests see
  // the default.
  EXPECT_EQ(sl_wrds_get_max_words(), 512);
  EXPECT_EQ(sl_wrds_set_max_words(100), 100);
  EXPECT_EQ(sl_wrds_get_max_words(), 100);
  sl_wrds_set_max_words(512);
  EXPECT_EQ(in_wordlex(), 0);
}

TEST(WordQueue, SemanticAnd) {
  in_word a{}, b{};
  a.semmask[0] = 0x0F0;
  a.semmask[1] = 0xFF;
  b.semmask[0] = 0x1A0;
  b.semmask[1] = 0xFF;
  // 0x0F0 & 0x1A0 = 0x0A0; the shared 0xFF in semmask[1] leaves no trace, so only semmask[0]
  // enters the result.
  EXPECT_EQ(wrdsemcmp(&a, &b), 0x0A0u);
  EXPECT_EQ(wrdsemcmp(nullptr, &b), 0u);
  EXPECT_EQ(wrdsemcmp(&a, nullptr), 0u);
}

}  // namespace
