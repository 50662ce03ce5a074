// Transliteration between the Latin and Cyrillic alphabets (Cyrillic in code page 866), and the
// repair of text typed with look-alike letters or on the other keyboard layout.
#pragma once

#include <cstddef>

extern "C" {

// Writes the English word with Cyrillic letters into output (output_size bytes), choosing a
// letter group for each English letter from the letters around it; non-letters pass unchanged.
// With capitalise, an English capital gives a Cyrillic capital. Writing stops before a group that
// would not fit with the closing NUL. Returns a pointer to the NUL; a null or empty word, a null
// output or an output_size of 0 leaves output untouched and returns it.
char* xliterate(char* output, const char* word, short capitalise, size_t output_size);

// Transcribes Cyrillic text to Latin letters into dst (dst_size bytes): ASCII letters are
// copied, Cyrillic letters become one or two capitals, a few punctuation marks, digits, blanks
// and line feeds are kept or replaced, every other character is dropped. Writing stops before a
// transcription that would not fit with the closing NUL. Returns a pointer to dst's NUL (dst
// itself when dst is null or dst_size is 0; a null src gives an empty text).
char* strlatx(const char* src, char* dst, size_t dst_size);

// In place, up to the NUL or the first `stop` character (0: none): Cyrillic letters that look
// like Latin ones become those (strlat), or the other way round (strrus). Returns a pointer to
// where the walk stopped; a null text gives null.
char* strlat(char* text, char stop);
char* strrus(char* text, char stop);

// In place: each Cyrillic letter becomes the key at its place on the Latin keyboard layout
// (strlatcase), or each such key the Cyrillic letter (strruscase). Returns a pointer to the NUL;
// a null text gives null.
char* strlatcase(char* text);
char* strruscase(char* text);

}  // extern "C"
