// The two forms a text file may come in: UTF-8, or Windows Latin (code page 1252) for any file
// that is not valid UTF-8. The edit control always holds UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

enum class Encoding { kUtf8, kWindowsLatin };

// True for well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view bytes);

// Every byte becomes its character; the five bytes code page 1252 leaves unassigned become the
// control characters of the same number, so every byte converts back unchanged.
std::string windows_latin_to_utf8(std::string_view bytes);

// Valid UTF-8 that keeps every well-formed character of the bytes: each byte of a malformed
// sequence becomes its Windows Latin character, so Latin-1 text turns into the same text in
// UTF-8.
std::string utf8_or_windows_latin(std::string_view bytes);

// Converts valid UTF-8 back to code page 1252. False when a character has no byte there (out
// then holds the text up to that character).
bool utf8_to_windows_latin(std::string_view utf8, std::string& out);

// How the bytes of a file are shown: UTF-8 when they are valid UTF-8, else Windows Latin.
Encoding detect_encoding(std::string_view bytes);

}  // namespace tessaly
