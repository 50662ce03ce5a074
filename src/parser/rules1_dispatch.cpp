// The case switches of the three tables of the first pass: action number to case.
#include <array>
#include <initializer_list>

#include "parser/rules1.h"

namespace sl::parser {
namespace {

class CaseSwitch {
 public:
  // Entries are written in list order into one table, so when two families give the same number,
  // the later entry replaces the earlier one.
  CaseSwitch(std::initializer_list<CaseList> families) {
    for (CaseList family : families) {
      for (const CaseEntry& e : family) cases_[e.number] = e.run;
    }
  }
  // Action 0 is reported as having no case even if some family registered a function under 0.
  bool has(uint8_t number) const { return number != 0 && cases_[number] != nullptr; }
  RuleStep run(const RuleMatch& m) const {
    const CaseFn f = cases_[m.rule.action];
    // An action with no registered function gives RuleStep::no_case(), and nothing is called.
    return f ? f(CaseWords(m)) : RuleStep::no_case();
  }

 private:
  // Value-initialised, so every number that no family registers stays null.
  std::array<CaseFn, 256> cases_{};
};

const CaseSwitch& switch1a() {
  // Built once, on the first call, by merging the eight families of the first table into one
  // 256-slot switch that later calls reuse.
  static const CaseSwitch s{rules1a_class_cases(),  rules1a_name_cases(),
                            rules1a_search_cases(), rules1a_feature_cases(),
                            rules1a_text_cases(),   rules1a_preposition_cases(),
                            rules1a_verb_cases(),   rules1a_move_cases()};
  return s;
}

const CaseSwitch& switch1b() {
  static const CaseSwitch s{rules1b_word_cases(), rules1b_feature_cases()};
  return s;
}

const CaseSwitch& switch1c() {
  static const CaseSwitch s{rules1c_cases()};
  return s;
}

}  // namespace

RuleStep rules1a_case(const RuleMatch& m) { return switch1a().run(m); }
RuleStep rules1b_case(const RuleMatch& m) { return switch1b().run(m); }
RuleStep rules1c_case(const RuleMatch& m) { return switch1c().run(m); }

bool rules1a_has_case(uint8_t number) { return switch1a().has(number); }
bool rules1b_has_case(uint8_t number) { return switch1b().has(number); }
bool rules1c_has_case(uint8_t number) { return switch1c().has(number); }

}  // namespace sl::parser
