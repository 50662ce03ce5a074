// The kernel's side of the composed engine while the translation stages are not linked: no engine
// is ever created, so every sentence passes through untranslated.
#include "driver/deen_link.h"

#include <cstring>

namespace sl::driver {

std::int16_t open_engine(CEngine*) { return 1; }
void close_engine() {}
bool engine_exists() { return false; }
void translate_sentence(int) {}
std::int16_t parse_bullets(QUE*, std::int16_t*) { return 0; }
bool is_dictionary_word(const char*) { return false; }
void set_current_dic_handler(void*) {}
std::int16_t convert_accent(const char* a, char* b) {
  std::strcpy(b, a);
  return 0;
}

}  // namespace sl::driver
