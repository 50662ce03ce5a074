// The word record: one per token of a sentence, per target word of a multi-word translation,
// per segment member and per alternative. Records are created zero-filled by the word-queue
// operations (words/wrdque.h) and released with free_wrd.
#pragma once

#include <cstddef>
#include <cstdint>

#include "words/que.h"

// Context rule carried by a dictionary word (up to 30 per word, in `rules`).
struct context_rule {
  char pattern[80];  // pattern over the following words, NUL-terminated
  char text[255];    // codes \ context codes \ selector and rest \ dictionary word
};
static_assert(sizeof(context_rule) == 80 + 255);

// One alternative of a word's translation (`alts` holds 11, the first 10 used).
struct alt_entry {
  uint8_t used;    // 1 when the entry holds an alternative
  uint8_t aclass;  // class letter of the alternative
  uint8_t follow;  // 2 when a `W` marker follows the alternative in the translation text
  char* atext;     // owned text of the alternative
  uint32_t amask;  // label mask of the alternative
};
inline constexpr int kAltEntries = 11;      // size of the `alts` array
inline constexpr int kAltEntriesUsed = 10;  // entries that may hold (and own) a text

inline constexpr size_t kTextSize = 80;       // `text`: at most 79 characters + NUL
inline constexpr size_t kTbufSize = 255;      // `tbuf`: at most 254 characters + NUL
inline constexpr size_t kPrefixSize = 40;     // `prefix`
inline constexpr size_t kOutprefixSize = 60;  // `outprefix`
inline constexpr size_t kPretextSize = 8;     // `pretext`
inline constexpr size_t kCodestrSize = 9;     // `codestr`: class letter + up to 6 code letters
inline constexpr int kGramWords = 7;          // `egram`, `rgram`: w0 .. w6
inline constexpr int kSemWords = 2;           // `semmask`

// The record. The queued-element header (next, next2, id, did, seq, prio) comes from QueItem.
// In a target-word record `id` is the 1-based position of the word inside its translation.
struct in_word : QueItem {
  uint8_t state;    // 0 nothing found, 1 prefix split, 2 part of a split/combination,
                    // 3 translated (2 or more: has a translation), 255 target chain out of memory
  uint8_t wclass;   // word-class code (kClassCodes)
  uint8_t subkind;  // delimiter sub-kind (`*` frame, `!` double hyphen, `/` split point)
  uint8_t class2;   // segment class on a segment head, else a class saved by the parser
  uint8_t segtype;  // segment subtype on segment heads, else a parser flag
  uint8_t kind;     // 'W' word, 'D' delimiter
  uint8_t marker;   // origin of the text: 'w', 'W', '=', '/', '!', 0xA8, or 0
  int16_t textpos;  // offset of the token in the input line
  QUE members;      // segment members, or words folded into this one
  in_word* grouphead;           // head word of this word's group, or null
  char text[kTextSize];         // source text (categories ?, # and H; a delimiter's character)
  uint8_t xflag;                // 0x1 no alternative of the class; 0x2 a `W` follows the chosen one
  uint8_t labelcode;            // one-letter label code; accent mark `^`; parser rule codes
  uint8_t formcode;             // form letter 'A', 'F', 'X' or 0
  uint8_t prevclass;            // grammar class of the dictionary entry / class before relabelling
  uint8_t epos;                 // English part of speech: class under which egram is read
  uint8_t rpos;                 // other side's part of speech: class under which rgram is read
  uint32_t egram[kGramWords];   // English-side grammar code words
  uint32_t rgram[kGramWords];   // other side's grammar code words
  uint32_t semmask[kSemWords];  // semantic masks
  uint8_t N;                    // number: 1 plural
  uint8_t T;                    // grammar feature (English word forms)
  uint8_t P;                    // grammar feature; 3 for passed-through tokens
  uint8_t pflag;                // bit 10 of grammar word 1 (pronoun classes)
  uint8_t ingflag;              // 1: the English form takes "ing"
  uint8_t Tf;                   // grammar feature
  uint8_t nmark;                // 1: singular (set by the parser)
  uint8_t C;                    // case bits
  uint8_t G;                    // grammar feature; 1 for passed-through tokens
  uint8_t M;                    // grammar flag bits
  uint8_t govcase;              // case governed by a verb
  uint8_t V;                    // grammar feature
  uint8_t H;                    // grammar feature
  uint8_t scanned;              // pairing letter from `&` and a letter
  uint8_t pairval;              // pairing digit
  int16_t hashno;               // the "#" number; -1 at creation
  int16_t textlen;              // length of the source text; 1 for a delimiter
  uint8_t meaningno;            // meanings met so far by the translation choice
  uint8_t altindex;             // index of the chosen alternative in `alts`
  uint8_t maskflag;             // 1 when labelmask holds the labels of several meanings
  char* buf1;                   // owned
  char* buf2;                   // owned: alternatives shown with the word
  char* buf3;                   // owned: copy of the entry's base-form part
  char codestr[kCodestrSize];   // class letter at creation, then a code of up to 6 letters
  in_word* altchain;            // chain of alternative records through their own `altchain`; owned
  QUE models;                // combination-model nodes (QueItem-headed single allocations); owned
  uint8_t nrules;            // number of records in `rules`
  context_rule* rules;       // owned array of context rules
  char* transl;              // current translation: into tbuf, or another string
  char* lower;               // owned: lower-case form / text after `\` of a combination entry
  char* extra;               // owned
  char tbuf[kTbufSize];      // own text or translation, at most 254 characters
  uint32_t labelmask;        // OR of the label bits of the translation
  alt_entry* alts;           // owned array of kAltEntries, or null
  char prefix[kPrefixSize];  // text of a split-off prefix
  char outprefix[kOutprefixSize];  // text the composer puts before the translation
  char pretext[kPretextSize];      // text emitted before the word, then cleared
  uint8_t source_form;  // 1: written as the source has it (a form the finder derived from a
                        // word that translates to itself, a part of a hyphenated name, a token
                        // the tokenizer passed through)
};

// Next record of a word queue (through `next`), or null.
inline in_word* next_word(const in_word* w) { return static_cast<in_word*>(w->next); }
// First record of a word queue, or null.
inline in_word* first_word(const QUE* q) { return static_cast<in_word*>(q->head); }

// Word-class codes by place. Several places hold equal bytes; they are distinct named codes
// of equal value. Bytes 0x80 and above are letters of the internal Cyrillic code page.
// clang-format off
inline constexpr unsigned char kClassCodes[84] = {
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',  // 0-12
    'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y',       // 13-24
    0xE9, 0xE8, 0xEA,                                                  // 25-27
    'Z',                                                               // 28
    'a', 'b', 'd', 'e', 'f', 'g', 'h', 'j', 'l',                       // 29-37
    'n', 'p', 'r', 's', 'v', 'w', 'x', 'y', 'z',                       // 38-46
    ' ',                                                               // 47
    '&',                                                               // 48
    0x89,                                                              // 49: unknown word
    '*',                                                               // 50: frame delimiter
    '^',                                                               // 51
    0x80, 0x9F, 0x88, 0x8C, 0x8C, 0x97, 0x8F, 0xA4, 0x92, 0xA1,        // 52-61
    0xA3, 0xA8, 0xA9, 0xA4, 0xAA, 0xAD, 0xAB, 0xA8, 0xA3,              // 62-70
    '1', '2', '3',                                                     // 71-73
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8,              // 74-82
    0xE4,                                                              // 83
};
// clang-format on
