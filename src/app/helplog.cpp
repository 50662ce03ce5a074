#include "app/helplog.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "text/sl_misc.h"

std::int16_t CEngine::ShowHelpFile(const char* path) {
  std::FILE* file = path != nullptr ? sl_misc_file_fopen(path, "rt") : nullptr;
  if (file == nullptr) return 0;
  char line[sl::kHelpLineSize];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (line[0] == '*') continue;
    if (line[0] == '@' && line[1] == '.') {
      if (m_bPagerWaits == 0) continue;
      sl::platform::console_write(stderr,
                                  GetRuScreen() != 0 ? sl::kPressAnyKeyRu : sl::kPressAnyKey);
      std::fflush(stderr);
      sl::platform::read_key();  // returns at once unless standard input is a terminal
      sl::platform::console_write(stderr, "\n");
      continue;
    }
    sl::platform::console_write(stderr, line);
  }
  sl_misc_file_fclose(file);
  return 0;
}

void CEngine::ShowMessage(const char* text) {
  sl::platform::console_printf(stderr, "\n%s\n", text != nullptr ? text : "");
}

std::int16_t CEngine::AskYesNo(const char* question) {
  sl::platform::console_printf(stderr, "\n%s >", question != nullptr ? question : "");
  std::fflush(stderr);
  int c = sl::platform::console_read_char();
  if (c == 'Y' || c == 'y') return 6;
  if (c == 'C' || c == 'c') return 2;
  return 7;
}

std::int16_t CEngine::OpenLogFiles() {
  CloseLogFiles();
  m_pLogFile1 = sl_misc_file_fopen(GetLog1Name(), "a+t");
  m_pLogFile2 = sl_misc_file_fopen(GetLog2Name(), "a+t");
  return (m_pLogFile1 != nullptr && m_pLogFile2 != nullptr) ? 0 : -1;
}

void CEngine::CloseLogFiles() {
  if (m_pLogFile1 != nullptr) sl_misc_file_fclose(m_pLogFile1);
  if (m_pLogFile2 != nullptr) sl_misc_file_fclose(m_pLogFile2);
  m_pLogFile1 = m_pLogFile2 = nullptr;
}

std::int16_t CEngine::WriteLog1(const char* word) {
  if (m_pLogFile1 != nullptr && word != nullptr) std::fprintf(m_pLogFile1, "%s*\n", word);
  return 0;
}

std::int16_t CEngine::WriteLog2(const char* word, char c) {
  if (m_pLogFile2 != nullptr && word != nullptr) std::fprintf(m_pLogFile2, "%s*%c\n", word, c);
  return 0;
}
