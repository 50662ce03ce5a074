// CDeFinder::HandleWc: rewrites a matched combination group with the entry's translation,
// either word by word (segments) or as one translation for the whole group.
//
// Segment syntax after 'W' or 'w' (optionally "~" first, which puts the free word in front):
// each segment is introduced by one character, which gives its class: an upper-case letter,
// '#' or '&' its own, anything else (normally a blank) 'w'. A '#' segment is literal text up
// to the next '#'; any other runs to the next upper-case letter, blank, '~', '#', '\', '/',
// ';' or '&', stepping over groups in braces and brackets, and that character introduces the
// next segment. A '~' after a segment places the free word there. '/', ';' or '\' end the
// segments and begin a tail.
#include <cstring>

#include "finder/finder.h"
#include "finder/text_util.h"
#include "words/wrdque.h"

using namespace sl::finder;

namespace {

bool is_capital(unsigned char c) { return c >= 'A' && c <= 'Z'; }

struct Segment {
  unsigned char cls = 0;
  char text[kTbufSize] = {};
  bool free_after = false;  // the free word follows this segment
};

class SegmentReader {
 public:
  explicit SegmentReader(const char* text) : p_(text) {}

  // A leading "~": the free word goes first.
  bool TakeLeadingFree() {
    if (*p_ != '~') return false;
    ++p_;
    return true;
  }

  // The next segment; false at the end of the text or where a tail begins.
  bool Next(Segment* seg) {
    const auto c = static_cast<unsigned char>(*p_);
    if (c == 0) return false;
    if (c == '/' || c == ';' || c == '\\') {
      tail_ = p_;
      return false;
    }
    seg->cls = (is_capital(c) || c == '#' || c == '&') ? c : 'w';
    ++p_;
    const char* start = p_;
    const char* end;
    if (seg->cls == '#') {
      end = std::strchr(p_, '#');
      if (end == nullptr) end = p_ + std::strlen(p_);
      p_ = *end != 0 ? end + 1 : end;
    } else {
      const char* q = p_;
      while (*q != 0) {
        const auto d = static_cast<unsigned char>(*q);
        if (is_capital(d) || std::strchr(" ~#\\/;&", d) != nullptr) break;
        q = (d == '{' || d == '[') ? skip_group(q) : q + 1;
      }
      end = p_ = q;
    }
    seg->free_after = *p_ == '~';
    if (seg->free_after) ++p_;
    copy_prefix(seg->text, sizeof seg->text, start, static_cast<size_t>(end - start));
    return true;
  }

  const char* tail() const { return tail_; }

 private:
  const char* p_;
  const char* tail_ = nullptr;
};

bool ends_with_apostrophe(const char* text) {
  size_t n = std::strlen(text);
  return n > 0 && text[n - 1] == '\'';
}

}  // namespace

in_word* CDeFinder::HandleWc(char* rest, in_word* first, in_word** previous, in_word* last,
                             in_word* free_word, int16_t again) {
  if (first == nullptr || last == nullptr) {
    Release(free_word);
    return nullptr;
  }
  in_word* end = next_word(last);
  bool put_back = false;
  char* translation = rest != nullptr ? std::strchr(rest, '*') : nullptr;
  translation = translation != nullptr ? translation + 1 : nullptr;

  // Merges the group's elements from `from` up to its end into the first word.
  auto merge_rest = [&](in_word* from) {
    for (in_word* e = from; e != nullptr && e != end;) {
      in_word* following = next_word(e);
      if (e != first) {
        append_text(first->text, kTextSize, " ");
        append_text(first->text, kTextSize, e->text);
        const int span = e->textpos + e->textlen - first->textpos;
        if (span > 0) first->textlen = static_cast<int16_t>(span);
        if (e == free_word) {
          free_word = nullptr;
          put_back = false;
        }
        Unlink(PredecessorOf(e), e);
        Release(e);
      }
      e = following;
    }
  };

  if (translation != nullptr && translation[0] != 0) {
    if (translation[0] == 'W' || translation[0] == 'w') {
      const unsigned char head_class = first->wclass;
      const unsigned char head_n = first->N;
      unsigned char kept_n = 0, kept_t = 0;
      if (head_class == 'X' || head_class == 'Y') {
        kept_n = first->N;
        kept_t = first->T;
      }
      const bool keep_first = translation[0] == 'w';
      in_word* current = keep_first ? next_word(first) : first;
      in_word* before = keep_first ? first : PredecessorOf(first);
      SegmentReader reader(translation + 1);
      if (reader.TakeLeadingFree() && free_word != nullptr) {
        LinkAfter(before, free_word);
        before = free_word;
        put_back = true;
      }
      unsigned counter = 0;
      in_word* last_handled = nullptr;
      bool failed = false;
      Segment seg;
      while (reader.Next(&seg)) {
        in_word* element;
        if (current != nullptr && current != end && current->subkind != '*') {
          element = current;
          current = next_word(current);
        } else {
          element = enque_word(nullptr, seg.cls, seg.text);
          if (element == nullptr) {
            if (end != nullptr) end->state = 0xFF;
            failed = true;
            break;
          }
          LinkAfter(before, element);
          element->marker = 'w';
        }
        element->state = 2;
        element->tbuf[0] = 0;
        element->transl = element->tbuf;
        GetGram(seg.text, element, seg.cls, 0);
        // A passed-through word translates as its own text (a new one carries the segment's).
        if (seg.cls == '#') copy_text(element->tbuf, kTbufSize, element->text);
        element->wclass = WcMorphCorr(seg.cls, element, head_class, head_n, kept_n, kept_t);
        element->id = static_cast<int16_t>(counter++ & 0xFF);
        if (element->marker == 0) element->marker = 'w';
        if (element->labelcode != 0xEA && element->labelcode != 0xE8)
          element->labelcode = element->wclass;
        before = last_handled = element;
        if (seg.free_after && free_word != nullptr && !put_back) {
          LinkAfter(element, free_word);
          free_word->id = static_cast<int16_t>(counter++ & 0xFF);
          before = free_word;
          put_back = true;
        }
      }
      if (!failed) merge_rest(current);
      if (const char* tail = reader.tail()) {
        const char kind = tail[0];
        const char* p = tail + 1;
        if (kind == '\\' && *p == '\\') ++p;
        if (*p == '{') p = skip_group(p);
        if (kind == ';' || *p == ';') {
          if (*p == ';') ++p;
          char part[kTbufSize] = ";";
          const char* stop = std::strchr(p, ';');
          copy_prefix(part + 1, sizeof part - 1, p,
                      stop != nullptr ? static_cast<size_t>(stop - p) : std::strlen(p));
          in_word* target = last_handled != nullptr ? last_handled : first;
          append_text(target->tbuf, kTbufSize, part);
        } else if (kind == '/') {
          append_text(first->tbuf, kTbufSize, "/");
          append_text(first->tbuf, kTbufSize, p);
        } else {
          char form[kTbufSize];
          const char* stop = std::strchr(p, '\\');
          copy_prefix(form, sizeof form, p,
                      stop != nullptr ? static_cast<size_t>(stop - p) : std::strlen(p));
          SetLowerForm(first, form);
        }
      }
    } else {
      const auto c = static_cast<unsigned char>(translation[0]);
      if (c == 'b') first->C = 0;
      if (again == 1 && c == 'e' && (first->labelcode == 'V' || first->labelcode == 'G'))
        first->T = 0;
      first->labelcode = first->epos = c;
      if (again == 0 || (first->wclass == 'X' && (c == 'V' || c == 'U'))) first->wclass = c;
      if (first->wclass == 'V' && !ends_with_apostrophe(first->text)) first->N = 0;
      first->marker = 'w';
      first->tbuf[0] = 0;
      first->transl = first->tbuf;
      char* after_gram = GetGram(translation + 1, first, first->wclass, 0);
      const bool transliterated = first->marker == '=' || first->marker == '%';
      merge_rest(next_word(first));
      if (m_nSearchMode == 0 && transliterated) {
        XLiterate(after_gram, first->tbuf, first->text);
        if (!TranslitEntries() || first->tbuf[0] == 0) first->state = 0;
      }
    }
  }

  if (free_word != nullptr && !put_back) Release(free_word);
  in_word* result = put_back ? free_word : end;
  if (previous != nullptr) {
    in_word* before_result = result != nullptr ? PredecessorOf(result) : nullptr;
    if (before_result == nullptr && result == nullptr && WordQueue() != nullptr &&
        WordQueue()->head != nullptr)
      before_result = static_cast<in_word*>(WordQueue()->tail);
    *previous = before_result != nullptr ? before_result : first;
  }
  return result;
}
