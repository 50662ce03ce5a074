/*
 * Shows messages and prompts on the console. Each text goes to stderr, and the prompting calls
 * flush it before reading a single character as the answer. Y gives yes and C gives cancel, in
 * either case; any other character, or end of input, gives no.
 */
#include <cstdio>

#include "platform/platform.h"
#include "text/chrclass.h"
#include "text/sl_misc.h"

namespace {

// One character from standard input as a prompt's answer.
short read_answer() {
  int c = sl::platform::console_read_char();
  if (c == EOF) return sl::kAnswerNo;
  switch (__toupper(static_cast<unsigned char>(c))) {
    case 'Y':
      return sl::kAnswerYes;
    case 'C':
      return sl::kAnswerCancel;
    default:
      return sl::kAnswerNo;
  }
}

const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

extern "C" {

void msg_box(const char* text) { sl::platform::console_printf(stderr, "\n%s\n", or_empty(text)); }

short MsgBox(const char* text) {
  sl::platform::console_printf(stderr, "\n%s >", or_empty(text));
  std::fflush(stderr);
  return read_answer();
}

// The style argument is ignored, and the caption is printed ahead of the text.
short Message_Box(const char* text, const char* caption, unsigned /*style*/) {
  sl::platform::console_printf(stderr, "\n%s - %s >", or_empty(caption), or_empty(text));
  std::fflush(stderr);
  return read_answer();
}

void beep(void) {}

}  // extern "C"
