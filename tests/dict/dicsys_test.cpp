// The dictionary system: loading, reuse, replacement, queues, cursors and change tests.
#include "dict/dicsys.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "dict_fixture.h"
#include "text/sl_misc.h"

using namespace dict_test;
using namespace sl::dict;

namespace {

// Sets a file's modification time, in seconds.
void set_mtime(const std::string& path, time_t seconds) {
  // Sets both the access and the modification time; AT_FDCWD resolves a relative path against the
  // working directory.
  struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Queue 0 is walked with dic_que_next_back and the other queues with dic_que_next. The walk
// position lives in the system, so only one walk can run at a time.
std::vector<DicHandle*> queue_members(DictionarySystem* s, int16_t queue) {
  std::vector<DicHandle*> out;
  for (DicHandle* h = dic_que_first(s, queue); h != nullptr;
       h = queue == 0 ? dic_que_next_back(s) : dic_que_next(s))
    out.push_back(h);
  return out;
}

class DictSystem : public testing::Test {
 protected:
  void SetUp() override {
    // Two ENDE dictionaries both hold "cat" with different senses, which lets the tests tell which
    // one answered.
    one_ = build_dic(dir_, "one.dic", {"cat*n one-cat", "dog*n one-dog"}, "-l ENDE");
    two_ = build_dic(dir_, "two.dic", {"cat*n two-cat", "cow*n two-cow"}, "-l ENDE");
    cls_ = build_dic(dir_, "cls.dic", {"cat*n class-cat"}, "-l ENRU -k C");
    ru_ = build_dic(dir_, "ru.dic", {"\xAA\xAE\xE2*n cat"}, "-l RUEN -a 32");
    // The first argument 1 makes the system create its gbuf and ebuf buffers.
    s_ = CreateDictionarySystem(1, "ENRU");
    ASSERT_NE(s_, nullptr);
  }
  void TearDown() override { DestroyDictionarySystem(s_); }

  TempDir dir_;
  std::string one_, two_, cls_, ru_;
  DictionarySystem* s_ = nullptr;
};

TEST_F(DictSystem, CreatesBuffersOnlyWhenAsked) {
  EXPECT_NE(lt_dic_get_gbuf(s_), nullptr);
  EXPECT_NE(lt_dic_get_ebuf(s_), nullptr);
  EXPECT_STREQ(s_->language_pair, "ENRU");
  // With 0 no buffers are made; the language pair keeps only its first four characters, so
  // "DEENXX" becomes "DEEN".
  DictionarySystem* bare = CreateDictionarySystem(0, "DEENXX");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(lt_dic_get_gbuf(bare), nullptr);
  EXPECT_EQ(lt_dic_get_ebuf(bare), nullptr);
  EXPECT_STREQ(bare->language_pair, "DEEN");
  DicHandle* h = dic_load(bare, 1, one_.c_str(), 2);
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(dic_find(bare, &bare->other_queue, "dog", 0), "dog*n one-dog");
  // Without a system buffer, the handle allocates and owns its own buffer.
  EXPECT_EQ(h->owns_buffer, 1);
  DestroyDictionarySystem(bare);
  // Failing any of the first four allocations makes the creation return null.
  for (long nth = 1; nth <= 4; ++nth) {
    sl::set_failing_allocation(nth);
    DictionarySystem* failed = CreateDictionarySystem(1, "ENRU");
    sl::set_failing_allocation(0);
    EXPECT_EQ(failed, nullptr) << nth;
  }
}

TEST_F(DictSystem, SortsDictionariesIntoQueuesByKindAndLanguage) {
  // Kind C goes to queue 1, RUEN to queue 2 and the rest to queue 3; queue 0 lists every
  // dictionary in priority order, here 1, 2, 3.
  DicHandle* o = dic_load(s_, 3, one_.c_str(), 1);
  DicHandle* c = dic_load(s_, 1, cls_.c_str(), 1);
  DicHandle* r = dic_load(s_, 2, ru_.c_str(), 1);
  ASSERT_TRUE(o && c && r);
  EXPECT_EQ(queue_members(s_, 0), (std::vector<DicHandle*>{c, r, o}));
  EXPECT_EQ(queue_members(s_, 1), std::vector<DicHandle*>{c});
  EXPECT_EQ(queue_members(s_, 2), std::vector<DicHandle*>{r});
  EXPECT_EQ(queue_members(s_, 3), std::vector<DicHandle*>{o});
  EXPECT_EQ(dic_que_first(s_, 4), nullptr);
  EXPECT_STREQ(dic_find(s_, &s_->class_queue, "cat", 0), "cat*n class-cat");
  EXPECT_STREQ(dic_find(s_, &s_->ru_queue, "\xAA\xAE\xE2", 0), "\xAA\xAE\xE2*n cat");
  // The Russian queue holds only the Russian dictionary, so a Latin word misses.
  EXPECT_EQ(dic_find(s_, &s_->ru_queue, "cat", 0), nullptr);
}

TEST_F(DictSystem, PriorityOrderAndAppendedSlots) {
  // Priority 2 goes before priority 5; 255 takes the slot after the highest in use, so both prio
  // and id become 6.
  DicHandle* a = dic_load(s_, 5, one_.c_str(), 1);
  DicHandle* b = dic_load(s_, 2, two_.c_str(), 1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(queue_members(s_, 3), (std::vector<DicHandle*>{b, a}));
  std::string three = build_dic(dir_, "three.dic", {"ant*n"}, "-l ENDE");
  DicHandle* c = dic_load(s_, 255, three.c_str(), 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->prio, 6);
  EXPECT_EQ(c->id, 6);
  EXPECT_EQ(queue_members(s_, 0), (std::vector<DicHandle*>{b, a, c}));
}

TEST_F(DictSystem, ReusesAnUnchangedDictionaryAndReloadsAChangedOne) {
  DicHandle* first = dic_load(s_, 1, one_.c_str(), 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dic_load(s_, 1, one_.c_str(), 1), first);
  // An unchanged path returns the loaded handle even when another open mode is asked for.
  EXPECT_EQ(dic_load(s_, 1, one_.c_str(), 6), first);
  EXPECT_EQ(dic_unload(s_, one_.c_str(), 1), first);  // unchanged: stays loaded
  // A new time stamp marks the queue dirty. Loading again then replaces the handle rather than
  // adding one, and clears the dirty state.
  set_mtime(one_, 1000000);
  EXPECT_EQ(is_dic_que_dirty(s_), 1);
  DicHandle* again = dic_load(s_, 1, one_.c_str(), 1);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->modification_time, 1000000u);
  EXPECT_EQ(queue_members(s_, 0).size(), 1u);
  EXPECT_EQ(is_dic_que_dirty(s_), 0);
  // Mode 0 always unloads.
  EXPECT_EQ(dic_unload(s_, one_.c_str(), 0), nullptr);
  EXPECT_TRUE(queue_members(s_, 0).empty());
  EXPECT_EQ(s_->all_queue.head, nullptr);
}

TEST_F(DictSystem, SameFileNameFromAnotherFolderReplacesTheLoadedOne) {
  std::filesystem::create_directory(dir_.file("other"));
  // This name differs from the loaded one only in case, yet it counts as the same dictionary.
  std::string elsewhere = dir_.file("other/ONE.DIC");
  std::filesystem::copy_file(two_, elsewhere);
  set_mtime(elsewhere, 0);
  set_mtime(one_, 0);  // same time stamp: only the file's identity tells them apart
  ASSERT_NE(dic_load(s_, 1, one_.c_str(), 1), nullptr);
  EXPECT_STREQ(dic_find(s_, &s_->other_queue, "cat", 0), "cat*n one-cat");
  DicHandle* replaced = dic_load(s_, 1, elsewhere.c_str(), 1);
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(std::string(replaced->path), elsewhere);
  EXPECT_EQ(queue_members(s_, 0), std::vector<DicHandle*>{replaced});
  EXPECT_STREQ(dic_find(s_, &s_->other_queue, "cat", 0), "cat*n two-cat");
}

TEST_F(DictSystem, LastAnsweringDictionaryIsAskedFirst) {
  DicHandle* a = dic_load(s_, 1, one_.c_str(), 0);
  DicHandle* b = dic_load(s_, 2, two_.c_str(), 0);
  ASSERT_TRUE(a && b);
  QUE* q = &s_->other_queue;
  // The search starts with a at priority 1. The cursor then records a as the answering dictionary
  // and b as the one that follows it.
  EXPECT_STREQ(dic_find(s_, q, "cat", 0), "cat*n one-cat");
  EXPECT_EQ(s_->other_cursor.current, a);
  EXPECT_EQ(s_->other_cursor.next, b);
  EXPECT_EQ(dic_get_next(s_, q), b);
  // dic_find_rest resumes at cursor.next and skips the dictionary that already answered.
  EXPECT_STREQ(dic_find_rest(s_, q, "cat", 0), "cat*n two-cat");
  EXPECT_EQ(dic_get_next(s_, q), nullptr);                   // no dictionary after b
  EXPECT_STREQ(dic_find(s_, q, "cat", 0), "cat*n two-cat");  // b answered last
  EXPECT_STREQ(dic_find(s_, q, "cow", 0), "cow*n two-cow");
  EXPECT_STREQ(dic_find(s_, q, "dog", 0), "dog*n one-dog");
  EXPECT_EQ(s_->other_cursor.current, a);
  // A miss clears current, so dic_find_rest has nothing to resume from.
  EXPECT_EQ(dic_find(s_, q, "eel", 0), nullptr);
  EXPECT_EQ(s_->other_cursor.current, nullptr);
  EXPECT_EQ(dic_find_rest(s_, q, "cat", 0), nullptr);
}

TEST_F(DictSystem, UnloadClearsCursorsAndWalker) {
  DicHandle* a = dic_load(s_, 1, one_.c_str(), 0);
  DicHandle* b = dic_load(s_, 2, two_.c_str(), 0);
  ASSERT_TRUE(a && b);
  QUE* q = &s_->other_queue;
  EXPECT_STREQ(dic_find(s_, q, "cow", 0), "cow*n two-cow");
  EXPECT_EQ(dic_que_first(s_, 3), a);
  EXPECT_EQ(dic_que_next(s_), b);
  // Mode 0 removes b, which both the cursor and the walker pointed at, so both are cleared.
  EXPECT_EQ(dic_unload(s_, two_.c_str(), 0), nullptr);
  EXPECT_EQ(s_->other_cursor.current, nullptr);
  EXPECT_EQ(s_->walker, nullptr);
  EXPECT_EQ(queue_members(s_, 3), std::vector<DicHandle*>{a});
  EXPECT_EQ(s_->other_queue.tail, a);
  EXPECT_STREQ(dic_find(s_, q, "cat", 0), "cat*n one-cat");
  // The tail moved back, so a later load appends behind the remaining dictionary.
  DicHandle* b2 = dic_load(s_, 255, two_.c_str(), 0);
  EXPECT_EQ(queue_members(s_, 3), (std::vector<DicHandle*>{a, b2}));
  EXPECT_EQ(queue_members(s_, 0), (std::vector<DicHandle*>{a, b2}));
}

// File-mode dictionaries share one read buffer: a lookup in one changes the lines another
// returned, and the other's walk goes on from its own file.
TEST_F(DictSystem, SharedReadBufferIsReclaimedByTheWalk) {
  std::vector<std::string> many;
  // 300 lines of 15 bytes give 4500 bytes of text, so a's walk must refill the shared buffer while
  // b's lookups keep taking it over.
  for (int n = 0; n < 300; ++n) many.push_back("cat" + std::to_string(1000 + n) + "*n many");
  std::string big = build_dic(dir_, "big.dic", many, "-l ENDE");
  DicHandle* a = dic_load(s_, 1, big.c_str(), 0);
  DicHandle* b = dic_load(s_, 2, two_.c_str(), 0);
  ASSERT_TRUE(a && b);
  // Both handles opened in file mode point at the system's single read_buffer.
  EXPECT_EQ(a->buffer, s_->read_buffer);
  EXPECT_EQ(b->buffer, s_->read_buffer);
  char* line = dicfind(a, "cat1000", 0);
  ASSERT_STREQ(line, "cat1000*n many");
  EXPECT_STREQ(dicfind(b, "cow", 0), "cow*n two-cow");
  EXPECT_STRNE(line, "cat1000*n many");  // the buffer now holds b's text
  for (int n = 1; n < 300; ++n) {
    ASSERT_EQ(str(dicnext(a)), "cat" + std::to_string(1000 + n) + "*n many");
    // Every 50 steps b takes the buffer; a's next line must still come out right, so its walk
    // rereads its own block.
    if (n % 50 == 0) {
      ASSERT_STREQ(dicfind(b, "cat", 0), "cat*n two-cat");
    }
  }
  EXPECT_EQ(dicnext(a), nullptr);
  EXPECT_STREQ(dicnext(b), "cow*n two-cow");  // b's walk reads its own text again
  EXPECT_EQ(dicnext(b), nullptr);
}

TEST_F(DictSystem, RevalidationKeepsOrClears) {
  ASSERT_NE(dic_load(s_, 1, cls_.c_str(), 1), nullptr);
  ASSERT_NE(dic_load(s_, 2, one_.c_str(), 1), nullptr);
  // Language pairs are compared without regard to case: "enru" keeps the queues and returns 0, a
  // different pair empties them and returns 1, and an empty queue also gives 1.
  EXPECT_EQ(sl_dict_clr_dic_que(s_, "enru"), 0);
  EXPECT_EQ(queue_members(s_, 0).size(), 2u);
  EXPECT_EQ(sl_dict_clr_dic_que(s_, "DEEN"), 1);
  EXPECT_EQ(s_->all_queue.head, nullptr);
  EXPECT_EQ(sl_dict_clr_dic_que(s_, "ENRU"), 1);  // empty
  ASSERT_NE(dic_load(s_, 1, cls_.c_str(), 1), nullptr);
  ASSERT_NE(dic_load(s_, 2, one_.c_str(), 1), nullptr);
  set_mtime(one_, 12345);
  // Only queue 3 holds the changed file, so queue 1 stays clean.
  EXPECT_EQ(is_dic_que1_dirty(s_, 1), 0);
  EXPECT_EQ(is_dic_que1_dirty(s_, 3), 1);
  // A changed member empties the queues even when the language pair matches.
  EXPECT_EQ(sl_dict_clr_dic_que(s_, "ENRU"), 1);
  EXPECT_EQ(s_->all_queue.head, nullptr);
  ASSERT_NE(dic_load(s_, 2, one_.c_str(), 1), nullptr);
  // A deleted file counts as changed.
  std::filesystem::remove(one_);
  EXPECT_EQ(is_dic_que_dirty(s_), 1);
}

TEST_F(DictSystem, CorruptOrMissingFilesAreNotLoaded) {
  EXPECT_EQ(dic_load(s_, 1, dir_.file("missing.dic").c_str(), 1), nullptr);
  EXPECT_EQ(sl_dict_dic_errno(), 195);
  Bytes b = read_bytes(one_);
  // A 200-byte file keeps part of the header but no valid index, so the load fails with 202 and
  // nothing is queued.
  b.resize(200);
  write_bytes(dir_.file("cut.dic"), b);
  EXPECT_EQ(dic_load(s_, 1, dir_.file("cut.dic").c_str(), 1), nullptr);
  EXPECT_EQ(sl_dict_dic_errno(), 202);
  EXPECT_EQ(s_->all_queue.head, nullptr);
  // Without a system, dicopensys returns null.
  EXPECT_EQ(dicopensys(nullptr, one_.c_str(), 1), nullptr);
}

}  // namespace
