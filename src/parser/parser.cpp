// Parser objects: construction, opening and closing, the parse driver and bracket marking.
#include "parser/parser.h"

#include <cstring>

#include "app/engine.h"
#include "parser/rule_pattern.h"
#include "text/sl_misc.h"

namespace {
constexpr unsigned char kHiddenBracket = 0xA9;
}

CParser::CParser(const char* parser_name) {
  lexer.SetPic(sl::parser::kRunDelimiters);
  if (parser_name) {
    std::strncpy(name, parser_name, kParserNameSize - 1);
    name[kParserNameSize - 1] = '\0';
  }
}

// Closing frees the class strings; a parser destroyed open gives them back here all the same,
// so that nothing leaks.
CParser::~CParser() { CloseParser(); }

int16_t CParser::OpenParser(CEngine* owner) {
  if (opened) CloseParser();
  if (!owner) return 1;
  engine = owner;
  settings = owner->GetSettings();
  dicsys = owner->GetDicSystem();
  classes = static_cast<char*>(sl_misc_calloc(kClassStringSize, 1));
  classes2 = static_cast<char*>(sl_misc_calloc(kClassStringSize, 1));
  if (!classes || !classes2) {
    CloseParser();
    return 0;
  }
  queue = &owner->m_Queues[0];
  count = count2 = 0;
  words[0] = words2[0] = nullptr;
  opened = 1;
  return 1;
}

void CParser::CloseParser() {
  sl_misc_free(classes);
  sl_misc_free(classes2);
  classes = classes2 = nullptr;
  count = count2 = 0;
  words[0] = words2[0] = nullptr;
  opened = 0;
}

void CParser::Parse(int16_t parse_mode, int16_t spare_arg) {
  mode = parse_mode;
  spare = spare_arg;
  if (ParseRules1() != 1) return;
  ParseRules2();
  ParseDicRules();
  ParseRules3();
}

int16_t CParser::ParseRules1() { return 0; }
int16_t CParser::ParseQuestion() { return 0; }
int16_t CParser::ParseRules2() { return 0; }
int16_t CParser::ParseRules3() { return 0; }
int16_t CParser::ParseDicRules() { return 0; }
int16_t CParser::SparePass1() { return 0; }
int16_t CParser::SparePass2() { return 0; }
int16_t CParser::SpareCheck(int16_t, int16_t) { return 1; }
void CParser::SpareHook() {}
void CParser::ReorderSegments() {}

void CParser::HideBrackets() {
  for (int i = 1; i < count - 1; ++i) {
    const unsigned char c = words[i]->wclass;
    if (c == '[' || c == ']' || c == '<' || c == '>') {
      words[i]->wclass = kHiddenBracket;
      classes[i] = static_cast<char>(kHiddenBracket);
    }
  }
}

CDeParser::CDeParser() : CParser(nullptr) {}
CDeParser::~CDeParser() = default;

// A passed-through word that begins with '_' keeps its class '?'. The class '_' is a slot of the
// rule tables beside a verb ("has _ done"); in English text such a word is a name ("_exit",
// "__init__"), which the rows for the slot would drop, or the verb beside it.
void CDeParser::HideBrackets() {
  for (int i = 1; i < count - 1; ++i) {
    const unsigned char c = words[i]->wclass;
    if (c == '[' || c == ']') {
      words[i]->wclass = kHiddenBracket;
      classes[i] = static_cast<char>(kHiddenBracket);
    }
  }
}

CDeEnParser::CDeEnParser() = default;
CDeEnParser::~CDeEnParser() = default;
