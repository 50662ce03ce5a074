// The final rule pass: `rules3a` over the words, `rules3b` over the segment heads, then every
// `g` word becomes `G` and words are paired by their pairing mark.
#include "parser/english_rows.h"
#include "parser/later_passes.h"
#include "text/chrclass.h"

namespace sl::parser {
namespace {

constexpr uint32_t kPairedFlag = 1u << 0;  // `semmask` word 1

void pair(in_word* opening, in_word* partner) {
  opening->pairval = partner->pairval;
  opening->semmask[1] |= kPairedFlag;
  partner->semmask[1] |= kPairedFlag;
}

bool holds(const CParser& p, int k, uint8_t mark) { return p.words[k]->scanned == mark; }

// Pairs the word at k, whose mark is an upper-case letter, with a word holding the same letter
// in lower case: first the nearest one in a window widened on both sides at once, then, in any
// case, the first one found searching one way from where the window stopped.
void pair_word(CParser& p, int k) {
  const uint8_t mark = tooemlower(p.words[k]->scanned);
  in_word* word = p.words[k];
  int lo = k - 1;
  int hi = k + 1;
  while (lo >= 1 && hi < p.count) {
    if (holds(p, lo, mark) || holds(p, hi, mark)) {
      pair(word, p.words[holds(p, lo, mark) ? lo : hi]);
      break;
    }
    --lo;
    ++hi;
  }
  if (lo < 1) {
    for (int j = hi; j < p.count; ++j) {
      if (holds(p, j, mark)) {
        pair(word, p.words[j]);
        return;
      }
    }
  } else {
    for (int j = lo; j >= 1; --j) {
      if (holds(p, j, mark)) {
        pair(word, p.words[j]);
        return;
      }
    }
  }
}

}  // namespace

void pair_marked_words(CParser& p) {
  for (int k = 1; k < p.count - 1; ++k) {
    const uint8_t mark = p.words[k]->scanned;
    if (mark != 0 && isoemupper(mark)) pair_word(p, k);
  }
}

}  // namespace sl::parser

using namespace sl::parser;

int16_t CDeEnParser::ParseRules3() {
  // What the tables read of the sentence, kept from one to the next.
  SentenceReading reading;
  BuildMainArray();
  run_rule_loop(*this, english_table_of<rules3a>(), kLaterWordLoop(rules3a_case), &reading);
  if (changed) BuildMainArray();

  count = SplitSegments(queue, words, classes);
  run_rule_loop(*this, english_table_of<rules3b>(), kFinalSegmentLoop, &reading);
  UnfoldSegmentsOf(queue);
  BuildMainArray();

  for (int k = 1; k < count; ++k) {
    if (words[k]->wclass == 'g') words[k]->wclass = 'G';
  }
  BuildMainArray();
  pair_marked_words(*this);
  return changed;
}
