/*
 * Tests the word-collection calls against a FakeHost that owns numbered lists of fixed capacity.
 * save_collected stores a text once per list, comparing with case, and returns 1 both when it
 * copies the text in and when the text is already there. add_collected differs when the list is
 * full. save_entry filters by the host's selection string. save_new and save_rus only act when
 * collect_words is set, and they append markers to the word. free_collected empties a list so that
 * it can be filled again.
 */
#include "words/collect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "text/sl_misc.h"

namespace {

// Returns a list's words in stored order. It also checks that every entry carries mark 1, so each
// test that reads a list back also confirms the mark.
std::vector<std::string> words_of(FakeHost& host, int list) {
  std::vector<std::string> out;
  collected_list* l = host.CollectedList(list);
  for (uint32_t i = 0; i < l->count; ++i) {
    EXPECT_EQ(l->entries[i].mark, 1);
    out.push_back(l->entries[i].word);
  }
  return out;
}

TEST(Collect, KeepsEachTextOnce) {
  FakeHost host;
  host.GiveList(0, 4);
  EXPECT_EQ(save_collected(&host, 0, "house"), 1);
  // The repeat reports 1 but adds no entry. "House" differs only in case and still counts as new,
  // so the list ends with two words.
  EXPECT_EQ(save_collected(&host, 0, "house"), 1);
  EXPECT_EQ(save_collected(&host, 0, "House"), 1);
  EXPECT_EQ(words_of(host, 0), (std::vector<std::string>{"house", "House"}));
}

TEST(Collect, RefusesBadRequests) {
  FakeHost host;
  // Only list 1 is given, with room for two words; list 0 has no array, and indexes 5 and -1 lie
  // outside the host's lists.
  host.GiveList(1, 2);
  EXPECT_EQ(save_collected(&host, 0, "x"), 0);  // no array
  EXPECT_EQ(save_collected(&host, 5, "x"), 0);
  EXPECT_EQ(save_collected(&host, -1, "x"), 0);
  EXPECT_EQ(save_collected(&host, 1, ""), 0);
  EXPECT_EQ(save_collected(&host, 1, nullptr), 0);
  EXPECT_EQ(save_collected(nullptr, 1, "x"), 0);
  EXPECT_EQ(save_collected(&host, 1, "a"), 1);
  EXPECT_EQ(save_collected(&host, 1, "b"), 1);
  EXPECT_EQ(save_collected(&host, 1, "c"), 0);  // full
  EXPECT_EQ(save_collected(&host, 1, "a"), 0);  // full refuses even a known text
  // Unlike save_collected, add_collected on a full list still reports 1 for a text it already
  // holds, and 0 for a new one.
  EXPECT_EQ(add_collected(&host, 1, "a"), 1);
  EXPECT_EQ(add_collected(&host, 1, "d"), 0);
  EXPECT_EQ(words_of(host, 1), (std::vector<std::string>{"a", "b"}));
}

TEST(Collect, NoMemoryForCopyAddsNothing) {
  FakeHost host;
  host.GiveList(0, 3);
  // With an allocation made to fail, the copy of the word can't be made. The call returns 0 and
  // leaves count at 0; once failure is switched off with 0, the same word goes in.
  sl::set_failing_allocation(1);
  EXPECT_EQ(save_collected(&host, 0, "word"), 0);
  sl::set_failing_allocation(0);
  EXPECT_EQ(host.CollectedList(0)->count, 0u);
  EXPECT_EQ(save_collected(&host, 0, "word"), 1);
}

struct EntryCase {
  const char* selection;
  uint8_t category;
  bool collected;
};

TEST(Collect, SaveEntryFiltersBySelection) {
  // "all" and the empty selection take any category. "NV" takes N, V, category 0, 'W' and 'w' but
  // refuses 'A', and "N" refuses lower-case 'n'.
  const EntryCase cases[] = {
      {"all", 'A', true}, {"", 'A', true},    {"NV", 'N', true},
      {"NV", 'V', true},  {"NV", 'A', false}, {"NV", 0, true},
      {"NV", 'W', true},  {"NV", 'w', true},  {"N", 'n', false},
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.GiveList(0, 4);
    host.selection = c.selection;
    EXPECT_EQ(save_entry(&host, "word", c.category), c.collected ? 1 : 0)
        << c.selection << " " << c.category;
    EXPECT_EQ(host.CollectedList(0)->count, c.collected ? 1u : 0u);
  }
}

TEST(Collect, NewAndCategoryWords) {
  FakeHost host;
  host.GiveList(1, 4);
  host.GiveList(2, 4);
  EXPECT_EQ(save_new(&host, "house"), 0);
  EXPECT_EQ(save_rus(&host, "house", 'N'), 0);
  EXPECT_TRUE(words_of(host, 1).empty());  // collection off
  host.collect_words = true;
  save_new(&host, "house");
  save_rus(&host, "house", 'N');
  // save_new stores the word with '*' appended in list 1, and save_rus stores word, '*' and the
  // category letter in list 2.
  EXPECT_EQ(words_of(host, 1), (std::vector<std::string>{"house*"}));
  EXPECT_EQ(words_of(host, 2), (std::vector<std::string>{"house*N"}));
  host.language_pair = "RUEN";
  save_rus(&host, "tree", 'N');
  // With the pair set to "RUEN", save_rus adds nothing: list 2 still holds only the earlier entry.
  EXPECT_EQ(words_of(host, 2).size(), 1u);
}

TEST(Collect, FreeEmptiesList) {
  FakeHost host;
  host.GiveList(3, 2);
  save_collected(&host, 3, "a");
  // free_collected leaves the list at count 0, and the list still accepts new words afterwards.
  free_collected(host.CollectedList(3));
  EXPECT_EQ(host.CollectedList(3)->count, 0u);
  EXPECT_EQ(save_collected(&host, 3, "b"), 1);
}

}  // namespace
