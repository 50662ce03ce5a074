// Code tables of the grammar-code notation: which class letters form a group, what each code
// letter of a group sets in the grammar words w0..w6, which semantic letter sets which mask
// bit, and in which order the text form writes them back. Rows keep the order of the
// notation's reference lists.
#pragma once

#include <cstdint>

namespace gram {

// clang-format off

// Class groups of the notation; a class outside them reads no codes.
enum class Group : uint8_t { kNone, kNoun, kAdjective, kVerb, kI, kPronoun };

struct GroupRow {
  Group group;
  const char* classes;  // class letters of the group
};

inline constexpr GroupRow kGroups[] = {
    {Group::kNoun, "#Nnz\x84\x89\x94"},
    {Group::kAdjective, "ADadi\x8F\xAD"},
    {Group::kVerb, "BEFGJPUVXYZefgpuvxy\x81\x97\x9D\x9E\xA2\xA4\xAF"},
    {Group::kI, "I"},
    {Group::kPronoun, "LMOQRSTmqrt\x92\xAC"},
};

// Grammar-word fields.
inline constexpr uint32_t kCaseShift = 8;      // w2 bits 8-13: case field
inline constexpr uint32_t kGovShift = 24;      // w2 bits 24-29: governed case
inline constexpr uint32_t kGov2Shift = 19;     // w3 bits 19-24: second governed case
inline constexpr uint32_t kCaseBits = 0x3F;    // width of the three case fields
inline constexpr uint32_t kPersonMask = 0x300; // w1: person digit 1-3
inline constexpr uint32_t kHashMask = 0x7F;    // w3 bits 0-6: the '#' number
inline constexpr uint32_t kHashBare = 126;     // '#' without a number
inline constexpr uint32_t kHashNone = 127;     // no '#' number
inline constexpr uint32_t kLetterShift = 11;   // w5 bits 11-18: a Cyrillic letter after '&'
inline constexpr uint32_t kLetterMask = 0xFFu << kLetterShift;
inline constexpr uint32_t kAmpNumberMask = 0x1F;  // w6 bits 0-4: a number after '&'

// Case letters (Cyrillic capitals) and their case values, in value order.
struct CaseRow {
  unsigned char letter;
  uint8_t value;
};
inline constexpr CaseRow kCaseLetters[] = {
    {0x88, 1}, {0x90, 2}, {0x84, 4}, {0x82, 8}, {0x92, 16}, {0x8F, 32},
};

// What a code letter does.
enum class Op : uint8_t {
  kBits,     // g[word] = (g[word] & ~mask) | value; and g[word2] |= bits2
  kCaseOr,   // value joins the case field
  kCaseSet,  // value replaces the case field
  kGovern,   // 'C': case letters set the governed case, ':' and more the second one
};

struct CodeRow {
  unsigned char letter;
  Op op;
  uint8_t word;
  uint32_t mask;
  uint32_t value;
  uint8_t word2;
  uint32_t bits2;
  uint8_t neg_word;   // negated form (after '-'), when neg_bits is not 0
  uint32_t neg_bits;
};

constexpr CodeRow bit(unsigned char c, uint8_t w, uint32_t v) {
  return {c, Op::kBits, w, 0, v, 0, 0, 0, 0};
}
constexpr CodeRow bit_neg(unsigned char c, uint8_t w, uint32_t v, uint8_t nw, uint32_t nv) {
  return {c, Op::kBits, w, 0, v, 0, 0, nw, nv};
}
constexpr CodeRow bit2(unsigned char c, uint8_t w, uint32_t v, uint8_t w2, uint32_t v2) {
  return {c, Op::kBits, w, 0, v, w2, v2, 0, 0};
}
// The field `mask` of word w is replaced by `v` (bits of v outside the mask are set as well).
constexpr CodeRow field(unsigned char c, uint8_t w, uint32_t mask, uint32_t v) {
  return {c, Op::kBits, w, mask, v, 0, 0, 0, 0};
}
constexpr CodeRow case_or(unsigned char c, uint8_t v) {
  return {c, Op::kCaseOr, 2, 0, v, 0, 0, 0, 0};
}
constexpr CodeRow case_set(unsigned char c, uint8_t v) {
  return {c, Op::kCaseSet, 2, 0, v, 0, 0, 0, 0};
}
constexpr CodeRow govern(unsigned char c) { return {c, Op::kGovern, 2, 0, 0, 0, 0, 0, 0}; }

inline constexpr CodeRow kNounCodes[] = {
    bit('4', 1, 0x20000),
    bit('5', 1, 0x80000),
    bit('@', 1, 0x40000),
    bit('F', 1, 0x2),
    field('H', 1, kPersonMask, 0x400 | 0x100),
    bit('L', 1, 0x8000),
    bit('M', 1, 0x1),
    bit('N', 3, 0x10000),
    bit2('P', 4, 0x10000000, 1, 0x80),
    bit('Q', 4, 0x800000),
    bit2('S', 4, 0x8000000, 1, 0x40),
    bit('T', 1, 0x1000),
    bit('U', 4, 0x400000),
    field('V', 1, 0x30, 0x10),
    field('X', 1, 0xC, 0x4),
    bit('b', 1, 0x400000),
    bit('i', 3, 0x4000),
    bit('k', 1, 0x10000000),
    bit('q', 1, 0x2000000),
    bit('s', 1, 0x4000),
    bit('t', 1, 0x800),
    bit('v', 1, 0x800000),
    case_or(0x82, 8),
    case_or(0x84, 4),
    case_or(0x88, 1),
    bit(0x8A, 1, 0x10000),
    bit(0x8E, 1, 0x20000000),
    case_or(0x8F, 32),
    case_or(0x90, 2),
    case_or(0x92, 16),
    bit(0x99, 1, 0x40000000),
    bit(0x9A, 1, 0x1000000),
    bit(0x9B, 1, 0x100000),
    bit(0xA3, 1, 0x4000000),
    bit(0xE3, 1, 0x8000000),
    bit(0xEF, 1, 0x2000),
};

inline constexpr CodeRow kAdjectiveCodes[] = {
    bit('3', 1, 0x200000),
    bit('4', 1, 0x20000),
    bit('5', 1, 0x80000),
    bit('<', 5, 0x100),
    bit('>', 5, 0x200),
    bit('@', 1, 0x40000),
    bit('D', 4, 0x20),
    bit('F', 1, 0x2),
    bit_neg('H', 2, 0x20, 5, 0x8),
    bit('J', 4, 0x4000),
    bit('K', 2, 0x800000),
    bit('L', 4, 0x400),
    bit('M', 1, 0x1),
    bit('N', 4, 0x10),
    bit('P', 1, 0x80),
    bit('S', 1, 0x40),
    bit_neg('T', 2, 0x10000, 2, 0x20000),
    bit('V', 5, 0x80),
    bit('a', 5, 0x20),
    bit('b', 4, 0x80),
    bit('c', 5, 0x800000),
    bit('e', 5, 0x1),
    bit_neg('f', 4, 0x40000000, 4, 0x80000000),
    bit('i', 3, 0x10000000),
    bit('j', 4, 0x2000),
    bit('m', 5, 0x200000),
    bit('o', 5, 0x100000),
    bit('q', 5, 0x80000),
    bit('r', 5, 0x400000),
    bit('t', 4, 0x200),
    bit('y', 5, 0x10),
    case_or(0x82, 8),
    case_or(0x84, 4),
    case_or(0x88, 1),
    case_or(0x8F, 32),
    case_or(0x90, 2),
    case_or(0x92, 16),
    bit(0x9A, 1, 0x1000000),
    bit(0xEF, 1, 0x2000),
};

inline constexpr CodeRow kVerbCodes[] = {
    bit('!', 2, 0x10),
    field('1', 1, kPersonMask, 0x100),
    field('2', 1, kPersonMask, 0x200),
    field('3', 1, kPersonMask, 0x300),
    bit('4', 1, 0x20000),
    bit('5', 1, 0x80000),
    bit('<', 2, 0x4),
    bit('>', 2, 0x40),
    bit('@', 1, 0x40000),
    bit('A', 4, 0x8),
    govern('C'),
    bit('D', 4, 0x20),
    bit_neg('E', 2, 0x40000, 2, 0x80000),
    bit('F', 1, 0x2),
    bit('H', 2, 0x20),
    bit('I', 3, 0x20000000),
    bit('K', 2, 0x800000),
    bit('L', 4, 0x400),
    bit('M', 1, 0x1),
    bit('N', 4, 0x10),
    bit('O', 4, 0x40),
    bit('P', 1, 0x80),
    bit('R', 2, 0x100000),
    bit('S', 1, 0x40),
    bit('U', 2, 0x80),
    bit_neg('V', 2, 0x8, 3, 0x40000000),
    bit_neg('v', 2, 0x8, 3, 0x40000000),
    bit('X', 2, 0x200000),
    bit('Y', 3, 0x80000000),
    bit('^', 2, 0x400000),
    bit_neg('b', 4, 0x80, 4, 0x100),
    bit('e', 2, 0x2),
    bit_neg('f', 4, 0x40000000, 4, 0x80000000),
    bit_neg('g', 3, 0x2000, 4, 0x2),
    bit('h', 4, 0x200),
    bit('i', 3, 0x4000),
    bit('l', 3, 0x8000),
    bit('n', 2, 0x80000000),
    bit('r', 2, 0x4000),
    bit('t', 1, 0x800),
    bit('w', 3, 0x4000000),
    case_or(0x82, 8),
    case_set(0x84, 4),
    case_set(0x88, 1),
    bit(0x8A, 1, 0x10000),
    case_or(0x8F, 32),
    case_set(0x90, 2),
    case_set(0x92, 16),
    bit(0x9A, 1, 0x1000000),
    bit(0x9B, 1, 0x100000),
    bit(0xEF, 1, 0x2000),
};

inline constexpr CodeRow kICodes[] = {
    bit('P', 1, 0x80),
    bit('S', 2, 0x80),
    case_set(0x82, 8),
    case_set(0x84, 4),
    case_set(0x88, 1),
    case_set(0x8F, 32),
    case_set(0x90, 2),
    case_set(0x92, 16),
};

inline constexpr CodeRow kPronounCodes[] = {
    field('1', 1, kPersonMask, 0x100),
    field('2', 1, kPersonMask, 0x200),
    field('3', 1, kPersonMask, 0x300),
    bit('?', 3, 0x8000000),
    bit('A', 4, 0x8),
    bit('F', 1, 0x2),
    bit('H', 1, 0x400),
    bit('I', 2, 0x80000000),
    bit('K', 2, 0x800000),
    bit('M', 1, 0x1),
    bit('N', 3, 0x1000),
    bit('P', 1, 0x80),
    bit('R', 2, 0x4000),
    bit('S', 1, 0x40),
    bit_neg('T', 2, 0x10000, 2, 0x20000),
    bit_neg('f', 4, 0x40000000, 4, 0x80000000),
    bit('i', 4, 0x20000),
    bit('x', 3, 0x100),
    bit('y', 3, 0x200),
    bit('z', 3, 0x400),
    case_or(0x82, 8),
    case_or(0x84, 4),
    case_or(0x88, 1),
    case_or(0x8F, 32),
    case_or(0x90, 2),
    case_or(0x92, 16),
};

// Semantic letters and the mask bit each sets (word 0 or 1 of the semantic masks).
struct SemRow {
  unsigned char letter;
  uint8_t word;
  uint32_t bit;
};

inline constexpr SemRow kSemanticLetters[] = {
    {'1', 0, 0x4000000},   {'2', 0, 0x8000000},  {'3', 0, 0x10000000}, {'4', 0, 0x20000000},
    {'@', 0, 0x2000000},   {'C', 0, 0x10000},    {'D', 0, 0x800},      {'F', 0, 0x100000},
    {'G', 0, 0x200000},    {'H', 0, 0x10},       {'I', 0, 0x1000},     {'L', 0, 0x40000000},
    {'M', 0, 0x80000},     {'O', 0, 0x80},       {'P', 0, 0x200},      {'Q', 0, 0x2000},
    {'S', 0, 0x40},        {'T', 0, 0x100},      {'V', 0, 0x8},        {'W', 0, 0x20},
    {'X', 0, 0x2},         {'Z', 0, 0x8000},     {'a', 0, 0x400000},   {'b', 0, 0x800000},
    {'d', 0, 0x1000000},   {'i', 1, 0x2},        {'n', 0, 0x80000000}, {'o', 1, 0x4},
    {'r', 1, 0x1},         {0x82, 1, 0x8},       {0x8F, 1, 0x20},      {0x92, 1, 0x10},
    {0xA6, 0, 0x4},        {0xE8, 0, 0x20000},
};

// Order in which the text form writes the semantic letters.
inline constexpr SemRow kSemanticPrintOrder[] = {
    {'@', 0, 0x2000000},  {'W', 0, 0x20},     {'S', 0, 0x40},       {'O', 0, 0x80},
    {'T', 0, 0x100},      {'D', 0, 0x800},    {'I', 0, 0x1000},     {'H', 0, 0x10},
    {'Q', 0, 0x2000},     {'X', 0, 0x2},      {'V', 0, 0x8},        {'n', 0, 0x80000000},
    {'Z', 0, 0x8000},     {'C', 0, 0x10000},  {'p', 0, 0x40000},    {'M', 0, 0x80000},
    {'F', 0, 0x100000},   {'G', 0, 0x200000}, {'L', 0, 0x40000000}, {'a', 0, 0x400000},
    {'b', 0, 0x800000},   {'r', 1, 0x1},      {'d', 0, 0x1000000},  {'1', 0, 0x4000000},
    {'2', 0, 0x8000000},  {'3', 0, 0x10000000}, {'i', 1, 0x2},      {'o', 1, 0x4},
    {0x82, 1, 0x8},       {0x92, 1, 0x10},    {0x8F, 1, 0x20},
};

// One element of the text form of a group.
enum class Print : uint8_t {
  kBit,     // the letter (with '-' in front when negated) when any bit of the mask is set
  kPerson,  // the person digit of w1 when not 0
  kCases,   // the case letters of the case field unless it is exactly 1
  kGovern,  // 'C' and the governed cases, ':' and the second governed cases
  kHash,    // "#%d" with the '#' number unless it is 127
};

struct PrintRow {
  Print kind;
  bool negated;
  unsigned char letter;
  uint8_t word;
  uint32_t mask;
};

constexpr PrintRow pb(unsigned char c, uint8_t w, uint32_t m) {
  return {Print::kBit, false, c, w, m};
}
constexpr PrintRow pn(unsigned char c, uint8_t w, uint32_t m) {
  return {Print::kBit, true, c, w, m};
}
constexpr PrintRow pk(Print kind) { return {kind, false, 0, 0, 0}; }

inline constexpr PrintRow kNounPrint[] = {
    pb('M', 1, 0x1),
    pb('F', 1, 0x2),
    pb('N', 3, 0x10000),
    pb('X', 1, 0xC),
    pb('T', 1, 0x1000),
    pb(0x8A, 1, 0x10000),
    pb('V', 1, 0x30),
    pb('P', 1, 0x80),
    pb('4', 1, 0x20000),
    pb('5', 1, 0x80000),
    pb('@', 1, 0x40000),
    pb('S', 1, 0x40),
    pb('U', 4, 0x400000),
    pb('Q', 4, 0x800000),
    pb('L', 1, 0x8000),
    pb('i', 3, 0x4000),
    pb('A', 4, 0x8),
    pb('D', 4, 0x20),
    pb('V', 4, 0x2000000),
    pb(0x9A, 1, 0x1000000),
    pb('H', 1, 0x300),
    pb('H', 1, 0x400),
    pb('q', 1, 0x2000000),
    pb(0xA3, 1, 0x4000000),
    pb('k', 1, 0x10000000),
    pb(0xE3, 1, 0x8000000),
    pb('s', 1, 0x4000),
    pb(0x8E, 1, 0x20000000),
    pb(0x99, 1, 0x40000000),
    pb('a', 4, 0x200000),
    pb('b', 1, 0x400000),
    pb('v', 1, 0x800000),
    pb(0x9B, 1, 0x100000),
    pb(0xEF, 1, 0x2000),
    pb('p', 4, 0x20000000),
    pb('t', 1, 0x800),
    pk(Print::kPerson),
    pk(Print::kCases),
    pk(Print::kHash),
};

inline constexpr PrintRow kAdjectivePrint[] = {
    pb('P', 1, 0x80),
    pb('S', 1, 0x40),
    pb('M', 1, 0x1),
    pb('F', 1, 0x2),
    pb('4', 1, 0x20000),
    pb('5', 1, 0x80000),
    pb('@', 1, 0x40000),
    pb('3', 1, 0x200000),
    pk(Print::kCases),
    pb('q', 5, 0x80000),
    pb('o', 5, 0x100000),
    pb('m', 5, 0x200000),
    pb('r', 5, 0x400000),
    pb('e', 5, 0x1),
    pb('i', 3, 0x10000000),
    pb('H', 2, 0x20),
    pn('H', 5, 0x8),
    pb('c', 5, 0x800000),
    pb('a', 5, 0x20),
    pb('y', 5, 0x10),
    pb('j', 4, 0x2000),
    pb('J', 4, 0x4000),
    pb('K', 2, 0x800000),
    pb('p', 4, 0x40),
    pb('L', 4, 0x400),
    pb('V', 5, 0x80),
    pb('>', 5, 0x200),
    pb('<', 5, 0x100),
    pb('D', 4, 0x20),
    pb('b', 4, 0x80),
    pb('t', 4, 0x200),
    pb('T', 2, 0x10000),
    pn('T', 2, 0x20000),
    pb('f', 4, 0x40000000),
    pk(Print::kHash),
};

inline constexpr PrintRow kVerbPrint[] = {
    pb('P', 1, 0x80),
    pb('S', 1, 0x40),
    pb('M', 1, 0x1),
    pb('F', 1, 0x2),
    pb(0x8A, 1, 0x10000),
    pb('4', 1, 0x20000),
    pb('5', 1, 0x80000),
    pb('@', 1, 0x40000),
    pk(Print::kPerson),
    pb('<', 2, 0x4),
    pb('>', 2, 0x40),
    pb('t', 1, 0x800),
    pb('i', 3, 0x4000),
    pb('l', 3, 0x8000),
    pb(0x9A, 1, 0x1000000),
    pb(0x9B, 1, 0x100000),
    pb(0xEF, 1, 0x2000),
    pb('H', 2, 0x20),
    pn('E', 2, 0x80000),
    pb('E', 2, 0x40000),
    pn('V', 3, 0x40000000),
    pb('X', 2, 0x200000),
    pb('R', 2, 0x100000),
    pb('L', 4, 0x400),
    pb('i', 3, 0x10000000),
    pb('g', 3, 0x2000),
    pn('g', 4, 0x2),
    pb('A', 4, 0x8),
    pb('O', 4, 0x40),
    pb('D', 4, 0x20),
    pb('b', 4, 0x80),
    pn('b', 4, 0x100),
    pb('h', 4, 0x200),
    pb('w', 3, 0x4000000),
    pb('t', 2, 0x10000),
    pn('t', 2, 0x20000),
    pb('f', 4, 0x40000000),
    pn('f', 4, 0x80000000),
    pb('K', 2, 0x800000),
    pb('^', 2, 0x400000),
    pk(Print::kGovern),
    pk(Print::kHash),
};

inline constexpr PrintRow kIPrint[] = {
    pb('P', 1, 0x80),
    pb('S', 2, 0x80),
};

inline constexpr PrintRow kPronounPrint[] = {
    pb('R', 2, 0x4000),
    pb('P', 1, 0x80),
    pb('H', 1, 0x400),
    pb('S', 1, 0x40),
    pb('M', 1, 0x1),
    pb('F', 1, 0x2),
    pb('i', 4, 0x20000),
    pb('?', 3, 0x8000000),
    pb('K', 2, 0x800000),
    pb('A', 4, 0x8),
    pb('T', 2, 0x10000),
    pn('T', 2, 0x20000),
    pb('f', 4, 0x40000000),
    pn('f', 4, 0x80000000),
    pb('x', 3, 0x100),
    pb('y', 3, 0x200),
    pb('z', 3, 0x400),
};

// clang-format on

// A table and its length.
template <typename Row>
struct Span {
  const Row* rows;
  int count;
};

template <typename Row, int N>
constexpr Span<Row> span_of(const Row (&rows)[N]) {
  return {rows, N};
}

// Group of a class letter.
Group group_of(unsigned char cls);
// Code letters of a group (empty for kNone).
Span<CodeRow> codes_of(Group group);
// Text form of a group (empty for kNone).
Span<PrintRow> print_of(Group group);
// Case value of a case letter, 0 for any other byte.
uint8_t case_value(unsigned char c);

// Fields of the grammar words.
inline uint32_t case_field(const uint32_t* g) { return (g[2] >> kCaseShift) & kCaseBits; }
inline uint32_t person_field(const uint32_t* g) { return (g[1] & kPersonMask) >> 8; }
inline uint32_t hash_number(const uint32_t* g) { return g[3] & kHashMask; }
inline uint32_t gov_case(const uint32_t* g) { return (g[2] >> kGovShift) & kCaseBits; }
inline uint32_t gov2_case(const uint32_t* g) { return (g[3] >> kGov2Shift) & kCaseBits; }

}  // namespace gram
