// The rows the translator runs differently from the rule tables, and what they leave alone.
#include "parser/english_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/later_case_fixture.h"
#include "parser/rules1_case_runner.h"

namespace {

using sl::parser::english_overrides;
using sl::parser::english_rows;
using sl::parser::EnglishRow;
using sl::parser::RowUse;
using sl::parser::RuleTableId;

// Two C strings match when they are the same pointer, which covers both being null, or when both
// are non-null with equal text. Null against text does not match.
bool same_text(const char* a, const char* b) {
  return a == b || (a && b && std::strcmp(a, b) == 0);
}

template <typename Row>
int rows_in(const Row* rows) {
  // Counts rows up to the one whose pattern is null, so a table of n rows gives n.
  int n = 0;
  while (rows[n].pattern) ++n;
  return n;
}

int rows_in(RuleTableId t) {
  // Segment rows are a type of their own, so kSegments is counted on segment_rules and every other
  // id on its parse table.
  return t == RuleTableId::kSegments ? rows_in(segment_rules) : rows_in(sl::parser::table_rows(t));
}

// A stale override (a row that moved, or one that the table now writes the same) shows here.
TEST(EnglishRows, EveryOverrideNamesARowAndChangesIt) {
  const EnglishRow* before = nullptr;
  for (const EnglishRow& o : english_overrides()) {
    SCOPED_TRACE("table " + std::to_string(static_cast<int>(o.table)) + " row " +
                 std::to_string(o.row));
    // The override must name a row that exists in its table.
    ASSERT_GE(o.row, 0);
    ASSERT_LT(o.row, rows_in(o.table));
    EXPECT_TRUE(o.why && *o.why);
    if (before) {  // in table and row order, each row once
      EXPECT_TRUE(before->table < o.table || (before->table == o.table && before->row < o.row));
    }
    before = &o;
    if (o.table == RuleTableId::kSegments) {
      const segment_rule& r = segment_rules[o.row];
      const segment_rule& e = sl::parser::english_segment_rules()[o.row];
      // A segment override must change the action. A kAction override supplies its own action; any
      // other use leaves 0.
      EXPECT_NE(r.action, e.action);
      EXPECT_EQ(e.action, o.use == RowUse::kAction ? o.action : 0);
      continue;
    }
    const parse_rule& r = sl::parser::table_rows(o.table)[o.row];
    const parse_rule& e = english_rows(sl::parser::table_rows(o.table))[o.row];
    // The English row must differ from the table in its codes or its action, and must keep the
    // table's pattern pointer.
    EXPECT_TRUE(!same_text(r.codes, e.codes) || r.action != e.action) << r.pattern;
    EXPECT_EQ(r.pattern, e.pattern);
    // kOff clears both codes and action, kCodes swaps only the codes, and kAction swaps only the
    // action.
    switch (o.use) {
      case RowUse::kOff:
        EXPECT_EQ(e.codes, nullptr);
        EXPECT_EQ(e.action, 0);
        break;
      case RowUse::kCodes:
        EXPECT_TRUE(same_text(e.codes, o.codes));
        EXPECT_EQ(e.action, r.action);
        break;
      case RowUse::kAction:
        EXPECT_TRUE(same_text(e.codes, r.codes));
        EXPECT_EQ(e.action, o.action);
        break;
    }
  }
}

// Every other row runs as the table writes it, and the copy ends where the table does.
TEST(EnglishRows, OtherRowsAreTheTables) {
  // Ids below kSegments name parse tables; segment rows are checked by the test above.
  for (int t = 0; t < static_cast<int>(RuleTableId::kSegments); ++t) {
    const auto id = static_cast<RuleTableId>(t);
    SCOPED_TRACE(t);
    const parse_rule* rows = sl::parser::table_rows(id);
    const parse_rule* english = english_rows(rows);
    // The English rows are a separate array, not the table itself.
    ASSERT_NE(rows, english);
    const int n = rows_in(rows);
    ASSERT_EQ(rows_in(english), n);
    int changed = 0;
    for (int k = 0; k < n; ++k) {
      // A row counts as changed when its codes differ as text or its action differs. This count
      // must equal the overrides listed for the table, so no row changes without an entry.
      if (!same_text(rows[k].codes, english[k].codes) || rows[k].action != english[k].action) {
        ++changed;
      }
    }
    int listed = 0;
    for (const EnglishRow& o : english_overrides()) listed += o.table == id ? 1 : 0;
    EXPECT_EQ(changed, listed);
    EXPECT_EQ(english, english_rows(rows));  // made once, at a fixed place
  }
  // A table that english_rows does not know comes back as the same pointer.
  const parse_rule other[] = {{"N", nullptr, 0}, {nullptr, nullptr, 0}};
  EXPECT_EQ(english_rows(other), other);
}

// What the overridden rows of the first pass leave of correct English.
TEST(EnglishRows, FirstPassLeavesEnglishAsWritten) {
  using rules1_test::Rows;
  using rules1_test::Table;
  // Each case names the English row it runs by table row. Its wanted class codes are those of the
  // sentence as written: for example, "* N:English - G:speaking *" must stay "*N-G*". The texts
  // and translations checked show that the row also left those words alone.
  rules1_test::run_case_tests(
      Table::k1a,
      {
          {"553 English-speaking stays", 553, "* N:English - G:speaking *",
           "1:s0.21 1:s0.30 1:g4.5", "*N-G*", "1:text=English 3:text=speaking"},
          {"554 question tag stays", 554, "* , X R:it=it *", "", "*,XR*", "3:tr=it", '?'},
          {"650 cope in", 650, "* V:cope P:in=in N *", "", "*VPN*", "2:tr=in"},
          {"651 stare to", 651, "* V:stare P:to=to N *", "", "*VPN*", "2:tr=to"},
          {"652 influenced of", 652, "* E:influenced P:of=of N *", "", "*EPN*", "2:tr=of"},
          {"653 certain of", 653, "* A:certain P:of=of N *", "", "*APN*", "2:tr=of"},
          {"654 depend of", 654, "* V:depend P:of=of N *", "", "*VPN*", "2:tr=of"},
          {"655 passion of", 655, "* N:passion P:of=of N *", "", "*NPN*", "2:tr=of"},
          {"657 exclusion of", 657, "* N:exclusion P:of=of N *", "", "*NPN*", "2:tr=of"},
          {"657 suffer of an illness", 657, "* V:suffer P:of=of N *", "3:g1.25", "*VPN*",
           "2:tr=of"},
          {"658 forgive of", 658, "* V:forgive N P:of=of *", "", "*VNP*", "3:tr=of"},
          {"659 of by sense", 659, "* N P:to=to N *", "1:g1.17", "*NPN*", "2:tr=to"},
          {"660 to by sense", 660, "* N P:for=for N *", "1:g1.19", "*NPN*", "2:tr=for"},
          {"661 believe on", 661, "* V:believe P:on=on N *", "", "*VPN*", "2:tr=on"},
          {"697 married with", 697, "* E:married P:with=with N *", "3:g1.10", "*EPN*", "2:tr=with"},
          {"698 plural first noun", 698, "* T N X:is=is *", "2:N=1", "*TNX*", "3:tr=is"},
          {"698 free number and was", 698, "* T N X:was=was *", "2:g4.28", "*TNX*", "3:tr=was"},
          {"699 at the morning", 699, "* P:at=at T N:morning *", "", "*PTN*", "1:tr=at"},
          {"699 to the public", 699, "* P:to=to T N:public *", "", "*PTN*", "1:tr=to"},
          {"706 plural first noun", 706, "* T N Y:has=has *", "2:N=1", "*TNY*", "3:tr=has"},
          {"707 at by sense", 707, "* P:at=at N P:about *", "2:g1.18", "*PNP*", "1:tr=at"},
          {"711 for a price", 711, "* P:for=for N:price *", "", "*PN*", "1:tr=for"},
          {"712 with accident", 712, "* P:with=with N:accident *", "", "*PN*", "1:tr=with"},
          {"713 to change", 713, "* P:to=to N:change *", "", "*PN*", "1:tr=to"},
          {"714 of the screen", 714, "* P:of=of N:screen *", "", "*PN*", "1:tr=of"},
          {"715 based on the extent", 715, "* P:on=on N:extent *", "", "*PN*", "1:tr=on"},
          {"717 plural subject", 717, "* R Y:has=has *", "1:N=1", "*RY*", "2:tr=has"},
      },
      Rows::kEnglish);
  // Row 6 of table 1b must keep "*NXRQ*" for "it is he who"; nothing else is checked.
  rules1_test::run_case_tests(Table::k1b,
                              {{"6 \"it is he who\" stays", 6, "* N:it X R Q *", "", "*NXRQ*", ""}},
                              Rows::kEnglish);
  // Row 1 runs with a question end and keeps "*RXN*". Row 81 starts with tr=be on word 2, and
  // afterwards word 2 must still hold it, with C at 0.
  rules1_test::run_case_tests(
      Table::k1c,
      {
          {"1 a question keeps its order", 1, "* R X N *", "", "*RXN*", "", '?'},
          {"81 \"it is one\" keeps its verb", 81, "* R X I *", "2:tr=be", "*RXI*", "2:tr=be 2:C=0"},
      },
      Rows::kEnglish);
}

// Fills the own field of each CaseRow. run_rows takes the table's row instead, because every case
// below gives a row of 0 or more.
constexpr parse_rule kNoRule{nullptr, nullptr, 0};

// What the overridden rows of the second and final passes leave of correct English.
TEST(EnglishRows, LaterPassesLeaveEnglishAsWritten) {
  using later_cases::CaseRow;
  using later_cases::Rows;
  using later_cases::Table;
  // Row 61 runs twice. With the mark on word 1 it leaves M at 2 on word 3; without the mark M is
  // 0. The classes stay "*xYU*" either way.
  const CaseRow rows2a[] = {
      {"6 \"those\" stays", 6, kNoRule, "* P S:those P *", "", "*PSP*", ""},
      {"20 \"have to\" keeps its to", 20, kNoRule, "* Y B N *", "", "*YBN*", ""},
      {"61 the have mark, no word dropped", 61, kNoRule, "* x Y U *", "1:e2.7", "*xYU*", "3:M=2"},
      {"61 without the mark", 61, kNoRule, "* x Y U *", "", "*xYU*", "3:M=0"},
      {"63 \"may have seen\" stays", 63, kNoRule, "* U Y E *", "", "*UYE*", ""},
  };
  // Rows::kEnglish makes run_rows take each row from the English copy rather than the table.
  later_cases::run_rows(Table::k2a, rows2a, Rows::kEnglish);
  const CaseRow rows2b[] = {
      {"11 \"have\" before a verb stays", 11, kNoRule, "* Y V *", "", "*YV*", ""},
      {"142 \"what is\" stays", 142, kNoRule, "* S:what=what X N *", "", "*SXN*", "1:tr=what"},
  };
  later_cases::run_rows(Table::k2b, rows2b, Rows::kEnglish);
  const CaseRow rows2c[] = {
      {"18 a closing \"is\" stays", 18, kNoRule, "* N X *", "", "*NX*", ""},
      {"49 adjectives after the noun stay", 49, kNoRule, "* T N A & A P *", "", "*TNA&AP*", ""},
      {"56 \"it is on\" keeps its verb", 56, kNoRule, "* R X P:on *", "", "*RXP*",
       "2:Tf=0 2:T=0 2:H=0 2:V=0"},
      {"81 \"is over\" stays", 81, kNoRule, "* N X P:over *", "", "*NXP*", ""},
      {"104 a name keeps its place before a number", 104, kNoRule, "* N:x H N *", "1:e4.19 1:s0.8",
       "*NHN*", "1:tx=x"},
  };
  later_cases::run_rows(Table::k2c, rows2c, Rows::kEnglish);
  // Besides the classes, rows 26, 27 and 30 are checked for the noun texts they leave in place.
  const CaseRow rows3a[] = {
      {"6 \"is only to\" stays", 6, kNoRule, "* X d B V *", "1:P=3 1:tr=x", "*XdBV*", ""},
      {"7 \"is to\" stays", 7, kNoRule, "* N X B V *", "", "*NXBV*", ""},
      {"14 \"the old one\" keeps its one", 14, kNoRule, "* A N:one=one *", "", "*AN*", "2:tr=one"},
      {"26 plural noun stays", 26, kNoRule, "* N & N N:x *", "4:N=1", "*N&NN*", "4:tx=x 4:mk=0"},
      {"27 nouns stay", 27, kNoRule, "* V N:a H A N:b V *", "", "*VNHANV*", "2:tx=a 5:tx=b 2:mk=0"},
      {"30 \"third-party notices\" stays", 30, kNoRule, "* A - N N:notices *", "", "*A-NN*",
       "4:tx=notices 4:mk=0"},
  };
  later_cases::run_rows(Table::k3a, rows3a, Rows::kEnglish);
  const CaseRow rows3b[] = {
      {"2 \"may have lived\" stays", 2, kNoRule, "* U Y V *", "", "*UYV*", ""},
      {"10 \"has, in fact, been\" stays", 10, kNoRule, "* Y , N , E *", "", "*Y,N,E*",
       "5:Tf=0 5:T=0"},
      {"33 \"is\" stays", 33, kNoRule, "* N V:is B V *", "", "*NVBV*", ""},
      {"86 \"what you want to\" stays", 86, kNoRule, "* Q N V \x8F *", "", "*QNV\x8F*", ""},
  };
  later_cases::run_rows(Table::k3b, rows3b, Rows::kEnglish);
}

TEST(EnglishRows, AnAdverbBeforeItsVerbStays) {
  ParserOn<CDeEnParser> h("* N B D V *");
  // ReorderSegments must not move the adverb D away from its verb V. The queue's end is checked
  // first, and the array is rebuilt from the queue before its classes are read.
  h.p.ReorderSegments();
  h.s.expect_tail();
  h.p.BuildMainArray();
  EXPECT_EQ(h.s.classes(), "*NBDV*");
}

}  // namespace
