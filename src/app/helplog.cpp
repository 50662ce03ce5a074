#include "app/helplog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "text/sl_misc.h"

std::int16_t CEngine::ShowHelpFile(const char* path) {
  // A pipe or device in place of a help file would hold the run: it is passed over as a
  // missing one is.
  if (path == nullptr || !sl::platform::is_regular_file(path)) return 0;
  std::FILE* file = sl_misc_file_fopen(path, "rt");
  if (file == nullptr) return 0;
  char line[sl::kHelpLineSize];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (line[0] == '*') continue;
    if (line[0] == '@' && line[1] == '.') {
      if (m_bPagerWaits == 0) continue;  // nobody could see the prompt or answer it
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

void CEngine::ShowFailure(const char* text) {
  ShowMessage(text);
  m_bFailureShown = 1;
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
  m_LogNames[0] = GetLog1Name();
  m_LogNames[1] = GetLog2Name();
  // A log that cannot be opened is named with the reason; its writer then does nothing.
  auto open_log = [this](const std::string& name) {
    bool created = false;
    std::FILE* log = sl::platform::open_for_writing(name.c_str(), true, &created);
    if (log == nullptr) ReportFileError("opening", name.c_str(), errno);
    if (created) m_CreatedFiles.push_back(name);
    return log;
  };
  m_pLogFile1 = open_log(m_LogNames[0]);
  m_pLogFile2 = open_log(m_LogNames[1]);
  return (m_pLogFile1 != nullptr && m_pLogFile2 != nullptr) ? 0 : -1;
}

namespace {

// Closes a log; a failed close (its last writes lost) is reported. The stream becomes null.
void close_log(CEngine& engine, std::FILE*& log, const std::string& name) {
  if (log == nullptr) return;
  if (sl_misc_file_fclose(log) != 0) engine.WriteFailed(name.c_str(), errno);
  log = nullptr;
}

// After a failed write the log is given up: reported once, closed without a second report.
void drop_log(CEngine& engine, std::FILE*& log, const std::string& name) {
  engine.WriteFailed(name.c_str(), errno);
  sl_misc_file_fclose(log);
  log = nullptr;
}

}  // namespace

void CEngine::CloseLogFiles() {
  close_log(*this, m_pLogFile1, m_LogNames[0]);
  close_log(*this, m_pLogFile2, m_LogNames[1]);
}

std::int16_t CEngine::WriteLog1(const char* word) {
  if (m_pLogFile1 != nullptr && word != nullptr && std::fprintf(m_pLogFile1, "%s*\n", word) < 0)
    drop_log(*this, m_pLogFile1, m_LogNames[0]);
  return 0;
}

std::int16_t CEngine::WriteLog2(const char* word, char c) {
  if (m_pLogFile2 != nullptr && word != nullptr &&
      std::fprintf(m_pLogFile2, "%s*%c\n", word, c) < 0)
    drop_log(*this, m_pLogFile2, m_LogNames[1]);
  return 0;
}

void CEngine::ReportFileError(const char* action, const char* name, int err) {
  if (err == 0) err = EIO;  // a failure always has a reason to name
  sl::platform::console_printf(stderr, "Error %d %s file %s: %s\n", err, action,
                               name != nullptr ? name : "", std::strerror(err));
}

void CEngine::WriteFailed(const char* name, int err) {
  ReportFileError("writing", name, err);
  m_bWriteFailed = 1;
}
