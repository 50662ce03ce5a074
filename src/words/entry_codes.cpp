// Reading grammar codes and semantic letters.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "words/entry.h"
#include "words/gram_codes.h"
#include "words/letters.h"

namespace gram {

// A zero class is refused first because strchr also matches the terminating NUL, so 0 would read
// as a noun. Otherwise the first group whose class string holds the byte wins.
Group group_of(unsigned char cls) {
  if (cls == 0) return Group::kNone;
  for (const GroupRow& row : kGroups) {
    if (std::strchr(row.classes, cls) != nullptr) return row.group;
  }
  return Group::kNone;
}

// For kNone the span has a null row pointer and count 0, so loops over it, as in find_code, run no
// times.
Span<CodeRow> codes_of(Group group) {
  switch (group) {
    case Group::kNoun:
      return span_of(kNounCodes);
    case Group::kAdjective:
      return span_of(kAdjectiveCodes);
    case Group::kVerb:
      return span_of(kVerbCodes);
    case Group::kI:
      return span_of(kICodes);
    case Group::kPronoun:
      return span_of(kPronounCodes);
    case Group::kNone:
      break;
  }
  return {nullptr, 0};
}

Span<PrintRow> print_of(Group group) {
  switch (group) {
    case Group::kNoun:
      return span_of(kNounPrint);
    case Group::kAdjective:
      return span_of(kAdjectivePrint);
    case Group::kVerb:
      return span_of(kVerbPrint);
    case Group::kI:
      return span_of(kIPrint);
    case Group::kPronoun:
      return span_of(kPronounPrint);
    case Group::kNone:
      break;
  }
  return {nullptr, 0};
}

// The 0 returned for any other byte also ends the loops of read_government, so no case letter may
// carry the value 0.
uint8_t case_value(unsigned char c) {
  for (const CaseRow& row : kCaseLetters) {
    if (row.letter == c) return row.value;
  }
  return 0;
}

}  // namespace gram

namespace {

using namespace gram;
using namespace words_detail;

using uchar = unsigned char;

// These bytes close a run of codes. '=' tests them so that a class change never swallows the
// terminator get_rgramc must still see.
bool ends_code(uchar c) { return c == '\0' || c == ']' || c == '\\' || c == '|'; }

// Digits at p as a number (saturating well above any field); p moves behind them.
uint32_t read_number(const uchar*& p) {
  uint32_t n = 0;
  while (is_digit(*p)) {
    // Clamping at 100000 keeps n * 10 + 9 far below the uint32_t limit for any run of digits.
    // Callers mask the result to their own field.
    n = n * 10 + (*p - '0');
    if (n > 100000) n = 100000;
    ++p;
  }
  return n;
}

void set_field(uint32_t& word, uint32_t shift, uint32_t value) {
  // Clears the six-bit field at shift and writes the low six bits of value, so a second call
  // replaces the first: value 4 and then 2 leaves 2.
  word = (word & ~(kCaseBits << shift)) | ((value & kCaseBits) << shift);
}

// Behind '&': a pairing letter (and digit), a Cyrillic letter, a Cyrillic capital flag or a
// number.
const uchar* read_ampersand(const uchar* p, uint32_t* g, uint8_t* pair) {
  static constexpr struct {
    uchar letter;
    uint32_t bit;
  } kCapitalFlags[] = {
      {0x90, 0x2000000},  {0x84, 0x4000000},  {0x82, 0x8000000},
      {0x92, 0x10000000}, {0x8F, 0x20000000},
  };
  // A byte that fits none of the four kinds is not consumed, so the main loop reads it next as an
  // ordinary code.
  uchar c = *p;
  if (is_latin(c)) {
    if (pair != nullptr) pair[0] = c;
    ++p;
    if (is_digit(*p)) {
      if (pair != nullptr) pair[1] = *p;
      ++p;
    }
  } else if (is_cyr_lower(c)) {
    g[5] = (g[5] & ~kLetterMask) | (uint32_t{c} << kLetterShift);
    ++p;
  } else if (is_cyr_upper(c)) {
    // Each listed capital ORs its own bit into w5. A capital that is not in the table is consumed
    // without effect.
    for (const auto& flag : kCapitalFlags) {
      if (flag.letter == c) g[5] |= flag.bit;
    }
    ++p;
  } else if (is_digit(c)) {
    uint32_t n = read_number(p);
    // Only the low five bits are kept: "&37" stores 5.
    g[6] = (g[6] & ~kAmpNumberMask) | (n & kAmpNumberMask);
  }
  return p;
}

// Behind 'C' of the verb group: governed case letters, then ':' and the second ones.
const uchar* read_government(const uchar* p, uint32_t* g) {
  // Each governed case letter replaces the field instead of joining it, so only the last letter of
  // a run stays.
  while (uint8_t v = case_value(*p)) {
    set_field(g[2], kGovShift, v);
    ++p;
  }
  if (*p == ':') {
    ++p;
    while (uint8_t v = case_value(*p)) {
      set_field(g[3], kGov2Shift, v);
      ++p;
    }
  }
  return p;
}

const CodeRow* find_code(Group group, uchar c) {
  Span<CodeRow> codes = codes_of(group);
  for (int i = 0; i < codes.count; ++i) {
    if (codes.rows[i].letter == c) return &codes.rows[i];
  }
  return nullptr;
}

const uchar* apply_code(const CodeRow& row, const uchar* p, uint32_t* g, bool& negate) {
  switch (row.op) {
    case Op::kBits:
      // A pending '-' is used only by a row with a negated form, which ORs neg_bits into neg_word
      // instead of the plain bits. For any other row the flag stays set for the next code letter.
      // In the verb table "-V" sets w3 0x40000000, where "V" sets w2 0x8.
      if (negate && row.neg_bits != 0) {
        g[row.neg_word] |= row.neg_bits;
        negate = false;
      } else {
        g[row.word] = (g[row.word] & ~row.mask) | row.value;
        if (row.bits2 != 0) g[row.word2] |= row.bits2;
      }
      break;
    case Op::kCaseOr:
      // Case values are single bits: a letter given twice must not carry into the next field.
      g[2] |= (row.value & kCaseBits) << kCaseShift;
      break;
    case Op::kCaseSet:
      // Unlike kCaseOr, the value replaces the field, so two such verb case letters in a row leave
      // only the second.
      set_field(g[2], kCaseShift, row.value);
      break;
    case Op::kGovern:
      p = read_government(p, g);
      break;
  }
  return p;
}

// Mode of the reading: which side of the record receives the code.
struct Side {
  uint8_t* pos;
  uint32_t* gram;
};

char* read_side(char* text, in_word* w, Side side, uint8_t cls) {
  // scanned and pairval pass through a local pair because get_rgramc writes the pairing letter and
  // digit through a uint8_t pointer. Both sides share w->semmask.
  uint8_t pair[2] = {w->scanned, w->pairval};
  char* end = get_rgramc(text, side.pos, side.gram, w->semmask, cls, pair);
  w->scanned = pair[0];
  w->pairval = pair[1];
  return end;
}

}  // namespace

extern "C" {

char* get_semantics(char* text, uint32_t* sem) {
  uchar* p = reinterpret_cast<uchar*>(text);
  // The run stops at NUL, ']' or '\\' but not at '|'. The returned pointer sits on the terminator,
  // so get_rgramc handles it.
  for (; *p != '\0' && *p != ']' && *p != '\\'; ++p) {
    if (sem == nullptr) continue;
    for (const SemRow& row : kSemanticLetters) {
      if (row.letter == *p) sem[row.word] |= row.bit;
    }
  }
  return reinterpret_cast<char*>(p);
}

char* get_rgramc(char* text, uint8_t* pos, uint32_t* g, uint32_t* sem, uint8_t cls, uint8_t* pair) {
  const uchar* p = reinterpret_cast<const uchar*>(text);
  uint8_t current = cls;
  bool negate = false;
  auto at = [text](const uchar* q) { return text + (q - reinterpret_cast<const uchar*>(text)); };
  for (;;) {
    uchar c = *p;
    // NUL and '|' are returned unconsumed, so the caller can see '|' and read the other side after
    // it. ']' and '\\' are stepped over.
    if (c == '\0' || c == '|') return at(p);
    if (c == ']' || c == '\\') return at(p + 1);
    ++p;
    switch (c) {
      case '$':
        g[0] |= 0x1;
        continue;
      case '.':
        g[0] |= 0x8;
        continue;
      case '-':
        negate = true;
        continue;
      case '=':
        // The byte after '=' becomes the class for the rest of the run unless it closes the code,
        // so "=]" still ends at ']'.
        if (!ends_code(*p)) current = *p++;
        continue;
      case '%':
        p = reinterpret_cast<const uchar*>(get_semantics(at(p), sem));
        continue;
      case '&':
        p = read_ampersand(p, g, pair);
        continue;
      default:
        break;
    }
    if (pos != nullptr) *pos = current;
    Group group = group_of(current);
    if (group == Group::kNone) continue;
    if (c == '#') {
      // "#12" stores 12 and a bare "#" stores 126. The number is masked to seven bits and replaces
      // the old w3 value.
      uint32_t n = is_digit(*p) ? read_number(p) & kHashMask : kHashBare;
      g[3] = (g[3] & ~kHashMask) | n;
      continue;
    }
    if (const CodeRow* row = find_code(group, c)) p = apply_code(*row, p, g, negate);
  }
}

char* re_get_wgram(int16_t mode, char* text, in_word* w, uint8_t cls) {
  if (text == nullptr || w == nullptr) return text;
  if (mode == 1) {
    // Mode 1 reads only the egram side. The text after the codes goes to re_set_egram, which may
    // append it to the translation.
    if (*text == '[') ++text;
    char* end = read_side(text, w, {&w->epos, w->egram}, cls);
    re_set_egram(w, cls, end);
    return end;
  }
  if (mode == 0 || mode == 2) {
    // Modes 0 and 2 read rgram and, if it stopped on '|', egram after it. Only rgram features are
    // derived afterwards.
    char* end = read_side(text, w, {&w->rpos, w->rgram}, cls);
    if (*end == '|') end = read_side(end + 1, w, {&w->epos, w->egram}, cls);
    re_set_rgram(w, cls);
    return end;
  }
  return text;
}

char* er_get_wgram(int16_t mode, char* text, in_word* w, uint8_t cls) {
  if (text == nullptr || w == nullptr) return text;
  // Mode 0 fills rgram. Modes 1 and 3 fill egram, and only mode 3 continues after '|' into rgram.
  if (mode == 0) {
    char* end = read_side(text, w, {&w->rpos, w->rgram}, cls);
    er_set_rgram(w, cls);
    return end;
  }
  if (mode == 1 || mode == 3) {
    char* end = read_side(text, w, {&w->epos, w->egram}, cls);
    if (mode == 3 && *end == '|') end = read_side(end + 1, w, {&w->rpos, w->rgram}, cls);
    er_set_egram(w, cls);
    return end;
  }
  return text;
}

char* re_get_egram_gt(char* text, in_word* w) {
  if (text == nullptr || w == nullptr) return text;
  if (*text == '[') return re_get_wgram(1, text, w, w->wclass);
  if (w->wclass == 'S') w->P = 3;
  return text;
}

char* er_get_rgram_gt(char* text, in_word* w) {
  if (text == nullptr || w == nullptr) return text;
  if (*text == '[') return er_get_wgram(0, text, w, w->wclass);
  if (w->wclass == 'P') {
    static constexpr struct {
      uchar letter;
      uint8_t value;
    } kCaseRun[] = {{0x82, 8}, {0x84, 4}, {0x88, 0}, {0x8F, 32}, {0x90, 2}, {0x92, 16}};
    // Each listed byte is consumed and overwrites C, so the last one in the run wins. text is
    // returned past the run.
    for (;; ++text) {
      const auto* hit = std::find_if(std::begin(kCaseRun), std::end(kCaseRun),
                                     [text](const auto& r) { return r.letter == uchar(*text); });
      if (hit == std::end(kCaseRun)) break;
      w->C = hit->value;
    }
  } else if (w->wclass == 'S') {
    w->P = 3;
  } else if (w->wclass == 'n') {
    w->N = 1;
    w->wclass = 'N';
  }
  return text;
}

}  // extern "C"
