// The override list and the effective copies of the rule tables.
#include "parser/english_rows.h"

#include <array>
#include <vector>

#include "parser/later_passes.h"
#include "parser/rules1.h"

namespace sl::parser {
namespace {

using enum RuleTableId;
using enum RowUse;

// Why rows are overridden, by family.
constexpr const char* kPreposition = "puts another preposition in place of the source's own";
constexpr const char* kDropsVerb =
    "drops a verb of a phrase English writes so (\"is\" of \"it is on\", \"have\" of \"may have "
    "seen\", \"to\" of \"have to\")";
constexpr const char* kDropsWord =
    "drops or rewrites a word English writes so (\"those\", \"one\", \"what\", a question tag)";
constexpr const char* kOrder = "moves words that English already writes in its order";
constexpr const char* kAgreement =
    "changes a verb that agrees already; the first noun need not be its subject";

// clang-format off
constexpr EnglishRow kOverrides[] = {
    {k1a, 3, kOff, nullptr, 0, kDropsVerb},
    {k1a, 553, kOff, nullptr, 0, kOrder},
    {k1a, 554, kOff, nullptr, 0, kDropsWord},
    {k1a, 600, kCodes, "@P", 0, kDropsWord},
    {k1a, 650, kOff, nullptr, 0, kPreposition},
    {k1a, 651, kOff, nullptr, 0, kPreposition},
    {k1a, 652, kOff, nullptr, 0, kPreposition},
    {k1a, 653, kOff, nullptr, 0, kPreposition},
    {k1a, 654, kOff, nullptr, 0, kPreposition},
    {k1a, 655, kOff, nullptr, 0, kPreposition},
    {k1a, 657, kOff, nullptr, 0, kPreposition},
    {k1a, 658, kOff, nullptr, 0, kPreposition},
    {k1a, 659, kOff, nullptr, 0, kPreposition},
    {k1a, 660, kOff, nullptr, 0, kPreposition},
    {k1a, 661, kOff, nullptr, 0, kPreposition},
    {k1a, 697, kOff, nullptr, 0, kPreposition},
    {k1a, 698, kOff, nullptr, 0, kAgreement},
    {k1a, 699, kOff, nullptr, 0, kPreposition},
    {k1a, 706, kOff, nullptr, 0, kAgreement},
    {k1a, 707, kOff, nullptr, 0, kPreposition},
    {k1a, 708, kOff, nullptr, 0, kPreposition},
    {k1a, 709, kOff, nullptr, 0, kPreposition},
    {k1a, 710, kOff, nullptr, 0, kPreposition},
    {k1a, 711, kOff, nullptr, 0, kPreposition},
    {k1a, 712, kOff, nullptr, 0, kPreposition},
    {k1a, 713, kOff, nullptr, 0, kPreposition},
    {k1a, 714, kOff, nullptr, 0, kPreposition},
    {k1a, 715, kOff, nullptr, 0, kPreposition},
    {k1a, 717, kOff, nullptr, 0, kAgreement},
    {k1b, 6, kOff, nullptr, 0, kDropsVerb},
    {k1b, 81, kOff, nullptr, 0, kOrder},
    {k1c, 1, kOff, nullptr, 0, kOrder},
    {k1c, 81, kOff, nullptr, 0, kDropsVerb},
    {k2a, 6, kOff, nullptr, 0, kDropsWord},
    {k2a, 20, kOff, nullptr, 0, kDropsVerb},
    {k2a, 61, kCodes, nullptr, 0, kDropsVerb},
    {k2a, 63, kCodes, nullptr, 0, kDropsVerb},
    {k2b, 11, kOff, nullptr, 0, kDropsVerb},
    {k2b, 142, kOff, nullptr, 0, kDropsWord},
    {k2c, 18, kOff, nullptr, 0, kDropsVerb},
    {k2c, 49, kOff, nullptr, 0, kOrder},
    {k2c, 56, kOff, nullptr, 0, kDropsVerb},
    {k2c, 81, kOff, nullptr, 0, kDropsVerb},
    {k2c, 104, kOff, nullptr, 0, kOrder},
    {k3a, 6, kOff, nullptr, 0, kDropsVerb},
    {k3a, 7, kOff, nullptr, 0, kDropsVerb},
    {k3a, 14, kOff, nullptr, 0, kDropsWord},
    {k3a, 26, kOff, nullptr, 0, kOrder},
    {k3a, 27, kOff, nullptr, 0, kOrder},
    {k3a, 28, kOff, nullptr, 0, kOrder},
    {k3a, 30, kOff, nullptr, 0, kOrder},
    {k3b, 2, kOff, nullptr, 0, kDropsVerb},
    {k3b, 10, kOff, nullptr, 0, kDropsVerb},
    {k3b, 33, kCodes, nullptr, 0, kDropsVerb},
    {k3b, 86, kOff, nullptr, 0, kOrder},
    {kSegments, 2, kOff, nullptr, 0, kOrder},
};
// clang-format on

constexpr std::array<const parse_rule*, 8> kTables = {rules1a, rules1b, rules1c, rules2a,
                                                      rules2b, rules2c, rules3a, rules3b};

// kOff clears both codes and action, so the row still matches but changes nothing. kCodes replaces
// only the codes; a null there, as in the rows 61 and 63 of k2a, leaves the action but no codes to
// run. kAction replaces only the action, narrowed to the row's uint8_t.
void apply(const EnglishRow& o, parse_rule& r) {
  switch (o.use) {
    case kOff:
      r.codes = nullptr;
      r.action = 0;
      break;
    case kCodes:
      r.codes = o.codes;
      break;
    case kAction:
      r.action = static_cast<uint8_t>(o.action);
      break;
  }
}

// Rows are counted up to the first one with a null pattern. That end record is copied too, because
// the loops that walk the copy stop at it: three rows and an end record give n = 3 and a vector of
// four.
template <typename Row>
std::vector<Row> copy_rows(const Row* rows) {
  size_t n = 0;
  while (rows[n].pattern) ++n;
  return std::vector<Row>(rows, rows + n + 1);  // the end record too
}

using Copies = std::array<std::vector<parse_rule>, kTables.size()>;

const Copies& copies() {
  // The copies are built once, on the first call. The vectors are never resized afterwards, so the
  // data() pointers handed out stay at the same address for the whole run.
  static const Copies made = [] {
    Copies c;
    for (size_t t = 0; t < kTables.size(); ++t) c[t] = copy_rows(kTables[t]);
    for (const EnglishRow& o : kOverrides) {
      const auto t = static_cast<size_t>(o.table);
      // An override is applied only to a row before the end record. With c[t].size() == 4, rows 0
      // to 2 pass and row 3 (the end record) is refused, so no override can clear the terminator.
      // kSegments is 8, which is not below c.size(), so segment overrides are skipped here.
      if (t < c.size() && o.row >= 0 && static_cast<size_t>(o.row) + 1 < c[t].size()) {
        apply(o, c[t][static_cast<size_t>(o.row)]);
      }
    }
    return c;
  }();
  return made;
}

}  // namespace

// The span covers the constexpr array in the order it is written.
std::span<const EnglishRow> english_overrides() { return kOverrides; }

const parse_rule* table_rows(RuleTableId table) {
  // kSegments is not in kTables, so it gets nullptr here; its rows come from
  // english_segment_rules.
  const auto t = static_cast<size_t>(table);
  return t < kTables.size() ? kTables[t] : nullptr;
}

// The table is found by address alone: only the exact pointers listed in kTables get their
// effective copy, and any other array comes back unchanged.
const parse_rule* english_rows(const parse_rule* rows) {
  for (size_t t = 0; t < kTables.size(); ++t) {
    if (kTables[t] == rows) return copies()[t].data();
  }
  return rows;
}

const segment_rule* english_segment_rules() {
  // Only kSegments overrides touch this copy, and the same bound keeps the end record out of
  // reach.
  static const std::vector<segment_rule> made = [] {
    std::vector<segment_rule> rows = copy_rows(segment_rules);
    for (const EnglishRow& o : kOverrides) {
      if (o.table != kSegments || o.row < 0 || static_cast<size_t>(o.row) + 1 >= rows.size()) {
        continue;
      }
      segment_rule& r = rows[static_cast<size_t>(o.row)];
      // A kCodes override changes nothing here, because only the action is set.
      if (o.use == kOff) r.action = 0;
      if (o.use == kAction) r.action = o.action;
    }
    return rows;
  }();
  return made.data();
}

}  // namespace sl::parser
