// The run: opening the output and the input, the file and console loops that feed the line driver
// one line at a time, and the closing step with the statistics.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/kernel.h"
#include "platform/platform.h"
#include "text/listfile.h"
#include "text/sl_misc.h"

namespace {

bool is_white(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

std::int16_t CKernel::OpenOutput(const char* name) {
  // Not emptied yet: a new output is emptied once it is known to be no file the run reads.
  bool created = false;
  std::FILE* file = sl::platform::open_for_writing(name, GetOutputMode() != 'N', &created);
  if (file == nullptr) {
    ReportFileError("opening", name, errno);
    return -1;
  }
  if (created) m_CreatedFiles.push_back(name);
  m_pOutputFile = file;
  return 0;
}

std::int16_t CKernel::OpenInput(const char* name, std::int16_t) {
  SetRunMode('F');
  std::FILE* file = sl::platform::open_stream(name, "rb");
  if (file == nullptr) {
    ReportFileError("opening", name, errno);
    return -1;
  }
  m_pInputFile = file;
  return 0;
}

namespace {

// A file of the run by name (a named file) or by stream (standard input), and how a message
// calls it.
struct RunFile {
  const char* name;
  std::FILE* stream;
  std::string label;
};

// True when writing the file named `write` would write into `file`.
bool writes_into(const char* write, const RunFile& file) {
  if (file.name == nullptr) return sl::platform::same_file(file.stream, write);
  return std::strcmp(file.name, write) == 0 || sl::platform::same_place(file.name, write);
}

}  // namespace

bool CKernel::StandardStreamWritesIntoReadFile(const char* outcome) {
  // Echoed text and messages go to the error stream; an echo into the input never ends.
  const std::string error_reads = ReadFileWrittenBy(stderr);
  // Standard error that is a read file gets nothing more, this message neither.
  std::FILE* says = SettleMessages(error_reads);
  if (!error_reads.empty()) {
    // A file read from now on gets back what was written into it before (echoed text, messages).
    sl::platform::take_back_error_stream();
    return RefuseWrite(says, "Standard error", error_reads, outcome);
  }
  if (m_bOutputToFile != 0) return false;
  const std::string output_reads = ReadFileWrittenBy(stdout);
  if (output_reads.empty()) return false;
  sl::platform::take_back_output_stream();
  return RefuseWrite(stderr, "Standard output", output_reads, outcome);
}

bool CKernel::WritesOverReadFile(const char* input_name, const char* output_name) {
  // Every file the run reads: the input, and the dictionaries, lists, option files and project
  // it was started with. Writing one would empty it or feed the run its own output.
  std::vector<RunFile> reads;
  if (m_bInputFromFile != 0)
    reads.push_back({input_name, nullptr, std::string("the input file ") + input_name});
  else
    reads.push_back({nullptr, stdin, "the standard input"});
  const std::vector<std::pair<std::string, std::string>> data = RunDataFiles();
  for (const auto& [label, path] : data) reads.push_back({path.c_str(), nullptr, label});

  // The files the run writes by name, before they are opened: a name may lead to a file not made
  // yet (through a link), or to one that the next run reads.
  std::vector<RunFile> writes;
  if (m_bOutputToFile != 0)
    writes.push_back({output_name, nullptr, std::string("Output file ") + output_name});
  std::vector<RunFile> logs;
  if (GetUseLogs() != 0) {
    for (const char* log : {GetLog1Name(), GetLog2Name()})
      logs.push_back({log, nullptr, std::string("Run log ") + log});
  }
  writes.insert(writes.end(), logs.begin(), logs.end());
  for (const RunFile& write : writes) {
    for (const RunFile& read : reads) {
      if (writes_into(write.name, read)) return RefuseWrite(stderr, write.label, read.label);
    }
  }
  // The output and a log written at once would mix their lines (and a new output empties the
  // log).
  for (const RunFile& log : logs) {
    if (m_bOutputToFile == 0 || !writes_into(log.name, writes[0])) continue;
    return RefuseWrite(stderr, writes[0].label, "the run log " + std::string(log.name));
  }
  return false;
}

bool CKernel::WritesIntoReadFile(const char* outcome) {
  std::vector<std::pair<std::FILE*, std::string>> writes;
  if (m_pLogFile1 != nullptr) writes.emplace_back(m_pLogFile1, "Run log " + m_LogNames[0]);
  if (m_pLogFile2 != nullptr) writes.emplace_back(m_pLogFile2, "Run log " + m_LogNames[1]);
  if (m_bOutputToFile != 0)
    writes.emplace_back(m_pOutputFile, std::string("Output file ") + GetOutputName());
  for (const auto& [stream, label] : writes) {
    const std::string read = ReadFileWrittenBy(stream);
    if (!read.empty()) return RefuseWrite(stderr, label, read, outcome);
  }
  for (std::size_t log = 0; m_bOutputToFile != 0 && log + 1 < writes.size(); ++log) {
    if (sl::platform::same_file(writes.back().first, writes[log].first))
      return RefuseWrite(stderr, writes.back().second, "the run log " + m_LogNames[log], outcome);
  }
  return false;
}

bool CKernel::RunWritesIntoReadFile() {
  if (m_bRunStopped != 0) return true;
  if (m_bRunGoing == 0) return false;
  // The checks of start-up, over every file read so far.
  constexpr const char* kStops = "the run stops";
  if (!StandardStreamWritesIntoReadFile(kStops) && !WritesIntoReadFile(kStops)) return false;
  m_bRunStopped = 1;
  return true;
}

void CKernel::ApplyTextSwitches(const char* text) {
  m_szBadArgument[0] = 0;
  m_bRefusalShown = m_bBadArgumentPlaced = m_bFailureShown = 0;
  bool refused = SetOptions(text) != 0;
  // A dictionary list is loaded at once, as one of the command line is before the run; one
  // that does not load stops the run as it stops start-up.
  if (!refused && m_nDicListSet != 0) {
    LoadBaseDictionaries(nullptr);
    refused = m_bDataFileNotLoaded != 0;
  }
  // The files read for these switches are compared with those the run writes.
  if (!refused && !RunWritesIntoReadFile()) return;
  m_bRunStopped = 1;
  if (m_szBadArgument[0] == 0) NoteBadArgument(text, 0);
  std::string line = m_szBadArgument;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  const std::string input = m_bInputFromFile != 0 ? GetInputName() : "standard input";
  sl::platform::console_printf(stderr, "Bad argument: %s %s %s line %lu; the run stops\n",
                               line.c_str(), m_bBadArgumentPlaced != 0 ? "from" : "in",
                               input.c_str(), static_cast<unsigned long>(GetLineCount()));
}

void CKernel::OutputFailed() {
  if (m_bOutputFailed != 0) return;
  m_bOutputFailed = 1;
  WriteFailed(m_bOutputToFile != 0 ? GetOutputName() : "standard output", errno);
}

std::int16_t CKernel::Run(std::int16_t, const char* input_name, const char* output_name) {
  m_bRunGoing = m_bRunStopped = 0;
  m_CreatedFiles.clear();
  SetRunState(2);
  RefreshPointers();
  m_szPendingControls[0] = 0;
  m_cLastOutput = 0;
  m_bBreakPending = 0;
  m_nUnconvertedChars = 0;
  m_bWriteFailed = m_bOutputFailed = 0;
  m_nReadError = 0;
  // Every file the run reads is open, or known by name, before a message of start-up is shown
  // or a file written: the prefix list of the run loads first.
  const bool lists_loaded = LoadRunPrefixList() && m_bDataFileNotLoaded == 0;
  if (StandardStreamWritesIntoReadFile() || WritesOverReadFile(input_name, output_name)) return 1;
  // A run without all of its dictionaries and lists would write a poor or untranslated copy
  // (and a new output would replace a good one): it stops before anything is written.
  if (!lists_loaded) {
    sl::platform::console_write(stderr,
                                "A data file of the run is not loaded; nothing was written\n");
    return 1;
  }
  // A standard output closed at start stands on /dev/null, where the translation would be lost.
  if (m_bOutputToFile == 0 && sl::platform::closed_at_start(1)) {
    ReportFileError("writing", "standard output", EBADF);
    return -1;
  }
  // The input is opened first, so that a name that cannot be read leaves the output untouched;
  // a folder on standard input is refused alike, as a folder named as the input is.
  if (m_bInputFromFile != 0 && OpenInput(input_name) == -1) return -1;
  if (m_bInputFromFile == 0 && sl::platform::is_folder(stdin)) {
    ReportFileError("reading", "standard input", EISDIR);
    return -1;
  }
  // A run refused here leaves no file behind: what it made on opening is removed again.
  auto close_files = [this] {
    CloseLogFiles();
    if (m_pInputFile != nullptr) std::fclose(m_pInputFile);
    m_pInputFile = nullptr;
    if (m_pOutputFile != nullptr && m_pOutputFile != stdout) std::fclose(m_pOutputFile);
    m_pOutputFile = nullptr;
    for (const std::string& made : m_CreatedFiles) sl::platform::remove_made_file(made.c_str());
    m_CreatedFiles.clear();
  };
  // A run that stops leaves the files it writes as they were before it (one it made is removed
  // again): each is kept before a byte of it is written, and a signal that ends the program waits
  // until then.
  auto keep = [this](std::FILE* file, const std::string& name, bool emptied) {
    const bool created =
        std::find(m_CreatedFiles.begin(), m_CreatedFiles.end(), name) != m_CreatedFiles.end();
    if (file == nullptr || sl::platform::keep_file(::fileno(file), name.c_str(), created, emptied,
                                                   std::getenv("SLTMP")))
      return true;
    ReportFileError("copying", name.c_str(), errno);
    return false;
  };
  // Opening a pipe waits for its reader, which an interrupt must still end.
  auto opens_at_once = [](const char* name) {
    return !sl::platform::exists(name) || sl::platform::is_regular_file(name);
  };
  sl::platform::SignalsHeld held(
      (m_bOutputToFile == 0 || opens_at_once(output_name)) &&
      (GetUseLogs() == 0 || (opens_at_once(GetLog1Name()) && opens_at_once(GetLog2Name()))));
  // A run log asked for that cannot be made stops the run as an output that cannot be opened does.
  const bool logs_failed = GetUseLogs() != 0 && OpenLogFiles() != 0;
  if (logs_failed || (m_bOutputToFile != 0 && OpenOutput(output_name) == -1)) {
    // Nothing was translated; what was opened is closed again.
    close_files();
    return -1;
  }
  // Compared again by what is now open: a name can reach a read file only once that is open
  // (/proc/self/fd/5 of the input).
  if (WritesIntoReadFile()) {
    close_files();
    return 1;
  }
  if (!keep(m_pLogFile1, m_LogNames[0], false) || !keep(m_pLogFile2, m_LogNames[1], false) ||
      (m_bOutputToFile != 0 && !keep(m_pOutputFile, output_name, GetOutputMode() == 'N'))) {
    sl::platform::release_kept_files();
    close_files();
    return -1;
  }
  held.release();
  if (m_bOutputToFile != 0 && GetOutputMode() == 'N' && !sl::platform::empty_file(m_pOutputFile)) {
    ReportFileError("opening", output_name, errno);
    sl::platform::restore_kept_files();
    close_files();
    return -1;
  }
  m_CreatedFiles.clear();
  m_bRunGoing = 1;
  PrintBanner(input_name, output_name);
  std::int16_t result = m_bInputFromFile != 0 ? TranslateFile(0) : TranslateConsole();
  if (m_nReadError != 0) {
    ReportFileError("reading", m_bInputFromFile != 0 ? input_name : "standard input",
                    m_nReadError);
    result = -1;
  }
  Finish(input_name, output_name);
  const std::int16_t status = m_bWriteFailed != 0 ? -1 : (m_bRunStopped != 0 ? 1 : result);
  if (status != 0)
    sl::platform::restore_kept_files();
  else
    sl::platform::release_kept_files();
  return status;
}

std::size_t CKernel::ReadLine(std::FILE* in, bool console) {
  // An input line longer than the line buffer or a line-table entry goes on as the next line.
  std::size_t room = sl::kKernelTextSize;
  if (m_nParagraphSize > 0 && static_cast<std::size_t>(m_nParagraphSize) < room)
    room = static_cast<std::size_t>(m_nParagraphSize);
  const std::size_t cap = room - 2;  // text before the LF and the NUL
  char* buf = m_pLineBuffer;
  std::size_t n = 0;
  const bool continues_line = m_bCarryRestOfLine && !m_LineCarry.empty();
  m_bPieceContinuesLine = continues_line;
  m_bCarryRestOfLine = false;
  m_bLongToken = false;
  const bool utf8 = GetInputCodePage() == sl::kCodePageUtf8;

  auto get = [&]() -> int {
    if (!m_LineCarry.empty()) {
      int c = static_cast<unsigned char>(m_LineCarry.front());
      m_LineCarry.erase(0, 1);
      return c;
    }
    // UTF-8 input is read as bytes; the terminal layer would convert it a second time.
    bool replaced = false;
    int c = console && !utf8 ? sl::platform::console_read_char(&replaced)
                             : std::getc(console ? stdin : in);
    if (replaced) ++m_nUnconvertedChars;
    if (c != EOF) {
      ++m_nFilePosition;
    } else if (std::ferror(console ? stdin : in) != 0 && m_nReadError == 0) {
      m_nReadError = errno;  // the input ends here; the run reports it
    }
    return c;
  };

  for (;;) {
    int c = get();
    if (c == EOF) {
      m_bInputAtEnd = 1;
      if (n == 0) return 0;
      break;
    }
    if (c == '\r') {
      int after = get();
      if (after != '\n' && after != EOF) m_LineCarry.insert(0, 1, static_cast<char>(after));
      if (after == EOF) m_bInputAtEnd = 1;
      break;
    }
    if (c == '\n') {
      break;
    }
    if (c == 0) c = ' ';
    if (n == cap) {
      // Cut in front of the last white space, so that no word is cut and the piece keeps room
      // for the blank and line feed that end a cut piece; the rest, white space first, goes on
      // as the next line.
      std::size_t word = n;  // start of the word the buffer ends in
      while (word > 0 && !is_white(static_cast<unsigned char>(buf[word - 1]))) --word;
      std::size_t cut = word;
      while (cut > 0 && is_white(static_cast<unsigned char>(buf[cut - 1]))) --cut;
      if (cut > 0) {
        m_LineCarry.insert(0, 1, static_cast<char>(c));
        m_LineCarry.insert(0, buf + cut, n - cut);
        m_bCarryRestOfLine = true;
        n = cut;
        break;
      }
      // One token fills the buffer behind white space only: it is read whole, to its end.
      m_LongToken.assign(buf + word, n - word);
      for (; c != EOF && !is_white(static_cast<unsigned char>(c)) && c != 0; c = get())
        m_LongToken += static_cast<char>(c);
      if (c == 0) c = ' ';
      if (c != EOF) {
        m_LineCarry.insert(0, 1, static_cast<char>(c));
        m_bCarryRestOfLine = true;
      } else {
        m_bInputAtEnd = 1;
      }
      m_bLongToken = true;
      m_bLongTokenStartsLine = !continues_line;
      m_LongTokenLead.assign(buf, word);
      n = 0;
      break;
    }
    buf[n++] = static_cast<char>(c);
  }
  if (m_bInputAtEnd != 0 && !m_LineCarry.empty()) m_bInputAtEnd = 0;
  return n + 1;  // the LF is added by the caller after the limits
}

void CKernel::PassLongToken(std::int16_t mode) {
  m_bLongToken = false;
  std::string token = std::move(m_LongToken);
  m_LongToken.clear();
  if (token.empty() || !LineDriverReady()) return;
  SetCharCount(GetCharCount() + static_cast<std::uint32_t>(token.size()));
  std::string converted(token.size() + 1, '\0');
  ConvertInput(token.c_str(), converted.data());
  converted.resize(std::strlen(converted.c_str()));
  // The text before the token ends where the token's line or its blank began; laid-out text
  // ends its line, and the token stands on a line of its own.
  const bool layout = GetLineLayout() != 0;
  if (m_nPendingLines > 0) {
    m_nSentenceLines = m_nPendingLines;
    TranslateAndWrite(mode, m_nPendingLines, '\n');
    OutputSentence(mode, 0, m_bLongTokenStartsLine || layout ? "\n" : "", m_nPendingLines);
    m_nPendingLines = 0;
    m_bContinuation = 0;
  }
  if (layout) {
    if (m_cLastOutput != 0 && m_cLastOutput != '\n') converted.insert(0, 1, '\n');
  } else {
    converted.insert(0, m_LongTokenLead);
  }
  // The last token of the input ends its line as every last line does.
  const bool last = m_bInputAtEnd != 0 && m_LineCarry.empty();
  if (last) converted += '\n';
  OutputText(converted.c_str());
  if (layout && !last) m_bBreakPending = 1;
}

void CKernel::TranslateReadLine(std::size_t content, std::int16_t mode) {
  m_bLineCut = m_bCarryRestOfLine && m_bInputAtEnd == 0 ? 1 : 0;
  m_bLineGoesOn = m_bPieceContinuesLine ? 1 : 0;
  while (content > 0 && is_white(static_cast<unsigned char>(m_pLineBuffer[content - 1]))) --content;
  SetCharCount(GetCharCount() + static_cast<std::uint32_t>(content + 1));
  // A piece of a line cut for length ends in a blank before its line feed: the cut is no line
  // end, and a sentence that ends before it must not take the line feed along. Laid-out text
  // breaks its lines anew, so there a sentence may end its line at the cut.
  if (m_bLineCut != 0 && GetLineLayout() == 0) m_pLineBuffer[content++] = ' ';
  m_pLineBuffer[content] = '\n';
  m_pLineBuffer[content + 1] = 0;
  const std::size_t length = content + 1;
  std::string converted(length + 1, '\0');
  ConvertInput(m_pLineBuffer, converted.data());
  std::memcpy(m_pLineBuffer, converted.data(), length + 1);
  // A UTF-8 line gets shorter in the internal code page.
  TranslateText(m_pLineBuffer, static_cast<std::int16_t>(std::strlen(m_pLineBuffer)), mode);
}

std::int16_t CKernel::TranslateFile(std::int16_t mode) {
  m_bInputAtEnd = 0;
  m_LineCarry.clear();
  m_nFilePosition = 0;
  std::FILE* in = m_pInputFile;
  if (in == nullptr || m_pLineBuffer == nullptr) return 0;

  auto skip_bytes = [&](std::int64_t count) {
    while (count-- > 0 && std::getc(in) != EOF) ++m_nFilePosition;
  };
  const std::int32_t start_offset = m_pSettings->GetStartOffset();
  const std::int32_t skip_lines = m_pSettings->GetSkipLines();
  const std::int32_t first_char = m_pSettings->GetFirstChar() > 0 ? m_pSettings->GetFirstChar() : 0;
  if (start_offset >= 0) {
    skip_bytes(start_offset);
  } else if (skip_lines > 0) {
    SetLineCount(static_cast<std::uint32_t>(skip_lines));
    for (std::int32_t i = 0; i < skip_lines; ++i) {
      int c;
      while ((c = std::getc(in)) != EOF && c != '\r' && c != '\n') ++m_nFilePosition;
      if (c == EOF) {
        m_bInputAtEnd = 1;
        return 0;
      }
      ++m_nFilePosition;
      if (c == '\r') {
        int after = std::getc(in);
        if (after == '\n') {
          ++m_nFilePosition;
        } else if (after != EOF) {
          std::ungetc(after, in);
        }
      }
    }
    skip_bytes(first_char);
  } else {
    skip_bytes(first_char);
  }

  const std::int32_t end_offset = m_pSettings->GetEndOffset();
  const std::int32_t last_line = m_pSettings->GetLastLine();
  const std::int32_t last_char = m_pSettings->GetLastChar();
  // The last line holds whenever one is given, from the first line on as after skipped lines.
  const std::int16_t given = m_pSettings->GetLimitsGiven();
  const bool line_limit = last_line != 0 || (given & sl::kLastLineGiven) != 0;
  // -CE:1 keeps no character of the last line, though it stores 0 as "all" does.
  const bool char_limit = last_char != 0 || (given & sl::kLastCharGiven) != 0;
  while (ReadingGoesOn()) {
    const std::uint32_t line_start =
        m_nFilePosition - static_cast<std::uint32_t>(m_LineCarry.size());
    const std::size_t length = ReadLine(in, false);
    const std::uint32_t position = m_nFilePosition - static_cast<std::uint32_t>(m_LineCarry.size());
    if (m_bLongToken) {
      // The limits hold for a token read whole as for a line.
      if (m_bLongTokenStartsLine) SetLineCount(GetLineCount() + 1);
      m_pSettings->SetSpareWord22(position);
      if (end_offset > 0 && position > static_cast<std::uint32_t>(end_offset)) {
        const std::uint32_t start = position - static_cast<std::uint32_t>(m_LongToken.size());
        const std::uint32_t end = static_cast<std::uint32_t>(end_offset);
        m_LongToken.resize(end > start ? end - start : 0);
        m_bInputAtEnd = 1;
      } else if (m_bLongTokenStartsLine && line_limit &&
                 GetLineCount() > static_cast<std::uint32_t>(last_line)) {
        if (char_limit && static_cast<std::size_t>(last_char) < m_LongToken.size())
          m_LongToken.resize(static_cast<std::size_t>(last_char));
        m_bInputAtEnd = 1;
        m_LineCarry.clear();
      }
      PassLongToken(mode);
      continue;
    }
    if (length == 0) break;
    std::size_t content = length - 1;
    if (!m_bPieceContinuesLine) SetLineCount(GetLineCount() + 1);  // a cut line counts once

    m_pSettings->SetSpareWord22(position);
    if (end_offset > 0 && position > static_cast<std::uint32_t>(end_offset)) {
      // Bytes from the end offset on are not translated.
      std::uint32_t keep = static_cast<std::uint32_t>(end_offset) > line_start
                               ? static_cast<std::uint32_t>(end_offset) - line_start
                               : 0;
      if (keep < content) content = keep;
      m_bInputAtEnd = 1;
      if (content == 0) break;
    } else if (line_limit && GetLineCount() > static_cast<std::uint32_t>(last_line)) {
      if (char_limit && static_cast<std::size_t>(last_char) < content)
        content = static_cast<std::size_t>(last_char);
      m_bInputAtEnd = 1;
    }
    TranslateReadLine(content, mode);
  }
  return 0;
}

std::int16_t CKernel::TranslateConsole() {
  m_bInputAtEnd = 0;
  m_LineCarry.clear();
  if (m_pLineBuffer == nullptr) return 0;
  for (;;) {
    const std::size_t length = ReadLine(stdin, true);
    if (m_bLongToken) {
      if (m_bLongTokenStartsLine) SetLineCount(GetLineCount() + 1);
      PassLongToken(0);
      if (!ReadingGoesOn()) break;
      continue;
    }
    if (length == 0) break;
    std::size_t content = length - 1;
    if (!m_bPieceContinuesLine) SetLineCount(GetLineCount() + 1);
    TranslateReadLine(content, 0);
    if (!ReadingGoesOn()) break;
  }
  return 0;
}

std::int16_t CKernel::Finish(const char* input_name, const char* output_name) {
  // A stopped run writes nothing after the line that stopped it.
  if (m_nPendingLines != 0 && LineDriverReady() && m_bRunStopped == 0) {
    const char* closing =
        (GetSpareWord8() != 0 || (GetRunState() == 4 && m_bInputAtEnd != 0)) ? "" : "\n";
    std::int16_t pending = m_nPendingLines;
    m_nSentenceLines = pending;
    TranslateAndWrite(0, pending, '\n');
    OutputSentence(0, 0, closing, pending);
    m_nPendingLines = 0;
    m_bContinuation = 0;
  }
  if (m_nUnconvertedChars != 0) {
    // Never silent: the user learns that the text holds characters written as '?'.
    ShowMessage(("Characters read as \"?\" (not UTF-8, or without an equivalent in the internal "
                 "code page): " + std::to_string(m_nUnconvertedChars)).c_str());
    m_nUnconvertedChars = 0;
  }
  if (GetRunState() == 3 && GetSpareWord8() != 0) return 0;
  m_pSettings->SetTimeScale(1.0);
  auto now = static_cast<std::uint32_t>(sl::platform::now());
  std::uint32_t reset = GetResetTime();
  SetElapsedTime(now > reset ? static_cast<double>(now - reset) : 0.0);
  if (GetTextMode() == 0 && m_bRunStopped == 0) PrintHeaderAndStats(input_name, output_name);

  if (GetRunMode() != 'B' && m_pInputFile != nullptr) {
    std::fclose(m_pInputFile);
    m_pInputFile = nullptr;
  }
  CloseLogFiles();
  // Written data may wait in the stream's buffer: a full disk shows only now.
  if (m_pOutputFile != nullptr && m_pOutputFile != stdout) {
    if (std::fclose(m_pOutputFile) != 0 && m_bOutputFailed == 0) OutputFailed();
  } else if (m_bOutputToFile == 0 && std::fflush(stdout) != 0 && m_bOutputFailed == 0) {
    OutputFailed();
  }
  m_pOutputFile = nullptr;
  if (GetRunState() == 2) m_pSettings->SetWriteOutput(m_pSettings->GetWriteOutput2());
  m_bOutputToFile = 0;
  m_bInputFromFile = 0;
  m_bRunGoing = 0;
  if (GetBeep() != 0) beep();
  SetSpareWord5(0);
  return 0;
}
