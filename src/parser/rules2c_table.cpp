// The second pass's closing table, over the words again.
// Each row is {pattern, codes, action} and its number; a row with neither codes nor an action
// matches without changing anything.
#include "parser/later_passes.h"

// clang-format off
const parse_rule rules2c[] = {
    {"N`of`\x89", nullptr, 3},  // 0
    {"PA[P*]", nullptr, 22},  // 1
    {"P<A>N", nullptr, 0},  // 2
    {"X<A>N", nullptr, 0},  // 3
    {"TN[*]", nullptr, 32},  // 4
    {"[VGE]N[P*]", nullptr, 0},  // 5
    {"NP[C*]", nullptr, 0},  // 6
    {"[VG]e[J*]", nullptr, 0},  // 7
    {"&CV", " ", 0},  // 8
    {"_A", nullptr, 0},  // 9
    {"_", "D", 0},  // 10
    {"\x99T", "O ", 0},  // 11
    {"PN#N[UVXYx]", "@@j", 0},  // 12
    {"V`why`", nullptr, 0},  // 13
    {"[N,]`where`", ".J", 0},  // 14
    {"VeN", nullptr, 0},  // 15
    {"~PLZ", ".LV", 0},  // 16
    {"~P[LQ]<dD?#>E", "@.$V", 0},  // 17
    {"NX*", "@ ", 0},  // 18
    {"S<w>N", nullptr, 0},  // 19
    {"R~[ ]<$>O", nullptr, 19},  // 20
    {"MR*", nullptr, 0},  // 21
    {"B[VZ]R", "BVM", 0},  // 22
    {"VTO[PJj:;*]", "@ M", 0},  // 23
    {"Rs", "M", 0},  // 24
    {"VRQ", nullptr, 0},  // 25
    {"[PVY][RS]<DdKk>[bB,Cj*]", nullptr, 0},  // 26
    {"P[RS]<DdKk>[UVXY]", nullptr, 0},  // 27
    {"PSJ", nullptr, 0},  // 28
    {"a[|*]", "D", 0},  // 29
    {"p[*)]", nullptr, 0},  // 30
    {"B<?>*", "P", 0},  // 31
    {"KBV", nullptr, 0},  // 32
    {"xAB", nullptr, 0},  // 33
    {"B[OM]", nullptr, 0},  // 34
    {"C<D>B", nullptr, 0},  // 35
    {"BP", nullptr, 0},  // 36
    {"QB", nullptr, 0},  // 37
    {"PL", nullptr, 0},  // 38
    {"[ANf]<KkdD>B", nullptr, 2},  // 39
    {"B<KdD>V", nullptr, 0},  // 40
    {"T<dDA\x8E>[#?N]AN", nullptr, 0},  // 41
    {"V<TdDPAO>NA", nullptr, 0},  // 42
    {"[EV]<TdDAO>N<Hh#>N[P*]", nullptr, 0},  // 43
    {"VTN#", nullptr, 0},  // 44
    {"FE", nullptr, 0},  // 45
    {"_[AN]", nullptr, 0},  // 46
    {"N<dDKkw>_[eE]", "@$ F", 7},  // 47
    {"N<w>_A", nullptr, 0},  // 48
    {"[*T]NA[&C]AP", nullptr, 35},  // 49
    {"[,C&]NA[+&,C*]", ".@W", 0},  // 50
    {"[#N]<w>[Ee][xfXYUVC*()]", "@$W", 0},  // 51
    {"N<w>e`with`", nullptr, 0},  // 52
    {"W", nullptr, 0},  // 53
    {"N`number`", nullptr, 0},  // 54
    {"[*j,:;(\"]<D>`see`", nullptr, 0},  // 55
    {"[RSN]X`on`*", ". V", 13},  // 56
    {"ON", nullptr, 0},  // 57
    {"VAP", nullptr, 0},  // 58
    {"V<M>`most`[,*]", nullptr, 0},  // 59
    {"CTN*", nullptr, 0},  // 60
    {"NG<E>[C*]", nullptr, 0},  // 61
    {"&<AN>,G~[MOT]", "@$&", 18},  // 62
    {"NCG[,C&]", nullptr, 0},  // 63
    {"&G", nullptr, 0},  // 64
    {"G&", nullptr, 0},  // 65
    {"p~[RL]", "P", 17},  // 66
    {"[*|]p", nullptr, 0},  // 67
    {"a[|*]", "D", 0},  // 68
    {"[Ad]<Dw>P", nullptr, 24},  // 69
    {"N<w>P", nullptr, 24},  // 70
    {"[A#]DN", nullptr, 0},  // 71
    {"P[IHh$]", nullptr, 0},  // 72
    {"PN", nullptr, 0},  // 73
    {"P<{}TAOdDIHi-()>N", nullptr, 45},  // 74
    {"P<{}T\x8EOdDIHi-()>N", nullptr, 0},  // 75
    {"`middle`N", nullptr, 0},  // 76
    {"`by`[HI]~[AN]", nullptr, 43},  // 77
    {"`by`<TAOHI>N", nullptr, 0},  // 78
    {"`over`<TAdDIHOi>N", nullptr, 0},  // 79
    {"P<A>N", nullptr, 0},  // 80
    {"X<KD>`over`[PjJ*]", " $V", 0},  // 81
    {"N&NN", nullptr, 0},  // 82
    {"N<\x89-w>[AN#]", nullptr, 53},  // 83
    {"N&[OA]~N", nullptr, 0},  // 84
    {"`the`NCNP", nullptr, 0},  // 85
    {"[xyXYVgPT*]<DO>N[C&]A", nullptr, 0},  // 86
    {"A&N[;)}JP*]", nullptr, 0},  // 87
    {"[?#N]-A", "A", 0},  // 88
    {"ap", nullptr, 0},  // 89
    {"P[ia]N", nullptr, 0},  // 90
    {"aN", nullptr, 0},  // 91
    {"`most`AN", "a", 66},  // 92
    {"NdP", nullptr, 0},  // 93
    {"A<a,CD>d", nullptr, 0},  // 94
    {"d[,C][Aa]", nullptr, 0},  // 95
    {"d&", nullptr, 0},  // 96
    {"dN[*J:;,C&]", nullptr, 0},  // 97
    {"THN", nullptr, 0},  // 98
    {"T<A\x8E>`high`[PjJC,*]", "@$N", 0},  // 99
    {"[dDK][GEF]", nullptr, 0},  // 100
    {"~[N#?]#[E*]", ".N", 0},  // 101
    {"A<AO>N", nullptr, 0},  // 102
    {"NH-H", nullptr, 0},  // 103
    {"NH~-", nullptr, 58},  // 104
    {"P<T>HN", nullptr, 0},  // 105
    {"Pi", nullptr, 0},  // 106
    {"TA&AN", nullptr, 0},  // 107
    {"Q<$>V", nullptr, 64},  // 108
    {"[PV]", nullptr, 65},  // 109
    {"Q<OA>N", nullptr, 0},  // 110
    {nullptr, nullptr, 0},
};
// clang-format on
