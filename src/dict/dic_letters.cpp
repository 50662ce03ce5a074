#include "dict/dic_letters.h"

namespace sl::dict::letters {
namespace {

struct CasePair {
  unsigned char lower;
  unsigned char upper;
};

// OEM Latin case pairs, searched front to back.
constexpr CasePair kOemPairs[] = {
    {0x84, 0x8E},  // a umlaut
    {0x94, 0x99},  // o umlaut
    {0x81, 0x9A},  // u umlaut
    {0x85, 0xB7},  // a grave
    {0x83, 0xB6},  // a circumflex
    {0x87, 0x80},  // c cedilla
    {0x8A, 0xD4},  // e grave
    {0x82, 0x90},  // e acute
    {0x88, 0xD2},  // e circumflex
    {0x89, 0xD3},  // e diaeresis
    {0x8C, 0xD7},  // i circumflex
    {0x8B, 0xD8},  // i diaeresis
    {0x93, 0xE2},  // o circumflex
    {0x97, 0xEB},  // u grave
    {0x96, 0xEA},  // u circumflex
    {0xE1, 0xE1},  // sharp s
    {0x9C, 0x9C},  // oe ligature, caseless here
};

// The 43-letter Latin alphabet in dictionary order.
constexpr unsigned char kLatinAbc[43] = {
    'a', 0x85, 0x83, 0x84, 'b', 'c', 0x87, 'd', 'e', 0x8A, 0x82, 0x88, 0x89, 'f', 'g',
    'h', 'i', 0x8C, 0x8B, 'j', 'k', 'l', 'm', 'n', 'o', 0x93, 0x94, 0x9C, 'p', 'q',
    'r', 's', 0xE1, 't', 'u', 0x97, 0x96, 0x81, 'v', 'w', 'x', 'y', 'z'};

}  // namespace

int16_t isoemlower(unsigned char c) {
  if (c >= 'a' && c <= 'z') return 1;
  for (const CasePair& p : kOemPairs)
    if (p.lower == c) return 1;
  return 0;
}

int16_t isoemupper(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return 1;
  for (const CasePair& p : kOemPairs)
    if (p.upper == c) return 1;
  return 0;
}

int16_t isoemalpha(unsigned char c) { return isoemlower(c) || isoemupper(c); }

int16_t isruoemlower(unsigned char c) {
  return (c >= 0xA0 && c <= 0xAF) || (c >= 0xE0 && c <= 0xEF) || c == 0xF1;
}

int16_t isruoemupper(unsigned char c) { return (c >= 0x80 && c <= 0x9F) || c == 0xF0; }

int16_t isruoemalpha(unsigned char c) { return (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF1); }

int16_t lat_oem_abc_index(unsigned char c) {
  for (int16_t i = 0; i < 43; ++i)
    if (kLatinAbc[i] == c) return i;
  return 43;
}

unsigned char lat_oem_index_abc(int16_t index) {
  return index >= 0 && index < 43 ? kLatinAbc[index] : 0;
}

int16_t ru_oem_abc_index(unsigned char c) {
  if (c >= 0xA0 && c <= 0xAF) return static_cast<int16_t>(c - 0xA0);
  if (c >= 0xE0 && c <= 0xEF) return static_cast<int16_t>(c - 0xD0);
  return 32;
}

unsigned char ru_oem_index_abc(int16_t index) {
  if (index < 0 || index > 31) return 0;
  int v = 0xA0 + index;
  if (v > 0xAF) v += 0x30;
  return static_cast<unsigned char>(v);
}

}  // namespace sl::dict::letters
