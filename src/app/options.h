// Command line, switches and option files. The members are declared with CEngine (engine.h); this
// header adds the token scanner and the tests the switch handler shares with it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/engine.h"

extern "C" {

// Cuts the next token from a line: a token begins at the start of the line (after white space) or
// at a switch character that follows white space, and ends just before the white space that
// precedes the next token. `text` starts a new line, null continues the last one (the position is
// kept in static state). The token is copied into `token` (token_size bytes). Returns the token's
// start in the line, or null when the line is used up. A token that does not fit is not copied:
// the token buffer is emptied and *too_long (when given) set.
const char* next_option_token(const char* text, const char* delimiters, char* token,
                              std::size_t token_size, bool* too_long);

}  // extern "C"

namespace sl {

// True when a switch begins at p: '-', or '/' followed by a word that cannot be a path (it holds
// no second '/' and names no existing file or folder). Absolute paths thus stay plain words.
bool starts_switch(const char* p);

// The value of a switch whose form takes one (a number or a name) when it is not joined to the
// form but follows as the next word of the token ("-LB 2", "-O out.txt"); a number form takes
// the next word only when it is a number. Null when the value is joined or absent.
const char* detached_value(const char* token);

// True when a number in the switch notation starts at p: a digit, or '$' and a hexadecimal digit.
bool starts_number(const char* p);

// Reads the digits at p, decimal or, with hex, hexadecimal (either case), into *value; past 2^40,
// beyond every range a switch takes, the value grows no further. Where the digits end.
const char* read_digits(const char* p, bool hex, std::int64_t* value);

// True when the -C switch that the token starts is the dictionary-list form: every -C form but
// CE and CB followed by a number or by nothing, which are those forms' values.
bool names_dictionary_list(const char* token);

// The parts of a dictionary list switch after its C: an optional place digit (the list then
// sets that one place), an optional language pair (four letters of a known pair, DEEN, ENDE,
// ENRU or RUEN, or its last three after a place digit), one optional ':' or '=', and the list:
// every word after that is a dictionary name, whatever its spelling. A word joined to the C that
// is no pair is the list's first name when it holds a '.' or a '/' ("-Cx.dic"); any other is
// refused as an unknown pair, never read as a name cut short or dropped.
struct DictionarySwitch {
  char place;        // the place digit, or 0
  const char* list;  // the list; the refused word when the result is kUnknownPair
  std::size_t word;  // the length of the refused word
};
inline constexpr std::int16_t kUnknownPair = 2;
inline constexpr std::int16_t kNoDictionaryName = 4;
// 0, kUnknownPair, or kNoDictionaryName when no name follows.
std::int16_t read_dictionary_switch(const char* after_c, DictionarySwitch* parts);

// The names of a dictionary list (split at ';', ',', blanks, tabs and ')').
int count_dictionary_names(const char* list);

// The priority (load mode) of a list entry "name:priority", read whole: decimal digits, or '$'
// and hexadecimal digits, at most 255. False for anything else.
bool read_dictionary_priority(const char* text, std::uint8_t* priority);

// True when every "name:priority" entry of a dictionary list has a priority read whole and the
// list has room for all its names.
bool dictionary_list_reads_whole(const char* list);

// Length of the part of a switch token that belongs to the switch: the whole token for the forms
// that take blank-separated words (a dictionary list, subject names), up to the end of the next
// word for "-L EN", "-$ value" and "-# text" and for a value not joined to its form (detached_value),
// else up to the first white space. Plain words after
// that part are input and output names.
std::size_t switch_extent(const char* token);

// Result of a switch that names a file of the run (input, output, lists, dictionary folder)
// met while the run goes: those files are open or loaded already.
inline constexpr std::int16_t kStartOnly = 5;

// Most option-file nesting (an option file naming another); deeper files are refused.
inline constexpr int kMaxOptionFileDepth = 8;

}  // namespace sl
