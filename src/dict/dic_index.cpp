// The letter index: alphabets, key letters, cell geometry, index order and the index accessors.
#include <cstring>

#include "dict/dicfile.h"
#include "text/chrclass.h"

namespace sl::dict {
namespace {

// One entry per alphabet: the letter count and the index size in bytes at depth 2 and depth 3.
// Each size is n·(n+1) or n·(n+1)² cells of four bytes; for n = 26 that gives 26·27·4 = 2808 and
// 26·27·27·4 = 75816.
struct IndexSizes {
  int16_t n;
  uint32_t depth2;
  uint32_t depth3;
};

// Index sizes in bytes, by alphabet.
constexpr IndexSizes kIndexSizes[] = {
    {26, 2808, 75816},
    {32, 4224, 139392},
    {43, 7568, 332992},
};

// Only these three alphabets have a cell layout; every other n yields no position, no order and
// size 0.
constexpr bool has_layout(int16_t n) { return n == 26 || n == 32 || n == 43; }

// Cells a row of the index order visits.
uint32_t order_row(int16_t n, int16_t depth) {
  // At depth 2 a row has a head cell plus n cells, one for each second letter. At depth 3 it has a
  // head cell plus n groups of n+1 cells: a group head followed by one cell for each third letter.
  // For n = 26 that is 27 and 703 cells.
  uint32_t m = static_cast<uint32_t>(n);
  return depth == 3 ? 1 + m * (m + 1) : m + 1;
}

// Array position of a cell, or -1 when the indices are outside the index.
long cell_position(int16_t n, int16_t depth, int16_t i, int16_t j, int16_t k) {
  // The first letter must be a real letter (i < n), while j and k may equal n to mean "no letter".
  // Cells are laid out row-major with width n+1; for example n = 26, depth 2, i = 1, j = 2 gives
  // 1·27 + 2 = 29.
  if (!has_layout(n) || i < 0 || i >= n || j < 0 || j > n) return -1;
  long w = n + 1;
  if (depth != 3) return i * w + j;
  if (k < 0 || k > n) return -1;
  return (i * w + j) * w + k;
}

}  // namespace

// Returns 0 for an alphabet that is not in the table.
uint32_t index_size(int16_t n, int16_t depth) {
  for (const IndexSizes& s : kIndexSizes)
    if (s.n == n) return depth == 3 ? s.depth3 : s.depth2;
  return 0;
}

// Maps an alphabet position back to its letter byte: a–z for 26, and the Russian or Latin OEM
// tables for 32 and 43; 0 when out of range or the alphabet is unknown.
unsigned char alphabet_letter(int16_t n, int16_t index) {
  if (index < 0 || index >= n) return 0;
  switch (n) {
    case 26:
      return static_cast<unsigned char>('a' + index);
    case 32:
      return ru_oem_index_abc(index);
    case 43:
      return lat_oem_index_abc(index);
    default:
      return 0;
  }
}

// n rows of order_row cells each; for example 26 · 27 = 702 places at depth 2.
uint32_t index_order_count(int16_t n, int16_t depth) {
  return has_layout(n) ? static_cast<uint32_t>(n) * order_row(n, depth) : 0;
}

// Inverse of index_order_place. Position 0 in a row is its head [i][n][n]. At depth 3, each
// following group of n+1 starts with its group head [i][j][n]. Example with n = 26 and depth 3:
// place 30 gives i = 0 and r = 30, then j = 29/27 = 1 and m = 2, so k = 1, the cell [0][1][1].
void index_order_cell(int16_t n, int16_t depth, uint32_t place, int16_t* i, int16_t* j,
                      int16_t* k) {
  uint32_t row = order_row(n, depth);
  uint32_t r = place % row;
  *i = static_cast<int16_t>(place / row);
  *j = *k = n;
  if (r == 0) return;
  if (depth != 3) {
    *j = static_cast<int16_t>(r - 1);
    return;
  }
  uint32_t w = static_cast<uint32_t>(n) + 1;
  *j = static_cast<int16_t>((r - 1) / w);
  uint32_t m = (r - 1) % w;
  if (m != 0) *k = static_cast<int16_t>(m - 1);
}

// A j outside [0, n) gives the row head, and a k outside [0, n) gives the group head, so "no
// letter" sorts before every letter in its row or group.
uint32_t index_order_place(int16_t n, int16_t depth, int16_t i, int16_t j, int16_t k) {
  uint32_t base = static_cast<uint32_t>(i) * order_row(n, depth);
  if (j >= n || j < 0) return base;
  if (depth != 3) return base + 1 + static_cast<uint32_t>(j);
  uint32_t w = static_cast<uint32_t>(n) + 1;
  uint32_t at = base + 1 + static_cast<uint32_t>(j) * w;
  return (k >= n || k < 0) ? at : at + 1 + static_cast<uint32_t>(k);
}

namespace {

// The letter test that the language's first character selects for keys.
bool is_key_letter(unsigned char c, const char* language) {
  // The language's first byte picks the test: E for ASCII a–z, R for the Russian OEM lowercase
  // table, F or D for the OEM lowercase table; a null language or any other byte accepts every
  // byte.
  switch (language != nullptr ? static_cast<unsigned char>(language[0]) : 0) {
    case 'E':
      return c >= 'a' && c <= 'z';
    case 'R':
      return isruoemlower(c) != 0;
    case 'F':
    case 'D':
      return isoemlower(c) != 0;
    default:
      return true;
  }
}

// A byte that ends the key part at positions 2 and 3: the terminator, '*', or a digit or
// punctuation byte.
bool is_no_letter(unsigned char c) { return c == 0 || c == '*' || sl_dict_is_valid_char(c); }

}  // namespace

// Fills up to three key letters, with 0 for a position without a letter. It fails when the first
// byte is neither a key letter nor a digit, or when a later byte is neither a key letter nor a "no
// letter" byte. With language E and depth 3, "ab" gives a, b, 0. The third byte is read only when
// the second is not a terminator or '*'.
bool key_letters(const char* word, const char* language, int16_t depth, unsigned char letters[3]) {
  letters[0] = letters[1] = letters[2] = 0;
  if (word == nullptr || word[0] == 0) return false;
  const unsigned char* w = reinterpret_cast<const unsigned char*>(word);
  if (is_key_letter(w[0], language))
    letters[0] = w[0];
  else if (!sl_dict_is_valid_char1(w[0]))
    return false;
  if (is_key_letter(w[1], language))
    letters[1] = w[1];
  else if (!is_no_letter(w[1]))
    return false;
  if (depth == 3 && w[1] != 0 && w[1] != '*') {
    if (is_key_letter(w[2], language))
      letters[2] = w[2];
    else if (!is_no_letter(w[2]))
      return false;
  }
  return true;
}

// A missing letter, or a digit or punctuation byte, maps to slot n. k is set only at depth 3 when
// a second letter exists, so a one-letter key lands on the row head [i][n][n].
void key_cell(const char* language, int16_t n, int16_t depth, const unsigned char letters[3],
              int16_t* i, int16_t* j, int16_t* k) {
  *i = (letters[0] == 0 || sl_dict_is_valid_char1(letters[0]))
           ? n
           : Index0(nullptr, letters[0], language, n);
  *j = (letters[1] == 0 || sl_dict_is_valid_char(letters[1]))
           ? n
           : Index0(nullptr, letters[1], language, n);
  *k = n;
  if (depth == 3 && letters[1] != 0)
    *k = (letters[2] == 0 || sl_dict_is_valid_char(letters[2]))
             ? n
             : Index0(nullptr, letters[2], language, n);
}

}  // namespace sl::dict

using namespace sl::dict;

extern "C" {

// Digits only: the bytes that may begin a key without being a letter.
int16_t sl_dict_is_valid_char1(unsigned char c) { return c >= '0' && c <= '9'; }

// Digits, space and a fixed set of ASCII punctuation bytes; '*', '!' and all letters fall outside
// it.
int16_t sl_dict_is_valid_char(unsigned char c) {
  return (c >= '0' && c <= '9') || c == ' ' || (c >= 0x22 && c <= 0x29) ||
         (c >= 0x2B && c <= 0x2F) || (c >= 0x3A && c <= 0x3E) || c == 0x40 || c == 0x5B ||
         c == 0x5D || c == 0x7E;
}

int16_t sl_dict_is_valid_en_word_begin(const char* text) {
  if (text == nullptr) return 0;
  unsigned char c = static_cast<unsigned char>(text[0]);
  return isoemalpha(c) || sl_dict_is_valid_char1(c);
}

int16_t sl_dict_is_valid_ru_word_begin(const char* text) {
  if (text == nullptr) return 0;
  unsigned char c = static_cast<unsigned char>(text[0]);
  return isruoemalpha(c) || sl_dict_is_valid_char1(c);
}

int16_t IsValidWordBegin(const char* text) {
  if (text == nullptr) return 0;
  auto lower = [](unsigned char c) { return isoemlower(c) || isruoemlower(c); };
  unsigned char c0 = static_cast<unsigned char>(text[0]);
  if (!lower(c0) && !sl_dict_is_valid_char1(c0)) return 0;
  unsigned char c1 = static_cast<unsigned char>(text[1]);
  return lower(c1) || sl_dict_is_valid_char(c1) || c1 == '*';
}

// n = 32 uses the Russian OEM table and n = 26 plain a–z, giving n for any other byte; every other
// n uses the Latin OEM table.
int16_t Index0(DicHandle*, unsigned char letter, const char*, int16_t n) {
  if (n == 32) return ru_oem_abc_index(letter);
  if (n == 26) return letter >= 'a' && letter <= 'z' ? static_cast<int16_t>(letter - 'a') : n;
  return lat_oem_abc_index(letter);
}

// '*', the terminator and digit or punctuation bytes map to the "no letter" slot n.
int16_t Index1(DicHandle* handle, unsigned char letter, const char* language, int16_t n) {
  if (letter == 0 || letter == '*' || sl_dict_is_valid_char(letter)) return n;
  return Index0(handle, letter, language, n);
}

// Nonzero when the byte can occupy an index slot, meaning it is neither '*' nor a digit or
// punctuation byte.
int16_t IsValidLetterForIndex1(DicHandle*, unsigned char letter) {
  return !(sl_dict_is_valid_char(letter) || letter == '*');
}

// Both a missing index and an out-of-range cell yield kNoCell.
uint32_t GetDataX2(DicHandle* h, int16_t i, int16_t j) {
  if (h == nullptr || h->index == nullptr) return kNoCell;
  long at = cell_position(h->alphabet, 2, i, j, 0);
  return at < 0 ? kNoCell : h->index[at];
}

uint32_t GetDataX3(DicHandle* h, int16_t i, int16_t j, int16_t k) {
  if (h == nullptr || h->index == nullptr) return kNoCell;
  long at = cell_position(h->alphabet, 3, i, j, k);
  return at < 0 ? kNoCell : h->index[at];
}

// Any depth other than 3 is read with the depth-2 layout.
uint32_t GetDataXFile(DicHandle* h, int16_t i, int16_t j, int16_t k) {
  if (h == nullptr) return kNoCell;
  return h->depth == 3 ? GetDataX3(h, i, j, k) : GetDataX2(h, i, j);
}

// Finds the key's cell and returns its text offset, or -1. When the first byte has no letter slot
// (a digit, for example), the search falls back to the first row whose head cell [r][n][n] is
// filled.
int32_t OffsetX(DicHandle* h, unsigned char l1, unsigned char l2, unsigned char l3, int16_t* i,
                int16_t* j, int16_t* k) {
  if (h == nullptr || i == nullptr || j == nullptr || k == nullptr) return -1;
  int16_t n = h->alphabet;
  const unsigned char letters[3] = {l1, l2, l3};
  key_cell(h->language, n, h->depth, letters, i, j, k);
  if (*i >= n) {
    *i = n;
    for (int16_t r = 0; r < n; ++r) {
      if (GetDataXFile(h, r, n, n) != kNoCell) {
        *i = r;
        break;
      }
    }
    if (*i == n) return -1;
  }
  uint32_t v = GetDataXFile(h, *i, *j, *k);
  return v == kNoCell ? -1 : static_cast<int32_t>(v);
}

// Length of the block that starts at offset. It walks the index order from the cell after this
// key's range and returns the first filled value above offset, minus offset. If no such cell
// exists, the block runs to index_offset, or gives 0.
int32_t ArtLenX(DicHandle* h, int16_t i, int16_t j, int16_t k, uint32_t offset) {
  if (h == nullptr) return 0;
  int16_t n = h->alphabet;
  int16_t d = h->depth == 3 ? 3 : 2;
  if (i < 0 || i >= n || j < 0 || j > n || (d == 3 && (k < -1 || k > n))) return 0;
  uint32_t row = order_row(n, d);
  uint32_t start;
  // Example with n = 26: for i = 0 and j = 25, or for a one-letter key with j = 26 and k = 26, j
  // >= n - 1 holds, so the scan starts at place 703, the head of row 1.
  if (d == 3 && (k == -1 || (j == n && k == n))) {
    // A two-letter prefix covers its whole [i][j] group, a one-letter key its whole row.
    start = (j >= n - 1) ? (static_cast<uint32_t>(i) + 1) * row
                         : index_order_place(n, d, i, static_cast<int16_t>(j + 1), n);
  } else {
    start = index_order_place(n, d, i, j, k);
  }
  uint32_t count = index_order_count(n, d);
  for (uint32_t place = start; place < count; ++place) {
    int16_t a, b, c;
    index_order_cell(n, d, place, &a, &b, &c);
    uint32_t v = GetDataXFile(h, a, b, c);
    if (v != kNoCell && v > offset) return static_cast<int32_t>(v - offset);
  }
  return h->index_offset > offset ? static_cast<int32_t>(h->index_offset - offset) : 0;
}

// letters holds a pair per alphabet letter, its text offset and then its entry count; an empty
// offset gives -1.
int32_t LetterOffsetX(DicHandle* h, unsigned char letter) {
  if (h == nullptr || h->letters == nullptr) return -1;
  int16_t at = Index0(h, letter, h->language, h->alphabet);
  if (at < 0 || at >= h->alphabet) return -1;
  uint32_t v = h->letters[2 * at];
  return v == kNoCell ? -1 : static_cast<int32_t>(v);
}

int32_t LetterNumberX(DicHandle* h, unsigned char letter) {
  if (h == nullptr) return -1;
  // Letter 0 asks for the total entry count from the header.
  if (letter == 0) return static_cast<int32_t>(h->entry_count);
  if (h->letters == nullptr) return -1;
  int16_t at = Index0(h, letter, h->language, h->alphabet);
  if (at < 0 || at >= h->alphabet) return -1;
  return static_cast<int32_t>(h->letters[2 * at + 1]);
}

int16_t PrintAllOffsets(DicHandle* h, int16_t flag, FILE* out) {
  // Output goes to stdout unless out is given and flag is 0.
  FILE* to = (out != nullptr && flag == 0) ? out : stdout;
  if (h == nullptr) return 0;
  int16_t n = h->alphabet;
  auto shown = [n](int16_t index) {
    unsigned char c = alphabet_letter(n, index);
    // A position with no letter in this alphabet (j or k equal to n) prints as a space.
    return c == 0 ? ' ' : static_cast<int>(c);
  };
  if (h->letters != nullptr) {
    for (int16_t a = 0; a < n; ++a) {
      if (h->letters[2 * a] == kNoCell) continue;
      std::fprintf(to, "OffsetLetter %c %-7ld  N %-7ld\n", shown(a),
                   static_cast<long>(h->letters[2 * a]), static_cast<long>(h->letters[2 * a + 1]));
    }
  }
  int16_t d = h->depth == 3 ? 3 : 2;
  uint32_t count = index_order_count(n, d);
  for (uint32_t place = 0; place < count; ++place) {
    int16_t a, b, c;
    index_order_cell(n, d, place, &a, &b, &c);
    uint32_t v = GetDataXFile(h, a, b, c);
    if (v == kNoCell) continue;
    std::fprintf(to, "*%-7ld '%c%c%c' %-7ld\n", static_cast<long>(v), shown(a), shown(b),
                 d == 3 ? shown(c) : ' ', static_cast<long>(ArtLenX(h, a, b, c, v)));
  }
  return 0;
}

// Writes into the index being built; a missing build index or out-of-range cell is ignored
// silently.
void SetDataX2Mem(DicHandle* h, int16_t i, int16_t j, uint32_t value) {
  if (h == nullptr || h->build_index == nullptr) return;
  long at = cell_position(h->alphabet, 2, i, j, 0);
  if (at >= 0) h->build_index[at] = value;
}

void SetDataX3Mem(DicHandle* h, int16_t i, int16_t j, int16_t k, uint32_t value) {
  if (h == nullptr || h->build_index == nullptr) return;
  long at = cell_position(h->alphabet, 3, i, j, k);
  if (at >= 0) h->build_index[at] = value;
}

void SetDataXMem(DicHandle* h, int16_t i, int16_t j, int16_t k, uint32_t value) {
  if (h == nullptr) return;
  if (h->depth == 3)
    SetDataX3Mem(h, i, j, k, value);
  else
    SetDataX2Mem(h, i, j, value);
}

// Unlike the file getters, a missing build index or bad cell reads as 0, not kNoCell.
uint32_t GetDataX2Mem(DicHandle* h, int16_t i, int16_t j) {
  if (h == nullptr || h->build_index == nullptr) return 0;
  long at = cell_position(h->alphabet, 2, i, j, 0);
  return at < 0 ? 0 : h->build_index[at];
}

uint32_t GetDataX3Mem(DicHandle* h, int16_t i, int16_t j, int16_t k) {
  if (h == nullptr || h->build_index == nullptr) return 0;
  long at = cell_position(h->alphabet, 3, i, j, k);
  return at < 0 ? 0 : h->build_index[at];
}

uint32_t GetDataXMem(DicHandle* h, int16_t i, int16_t j, int16_t k) {
  if (h == nullptr) return 0;
  return h->depth == 3 ? GetDataX3Mem(h, i, j, k) : GetDataX2Mem(h, i, j);
}

}  // extern "C"
