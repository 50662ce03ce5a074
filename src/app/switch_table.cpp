// The switch handler: one switch text (or a group of plain words) turned into settings.
//
// A switch is '-' or '/', a letter and, for most letters, a sub-letter. Numbers and names follow
// the letter (or the sub-letter where the form has one), after one optional ':' or '=', or as the
// next word (the command-line scanner hands them over joined by white space).
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/options.h"
#include "app/project.h"

namespace {

using Block = sl::SettingsBlock;

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The value of a form: skips one optional ':' or '=', then the white space before a value given
// as the next word.
const char* value_at(const char* p) {
  if (*p == ':' || *p == '=') ++p;
  while (is_blank(*p)) ++p;
  return p;
}

// A number read whole: decimal digits, with a '-' before them or not, or '$' and hexadecimal
// digits, then nothing but white space; no digits at all count 0. False for anything else (a
// value read half, as 3 of "3x", would start at a line the user did not ask for) and for a value
// outside [min, max], which is refused instead of wrapped.
bool read_number(const char* text, std::int64_t min, std::int64_t max, std::int64_t* value) {
  const bool hex = text[0] == '$';
  const bool negative = text[0] == '-';
  std::int64_t n = 0;
  const char* p = sl::read_digits(hex || negative ? text + 1 : text, hex, &n);
  while (is_blank(*p)) ++p;
  if (*p != 0) return false;
  *value = negative ? -n : n;
  return *value >= min && *value <= max;
}

// A decimal number read whole ("0.10", ".5", "3"): digits with at most one '.', then nothing but
// white space.
bool is_decimal(const char* text) {
  const char* p = text;
  bool digits = false;
  for (; *p >= '0' && *p <= '9'; ++p) digits = true;
  if (*p == '.') {
    for (++p; *p >= '0' && *p <= '9'; ++p) digits = true;
  }
  while (is_blank(*p)) ++p;
  return digits && *p == 0;
}

// On/off forms: letter and sub-letter select an i16 field that becomes 0 when '-' follows the
// sub-letter, else 1.
struct OnOffRow {
  char letter;
  char sub;
  std::size_t offset;
};
// clang-format off
constexpr OnOffRow kOnOffForms[] = {
    {'@', 0, Block::kAtModeOffset},
    {'A', 'M', Block::kAltMarksOffset},
    {'A', 'R', Block::kAltRussianOffset},
    {'F', 'L', Block::kListFormsOffset},
    {'L', 'A', Block::kLineAllOffset},
    {'M', 'M', Block::kMarkModeOffset},
    {'M', 'A', Block::kMarkAllOffset},
    {'Q', '?', Block::kQuietAskOffset},
    {'S', 'I', Block::kShowInputOffset},
    {'S', 'O', Block::kEchoOutputOffset},
    {'S', 'E', Block::kShowStatisticsOffset},
    {'S', 'M', Block::kShowMarksOffset},
    {'S', 'T', Block::kSubjectTestOffset},
    {'U', 'W', Block::kLogWordsOffset},
    {'W', 'I', Block::kEchoSourceOffset},
    {'W', 'W', Block::kEchoOutputOffset},
    {'W', 'O', Block::kWriteOutputOffset},
    {'W', 'M', Block::kWriteMarksOffset},
    {'\\', 'N', Block::kNewLineModeOffset},
    {'\\', 'T', Block::kTabModeOffset},
};
// clang-format on

// Number forms: letter and sub-letter ('*': any other sub-letter; the number then follows the
// letter) select a field; a number outside [min, max] is refused with result 2, else stored plus
// `adjust`. Lines and characters count from 1 and byte offsets from 0, so a value that would read
// as no line, character or offset (-LE:0, -P:-5) is refused, not taken for "none". `lowest` is
// the lowest value the field may hold: below the stored range only where a stored value means
// "none" (-1 for the offsets, as their default). A project's value outside [lowest, max + adjust]
// is refused as its switch would be.
enum class Width : std::uint8_t { I16, I32 };
struct NumberRow {
  char letter;
  char sub;
  std::size_t offset;
  Width width;
  std::int64_t min, max;
  std::int32_t adjust;
  std::int32_t lowest;
};
constexpr std::int64_t kNoMax = INT64_MAX / 2;  // as large as the field holds
// clang-format off
constexpr NumberRow kNumberForms[] = {
    {'C', 'E', Block::kLastCharOffset, Width::I32, 1, kNoMax, -1, 0},
    {'C', 'B', Block::kFirstCharOffset, Width::I32, 1, kNoMax, -1, 0},
    {'L', 'I', Block::kLineInOffset, Width::I16, 0, 3072, 0, 0},
    {'L', 'O', Block::kLineOutOffset, Width::I16, 0, 3072, 0, 0},
    {'L', 'E', Block::kLastLineOffset, Width::I32, 1, kNoMax, -1, 0},
    {'L', 'B', Block::kSkipLinesOffset, Width::I32, 1, kNoMax, -1, 0},
    {'L', 'H', Block::kMaxItemsOffset, Width::I16, 5, 25, 0, 5},
    {'L', 'S', Block::kParagraphSizeOffset, Width::I16, 81, 3072, 1, 82},
    {'P', 'E', Block::kEndOffsetOffset, Width::I32, 1, kNoMax, 0, -1},
    {'P', '*', Block::kStartOffsetOffset, Width::I32, 0, kNoMax, 0, -1},
    {'R', 'I', Block::kInputWidthOffset, Width::I16, 0, 3072, 0, 0},
    {'R', '*', Block::kLineWidthOffset, Width::I16, 25, 3072, 0, 25},
};
// clang-format on

// Code pages of the FI and FO forms by name (any case); any other name is 0.
struct CodePageRow {
  const char* name;
  std::int16_t number;
};
// clang-format off
constexpr CodePageRow kCodePageForms[] = {
    {"ansi", 1},
    {"mac", 2},
    {"koi8", 3},
    {"iso", 4},
    {"qwerty", 5},
    {"html", 6},
    {"utf8", sl::kCodePageUtf8},
    {"utf-8", sl::kCodePageUtf8},
};
// clang-format on

std::int16_t code_page_by_name(const char* name) {
  for (const auto& row : kCodePageForms)
    if (strcasecmp(name, row.name) == 0) return row.number;
  return 0;
}

// Help requests typed as whole words; "-help" would otherwise be the HE form.
// clang-format off
constexpr const char* kHelpWords[] = {
    "--help",
    "-help",
};
// clang-format on

bool is_help_word(const char* text) {
  for (const char* word : kHelpWords)
    if (strcasecmp(text, word) == 0) return true;
  return false;
}

const OnOffRow* find_on_off(char letter, char sub) {
  for (const auto& row : kOnOffForms)
    if (row.letter == letter && (row.sub == sub || row.sub == 0)) return &row;
  return nullptr;
}

const NumberRow* find_number(char letter, char sub) {
  for (const auto& row : kNumberForms)
    if (row.letter == letter && (row.sub == sub || row.sub == '*')) return &row;
  return nullptr;
}

}  // namespace

std::int16_t CEngine::SetOption(const char* text) {
  if (text == nullptr) return 0;
  if (!sl::starts_switch(text)) return SetWords(text);
  if (is_help_word(text)) {
    sl::g_help_flag = 1;
    return 0;
  }
  sl::SettingsBlock& s = *m_pSettings;
  const char* after = text + 1;  // what follows the switch character
  const char letter = upper(after[0]);
  const char sub = letter != 0 ? upper(after[1]) : 0;
  const std::size_t rest = std::strlen(after) > 0 ? std::strlen(after) - 1 : 0;  // after the letter
  // The character after the sub-letter decides on/off forms.
  const bool on = letter != 0 && sub != 0 ? after[2] != '-' : after[1] != '-';

  if (letter == 0) {
    if (text[0] == '/') return 2;
    if (m_bRunGoing != 0) return sl::kStartOnly;
    if (m_bInputFromFile == 0) {
      s.SetInputName("-");
      m_bInputFromFile = 1;
    } else if (m_bOutputToFile != 0) {
      return 2;
    } else {
      s.SetOutputName("-");
      m_bOutputToFile = 1;
    }
    return 0;
  }

  if (const OnOffRow* row = find_on_off(letter, sub); row != nullptr) {
    // Forms without a sub-letter are decided by the character right after the letter.
    s.put_i16(row->offset, (row->sub == 0 ? after[1] != '-' : on) ? 1 : 0);
    return 0;
  }
  // Number forms that share a letter with others are reached from the letter's case below.
  auto number_form = [&](const NumberRow& row) -> std::int16_t {
    const char* value = value_at(row.sub == '*' ? after + 1 : after + 2);
    const bool narrow = row.width == Width::I16;
    const std::int64_t min = std::max<std::int64_t>(
        (narrow ? INT16_MIN : INT32_MIN) - std::int64_t{row.adjust}, row.min);
    const std::int64_t max = std::min<std::int64_t>(
        (narrow ? INT16_MAX : INT32_MAX) - std::int64_t{row.adjust}, row.max);
    std::int64_t n = 0;
    if (!read_number(value, min, max, &n)) return 2;
    if (narrow)
      s.put_i16(row.offset, static_cast<std::int16_t>(n + row.adjust));
    else
      s.put_i32(row.offset, static_cast<std::int32_t>(n + row.adjust));
    return 0;
  };
  auto set_name = [&](bool ok, const char* name) -> std::int16_t {
    return ok ? 0 : name_too_long(name);
  };

  switch (letter) {
    case '#':
      if (after[1] == '-') s.SetSelectOn(0);
      if (after[1] == '+' || is_blank(after[1])) s.SetSelectOn(1);
      if (rest < 2) return 2;
      return s.SetSelectText(after) ? 0 : name_too_long(after);
    case '$': {
      if (rest < 2) return 3;
      const char* value = is_blank(after[1]) ? after + 2 : after + 1;
      if (!is_decimal(value)) return 2;
      return SetChargeText(value) ? 0 : name_too_long(value);
    }
    case '<':
    case '>':
    case '{':
    case '}': {
      if (after[1] == 0) return 0;
      char mark[3] = {after[1], after[2], 0};
      if (letter == '<') s.SetMarkOpen2(mark);
      if (letter == '>') s.SetMarkClose2(mark);
      if (letter == '{') s.SetMarkOpen(mark);
      if (letter == '}') s.SetMarkClose(mark);
      return 0;
    }
    case '?':
      sl::g_help_flag = 1;
      return 0;
    case 'A':
      s.SetOutputMode('A');
      return 0;
    case 'B':
      if (sub == '-')
        s.SetBeep(0);
      else if (sub == 'I') {
      } else if (sub == 'W')
        s.SetBeepWarn(after[2] == '-' ? 0 : 1);
      else
        s.SetBeep(1);
      return 0;
    case 'C':
      if (sl::names_dictionary_list(text)) return SetDicSwitch(after + 1);
      {
        const std::int16_t result = number_form(*find_number('C', sub));
        if (result == 0 && sub == 'E') s.SetLimitsGiven(s.GetLimitsGiven() | sl::kLastCharGiven);
        return result;
      }
    case 'D': {
      if (rest < 2) return 4;
      if (m_bRunGoing != 0) return sl::kStartOnly;
      const char* folder = value_at(after + 1);
      if (folder[0] == 0) return 4;
      return SetDictionaryDir(folder) != nullptr ? 0 : name_too_long(folder);
    }
    case 'E':
      if (sub == 'E') {
        if (after[2] == '-') {
          s.SetExtraUnknown(0);
        } else {
          s.SetKeepUnknown(1);
          s.SetExtraUnknown(1);
        }
      } else if (sub == 'S') {
        std::int64_t n = 6;
        if (after[2] == '-')
          n = 0;
        else if (after[2] != 0 && after[2] != '+' && !read_number(value_at(after + 2), 3, 15, &n))
          return 2;
        SetBlankRunLength(static_cast<std::int16_t>(n));
      } else if (sub == 'W') {
        std::int64_t n = 5;
        if (after[2] == '-')
          n = 0;
        else if (after[2] != 0 && after[2] != '+' &&
                 !read_number(value_at(after + 2), 0, INT16_MAX, &n))
          return 2;
        SetWordWidth(static_cast<std::int16_t>(n));
      } else {
        s.SetKeepUnknown(sub == '-' ? 0 : 1);
      }
      return 0;
    case 'F':
      if (sub == '-')
        s.SetLineLayout(0);
      else if (sub == 'I')
        s.SetInputCodePage(code_page_by_name(value_at(after + 2)));
      else if (sub == 'O')
        s.SetOutputCodePage(code_page_by_name(value_at(after + 2)));
      else
        s.SetLineLayout(1);
      return 0;
    case 'G':
      s.SetSkipParser(sub == '-' ? 1 : 0);
      return 0;
    case 'H':
      if (sub == 'R')
        s.SetRuScreen(1);
      else if (sub == 'E')
        s.SetRuScreen(0);
      else
        sl::g_help_flag = 1;
      return 0;
    case 'I': {
      if (rest < 2) return 4;
      if (sub == '@') return ReadOptionFile(value_at(after + 2));
      if (m_bRunGoing != 0) return sl::kStartOnly;
      if (sub == '#') return set_name(s.SetWordList1Name(value_at(after + 2)), value_at(after + 2));
      if (sub == '+')
        return set_name(s.SetPrefixListName(value_at(after + 2)), value_at(after + 2));
      const char* name = value_at(after + 1);
      if (name[0] == 0) return 4;
      if (m_bInputFromFile != 0) return second_input_name(name);
      if (!s.SetInputName(name)) return name_too_long(name);
      m_bInputFromFile = 1;
      if (name[0] == '-') return 0;
      return OpenInputProject(name);
    }
    case 'J': {
      if (rest < 2) return 4;
      const char* name = value_at(after + 1);
      if (name[0] == 0) return 4;
      return set_name(s.SetUserDicName(name), name);
    }
    case 'L':
      if (sub == '-')
        s.SetTranslitEntries(0);
      else if (sub == '+' || rest < 2)
        s.SetTranslitEntries(1);
      else if (const NumberRow* row = find_number('L', sub); row != nullptr && row->sub != '*') {
        const std::int16_t result = number_form(*row);
        if (result == 0 && sub == 'E') s.SetLimitsGiven(s.GetLimitsGiven() | sl::kLastLineGiven);
        return result;
      } else if (is_blank(sub) && (after[2] == 'E' || after[2] == 'R') && after[3] != 0) {
        char* pair = s.GetLanguagePair();
        pair[0] = after[2];
        pair[1] = after[3];
      } else {
        return 2;
      }
      return 0;
    case 'M':
      if (sub == '-')
        s.SetMessages(0);
      else if (sub == 'R')
        s.SetRuMessages(1);
      else if (sub == 'E')
        s.SetRuMessages(0);
      else
        s.SetMessages(1);
      return 0;
    case 'N':
      s.SetOutputMode('N');
      return 0;
    case 'O': {
      if (rest < 1) return 4;
      if (sub == '+') {
        s.SetProjectSave(1);
      } else if (sub == '-') {
        s.SetProjectSave(0);
      } else {
        const char* name = value_at(after + 1);
        if (name[0] == 0) return 4;  // "-O:" names no file
        if (m_bRunGoing != 0) return sl::kStartOnly;
        if (m_bOutputToFile != 0) return second_output_name(name);
        if (!s.SetOutputName(name)) return name_too_long(name);
        m_bOutputToFile = 1;
      }
      return 0;
    }
    case 'P':
      if (sub == '-')
        s.SetParagraphs(0);
      else if (sub == '+' || rest < 2)
        s.SetParagraphs(1);
      else
        return number_form(*find_number('P', sub));
      return 0;
    case 'Q':
      s.SetQuiet(sub == '-' ? 0 : 1);
      return 0;
    case 'R':
      return number_form(*find_number('R', sub));
    case 'S':
      if (sub == 'L') {
        char c = after[2];
        if (c == '-')
          s.SetSubjectFilter(0);
        else
          s.SetSubjectFilter(1);
        const char* names = (c == '-' || c == '+') ? after + 3 : after + 2;
        if (*names != 0 && is_blank(*names))
          SetNameList(names, nullptr);
        else
          s.GetSubjectList1()[0] = 0;
        return 0;
      }
      s.SetSubjectTest(1);
      return 0;
    case 'T':
      if (sub == 'U') {
        const char* c = after + 2;
        if (*c == ':' || *c == '=' || is_blank(*c)) ++c;
        s.SetTokenChar(
            *c == '-' ? 0 : static_cast<std::int16_t>(static_cast<unsigned char>(upper(*c))));
      } else {
        s.SetTextMode('T');
      }
      return 0;
    case 'U':
      s.SetUseLogs(sub == '-' ? 0 : 1);
      return 0;
    case 'W':
      s.SetWriteOutput(sub == '-' ? 0 : 1);
      return 0;
    case 'X':
      s.SetTransliterate(sub == '-' ? 0 : 1);
      return 0;
    case '\\':
      s.SetNewLineMode(0);
      return 0;
    default:
      return 0;  // letters without a form are accepted silently
  }
}

std::string CEngine::SettingOutOfRange() const {
  const sl::SettingsBlock& s = *m_pSettings;
  for (const NumberRow& row : kNumberForms) {
    const std::int64_t stored =
        row.width == Width::I16 ? s.get_i16(row.offset) : s.get_i32(row.offset);
    if (stored >= row.lowest && stored <= row.max + row.adjust) continue;
    std::string form = {'-', row.letter};
    if (row.sub != '*') form += row.sub;
    return form + ":" + std::to_string(stored - row.adjust) + ", out of range";
  }
  const std::int16_t blanks = s.GetBlankRunLength();
  if (blanks != 0 && (blanks < 3 || blanks > 15))
    return "-ES:" + std::to_string(blanks) + ", out of range";
  if (s.GetWordWidth() < 0) return "-EW:" + std::to_string(s.GetWordWidth()) + ", out of range";
  // The charge as its switch sets it: a decimal text and the price read from it.
  const char* charge = s.GetChargeText();
  if (!is_decimal(charge)) return std::string("-$") + charge + ", not a decimal number";
  const float price = s.GetChargePerWord();
  if (!(price == sl::charge_price(charge)))
    return std::string("-$") + charge + " with another price per word";
  return {};
}
