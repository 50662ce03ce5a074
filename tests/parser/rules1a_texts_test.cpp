// The cases of the first table of the first pass that write English text, choose prepositions
// and plainer verbs, and reorder words: each on the row that names it, with an input that fires
// it and one that does not.
#include "parser/rules1_case_runner.h"

namespace {

using rules1_test::CaseTest;
using rules1_test::run_case_tests;
using rules1_test::Table;

// The number that opens each name is the case, and row is the table row that names it, so row 554
// carries case 20. Most cases come in pairs with a counterpart whose input differs in one thing.
// "* , X R *" in mode '?' turns the comma into ';' and R into f (classes "*;Xf*") and sets the tr
// of word 3, counting the first '*' as word 0. The same sentence in the default mode '.' keeps
// "*,XR*", so the mode alone decides.
TEST(Rules1aCases, TextsAndPrefixes) {
  // Every case runs a single row of the first table as the table writes it, after apply_fields and
  // BuildMainArray. In "42 particle in front" the Z word becomes N either way, but word 1 gets
  // pre=up_ only when word 3 also has g4.18.
  run_case_tests(
      Table::k1a,
      {
          {"20 tag question", 554, "* , X R *", "", "*;Xf*", "3:tr=isn't_that_true", '?'},
          {"20 not a question", 554, "* , X R *", "", "*,XR*", ""},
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
          {"173 married to", 697, "* E:married P:with N *", "3:g1.10", "*EPN*", "2:tr=to"},
          {"173 without the sense", 697, "* E:married P:with N *", "2:tr=with", "*EPN*",
           "2:tr=with"},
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

// The verb agreement keeps the tense of the input: only "is" and "are" (and "has" and "have")
// take the number of the subject, and only a plural subject, or one whose number is free,
// changes them.
TEST(Rules1aCases, VerbAgreement) {
  // The subject is word 2 (or word 1 after R), and its number comes from N=1 or from the
  // free-number field g4.28. With N=1, "is" turns into "are" and "has" into "have", while "was"
  // and "had" stay as they are. With g4.28, "was" turns into "were" and "are" turns back into
  // "is". Row 717 leaves "have" after "R:we" when that word has no N=1.
  run_case_tests(
      Table::k1a,
      {
          {"174 plural subject", 698, "* T N X:is *", "2:N=1 3:tr=is", "*TNX*", "3:tr=are"},
          {"174 plural subject keeps the past", 698, "* T N X:was *", "2:N=1 3:tr=was", "*TNX*",
           "3:tr=was"},
          {"174 singular subject keeps the verb", 698, "* T N X:was *", "3:tr=was", "*TNX*",
           "3:tr=was"},
          {"174 free number and was", 698, "* T N X:was *", "2:g4.28 3:tr=was", "*TNX*",
           "3:tr=were"},
          {"174 free number and are", 698, "* T N X:are *", "2:g4.28 3:tr=are", "*TNX*", "3:tr=is"},
          {"182 plural subject", 706, "* T N Y:has *", "2:N=1 3:tr=has", "*TNY*", "3:tr=have"},
          {"182 had stays", 706, "* T N Y:had *", "2:N=1 3:tr=had", "*TNY*", "3:tr=had"},
          {"182 singular subject keeps have", 706, "* T N Y:have *", "3:tr=have", "*TNY*",
           "3:tr=have"},
          {"190 plural subject", 717, "* R Y:has *", "1:N=1 2:tr=has", "*RY*", "2:tr=have"},
          {"190 a pronoun without number", 717, "* R:we Y:have *", "2:tr=have", "*RY*",
           "2:tr=have"},
      });
}

// The preposition after a listed verb, adjective or noun is replaced by the one that word takes,
// such as "cope in" turning into "with". Each counterpart gives the preposition a tr that differs
// from the wanted one and expects it unchanged, so an untouched word can be told from a rewritten
// one. Case 131 also fires for "suffer of" only when the object, word 3, has the sense g1.25.
TEST(Rules1aCases, PrepositionsByTheGoverningWord) {
  // Cases 124, 125, 128, 132 and 137 show that a row keyed on one input preposition leaves another
  // alone: "stare towards" keeps its tr even though "stare to" becomes "at".
  run_case_tests(
      Table::k1a,
      {
          {"124 with", 650, "* V:cope P:in N *", "", "*VPN*", "2:tr=with"},
          {"124 already with", 650, "* V:cope P:with N *", "2:tr=avec", "*VPN*", "2:tr=avec"},
          {"125 at", 651, "* V:stare P:to N *", "", "*VPN*", "2:tr=at"},
          {"125 already towards", 651, "* V:stare P:towards N *", "2:tr=x", "*VPN*", "2:tr=x"},
          {"126 by", 652, "* E:influenced P:of N *", "", "*EPN*", "2:tr=by"},
          {"126 not listed", 652, "* E:made P:of N *", "2:tr=of", "*EPN*", "2:tr=of"},
          {"127 about", 653, "* A:certain P:of N *", "", "*APN*", "2:tr=about"},
          {"127 not listed", 653, "* A:sure P:of N *", "2:tr=of", "*APN*", "2:tr=of"},
          {"128 on", 654, "* V:depend P:of N *", "", "*VPN*", "2:tr=on"},
          {"128 already upon", 654, "* V:depend P:upon N *", "2:tr=upon", "*VPN*", "2:tr=upon"},
          {"129 for", 655, "* N:passion P:of N *", "", "*NPN*", "2:tr=for"},
          {"129 not listed", 655, "* N:love P:of N *", "2:tr=of", "*NPN*", "2:tr=of"},
          {"131 from", 657, "* V:abstain P:of N *", "", "*VPN*", "2:tr=from"},
          {"131 suffer from an illness", 657, "* V:suffer P:of N *", "3:g1.25", "*VPN*",
           "2:tr=from"},
          {"131 suffer without the sense", 657, "* V:suffer P:of N *", "2:tr=of", "*VPN*",
           "2:tr=of"},
          {"132 forgive for", 658, "* V:forgive N P:of *", "", "*VNP*", "3:tr=for"},
          {"132 already for", 658, "* V:forgive N P:for *", "3:tr=x", "*VNP*", "3:tr=x"},
          {"133 of by sense", 659, "* N P:to N *", "1:g1.17", "*NPN*", "2:tr=of"},
          {"133 without the sense", 659, "* N P:to N *", "2:tr=to", "*NPN*", "2:tr=to"},
          {"134 to by sense", 660, "* N P:for N *", "1:g1.19", "*NPN*", "2:tr=to"},
          {"134 already towards", 660, "* N P:towards N *", "1:g1.19 2:tr=x", "*NPN*", "2:tr=x"},
          {"137 in", 661, "* V:believe P:on N *", "", "*VPN*", "2:tr=in"},
          {"137 already into", 661, "* V:believe P:into N *", "2:tr=x", "*VPN*", "2:tr=x"},
      });
}

// Here the following noun chooses word 1's preposition: by its text in cases 175 and 184 to 188
// (at risk, by accident, for the sake), and by the sense g1.18 on word 2 in case 183.
TEST(Rules1aCases, PrepositionsByTheObject) {
  // Each counterpart either names a noun the row does not list ("box", "house") or already has the
  // target preposition, and expects the tr it was given.
  run_case_tests(
      Table::k1a,
      {
          {"175 in", 699, "* P:at T N:morning *", "", "*PTN*", "1:tr=in"},
          {"175 already in", 699, "* P:in T N:morning *", "1:tr=x", "*PTN*", "1:tr=x"},
          {"183 in by sense", 707, "* P:at N P:about *", "2:g1.18", "*PNP*", "1:tr=in"},
          {"183 without the sense", 707, "* P:at N P:about *", "1:tr=at", "*PNP*", "1:tr=at"},
          {"184 at", 711, "* P:in N:risk *", "", "*PN*", "1:tr=at"},
          {"184 not listed", 711, "* P:in N:house *", "1:tr=in", "*PN*", "1:tr=in"},
          {"185 by", 712, "* P:with N:accident *", "", "*PN*", "1:tr=by"},
          {"185 already by", 712, "* P:by N:accident *", "1:tr=x", "*PN*", "1:tr=x"},
          {"186 for", 713, "* P:in N:sake *", "", "*PN*", "1:tr=for"},
          {"186 not listed", 713, "* P:in N:box *", "1:tr=in", "*PN*", "1:tr=in"},
          {"187 on", 714, "* P:in N:holiday *", "", "*PN*", "1:tr=on"},
          {"187 not listed", 714, "* P:in N:box *", "1:tr=in", "*PN*", "1:tr=in"},
          {"188 to", 715, "* P:at N:surprise *", "", "*PN*", "1:tr=to"},
          {"188 not listed", 715, "* P:at N:box *", "1:tr=at", "*PN*", "1:tr=at"},
      });
}

// Most rows replace the verb's tr with a plainer verb only when the object, word 2, has a given
// sense field, such as g1.10 or g1.24. For fields set with a value, like g1.2-3=1, only that value
// fires: case 149 with value 2 keeps tr=x.
TEST(Rules1aCases, PlainerVerbs) {
  // Case 156 picks its tense from the verb word: "gobble" with no T gives "eat", and "gobbled"
  // with 1:T=1 gives "ate". Case 171 leaves "cook" alone even with the sense set, because the row
  // is keyed on the verb's text.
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

// These rows change the order or the number of codes in the class string, not just the codes
// themselves. In case 18, word 3 becomes D and words 1 and 3 swap texts, but only when word 1 has
// all of s0.21, s0.30 and g4.5. In case 108 the \x9B code moves to just after \xA8 and the N after
// it becomes A. Some wanted strings are split after a hex escape so the next letter is not read as
// part of it.
TEST(Rules1aCases, ReorderingAndBrackets) {
  // For bracketed or underscored words, the wanted class string shows a braced code where the
  // marks stood. "* _ N _ *" is expected as "*{\x89}*", with word 2's state set back to 0. "*
  // N:book ( #:s ) *" is expected as "*N{=}*", with Tf=1 on word 1 and state=3 on word 3.
  run_case_tests(
      Table::k1a,
      {
          {"18 English-speaking", 553, "* N:English - G:speaking *", "1:s0.21 1:s0.30 1:g4.5",
           "*N-D*", "1:text=speaking 3:text=English 1:labelcode=1 3:labelcode=1"},
          {"18 without the bits", 553, "* N:English - G:speaking *", "", "*N-G*", "1:text=English"},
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
