// Word combinations: the longest-match walk over the dictionary lines that a word heads, the
// match of one line against the following queue elements, the models and context rules kept
// from lines that did not match, and the second pass over those models.
#include <cstring>

#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "finder/finder.h"
#include "finder/text_util.h"
#include "text/oemcmp.h"
#include "text/sl_misc.h"

using namespace sl::finder;

// Saves the cursor by value, looks up the first dictionary line for head plus a trailing space
// from the head of the dictionary queue, and passes that line to FindWordComb. The cursor is
// restored afterwards, so the caller's place in the queue is the same whether or not a combination
// matched. *handled takes m_bCombHandled only when dic_find returned a line.
in_word* CFinder::TryCombinations(const char* head, in_word* word, in_word** previous,
                                  const char* delimiter, int16_t again, bool* handled) {
  *handled = false;
  DicCursor* cursor = Cursor();
  if (cursor == nullptr || m_pCand == nullptr || head == nullptr) return nullptr;
  const DicCursor saved = *cursor;
  copy_text(m_pCand, kWordBufferSize - 1, head);
  // The space makes the key end where the head word ends, so a line has to continue with a
  // separate word after the head to start with this key.
  append_text(m_pCand, kWordBufferSize, " ");
  *cursor = DicCursor{nullptr, nullptr};  // from the queue's head
  in_word* result = nullptr;
  if (char* line = dic_find(m_pDicSystem, m_pDicQue, m_pCand, 1)) {
    result = FindWordComb(line, m_pCand, static_cast<int16_t>(std::strlen(m_pCand)), m_pEntry[1],
                          word, previous, const_cast<char*>(delimiter), again);
    *handled = m_bCombHandled;
  }
  *cursor = saved;
  return result;
}

// Walks the lines of each dictionary in the queue that start with key and lets FindWc match the
// rest of each line against the elements after word. A match copies the line to entry and, if the
// line has a '*', the key becomes the text before '*' plus a space, so only longer combinations
// that extend it are tried next. For example, a matched "take part*..." turns the key into "take
// part ".
in_word* CFinder::FindWordComb(char* line, char* key_arg, int16_t key_length, char* entry,
                               in_word* word, in_word** previous, char*, int16_t again) {
  m_bCombHandled = false;
  DicCursor* cursor = Cursor();
  if (line == nullptr || key_arg == nullptr || entry == nullptr || word == nullptr ||
      cursor == nullptr)
    return nullptr;
  const char* language = SourceLanguage();
  char key[kWordBufferSize];
  copy_prefix(key, sizeof key, key_arg, key_length > 0 ? static_cast<size_t>(key_length) : 0);
  size_t length = std::strlen(key);
  DicHandle* dic = cursor->current;
  while (dic != nullptr) {
    in_word* from = word;
    in_word* last = nullptr;
    in_word* free_word = nullptr;
    size_t matched_length = 0;
    DicHandle* matched_dic = nullptr;
    // The walk also stops once a match has taken a free word out of the queue, since later lines
    // would be matched against a changed queue.
    for (; line != nullptr && free_word == nullptr; line = dicnext(dic)) {
      // The walk ends at the first line that no longer starts with the current key.
      if (stroemancmp(line, key, length, language) != 0) break;
      in_word* found_free = nullptr;
      // Only the part of the line after the key is matched, starting after `from`, which a
      // previous match has moved to its last element.
      in_word* m = FindWc(from, line + length, &found_free);
      if (m == nullptr) continue;
      copy_text(entry, kEntryBufferSize, line);
      matched_length = length;
      matched_dic = dic;
      last = from = m;
      free_word = found_free;
      // Only longer combinations that extend this one are tried next.
      copy_text(key, sizeof key, entry);
      char* star = std::strchr(key, '*');
      if (star == nullptr) break;
      star[0] = ' ';
      star[1] = 0;
      length = std::strlen(key);
    }
    // The first dictionary that gives a match decides; later dictionaries are not consulted.
    if (last != nullptr) {
      in_word* end = next_word(last);
      in_word* result = HandleWc(entry + matched_length, word, previous, last, free_word, again);
      // A null result still counts as handled when the match reached the end of the queue.
      if (result != nullptr || end == nullptr) {
        m_bCombHandled = true;
        m_pCurrentDic = matched_dic;
        return result;
      }
      // No combination handling here: the free word goes back where it stood.
      if (free_word != nullptr) LinkAfter(m_pFreePrev, free_word);
      return nullptr;
    }
    // No line matched in this dictionary, so the unchanged key is looked up in the next one.
    dic = dic_get_next(m_pDicSystem, m_pDicQue);
    line = dic != nullptr ? dicfind(dic, key, 1) : nullptr;
  }
  return nullptr;
}

// Compares words case-insensitively as written, stores a failing pattern as a model or rule on
// start, and unlinks the free word.
in_word* CFinder::FindWc(in_word* start, char* pattern, in_word** free_word) {
  return MatchPattern(start, pattern, free_word, false, true, true);
}

// The free word of a matching model stays in the queue here: only the model that wins the
// second pass takes its free word out (FindWordw).
in_word* CFinder::FindWcw(in_word* start, char* pattern, in_word** free_word) {
  return MatchPattern(start, pattern, free_word, true, false, false);
}

// Matches the tokens of pattern against the elements after start. '~' is a free place holding zero
// or one element: if the token after it equals the current element the place is empty, and if it
// equals the next element the current one is the free word. For example, "~ up" against "give it
// up" from "give" gives the free word "it" and returns "up". Matching ends at a token followed by
// '*' or at the last token.
in_word* CFinder::MatchPattern(in_word* start, char* pattern, in_word** free_out, bool base_forms,
                               bool store, bool unlink) {
  if (free_out != nullptr) *free_out = nullptr;
  // Cleared on every call, so callers that need it must read it before matching again.
  m_pFreePrev = nullptr;
  if (start == nullptr || pattern == nullptr) return nullptr;
  const char* language = SourceLanguage();
  // With base_forms, a 'W' element also matches through its lower field.
  auto equal = [&](const in_word* e, const char* word) {
    if (e == nullptr) return false;
    if (!base_forms) return stricmp(e->text, word) == 0;
    return stroemaicmp(e->text, word, language) == 0 ||
           (e->kind == 'W' && e->lower != nullptr && std::strcmp(e->lower, word) == 0);
  };
  char token[kWordBufferSize];
  if (m_Lex.First(pattern, token) == nullptr) return nullptr;
  in_word* current = next_word(start);
  in_word* before = start;  // the element before `current`
  in_word* last = nullptr;
  in_word* free_word = nullptr;
  in_word* free_prev = nullptr;
  bool matched = true;
  for (;;) {
    in_word* hit = nullptr;
    if (std::strcmp(token, "~") == 0) {
      free_word = current;
      free_prev = before;
      // A '~' that is the last token, or that stands at the end of the queue, fails the match.
      if (current == nullptr || m_Lex.Next(token) == nullptr) {
        matched = false;
      } else if (equal(current, token)) {
        free_word = nullptr;  // the free place is empty
        hit = current;
      } else if (equal(next_word(current), token)) {
        hit = next_word(current);
      } else {
        matched = false;
      }
    } else if (equal(current, token)) {
      hit = current;
    } else {
      matched = false;
    }
    if (!matched) break;
    last = before = hit;
    current = next_word(hit);
    const char* end = m_Lex.LastEnd();
    if (end != nullptr && *end == '*') break;
    if (m_Lex.Next(token) == nullptr) break;
  }
  if (!matched) {
    // The failing line is kept on start for the second pass (FindWordw).
    if (store) GetModel(start, pattern);
    return nullptr;
  }
  if (free_word != nullptr) {
    if (unlink) {
      Unlink(free_prev, free_word);
      free_word->marker = 'W';
    }
    m_pFreePrev = free_prev;
  }
  if (free_out != nullptr) *free_out = free_word;
  return last;
}

// Keeps data from a line that did not match, only on 'W' words, according to the character after
// the last '*'. '$' adds a context rule, 'w' keeps nothing, and any other character enqueues a
// model node holding that character and the whole pattern. Returns 0 only on rejected input or
// failed allocation; a pattern without '*' stores nothing and returns 1.
int16_t CFinder::GetModel(in_word* word, char* pattern) {
  if (word == nullptr || word->kind != 'W' || pattern == nullptr || pattern[0] == 0) return 0;
  if (pattern[0] == ' ') ++pattern;
  char* star = std::strrchr(pattern, '*');
  if (star == nullptr) return 1;
  const char kind = star[1];
  if (kind == '$') {
    if (word->nrules >= kMaxRules) return 1;  // further rules are dropped
    if (word->rules == nullptr) {
      word->rules = static_cast<context_rule*>(sl_misc_calloc(kMaxRules, sizeof(context_rule)));
      if (word->rules == nullptr) return 0;
    }
    context_rule& rule = word->rules[word->nrules];
    // For "up*$abc", the rule pattern is "up" and the rule text is "abc".
    copy_prefix(rule.pattern, sizeof rule.pattern, pattern, static_cast<size_t>(star - pattern));
    copy_text(rule.text, sizeof rule.text, star + 2);
    ++word->nrules;
    return 1;
  }
  if (kind == 'w') return 1;
  const size_t length = std::strlen(pattern);
  auto* node = static_cast<QueItem*>(sl_misc_calloc(1, kModelTextOffset + length + 1));
  if (node == nullptr) return 0;
  reinterpret_cast<uint8_t*>(node)[kModelKindOffset] = static_cast<uint8_t>(kind);
  std::memcpy(reinterpret_cast<char*>(node) + kModelTextOffset, pattern, length + 1);
  enque(&word->models, node);
  return 1;
}

// Matches every model of word again with FindWcw and keeps the one whose last matched element has
// the greatest id; on a tie the earlier one stays. Only the winner's free word is unlinked, and
// HandleWc runs with again set to 2. With no match, or with no handling before the end of the
// queue, *previous becomes word and the next element is returned.
in_word* CFinder::FindWordw(int16_t mode, in_word* word, in_word** previous) {
  in_word* ignored = nullptr;
  if (previous == nullptr) previous = &ignored;
  if (word == nullptr) return nullptr;
  m_nSearchMode = mode;
  char best[kModelWorkSize] = "";
  in_word* best_last = nullptr;
  in_word* best_free = nullptr;
  in_word* best_free_prev = nullptr;
  int best_id = -1;
  for (QueItem* node = word->models.head; node != nullptr; node = node->next) {
    char* text = const_cast<char*>(model_text(node));
    // An empty model text ends the scan.
    if (text[0] == 0) break;
    in_word* free_word = nullptr;
    in_word* last = FindWcw(word, text, &free_word);
    if (last != nullptr && last->id > best_id) {
      best_id = last->id;
      copy_text(best, sizeof best, text);
      best_last = last;
      best_free = free_word;
      // Taken now, since the next FindWcw call clears m_pFreePrev.
      best_free_prev = m_pFreePrev;
    }
  }
  if (best_last == nullptr) {
    *previous = word;
    return next_word(word);
  }
  if (best_free != nullptr) {
    Unlink(best_free_prev, best_free);
    best_free->marker = 'W';
  }
  m_pFreePrev = best_free_prev;
  in_word* end = next_word(best_last);
  in_word* result = HandleWc(best, word, previous, best_last, best_free, 2);
  if (result == nullptr && end != nullptr) {  // no combination handling
    if (best_free != nullptr) LinkAfter(best_free_prev, best_free);
    *previous = word;
    return next_word(word);
  }
  return result;
}
