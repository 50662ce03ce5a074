// Grouping the words of a sentence into segments: a head word stands for each segment in the
// word array, and the other words of the segment hang on it as members, in sentence order.
#include "parser/code_mask.h"
#include "parser/parser.h"
#include "parser/rule_words.h"
#include "parser/word_release.h"
#include "words/wrdque.h"

namespace {

using Codes = sl::parser::CodeMask;

// Classes that build noun phrases; the variant grouping leaves out '{'.
constexpr Codes kNounPhraseSet{"TNAOIH#?SRrPi${\x89-/&Q%ath"};
constexpr Codes kNounPhraseSetAlt{"TNAOIH#?SRrPi$\x89-/&Q%ath"};
constexpr Codes kOpensNounPhrase{"N#?AOT"};  // a quote before one of these opens a `W` segment
constexpr Codes kNounPhraseTypes{"WwKk"};

// Whether c is one of the codes (NUL never is). The sets are bit masks made when the program is
// built: every word of every sentence is tested against several of them at each grouping.
bool in_codes(const Codes& codes, uint8_t c) { return codes.has(c); }

// The same for codes written in place: in_codes<"KWw">(c).
template <size_t N>
struct CodeText {
  char text[N];
  constexpr CodeText(const char (&s)[N]) {  // implicit, so that a literal names the set
    for (size_t k = 0; k < N; ++k) text[k] = s[k];
  }
};

template <CodeText codes>
bool in_codes(uint8_t c) {
  static constexpr Codes kSet{codes.text};
  return kSet.has(c);
}
constexpr uint32_t kEgram2Bit23 = 1u << 23;

bool is_closing_frame(const in_word* w) { return w->wclass == '*' && w->subkind == '*'; }

// The chain of heads being built, the current head and the last word that counted as `prev`.
struct SegmentBuilder {
  in_word** array;
  char* class_string;
  QUE heads;
  int last = 0;  // index of the current head
  in_word* head = nullptr;
  in_word* prev = nullptr;
  int ampersands = 0;
  int preps = 0;

  SegmentBuilder(in_word** a, char* cs, in_word* first) : array(a), class_string(cs) {
    initque(&heads);
    array[0] = first;
    first->class2 = first->wclass;
    first->segtype = '*';
    class_string[0] = '*';
    initque(&first->members);
    enque(&heads, first);
    head = prev = first;
  }

  uint8_t prev_class() const { return prev->wclass; }

  // What a step of the split looks at beside the word r just taken from the queue.
  struct Around {
    uint8_t c;       // r's class
    in_word* n;      // the word after r, or null
    uint8_t nc;      // its class, 0 without one
    uint8_t htype;   // the current head's segment type
    uint8_t hclass;  // the current head's class
    uint8_t pc;      // the class of the word that counted as `prev`
  };
  Around around(const in_word* r, QUE* q) const {
    in_word* n = first_word(q);
    return {r->wclass, n, n ? n->wclass : uint8_t{0}, head->segtype, head->wclass, prev_class()};
  }

  void member(in_word* r) { enque(&head->members, r); }
  void set_head_class(uint8_t c) {
    head->wclass = c;
    class_string[last] = static_cast<char>(c);
  }

  // r opens a new segment of class c and type `type`. When the array is full, r joins the
  // current segment instead, so that no word is lost and no slot overrun.
  void open(in_word* r, uint8_t c, uint8_t type) {
    if (last + 1 >= kMaxParseWords) {
      member(r);
      return;
    }
    ++last;
    ampersands = preps = 0;
    enque(&heads, r);
    array[last] = r;
    r->class2 = c;
    r->segtype = type;
    class_string[last] = static_cast<char>(c);
    head = r;
  }

  // The sentence queue becomes the chain of heads. Returns the number of array entries.
  int16_t finish(QUE* q) {
    const int n = last + 1;
    array[n] = nullptr;
    class_string[n] = '\0';
    q->head = heads.head;
    q->tail = heads.tail;
    return static_cast<int16_t>(n);
  }
};

// Checks the frame and starts the builder; false (array emptied, queue untouched) when the
// queue holds no word between its frame records.
bool start_segments(QUE* q, in_word** array, char* class_string) {
  const in_word* first = first_word(q);
  const in_word* second = first ? next_word(first) : nullptr;
  if (!second || is_closing_frame(second)) {
    array[0] = nullptr;
    class_string[0] = '\0';
    return false;
  }
  return true;
}

}  // namespace

int16_t CDeParser::SplitSegments(QUE* q, in_word** array, char* class_string) {
  count2 = 0;
  if (!q || !array || !class_string || !start_segments(q, array, class_string)) return 0;
  SegmentBuilder b(array, class_string, static_cast<in_word*>(deque(q)));

  while (in_word* r = static_cast<in_word*>(deque(q))) {
    const auto [c, n, nc, htype, hclass, pc] = b.around(r, q);

    if (b.last == 0 && (in_codes<"D,C)/">(c) || (c == 'H' && in_codes<".)">(nc)) ||
                        (c == '#' && in_codes<"/)">(nc)))) {
      b.member(r);
      continue;
    }

    if (!in_codes(kNounPhraseSet, c)) {
      if (c == '"' || c == '\'') {
        if (in_codes<"KWw">(htype)) {
          b.member(r);
        } else {
          b.open(r, c, in_codes(kOpensNounPhrase, nc) ? 'W' : 'D');
        }
      } else if (c == 'D' || c == 'K') {
        if (pc == 'N' || hclass == 'R') {
          b.open(r, c, c);
        } else {
          b.member(r);
        }
      } else if (c == 'w' || c == 'c' || c == '}') {
        b.member(r);
      } else if (c == 'M' && pc == '&' && htype != 'V') {
        b.head->segtype = 'M';
        b.member(r);
      } else if (is_closing_frame(r)) {
        if (pc == 'S' || pc == 'O') b.head->segtype = 'O';
        b.open(r, c, '*');
      } else {
        if ((pc == 'S' || pc == 'O') && htype != 'k') b.head->segtype = 'O';
        uint8_t type = c;
        if (c == 'M' && (r->egram[2] & kEgram2Bit23)) {
          type = 'k';
        } else if (c == 'M' && nc == '&') {
          type = 'W';
        }
        b.open(r, c, type);
      }
      continue;
    }

    // A word of the noun-phrase set.
    if (c == 'P' && r->marker == 'w' && nc == 's') {
      // Dropped from the sentence: nothing refers to it any more.
      sl::parser::release_word(r);
      continue;
    }
    if (c == 'N' && nc == 'P' && n->Tf != 0) r->labelcode = 'p';

    const bool opens =
        !in_codes(kNounPhraseTypes, htype) ||
        (c == 'P' && (r->Tf == 0 || hclass == 'A' || nc == 'M')) ||
        (c == 'T' && !in_codes<"PI&">(pc) && b.prev->prevclass != 'G') || (c == 'Q' && pc != 'P') ||
        (c == 'R' && pc != '&') || (c == 'H' && pc == 'N') ||
        (c == 'S' && !(pc == 'T' || hclass == 'T' || pc == '&' || hclass == 'O' || pc == 'P')) ||
        (c == 'O' && pc == 'N' && b.prev->prevclass != 'G' && r->marker != '%') ||
        (c == 'a' && pc == 'N' && b.prev->prevclass != 'G') || (c == 'A' && pc == 'N' && nc == 'N');
    if (opens) {
      b.open(r, c, c == 'S' ? 'S' : 'W');
      if (b.head == r && (c == 'A' || c == 'N')) r->grouphead = r;
    } else {
      if ((c == 'A' && hclass != 'N' && hclass != 'W') || (c == 'N' && hclass != 'W')) {
        const in_word* g = b.head->grouphead;
        const bool keep =
            g && (c == 'A' ? (g->wclass == 'A' || g->wclass == 'N') : g->wclass == 'N');
        if (!keep) b.head->grouphead = r;
      }
      if (!in_codes<"Ph&">(c) && !in_codes<"PNtW">(hclass) && !in_codes<"Kw">(htype)) {
        b.set_head_class(c);
      } else if (c == 'P') {
        ++b.preps;
        if (htype != 'k' && hclass != 'O') b.head->segtype = 'w';
      } else if (c == '&') {
        if (hclass == 'N' || hclass == 'R') {
          ++b.ampersands;
          if (htype == 'W') b.head->M = 1;
          if (b.head->M != 0) b.set_head_class('W');
        } else if (hclass == 'P' && pc != 'A' && nc != 'C') {
          b.head->M = 1;
        }
      } else if (c == 'R') {
        b.head->segtype = 'R';
      }
      if (b.head->wclass == 'N' && b.ampersands != 0 && b.preps > 1) b.set_head_class('W');
      b.member(r);
    }
    b.prev = r;
    if (in_codes<"IiH">(c)) b.head->segtype = 'K';
    if (in_codes<"ORS">(c) && (r->egram[2] & kEgram2Bit23)) b.head->segtype = 'k';
  }
  count2 = b.finish(q);
  return count2;
}

int16_t CDeParser::SplitSegmentsAlt(QUE* q, in_word** array, char* class_string) {
  count2 = 0;
  if (!q || !array || !class_string || !start_segments(q, array, class_string)) return 0;
  SegmentBuilder b(array, class_string, static_cast<in_word*>(deque(q)));
  constexpr uint32_t kEgram5Bit19 = 1u << 19;
  constexpr uint32_t kEgram4Bit9 = 1u << 9;
  constexpr uint32_t kSem0Bits9And11 = (1u << 9) | (1u << 11);

  while (in_word* r = static_cast<in_word*>(deque(q))) {
    const auto [c, n, nc, htype, hclass, pc] = b.around(r, q);
    const uint8_t quote_type = in_codes(kOpensNounPhrase, nc) ? 'W' : 'D';

    if (b.last == 0 && ((c == 'D' && !(r->egram[5] & kEgram5Bit19)) || in_codes<",C){/">(c) ||
                        (c == 'H' && in_codes<".)">(nc)) || (c == '#' && in_codes<"/)}">(nc)))) {
      b.member(r);
    } else if (in_codes(kNounPhraseSetAlt, c)) {
      const bool blocked =
          (c == 'P' && (r->Tf == 0 || hclass == 'A')) ||
          (c == 'T' && !in_codes<"PI&">(pc) && b.prev->prevclass != 'G') ||
          (c == 'H' && pc == 'N') || (c == 'Q' && pc != 'P') || (c == 'R' && pc != '&') ||
          (c == 'S' && pc != 'P') ||
          (c == 'O' && pc == 'N' && b.prev->prevclass != 'G' && r->marker != '%') ||
          (pc == 'R' && c != '&') || (c == 'A' && pc == 'N' && hclass == 'P' && b.last <= 2);
      if (in_codes(kNounPhraseTypes, htype) && !blocked) {
        if (!in_codes<"Ph&">(c) && !in_codes<"PNtW">(hclass) && !in_codes<"Kw">(htype)) {
          b.set_head_class(c);
        } else if (c == 'P') {
          if (htype != 'k' && hclass != 'O') b.head->segtype = 'w';
        } else if (c == '&' && hclass == 'N') {
          b.set_head_class('W');
        }
        b.member(r);
      } else {
        b.open(r, c, (c == '&' && pc != 'R') ? '&' : 'W');
      }
      b.prev = r;
      if (c == 'I' || c == 'H') b.head->segtype = 'K';
      if (c == 'O' && r->Tf != 0) b.head->segtype = 'k';
      if (c == 'N' && b.head->segtype != 'w') b.head->grouphead = r;
    } else if (c == '"' || c == '\'') {
      if (in_codes<"KWw">(htype) && hclass != 'S') {
        b.member(r);
      } else {
        b.open(r, c, quote_type);
      }
    } else if (c == 'D' || c == 'K') {
      const bool plain = !(r->egram[5] & kEgram5Bit19) && !(r->egram[4] & kEgram4Bit9) &&
                         !(r->semmask[0] & kSem0Bits9And11);
      if (in_codes<"KWw">(htype) && hclass != 'R' && nc != 'V' && plain) {
        b.member(r);
      } else {
        b.open(r, c, quote_type);
      }
    } else if ((c == 'C' || c == ',') && b.last == 1) {
      b.prev = r;
      if (in_codes<"NWI?#A">(hclass) && !in_codes<"EeFGJDSQTsLgP">(nc) && r->marker != '=') {
        // A coordination inside the noun phrase.
        if (n && nc == 'Z') n->wclass = 'N';
        r->wclass = '&';
        b.set_head_class('W');
        b.member(r);
      } else if (hclass == 'P' && c == 'C') {
        r->wclass = '&';
        b.member(r);
      } else {
        b.open(r, c, c);
      }
    } else if (in_codes<"wc}">(c) || (c == '{' && hclass != 'G') || (c == 'M' && pc == '&')) {
      b.member(r);
    } else if (is_closing_frame(r)) {
      b.open(r, c, '*');
    } else {
      b.open(r, c, c);
      if (c == 'Z' && b.head == r) r->grouphead = r;
    }
  }
  count2 = b.finish(q);
  return count2;
}
