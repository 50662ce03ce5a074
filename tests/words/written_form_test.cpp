// When a translated word is written in its source form all the same.
#include "words/written_form.h"

#include <gtest/gtest.h>

#include <cstring>

#include "text/sl_misc.h"
#include "words/wrdque.h"

namespace {

struct Case {
  const char* name;
  const char* prefix;     // split-off source prefix
  const char* outprefix;  // what the prefix list writes for it
  const char* text;       // the rest of the word
  const char* transl;     // the rest's translation
  bool after_hyphen;      // a joining hyphen stands before the word
  bool want;
};

const Case kCases[] = {
    {"RestTranslatedToItself", "re", "re", "curse", "curse", false, true},
    {"RestTranslatedToItselfInOtherCase", "Re", "re", "Curse", "curse", false, true},
    {"RestTranslatedToAnotherWord", "un", "un", "frequently", "often", false, true},
    {"RestTranslatedToSeveralWords", "re", "re", "distribute", "hand out", false, true},
    {"NoPrefixNoHyphen", "", "", "curse", "hand out", false, false},
    {"AfterAHyphenSeveralWords", "", "", "distributed", "handed out", true, true},
    {"AfterAHyphenOneWord", "", "", "modifying", "changing", true, true},
    {"NoPrefixNoHyphenOneWord", "", "", "modify", "change", false, false},
};

TEST(WrittenForm, SourceFormAfterAPrefixOrHyphen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    in_word* hyphen = enque_dlm(nullptr, '-', '/');
    hyphen->marker = '/';
    in_word* w = enque_word(nullptr, '?', c.text);
    w->state = 3;
    std::strcpy(w->prefix, c.prefix);
    std::strcpy(w->outprefix, c.outprefix);
    std::strcpy(w->tbuf, c.transl);
    w->transl = w->tbuf;
    EXPECT_EQ(writes_source_form(w, c.after_hyphen ? hyphen : nullptr), c.want);
    sl_misc_free(w);
    sl_misc_free(hyphen);
  }
}

}  // namespace
