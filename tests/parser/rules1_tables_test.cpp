// The tables of the first rule pass: their shape, and the rows whose codes and actions are
// fixed, compared row by row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "parser/rule_pattern.h"
#include "parser/rules1.h"

namespace {

using sl::parser::read_element;
using sl::parser::RuleElement;

// Expected shape of one table: the number of rows before its end row, how many rows carry a
// nonzero action, a bound the largest action may not pass, and the table's own check that an
// action number has a case.
struct Shape {
  const char* name;
  const parse_rule* table;
  int rows;
  int with_action;
  int largest_action;
  bool (*has_case)(uint8_t);
};

// One entry for each of the three tables, pairing each table with its row-count constant and its
// has_case check; the counts of rows with actions and the action bounds are fixed numbers the
// Shape test compares against.
const Shape kShapes[] = {
    {"rules1a", rules1a, kRules1aRows, 200, 190, sl::parser::rules1a_has_case},
    {"rules1b", rules1b, kRules1bRows, 113, 122, sl::parser::rules1b_has_case},
    {"rules1c", rules1c, kRules1cRows, 56, 77, sl::parser::rules1c_has_case},
};

// Every element of the pattern reads, up to its end.
bool pattern_reads(const char* pattern) {
  // A '~' is stepped over on its own and counts as no element; every other element goes through
  // read_element, which gives back the position after it, or null when it cannot read one. An
  // empty pattern reads as true.
  for (const char* p = pattern; *p;) {
    if (*p == '~') {
      ++p;
      continue;
    }
    RuleElement e;
    p = read_element(p, e);
    // A null return ends the walk at once, so one unreadable element anywhere fails the whole
    // pattern.
    if (!p) return false;
  }
  return true;
}

// Every row must read to its end, and every nonzero action must be one the table's has_case
// accepts; the three row counts are also pinned here, so adding or removing a row fails this test
// as well as the kShapes entry.
TEST(Rules1Tables, Shape) {
  EXPECT_EQ(kRules1aRows, 720);
  EXPECT_EQ(kRules1bRows, 237);
  EXPECT_EQ(kRules1cRows, 103);
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    int rows = 0;
    int with_action = 0;
    int largest = 0;
    // The walk stops at the first row whose pattern is null; rows is counted in the loop header,
    // so inside the loop it is the index of the current row and after it the number of real rows.
    for (const parse_rule* r = s.table; r->pattern; ++r, ++rows) {
      SCOPED_TRACE("row " + std::to_string(rows));
      EXPECT_TRUE(pattern_reads(r->pattern)) << r->pattern;
      // Rows with action 0 get only the pattern check and add nothing to with_action or largest.
      if (r->action == 0) continue;
      ++with_action;
      largest = std::max<int>(largest, r->action);
      EXPECT_TRUE(s.has_case(r->action)) << "case " << int(r->action);
    }
    // After the loop, rows is the index of the end row, so s.table[rows] is that row; besides its
    // null pattern it must carry null codes and action 0.
    EXPECT_EQ(rows, s.rows);
    EXPECT_EQ(with_action, s.with_action);
    // Only an upper bound: a table whose largest action is below largest_action still passes.
    EXPECT_LE(largest, s.largest_action);
    const parse_rule& end = s.table[rows];
    EXPECT_EQ(end.codes, nullptr);
    EXPECT_EQ(end.action, 0);
  }
}

// Expected content of one row, looked up by its index; a null codes means the row must have no
// codes pointer at all, which is not the same as an empty string.
struct Row {
  int row;
  const char* pattern;
  const char* codes;
  int action;
};

void expect_rows(const parse_rule* table, const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(r.row));
    const parse_rule& got = table[r.row];
    EXPECT_STREQ(got.pattern, r.pattern);
    // A null expectation is checked by pointer, so any row that has codes, even empty ones, fails
    // here.
    if (r.codes) {
      EXPECT_STREQ(got.codes, r.codes);
    } else {
      EXPECT_EQ(got.codes, nullptr);
    }
    EXPECT_EQ(got.action, r.action);
  }
}

// Some patterns are split into two string literals after a hex escape, as in "\xA8[A\x8E\xEA"
// "EZN]\xA8": without the split the escape would also read the hex digit E that follows. Some rows
// carry codes with action 0, others null codes with a case, and row 251 has both.
TEST(Rules1Tables, FixedRowsOfTheFirstTable) {
  expect_rows(rules1a, {
                           {0, "`o`~[-*]", ";", 0},
                           {3, "UBX", "@ X", 0},
                           {4, "UY_", "D", 0},
                           {7, "[NR]<wcCP&>[NR]<Dd>[XY]", "@$@$U", 0},
                           {20, "U<Ddf>\x83", "D", 0},
                           {21, "*Zu*", nullptr, 11},
                           {30, "\x81`to`Z", "@BV", 0},
                           {38, "*<dD,>`during`<$>,", "@$P$j", 0},
                           {60, "`archer``shot`", "F", 0},
                           {90, "`clout`[OM]", "C", 0},
                           {120, "`disfavour`[OM]", "C", 0},
                           {150, "`gnawed`[OM]", "M", 0},
                           {180, "[OM]`pluck`", "@C", 0},
                           {210, "*p~<VXY>,", "@P$j", 0},
                           {227, "[EG]<M>`close`", ".$A", 0},
                           {240, "[Ve]`bankrupt`", "@A", 0},
                           {251, "`last`N", "A", 16},
                           {270, "Ce[TS]", "@V", 0},
                           {300, "TZZ", "@NV", 0},
                           {330, "`engage`<dKk>m", "D", 0},
                           {360, "`of`Z", "@A", 0},
                           {377, "[N\x8E\xEAI]-G", "N-\x8E", 0},
                           {390, "x<C,KkdD'\">Z", "@$V", 0},
                           {420,
                            "\xA8[A\x8E\xEA"
                            "EZN]\xA8",
                            "aA", 0},
                           {450, "b\x97", "@V", 0},
                           {480, "[AOG][G\x83]", "@N", 0},
                           {510, "T<\x8E\">V", nullptr, 99},
                           {540, "[H?#]-[ZN]", nullptr, 46},
                           {570, "\x94", nullptr, 63},
                           {600, "*`subject``to`", "@P ", 0},
                           {630, "*<,PCdD>s~[RT]", "@$S", 0},
                           {660, "[dEVNAPGa]P<TMOoA>[NMOo]", nullptr, 134},
                           {690, "[VEheu]<TASI>N", nullptr, 166},
                       });
}

// In this table more rows carry both codes and a case, such as row 12 with "@$N" and case 7, or
// row 131 with " D\x93" and case 27.
TEST(Rules1Tables, FixedRowsOfTheSecondTable) {
  expect_rows(rules1b, {
                           {0, "V<,>\x92", "@$T", 0},
                           {1, "\x92NN", nullptr, 5},
                           {3, "[HI]`months`N", nullptr, 11},
                           {6, "`it`XRQ", "D @ ", 0},
                           {9, "[VE]PO[G_]", nullptr, 3},
                           {10, "[NVEG]~<PV>`of`", nullptr, 4},
                           {12, "i<AN>Z", "@$N", 7},
                           {16, "[RLKkQsx]<Dd>`like`", ".$V", 37},
                           {18, "X<D>`like`", "@$A", 0},
                           {20, "x,<$>,`like`b", " @$,V", 22},
                           {21, "*s<dD\"'>Z", nullptr, 40},
                           {27, "Ps<\"'>[ANZ#\x89]", "@O", 0},
                           {36, "*V[ZNG]*", nullptr, 79},
                           {45, "kOP", nullptr, 44},
                           {54, "\xA2<Dd>U", " ", 0},
                           {63, "ZE[BM]", "N", 0},
                           {72, "[GZ]<->`of`", nullptr, 33},
                           {81, "T[?#]E[UX]", nullptr, 94},
                           {90, "[*K,]_E", nullptr, 85},
                           {99, "[VEGZf]<dDBOK>G", nullptr, 51},
                           {108, "NN", nullptr, 8},
                           {117, "JZZ,R", "@NVj", 0},
                           {126, "*Zh", "@N", 0},
                           {131, "\xA2KY", " D\x93", 27},
                           {135, "ZsT", nullptr, 52},
                           {144, "Ry", nullptr, 78},
                           {153, "U<KAdD?'\">[ue]", nullptr, 18},
                           {162, "[:;*]<D,>[eu]", nullptr, 23},
                           {171, "XB`be`[AE]", " U", 0},
                           {180, "U<aKdD,'\">[ZV]", "@$V", 35},
                           {189, "Y<DKk>_", " $X", 0},
                           {198, "T#_", "@@w", 0},
                           {207, "X<dDK>EB[VXY]", " $ls", 72},
                           {216, "`it`<U>\x87", nullptr, 99},
                           {225, "NGN*", nullptr, 39},
                           {234, "d[GE]", nullptr, 120},
                       });
}

// Row 80 pairs the codes "O" with case 59, and row 66 pairs ",$," with case 50; most other rows
// carry either codes or a case alone.
TEST(Rules1Tables, FixedRowsOfTheThirdTable) {
  expect_rows(rules1c, {
                           {0, "V,NV[*;:]", "@;", 0},
                           {1, "[NR][XYUx]", nullptr, 20},
                           {2, ",`say`", "=", 0},
                           {3, "[VEG]<N>[\xA4_]", nullptr, 26},
                           {4, "*GN<P>,[\x89N]E", nullptr, 56},
                           {8, "*<N#?P>Z<ZE>*", nullptr, 73},
                           {12, "[C;*]N\xA7", "@@D", 0},
                           {13, "*<N>ZRU", "@$N", 0},
                           {16, "*GRV", "@NM", 0},
                           {20, "[*C,;]V[NZ]<P,>G[NP]", nullptr, 8},
                           {24, "XN<P,>G", nullptr, 9},
                           {28, "V<NZP>[,C]G", nullptr, 16},
                           {32, "BG", "PN", 0},
                           {33, "~VB:", "@P", 0},
                           {36, "NBVBV", "@L", 0},
                           {40, "*JGNX", nullptr, 1},
                           {44, "*G<NCP\xA7>[UxXY\x88\x87]", "@N", 0},
                           {48, "[;*V]N,N,", "@@&", 0},
                           {52, ",[PN],EN,", "@@&A", 0},
                           {56, "*Ss[RN]VZN", nullptr, 10},
                           {60, "G&", "N", 0},
                           {62, "[N\x89]<,>L<kD>Z", ".$L$V", 0},
                           {64, "^V", "\xA3", 0},
                           {66, "^<$>^[xX]", ",$,", 50},
                           {68, "[PV][VYxXU]", nullptr, 51},
                           {72, "\x87<p>NCN[xXUV]", nullptr, 55},
                           {76, "V[N\x89]CZ", nullptr, 19},
                           {80, "S<dD>[SN]", "O", 59},
                           {84, "RUXA", nullptr, 30},
                           {88, "E[RMN#][VXY]", nullptr, 34},
                           {92, "*ZpN[bB]", "@V", 0},
                           {96, "MCR[NIH]", "@&M", 0},
                           {100, "Z,C\x89<P>CV", "@&&", 0},
                       });
}

}  // namespace
