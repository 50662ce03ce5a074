// The cases of the first table of the first pass that write English text, choose prepositions
// and plainer verbs, and reorder words: each on the row that names it, with an input that fires
// it and one that does not.
#include "parser/rules1_case_runner.h"

namespace {

using rules1_test::CaseTest;
using rules1_test::run_case_tests;
using rules1_test::Table;

TEST(Rules1aCases, TextsAndPrefixes) {
  run_case_tests(
      Table::k1a,
      {
          {"554 question tag stays", 554, "* , X R:it=it *", "", "*,XR*", "3:tr=it", '?'},
          {"22 like a noun", 536, "* N:child - P:like *", "", "*N-P*", "1:pre= 1:marker=f 1:C=2"},
          {"22 no match", 536, "* N:child - P:love *", "", "*N-P*", "1:pre="},
          {"23 half stays where it stands", 535, "* A:half T N *", "", "*ATN*",
           "3:pre= 3:H=1 3:C=2"},
          {"23 no match", 535, "* A:half V *", "", "*AV*", ""},
          {"42 particle in front", 538, "* Z - E *", "3:g4.18 3:tr=xpup", "*N-E*",
           "1:pre=up_ 1:marker=f 1:C=2"},
          {"42 without g4.18", 538, "* Z - E *", "3:tr=xpup", "*N-E*", "1:pre="},
          {"45 unknown word and hyphen", 539, "* ?:royalty - E:free *", "", "*?-A*", "3:pre="},
          {"45 no match", 539, "* N - A *", "", "*N-A*", ""},
          {"46 number and hyphen", 540, "* H:3 - Z:fold *", "", "*H-N*", "3:pre="},
          {"46 adjective before a noun", 540, "* H:3 - N:fold N *", "3:tr=A", "*H-AN*", "3:pre="},
          {"91 late", 469, "* A:late N *", "1:tr=late 2:g1.10", "*AN*", "1:tr=deceased"},
          {"91 without the sense", 469, "* A:late N *", "1:tr=late", "*AN*", "1:tr=late"},
          {"150 career", 674, "* R N:career *", "2:tr=career", "*RN*", "2:tr=job"},
          {"150 another word", 674, "* R N:course *", "2:tr=course", "*RN*", "2:tr=course"},
          {"151 caustic", 675, "* A:caustic N *", "2:g1.11 2:N=1", "*AN*", "1:tr=sarcastic 2:N=0"},
          {"151 without the sense", 675, "* A:caustic N *", "1:tr=sharp 2:N=1", "*AN*",
           "1:tr=sharp 2:N=1"},
          {"152 chase", 676, "* V:chase N *", "2:g1.24", "*VN*", "1:tr=hunt"},
          {"152 without the sense", 676, "* V:chase N *", "1:tr=chase", "*VN*", "1:tr=chase"},
          {"177 whose", 701, "* N Q:which N *", "1:g1.8-9=1 3:g1.10", "*NQN*", "2:tr=whose"},
          {"177 without the sense", 701, "* N Q:which N *", "2:tr=which", "*NQN*", "2:tr=which"},
          {"178 who", 702, "* N Q V *", "1:g1.10", "*NQV*", "2:tr=who"},
          {"178 without the sense", 702, "* N Q V *", "2:tr=which", "*NQV*", "2:tr=which"},
          {"179 that", 703, "* N Q:which V *", "", "*NQV*", "2:tr=that"},
          {"179 after a comma", 703, "* N , Q:which V *", "3:tr=which", "*N,QV*", "3:tr=which"},
          {"179 a person", 703, "* N Q:which V *", "1:g1.10 1:g1.8-9=1 2:tr=which", "*NQV*",
           "2:tr=which"},
          {"180 since years", 704, "* P:since H N:years *", "", "*PHN*", "1:tr=for_the_past"},
          {"180 since days", 704, "* P:since H N:days *", "1:tr=since", "*PHN*", "1:tr=since"},
          {"181 since the last years", 705, "* P H N:years *", "1:text=since_the_last", "*PHN*",
           "1:tr=for_the_past"},
          {"181 another preposition", 705, "* P:in H N:years *", "1:tr=in", "*PHN*", "1:tr=in"},
      });
}

// The rows that made "is" and "has" agree with the first noun leave the verb as written: English
// input agrees already, and the first noun need not be the subject.
TEST(Rules1aCases, VerbAgreementStays) {
  run_case_tests(
      Table::k1a,
      {
          {"698 plural first noun", 698, "* T N X:is=is *", "2:N=1", "*TNX*", "3:tr=is"},
          {"698 free number and was", 698, "* T N X:was=was *", "2:g4.28", "*TNX*", "3:tr=was"},
          {"706 plural first noun", 706, "* T N Y:has=has *", "2:N=1", "*TNY*", "3:tr=has"},
          {"717 plural subject", 717, "* R Y:has=has *", "1:N=1", "*RY*", "2:tr=has"},
      });
}

TEST(Rules1aCases, PrepositionsByTheGoverningWordStay) {
  run_case_tests(
      Table::k1a,
      {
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
      });
}

TEST(Rules1aCases, PrepositionsByTheObjectStay) {
  run_case_tests(
      Table::k1a,
      {
          {"697 married with", 697, "* E:married P:with=with N *", "3:g1.10", "*EPN*",
           "2:tr=with"},
          {"699 at the morning", 699, "* P:at=at T N:morning *", "", "*PTN*", "1:tr=at"},
          {"699 to the public", 699, "* P:to=to T N:public *", "", "*PTN*", "1:tr=to"},
          {"707 at by sense", 707, "* P:at=at N P:about *", "2:g1.18", "*PNP*", "1:tr=at"},
          {"711 for a price", 711, "* P:for=for N:price *", "", "*PN*", "1:tr=for"},
          {"712 with accident", 712, "* P:with=with N:accident *", "", "*PN*", "1:tr=with"},
          {"713 to change", 713, "* P:to=to N:change *", "", "*PN*", "1:tr=to"},
          {"714 of the screen", 714, "* P:of=of N:screen *", "", "*PN*", "1:tr=of"},
          {"715 based on the extent", 715, "* P:on=on N:extent *", "", "*PN*", "1:tr=on"},
      });
}

TEST(Rules1aCases, PlainerVerbs) {
  run_case_tests(
      Table::k1a,
      {
          {"138 shadow", 662, "* V:shadowed N *", "2:g1.10", "*VN*", "1:tr=follow"},
          {"138 without the sense", 662, "* V:shadowed N *", "1:tr=x", "*VN*", "1:tr=x"},
          {"139 pan", 663, "* V:pan N *", "2:g1.10", "*VN*", "1:tr=criticize"},
          {"143 mug a person", 667, "* V:mugs M *", "2:g1.10", "*VM*", "1:tr=pilfer"},
          {"145 mug a subject", 669, "* V:mug N *", "2:g1.14", "*VN*", "1:tr=study"},
          {"146 mug a lesson", 670, "* V:mugged N *", "2:g1.15", "*VN*", "1:tr=study"},
          {"148 raise animals", 672, "* V:raise N *", "2:g1.24", "*VN*", "1:tr=breed"},
          {"149 broil", 673, "* V:broils N *", "2:g1.2-3=1", "*VN*", "1:tr=cook"},
          {"149 another value", 673, "* V:broils N *", "1:tr=x 2:g1.2-3=2", "*VN*", "1:tr=x"},
          {"153 check", 677, "* V:check N *", "2:g1.22", "*VN*", "1:tr=control"},
          {"155 confine", 679, "* V:confined N *", "2:g1.13", "*VN*", "1:tr=imprison"},
          {"156 crunch", 680, "* V:crunch N *", "2:g1.2-3=1", "*VN*", "1:tr=eat"},
          {"156 gobble keeps the present", 680, "* V:gobble N *", "2:g1.2-3=1", "*VN*", "1:tr=eat"},
          {"156 gobbled", 680, "* V:gobbled N *", "1:T=1 2:g1.2-3=1", "*VN*", "1:tr=ate"},
          {"157 bloat", 681, "* V:bloat N *", "2:g1.2-3=1", "*VN*", "1:tr=preserve"},
          {"158 ferret", 682, "* V:ferrets N *", "2:g1.24", "*VN*", "1:tr=hunt"},
          {"159 flat", 683, "* N:flat N *", "2:g1.27", "*NN*", "1:tr=apartment"},
          {"160 dust", 684, "* V:dust N *", "2:g1.30", "*VN*", "1:tr=clean"},
          {"161 grow animals", 685, "* V:grow N *", "2:g1.24", "*VN*", "1:tr=breed"},
          {"162 grow plants", 686, "* V:grows N *", "2:g1.4-5=1", "*VN*", "1:tr=plant"},
          {"163 hail", 687, "* V:hail N *", "2:g1.10", "*VN*", "1:tr=greet"},
          {"164 hang", 688, "* V:hanged N *", "2:g1.10", "*VN*", "1:tr=kill"},
          {"165 jug", 689, "* V:jug N *", "2:g1.4-5=1", "*VN*", "1:tr=boil"},
          {"166 lap", 690, "* V:laps N *", "2:g1.16", "*VN*", "1:tr=drink"},
          {"167 master", 691, "* V:master N *", "2:g1.15", "*VN*", "1:tr=learn"},
          {"169 scald", 693, "* V:scald N *", "2:g1.2-3=1", "*VN*", "1:tr=cook"},
          {"170 seize", 694, "* V:seized N *", "2:g1.27", "*VN*", "1:tr=capture"},
          {"171 stew", 695, "* V:stews N *", "2:g1.4-5=1", "*VN*", "1:tr=cook"},
          {"171 another verb", 695, "* V:cook N *", "1:tr=x 2:g1.4-5=1", "*VN*", "1:tr=x"},
      });
}

TEST(Rules1aCases, ReorderingAndBrackets) {
  run_case_tests(
      Table::k1a,
      {
          {"553 English-speaking stays", 553, "* N:English - G:speaking *",
           "1:s0.21 1:s0.30 1:g4.5", "*N-G*", "1:text=English 3:text=speaking"},
          {"24 salt-free", 537, "* N:salt - P:free *", "", "*N-A*",
           "1:text=salt 1:Tf=1 1:marker=f 1:C=2 1:pre="},
          {"24 no match", 537, "* N:salt - A:less *", "", "*N-A*", ""},
          {"55 adjective phrase first", 573, "* \x8F A N *", "", "*ANw*", ""},
          {"55 no match", 573, "* \x8F A V *", "",
           "*\x8F"
           "AV*",
           ""},
          {"108 measure after article", 423, "* \xA8 N T N \x9B *", "5:T=1",
           "*\xA8\x9B"
           "ATN*",
           "2:T=0 2:marker=w"},
          {"108 no match", 423, "* \xA8 N T V \x9B *", "", "*\xA8NTV\x9B*", ""},
          {"109 measure after adjective", 424, "* \xA8 N \x9B *", "",
           "*\xA8\x9B"
           "A*",
           "2:marker=w"},
          {"110 determiner before preposition", 425, "* P \x9B *", "", "*DP*", ""},
          {"110 no match", 425, "* T \x9B *", "", "*T\x9B*", ""},
          {"71 underscored name", 583, "* _ N _ *", "2:state=3", "*{\x89}*", "2:state=0 1:Tf=1"},
          {"71 no match", 583, "* _ N *", "", "*_N*", ""},
          {"85 optional plural", 620, "* N:book ( #:s ) *", "", "*N{=}*", "1:Tf=1 3:state=3"},
          {"85 bracketed word", 620, "* V ( #:x ) *", "", "*V{\x89}*", ""},
          {"85 no match", 620, "* V ( N ) *", "", "*V(N)*", ""},
      });
}

}  // namespace
