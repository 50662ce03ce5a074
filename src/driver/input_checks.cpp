// Checks of an input text that a host may ask for before a run: whether the text is in the code
// page and the language the settings expect, and the direction for a single word. No operation of
// the run calls them.
#include <cstring>
#include <string>

#include "driver/kernel.h"
#include "text/chrclass.h"
#include "text/codepage.h"
#include "text/langcode.h"
#include "text/sl_misc.h"

namespace {

// Both checks look at no more than this many bytes of the text; CheckTextLanguage copies at most
// this many.
constexpr std::size_t kCheckedBytes = 2048;

constexpr char kOemSuspect[] = "Text seems to be in OEM DOS code\nChange input mode (Y/N)?";
constexpr char kAnsiSuspect[] = "Text seems to be in ANSI Windows code\nChange input mode (Y/N)?";
constexpr char kOemTitle[] = "OEM DOS";
constexpr char kAnsiTitle[] = "ANSI WINDOWS";
constexpr char kRussianText[] = "Text seems to be in German\nChange language (Y/N)?";
constexpr char kNotRussianText[] = "Text seems to be not in German\nChange language (Y/N)?";
constexpr char kToRussian[] = "Translation to German";
constexpr char kFromRussian[] = "Translation from German";

// The Russian twins, code page 866.
constexpr char kOemSuspectRu[] =
    "\x92\xA5\xE5\xE2, \xAA\xA0\xA6\xA5\xE2\xE1\xEF, \xA2 OEM DOS "
    "\xAA\xAE\xA4\xA8\xE0\xAE\xA2\xAA\xA5\n"
    "\x8F\xA5\xE0\xA5\xAA\xAB\xEE\xE7\xA8\xE2\xEC \xA2\xE5\xAE\xA4\xAD\xAE\xA9 "
    "\xE0\xA5\xA6\xA8\xAC (Y/N)?";
constexpr char kAnsiSuspectRu[] =
    "\x92\xA5\xE5\xE2, \xAA\xA0\xA6\xA5\xE2\xE1\xEF, \xA2 ANSI Windows "
    "\xAA\xAE\xA4\xA8\xE0\xAE\xA2\xAA\xA5\n"
    "\x8F\xA5\xE0\xA5\xAA\xAB\xEE\xE7\xA8\xE2\xEC \xA2\xE5\xAE\xA4\xAD\xAE\xA9 "
    "\xE0\xA5\xA6\xA8\xAC (Y/N)?";
constexpr char kRussianTextRu[] =
    "\x92\xA5\xE5\xE2, \xAA\xA0\xA6\xA5\xE2\xE1\xEF, \xAD\xA0 \x90\xE3\xE1\xE1\xAA\xAE\xAC "
    "\xEF\xA7\xEB\xAA\xA5\n"
    "\x8F\xA5\xE0\xA5\xAA\xAB\xEE\xE7\xA8\xE2\xEC \xEF\xA7\xEB\xAA (Y/N)";
constexpr char kNotRussianTextRu[] =
    "\x92\xA5\xE5\xE2, \xAA\xA0\xA6\xA5\xE2\xE1\xEF, \xAD\xA5 \xAD\xA0 "
    "\x90\xE3\xE1\xE1\xAA\xAE\xAC \xEF\xA7\xEB\xAA\xA5\n"
    "\x8F\xA5\xE0\xA5\xAA\xAB\xEE\xE7\xA8\xE2\xEC \xEF\xA7\xEB\xAA (Y/N)";
constexpr char kToRussianRu[] =
    "\x8F\xA5\xE0\xA5\xA2\xAE\xA4 \xAD\xA0 \x90\xE3\xE1\xE1\xAA\xA8\xA9";
constexpr char kFromRussianRu[] =
    "\x8F\xA5\xE0\xA5\xA2\xAE\xA4 \xE1 \x90\xE3\xE1\xE1\xAA\xAE\xA3\xAE";

}  // namespace

std::int16_t CKernel::CheckInputCodePage(const char* text) {
  const std::int16_t page = GetInputCodePage();
  // Input code pages 2 and 3 are accepted with 1 and nothing is counted.
  if (page == 2 || page == 3) return 1;
  int oem = 0;
  int ansi = 0;
  // Counts the bytes that each code page's letter test accepts; it stops at a NUL byte or after
  // kCheckedBytes bytes.
  for (std::size_t i = 0; i < kCheckedBytes && text[i] != 0; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // These byte values count for neither code page.
    if ((c >= 224 && c <= 241) || c == 168) continue;
    if (isruoemalpha(c)) ++oem;
    if (isruansialpha(c)) ++ansi;
  }
  // A tie, which includes a text with no counted letters, is accepted with no change.
  if (oem == ansi) return 1;
  // Only a count that disagrees with the current page leads on: for example page 1 with oem 10 and
  // ansi 4 sets ask_oem.
  const bool ask_oem = page == 1 && oem > ansi;
  const bool ask_ansi = page == 0 && ansi > oem;
  if (!ask_oem && !ask_ansi) return 1;
  // With language checking switched on, the page is changed without asking: 0 for OEM-looking
  // text, 1 for ANSI-looking text.
  if (GetCheckLanguage() != 0) {
    SetInputCodePage(ask_oem ? 0 : 1);
    return 1;
  }
  const bool russian = GetRuMessages() != 0;
  short answer = ask_oem ? Message_Box(russian ? kOemSuspectRu : kOemSuspect, kAnsiTitle, 0)
                         : Message_Box(russian ? kAnsiSuspectRu : kAnsiSuspect, kOemTitle, 0);
  // Yes switches the page, cancel becomes 0, and any other answer is returned as it is.
  if (answer == sl::kAnswerYes) SetInputCodePage(ask_oem ? 0 : 1);
  if (answer == sl::kAnswerCancel) return 0;
  return answer;
}

std::int16_t CKernel::CheckTextLanguage(const char* text) {
  // The copy is capped at kCheckedBytes bytes, so only that prefix is checked and converted.
  std::string copy(text, strnlen(text, kCheckedBytes));
  // The code-page check runs first and may change the input code page before the copy is
  // converted; a cancel there ends with 0.
  if (CheckInputCodePage(copy.c_str()) == 0) return 0;
  std::string oem(copy.size() + 1, '\0');
  ConvertInput(copy.c_str(), oem.data());
  const bool russian_text =
      sl_codr_is_buf_ru_language(oem.c_str(), static_cast<unsigned short>(copy.size()),
                                 GetLanguagePair()) > 0;
  // A pair whose first letter is 'R' counts as expecting that language; when text and pair agree,
  // 1 is returned with no change.
  const bool russian_pair = GetLanguagePair()[0] == 'R';
  if (russian_text == russian_pair) return 1;
  // With language checking on, the pair is inverted without asking; otherwise cancel gives 0, and
  // any answer other than yes keeps the pair and returns 1.
  if (GetCheckLanguage() == 0) {
    const bool ru = GetRuMessages() != 0;
    short answer = russian_text ? Message_Box(ru ? kRussianTextRu : kRussianText,
                                              ru ? kToRussianRu : kToRussian, 0)
                                : Message_Box(ru ? kNotRussianTextRu : kNotRussianText,
                                              ru ? kFromRussianRu : kFromRussian, 0);
    if (answer == sl::kAnswerCancel) return 0;
    if (answer != sl::kAnswerYes) return 1;
  }
  char pair[5];
  GetLanguagePair(pair);
  InvertLanguages(pair);
  SetLanguagePair(pair);
  return 1;
}

std::int16_t CKernel::ChooseDirectionByWord(const char* word) {
  short found = sl_word_is_rus_language(word, GetLanguagePair());
  // A negative result means the word's language is undecided: 0 is returned and no pair is set.
  if (found < 0) return 0;
  char pair[5];
  GetLanguagePair(pair);
  const bool russian_word = found > 0;
  // The pair is inverted only when the word's language disagrees with the pair's first letter; the
  // result goes to the second pair and the main pair stays as it is.
  if (russian_word != (pair[0] == 'R')) InvertLanguages(pair);
  SetSecondPair(pair);
  return 1;
}
