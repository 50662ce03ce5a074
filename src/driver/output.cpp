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
  if (text == nullptr) return;
  if (GetEchoOutput() != 0 && m_bOutputIsTerminal == 0) sl::platform::console_write(stderr, text);
  if (m_bOutputToFile != 0) {
    PutOutputFile(text);
  } else if (m_bOutputFailed == 0 && sl::platform::console_write(stdout, text) == EOF) {
    OutputFailed();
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

std::int16_t CKernel::OutputText(const char* text) {
  if (text == nullptr) return 0;
  std::string source = GetTransliterate() != 0 ? transliterated(text) : std::string(text);
  m_OutputScratch.assign(source.size() + 1, '\0');
  ConvertOutput(source.c_str(), m_OutputScratch.data());
  PutOutput(m_OutputScratch.c_str());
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
    PutOutput(latin.c_str());
    return 0;
  }
  switch (page) {
    case 0:
      strruansitooem(text, work.data());
      PutOutput(work.c_str());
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
  if (GetLineLayout() != 0) line_count = PutOutputText(m_pOutputSentence, end_string, line_count);
  OutputTranslation(end_string, line_count);
  return 2;
}

void CKernel::EchoSource(std::int16_t with_end, std::int16_t line_count) {
  if (GetEchoSource() == 0) return;
  PutOutput("\n");
  std::string converted;
  for (int i = 0; i < line_count && i <= m_nMaxItems && m_pLineTable[i].text != nullptr; ++i) {
    const char* text = m_pLineTable[i].text;
    converted.assign(std::strlen(text) + 1, '\0');
    ConvertOutput(text, converted.data());
    PutOutput(converted.c_str());
  }
  if (with_end != 0 && m_pEndString[0] != '\n') {
    converted.assign(std::strlen(m_pEndString) + 1, '\0');
    ConvertOutput(m_pEndString, converted.data());
    PutOutput(converted.c_str());
  }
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
  if (GetTransliterate() != 0) text = transliterated(text.c_str());
  m_OutputScratch.assign(text.size() + 1, '\0');
  ConvertOutputTrg(text.c_str(), m_OutputScratch.data());
  PutOutput(m_OutputScratch.c_str());
}

void CKernel::SpillOutputSentence(char* output) {
  std::string piece = output;
  output[0] = 0;
  WriteTranslation(std::move(piece));
}

void CKernel::OutputTranslation(const char* end_string, std::int16_t line_count) {
  if (GetLineLayout() != 0 && line_count != 0) {
    m_pOutputSentence[0] = 0;
    auto write = [this](const char* text) {
      std::string source = GetTransliterate() != 0 ? transliterated(text) : std::string(text);
      m_OutputScratch.assign(source.size() + 1, '\0');
      ConvertOutputTrg(source.c_str(), m_OutputScratch.data());
      PutOutput(m_OutputScratch.c_str());
    };
    for (int i = 0; i < line_count && i < m_nMaxItems && m_pLineTable[i].text != nullptr; ++i)
      write(m_pLineTable[i].text);
    if (!m_LayoutRest.empty()) {
      write(m_LayoutRest.c_str());
      m_LayoutRest.clear();
    }
    m_bPrefixWritten = 0;
    return;
  }
  std::string translation = m_pOutputSentence;
  translation += end_string;
  m_pOutputSentence[0] = 0;
  WriteTranslation(std::move(translation));
  m_bPrefixWritten = 0;
}
