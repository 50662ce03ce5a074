/*
 * Turns grammar code words back into code text and writes a trace of word queues. set_crgram puts
 * the prefix from put_gram_prefix first. It then walks the print rows of the class's group, and
 * ends with the semantic letters from put_semantics. wrque builds that text for both sides of each
 * word record and formats one line per record through wnprintf. wnprintf hands the line to the
 * sink held in two globals that set_trace_sink replaces; while no sink is set, lines are formatted
 * and dropped.
 */
#include "words/gramtext.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "words/gram_codes.h"
#include "words/in_word.h"

namespace {

using namespace gram;

// Written only by set_trace_sink and read by wnprintf; null at start, so trace lines go nowhere
// until a sink is installed.
TraceSink g_sink = nullptr;
void* g_sink_context = nullptr;

char* put_number(char* out, const char* format, unsigned value) {
  // Values here have at most 3 digits.
  int n = std::snprintf(out, 8, format, value);
  // A negative result (formatting error) leaves the cursor where it was instead of moving it
  // backwards.
  return out + (n > 0 ? n : 0);
}

char* put_government(const uint32_t* g, char* out) {
  uint32_t first = gov_case(g);
  uint32_t second = gov2_case(g);
  // 'C' comes before the first governed case and ':' before the second. With only the second case
  // set, 'C' is still written, giving "C:" and its letters.
  if (first != 0) {
    *out++ = 'C';
    out = c_case(first, out);
  }
  if (second != 0) {
    if (first == 0) *out++ = 'C';
    *out++ = ':';
    out = c_case(second, out);
  }
  return out;
}

// Zero shows as the digit '0' so the trace field is never empty; any other value prints as its own
// byte.
char pos_char(uint8_t pos) { return pos != 0 ? static_cast<char>(pos) : '0'; }

}  // namespace

extern "C" {

// Letters come out in kCaseLetters order, one per row whose bit is in `bits`; bits 0 gives "". The
// returned pointer is at the NUL, so callers append over it.
char* c_case(uint32_t bits, char* out) {
  for (const CaseRow& row : kCaseLetters) {
    if ((bits & row.value) != 0) *out++ = static_cast<char>(row.letter);
  }
  *out = '\0';
  return out;
}

// Bit 1 is not in the list, so bits 1 gives 0. Bits 0x0C tests 4 before 8 and returns 2.
int16_t x_case(uint32_t bits) {
  static constexpr uint32_t kBits[] = {2, 4, 8, 16, 32};
  for (int i = 0; i < 5; ++i) {
    if ((bits & kBits[i]) != 0) return static_cast<int16_t>(i + 1);
  }
  return 0;
}

char* put_gram_prefix(const uint32_t* g, char* out) {
  if ((g[0] & 0x1) != 0) *out++ = '$';
  if ((g[0] & 0x8) != 0) *out++ = '.';
  if ((g[6] & kAmpNumberMask) != 0) out = put_number(out, "&%u", g[6] & kAmpNumberMask);
  *out = '\0';
  return out;
}

char* put_semantics(const uint32_t* sem, char* out) {
  // Word 0 being zero suppresses the whole output, even when word 1 has bits set.
  if (sem == nullptr || sem[0] == 0) {
    *out = '\0';
    return out;
  }
  *out++ = '%';
  for (const SemRow& row : kSemanticPrintOrder) {
    if ((sem[row.word] & row.bit) != 0) *out++ = static_cast<char>(row.letter);
  }
  *out = '\0';
  return out;
}

char* set_semantics(char* out, const uint32_t* sem) { return put_semantics(sem, out); }

char* set_crgram(uint8_t cls, const uint32_t* g, const uint32_t* sem, char* out) {
  char* p = put_gram_prefix(g, out);
  // The rows depend on the group of `cls`, so the same gram words print differently under
  // different classes.
  Span<PrintRow> rows = print_of(group_of(cls));
  for (int i = 0; i < rows.count; ++i) {
    const PrintRow& row = rows.rows[i];
    switch (row.kind) {
      case Print::kBit:
        if ((g[row.word] & row.mask) != 0) {
          if (row.negated) *p++ = '-';
          *p++ = static_cast<char>(row.letter);
        }
        break;
      case Print::kPerson:
        if (person_field(g) != 0) *p++ = static_cast<char>('0' + person_field(g));
        break;
      case Print::kCases:
        // Case value 1 prints nothing; any other value prints its letters.
        if (case_field(g) != 1) p = c_case(case_field(g), p);
        break;
      case Print::kGovern:
        p = put_government(g, p);
        break;
      case Print::kHash:
        if (hash_number(g) != kHashNone) p = put_number(p, "#%u", hash_number(g));
        break;
    }
  }
  *p = '\0';
  if (sem != nullptr) p = put_semantics(sem, p);
  // Returns the buffer start, while the put_ helpers and c_case return the end.
  return out;
}

void wrque(QUE* q) {
  if (q == nullptr) return;
  for (in_word* w = first_word(q); w != nullptr; w = next_word(w)) {
    if (w->kind == 'D') {
      wnprintf("\n%c            %cS=%c|%c", w->text[0], w->kind, w->wclass, w->subkind);
      continue;
    }
    // Empty by default, so a side whose pos is 0 prints as "[]".
    char rtext[kGramTextSize] = "";
    char etext[kGramTextSize] = "";
    if (w->rpos != 0) set_crgram(w->rpos, w->rgram, w->semmask, rtext);
    // Only the other side carries semantic letters; egram is always printed without them.
    if (w->epos != 0) set_crgram(w->epos, w->egram, nullptr, etext);
    wnprintf(
        "\n%-12.12s %cS=%s|%c St%d C=%c|%c Tf%d G%d P%d N%d T%d M%02X C%02X V%d H%d #=%d\n"
        "\"%s\" \"%s\" R=%c[%s] E=%c[%s]",
        w->text, w->kind, w->codestr, w->prevclass, w->state, pos_char(w->marker),
        pos_char(w->labelcode), w->Tf, w->G, w->P, w->N, w->T, w->M, w->C, w->V, w->H, w->hashno,
        w->transl != nullptr ? w->transl : "", w->lower != nullptr ? w->lower : "",
        pos_char(w->rpos), rtext, pos_char(w->epos), etext);
  }
}

void wrsegs(QUE* q) {
  if (q == nullptr) return;
  for (in_word* seg = first_word(q); seg != nullptr; seg = next_word(seg)) {
    for (in_word* m = first_word(&seg->members); m != nullptr; m = next_word(m)) {
    }
  }
}

int wnprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // This first pass with a null buffer only measures the line. It consumes `args`, which is why
  // the copy `again` was taken before it for the second pass.
  int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return n;
  }
  // One byte more than the measured length for the NUL, so the second pass never truncates.
  std::vector<char> line(static_cast<size_t>(n) + 1);
  std::vsnprintf(line.data(), line.size(), format, again);
  va_end(again);
  // The length is passed explicitly because a line may contain NUL bytes, for example from "%c" of
  // a zero field.
  if (g_sink != nullptr) g_sink(line.data(), static_cast<size_t>(n), g_sink_context);
  return n;
}

}  // extern "C"

// Replaces both the sink and the context it gets back; a null sink switches the trace off again.
void set_trace_sink(TraceSink sink, void* context) {
  g_sink = sink;
  g_sink_context = context;
}
