// The UTF-8 code page of input and output: conversion between UTF-8 text and the internal
// single-byte code pages, whose high halves the tables of unicode_tables.h give.
#pragma once

#include <cstddef>

namespace sl::text {

// Converts UTF-8 text to internal bytes; `high_half` holds the code points of the bytes
// 0x80..0xFF. A character the code page lacks becomes its plain equivalent where one exists
// (kPlainEquivalents), else '?', and so does each byte that is not UTF-8. dst may be src: the
// text never grows. Returns the number of '?' written for characters without an equivalent.
std::size_t utf8_to_internal(const char* src, char* dst, const char32_t* high_half);

// Converts internal text to UTF-8; dst must hold 3 * strlen(src) + 1 bytes (no byte of the
// internal code pages takes more than three).
void internal_to_utf8(const char* src, char* dst, const char32_t* high_half);

}  // namespace sl::text
