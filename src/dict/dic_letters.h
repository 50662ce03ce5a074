// Letter tests and alphabet indices that the dictionary index needs. A private stand-in for the
// text foundation's character classes until those are merged; same names and rules.
#pragma once

#include <cstdint>

namespace sl::dict::letters {

int16_t isoemlower(unsigned char c);
int16_t isoemupper(unsigned char c);
int16_t isoemalpha(unsigned char c);
int16_t isruoemlower(unsigned char c);
int16_t isruoemupper(unsigned char c);
int16_t isruoemalpha(unsigned char c);
int16_t lat_oem_abc_index(unsigned char c);  // 0..42, 43 when absent
unsigned char lat_oem_index_abc(int16_t index);
int16_t ru_oem_abc_index(unsigned char c);  // 0..31, 32 when absent
unsigned char ru_oem_index_abc(int16_t index);

}  // namespace sl::dict::letters
