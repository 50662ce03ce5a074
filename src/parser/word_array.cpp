// Word tests, class setting, word arrays and the edit wrappers of the parser.
#include <cstring>

#include "parser/parser.h"
#include "parser/rule_needs.h"
#include "parser/rule_words.h"
#include "parser/word_release.h"
#include "text/chrclass.h"
#include "text/oemcmp.h"
#include "words/wrdque.h"

namespace {

// Sets the class of w to c, saving the old class: in `prevclass` while w keeps no second
// class, else the second class goes there and takes c.
void set_class(in_word* w, uint8_t c) {
  // With class2 set, wclass and class2 both take c and the old class2 goes to prevclass. Example:
  // wclass N with class2 Z, set to V, gives prevclass Z, class2 V, wclass V. With no class2,
  // prevclass takes the old wclass.
  if (w->class2 == 0) w->prevclass = w->wclass;
  w->wclass = c;
  if (w->class2 != 0) {
    w->prevclass = w->class2;
    w->class2 = c;
  }
}

// The class corrections of the German-side parser that every array build makes.
inline void normalise_de_class(in_word* w) {
  switch (w->wclass) {
    case 'N':
      // These feature bits are cleared only for a noun whose previous class was Z or z.
      if (w->prevclass == 'Z' || w->prevclass == 'z') {
        w->egram[2] &= ~((1u << 0) | (1u << 21));
        w->egram[4] &= ~((1u << 0) | (1u << 7) | (1u << 13));
      }
      break;
    case 'G':
    case 'E':
      // A G or E word that came from Z or V takes its own class as prevclass, so the earlier class
      // is forgotten.
      if (w->prevclass == 'Z' || w->prevclass == 'V') w->prevclass = w->wclass;
      break;
    case 'V':
      if (w->prevclass == 'u') w->prevclass = 'V';
      // Verbs and S words always get class2 set here, so a later set_class moves class2 into
      // prevclass rather than wclass.
      w->class2 = 'V';
      break;
    case 'S':
      w->class2 = 'S';
      break;
    default:
      break;
  }
}

// Fills the array and the class string from the queue, dropping words of blank class, and
// normalises each word kept. Returns the count.
template <class Normalise>
int fill_word_array(QUE* q, in_word** array, char* class_string, Normalise normalise) {
  int n = 0;
  if (q && array && class_string) {
    in_word* prev = nullptr;
    // Words past kMaxParseWords get no slot but stay in the queue.
    for (in_word* r = first_word(q); r && n < kMaxParseWords;) {
      // The next record is read first, because drop_word frees r.
      in_word* next = next_word(r);
      if (r->wclass == ' ') {
        // prev is the last word kept, which is the record just before r, because dropped words are
        // already unlinked.
        sl::parser::drop_word(q, r, prev);
      } else {
        array[n] = r;
        normalise(r);
        class_string[n] = static_cast<char>(r->wclass);
        ++n;
        prev = r;
      }
      r = next;
    }
  }
  // The terminators are written even for a null queue, which gives an empty array and a count of
  // 0.
  if (array) array[n] = nullptr;
  if (class_string) class_string[n] = '\0';
  return n;
}

}  // namespace

// ---- Word tests ---------------------------------------------------------------------------------

int16_t CParser::IsWordText(const in_word* w, const char* t) {
  if (!w || !t) return 0;
  // Equal texts begin with the same folded letter; most words differ there already, and the
  // full comparison is slow.
  const bool same_first = sl::parser::folded(static_cast<unsigned char>(t[0])) ==
                          sl::parser::folded(static_cast<unsigned char>(w->text[0]));
  // The full comparison runs only when the folded first letters agree.
  if (same_first && stroemicmp(t, w->text) == 0) return 1;
  // The lowered form is compared exactly, whatever the first letters were.
  return (w->lower && std::strcmp(w->lower, t) == 0) ? 1 : 0;
}

int16_t CParser::IsLetter(const char* t) {
  return (t && isruoemalpha(static_cast<unsigned char>(t[0]))) ? 1 : 0;
}

int16_t CParser::AllCharsIn(const char* set, const char* codes) {
  // A null or empty code list counts as contained in any set. A null set with any code gives 0.
  // Example: ("NAV","NA") gives 1 and ("NAV","NX") gives 0.
  if (!codes) return 1;
  for (; *codes; ++codes) {
    if (!set || !std::strchr(set, *codes)) return 0;
  }
  return 1;
}

int16_t CParser::AnyCharIn(const char* set, const char* codes) {
  // A null argument or an empty code list gives 0.
  if (!set || !codes) return 0;
  for (; *codes; ++codes) {
    if (std::strchr(set, *codes)) return 1;
  }
  return 0;
}

int16_t CParser::SpanMatchesList(int16_t start, int16_t length, const rule_qualifier* quals,
                                 int16_t n) {
  // Only the last word of the span is tested. Example: start 3 and length 2 test word 4.
  return WordMatchesList(static_cast<int16_t>(start + length - 1), quals, n);
}

int16_t CParser::WordMatchesList(int16_t i, const rule_qualifier* quals, int16_t n) {
  const in_word* w = main_word(i);
  if (!w || !quals) return 0;
  const in_word* t = sl::parser::text_target(w);
  for (int k = 0; k < n; ++k) {
    const char* entry = quals[k].text;
    // An entry holding ')' is tried against the translations first. Any entry, that one included,
    // is then tried against the word's text, and the first match ends the loop.
    if (std::strchr(entry, ')') && sl::parser::transl_has(t, entry)) return 1;
    if (IsWordText(t, entry)) return 1;
  }
  return 0;
}

// ---- Class setting ------------------------------------------------------------------------------

void CParser::SetWordClass(int16_t i, const char* code) { SetWordClassEx(i, code); }

// The base parser needs no resets; CDeParser overrides this.
void CParser::AfterSetClass(int16_t, const char*) {}

void CParser::SetWordClassEx(int16_t i, const char* code) {
  in_word* w = main_word(i);
  // Only the first character of code is used.
  if (w && code) set_class(w, static_cast<uint8_t>(*code));
}

void CDeParser::SetWordClass(int16_t i, const char* code) {
  in_word* w = main_word(i);
  if (!w || !code) return;
  const uint8_t c = static_cast<uint8_t>(*code);
  // Same bookkeeping as set_class. In addition N is cleared when the word becomes V from a
  // prevclass z or from a class2 Z.
  if (w->class2 == 0) {
    if (c == 'V' && w->prevclass == 'z') w->N = 0;
    w->prevclass = w->wclass;
  }
  w->wclass = c;
  if (w->class2 != 0) {
    if (c == 'V' && w->class2 == 'Z') w->N = 0;
    w->prevclass = w->class2;
    w->class2 = c;
  }
}

// Feature resets that a change to a verb class needs; runs before the class is set.
void CDeParser::AfterSetClass(int16_t i, const char* code) {
  in_word* w = main_word(i);
  // Only a change to class V resets anything.
  if (!w || !code || *code != 'V') return;
  constexpr uint32_t kKeepsTense = 1u << 18;
  // A word whose prevclass is u loses T unless bit 18 of egram[2] is set.
  if (w->prevclass == 'u' && (w->egram[2] & kKeepsTense) == 0) w->T = 0;
  if (w->prevclass == 'z') w->N = 0;
}

void CParser::NormaliseClass(in_word*) {}

void CDeParser::NormaliseClass(in_word* w) { normalise_de_class(w); }

// ---- Arrays -------------------------------------------------------------------------------------

int16_t CParser::BuildWordArray(QUE* q, in_word** array, char* class_string) {
  // Here the normalising goes through the virtual NormaliseClass, so a subclass's corrections
  // apply.
  return ArrayBuilt(
      array, fill_word_array(q, array, class_string, [this](in_word* w) { NormaliseClass(w); }));
}

// The same build with the normalising called directly: it runs for every word at every rebuild.
int16_t CDeParser::BuildWordArray(QUE* q, in_word** array, char* class_string) {
  return ArrayBuilt(array, fill_word_array(q, array, class_string, normalise_de_class));
}

int16_t CParser::ArrayBuilt(const in_word* const* array, int n) {
  // The count of whichever view was filled follows the build. Builds into other arrays leave both
  // counts alone.
  changed = 0;
  if (array == words) count = static_cast<int16_t>(n);
  if (array == words2) count2 = static_cast<int16_t>(n);
  return static_cast<int16_t>(n);
}

int16_t CParser::BuildMainArray() { return BuildWordArray(queue, words, classes); }

int16_t CParser::LoadWordsInto(QUE* q, in_word** array, char* class_string) {
  count2 = BuildWordArray(q, array, class_string);
  return count2;
}

int16_t CParser::LoadWordsIntoSecond() { return LoadWordsInto(queue, words2, classes2); }
// In the base parser, both splits only load a flat word array and set count2. CDeParser overrides
// them with real grouping.
int16_t CParser::SplitSegments(QUE* q, in_word** array, char* class_string) {
  return LoadWordsInto(q, array, class_string);
}
int16_t CParser::SplitSegmentsSecond() { return SplitSegments(queue, words2, classes2); }
int16_t CParser::SplitSegmentsAlt(QUE* q, in_word** array, char* class_string) {
  return LoadWordsInto(q, array, class_string);
}
int16_t CParser::SplitSegmentsAltSecond() { return SplitSegmentsAlt(queue, words2, classes2); }

void CParser::UnfoldSegments() { unfold_wrd_groups(queue); }
void CParser::UnfoldSegmentsOf(QUE* q) { unfold_wrd_groups(q); }

// ---- Edit wrappers: the views are rebuilt by the queue edits; the counts follow them --------

void CParser::ChangeSecond(int16_t i, int16_t j, int16_t length) {
  // A one-word change keeps the count. A longer change takes the count that change_seg returns.
  if (length == 1) {
    change_wrd(queue, words2, classes2, i, j);
  } else {
    count2 = change_seg(queue, words2, classes2, i, j, length);
  }
}

void CParser::ChangeMain(int16_t i, int16_t j, int16_t length) {
  if (length == 1) {
    change_wrd(queue, words, classes, i, j);
  } else {
    count = change_seg(queue, words, classes, i, j, length);
  }
}

void CParser::InsertMain(in_word* record, int16_t position) {
  count = insert_wrd(queue, words, classes, record, position);
}

void CParser::InsertSecond(in_word* record, int16_t position) {
  count2 = insert_wrd(queue, words2, classes2, record, position);
}

void CParser::MoveSecond(int16_t destination, int16_t start, int16_t length) {
  count2 = move_seg(queue, words2, classes2, destination, start, length);
}

void CParser::MoveMain(int16_t destination, int16_t start, int16_t length) {
  count = move_seg(queue, words, classes, destination, start, length);
}

void CParser::MoveSecond2(int16_t destination, int16_t start, int16_t length) {
  MoveSecond(destination, start, length);
}

void CParser::MoveMain2(int16_t destination, int16_t start, int16_t length) {
  MoveMain(destination, start, length);
}

// ---- Undoing segment grouping -------------------------------------------------------------------

void unfold_wrd_groups(QUE* q) {
  // Each head loses its segment type and group head. A head with members has them spliced in right
  // after it, in their stored order. Example: A{b,c} D becomes A b c D.
  if (!q) return;
  for (in_word* r = first_word(q); r;) {
    r->segtype = 0;
    r->grouphead = nullptr;
    in_word* first = first_word(&r->members);
    if (!first) {
      r = next_word(r);
      continue;
    }
    // class2 holds the class given when the segment opened, which undoes any later head-class
    // change made only to wclass.
    if (r->class2 != 0) r->wclass = r->class2;
    in_word* last = first;
    while (next_word(last)) last = next_word(last);
    // The members' tail is linked to the old successor before the head is relinked, so the rest of
    // the queue stays reachable.
    last->next = r->next;
    r->next = first;
    // A head that was last hands the tail to its last member.
    if (q->tail == r) q->tail = last;
    r->class2 = 0;
    initque(&r->members);
    // The walk resumes after the spliced members, so they are not visited and keep their segtype.
    r = next_word(last);
  }
}
