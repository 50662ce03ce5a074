// The third table of the first rule pass, over the segment heads after grouping, in its fixed row
// order: a head carries the class of its segment, so the patterns describe the sequence of
// segments. A row is {pattern, codes, action}: action 0 applies the codes; any other action runs
// the case of that number (rules1c_cases.cpp), which may fall through to the codes. A row with
// neither changes nothing.
#include "parser/rules1.h"

// clang-format off
const parse_rule rules1c[] = {
    // rows 0-9
    {"V,NV[*;:]", "@;", 0},
    // No case: it would put subject and verb of a question the other way round, but an English
    // question has them in its own order already ("Do you know where it is?").
    {"[NR][XYUx]", nullptr, 0},
    {",`say`", "=", 0},
    {"[VEG]<N>[\xA4_]", nullptr, 26},
    {"*GN<P>,[\x89N]E", nullptr, 56},
    {"N^N^", nullptr, 0},
    {"*NEP*", nullptr, 73},
    {"*[GZ]", nullptr, 73},
    {"*<N#?P>Z<ZE>*", nullptr, 73},
    {"*BVZN*", nullptr, 74},
    // rows 10-19
    {"*GZN*", nullptr, 75},
    {"*<P,>ZS", nullptr, 76},
    {"[C;*]N\xA7", "@@D", 0},
    {"*<N>ZRU", "@$N", 0},
    {"*Z\x89", nullptr, 0},
    {"[;*]ZCV", nullptr, 0},
    {"*GRV", "@NM", 0},
    {"`provided`[SRN][XVYU\x87]", nullptr, 0},
    {"`providing`R", nullptr, 0},
    {"g<#?N\x89M>[,C]<D>G", nullptr, 8},
    // rows 20-29
    {"[*C,;]V[NZ]<P,>G[NP]", nullptr, 8},
    {"V[NZ]<P>GN", nullptr, 9},
    {"*NGN*", nullptr, 9},
    {"[;*]<P,>NGP", nullptr, 9},
    {"XN<P,>G", nullptr, 9},
    {"X<APNG>Z[J*]", nullptr, 0},
    {"G<N>G", nullptr, 0},
    {"V<NP>\x83", nullptr, 0},
    {"V<NZP>[,C]G", nullptr, 16},
    {"[NP]<P>CG<NP>*", nullptr, 16},
    // rows 30-39
    {"*<D>GN<P>V", nullptr, 16},
    {"V<NPI>Z", nullptr, 11},
    {"BG", "PN", 0},
    {"~VB:", "@P", 0},
    {"N<P>sZ<D>[PN]", nullptr, 0},
    {"Ns<D>Y", nullptr, 0},
    {"NBVBV", "@L", 0},
    {"P,[\x89N][UXYV\x87]", nullptr, 56},
    {"VN,NCNEs", nullptr, 56},
    {"*\xA8~<;>,", nullptr, 0},
    // rows 40-49
    {"*JGNX", nullptr, 1},
    {"sPZNU", nullptr, 2},
    {"J[NZ]G[R*]", nullptr, 37},
    {"*<NP,>[GZ]<P>[UxXY\x88\x87]", nullptr, 0},
    {"*G<NCP\xA7>[UxXY\x88\x87]", "@N", 0},
    {"IZ<NP\xA7>[UxXY\x88\x87]", nullptr, 0},
    {",Z<NP>[UxXY\x88\x87]", nullptr, 0},
    {"*ZCN", nullptr, 0},
    {"[;*V]N,N,", "@@&", 0},
    {"N,CN,", nullptr, 0},
    // rows 50-59
    {"[H?#]C[H?#]", nullptr, 0},
    {"[NP]C[?#NP][:;PBJC&*]", nullptr, 0},
    {",[PN],EN,", "@@&A", 0},
    {"A[,C]<K>E<PN>*", nullptr, 0},
    {"[,C]N<P,&NC>[RfBJ_*:;]", nullptr, 0},
    {",Z,E,", nullptr, 7},
    {"*Ss[RN]VZN", nullptr, 10},
    {"[*-]Z[,C]E", nullptr, 13},
    {"Z<,>&", nullptr, 13},
    {"s<N>Z<K>[UV\x87X]", nullptr, 14},
    // rows 60-69
    {"G&", "N", 0},
    {";G", nullptr, 0},
    {"[N\x89]<,>L<kD>Z", ".$L$V", 0},
    {"^C", nullptr, 0},
    {"^V", "\xA3", 0},
    {"N<C>,[xXU]", nullptr, 0},
    {"^<$>^[xX]", ",$,", 50},
    {"\xA2X", nullptr, 48},
    {"[PV][VYxXU]", nullptr, 51},
    {"s[NR]V<N>[VYXUE]", nullptr, 51},
    // rows 70-79
    {"sVN[VYXUE]", nullptr, 51},
    {"*<G>P<Z>,[NW]", nullptr, 54},
    {"\x87<p>NCN[xXUV]", nullptr, 55},
    {"J~[ ]~<,;>R[VUx]", nullptr, 3},
    {"*P<NPF>[VU\x87XYx]", nullptr, 3},
    {"AR", nullptr, 4},
    {"V[N\x89]CZ", nullptr, 19},
    {"*\x89<Pk>Z", nullptr, 23},
    {"LEN", nullptr, 24},
    {"[(*,C]SZ", nullptr, 22},
    // rows 80-89
    {"S<dD>[SN]", "O", 59},
    // No codes and no case: they would empty "is" of "it is one of".
    {"RXI", nullptr, 0},
    {"NpEA[;*]", nullptr, 0},
    {"VR~[X&]", nullptr, 29},
    {"RUXA", nullptr, 30},
    {"UY[uE]", nullptr, 31},
    {"UXG", nullptr, 31},
    {"[EV]<s>[RMN#][VXYZ]", nullptr, 33},
    {"E[RMN#][VXY]", nullptr, 34},
    {"E[RMN#]Z<NP>*", nullptr, 34},
    // rows 90-99
    {"*NE<M>V", nullptr, 35},
    {"*ZN<Z>g", nullptr, 0},
    {"*ZpN[bB]", "@V", 0},
    {"*Z<C>[ZNG]*", nullptr, 71},
    {"*ZCZ~<V>[CJ*]", nullptr, 77},
    {"[PM]CM", nullptr, 0},
    {"MCR[NIH]", "@&M", 0},
    {"[*Jj]RC[RN]", nullptr, 0},
    {"[*Jj]ZC[RN]", nullptr, 0},
    {"W,C\x89<P>CV", nullptr, 0},
    // rows 100-102
    {"Z,C\x89<P>CV", "@&&", 0},
    {"R<N>[=:;*]", nullptr, 40},
    {"CR", nullptr, 0},
    {nullptr, nullptr, 0},
};
// clang-format on
