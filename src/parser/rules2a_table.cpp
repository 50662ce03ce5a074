// The second pass's first table, over the words of the sentence.
// Each row is {pattern, codes, action} and its number; a row with neither codes nor an action
// matches without changing anything.
#include "parser/later_passes.h"

// clang-format off
const parse_rule rules2a[] = {
    {"\"NV\"", "\"NN", 0},  // 0
    {",N,[TP]", nullptr, 1},  // 1
    {"~[ ],D,", nullptr, 4},  // 2
    {"[IH][NZ]Z", ".NN", 13},  // 3
    {"[NR]<wcCP&>[NR]<Dd>[vzVEhue]", "@$@$Y", 0},  // 4
    {"[dI]AV", nullptr, 0},  // 5
    {"[XPp]`those`P", ". ", 0},  // 6
    {"E`low`P", nullptr, 0},  // 7
    {"[NRS]E", nullptr, 0},  // 8
    {"TNVY", "@AN", 0},  // 9
    {"`does`[Veu]", nullptr, 0},  // 10
    {"`do`[Veu]", nullptr, 0},  // 11
    {"`did`[Veu]", nullptr, 0},  // 12
    {"[HI]`k`", nullptr, 0},  // 13
    {"SXg", nullptr, 0},  // 14
    {"ZZD", nullptr, 0},  // 15
    {"`to`[Vue]", nullptr, 0},  // 16
    {"[XVue]`empty`", nullptr, 0},  // 17
    {"X<DdKk>[VugG][PQ]", "@$N", 0},  // 18
    {"OZ", nullptr, 0},  // 19
    {"[Y\x93]B", nullptr, 9},  // 20
    {"`and`", nullptr, 0},  // 21
    {"[VEue]`back`", nullptr, 0},  // 22
    {"PZZ", nullptr, 0},  // 23
    {"X`smart`", nullptr, 0},  // 24
    {"X<DdKk>V", nullptr, 0},  // 25
    {"`smart`N", nullptr, 0},  // 26
    {"L[SO]A", nullptr, 0},  // 27
    {"[IH]VNV", nullptr, 0},  // 28
    {"[ZV]S", nullptr, 0},  // 29
    {"[TOSXY]NN", nullptr, 0},  // 30
    {"h[,*]", nullptr, 7},  // 31
    {"PA", nullptr, 10},  // 32
    {"PA", "@K", 0},  // 33
    {"[XY]<dDKk>[VEueh]", "@$F", 17},  // 34
    {"[XY]<dDKk>[VEueh]", nullptr, 20},  // 35
    {"`i`[VF]", nullptr, 0},  // 36
    {"`do`[VF]", nullptr, 0},  // 37
    {"`does`[VF]", nullptr, 0},  // 38
    {"`doesn't`[VF]", nullptr, 0},  // 39
    {"`we`[VFhE]", nullptr, 0},  // 40
    {"`you`[VF]", nullptr, 0},  // 41
    {"[IH]<dKkA>N", nullptr, 41},  // 42
    {"N", nullptr, 42},  // 43
    {"[NR][VFh]", nullptr, 0},  // 44
    {"`i`[xXYU]", nullptr, 0},  // 45
    {"`he`[VxXYU]", nullptr, 0},  // 46
    {"`she`[VxXYU]", nullptr, 0},  // 47
    {"`it`[VxXYU]", nullptr, 0},  // 48
    {"`we`<FDd>[xXYU]", nullptr, 0},  // 49
    {"`you`[xXYU]", nullptr, 0},  // 50
    {"`they`[xXYU]", nullptr, 0},  // 51
    {"`to`[UXx]<kKd>V", nullptr, 0},  // 52
    {"[NA]N", nullptr, 0},  // 53
    {"[NR]<DdKkA>V", nullptr, 0},  // 54
    {"[ADd][ADd]", nullptr, 0},  // 55
    {"[NRS]<DdPXO>N", nullptr, 0},  // 56
    {"X<IH>N", nullptr, 0},  // 57
    {"[NR]<Y>h", nullptr, 0},  // 58
    {"N`of`N", nullptr, 0},  // 59
    {"X<$>[,;C]<C>SX", nullptr, 16},  // 60
    {"xY<K>U", "  ", 37},  // 61
    {"[xY]<K>U", nullptr, 0},  // 62
    {"[Ux]YE", "  V", 37},  // 63
    {"xXB", nullptr, 47},  // 64
    {",`say`,", nullptr, 0},  // 65
    {"X`all`[dDA]", nullptr, 0},  // 66
    {"X[RN]\x84", nullptr, 0},  // 67
    {"~XGCG[,*{(]", ".N&N", 0},  // 68
    {"~XG<w,Ddf>[UxXYVE]", nullptr, 0},  // 69
    {"[gQ]G", nullptr, 0},  // 70
    {"NG[,C]G", nullptr, 0},  // 71
    {"N[Ddf]G", nullptr, 0},  // 72
    {"~VAG[,C*:JPp]", nullptr, 0},  // 73
    {"[^:TOPp]<DdfA\x8E" "E>G", nullptr, 2},  // 74
    {"EZCG[P*;:]", nullptr, 0},  // 75
    {"B<\"'>Z", nullptr, 0},  // 76
    {"[bBU]<kKdD>Z", nullptr, 0},  // 77
    {"[UB]\xA2", nullptr, 0},  // 78
    {"bG", nullptr, 0},  // 79
    {"`seem`[dD]B[VXY]", nullptr, 0},  // 80
    {"X<dDK>[AdD]B[VXY]", nullptr, 0},  // 81
    {"[NZ]AB[VXY]", nullptr, 0},  // 82
    {"MZ[TO]", nullptr, 0},  // 83
    {"ZM", nullptr, 0},  // 84
    {"*<Ddfk>Z[,C]<dDK>V", "@$V", 0},  // 85
    {"[*;]YM[Eu]", nullptr, 0},  // 86
    {"NN", nullptr, 0},  // 87
    {"NN[*,&]", nullptr, 0},  // 88
    {"N<FA\xEA>N", nullptr, 0},  // 89
    {"^<Ddf>E[TO]<A\x8EN#?wIH>*", "@$V", 0},  // 90
    {"V,Z,", nullptr, 0},  // 91
    {"\x93", nullptr, 0},  // 92
    {"VSZ", nullptr, 0},  // 93
    {",T<A\x8EONPC>[UVXY]", ";", 0},  // 94
    {",CN^", nullptr, 0},  // 95
    {"p_E", "J e", 0},  // 96
    {"`as`<dD>E[,;PBd*]", nullptr, 0},  // 97
    {"J<dDK>E<Ddf>[V,CPpBd*]", nullptr, 0},  // 98
    {"J<dD>E<Ddf>[,C]AP", nullptr, 0},  // 99
    {"e<Ddf>CE", nullptr, 0},  // 100
    {"ECA", nullptr, 0},  // 101
    {",E<dD>`as`", nullptr, 0},  // 102
    {"^<Dd>E[JQP]", nullptr, 0},  // 103
    {"S[-e]", nullptr, 0},  // 104
    {"Z[&-]", nullptr, 0},  // 105
    {"[;&-]Z", nullptr, 0},  // 106
    {"G[*:;|{}()]", nullptr, 0},  // 107
    {"VG", nullptr, 0},  // 108
    {"[^TOp]<DdfA\x8E" "E>G", nullptr, 0},  // 109
    {"GJ", nullptr, 0},  // 110
    {"TN", nullptr, 0},  // 111
    {"OG", nullptr, 0},  // 112
    {"G[,C]<CA>N", nullptr, 0},  // 113
    {"RX_", nullptr, 0},  // 114
    {"[yYV]NG", nullptr, 0},  // 115
    {"V<w>G", nullptr, 0},  // 116
    {"Gg", nullptr, 0},  // 117
    {"[*;][?N]<,>GP", "..$F", 0},  // 118
    {"_", "G", 0},  // 119
    {"V<w>CT", "@$;", 0},  // 120
    {"PQ", nullptr, 0},  // 121
    {"N`where`", nullptr, 0},  // 122
    {"EZ*", nullptr, 0},  // 123
    {"Z[,C]NL", nullptr, 0},  // 124
    {"ICI", nullptr, 0},  // 125
    {"h[,C]h", nullptr, 0},  // 126
    {"kNC", nullptr, 0},  // 127
    {"[SO]C[OI]", nullptr, 0},  // 128
    {"OwAT", "@@@ ", 0},  // 129
    {"[TPVXY]A[,C]<Ddf>A", nullptr, 0},  // 130
    {"[TPVXY]\x8E[,C]<Ddf>A", nullptr, 0},  // 131
    {"~[VxX]ACO", nullptr, 0},  // 132
    {"H[,C][NZ]H", nullptr, 0},  // 133
    {"eCG[P*{(]", nullptr, 0},  // 134
    {"E`by`", nullptr, 0},  // 135
    {"EZU", nullptr, 0},  // 136
    {",JD,", nullptr, 0},  // 137
    {",SV", nullptr, 0},  // 138
    {"[\xA4_]", " ", 0},  // 139
    {"P[\x87VXYU*]", "\x8F", 0},  // 140
    {"[dAI]NVs", nullptr, 70},  // 141
    {nullptr, nullptr, 0},
};
// clang-format on
