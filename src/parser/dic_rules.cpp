#include "parser/parser.h"
int16_t CDeEnParser::ParseDicRules() { return 0; }
