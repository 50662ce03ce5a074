// Feature derivation: grammar words to the single-byte features of a word record.
#include <cstring>
#include <string_view>

#include "text/sl_misc.h"
#include "words/entry.h"
#include "words/gram_codes.h"

namespace {

using namespace gram;

// Class 0 is refused because strchr would match the string's terminating NUL.
bool in(uint8_t cls, const char* classes) {
  return cls != 0 && std::strchr(classes, cls) != nullptr;
}

// G from w1: the bits of M and F.
uint8_t gender(const uint32_t* g) {
  // M gives 1 and F adds 2: M alone gives 1, F alone 2, both 3, neither 0.
  uint8_t m = g[1] & 0x1;
  return (g[1] & 0x2) != 0 ? m + 2 : m;
}

// Number of a noun: 2 for P and S together, 1 for plural, 0 for singular; else unchanged.
void noun_number(in_word* w, const uint32_t* g) {
  // P and S together give 2. With neither, N keeps whatever it held.
  if ((g[1] & 0x80) != 0 && (g[1] & 0x40) != 0) {
    w->N = 2;
  } else if ((g[1] & 0x80) != 0 || (g[4] & 0x10000000) != 0) {
    w->N = 1;
  } else if ((g[1] & 0x40) != 0 || (g[4] & 0x8000000) != 0) {
    w->N = 0;
  }
}

// Number of adjectives and pronouns: 1 for P, else 0 for S; else unchanged.
void plain_number(in_word* w, const uint32_t* g) {
  // P is tested first, so a word coded with both is plural.
  if ((g[1] & 0x80) != 0) {
    w->N = 1;
  } else if ((g[1] & 0x40) != 0) {
    w->N = 0;
  }
}

void adjective_h(in_word* w, const uint32_t* g) {
  if ((g[2] & 0x20) != 0) w->H = 1;
  // The negated H bit of w5 is tested last, so it wins when both bits are set.
  if ((g[5] & 0x8) != 0) w->H = 0;
}

uint8_t person_or_3(const uint32_t* g) {
  uint32_t p = person_field(g);
  return static_cast<uint8_t>(p != 0 ? p : 3);
}

// Tf from the pair of w2 bits 0x40000 / 0x80000.
void tf_from_pair(in_word* w, const uint32_t* g) {
  // Only a lone bit decides. With both bits or neither, Tf is left as it was.
  bool on = (g[2] & 0x40000) != 0;
  bool off = (g[2] & 0x80000) != 0;
  if (on && !off) w->Tf = 1;
  if (off && !on) w->Tf = 0;
}

void closing_steps(in_word* w, const uint32_t* g) {
  tf_from_pair(w, g);
  // Order matters here. Each later test overrides the Tf taken from the pair, and setting M bit
  // 0x1 after clearing it wins when both w2 bits are present.
  if ((g[2] & 0x2) != 0) w->Tf = 1;
  if ((g[3] & 0x10000000) != 0) w->Tf = 0;
  if ((g[2] & 0x200000) != 0) w->M &= ~0x1;
  if ((g[2] & 0x100000) != 0) w->M |= 0x1;
  // A governed case replaces the default object case; without one the case stays.
  if ((w->C == 0 || w->C == 8) && gov_case(g) != 0) w->C = static_cast<uint8_t>(gov_case(g));
  // The second governed case goes to govcase whenever present, whatever govcase held before.
  if (gov2_case(g) != 0) w->govcase = static_cast<uint8_t>(gov2_case(g));
}

void verb_t_and_m(in_word* w, const uint32_t* g, bool with_m2, bool t1_only_when_0) {
  // with_m2 lets w2 0x80 add M bit 2, and t1_only_when_0 keeps an existing T from becoming 1. The
  // 0x40 test comes last, so T ends as 2 whenever that bit is set.
  if ((g[2] & 0x4000) != 0) w->M |= 1;
  if ((g[2] & 0x10) != 0) w->M |= 4;
  if (with_m2 && (g[2] & 0x80) != 0) w->M |= 2;
  if ((g[2] & 0x4) != 0 && (!t1_only_when_0 || w->T == 0)) w->T = 1;
  if ((g[2] & 0x40) != 0) w->T = 2;
}

uint8_t verb_number(const uint32_t* g) {
  // w1 0xC0 gives 2, 0x80 gives 1, and 0x40 or neither gives 0.
  if ((g[1] & 0x80) != 0 && (g[1] & 0x40) != 0) return 2;
  return (g[1] >> 7) & 1;
}

bool ends_with(const char* text, const char* tail) {
  return isflex(text, static_cast<short>(strnlen(text, kTextSize)), tail) != 0;
}

// Only a-z change. Bytes above 0x7F stay as they are.
unsigned char ascii_upper(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

// Append `rest` to the translation, inside the record's own buffer.
void append_stored_forms(in_word* w, const char* rest) {
  if (rest == nullptr || rest[0] == '\0') return;
  // With no translation pointer, the record's buffer itself is the translation.
  char* t = w->transl != nullptr ? w->transl : w->tbuf;
  const char* end = w->tbuf + kTbufSize;
  if (t < w->tbuf || t >= end) {
    // A translation held elsewhere is brought into the record's buffer first.
    size_t n = strnlen(t, kTbufSize - 1);
    std::memmove(w->tbuf, t, n);
    w->tbuf[n] = '\0';
    t = w->tbuf;
    w->transl = t;
  }
  // The translation may start inside tbuf, so its offset counts toward the bytes already used.
  size_t used = static_cast<size_t>(t - w->tbuf) + std::strlen(t);
  std::string_view add(rest);
  bool digit = add[0] >= '0' && add[0] <= '9';
  size_t room = kTbufSize - 1 - used;
  char* out = w->tbuf + used;
  // A rest that does not start with a digit gets '1' in front: "dom" plus "ov" becomes "dom1ov".
  if (!digit && room > 0) {
    *out++ = '1';
    --room;
  }
  // Whatever does not fit is cut off, and a terminator is written behind the copied bytes.
  size_t n = add.size() < room ? add.size() : room;
  std::memmove(out, add.data(), n);
  out[n] = '\0';
}

// The class rewrite and hash number that end both egram rules for verbs.
void finish_verb_egram(in_word* w, const uint32_t* g, uint8_t cls) {
  if (cls == 'h') w->wclass = 'V';
  if (cls == 'F') {
    w->wclass = 'E';
    w->labelcode = 'n';
  }
  // The '#' number is copied whatever it is, 0 included.
  w->hashno = static_cast<int16_t>(hash_number(g));
}

void pronoun_egram(in_word* w, const uint32_t* g) {
  plain_number(w, g);
  w->G = gender(g);
  w->P = static_cast<uint8_t>(person_field(g));
  w->C = static_cast<uint8_t>(case_field(g));
  // pflag is w1 bit 10, the bit the pronoun code 'H' sets.
  w->pflag = (g[1] >> 10) & 1;
}

// The classes both egram rules derive alike; any other class is left as it is.
void shared_egram_class(in_word* w, const uint32_t* g, uint8_t cls) {
  // Both egram rules use the overwriting er_set_vgram for the verb-like classes here.
  if (cls == 'I') {
    if ((g[1] & 0x80) != 0) w->N = 1;
  } else if (cls == 'J') {
    er_set_vgram(w, g);
    if ((g[2] & 0x800000) != 0) w->Tf = 1;
  } else if (in(cls, "MQRqrt")) {
    pronoun_egram(w, g);
  } else if (in(cls, "OS")) {
    plain_number(w, g);
    w->G = gender(g);
    w->C = static_cast<uint8_t>(case_field(g));
    if ((g[2] & 0x800000) != 0) w->Tf = 1;
    w->P = person_or_3(g);
  } else if (in(cls, "Uv")) {
    er_set_vgram(w, g);
    w->P = 3;
    // Case 8 is only a default. A case already set stays.
    if (w->C == 0) w->C = 8;
  } else if (in(cls, "XYx")) {
    er_set_vgram(w, g);
    if (cls == 'Y') w->C = 8;
  } else if (cls == 'a') {
    w->marker = 'a';
  }
}

}  // namespace

extern "C" {

// Number, gender, person and case are filled only where they are still 0, so earlier values
// survive. er_set_vgram overwrites number, gender and case instead.
void re_set_vgram(in_word* w, const uint32_t* g) {
  if ((g[2] & 0x20) != 0) w->H = 1;
  if (w->N == 0) w->N = verb_number(g);
  if (w->G == 0) w->G = gender(g);
  if (w->P == 0) w->P = static_cast<uint8_t>(person_field(g));
  if (w->C == 0) w->C = static_cast<uint8_t>(case_field(g));
  if ((g[2] & 0x2) != 0) w->Tf = 1;
  if ((g[2] & 0x8) != 0) w->V = 1;
  verb_t_and_m(w, g, true, false);
}

void er_set_vgram(in_word* w, const uint32_t* g) {
  if ((g[2] & 0x20) != 0) w->H = 1;
  w->N = verb_number(g);
  w->G = gender(g);
  if (w->P == 0) w->P = static_cast<uint8_t>(person_field(g));
  w->C = static_cast<uint8_t>(case_field(g));
  if ((g[2] & 0x2) != 0) w->Tf = 1;
  if ((g[2] & 0x8) != 0) w->V = 1;
  verb_t_and_m(w, g, false, true);
}

void re_set_rgram(in_word* w, uint8_t cls) {
  if (w == nullptr) return;
  const uint32_t* g = w->rgram;
  if (in(cls, "#Nniz")) {
    noun_number(w, g);
    w->G = gender(g);
    // A noun keeps its former case when the code gives none.
    if (case_field(g) != 0) w->C = static_cast<uint8_t>(case_field(g));
    w->P = person_or_3(g);
  } else if (in(cls, "ADad\xAD")) {
    adjective_h(w, g);
    plain_number(w, g);
    w->G = gender(g);
    w->C = static_cast<uint8_t>(case_field(g));
    if ((g[2] & 0x800000) != 0) w->Tf = 1;
    // Here the hash number is copied only when it is not 0, unlike the noun and verb rules of
    // er_set_rgram.
    if (hash_number(g) != 0) w->hashno = static_cast<int16_t>(hash_number(g));
  } else if (in(cls, "EGZegv\x9D\x9E")) {
    re_set_vgram(w, g);
    // Third person and case 8 are defaults, used only when neither the code nor earlier steps gave
    // a value.
    if (person_field(g) == 0) w->P = 3;
    if (w->C == 0) w->C = 8;
    closing_steps(w, g);
  } else if (cls == 'V') {
    closing_steps(w, g);
  } else if (cls == 'I') {
    if ((g[1] & 0x80) != 0) w->N = 1;
  } else if (cls == 'J') {
    re_set_vgram(w, g);
    if ((g[2] & 0x800000) != 0) w->Tf = 1;
  } else if (in(cls, "LMOQRSlmoqrs")) {
    plain_number(w, g);
    w->G = gender(g);
    w->P = person_or_3(g);
    w->C = static_cast<uint8_t>(case_field(g));
    if ((g[2] & 0x800000) != 0) w->Tf = 1;
  } else if (in(cls, "Pp\x97\xA4\xAF")) {
    re_set_vgram(w, g);
    if (w->C == 0) w->C = static_cast<uint8_t>(case_field(g));
  } else if (cls == 'U') {
    re_set_vgram(w, g);
    if (person_field(g) == 0) w->P = 3;
    if (w->C == 0) w->C = 8;
  } else if (in(cls, "XYx")) {
    re_set_vgram(w, g);
    if (cls == 'Y') w->C = 8;
  } else if (cls == 'y') {
    re_set_vgram(w, g);
    // Class 'y' defaults to case 2 instead of 8.
    if (w->C == 0) w->C = 2;
  }
}

void er_set_rgram(in_word* w, uint8_t cls) {
  if (w == nullptr) return;
  // Not const, because the verb branch clears a bit of rgram itself.
  uint32_t* g = w->rgram;
  if (in(cls, "#Nn")) {
    noun_number(w, g);
    w->G = gender(g);
    w->P = 3;
    w->hashno = static_cast<int16_t>(hash_number(g));
  } else if (in(cls, "Aa")) {
    adjective_h(w, g);
    plain_number(w, g);
    w->hashno = static_cast<int16_t>(hash_number(g));
  } else if (in(cls, "EFV")) {
    if ((g[2] & 0x20) != 0) w->H = 1;
    w->N = verb_number(g);
    // The case field is used when present, else the governed case.
    w->C = static_cast<uint8_t>(case_field(g) != 0 ? case_field(g) : gov_case(g));
    if (w->govcase == 0) w->govcase = static_cast<uint8_t>(gov_case(g));
    if ((g[2] & 0x2) != 0) w->Tf = 1;
    if ((g[2] & 0x8) != 0) w->V = 1;
    // A '-V' code clears Tf and V after they were set above. w3 0x80000000 later clears V again.
    if ((g[3] & 0x40000000) != 0) w->Tf = w->V = 0;
    verb_t_and_m(w, g, true, false);
    tf_from_pair(w, g);
    if ((g[3] & 0x80000000) != 0) w->V = 0;
    // With both X and e in w2, the R bit is dropped from rgram, so the test below cannot set M bit
    // 0x1.
    if ((g[2] & 0x200000) != 0 && (g[2] & 0x2) != 0) g[2] &= ~0x100000u;
    // This test also reads egram, so its outcome depends on what the egram side last stored.
    if ((g[2] & 0x200000) != 0 && ((g[2] & 0x80000) != 0 || (w->egram[3] & 0x10000000) != 0)) {
      w->M &= ~0x1;
    }
    if ((g[2] & 0x100000) != 0) w->M |= 0x1;
    w->hashno = static_cast<int16_t>(hash_number(g));
  } else if (in(cls, "Pf")) {
    // After a word of class 'B', a case that is already set is kept.
    if (!(w->prevclass == 'B' && w->C != 0)) w->C = static_cast<uint8_t>(case_field(g));
  }
}

void re_set_egram(in_word* w, uint8_t cls, const char* rest) {
  if (w == nullptr) return;
  const uint32_t* g = w->egram;
  if (cls == 'A') {
    w->hashno = static_cast<int16_t>(hash_number(g));
  } else if (in(cls, "BPbfp")) {
    if ((g[2] & 0x40) != 0) w->T = 2;
    w->C = static_cast<uint8_t>(case_field(g));
  } else if (in(cls, "EFGVh")) {
    if (w->C == 0) w->C = 8;
    // T becomes 1 for '<' or for classes E, F and h, unless the word itself is of class 'G'.
    if (w->wclass != 'G' && ((g[2] & 0x4) != 0 || in(cls, "EFh"))) w->T = 1;
    er_set_vgram(w, g);
    // The verb rule copies the case field as it is; a verb without one keeps the object case.
    if (w->C == 0) w->C = 8;
    finish_verb_egram(w, g, cls);
  } else if (cls == 'N') {
    // This works like noun_number, but a plural also renames the word to class 'n'.
    if ((g[1] & 0x80) != 0 && (g[1] & 0x40) != 0) {
      w->N = 2;
    } else if ((g[1] & 0x80) != 0 || (g[4] & 0x10000000) != 0) {
      w->N = 1;
      w->wclass = 'n';
    } else if ((g[1] & 0x40) != 0 || (g[4] & 0x8000000) != 0) {
      w->N = 0;
    }
    uint8_t gd = gender(g);
    // Both genders together count as none here.
    w->G = gd == 3 ? 0 : gd;
    w->C = static_cast<uint8_t>(case_field(g));
    w->P = 3;
    w->hashno = static_cast<int16_t>(hash_number(g));
  } else {
    shared_egram_class(w, g, cls);
  }
  // Past state 4, the text after the codes is appended to the translation.
  if (w->state > 4) append_stored_forms(w, rest);
}

void er_set_egram(in_word* w, uint8_t cls) {
  if (w == nullptr) return;
  const uint32_t* g = w->egram;
  if (in(cls, "#Nn")) {
    // Code N names a word always written with a capital. Any other noun keeps the case the
    // source gave it: a capital in an English sentence is the writer's ("General Public
    // License"), and the output composer copies it onto the translation.
    if ((g[3] & 0x10000) != 0) {
      const auto first = static_cast<unsigned char>(w->text[0]);
      w->text[0] = static_cast<char>(ascii_upper(first));
    }
    const bool plural = cls == 'n' || (g[1] & 0x80) != 0 || (g[4] & 0x10000000) != 0;
    // An explicit S code forces singular before any ending is looked at.
    if ((g[4] & 0x8000000) != 0) {
      w->N = 0;
    } else if (ends_with(w->text, "cs") || ends_with(w->text, "as") || ends_with(w->text, "is") ||
               ends_with(w->text, "ss") || ends_with(w->text, "us")) {
      // The entry's own plural wins over the guess that such a word is singular ("ideas").
      w->N = plural ? 1 : 0;
    } else if (ends_with(w->text, "s")) {
      // Any other word ending in 's' counts as plural.
      w->N = 1;
    } else if (plural) {
      // A plural known only from the entry renames the word to class 'n'.
      w->wclass = 'n';
      w->N = 1;
    } else if ((g[1] & 0x40) != 0) {
      w->N = 0;
    }
    w->G = gender(g);
    w->C = static_cast<uint8_t>(case_field(g));
    w->P = 3;
    w->hashno = static_cast<int16_t>(hash_number(g));
  } else if (in(cls, "BPbfp")) {
    // A class 'P' word gets Tf unless w4 0x40 is set. The word "of" gets it only with w4 0x40000.
    if (cls == 'P' && (g[4] & 0x40) == 0 &&
        (std::strcmp(w->text, "of") != 0 || (g[4] & 0x40000) != 0)) {
      w->Tf = 1;
    }
    if ((g[2] & 0x40) != 0) w->T = 2;
    w->C = static_cast<uint8_t>(case_field(g));
  } else if (in(cls, "EFGVZh")) {
    // An "-ed" ending sets T to 1 before the other tests.
    if (ends_with(w->text, "ed")) w->T = 1;
    if ((g[1] & 0x80) != 0) w->N = 1;
    if (w->C == 0) w->C = 8;
    if (w->wclass != 'G' && ((g[2] & 0x4) != 0 || in(cls, "EFh") || w->prevclass == 'E')) {
      w->T = 1;
    }
    if (cls == 'V') {
      if (w->P == 0) w->P = static_cast<uint8_t>(person_field(g));
      if ((g[1] & 0x80) != 0) w->N = 1;
      // After a word of class 'z', the verb is made singular, overriding the plural bit.
      if (w->prevclass == 'z') w->N = 0;
    }
    finish_verb_egram(w, g, cls);
  } else if (cls == 0xAC) {
    pronoun_egram(w, g);
  } else if (cls == 'z') {
    er_set_vgram(w, g);
    w->N = 1;
    w->P = 3;
    if (w->C == 0) w->C = 8;
  } else if (in(cls, "\x81\x83\xA2")) {
    if ((g[1] & 0x80) != 0) w->N = 1;
    // T is copied straight from w2 bit 0x4, so it may be reset to 0.
    w->T = (g[2] >> 2) & 1;
    w->P = static_cast<uint8_t>(person_field(g));
  } else if (cls == 0x89) {
    w->P = 3;
    w->G = 1;
  } else if (cls == 'A') {
    w->hashno = static_cast<int16_t>(hash_number(g));
  } else {
    shared_egram_class(w, g, cls);
  }
}

}  // extern "C"
