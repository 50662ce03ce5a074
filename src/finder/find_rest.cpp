// The last stages of FindWord: prefix split, split at '-' or '/', short words and words with
// a '.', unknown words and their collection.
#include <cstdio>
#include <cstring>

#include "app/engine.h"
#include "finder/finder.h"
#include "finder/lookup.h"
#include "finder/text_util.h"
#include "text/chrclass.h"
#include "words/collect.h"
#include "words/wrdque.h"

using namespace sl::finder;

// Tries a prefix split only when the key has no '/'. When that gives nothing, a '-' or '/' in the
// text splits the word; either split restarts the lookup. PrefAnalys also returns null after
// treating the whole word as a prefix, which falls through to the later checks.
CFinder::Step CFinder::PrefixStage(Lookup& l) {
  if (std::strchr(l.key, '/') == nullptr && PrefAnalys(l.key, l.word) != nullptr)
    return Step::kRestart;
  if (std::strpbrk(l.word->text, "-/") != nullptr) {
    SplitWord(l);
    return Step::kRestart;
  }
  return Step::kUnknown;
}

CFinder::Step CFinder::Unknown(Lookup& l) {
  if (CollectUnknown()) Collect(l);
  DefUnknownWord(l.word);
  m_pCurrentDic = nullptr;
  return Finish(l, next_word(l.word));
}

// The word is class '#' when its key has a '.', when the previous class is ':', or when it is
// shorter than three characters. Prefixes are still split off.
CFinder::Step CFinder::ShortWord(Lookup& l) {
  in_word* word = l.word;
  *l.previous = word;
  if (l.mode == 0 && CollectUnknown()) Collect(l);
  if (std::strchr(l.key, '.') != nullptr || l.last_class == ':' || std::strlen(l.key) < 3)
    word->wclass = '#';
  PrefAnalys(l.key, word);
  word->P = 3;
  word->G = 1;
  m_pCurrentDic = nullptr;
  return Finish(l, next_word(word));
}

void CFinder::Collect(Lookup& l) {
  if (m_pEngine == nullptr) return;
  char text[kPrefixSize + kWordBufferSize];
  // Prefixes split off earlier are put back in front of the key.
  std::snprintf(text, sizeof text, "%s%s", l.word->prefix, l.key);
  save_new(m_pEngine, text);
}

// Requires a '-' or '/' in the text. A delimiter element is inserted after the word, and the text
// after the split becomes a new '?' word after it. A double dash is taken whole, with marker '!'
// and delimiter text "--". Without a delimiter, "well-known" at textpos 10 gives the new word
// textpos 10 + 4 + 1 = 15.
void CFinder::SplitWord(Lookup& l) {
  in_word* word = l.word;
  char* at = std::strpbrk(word->text, "-/");
  const char split = *at;
  const bool dash = split == '-' && at[1] == '-';
  if (l.mode == 0 && CollectUnknown()) Collect(l);
  const uint8_t mark = dash ? '!' : '/';
  in_word* delimiter = enque_dlm(nullptr, static_cast<uint8_t>(split), mark);
  if (delimiter != nullptr) {
    delimiter->marker = mark;
    LinkAfter(word, delimiter);
  }
  if (split == '/') word->marker = '/';
  char rest[kTextSize];
  copy_text(rest, sizeof rest, at + (dash ? 2 : 1));
  const auto cut = static_cast<int16_t>(at - word->text);
  *at = 0;
  word->textlen = cut;
  if (delimiter != nullptr) {
    delimiter->textpos = static_cast<int16_t>(word->textpos + cut);
    if (dash) std::strcpy(delimiter->text, "--");
  }
  if (word->wclass == 'A' && word->T != 0) {
    word->T = 0;
    word->marker = 0;
  }
  // The shortened word is classified again when the lookup restarts.
  word->wclass = '?';
  word->N = 0;
  word->P = 0;
  if (in_word* part = enque_word(nullptr, '?', rest)) {
    const int16_t taken = dash ? 2 : 1;
    part->textpos = delimiter != nullptr
                        ? static_cast<int16_t>(delimiter->textpos + std::strlen(delimiter->text))
                        : static_cast<int16_t>(word->textpos + cut + taken);
    LinkAfter(delimiter != nullptr ? delimiter : word, part);
  }
  l.split = true;
}

// Looks the key up in the owner list. A prefix at least as long as the word makes it class 'D'
// with the prefix's target as translation, and returns null. A '-' later in the rest also returns
// null. Otherwise the target is added to outprefix, a '-' right after the prefix is cut with it,
// and the prefix is moved from text and key into word->prefix.
char* CFinder::PrefAnalys(char* key, in_word* word) {
  CListFile* list = m_pEngine != nullptr ? m_pEngine->GetOwnerListFile() : nullptr;
  if (list == nullptr || key == nullptr || word == nullptr) return nullptr;
  tagLIST_ITEM* item = list->Find(key, 0);
  if (item == nullptr || item->word == nullptr) return nullptr;
  int16_t length = item->length;
  if (length >= word->textlen) {  // the prefix is the whole word
    copy_text(word->tbuf, kTbufSize, item->target);
    word->transl = word->tbuf;
    word->wclass = 'D';
    word->state = 2;
    return nullptr;
  }
  const char* rest = key + length;
  if (rest[0] != '-' && std::strchr(rest, '-') != nullptr) return nullptr;
  if (item->target != nullptr) append_text(word->outprefix, kOutprefixSize, item->target);
  if (rest[0] == '-') {
    ++length;
    append_text(word->outprefix, kOutprefixSize, "-");
  } else {
    PrefAnalysCorr(item->word, word);
  }
  // Every prefix split off is kept, so the word can be put together as it stood.
  const size_t had = std::strlen(word->prefix);
  if (had + 1 < kPrefixSize) copy_prefix(word->prefix + had, kPrefixSize - had, word->text, length);
  const size_t text_length = std::strlen(word->text);
  // Clamped, so text and key are never cut past their ends.
  const size_t cut = static_cast<size_t>(length) < text_length ? length : text_length;
  std::memmove(word->text, word->text + cut, text_length - cut + 1);
  const size_t key_length = std::strlen(key);
  const size_t key_cut = static_cast<size_t>(length) < key_length ? length : key_length;
  std::memmove(key, key + key_cut, key_length - key_cut + 1);
  word->textlen = static_cast<int16_t>(word->textlen - length);
  word->state = 1;
  return item->word;
}

// Two to four characters whose first two bytes are equal give class '#'; an upper-case letter
// followed by a lower-case one gives class 0x89. prevclass and epos are always set to 0x89.
void CFinder::DefUnknownWord(in_word* word) {
  if (word == nullptr) return;
  const auto* t = reinterpret_cast<const unsigned char*>(word->text);
  if (word->textlen >= 2 && word->textlen <= 4 && t[0] == t[1]) {
    word->wclass = '#';
  } else if (isoemupper(t[0]) && t[1] != 0 && isoemlower(t[1])) {
    word->wclass = 0x89;
  }
  word->prevclass = word->epos = 0x89;
  word->P = 3;
  word->G = 1;
}

void CDeFinder::DefUnknownWord(in_word* word) {
  if (word == nullptr) return;
  const auto* t = reinterpret_cast<const unsigned char*>(word->text);
  if (word->textlen >= 2 && word->textlen <= 4 && t[0] == t[1]) {
    word->wclass = '#';
  } else if (isoemupper(t[0]) && t[1] != 0 && isoemlower(t[1])) {
    word->wclass = 'N';
  }
  // Here prevclass and epos follow wclass, so a word matching neither test keeps its earlier class
  // in all three fields.
  word->prevclass = word->epos = word->wclass;
  word->P = 3;
  word->G = 1;
}
