// The output writers: every string of a run goes through PutOutput, in the output code page, to
// the output file or to standard output (through the terminal layer, which speaks UTF-8 to a
// terminal and passes bytes unchanged to files and pipes).
#include <cstring>
#include <string>

#include "driver/kernel.h"
#include "platform/platform.h"
#include "text/codepage.h"
#include "text/translit.h"

namespace {

// strlatx can write two letters for one; a buffer of three times the text always holds it.
std::string transliterated(const char* text) {
  std::string out(std::strlen(text) * 3 + 1, '\0');
  strlatx(text, out.data(), out.size());
  out.resize(std::strlen(out.c_str()));
  return out;
}

}  // namespace

void CKernel::PutOutput(const char* text) {
  if (text == nullptr || text[0] == 0 || m_bRunStopped != 0) return;
  if (m_bBreakPending != 0) {
    m_bBreakPending = 0;
    if (text[0] != '\n') PutOutput("\n");
  }
  m_cLastOutput = text[std::strlen(text) - 1];
  // UTF-8 output is written as it stands; the terminal layer would convert it a second time.
  const bool utf8 = GetOutputCodePage() == sl::kCodePageUtf8;
  if (GetEchoOutput() != 0 && m_bOutputIsTerminal == 0) {
    if (utf8)
      std::fputs(text, stderr);
    else
      sl::platform::console_write(stderr, text);
  }
  if (m_bOutputToFile != 0) {
    PutOutputFile(text);
  } else if (m_bOutputFailed == 0) {
    const bool failed = utf8 ? std::fputs(text, stdout) < 0
                             : sl::platform::console_write(stdout, text) == EOF;
    if (failed) OutputFailed();
  }
}

void CKernel::PutOutputFile(const char* text) {
  if (text == nullptr || text[0] == 0 || m_pOutputFile == nullptr || m_bOutputFailed != 0) return;
  if (std::fputs(text, m_pOutputFile) < 0) {
    OutputFailed();
    return;
  }
  SetOutputLineCount(GetOutputLineCount() + 1);
}

void CKernel::PutConverted(const char* text, bool target, bool latin) {
  std::string source = latin && GetTransliterate() != 0 ? transliterated(text) : std::string(text);
  // Room for UTF-8 output, three bytes a character at most.
  m_OutputScratch.assign(source.size() * 3 + 1, '\0');
  if (target)
    ConvertOutputTrg(source.c_str(), m_OutputScratch.data());
  else
    ConvertOutput(source.c_str(), m_OutputScratch.data());
  PutOutput(m_OutputScratch.c_str());
}

std::int16_t CKernel::OutputText(const char* text) {
  if (text == nullptr) return 0;
  PutConverted(text, false, true);
  return 0;
}

std::int16_t CKernel::OutputAnsiText(const char* text) {
  if (text == nullptr) return 0;
  const std::int16_t page = GetOutputCodePage();
  std::string work(std::strlen(text) + 1, '\0');
  if (GetTransliterate() != 0) {
    strruansitooem(text, work.data());
    std::string latin = transliterated(work.c_str());
    if (page == 1) strruoemtoansi(latin.c_str(), latin.data());
    if (page == 3) stroemtokoi8(latin.c_str(), latin.data());
    if (page == sl::kCodePageUtf8) {
      PutConverted(latin.c_str(), false, false);
      return 0;
    }
    PutOutput(latin.c_str());
    return 0;
  }
  switch (page) {
    case 0:
      strruansitooem(text, work.data());
      PutOutput(work.c_str());
      break;
    case sl::kCodePageUtf8:
      strruansitooem(text, work.data());
      PutConverted(work.c_str(), false, false);
      break;
    case 3:
      stransitokoi8(text, work.data());
      PutOutput(work.c_str());
      break;
    default:
      // Windows, ISO, keyboard and HTML output take the ANSI text as it is; so does the Mac
      // code page, which has no conversion of its own for these texts.
      PutOutput(text);
      break;
  }
  return 0;
}

std::int16_t CKernel::OutputSentence(std::int16_t, std::int16_t with_end, const char* end_string,
                                     std::int16_t line_count) {
  EchoSource(with_end, line_count);
  // A sentence longer than the output buffer is laid out whole, spill and buffer together.
  if (GetLineLayout() != 0)
    line_count = PutOutputText(TakeComposedSentence().c_str(), end_string, line_count);
  OutputTranslation(end_string, line_count);
  return 2;
}

void CKernel::EchoSource(std::int16_t with_end, std::int16_t line_count) {
  if (GetEchoSource() == 0) return;
  PutOutput("\n");
  for (int i = 0; i < line_count && i <= m_nMaxItems && m_pLineTable[i].text != nullptr; ++i)
    PutConverted(m_pLineTable[i].text, false, false);
  if (with_end != 0 && m_pEndString[0] != '\n') PutConverted(m_pEndString, false, false);
  PutOutput("\n");
}

void CKernel::WriteTranslation(std::string text) {
  if (m_bPrefixWritten == 0) {
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    const sl::LineEntry& first = m_pLineTable[0];
    std::size_t lead = first.second > 0 ? static_cast<std::size_t>(first.second) : 0;
    text.insert(0, first.text, strnlen(first.text, lead));
    m_bPrefixWritten = 1;
  }
  PutConverted(text.c_str(), true, true);
}

void CKernel::SpillOutputSentence(char* output) {
  m_SentenceSpill += output;
  output[0] = 0;
}

std::string CKernel::TakeComposedSentence() {
  std::string text = std::move(m_SentenceSpill);
  m_SentenceSpill.clear();
  if (m_pOutputSentence != nullptr) {
    text += m_pOutputSentence;
    m_pOutputSentence[0] = 0;
  }
  return text;
}

void CKernel::OutputTranslation(const char* end_string, std::int16_t line_count) {
  if (GetLineLayout() != 0 && line_count != 0) {
    m_pOutputSentence[0] = 0;
    for (int i = 0; i < line_count && i < m_nMaxItems && m_pLineTable[i].text != nullptr; ++i)
      PutConverted(m_pLineTable[i].text, true, true);
    if (!m_LayoutRest.empty()) {
      PutConverted(m_LayoutRest.c_str(), true, true);
      m_LayoutRest.clear();
    }
    m_bPrefixWritten = 0;
    return;
  }
  std::string translation = TakeComposedSentence();
  translation += end_string;
  WriteTranslation(std::move(translation));
  m_bPrefixWritten = 0;
}
