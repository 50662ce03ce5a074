// The banner at the start of a run and the statistics line at its end. Both are ANSI code-page
// text written with OutputAnsiText, so the Russian wordings are stored in the Windows Cyrillic
// code page and reach an OEM output converted like every other ANSI text.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/project.h"
#include "driver/kernel.h"
#include "text/sl_misc.h"

namespace {

// One part of the statistics line: its switch decides whether it is printed.
struct StatisticsFormat {
  const char* english;
  const char* russian;
};

constexpr StatisticsFormat kLines = {"Lines: %-ld ", "\xD1\xF2\xF0\xEE\xEA: %-ld "};
constexpr StatisticsFormat kChars = {"Chars: %-ld ", "\xD1\xE8\xEC\xE2.: %-ld "};
constexpr StatisticsFormat kWords = {"Words: %-ld ", "\xD1\xEB\xEE\xE2: %-ld "};
constexpr StatisticsFormat kFound = {"Found: %-ld ", "\xCD\xE0\xE9\xE4\xE5\xED\xEE: %-ld "};
constexpr StatisticsFormat kShare = {"(%-3d%%) ", "(%-3d%%) "};
constexpr StatisticsFormat kTime = {"Time %d:%02d:%02d ", "\xC2\xF0\xE5\xEC\xFF %d:%02d:%02d "};
constexpr StatisticsFormat kPerMinute = {"\nWords per min: %-5d",
                                         "\n\xD1\xEB\xEE\xE2 \xE2 \xEC\xE8\xED: %-5d"};
constexpr StatisticsFormat kCharge = {"Charge per Word: %s Amount Payable: %-8.2f",
                                      "\xD6\xE5\xED\xE0 \xE7\xE0 \xD1\xEB\xEE\xE2\xEE: %s "
                                      "\xC2\xF1\xE5\xE3\xEE \xEA \xCE\xEF\xEB\xE0\xF2\xE5: %-8.2f"};

// Product lines of the banner.
constexpr const char* kProductLines[] = {
    "Quelmar Version 2.50\n",
    "Rule-based translation into simpler English\n",
};
constexpr const char* kProductLinesRu[] = {
    "\xD1\xE8\xF1\xF2\xE5\xEC\xE0 KAVENO, \xE2\xE5\xF0\xF1\xE8\xFF 2.50\n",
    "\xCF\xE5\xF0\xE5\xE2\xEE\xE4 \xED\xE0 \xEF\xF0\xEE\xF1\xF2\xEE\xE9 "
    "\xE0\xED\xE3\xEB\xE8\xE9\xF1\xEA\xE8\xE9 \xFF\xE7\xFB\xEA\n",
};
// Kept with its eight leading blanks, as a project's banner text is; they are not written.
constexpr char kInvitation[] = "        MERVADON \nType/paste a few sentences and press Enter";
constexpr std::size_t kInvitationIndent = 8;

// The banner line: the banner text of the project loaded at start-up, if it carried one, else
// the program's own; without its indent.
const char* invitation() {
  const char* text = sl::g_project_banner[0] != 0 ? sl::g_project_banner : kInvitation;
  for (std::size_t i = 0; i < kInvitationIndent && *text == ' '; ++i) ++text;
  return text;
}

// Appends one part. A part whose number outgrew its field width would touch the next one, so a
// blank is put between two parts that meet without white space.
template <typename... Args>
void append_format(std::string& out, const char* format, Args... args) {
  char piece[256];
  int n = std::snprintf(piece, sizeof piece, format, args...);
  if (n <= 0) return;
  if (!out.empty() && out.back() != ' ' && out.back() != '\n' && piece[0] != ' ' &&
      piece[0] != '\n')
    out += ' ';
  out.append(piece, static_cast<std::size_t>(n) < sizeof piece ? n : sizeof piece - 1);
}

}  // namespace

std::string sl::format_statistics(const SettingsBlock& s, bool russian) {
  auto pick = [russian](const StatisticsFormat& f) { return russian ? f.russian : f.english; };
  const std::uint32_t words = s.GetWordCount();
  const std::uint32_t not_found = s.GetNotFoundCount();
  const std::uint32_t found = not_found < words ? words - not_found : 0;
  const double seconds = s.GetSentenceTime();
  const long t = seconds > 0.0 && seconds < 2.0e9 ? static_cast<long>(seconds) : 0;

  std::string out;
  if (s.GetShowStat1() != 0) {
    append_format(out, pick(kLines), static_cast<long>(s.GetLineCount()));
    append_format(out, pick(kChars), static_cast<long>(s.GetCharCount()));
    append_format(out, pick(kWords), static_cast<long>(words));
  }
  if (s.GetShowStat2() != 0) append_format(out, pick(kFound), static_cast<long>(found));
  if (s.GetShowStat3() != 0 && words != 0) {
    auto share = static_cast<int>(static_cast<std::uint64_t>(found) * 100 / words);
    append_format(out, pick(kShare), share);
  }
  if (s.GetShowStat5() != 0) {
    append_format(out, pick(kTime), static_cast<int>(t / 3600), static_cast<int>((t / 60) % 60),
                  static_cast<int>(t % 60));
  }
  if (s.GetShowStat4() != 0 && t != 0) {
    const std::uint64_t rate =
        static_cast<std::uint64_t>(words) * 60 / static_cast<std::uint64_t>(t);
    const int per_minute = rate > INT32_MAX ? INT32_MAX : static_cast<int>(rate);
    append_format(out, pick(kPerMinute), per_minute);
  }
  if (s.GetShowStat6() != 0) {
    float amount = static_cast<float>(words) * s.GetChargePerWord();
    append_format(out, pick(kCharge), s.GetChargeText(), static_cast<double>(amount));
  }
  out += "\n\n";
  return out;
}

std::int16_t CKernel::FormatStatistics(char* buffer) {
  std::string text = sl::format_statistics(*m_pSettings, GetRuMessages() != 0);
  std::size_t n = text.size() < kStatisticsSize ? text.size() : kStatisticsSize - 1;
  text.copy(buffer, n);
  buffer[n] = 0;
  return 1;
}

void CKernel::PrintBanner(const char* input_name, const char* output_name) {
  if (GetShowStatistics() == 0 || GetSpareWord8() != 0) return;
  char header[sl::kHeaderLineSize];
  init_header(header, input_name, output_name);
  OutputAnsiText("\n");
  for (const char* line : GetRuMessages() != 0 ? kProductLinesRu : kProductLines)
    OutputAnsiText(line);
  OutputAnsiText(invitation());
  OutputAnsiText("\n");
  OutputAnsiText(header);
  OutputAnsiText("\n");
}

void CKernel::PrintHeaderAndStats(const char*, const char*) {
  if (GetShowStatistics() == 0 || GetSpareWord8() != 0) return;
  OutputAnsiText("\n\n");
  char buffer[kStatisticsSize];
  FormatStatistics(buffer);
  OutputAnsiText(buffer);
}
