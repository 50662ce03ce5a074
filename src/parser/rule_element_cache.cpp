#include <cstdint>
#include <cstring>
#include <memory>

#include "parser/rule_pattern.h"

namespace sl::parser {
namespace {

// One slot per hash of an element's address: the element's text and the element read from it.
// A slot whose text no longer stands at its address is read again.
struct KeptElement {
  const char* at = nullptr;
  uint8_t length = 0;  // of the element's text
  char source[2 * kMaxRuleText];
  RuleElement element;
};

constexpr size_t kSlots = 4096;

std::unique_ptr<KeptElement[]> g_slots;

size_t slot_of(const char* p) {
  const auto a = reinterpret_cast<uintptr_t>(p);
  return (a ^ (a >> 12)) % kSlots;
}

}  // namespace

const RuleElement* read_element_cached(const char* p, const char** next) {
  if (!g_slots) g_slots = std::make_unique<KeptElement[]>(kSlots);
  KeptElement& k = g_slots[slot_of(p)];
  if (k.at == p) {
    size_t same = 0;
    while (same < k.length && p[same] == k.source[same]) ++same;
    if (same == k.length) {
      *next = p + k.length;
      return &k.element;
    }
  }
  const char* after = read_element(p, k.element);
  k.at = nullptr;
  if (!after) return nullptr;
  const size_t length = static_cast<size_t>(after - p);
  if (length > sizeof k.source) {
    // Too long to keep: read into a slot that is marked empty again at the next call.
    *next = after;
    return &k.element;
  }
  std::memcpy(k.source, p, length);
  k.length = static_cast<uint8_t>(length);
  k.at = p;
  *next = after;
  return &k.element;
}

}  // namespace sl::parser
