// Every row of the final pass's word table, with a sentence that fires its case and one that
// does not.
#include <gtest/gtest.h>

#include "parser/later_case_fixture.h"

namespace {

using later_cases::CaseRow;
using later_cases::Table;

// Every row passes this same rule, with both pointers null and a zero last field, as its third
// field, so no row differs from another there.
constexpr parse_rule kNoRule{nullptr, nullptr, 0};

// The second field runs from 0 to 34 in array order, several rows sharing one value, while the
// numbers in the names do not follow it (38 and 39 sit at 24 and 25). A token such as "J:x=if"
// gives a text and its translation. A check beginning with '!' is used where the paired row checks
// the same bit without it, as in row 29. In "30 plural noun moves up", "4:N=1" makes the final N,
// text x, move to index 1: "*NN&N*", found by "1:tx=x".
TEST(Rules3a, EveryRow) {
  const CaseRow rows[] = {
      {"3 noun by entry class", 0, kNoRule, "* A V V *", "1:pc=Z", "*NVV*", ""},
      {"3 noun by translation", 0, kNoRule, "* Z V V *", "1:tr=N", "*NVV*", ""},
      {"3 plain", 0, kNoRule, "* Z V V *", "", "*ZVV*", ""},
      {"4 adjective before a singular", 1, kNoRule, "* H N V *", "", "*ANV*", ""},
      {"4 before a plural", 1, kNoRule, "* H N V *", "2:N=1", "*HNV*", ""},
      {"5 adverbial adjective", 2, kNoRule, "* A A *", "1:s0.30 2:s0.30", "*aA*", ""},
      {"5 one marked", 2, kNoRule, "* A A *", "1:s0.30", "*AA*", ""},
      {"11 negation drops the first", 3, kNoRule, "* J:x=if \x81 *", "1:e2.15", "*J\x81*",
       "2:M=16 1:tr="},
      {"11 plain", 3, kNoRule, "* J:x=if \x81 *", "", "*J\x81*", "2:M=0 1:tr=if"},
      {"12 conjunction before a verb", 4, kNoRule, "* D B V *", "1:e4.10", "*JbV*", "3:M=16"},
      {"12 marked adverb", 4, kNoRule, "* D B V *", "1:e4.10 1:e4.7", "*DBV*", "3:M=0"},
      {"7 that after saying", 5, kNoRule, "* X B *", "1:s0.6", "*Xb*", "2:tr=that"},
      {"7 plain", 5, kNoRule, "* X B *", "", "*XB*", "2:tr="},
      {"6 codes", 6, kNoRule, "* X d B V *", "1:P=3 1:tr=x", "*DUV*", ""},
      {"6 no translation", 6, kNoRule, "* X d B V *", "1:P=3", "*XdBV*", ""},
      {"codes of row 7", 7, kNoRule, "* N X B V *", "", "*NUV*", ""},
      {"row 7 after M", 7, kNoRule, "* M X B V *", "", "*MXBV*", ""},
      {"8 entry class", 8, kNoRule, "* & A , E *", "1:pc=C", "*CA,E*", ""},
      {"8 no match", 8, kNoRule, "* & A E *", "1:pc=C", "*&AE*", ""},
      {"9 next takes its entry class", 9, kNoRule, "* A & N *", "2:pc=C", "*ACN*", ""},
      {"9 no match", 9, kNoRule, "* A & A *", "2:pc=C", "*A&A*", ""},
      {"10 repeated class", 10, kNoRule, "* & O *", "1:pc=&", "*CO*", ""},
      {"10 other entry class", 10, kNoRule, "* & O *", "", "*&O*", ""},
      {"13 participle", 11, kNoRule, "* E N *", "1:e3.28 1:T=1", "*FN*", "1:T=0"},
      {"13 plain", 11, kNoRule, "* E N *", "", "*EN*", ""},
      {"14 noun after a conjunction", 12, kNoRule, "* P V *", "1:pc=B 2:pc=Z", "*BN*", ""},
      {"14 that after a conjunction", 12, kNoRule, "* P V *", "1:pc=B", "*BV*", "1:tr=,_that"},
      {"14 plain", 12, kNoRule, "* P V *", "", "*PV*", "1:tr="},
      {"15 present", 13, kNoRule, "* A b V *", "", "*AbV*", "3:Tf=1"},
      {"15 no match", 13, kNoRule, "* A B V *", "", "*ABV*", "3:Tf=0"},
      {"16 one dropped", 14, kNoRule, "* A N:one=one *", "", "*AN*", "2:tr="},
      {"16 own translation", 14, kNoRule, "* A N:one=one *", "2:mk=w", "*AN*", "2:tr=one"},
      {"17 mark", 15, kNoRule, "* N:one U *", "", "*NU*", "2:H=1"},
      {"17 no match", 15, kNoRule, "* N:two U *", "", "*NU*", "2:H=0"},
      {"18 changes nothing", 16, kNoRule, "* N:men *", "1:N=1", "*N*", "1:N=1 1:tx=men"},
      {"20 codes after a gerund", 17, kNoRule, "* N E N *", "1:pc=G", "*NAN*", ""},
      {"20 plain", 17, kNoRule, "* N E N *", "", "*NEN*", ""},
      {"24 label", 18, kNoRule, "* A s *", "1:e4.13", "*As*", "2:lc=0xA9"},
      {"24 plain", 18, kNoRule, "* A s *", "", "*As*", "2:lc=0"},
      {"25 negated adverb", 19, kNoRule, "* \x81 O *", "1:e2.16 2:e2.23", "*fO*", "1:C=2"},
      {"25 plain", 19, kNoRule, "* \x81 O *", "2:e2.23", "*\x81O*", "1:C=0"},
      {"26 no before", 20, kNoRule, "* \x83 O *", "2:e2.23 1:op=more", "*\x83O*",
       "1:op=no_more"},
      {"26 plain", 20, kNoRule, "* \x83 O *", "", "*\x83O*", "1:op="},
      {"27 relative clause", 21, kNoRule, "* R x Y N *", "", "*rxxN*", "3:T=2 3:P=3"},
      {"27 marked relative", 21, kNoRule, "* R x Y N *", "2:e2.7", "*RxYN*", ""},
      {"28 adverb after negation", 22, kNoRule, "* r D y *", "2:pc=K", "*rDf*", ""},
      {"28 plain", 22, kNoRule, "* r D y *", "", "*rDy*", ""},
      {"29 mark after negation", 23, kNoRule, "* r D x *", "2:e2.23", "*rDx*", "3:e2.31"},
      {"29 plain", 23, kNoRule, "* r D x *", "", "*rDx*", "!3:e2.31"},
      {"38 present from the last", 24, kNoRule, "* V D *", "2:e5.0", "*VD*", "1:Tf=1"},
      {"38 past from the last", 24, kNoRule, "* V D *", "1:Tf=1 2:e3.28", "*VD*", "1:Tf=0"},
      {"39 present from the first", 25, kNoRule, "* D V *", "1:e5.0", "*DV*", "2:Tf=1"},
      {"39 past from the first", 25, kNoRule, "* D V *", "1:e3.28 2:Tf=1", "*DV*",
       "2:Tf=0 2:e3.28"},
      {"30 plural noun moves up", 26, kNoRule, "* N & N N:x *", "4:N=1", "*NN&N*",
       "1:tx=x 1:mk=%"},
      {"30 singular", 26, kNoRule, "* N & N N:x *", "", "*N&NN*", "4:tx=x 4:mk=0"},
      {"31 two nouns move up", 27, kNoRule, "* V N:a H A N:b V *", "", "*VANNHV*",
       "3:tx=b 4:tx=a 4:mk=%"},
      {"31 no match", 27, kNoRule, "* N N H A N V *", "", "*NNHANV*", ""},
      {"32 three words move up", 28, kNoRule, "* V P , D , *", "", "*V,D,P*", ""},
      {"32 no match", 28, kNoRule, "* V P , D *", "", "*VP,D*", ""},
      {"34 verb takes the person", 29, kNoRule, "* X A:present *", "1:T=1 1:P=3 2:e4.15",
       "*XV*", "2:T=1 2:P=3 !2:e4.15"},
      {"34 no match", 29, kNoRule, "* X A:past *", "2:e4.15", "*XA*", "2:e4.15"},
      {"36 noun moves before the adjective", 30, kNoRule, "* A - N N *", "", "*NA-N*",
       "1:mk=%"},
      {"36 after a noun only the mark", 30, kNoRule, "* N - N N *", "", "*N-NN*", "4:mk=%"},
      {"41 cases of a pair", 31, kNoRule, "* N N T N *", "1:s0.24", "*NNTN*",
       "2:C=4 2:H=1 4:C=2 4:H=1"},
      {"41 plain", 31, kNoRule, "* N N T N *", "", "*NNTN*", "2:C=0 4:C=0"},
      {"21 auxiliary", 32, kNoRule, "* x X *", "1:e4.10 1:e4.2", "*UX*", ""},
      {"21 plain", 32, kNoRule, "* x X *", "1:e4.10", "*xX*", ""},
      {"codes of row 33", 33, kNoRule, "* Q R V \x8F *", "", "*qRV\x8F*", ""},
      {"row 33 no match", 33, kNoRule, "* Q N V \x8F *", "", "*QNV\x8F*", ""},
      {"45 verb after a relative", 34, kNoRule, "* x K V *", "1:e4.10 1:e2.7", "*VKV*",
       "1:T=1 !1:e4.10 !1:e2.7"},
      {"45 past participle", 34, kNoRule, "* x V *", "", "*xV*", "2:P=3 2:T=2 2:Tf=1"},
      {"45 form before a comma", 34, kNoRule, "* x V , *", "", "*xV,*",
       "2:P=3 2:fc=F 2:M=8 2:T=0"},
      {"45 auxiliary", 34, kNoRule, "* x V *", "1:e4.10 1:e4.2", "*UV*", "2:P=0"},
  };
  // Every row above is run against Table::k3a; the rows name no table of their own, so each second
  // field is read against this one.
  later_cases::run_rows(Table::k3a, rows);
}

}  // namespace
