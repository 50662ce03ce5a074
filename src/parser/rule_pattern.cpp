#include "parser/rule_pattern.h"

#include <algorithm>
#include <cstring>

namespace sl::parser {
namespace {

// Reads class codes from p up to one of `stops`, expanding "_N". Codes past the set's room
// are read and dropped. Returns the stop position, or null at the end of the pattern.
const char* read_codes(const char* p, const char* stops, RuleSet& s) {
  size_t n = 0;
  auto put = [&](char c) {
    if (n < kMaxSetCodes) s.codes[n++] = c;
  };
  // The stops are three characters; comparing them here is much cheaper than a library search
  // for every code, and the matcher reads sets all the time.
  auto is_stop = [stops](char c) {
    for (const char* s = stops; *s; ++s) {
      if (*s == c) return true;
    }
    return false;
  };
  while (*p && !is_stop(*p)) {
    if (p[0] == '_' && p[1] == 'N') {
      for (const char* a = kNounPhraseCodes; *a; ++a) put(*a);
      p += 2;
    } else {
      put(*p++);
    }
  }
  s.codes[n] = '\0';
  return *p ? p : nullptr;
}

// Reads text from p up to `mark` into out (cut to cap - 1 characters). Returns the position
// after the closing mark, or null when there is none.
const char* read_text(const char* p, char mark, char* out, size_t cap) {
  size_t n = 0;
  while (*p && *p != mark) {
    if (n + 1 < cap) out[n++] = *p;
    ++p;
  }
  out[n] = '\0';
  return *p ? p + 1 : nullptr;
}

// Reads the qualifiers of a set or gap and its closing mark. Each qualifier is followed by
// one separator character, skipped unread. A label qualifier keeps a ')' at its end. Returns
// the position after the closing mark, or null when the pattern ends first or a character
// other than a qualifier mark stands where a qualifier must begin.
const char* read_qualifiers(const char* p, char close, RuleSet& s) {
  while (*p && *p != close) {
    const char mark = *p;
    if (mark != '`' && mark != '!') return nullptr;
    char text[kMaxRuleText + 1];
    p = read_text(p + 1, mark, text, sizeof text);
    if (!p || !*p) return nullptr;
    ++p;  // the separator
    if (s.nquals < kMaxQualifiers) {
      char* q = s.quals[s.nquals++].text;
      const size_t room = kQualifierSize - (mark == '!' ? 2 : 1);
      size_t len = std::min(std::strlen(text), room);
      std::memcpy(q, text, len);
      if (mark == '!') q[len++] = ')';
      q[len] = '\0';
    }
  }
  return *p ? p + 1 : nullptr;
}

}  // namespace

const char* read_element(const char* p, RuleElement& e) {
  e.kind = RuleElement::kCode;
  e.code = 0;
  e.any = false;
  e.set.codes[0] = '\0';
  e.set.nquals = 0;
  e.text[0] = '\0';
  switch (*p) {
    case '[': {
      e.kind = RuleElement::kSet;
      const char* q = read_codes(p + 1, "]`!", e.set);
      if (!q) return nullptr;
      q = read_qualifiers(q, ']', e.set);
      if (!q) return nullptr;
      e.any = e.set.nquals == 0 && std::strcmp(e.set.codes, "$") == 0;
      return q;
    }
    case '<': {
      e.kind = RuleElement::kGap;
      const char* q = read_codes(p + 1, ">`!", e.set);
      if (!q) return nullptr;
      return read_qualifiers(q, '>', e.set);
    }
    case '`':
      e.kind = RuleElement::kLiteral;
      return read_text(p + 1, '`', e.text, kMaxRuleText + 1);
    case '!': {
      e.kind = RuleElement::kLabel;
      const char* q = read_text(p + 1, '!', e.text, kMaxRuleText + 1);
      std::strcat(e.text, ")");
      return q;
    }
    case '@':
      e.kind = RuleElement::kProperNoun;
      return p + 1;
    default:
      e.kind = RuleElement::kCode;
      e.code = static_cast<unsigned char>(*p);
      return p + 1;
  }
}

const char* pass_element(const char* p, bool sets_only) {
  if (*p == '~') ++p;
  if (!*p) return p;
  if (*p == '[' || (!sets_only && (*p == '`' || *p == '!'))) {
    RuleElement e;
    const char* q = read_element(p, e);
    return q ? q : p + std::strlen(p);
  }
  return p + 1;
}

size_t run_length(const char* p) { return std::strcspn(p, kRunDelimiters); }

}  // namespace sl::parser
