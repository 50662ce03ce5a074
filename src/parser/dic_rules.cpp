// Context rules carried by dictionary words: when the words after a dictionary word fit a
// rule's pattern, the word takes the rule's class and translation, and the words that fit
// may be changed too.
//
// Rule text: codes \ context codes \ selector and rest \ dictionary word. The first code is the
// word's new class ('?' or '@' keep it; a blank drops the word), the rest its new translation;
// the context codes apply to the matched words; the selector is a condition or a side effect;
// the dictionary word, looked up in the class dictionaries, supplies the translation.
#include <cstring>

#include "dict/dicsys.h"
#include "parser/parser.h"
#include "parser/word_text.h"
#include "text/sl_misc.h"
#include "words/entry.h"
#include "words/wrdque.h"

namespace {

constexpr int kMaxContextRules = 30;             // rules a word carries at most
constexpr uint32_t kPrepositionTaken = 1u << 6;  // egram word 4: a rule took the 'P'
constexpr int16_t kGrammarTextMode = 3;          // er_get_wgram: English grammar
constexpr size_t kLineTextSize = 512;            // a dictionary line's translation part

// A rule's text split at its backslashes, in a copy of its own.
struct RuleText {
  char buf[sizeof(context_rule::text) + 1];
  const char* codes = "";
  const char* context = "";
  char selector = 0;
  const char* dicword = "";

  explicit RuleText(const context_rule& r) {
    const size_t n = strnlen(r.text, sizeof r.text);
    std::memcpy(buf, r.text, n);
    buf[n] = '\0';
    codes = buf;
    char* b1 = std::strchr(buf, '\\');
    if (!b1) return;
    *b1 = '\0';
    context = b1 + 1;
    char* b2 = std::strchr(b1 + 1, '\\');
    if (!b2) return;
    *b2 = '\0';
    if (b2[1] != '\\') selector = b2[1];
    if (char* b3 = std::strrchr(b2 + 1, '\\')) {
      *b3 = '\0';
      dicword = b3 + 1;
    }
  }
};

// Looks the dictionary word up in the class dictionaries, starting from the first of them;
// the text two characters after the line's '*' (past its class letter) goes to `out`. False
// when no line is found.
bool look_up(DictionarySystem* system, const char* word, char* out, size_t size) {
  out[0] = '\0';
  if (!system) return false;
  system->class_cursor.current = nullptr;
  const char* line = dic_find(system, &system->class_queue, word, 0);
  if (!line) return false;
  const char* star = std::strchr(line, '*');
  if (star && star[1]) {
    const size_t n = strnlen(star + 2, size - 1);
    std::memcpy(out, star + 2, n);
    out[n] = '\0';
  }
  return true;
}

}  // namespace

int16_t CDeEnParser::ParseDicRules() {
  BuildMainArray();
  int16_t result = 0;

  for (int w = 1; w < count; ++w) {
    in_word* word = words[w];
    if (word->kind != 'W' || word->nrules == 0 || !word->rules || word->marker == 'W' ||
        word->wclass == 'g') {
      continue;
    }
    // The rule whose match ends earliest wins; the first one on ties.
    int best = 0;
    int best_rule = -1;
    char best_pattern[sizeof(context_rule::pattern)] = {};
    for (int r = 0; r < word->nrules && r < kMaxContextRules; ++r) {
      char pattern[sizeof(context_rule::pattern)];
      const size_t n = strnlen(word->rules[r].pattern, sizeof pattern - 1);
      std::memcpy(pattern, word->rules[r].pattern, n);
      pattern[n] = '\0';
      const int m = MatchPattern(words, classes, static_cast<int16_t>(w + 1), count, pattern);
      if (m == 0 || (best != 0 && m >= best)) continue;
      best = m;
      best_rule = r;
      std::memcpy(best_pattern, pattern, n + 1);
      if (words[m]->wclass == 'P' && n > 0 && pattern[n - 1] == ']') {
        words[m]->egram[4] |= kPrepositionTaken;
      }
    }
    if (best_rule < 0) continue;

    in_word* last = words[best];
    const RuleText rule(word->rules[best_rule]);
    char line[kLineTextSize];
    bool has_line = false;
    if (rule.dicword[0]) {
      sl_misc_free(word->lower);
      word->lower = sl_misc_strdup(rule.dicword);
      has_line = look_up(dicsys, rule.dicword, line, sizeof line);
    }

    bool applies = true;
    switch (rule.selector) {
      case '2':
        applies = last->N != 0;
        break;
      case '3':
        applies = word->wclass == 'J';
        break;
      case 'a':
        applies = last->wclass == 'P';
        break;
      case 'b':
        applies = last->wclass != 'P';
        break;
      case 'c':
        word->M |= 0x2;
        break;
      case 'e': {
        const in_word* after = main_word(best + 1);
        applies = after && after->wclass == '*';
        break;
      }
      case 'f':
        word->state = 0;
        break;
      case 'n':
        if (word->marker != 'w') word->labelcode = last->N == 0 ? 0x8D : 0x8A;
        break;
      case 's':
        applies = last->wclass == 'P';
        if (applies) {
          word->wclass = 'A';
          classes[w] = 'A';
          word->labelcode = 0xAF;
        }
        break;
      case 't':
        applies = last->wclass == 'N';
        break;
      case 'w':
        applies = word->marker != 'w' &&
                  !(last->marker == 'w' && (last->egram[4] & kPrepositionTaken) == 0);
        break;
      default:
        break;
    }
    if (!applies) continue;

    const uint8_t cls = static_cast<uint8_t>(rule.codes[0]);
    if (cls == ' ') result = 1;
    if (cls != 0 && cls != '?' && cls != '@') {
      word->prevclass = word->wclass;
      word->wclass = cls;
      classes[w] = static_cast<char>(cls);
    }
    const char* text = cls ? rule.codes + 1 : rule.codes;
    if (!text[0] && has_line && line[0]) {
      word->transl = word->tbuf;
      word->tbuf[0] = '\0';
      if (line[0] == '[') {
        // The text after the grammar code is copied: the line is the dictionary's own buffer.
        const char* after = er_get_wgram(kGrammarTextMode, line, word, word->wclass);
        sl::parser::set_transl(word, after ? after : "");
      }
    } else if (text[0]) {
      sl::parser::set_transl(word, text);
    }

    if (word->wclass == 'P') {
      word->marker = 'w';
    } else if (last->wclass == 'P' && (last->egram[4] & kPrepositionTaken) == 0) {
      last->marker = 'w';
    }
    if (rule.context[0] && ApplyAction(words, classes, static_cast<int16_t>(w + 1),
                                       static_cast<int16_t>(best), best_pattern, rule.context)) {
      result = 1;
    }
  }
  clrmque(queue);
  changed = result;
  return result;
}
