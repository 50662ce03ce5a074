// The final pass's segment table, over the segment heads.
// Each row is {pattern, codes, action} and its number; a row with neither codes nor an action
// matches without changing anything.
#include "parser/later_passes.h"

// clang-format off
const parse_rule rules3b[] = {
    {"*<NEPD,C>,X", nullptr, 74},  // 0
    {"N<DdFP>x", nullptr, 0},  // 1
    {"UYV", "@ ", 0},  // 2
    {"x<dDKk>Y", nullptr, 0},  // 3
    {"V[NW]E", nullptr, 0},  // 4
    {"x<KkdDl,>X", "@$ ", 0},  // 5
    {"*[OW]XB", nullptr, 0},  // 6
    {"X<KkD>dPMB", nullptr, 0},  // 7
    {"X<,DP>B", nullptr, 0},  // 8
    {"VP[NWIH]", nullptr, 0},  // 9
    {"Y,<VN>,E", " ,$,V", 3},  // 10
    {"V,N", "@;", 0},  // 11
    {"*BVN<P>R[UV]", nullptr, 0},  // 12
    {"*JN<DK>VPDV", nullptr, 0},  // 13
    {"*PgRU", nullptr, 0},  // 14
    {"V<PNC>E<PN>[bV]", "@$e", 0},  // 15
    {"N~<V>\xA3", nullptr, 73},  // 16
    {"E", nullptr, 10},  // 17
    {"`it`x<KD>d", nullptr, 0},  // 18
    {"[(:;^j*]VbV", ".f-", 26},  // 19
    {"[|(:;j*]<PKDd,C>[VX]", nullptr, 0},  // 20
    {"fV", nullptr, 0},  // 21
    {"vV", nullptr, 0},  // 22
    {"[:;*|]GNV", nullptr, 0},  // 23
    {"*[PNW]G", nullptr, 0},  // 24
    {"[:;*]G[?#]<KD>V", nullptr, 0},  // 25
    {"[PSNW]G[PN]<NP>[*J]", nullptr, 0},  // 26
    {"FG", nullptr, 0},  // 27
    {"E<PC,l>[UXV]", "e", 0},  // 28
    {"sN<P>[J*:;]", nullptr, 0},  // 29
    {"F<D>[BP]", nullptr, 0},  // 30
    {"e<D,>[BPxXYUV]", nullptr, 0},  // 31
    {"[NRS]<P>l<DV>s", nullptr, 0},  // 32
    {"*N`is`BV", "@@ U", 6},  // 33
    {"`required`[Bb)]", "A", 19},  // 34
    {"[VXY]ACA[P*]", nullptr, 0},  // 35
    {"A,<D>A&", "@&", 0},  // 36
    {"P,W", nullptr, 70},  // 37
    {"NX<KD>N", nullptr, 0},  // 38
    {"LX<KD>[AN]", nullptr, 0},  // 39
    {"[SR]<dDK>v", "M", 31},  // 40
    {"d[VE]", nullptr, 0},  // 41
    {"\xA3" "E", nullptr, 0},  // 42
    {"QV<$>E", nullptr, 0},  // 43
    {"[WN]<Lk>E", nullptr, 0},  // 44
    {"NEs", nullptr, 0},  // 45
    {"LVN<,>E", nullptr, 0},  // 46
    {"[*Jj;:]<,CP>[\x89NiIW?S]<PAD>E", nullptr, 21},  // 47
    {"[*Jj;:][\x89NiIW?S],<PAD>,E", nullptr, 0},  // 48
    {"[Jj*t;][#?N\x89]<NP,>E", nullptr, 0},  // 49
    {"=[\x89N]E", nullptr, 0},  // 50
    {"=E[WN\x89]", nullptr, 0},  // 51
    {"V<PFNM,>C<D>E", nullptr, 0},  // 52
    {"[gGEeFV]<NSMD>P", nullptr, 0},  // 53
    {"[gGEeFV]PP", nullptr, 0},  // 54
    {"PP", nullptr, 0},  // 55
    {"VN", nullptr, 0},  // 56
    {"VN", nullptr, 0},  // 57
    {"D[RNB][VUY]", nullptr, 0},  // 58
    {"J~<|JQ>[VUXYxy]", nullptr, 87},  // 59
    {"J~<|JQ>\x83", nullptr, 0},  // 60
    {"[bB]V<NP>[C,]<KDbB>V", nullptr, 0},  // 61
    {"~[bBL]V~<jJUbB|=^\xA3>[C,]<KD>V", nullptr, 7},  // 62
    {"~[bBL]V<P>[C,]<KD>V", nullptr, 0},  // 63
    {",<dDK>V<P>,<CKD>V", nullptr, 0},  // 64
    {"e<D>[pJ]", nullptr, 0},  // 65
    {"`if`[NR]`were`", nullptr, 61},  // 66
    {"W[,C]N,", nullptr, 0},  // 67
    {"P[,C]NJ", nullptr, 0},  // 68
    {"EP", nullptr, 0},  // 69
    {"J<ryV>NR", nullptr, 0},  // 70
    {"NMv<P>[UVXY]", nullptr, 0},  // 71
    {"[sJ*][WN]R[UVY]", nullptr, 0},  // 72
    {"X[PWN]R[UVY]", nullptr, 0},  // 73
    {"NV", nullptr, 0},  // 74
    {"V[NP]<P>R", nullptr, 0},  // 75
    {"N<w>m", nullptr, 0},  // 76
    {"[VXY]N[N#][UVXY]", nullptr, 0},  // 77
    {"[VXY]N(<$>)[N#][UVXY]", nullptr, 42},  // 78
    {"[VEeFGg][WNR]<KD>[UVXY^]", nullptr, 0},  // 79
    {"V[WNR](<$>)[UVXY^]", nullptr, 0},  // 80
    {"V<K>V", nullptr, 0},  // 81
    {"[VeEFGg]s[NWI#RMr]<KD>[UVXYxy]", nullptr, 0},  // 82
    {"s[NWI#R]<KD>[UVXY]", nullptr, 0},  // 83
    {"L[RN]<$>p", nullptr, 0},  // 84
    {"L<m\x83>Np", nullptr, 0},  // 85
    {"[Qq][RN\x89N]V<$>\x8F", nullptr, 95},  // 86
    {"V*", nullptr, 46},  // 87
    {"[AD][Bb]V", nullptr, 0},  // 88
    {"\x83V", nullptr, 0},  // 89
    {"[pL][NWIORS]<IKU>V", nullptr, 0},  // 90
    {"VN<P>[,C]V", nullptr, 0},  // 91
    {"[UV]<b>V", nullptr, 0},  // 92
    {"V<N>bV", nullptr, 0},  // 93
    {"V<dDAK,\"'>[*Bp|-j;XgG]", nullptr, 50},  // 94
    {"V<dDK>J", nullptr, 0},  // 95
    {"V[,C]V", nullptr, 0},  // 96
    {"bV<DNP>Xd*", nullptr, 0},  // 97
    {"[X\x83]<KD>d", nullptr, 0},  // 98
    {"~Uk<DWNRSMP>[xXYVU\x83GgEe]", nullptr, 53},  // 99
    {"UK", nullptr, 0},  // 100
    {"U<KkD,>V", nullptr, 0},  // 101
    {"[XYVU]k", nullptr, 0},  // 102
    {"[Bb]V", nullptr, 0},  // 103
    {"VD", nullptr, 0},  // 104
    {"[VG]MAB", nullptr, 68},  // 105
    {"VM~V", nullptr, 63},  // 106
    {"[Ee]", nullptr, 0},  // 107
    {"L<U>V<PNM>[UVXYx]", nullptr, 0},  // 108
    {"V[VYxXU]", nullptr, 0},  // 109
    {"*N<PFN>,U", nullptr, 79},  // 110
    {",\x89<$>,X", nullptr, 79},  // 111
    {"[\x89?],[XV]", nullptr, 0},  // 112
    {"-V", nullptr, 79},  // 113
    {"~[Bb]V<$>j[NR]V", nullptr, 77},  // 114
    {"`if`\x81<$>V", nullptr, 80},  // 115
    {"~[Bb]V<$>J[NR]V", nullptr, 0},  // 116
    {"J<$>j<$>V", nullptr, 0},  // 117
    {"[GEV]<NP>[dD]", nullptr, 0},  // 118
    {"K<$>D", nullptr, 91},  // 119
    {"\x8B", "O", 0},  // 120
    {nullptr, nullptr, 0},
};
// clang-format on
