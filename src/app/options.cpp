// The command line: joining the arguments, cutting the line into switches and word groups, plain
// words (input and output names), option files and subject name lists.
#include "app/options.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/project.h"
#include "platform/platform.h"
#include "text/langcode.h"
#include "text/sl_misc.h"
#include "text/strlex.h"

namespace {

bool is_blank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

const char* g_scan_position = nullptr;  // next_option_token's place in its line
int g_option_file_depth = 0;

// Where the word at p ends (white space or NUL).
const char* word_end(const char* p) {
  while (*p != 0 && !is_blank(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// Skips the white space at p and the word after it.
const char* through_next_word(const char* p) {
  while (is_blank(static_cast<unsigned char>(*p))) ++p;
  return word_end(p);
}

// True when the word [p, end) starts a switch: see sl::starts_switch.
bool switch_word(const char* p, const char* end) {
  if (p[0] == '-') return true;
  if (p[0] != '/') return false;
  if (std::memchr(p + 1, '/', static_cast<std::size_t>(end - p - 1)) != nullptr) return false;
  std::string word(p, end);
  struct stat st;
  return ::stat(word.c_str(), &st) != 0;
}

// An argument as the shell gave it is one word, blanks and all.
bool is_switch_argument(const std::string& arg) {
  return switch_word(arg.c_str(), arg.c_str() + arg.size());
}

// Length of a switch that takes every word after it (subject names, a dictionary list): up to the
// first word that names an option file, which is read as such wherever it stands.
std::size_t before_option_file(const char* token) {
  const char* end = word_end(token);
  for (;;) {
    const char* word = end;
    while (is_blank(static_cast<unsigned char>(*word))) ++word;
    if (*word == 0) return std::strlen(token);
    if (*word == '@') return static_cast<std::size_t>(end - token);
    end = word_end(word);
  }
}

// A negative number: the value of a number form typed wrong ("-P -5"), refused as that form's
// value rather than dropped as a switch of its own ("-5" has no letter).
bool negative_number(const char* p) { return p[0] == '-' && p[1] >= '0' && p[1] <= '9'; }

// True when the word after a switch word is that switch's value though it begins as a switch
// does: a negative number after a form that takes a number, or the "-" that turns the token
// character off ("-TU -").
bool value_begins_as_switch(const std::string& switch_word, const std::string& next) {
  if (next.empty() || next[0] != '-') return false;
  if (switch_word.size() == 3 && (switch_word[1] == 'T' || switch_word[1] == 't') &&
      (switch_word[2] == 'U' || switch_word[2] == 'u'))
    return next.size() == 1;
  return negative_number(next.c_str()) &&
         sl::detached_value((switch_word + ' ' + next).c_str()) != nullptr;
}

// True when a token begins at p, a character that follows white space or starts the line.
bool token_starts(const char* p, const char* delimiters) {
  if (std::strchr(delimiters, *p) == nullptr || *p == 0) return false;
  return *p != '/' || sl::starts_switch(p);
}

// Forms whose table entry takes a value: letter, sub-letter ('*' any other than '+' and '-',
// 0 none), whether the value follows the sub-letter (else the letter), and whether it is a
// number. A value not joined to its form is the next word of the line.
struct ValueForm {
  char letter;
  char sub;
  bool after_sub;
  bool number;
};
// clang-format off
constexpr ValueForm kValueForms[] = {
    {'C', 'E', true, true},
    {'C', 'B', true, true},
    {'D', 0, false, false},
    {'E', 'S', true, true},
    {'E', 'W', true, true},
    {'F', 'I', true, false},
    {'F', 'O', true, false},
    {'I', '@', true, false},
    {'I', '#', true, false},
    {'I', '+', true, false},
    {'I', '*', false, false},
    {'J', 0, false, false},
    {'L', 'I', true, true},
    {'L', 'O', true, true},
    {'L', 'E', true, true},
    {'L', 'B', true, true},
    {'L', 'H', true, true},
    {'L', 'S', true, true},
    {'O', '*', false, false},
    {'P', 'E', true, true},
    {'P', '*', false, true},
    {'R', 'I', true, true},
    {'R', '*', false, true},
};
// clang-format on

char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

const ValueForm* find_value_form(char letter, char sub) {
  for (const ValueForm& f : kValueForms) {
    if (f.letter != letter) continue;
    if (f.sub == sub || f.sub == 0) return &f;
    if (f.sub == '*' && sub != '+' && sub != '-') return &f;
  }
  return nullptr;
}

}  // namespace

const char* next_option_token(const char* text, const char* delimiters, char* token,
                              std::size_t token_size, bool* too_long) {
  if (too_long != nullptr) *too_long = false;
  if (token_size > 0) token[0] = 0;
  if (text != nullptr) g_scan_position = text;
  const char* p = g_scan_position;
  if (p == nullptr) return nullptr;
  while (is_blank(static_cast<unsigned char>(*p))) ++p;
  if (*p == 0) {
    g_scan_position = nullptr;
    return nullptr;
  }
  const char* start = p;
  // The token runs to the white space that precedes the next token start.
  const char* end = word_end(p);
  for (bool first = true;; first = false) {
    const char* q = end;
    while (is_blank(static_cast<unsigned char>(*q))) ++q;
    if (*q == 0) break;
    if (token_starts(q, delimiters) &&
        !(first && sl::starts_switch(start) &&
          value_begins_as_switch(std::string(start, end), std::string(q, word_end(q)))))
      break;
    end = word_end(q);
  }
  g_scan_position = end;
  auto n = static_cast<std::size_t>(end - start);
  if (n >= token_size) {
    if (too_long != nullptr) *too_long = true;
  } else {
    std::memcpy(token, start, n);
    token[n] = 0;
  }
  return start;
}

bool sl::starts_switch(const char* p) { return switch_word(p, word_end(p)); }

bool sl::starts_number(const char* p) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  auto hex = [&](char c) { return digit(c) || (upper_ascii(c) >= 'A' && upper_ascii(c) <= 'F'); };
  return digit(p[0]) || (p[0] == '$' && hex(p[1]));
}

bool sl::names_dictionary_list(const char* token) {
  if (token[0] == 0 || upper_ascii(token[1]) != 'C') return false;
  const char sub = upper_ascii(token[2]);
  if (sub != 'E' && sub != 'B') return true;
  const char* value = token + 3;
  if (*value == ':' || *value == '=') ++value;
  while (is_blank(static_cast<unsigned char>(*value))) ++value;
  // A signed number is the number form too; its range check refuses it ("-CE:-3").
  if (*value == '-' || *value == '+') ++value;
  return *value != 0 && !starts_number(value);
}

std::int16_t sl::read_dictionary_switch(const char* after_c, DictionarySwitch* parts) {
  static constexpr const char* kPairs[] = {sl::kPairDeEn, sl::kPairEnDe, sl::kPairEnRu,
                                           sl::kPairRuEn};
  const char* p = after_c;
  parts->place = (*p >= '0' && *p <= '9') ? *p++ : 0;
  parts->list = nullptr;
  parts->word = 0;
  // The word joined to the C (or to the place digit), up to a separator or white space.
  const char* end = p;
  while (*end != 0 && *end != ':' && *end != '=' && !is_blank(static_cast<unsigned char>(*end)))
    ++end;
  const auto n = static_cast<std::size_t>(end - p);
  // After a place digit the pair may lose its first letter to it ("-C1EEN").
  bool pair = false;
  for (const char* known : kPairs) {
    for (std::size_t skip = 0; skip < (parts->place != 0 ? 2u : 1u) && !pair; ++skip) {
      bool same = n == 4 - skip;
      for (std::size_t i = 0; same && i < n; ++i) same = upper_ascii(p[i]) == known[skip + i];
      pair = same;
    }
  }
  if (pair) {
    p = end;
  } else if (n != 0) {
    const std::string word(p, word_end(p));
    if (word.find_first_of("./") == std::string::npos) {
      parts->list = p;
      parts->word = word.size();
      return kUnknownPair;
    }
  }
  if (*p == ':' || *p == '=') ++p;
  while (is_blank(static_cast<unsigned char>(*p))) ++p;
  if (count_dictionary_names(p) == 0) return kNoDictionaryName;
  parts->list = p;
  return 0;
}

int sl::count_dictionary_names(const char* list) {
  CStrLex lex(";, \t)");
  char name[sl::kOptionLineSize];
  int count = 0;
  for (const char* p = lex.First(list, name); p != nullptr; p = lex.Next(name)) ++count;
  return count;
}

const char* sl::read_digits(const char* p, bool hex, std::int64_t* value) {
  std::int64_t n = 0;
  for (;; ++p) {
    const char c = upper_ascii(*p);
    const int digit =
        c >= '0' && c <= '9' ? c - '0' : (hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1);
    if (digit < 0) break;
    if (n <= (std::int64_t{1} << 40)) n = n * (hex ? 16 : 10) + digit;
  }
  *value = n;
  return p;
}

bool sl::read_dictionary_priority(const char* text, std::uint8_t* priority) {
  const bool hex = text[0] == '$';
  const char* digits = hex ? text + 1 : text;
  std::int64_t value = 0;
  const char* end = read_digits(digits, hex, &value);
  if (end == digits || *end != 0 || value > 255) return false;
  *priority = static_cast<std::uint8_t>(value);
  return true;
}

bool sl::dictionary_list_reads_whole(const char* list) {
  CStrLex lex(";, \t)");
  char name[sl::kOptionLineSize];
  int count = 0;
  for (const char* p = lex.First(list, name); p != nullptr; p = lex.Next(name), ++count) {
    std::uint8_t priority = 0;
    const char* colon = std::strrchr(name, ':');
    if (lex.LastLen() < static_cast<short>(sizeof name) && colon != nullptr &&
        !read_dictionary_priority(colon + 1, &priority))
      return false;
  }
  return count <= sl::kDicListUsed;
}

const char* sl::detached_value(const char* token) {
  if (token[0] == 0 || token[1] == 0) return nullptr;
  const ValueForm* form = find_value_form(upper_ascii(token[1]), upper_ascii(token[2]));
  if (form == nullptr) return nullptr;
  const char* p = token + (form->after_sub ? 3 : 2);
  if (form->after_sub && token[2] == 0) return nullptr;
  if (*p == ':' || *p == '=') ++p;
  if (*p != 0 && !is_blank(static_cast<unsigned char>(*p))) return nullptr;  // joined
  while (is_blank(static_cast<unsigned char>(*p))) ++p;
  // A word beginning with '@' names an option file, never a switch's name.
  if (*p == 0 || *p == '@' || (form->number && !sl::starts_number(p) && !negative_number(p)))
    return nullptr;
  return p;
}

std::size_t sl::switch_extent(const char* token) {
  auto upper = upper_ascii;
  char letter = upper(token[1]);
  char sub = token[1] != 0 ? upper(token[2]) : 0;
  if (const char* value = detached_value(token); value != nullptr)
    return static_cast<std::size_t>(word_end(value) - token);
  switch (letter) {
    case 'S':
      if (sub == 'L') return before_option_file(token);
      break;
    case 'C':
      // A list takes the words after it; a number of CE or CB leaves them as names.
      if (sl::names_dictionary_list(token)) return before_option_file(token);
      break;
    case 'T':
      if (sub == 'U' && is_blank(static_cast<unsigned char>(token[3])))
        return static_cast<std::size_t>(through_next_word(token + 3) - token);
      break;
    case 'L':
    case '$':
    case '#':
      if (sub != 0 && is_blank(static_cast<unsigned char>(sub)))
        return static_cast<std::size_t>(through_next_word(token + 2) - token);
      break;
    default:
      break;
  }
  return static_cast<std::size_t>(word_end(token) - token);
}

std::int16_t CEngine::SetArgs() {
  std::vector<std::string> args;
  std::size_t joined = 0;  // the length of the arguments on one line
  for (int i = 1; i < m_nArgc; ++i) {
    joined += std::strlen(m_ppArgv[i]) + (i > 1 ? 1 : 0);
    if (m_ppArgv[i][0] != 0) args.emplace_back(m_ppArgv[i]);
  }
  if (joined >= sl::kArgsLineSize) {
    ShowMessage("Command line too long");
    return 2;
  }
  return SetArgWords(args);
}

std::int16_t CEngine::SetArgWords(const std::vector<std::string>& args) {
  // The same tokens as on a line, made of whole arguments: a switch and the arguments its form
  // takes, then the plain words up to the next switch as names. A name the shell gave as one
  // word ("my notes.txt") is never split.
  for (std::size_t at = 0; at < args.size();) {
    std::size_t end = at + 1;
    if (end < args.size() && is_switch_argument(args[at]) &&
        value_begins_as_switch(args[at], args[end]))
      ++end;
    while (end < args.size() && !is_switch_argument(args[end])) ++end;
    std::size_t names = at;
    if (is_switch_argument(args[at])) {
      // A lone switch character that ends the line is dropped.
      if (args[at].size() == 1 && at + 1 == args.size()) break;
      std::string token = args[at];
      for (std::size_t i = at + 1; i < end; ++i) token += ' ' + args[i];
      // The switch ends inside the token; an argument it reaches into is its own whole.
      const std::size_t extent = sl::switch_extent(token.c_str());
      std::string text = args[at];
      for (names = at + 1; names < end && text.size() + 1 < extent; ++names)
        text += ' ' + args[names];
      if (text.size() >= sl::kOptionLineSize) {
        ShowMessage("Switch or name too long");
        return 2;
      }
      if (std::int16_t result = SetOption(text.c_str()); result != 0) {
        NoteBadArgument(text.c_str(), result);
        return result;
      }
    }
    if (names < end) {
      const std::vector<std::string> group(args.begin() + static_cast<std::ptrdiff_t>(names),
                                           args.begin() + static_cast<std::ptrdiff_t>(end));
      if (std::int16_t result = SetWords(group); result != 0) {
        std::string refused;
        for (const std::string& word : group) refused += (refused.empty() ? "" : " ") + word;
        NoteBadArgument(refused.c_str(), result);
        return result;
      }
    }
    at = end;
  }
  return 0;
}

std::int16_t CEngine::SetOptions(const char* text) {
  std::string line = text != nullptr ? text : "";
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();

  // The line is cut whole before any token is applied: a token may read an option file whose
  // lines are cut by this same scanner.
  std::vector<std::string> tokens;
  char token[sl::kOptionLineSize];
  bool too_long = false;
  for (const char* at = next_option_token(line.c_str(), "-/", token, sizeof token, &too_long);
       at != nullptr; at = next_option_token(nullptr, "-/", token, sizeof token, &too_long)) {
    if (too_long) {
      ShowMessage("Switch or name too long");
      return 2;
    }
    // A lone switch character that ends the line is dropped.
    if (token[1] == 0 && (token[0] == '-' || token[0] == '/')) {
      const char* after = at + 1;
      while (is_blank(static_cast<unsigned char>(*after))) ++after;
      if (*after == 0) break;
    }
    tokens.emplace_back(token);
  }
  for (std::string& switch_text : tokens) {
    std::int16_t result = 0;
    std::string refused = switch_text;
    if (sl::starts_switch(switch_text.c_str()) && switch_text.size() > 1) {
      const std::size_t n = sl::switch_extent(switch_text.c_str());
      const std::string words = switch_text.substr(n);
      switch_text.resize(n);
      refused = switch_text;
      result = SetOption(switch_text.c_str());
      if (result == 0 && words.find_first_not_of(" \t") != std::string::npos) {
        result = SetOption(words.c_str());
        refused = words;
      }
    } else {
      result = SetOption(switch_text.c_str());
    }
    if (result != 0) {
      NoteBadArgument(refused.c_str(), result);
      return result;
    }
  }
  return 0;
}

std::int16_t CEngine::SetWords(const char* text) {
  CStrLex lex(" \t");
  char word[sl::kOptionLineSize];
  std::vector<std::string> words;
  for (const char* p = lex.First(text, word); p != nullptr; p = lex.Next(word)) {
    if (lex.LastLen() >= static_cast<short>(sizeof word)) return name_too_long(word);
    words.emplace_back(word);
  }
  return SetWords(words);
}

std::int16_t CEngine::SetWords(const std::vector<std::string>& words) {
  std::vector<const char*> names;
  for (const std::string& word : words) {
    if (word.size() >= sl::kOptionLineSize) return name_too_long(word.c_str());
    if (word[0] != '@') names.push_back(word.c_str());
  }
  // A name beyond input and output is a mistake (a switch value taken for a name, a name too
  // many): guessing which file is meant could overwrite one, so the line is refused.
  if (names.size() > 2) return too_many_names(names[2]);

  const char* output = nullptr;
  for (const std::string& word : words) {
    const char* name = word.c_str();
    if (name[0] == '@') {
      if (std::int16_t result = ReadOptionFile(name + 1); result != 0) return result;
      continue;
    }
    // The input, the output and the lists are open or loaded once the run goes.
    if (m_bRunGoing != 0) {
      m_bRefusalShown = 1;
      ShowMessage((std::string("A name is given only before the run: ") + name).c_str());
      return sl::kStartOnly;
    }
    if (name != names[0]) {
      output = name;
    } else if (name[0] == '#') {
      if (!m_pSettings->SetWordList1Name(name + 1)) return name_too_long(name + 1);
    } else if (name[0] == '+') {
      if (!m_pSettings->SetPrefixListName(name + 1)) return name_too_long(name + 1);
    } else if (m_bInputFromFile == 0) {
      if (!SetInName(name)) return name_too_long(name);
      m_bInputFromFile = 1;
      std::int16_t code = OpenInputProject(name);
      if (code != 0) return code;
    } else if (names.size() > 1) {
      return too_many_names(name);
    } else {
      // An input is named already: a lone name after switches names the output.
      output = name;
    }
    if (output == nullptr) continue;
    if (m_bOutputToFile != 0) return second_output_name(output);
    if (!SetOutName(output)) return name_too_long(output);
    m_bOutputToFile = 1;
    output = nullptr;
  }
  return 0;
}

std::int16_t CEngine::OpenInputProject(const char* name) {
  // An output named on the command line wins over the project's, on either side of it.
  const std::string output = m_bOutputToFile != 0 ? GetOutputName() : "";
  std::int16_t code = OpenProject(name);
  if (m_bOutputToFile != 0) SetOutName(output.c_str());
  m_nOptionResult = code;
  if (code != 0) {
    std::string message =
        std::string("Project ") + name + " not loaded (error " + std::to_string(code) + ")";
    ShowMessage(message.c_str());
    return code;
  }
  // A project's values pass the checks its switches would.
  if (const std::string bad = SettingOutOfRange(); !bad.empty()) {
    m_nOptionResult = 202;
    ShowFailure(("Project " + std::string(name) + " not loaded: it holds " + bad).c_str());
    return 202;
  }
  if (sl::is_project_path(name)) m_LoadedProject = name;
  m_nDicListCount = 0;
  m_nNameListCount = 0;
  return 0;
}

std::int16_t CEngine::too_many_names(const char* name) {
  m_bRefusalShown = 1;
  ShowMessage((std::string("More than an input and an output name: ") + name).c_str());
  return 2;
}

std::int16_t CEngine::second_input_name(const char* name) {
  m_bRefusalShown = 1;
  ShowMessage((std::string("Input named twice: ") + name).c_str());
  return 2;
}

std::int16_t CEngine::second_output_name(const char* name) {
  m_bRefusalShown = 1;
  // Writing either file would drop the other name unseen.
  ShowMessage((std::string("Output named twice: ") + name).c_str());
  return 2;
}

void CEngine::NoteBadArgument(const char* text, std::int16_t result) {
  static constexpr const char* kReasons[] = {"",
                                             "",
                                             "bad value",
                                             "missing value",
                                             "missing name",
                                             "names a file of the run: only before it"};
  // The first note is the one nearest the fault (a line inside an option file).
  if (m_szBadArgument[0] != 0) return;
  while (is_blank(static_cast<unsigned char>(*text))) ++text;
  // Refused names have said why already; a switch gets the reason of its result code unless a
  // message has said it.
  const bool is_switch = (text[0] == '-' || text[0] == '/') && m_bRefusalShown == 0;
  const char* reason = is_switch && result >= 0 && result <= sl::kStartOnly ? kReasons[result] : "";
  std::snprintf(m_szBadArgument, sizeof m_szBadArgument, "%s%s%s%s", text,
                reason[0] != 0 ? " (" : "", reason, reason[0] != 0 ? ")" : "");
}

std::int16_t CEngine::name_too_long(const char* name) {
  m_bRefusalShown = 1;
  ShowMessage((std::string("Name too long: ") + name).c_str());
  return 2;
}

std::int16_t CEngine::ReadOptionFile(const char* name) {
  if (name == nullptr || name[0] == 0) return 0;
  if (g_option_file_depth >= sl::kMaxOptionFileDepth) {
    ShowFailure((std::string("Option files nested too deeply: ") + name).c_str());
    return 2;
  }
  // Switches the user asked for must not be dropped unseen: a file that cannot be read stops
  // start-up as a missing input does.
  std::FILE* file = sl_misc_file_fopen(name, "rt");
  sl::platform::FileId id{};
  if (file == nullptr || !sl::platform::file_id(file, &id)) {
    const int err = errno;
    if (file != nullptr) sl_misc_file_fclose(file);
    ReportFileError("opening", name, err);
    m_bFailureShown = 1;
    return 195;
  }
  // Read during the run, the file is compared as the files of start-up were: a file the run
  // writes (its output, a log, the standard streams) is not read back as switches.
  if (m_bRunGoing != 0 && RunWritesIntoReadFile()) {
    sl_misc_file_fclose(file);
    m_bFailureShown = m_bRefusalShown = 1;
    return 2;
  }
  if (g_option_file_depth == 0) ++m_nOptionTree;
  // A file read once already under the same first option file (one that names itself, or is
  // named on several lines below it) is not read again: the reading stays linear in the files.
  auto same = [&id](const OptionFileRead& read) { return read.id == id; };
  for (OptionFileRead& read : m_OptionFiles) {
    if (read.tree != m_nOptionTree || !same(read)) continue;
    // Said once for the file, also when several first option files name it again.
    bool shown = false;
    for (const OptionFileRead& other : m_OptionFiles)
      shown = shown || (same(other) && other.repeat_shown);
    if (!shown)
      ShowMessage(
          (std::string("Option file ") + name + " is named again; it is read once").c_str());
    read.repeat_shown = true;
    sl_misc_file_fclose(file);
    return 0;
  }
  m_OptionFiles.push_back({name, id, m_nOptionTree, false});
  ++g_option_file_depth;
  // Lines are read byte by byte, so a NUL byte inside a line ends only that line's text.
  char line[sl::kOptionLineSize];
  std::int16_t result = 0;
  long number = 0;
  for (int c = 0; c != EOF && result == 0;) {
    std::size_t n = 0;
    bool fits = true;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
      if (n + 1 < sizeof line)
        line[n++] = static_cast<char>(c);
      else
        fits = false;  // longer than an option line: the rest of it is skipped, not read as lines
    }
    if (c == EOF && n == 0 && fits) break;
    ++number;
    line[n] = 0;
    if (!fits) {
      // Refused as an over-long switch on the command line is; the rest of the line is never
      // read as lines of its own.
      ShowFailure(
          ("Option line too long in " + std::string(name) + " line " + std::to_string(number))
              .c_str());
      result = 2;
      break;
    }
    if (n > 0 && line[n - 1] == '\r') line[--n] = 0;
    if (line[0] == '*') continue;
    // A line is read as the command line is: switches and names split at blanks.
    result = SetOptions(line);
    // Refused as on the command line; a line of a file named here has said where already.
    if (result != 0 && m_bBadArgumentPlaced == 0) {
      if (m_szBadArgument[0] == 0) NoteBadArgument(line, result);
      std::string where = " in " + std::string(name) + " line " + std::to_string(number);
      std::strncat(m_szBadArgument, where.c_str(),
                   sizeof m_szBadArgument - std::strlen(m_szBadArgument) - 1);
      m_bBadArgumentPlaced = 1;
    }
  }
  --g_option_file_depth;
  sl_misc_file_fclose(file);
  return result;
}

std::int16_t CEngine::SetNameList(const char* list, char* target) {
  if (target == nullptr) {
    target = m_pSettings->GetSubjectList1();
    m_pSubjectList2 = m_pSettings->GetSubjectList2();
  }
  if (list == nullptr || list[0] == 0) {
    target[0] = 0;
    return 0;
  }
  if (m_nNameListCount == 0) std::memset(target, 0, sl::kSubjectSlots * sl::kSubjectSlotSize);
  CStrLex lex(";, \t)");
  char name[sl::kOptionLineSize];
  for (const char* p = lex.First(list, name); p != nullptr; p = lex.Next(name)) {
    if (m_nNameListCount < 0 || m_nNameListCount >= static_cast<std::int16_t>(sl::kSubjectSlots))
      break;
    char* slot = target + m_nNameListCount * sl::kSubjectSlotSize;
    std::memset(slot, 0, sl::kSubjectSlotSize);
    std::memcpy(slot, name, strnlen(name, sl::kSubjectSlotSize - 1));
    ++m_nNameListCount;
  }
  return 1;
}
