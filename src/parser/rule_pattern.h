// Reading the elements of a rule pattern; shared by the matcher and the codes interpreter.
//
// Pattern elements: a plain byte (a class code), '~' (negates the next element), "[set]",
// "`literal`", "!label!", '@' (a noun with the proper-name grammar bit) and "<gap set>". Sets
// and gap sets hold class codes ("_N" stands for the noun-phrase codes) and then up to ten
// qualifiers, each between back-quotes or '!' marks and followed by one separator character.
#pragma once

#include <cstddef>

#include "parser/parser.h"

namespace sl::parser {

inline constexpr char kRunDelimiters[] = "`~<[!";  // a run of plain codes ends before these
inline constexpr char kNounPhraseCodes[] = "TANOMD?#\"()'[]";  // what "_N" stands for
inline constexpr size_t kMaxSetCodes = 79;                     // codes of one set after expansion
inline constexpr size_t kMaxRuleText = 79;                     // characters of one literal or label

// Codes and qualifiers of a set or gap. Only the codes up to their NUL and the first `nquals`
// qualifiers are meaningful; the rest is not cleared, as the matcher reads elements all the time.
struct RuleSet {
  char codes[kMaxSetCodes + 1];
  rule_qualifier quals[kMaxQualifiers];
  int16_t nquals = 0;
};

struct RuleElement {
  enum Kind { kCode, kSet, kLiteral, kLabel, kProperNoun, kGap };
  Kind kind = kCode;
  unsigned char code = 0;       // kCode
  bool any = false;             // kSet written "[$]": any word
  RuleSet set;                  // kSet, kGap
  char text[kMaxRuleText + 2];  // kLiteral; kLabel with ')' appended
};

// Reads the element at p (not '~', not NUL). Returns the position after it, or null when the
// pattern ends inside it (no closing mark).
const char* read_element(const char* p, RuleElement& e);

// Passes the codes cursor over one element: a leading '~', then a whole set, literal or label
// (only a whole set when `sets_only`), or else one character. Never passes the end.
const char* pass_element(const char* p, bool sets_only);

// Length of the run of plain codes at p: up to a run delimiter (the picture of the parser's
// tokenizer) or the end.
size_t run_length(const char* p);

}  // namespace sl::parser
