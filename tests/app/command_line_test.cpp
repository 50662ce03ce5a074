/*
 * Drives start-up with one table of command lines and checks what each leaves behind: whether the
 * engine opens, which input and output names and switch values it stores, and what it writes to
 * the error stream. cases() builds the table once. The single test opens a fresh OpenedEngine in
 * the shared AppFolder for each row, compares opened() with the row's expectation, runs the row's
 * check on the engine and searches the captured messages for the row's text. Refused rows carry no
 * check, since only the refusal and its message matter. Rows that open may also skip the check
 * when being accepted is the point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dicsets.h"
#include "app/engine.h"
#include "app_fixture.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::OpenedEngine;

// One row of the table. The words reach start-up as separate arguments, so a word may contain
// blanks. A row without a check tests only whether start-up opens. When message is set, it must
// appear somewhere in the captured messages, not as the whole text.
struct Case {
  std::vector<std::string> args;
  bool opens;                           // false: start-up refuses the command line
  std::function<void(CEngine&)> check;  // effects on the settings and flags
  const char* message = nullptr;        // expected on the error stream, if any
};

// Builds a run of n blanks to compare with the blank-run text; blanks(3) is three spaces.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Checks both names and both file flags in one call. A console name comes with flag 0 and a file
// name with 1, so names(e, "in.txt", 1, "CON", 0) reads as input from a file and output to the
// console. The flags are read as public members, the names through getters.
void names(CEngine& e, const char* in, int in_file, const char* out, int out_file) {
  EXPECT_STREQ(e.GetInputName(), in);
  EXPECT_EQ(e.m_bInputFromFile, in_file);
  EXPECT_STREQ(e.GetOutputName(), out);
  EXPECT_EQ(e.m_bOutputToFile, out_file);
}

const std::vector<Case>& cases() {
  static const std::vector<Case> k = {
      // Names, before and after switches, and the console.
      {{}, true, [](CEngine& e) { names(e, "CON", 0, "CON", 0); }},
      {{"in.txt", "out.txt"},
       true,
       [](CEngine& e) {
         // Two plain words fill the input and then the output, in that order. An output file also
         // turns writing on, seen both on the engine and in its settings.
         names(e, "in.txt", 1, "out.txt", 1);
         EXPECT_EQ(e.GetWriteOutput(), 1);
         EXPECT_EQ(e.GetSettings()->GetWriteOutput2(), 1);
       }},
      {{"-R:80", "in.txt", "out.txt"},
       true,
       [](CEngine& e) {
         // A switch may come before the names or between them (next row) without taking a name's
         // place. -R accepts 80 here and 3072 below, while 20 and 3073 are refused. The separator
         // after the letters may be ':', '=' or nothing.
         EXPECT_EQ(e.GetLineWidth(), 80);
         // In the rows that follow, '-' holds a name's place for the console: "in.txt" "-" writes
         // to the console and "-" "out.txt" reads from it. A '-' after both names is accepted, but
         // the same line with -R:80 after it is refused.
         names(e, "in.txt", 1, "out.txt", 1);
       }},
      {{"in.txt", "-R:80", "out.txt"},
       true,
       [](CEngine& e) { names(e, "in.txt", 1, "out.txt", 1); }},
      {{"in.txt", "-"}, true, [](CEngine& e) { names(e, "in.txt", 1, "CON", 0); }},
      {{"-", "out.txt"}, true, [](CEngine& e) { names(e, "CON", 0, "out.txt", 1); }},
      {{"in.txt", "out.txt", "-"}, true, [](CEngine& e) { names(e, "in.txt", 1, "out.txt", 1); }},
      {{"-", "-", "-R:80"}, true, [](CEngine& e) { names(e, "CON", 0, "CON", 0); }},
      {{"in.txt", "out.txt", "-", "-R:80"}, false, nullptr},
      {{"x", "/y"}, true, [](CEngine& e) { names(e, "x", 1, "CON", 0); }},
      {{"/tmp/a/in.txt", "/tmp/a/out.txt"},
       true,
       [](CEngine& e) { names(e, "/tmp/a/in.txt", 1, "/tmp/a/out.txt", 1); }},
      {{"-O:/tmp/a/out.txt", "-I:/tmp/a/in.txt"},
       true,
       [](CEngine& e) { names(e, "/tmp/a/in.txt", 1, "/tmp/a/out.txt", 1); }},
      {{"dir/file", "x-y"}, true, [](CEngine& e) { names(e, "dir/file", 1, "x-y", 1); }},
      {{"in.txt", "con"}, true, [](CEngine& e) { names(e, "in.txt", 1, "con", 0); }},
      {{"in.txt", "*.*"}, true, [](CEngine& e) { names(e, "in.txt", 1, "CON", 0); }},
      {{"<in.txt", ">>out.txt"},
       true,
       [](CEngine& e) {
         // The shell-style '<' and '>>' prefixes are stripped from the names. '>>' sets output
         // mode 'A', the same value the -A switch gives further down.
         names(e, "in.txt", 1, "out.txt", 1);
         EXPECT_EQ(e.GetOutputMode(), 'A');
       }},
      {{"-N", "in.txt", ">out.txt"},
       true,
       [](CEngine& e) {
         // With -N before the names and '>' on the output, the mode ends as 'N'.
         names(e, "in.txt", 1, "out.txt", 1);
         EXPECT_EQ(e.GetOutputMode(), 'N');
       }},
      {{"a"}, true, [](CEngine& e) { names(e, "a", 1, "CON", 0); }},
      // An argument is one word: a name with blanks stays one name, given plain or to a switch.
      {{"my notes.txt", "my out.txt"},
       true,
       [](CEngine& e) { names(e, "my notes.txt", 1, "my out.txt", 1); }},
      {{"-O", "my out.txt", "my notes.txt"},
       true,
       [](CEngine& e) { names(e, "my notes.txt", 1, "my out.txt", 1); }},
      {{"-O:my out.txt", "-I:my notes.txt"},
       true,
       [](CEngine& e) { names(e, "my notes.txt", 1, "my out.txt", 1); }},
      {{"/no such folder/in.txt"},
       true,
       [](CEngine& e) { names(e, "/no such folder/in.txt", 1, "CON", 0); }},
      {{"a b", "c d", "e f"}, false, nullptr, "More than an input and an output name: e f"},
      // A word beginning with '@' is never a switch's name.
      {{"-O", "@opts"}, false, nullptr, "Bad argument: -O (missing name)"},
      {{"#mywords"},
       true,
       [](CEngine& e) {
         // A word beginning with '#' names word list 1, without its '#', and is not taken as a
         // name, so both ends stay on the console.
         EXPECT_STREQ(e.GetSettings()->GetWordList1Name(), "mywords");
         names(e, "CON", 0, "CON", 0);
       }},
      {{"+mypref", "out.txt"},
       true,
       [](CEngine& e) {
         // A '+' word names the prefix list and takes the input's place. The following "out.txt"
         // therefore becomes the output while the input stays on the console.
         EXPECT_STREQ(e.GetSettings()->GetPrefixListName(), "mypref");
         // In the row after this, -I:in.txt opens, but basedeen.dic is reported as not loaded
         // because the shared folder has none.
         names(e, "CON", 0, "out.txt", 1);
       }},
      // A plain input (no project) leaves the base pair to be filled in and loaded.
      {{"-I:in.txt"},
       true,
       [](CEngine& e) { names(e, "in.txt", 1, "CON", 0); },
       "basedeen.dic Not Loaded"},
      // Numbers: ranges and the optional separator.
      {{"-R:20"}, false, nullptr},
      {{"-R80"}, true, [](CEngine& e) { EXPECT_EQ(e.GetLineWidth(), 80); }},
      {{"-R=3072"}, true, [](CEngine& e) { EXPECT_EQ(e.GetLineWidth(), 3072); }},
      {{"-R:3073"}, false, nullptr},
      {{"-RI:0"}, true, [](CEngine& e) { EXPECT_EQ(e.GetInputWidth(), 0); }},
      {{"-LS:81"}, true, [](CEngine& e) { EXPECT_EQ(e.GetParagraphSize(), 82); }},
      {{"-LS:80"}, false, nullptr},
      {{"-LH:4"}, false, nullptr},
      {{"-LH:25"}, true, [](CEngine& e) { EXPECT_EQ(e.GetMaxItems(), 25); }},
      {{"-LI:10", "-LO:3072"},
       true,
       [](CEngine& e) {
         // The rows just above show that not every number is kept as typed: -LS:81 is stored as 82
         // while -LS:80 is refused, and -LH refuses 4 but keeps 25. -LI and -LO here keep 10 and
         // 3072 unchanged.
         EXPECT_EQ(e.GetLineIn(), 10);
         EXPECT_EQ(e.GetLineOut(), 3072);
       }},
      {{"-LB:3", "-LE:9", "-CB:1", "-CE:10"},
       true,
       [](CEngine& e) {
         // Line and character numbers count from 1 but are stored less one: -LB:3 keeps 2 lines to
         // skip, -LE:9 gives 8, -CB:1 gives 0 and -CE:10 gives 9.
         EXPECT_EQ(e.GetSettings()->GetSkipLines(), 2);
         EXPECT_EQ(e.GetSettings()->GetLastLine(), 8);
         EXPECT_EQ(e.GetSettings()->GetFirstChar(), 0);
         EXPECT_EQ(e.GetSettings()->GetLastChar(), 9);
       }},
      {{"-P:100", "-PE:70000"},
       true,
       [](CEngine& e) {
         // Byte offsets are stored unchanged and are not held to the limits of the width switches:
         // -PE:70000 opens, while -EW:70000 is refused below.
         EXPECT_EQ(e.GetSettings()->GetStartOffset(), 100);
         EXPECT_EQ(e.GetSettings()->GetEndOffset(), 70000);
         // An offset given as -P:n sets only the start offset and leaves the paragraph flag at 0.
         // A bare -P sets the flag to 1, and -P+ followed by -P- clears it again.
         EXPECT_EQ(e.GetParagraphs(), 0);
       }},
      {{"-P"}, true, [](CEngine& e) { EXPECT_EQ(e.GetParagraphs(), 1); }},
      {{"-P+", "-P-"}, true, [](CEngine& e) { EXPECT_EQ(e.GetParagraphs(), 0); }},
      // Lines and characters count from 1, byte offsets from 0: a value that reads as no line,
      // character or offset is refused, also as the next word, not stored as "none".
      {{"-LE:0"}, false, nullptr, "Bad argument: -LE:0 (bad value)"},
      {{"-LE:-1"}, false, nullptr, "Bad argument: -LE:-1 (bad value)"},
      {{"-LB:0"}, false, nullptr, "Bad argument: -LB:0 (bad value)"},
      {{"-LB:-5"}, false, nullptr, "Bad argument: -LB:-5 (bad value)"},
      {{"-CB:0"}, false, nullptr, "Bad argument: -CB:0 (bad value)"},
      {{"-CE:-3"}, false, nullptr, "Bad argument: -CE:-3 (bad value)"},
      {{"-P:-5"}, false, nullptr, "Bad argument: -P:-5 (bad value)"},
      {{"-PE:-5"}, false, nullptr, "Bad argument: -PE:-5 (bad value)"},
      {{"-PE:0"}, false, nullptr, "Bad argument: -PE:0 (bad value)"},
      {{"-P", "-5", "in.txt"}, false, nullptr, "Bad argument: -P -5 (bad value)"},
      {{"-LB", "-5", "in.txt"}, false, nullptr, "Bad argument: -LB -5 (bad value)"},
      {{"-LI", "-1"}, false, nullptr, "Bad argument: -LI -1 (bad value)"},
      {{"-P:0", "-PE:1", "-LB:1", "-LE:1", "-CB:1"},
       true,
       [](CEngine& e) {
         // The smallest accepted values. -P:0 and -PE:1 stay as given, while -LB:1, -LE:1 and
         // -CB:1 are all stored as 0, so a stored 0 here means line or character 1.
         EXPECT_EQ(e.GetSettings()->GetStartOffset(), 0);
         EXPECT_EQ(e.GetSettings()->GetEndOffset(), 1);
         EXPECT_EQ(e.GetSettings()->GetSkipLines(), 0);
         EXPECT_EQ(e.GetSettings()->GetLastLine(), 0);
         EXPECT_EQ(e.GetSettings()->GetFirstChar(), 0);
       }},
      // A value may follow its switch as the next word, as the help writes the forms.
      {{"-SE-", "-N", "-LB", "2", "in.txt", "out.txt"},
       true,
       [](CEngine& e) {
         // With its value as the next word, -LB 2 stores 1, the same less-one rule as -LB:2. The
         // words after it still fill input and output in order.
         EXPECT_EQ(e.GetSettings()->GetSkipLines(), 1);
         names(e, "in.txt", 1, "out.txt", 1);
       }},
      {{"-P", "5", "-LH", "7", "-CB", "3", "-LS", "81", "-CE", "5", "in.txt"},
       true,
       [](CEngine& e) {
         // Each switch here takes the following word: -CB 3 stores 2, -CE 5 stores 4 and -LS 81
         // stores 82, the same as their ':' forms. in.txt, the only word left, becomes the input.
         EXPECT_EQ(e.GetSettings()->GetStartOffset(), 5);
         EXPECT_EQ(e.GetMaxItems(), 7);
         EXPECT_EQ(e.GetSettings()->GetFirstChar(), 2);
         EXPECT_EQ(e.GetParagraphSize(), 82);
         EXPECT_EQ(e.GetSettings()->GetLastChar(), 4);
         names(e, "in.txt", 1, "CON", 0);
       }},
      {{"-R", "60", "-RI", "0", "-O", "out2.txt", "-J", "u.dic", "-I", "in.txt"},
       true,
       [](CEngine& e) {
         // -R, -RI, -O, -J and -I each take their next word. So "out2.txt" is the output even
         // though it comes before the input given by -I.
         EXPECT_EQ(e.GetLineWidth(), 60);
         EXPECT_EQ(e.GetInputWidth(), 0);
         EXPECT_STREQ(e.GetSettings()->GetUserDicName(), "u.dic");
         names(e, "in.txt", 1, "out2.txt", 1);
       }},
      {{"-D", "/some/dir", "-FI", "koi8"},
       true,
       [](CEngine& e) {
         // The folder gets a trailing '/' appended. The code-page name is matched regardless of
         // case: "koi8" reads as 3, just as "KOI8" does further down.
         EXPECT_STREQ(e.GetDictionaryDir(), "/some/dir/");
         EXPECT_EQ(e.GetInputCodePage(), 3);
       }},
      // A number form without a number leaves the next word a name.
      {{"-P", "in.txt", "out.txt"},
       true,
       [](CEngine& e) {
         // -P takes a following word only when it is a number, so here in.txt and out.txt stay
         // names and the flag is set. -R, in the next row, cannot do without its number and
         // refuses in.txt.
         EXPECT_EQ(e.GetParagraphs(), 1);
         names(e, "in.txt", 1, "out.txt", 1);
       }},
      {{"-R", "in.txt"}, false, nullptr, "Bad argument: -R (bad value)"},
      // More names than an input and an output: a mistaken line, refused before any file opens.
      {{"2", "in.txt", "out.txt"}, false, nullptr, "More than an input and an output name: out.txt"},
      {{"in.txt", "out.txt", "-G-", "other.txt"}, false, nullptr, "other.txt"},
      {{"-O:x.txt", "in.txt", "out.txt"}, false, nullptr, "out.txt"},
      // Values at the integer limits are refused or stored without wrapping.
      {{"-LB:-2147483648"}, false, nullptr},
      {{"-PE:2147483648"}, false, nullptr},
      {{"-CE:2147483648", "-CB:$80000000"},
       true,
       [](CEngine& e) {
         // Both values are stored less one without wrapping: 2147483648 - 1 = 2147483647 =
         // INT32_MAX. The '$' form is read as hexadecimal, 0x80000000 also being 2147483648.
         // -PE:2147483648, kept unchanged, is refused above, and so is the negative -LB value.
         EXPECT_EQ(e.GetSettings()->GetLastChar(), INT32_MAX);
         // In the next rows, a width past 65535 is refused rather than cut down. For -ES:65539,
         // 65539 less 65536 would be 3, a value -ES:3 accepts, yet that line is refused. -EW keeps
         // 32767.
         EXPECT_EQ(e.GetSettings()->GetFirstChar(), INT32_MAX);
       }},
      {{"-R:65608"}, false, nullptr},
      {{"-LI:65536"}, false, nullptr},
      {{"-ES:65539"}, false, nullptr},
      {{"-EW:70000"}, false, nullptr},
      {{"-EW:32767"}, true, [](CEngine& e) { EXPECT_EQ(e.GetWordWidth(), 32767); }},
      // Blank runs and word width.
      {{"-ES"},
       true,
       [](CEngine& e) {
         // A bare -ES gives a run of 6 blanks. A number sets the run from 3 to 15, with 2 and 16
         // refused, and the run text is that many spaces.
         EXPECT_EQ(e.GetBlankRunLength(), 6);
         EXPECT_EQ(std::string(e.GetBlankRunText()), blanks(6));
       }},
      {{"-ES:3"}, true, [](CEngine& e) { EXPECT_EQ(std::string(e.GetBlankRunText()), blanks(3)); }},
      {{"-ES:15"},
       true,
       [](CEngine& e) { EXPECT_EQ(std::string(e.GetBlankRunText()), blanks(15)); }},
      {{"-ES:16"}, false, nullptr},
      {{"-ES:2"}, false, nullptr},
      {{"-ES-"},
       true,
       [](CEngine& e) {
         // -ES- turns the run off: length 0 and an empty text. EXPECT_STREQ treats a null pointer
         // as different from "", so a null text would fail here.
         EXPECT_EQ(e.GetBlankRunLength(), 0);
         EXPECT_STREQ(e.GetBlankRunText(), "");
       }},
      {{"-EW"}, true, [](CEngine& e) { EXPECT_EQ(e.GetWordWidth(), 5); }},
      {{"-EW:9", "-EW-"}, true, [](CEngine& e) { EXPECT_EQ(e.GetWordWidth(), 0); }},
      {{"-EW:9"}, true, [](CEngine& e) { EXPECT_EQ(e.GetWordWidth(), 9); }},
      {{"-EE"},
       true,
       [](CEngine& e) {
         // -EE turns on both the keep-unknown and the extra-unknown setting. The next row clears
         // both with -EE- and -E-.
         EXPECT_EQ(e.GetKeepUnknown(), 1);
         EXPECT_EQ(e.GetExtraUnknown(), 1);
       }},
      {{"-EE", "-EE-", "-E-"},
       true,
       [](CEngine& e) {
         EXPECT_EQ(e.GetKeepUnknown(), 0);
         EXPECT_EQ(e.GetExtraUnknown(), 0);
       }},
      // Code pages.
      {{"-FI:KOI8", "-FO:html"},
       true,
       [](CEngine& e) {
         // Input and output code pages are set separately by name, and the getters report the
         // stored numbers, 3 and 6 here. In the next row the later -FI wins, "latin" after "ansi"
         // leaving 0.
         EXPECT_EQ(e.GetInputCodePage(), 3);
         EXPECT_EQ(e.GetOutputCodePage(), 6);
       }},
      {{"-FI:ansi", "-FI:latin"}, true, [](CEngine& e) { EXPECT_EQ(e.GetInputCodePage(), 0); }},
      {{"-FO=Mac"}, true, [](CEngine& e) { EXPECT_EQ(e.GetOutputCodePage(), 2); }},
      {{"-FI:UTF8", "-FO:utf-8"},
       true,
       [](CEngine& e) {
         // Both spellings, with and without the hyphen, give the same page 7, and case does not
         // matter.
         EXPECT_EQ(e.GetInputCodePage(), 7);
         EXPECT_EQ(e.GetOutputCodePage(), 7);
       }},
      {{"-F", "-FL"},
       true,
       [](CEngine& e) {
         // -F and -FL set two separate flags, line layout and list forms, each to 1.
         EXPECT_EQ(e.GetLineLayout(), 1);
         EXPECT_EQ(e.GetListForms(), 1);
       }},
      // Switches on and off.
      {{"-G-"}, true, [](CEngine& e) { EXPECT_EQ(e.GetSkipParser(), 1); }},
      {{"-G-", "-G"}, true, [](CEngine& e) { EXPECT_EQ(e.GetSkipParser(), 0); }},
      {{"-W-"}, true, [](CEngine& e) { EXPECT_EQ(e.GetWriteOutput(), 0); }},
      {{"-W", "-WO-"}, true, [](CEngine& e) { EXPECT_EQ(e.GetWriteOutput(), 0); }},
      {{"-W"}, true, [](CEngine& e) { EXPECT_EQ(e.GetWriteOutput(), 1); }},
      {{"-WI", "-WW", "-WM"},
       true,
       [](CEngine& e) {
         // In the rows above, -G- sets the skip-parser flag to 1 and -G clears it, and -WO- alone,
         // after -W, turns writing off. -WI, -WW and -WM each set their own flag.
         EXPECT_EQ(e.GetEchoSource(), 1);
         EXPECT_EQ(e.GetEchoOutput(), 1);
         EXPECT_EQ(e.GetWriteMarks(), 1);
       }},
      {{"-SI", "-SO", "-SE-", "-SM", "-ST"},
       true,
       [](CEngine& e) {
         // -SO sets the same echo-output flag as -WW, and -SE- clears the statistics display.
         EXPECT_EQ(e.GetShowInput(), 1);
         EXPECT_EQ(e.GetEchoOutput(), 1);
         EXPECT_EQ(e.GetShowStatistics(), 0);
         EXPECT_EQ(e.GetShowMarks(), 1);
         EXPECT_EQ(e.GetSubjectTest(), 1);
       }},
      {{"-AM-", "-AR-", "-A"},
       true,
       [](CEngine& e) {
         // -A sets output mode 'A', while -AM- and -AR- clear their own flags; the three do not
         // disturb each other.
         EXPECT_EQ(e.GetAltMarks(), 0);
         EXPECT_EQ(e.GetAltRussian(), 0);
         EXPECT_EQ(e.GetOutputMode(), 'A');
       }},
      {{"-B-", "-BW", "-BI"},
       true,
       [](CEngine& e) {
         // After -B- clears beeping, -BW and -BI do not turn it back on. -BW sets the warning beep
         // kept in the settings.
         EXPECT_EQ(e.GetBeep(), 0);
         EXPECT_EQ(e.GetSettings()->GetBeepWarn(), 1);
       }},
      {{"-M-", "-MR", "-MM", "-MA"},
       true,
       [](CEngine& e) {
         // -M- clears messages, while -MR, -MM and -MA set the Russian-message, mark-mode and
         // mark-all flags independently.
         EXPECT_EQ(e.GetMessages(), 0);
         EXPECT_EQ(e.GetRuMessages(), 1);
         EXPECT_EQ(e.GetMarkMode(), 1);
         EXPECT_EQ(e.GetMarkAll(), 1);
       }},
      {{"-MR", "-ME", "-HR"},
       true,
       [](CEngine& e) {
         // -ME, given after -MR, clears Russian messages again. -HR sets the separate
         // Russian-screen flag.
         EXPECT_EQ(e.GetRuMessages(), 0);
         EXPECT_EQ(e.GetRuScreen(), 1);
       }},
      {{"-Q", "-Q?", "-U", "-UW", "-X", "-@"},
       true,
       [](CEngine& e) {
         // Each of these switches turns its flag on, including -Q?, which is a switch of its own
         // rather than -Q followed by a character.
         EXPECT_EQ(e.GetQuiet(), 1);
         EXPECT_EQ(e.GetQuietAsk(), 1);
         EXPECT_EQ(e.GetUseLogs(), 1);
         EXPECT_EQ(e.GetLogWords(), 1);
         EXPECT_EQ(e.GetTransliterate(), 1);
         EXPECT_EQ(e.GetAtMode(), 1);
       }},
      {{"-Q?-", "-U-", "-X-", "-@-", "-Q-"},
       true,
       [](CEngine& e) {
         // The '-' forms clear the same flags that the row above sets, here in a different order.
         EXPECT_EQ(e.GetQuiet(), 0);
         EXPECT_EQ(e.GetQuietAsk(), 0);
         EXPECT_EQ(e.GetUseLogs(), 0);
         EXPECT_EQ(e.GetTransliterate(), 0);
         EXPECT_EQ(e.GetAtMode(), 0);
       }},
      {{"-\\N", "-\\T"}, true, [](CEngine& e) { EXPECT_EQ(e.GetSettings()->GetTabMode(), 1); }},
      {{"-L", "-LA"},
       true,
       [](CEngine& e) {
         // -L and -LA set transliterated entries and the line-all flag, and -L+ then -L- clears
         // the first again. -L followed by a two-letter word takes it as a language, "RU" giving
         // the pair "RUEN", while -LXY is refused.
         EXPECT_EQ(e.GetTranslitEntries(), 1);
         EXPECT_EQ(e.GetLineAll(), 1);
       }},
      {{"-L+", "-L-"}, true, [](CEngine& e) { EXPECT_EQ(e.GetTranslitEntries(), 0); }},
      {{"-L", "RU"}, true, [](CEngine& e) { EXPECT_STREQ(e.GetLanguagePair(), "RUEN"); }},
      {{"-LXY"}, false, nullptr},
      {{"-T", "-TU:x"},
       true,
       [](CEngine& e) {
         // -T sets text mode 'T'. The token character from -TU:x is stored in upper case.
         EXPECT_EQ(e.GetTextMode(), 'T');
         EXPECT_EQ(e.GetTokenChar(), 'X');
       }},
      {{"-TU", "y", "in.txt"},
       true,
       [](CEngine& e) {
         // -TU takes "y" as its character, stored as 'Y', so in.txt is still the input.
         EXPECT_EQ(e.GetTokenChar(), 'Y');
         EXPECT_STREQ(e.GetInputName(), "in.txt");
       }},
      {{"-TU-"}, true, [](CEngine& e) { EXPECT_EQ(e.GetTokenChar(), 0); }},
      // "-" as the next word is the value that turns the token character off, wherever it stands.
      {{"-TU:x", "in.txt", "out.txt", "-TU", "-", "-G-"},
       true,
       [](CEngine& e) {
         // Here "-" after -TU is taken as its value, not as a console name. The token character is
         // off, and both names and the following -G- are unaffected.
         EXPECT_EQ(e.GetTokenChar(), 0);
         EXPECT_EQ(e.GetSkipParser(), 1);
         names(e, "in.txt", 1, "out.txt", 1);
       }},
      {{"-TU:x", "-TU", "-", "in.txt"},
       true,
       [](CEngine& e) {
         // -TU - undoes an earlier -TU:x, and the name after it is still the input.
         EXPECT_EQ(e.GetTokenChar(), 0);
         names(e, "in.txt", 1, "CON", 0);
       }},
      {{"-K", "-V", "-Y", "-Z", "-9", "-%"}, true, nullptr},
      // Names and folders of switches.
      {{"-D:/some/dir"},
       true,
       [](CEngine& e) { EXPECT_STREQ(e.GetDictionaryDir(), "/some/dir/"); }},
      {{"-D"}, false, nullptr},
      {{"-J:user.dic"},
       true,
       [](CEngine& e) { EXPECT_STREQ(e.GetSettings()->GetUserDicName(), "user.dic"); }},
      {{"-J"}, false, nullptr},
      {{"-O"}, false, nullptr},
      {{"-O:"}, false, nullptr, "Bad argument: -O: (missing name)"},
      {{"-I"}, false, nullptr},
      {{"-O-"}, true, [](CEngine& e) { EXPECT_EQ(e.GetProjectSave(), 0); }},
      {{"-O-", "-O+"}, true, [](CEngine& e) { EXPECT_EQ(e.GetProjectSave(), 1); }},
      {{"-I#w.lst", "-I+p.pre"},
       true,
       [](CEngine& e) {
         // -I# and -I+ name the word list and the prefix list instead of an input file, so the
         // input flag stays 0. Above, a bare -D, -J, -O or -I and an empty -O: are refused. -O-
         // and -O+ switch project saving off and on instead of naming an output.
         EXPECT_STREQ(e.GetSettings()->GetWordList1Name(), "w.lst");
         EXPECT_STREQ(e.GetSettings()->GetPrefixListName(), "p.pre");
         EXPECT_EQ(e.m_bInputFromFile, 0);
       }},
      // Charge, markers, selection, subjects.
      {{"-$"}, false, nullptr},
      {{"-$.25"},
       true,
       [](CEngine& e) {
         // The charge keeps its text as typed along with its parsed value, ".25" giving 0.25. A
         // bare -$ is refused.
         EXPECT_STREQ(e.GetChargeText(), ".25");
         EXPECT_FLOAT_EQ(e.GetChargePerWord(), 0.25f);
       }},
      {{"-$", ".30", "in.txt"},
       true,
       [](CEngine& e) {
         // -$ takes the next word as its value, so ".30" is the charge and in.txt the input.
         EXPECT_STREQ(e.GetChargeText(), ".30");
         EXPECT_STREQ(e.GetInputName(), "in.txt");
       }},
      {{"-<[[", "->]]", "-{(", "-})"},
       true,
       [](CEngine& e) {
         // Each marker switch keeps the characters after its sign: "-<[[" sets the second opening
         // marker and "-{(" the first. A bare -< falls back to "{~" in the next row.
         EXPECT_STREQ(e.GetMarkOpen2(), "[[");
         EXPECT_STREQ(e.GetMarkClose2(), "]]");
         EXPECT_STREQ(e.GetMarkOpen(), "(");
         EXPECT_STREQ(e.GetMarkClose(), ")");
       }},
      {{"-<"}, true, [](CEngine& e) { EXPECT_STREQ(e.GetMarkOpen2(), "{~"); }},
      {{"-#+NV"},
       true,
       [](CEngine& e) {
         // The selection keeps the whole switch text after the '-', including the '#', and '+'
         // turns selection on. "-#-N" turns it off, and a bare -# is refused.
         EXPECT_EQ(e.GetSelectOn(), 1);
         EXPECT_STREQ(e.GetSelectText(), "#+NV");
       }},
      {{"-#-N"}, true, [](CEngine& e) { EXPECT_EQ(e.GetSelectOn(), 0); }},
      {{"-#"}, false, nullptr},
      {{"-SL", "a", "b", "-SL", "c"},
       true,
       [](CEngine& e) {
         // Subject names sit in slots 9 bytes apart, each ending in a terminator, so the third
         // name starts at list + 18. Here "b", the word after "-SL a", joins the list, and a
         // second -SL appends. A filled list turns the subject filter on.
         const char* list = e.GetSettings()->GetSubjectList1();
         EXPECT_STREQ(list, "a");
         EXPECT_STREQ(list + 9, "b");
         EXPECT_STREQ(list + 18, "c");
         EXPECT_EQ(e.GetSubjectFilter(), 1);
       }},
      {{"-SL", "averylongname;x"},
       true,
       [](CEngine& e) {
         // A name is cut to 8 characters to fit its 9-byte slot, "averylongname" keeping
         // "averylon". ';' separates names within one word.
         EXPECT_STREQ(e.GetSettings()->GetSubjectList1(), "averylon");
         EXPECT_STREQ(e.GetSettings()->GetSubjectList1() + 9, "x");
       }},
      {{"-SL", "a", "-SL-"},
       true,
       [](CEngine& e) {
         // -SL- empties the list, so the first slot reads as an empty string, and turns the filter
         // off.
         EXPECT_EQ(e.GetSubjectFilter(), 0);
         EXPECT_STREQ(e.GetSettings()->GetSubjectList1(), "");
       }},
      // Help and dictionary lists.
      {{"-?"}, true, [](CEngine&) { EXPECT_EQ(sl::g_help_flag, 1); }},
      {{"-H"}, true, [](CEngine&) { EXPECT_EQ(sl::g_help_flag, 1); }},
      {{"--help"}, true, [](CEngine&) { EXPECT_EQ(sl::g_help_flag, 1); }},
      {{"-Help"},
       true,
       [](CEngine& e) {
         // -Help is read as help, like -?, -H and --help above, not as -H with more letters. It
         // leaves the Russian-screen flag at 0.
         EXPECT_EQ(sl::g_help_flag, 1);
         EXPECT_EQ(e.GetRuScreen(), 0);
       }},
      {{"-CDEEN", "a.dic:3;b.dic"},
       true,
       [](CEngine&) {
         // -CDEEN fills list 0 from "path:kind" items split at ';'. A missing kind is 0, and a
         // null path ends the list. Neither file exists in the folder, so both are reported as not
         // loaded.
         sl::DicListEntry* list = sl::g_dic_lists[0];
         ASSERT_NE(list, nullptr);
         EXPECT_STREQ(list[0].path, "a.dic");
         EXPECT_EQ(list[0].kind, 3);
         EXPECT_STREQ(list[1].path, "b.dic");
         EXPECT_EQ(list[1].kind, 0);
         EXPECT_EQ(list[2].path, nullptr);
       },
       "Not Loaded"},
      // Ten names fill the list; an eleventh, in one list or in a later one, is refused.
      {{"-CDEEN", "1.dic;2.dic;3.dic;4.dic;5.dic;6.dic;7.dic;8.dic;9.dic;10.dic"},
       true,
       [](CEngine&) {
         // Ten names use places 0 to 9, and place 10 holds the null end. In the next rows, an
         // eleventh name in the same word is refused. So is a second -CDEEN whose blank-separated
         // names bring the count past ten, and the message quotes that second word.
         sl::DicListEntry* list = sl::g_dic_lists[0];
         EXPECT_STREQ(list[0].path, "1.dic");
         EXPECT_STREQ(list[9].path, "10.dic");
         EXPECT_EQ(list[10].path, nullptr);
       },
       "10.dic Not Loaded"},
      {{"-CDEEN", "1.dic;2.dic;3.dic;4.dic;5.dic;6.dic;7.dic;8.dic;9.dic;10.dic;11.dic"},
       false,
       nullptr,
       "More than 10 dictionaries in the list"},
      {{"-CDEEN", "1.dic;2.dic;3.dic;4.dic;5.dic;6.dic", "-CDEEN",
        "7.dic 8.dic 9.dic 10.dic 11.dic"},
       false,
       nullptr,
       "More than 10 dictionaries in the list: 7.dic 8.dic"},
      // A place digit sets one place of the base pair's list, or of one given before it.
      {{"-C2DEEN", "c.dic:1"},
       true,
       [](CEngine& e) {
         // A place digit first fills the places before it with the base pair from the dictionary
         // folder, baseen.dig with kind 1. So "-C2DEEN" puts c.dic at place 2, keeping its ":1".
         // The missing file is reported with its reason.
         sl::DicListEntry* list = sl::g_dic_lists[0];
         EXPECT_EQ(std::string(list[0].path), std::string(e.GetDictionaryDir()) + "basedeen.dic");
         EXPECT_EQ(std::string(list[1].path), std::string(e.GetDictionaryDir()) + "baseen.dig");
         EXPECT_EQ(list[1].kind, 1);
         EXPECT_STREQ(list[2].path, "c.dic");
         EXPECT_EQ(list[2].kind, 1);
       },
       "c.dic Not Loaded: No such file"},
      {{"-CDEEN", "a.dic", "-C1", "b.dic"},
       true,
       [](CEngine&) {
         // -C1 after a one-name list puts b.dic at place 1, directly after a.dic, and the list
         // still ends right behind it.
         sl::DicListEntry* list = sl::g_dic_lists[0];
         EXPECT_STREQ(list[0].path, "a.dic");
         EXPECT_STREQ(list[1].path, "b.dic");
         EXPECT_EQ(list[2].path, nullptr);
       },
       "b.dic Not Loaded"},
      {{"-C2", "c.dic;d.dic"}, false, nullptr, "One dictionary name after a place digit"},
      {{"-C2", "c.dic", "-CDEEN", "a.dic"}, false, nullptr, "would replace that place"},
      {{"-CPLEN", "my.dic"}, false, nullptr, "No language pair: PLEN"},
      {{"-CDEEN"}, false, nullptr, "-CDEEN (missing name)"},
      {{std::string(600, 'x')}, false, nullptr, "Command line too long"},
      {{"-I:" + std::string(300, 'x')}, false, nullptr, "too long"},
  };
  // The last rows refuse: a place digit given two names, a place digit followed by a list that
  // would overwrite it, an unknown pair, a pair switch with no name, a 600-character line and a
  // 300-character -I name. The table is a function-local static, built on the first call and
  // shared by later ones.
  return k;
}

TEST(CommandLine, EachLineHasItsEffect) {
  AppFolder folder;
  for (const Case& c : cases()) {
    std::string line;
    // The trace joins the words with blanks, so a word containing blanks reads as several there,
    // although it is passed as one argument.
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    // Each row opens its own engine on the shared folder.
    OpenedEngine engine(folder, c.args);
    // ASSERT ends the whole test at the first row whose outcome differs, and the rows after it are
    // then not run. The captured messages are printed with the failure.
    ASSERT_EQ(engine.opened(), c.opens) << engine.messages;
    if (!c.opens) {
      // Every refused row must also print "Bad argument", in addition to any more specific text
      // the row names.
      EXPECT_NE(engine.messages.find("Bad argument"), std::string::npos) << engine.messages;
    }
    // The check runs whether or not the engine opened. Refused rows in this table carry none, so
    // in practice only opened rows reach it.
    if (c.check) c.check(*engine);
    // The message is searched as a substring, so a row may give only the part it cares about, such
    // as "out.txt" or "too long".
    if (c.message != nullptr) {
      EXPECT_NE(engine.messages.find(c.message), std::string::npos) << engine.messages;
    }
  }
}

}  // namespace
