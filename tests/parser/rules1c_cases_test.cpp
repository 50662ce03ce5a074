// The cases of the third table of the first pass, over segment heads, each on a row that names
// it, with an input that fires it and one that does not. The heads are given as plain words; a
// head's own class is set as its class2 where a case reads it.
#include "parser/rules1_case_runner.h"

namespace {

using rules1_test::CaseTest;
using rules1_test::run_case_tests;
using rules1_test::Table;

// Each row gives a name, a second number that does not follow the number in the name, a sentence
// in the builder's compact form, and settings applied before the run. It then gives the class
// string expected after the run and checks on words after it. Settings and checks are prefixed by
// a word's index, counting the opening '*' as 0. In "7 listed adjective", "2:tr=A" sets the Z of
// "* , Z , E , *", which then becomes A; its partner without the setting expects N.
TEST(Rules1cCases, Heads) {
  // Most rows come in pairs that differ in one setting or in the sentence, so each pair pins down
  // what decides the case. Rows named "changes nothing" or "codes only" expect the class string
  // unchanged, as "*JGNX*" from "* J G N X *". An optional last character appears only on the rows
  // named as a question and as a line of its own, and it is all that separates them from their
  // partners. In "10 plural verb", "5:N=1" marks the Z of "* S s N V Z N *" and it turns to V.
  run_case_tests(
      Table::k1c,
      {
          {"1 changes nothing", 40, "* J G N X *", "", "*JGNX*", ""},
          {"2 changes nothing", 41, "* s P Z N U *", "", "*sPZNU*", ""},
          {"3 changes nothing", 73, "* J N R V *", "", "*JNRV*", ""},
          {"4 codes only", 75, "* A R *", "", "*AR*", ""},
          {"7 listed adjective", 55, "* , Z , E , *", "2:tr=A", "*,A,E,*", ""},
          {"7 listed noun", 55, "* , Z , E , *", "", "*,N,E,*", ""},
          {"8 gerund as g", 19, "* g , G *", "", "*g,g*", ""},
          {"8 no match", 19, "* g , N *", "", "*g,N*", ""},
          {"9 gerund as F", 21, "* V N G N *", "", "*VNFN*", ""},
          {"9 no match", 21, "* V N N N *", "", "*VNNN*", ""},
          {"10 plural verb", 56, "* S s N V Z N *", "5:N=1", "*SsNVVN*", ""},
          {"10 singular", 56, "* S s N V Z N *", "", "*SsNVZN*", ""},
          {"11 verb after a verb that takes one", 31, "* V Z *", "1:g4.7", "*VV*", ""},
          {"11 else noun", 31, "* V Z *", "", "*VN*", ""},
          {"13 as offered", 57, "* Z , E *", "1:tr=xA", "*A,E*", ""},
          {"13 plural noun", 57, "* Z , E *", "1:tr=xA 1:N=1", "*N,E*", ""},
          {"14 noun", 59, "* s Z V *", "", "*sNV*", ""},
          {"14 no match", 59, "* s Z N *", "", "*sZN*", ""},
          {"16 gerund as noun", 28, "* V , G *", "3:g4.4", "*V,N*", ""},
          {"16 without g4.4", 28, "* V , G *", "", "*V,G*", ""},
          {"19 verb agreeing", 76, "* V N C Z *", "", "*VNCV*", ""},
          {"19 numbers differ", 76, "* V N C Z *", "4:N=1", "*VNCZ*", ""},
          {"20 question order", 1, "* R X N *", "", "*XRN*", "", '?'},
          {"20 not a question", 1, "* R X N *", "", "*RXN*", ""},
          {"22 numbers differ", 79, "* S Z *", "2:N=1", "*SV*", ""},
          {"22 numbers agree", 79, "* S Z *", "", "*SZ*", ""},
          {"23 noun after a name", 77, "* \x89 Z N *", "", "*\x89NN*", ""},
          {"23 verb after a name", 77, "* \x89 Z N *", "2:N=1", "*\x89VN*", ""},
          {"24 verb before an article segment", 78, "* L E N *", "3:class2=T 2:prevclass=e",
           "*LVN*", "2:Tf=1"},
          {"24 another segment", 78, "* L E N *", "3:class2=N", "*LEN*", ""},
          {"26 label by grammar", 3, "* V _ *", "1:g0.3", "*V_*", "1:labelcode=0xAE"},
          {"26 without g0.3", 3, "* V _ *", "", "*V_*", "1:labelcode=0x00"},
          {"28 verb form after pronoun", 81, "* R X I *", "2:tr=be", "*RvI*",
           "2:tr= 2:C=4 2:g4.17 2:g2.24-29=4"},
          {"28 no match", 81, "* R X N *", "", "*RXN*", ""},
          {"29 object pronoun", 83, "* V R N *", "2:g2.31", "*VMN*", ""},
          {"29 without the bits", 83, "* V R N *", "", "*VRN*", ""},
          {"30 determiner after a verb", 84, "* R U X A *", "2:g4.5 3:tr=is", "*RDXA*", "3:tr="},
          {"30 without g4.5", 84, "* R U X A *", "", "*RUXA*", ""},
          {"31 determiner segment", 85, "* U Y E *", "1:g4.5", "*DYE*", "1:P=3"},
          {"31 without g4.5", 85, "* U Y E *", "", "*UYE*", ""},
          {"33 verb and object", 87, "* V s M Z *", "1:g4.13 1:g4.0", "*VsRV*", ""},
          {"33 without the bits", 87, "* V s M Z *", "", "*VsMZ*", ""},
          {"34 participle with object", 89, "* E N Z *", "1:g4.15 1:g4.8", "*ENV*",
           "1:labelcode=0xA1 1:Tf=1"},
          {"34 without the bits", 89, "* E N Z *", "", "*ENZ*", ""},
          {"35 participle as verb", 90, "* N E V *", "2:g4.7", "*NVV*", "2:V=0"},
          {"35 without g4.7", 90, "* N E V *", "", "*NEV*", ""},
          {"37 codes only", 42, "* J N G R *", "", "*JNGR*", ""},
          {"40 pronoun as object", 101, "* R ; *", "1:g2.31", "*M;*", ""},
          {"40 a word of a chain", 101, "* R ; *", "1:g2.31 1:marker=w", "*R;*", ""},
          {"48 changes nothing", 67, "* \xA2 X *", "", "*\xA2X*", ""},
          {"50 quoted heads", 66, "* ^ N ^ X *", "", "*,N,X*", "1:subkind=="},
          {"50 no match", 66, "* ^ N ^ N *", "", "*^N^N*", ""},
          {"51 changes nothing", 68, "* P V *", "", "*PV*", ""},
          {"54 semicolon before an article segment", 71, "* P , N *", "3:class2=T", "*P;N*", ""},
          {"54 another segment", 71, "* P , N *", "", "*P,N*", ""},
          {"55 semicolon in a list", 72, "* \x87 N C N X *", "4:class2=O", "*\x87N;NX*", ""},
          {"55 another segment", 72, "* \x87 N C N X *", "", "*\x87NCNX*", ""},
          {"56 comma to semicolon", 37, "* P , N V *", "", "*P;NV*", ""},
          {"56 no match", 37, "* P , N N *", "", "*P,NN*", ""},
          {"59 codes unless an article segment", 80, "* S N *", "", "*ON*", ""},
          {"59 an article segment", 80, "* S N *", "2:class2=T", "*SN*", ""},
          {"73 a line of its own", 6, "* N E P *", "", "*NeP*", "", '\n'},
          {"73 another sentence", 6, "* N E P *", "", "*NEP*", ""},
          {"74 plural verb before b", 9, "* B V Z N *", "3:N=1 3:P=3", "*bVVN*", "3:P=0"},
          {"74 singular", 9, "* B V Z N *", "", "*BVZN*", ""},
          {"75 plural verb", 10, "* G Z N *", "2:N=1", "*GVN*", ""},
          {"75 singular", 10, "* G Z N *", "", "*GZN*", ""},
          {"76 singular verb", 11, "* Z S *", "", "*VS*", ""},
          {"76 plural", 11, "* Z S *", "1:N=1", "*ZS*", ""},
          {"77 two verbs", 94, "* Z C Z N *", "", "*VVZN*", ""},
          {"77 plural", 94, "* Z C Z N *", "1:N=1", "*ZCZN*", ""},
      });
}

}  // namespace
