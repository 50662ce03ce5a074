// Settings accessors that do more than copy a field.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/engine.h"

namespace {

// Code-page names by number; any other number is "oem".
struct CodePageName {
  // Compared with the stored code page; a number not in this table, 0 included, falls through to
  // "oem".
  std::int16_t number;
  const char* name;
};
// clang-format off
constexpr CodePageName kCodePageNames[] = {
    {1, "ansi"},
    {2, "mac"},
    {3, "koi8"},
    {4, "iso"},
    {5, "qwerty"},
    {6, "html"},
    {7, "utf8"},
};
// clang-format on

// Code page selected by the first letter of a name (lower case only); -1 for any other letter.
struct CodePageLetter {
  char letter;
  std::int16_t number;
};
// clang-format off
constexpr CodePageLetter kCodePageLetters[] = {
    {'a', 1},
    {'m', 2},
    {'k', 3},
    {'i', 4},
    {'q', 5},
    {'h', 6},
    {'u', 7},
    {'o', 0},
};
// clang-format on

const char* code_page_name(std::int16_t number) {
  for (const auto& row : kCodePageNames)
    if (row.number == number) return row.name;
  return "oem";
}

// Only the first character counts, so "utf8" and "u" both give 7 and "Ansi" gives -1 because the
// table holds lower case only. An empty name gives -1 too, since its terminating zero matches no
// letter.
std::int16_t code_page_by_letter(const char* name) {
  if (name == nullptr) return -1;
  for (const auto& row : kCodePageLetters)
    if (row.letter == name[0]) return row.number;
  return -1;
}

// Reads "a b" (two decimal numbers separated by a blank). False without a blank.
bool parse_two_numbers(const char* text, std::int16_t* a, std::int16_t* b) {
  // The first blank splits the text, and atoi reads up to the first non-digit: "12 80" gives 12
  // and 80, and "12x 80" still gives 12.
  if (text == nullptr) return false;
  const char* blank = std::strchr(text, ' ');
  if (blank == nullptr) return false;
  *a = static_cast<std::int16_t>(std::atoi(text));
  *b = static_cast<std::int16_t>(std::atoi(blank + 1));
  return true;
}

}  // namespace

// RefreshPointers runs before the cached name is returned. The two name pairs below keep the same
// order.
char* CEngine::GetWordList1Name() {
  RefreshPointers();
  return m_pWordList1Name;
}

bool CEngine::SetWordList1Name(const char* name) {
  RefreshPointers();
  return m_pSettings->SetWordList1Name(name);
}

char* CEngine::GetPrefixListName() {
  RefreshPointers();
  return m_pPrefixListName;
}

bool CEngine::SetPrefixListName(const char* name) {
  RefreshPointers();
  return m_pSettings->SetPrefixListName(name);
}

char* CEngine::GetUserDicName() {
  RefreshPointers();
  return m_pUserDicName;
}

bool CEngine::SetUserDicName(const char* name) {
  RefreshPointers();
  return m_pSettings->SetUserDicName(name);
}

// Both write-output settings take the same value; Init calls this with 1 once the output is a
// file.
void CEngine::SetOpt4728And5560(std::int16_t value) {
  m_pSettings->SetWriteOutput(value);
  m_pSettings->SetWriteOutput2(value);
}

// A null name is accepted and changes nothing; otherwise the result is whatever the settings block
// reports for storing it.
bool CEngine::SetInName(const char* name) {
  return name == nullptr || m_pSettings->SetInputName(name);
}

bool CEngine::SetOutName(const char* name) {
  return name == nullptr || m_pSettings->SetOutputName(name);
}

char* CEngine::FormatLineInWidth(char* buffer) {
  std::snprintf(buffer, 16, "%04d %04d", GetLineIn(), GetInputWidth());
  return buffer;
}

char* CEngine::FormatLineOutWidth(char* buffer) {
  std::snprintf(buffer, 16, "%04d %04d", GetLineOut(), GetLineWidth());
  return buffer;
}

// Reads back the text FormatLineInWidth writes. It returns 1 after setting both values, or 0 with
// nothing changed when the text is null or has no blank.
std::int16_t CEngine::ParseLineInWidth(const char* text) {
  std::int16_t a = 0, b = 0;
  if (!parse_two_numbers(text, &a, &b)) return 0;
  SetLineIn(a);
  SetInputWidth(b);
  return 1;
}

std::int16_t CEngine::ParseLineOutWidth(const char* text) {
  std::int16_t a = 0, b = 0;
  if (!parse_two_numbers(text, &a, &b)) return 0;
  SetLineOut(a);
  SetLineWidth(b);
  return 1;
}

const char* CEngine::GetInputCodePageName() { return code_page_name(GetInputCodePage()); }

const char* CEngine::GetOutputCodePageName() { return code_page_name(GetOutputCodePage()); }

void CEngine::SetInputCodePageByName(const char* name) {
  // A name whose first letter is not in the letter table leaves the code page as it was. "oem"
  // selects 0, which GetInputCodePageName maps back to "oem".
  std::int16_t n = code_page_by_letter(name);
  if (n >= 0) SetInputCodePage(n);
}

void CEngine::SetOutputCodePageByName(const char* name) {
  std::int16_t n = code_page_by_letter(name);
  if (n >= 0) SetOutputCodePage(n);
}

std::int16_t CEngine::SetWordWidth(std::int16_t value) {
  // A negative width is not stored but is still returned, so the caller gets back the value it
  // passed either way.
  if (value >= 0) m_pSettings->SetWordWidth(value);
  return value;
}

void CEngine::SetBlankRunLength(std::int16_t value) {
  // Only 0 and 3 through 15 are accepted; any other value leaves both settings unchanged. For
  // example, 4 stores 4 and a text of four blanks followed by zeros, while 0 stores an empty text.
  if (value != 0 && (value < 3 || value > 15)) return;
  m_pSettings->SetBlankRunLength(value);
  char blanks[sl::SettingsBlock::kBlankRunTextSize] = {};
  std::memset(blanks, ' ', static_cast<std::size_t>(value));
  m_pSettings->SetBlankRunText(blanks);
}

char* CEngine::SetSelection(const char* text) {
  // Null, empty and "all" in any case all select "all". The returned pointer is the selection as
  // actually stored.
  if (text == nullptr || text[0] == 0 || strcasecmp(text, "all") == 0)
    m_pSettings->SetSelection("all");
  else
    m_pSettings->SetSelection(text);  // a text that does not fit leaves the selection as it was
  return m_pSettings->GetSelection();
}

bool CEngine::SetChargeText(const char* text) {
  // The per-word charge is derived only once the settings block has accepted the text, so a
  // rejected text leaves both unchanged.
  if (text == nullptr || !m_pSettings->SetChargeText(text)) return false;
  m_pSettings->SetChargePerWord(sl::charge_price(text));
  return true;
}

CListFile* CEngine::GetOwnerListFile() {
  return m_pOwner != nullptr ? m_pOwner->m_pListFile : nullptr;
}
