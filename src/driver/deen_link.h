// What the kernel asks of the one composed translation engine. The engine is created when the
// kernel opens and deleted when it closes; while there is none, sentences are tokenized and
// composed but not translated.
#pragma once

#include <cstdint>

#include "words/que.h"

class CEngine;

namespace sl::driver {

// Creates the engine and opens its three stages for the application object. 1 when all opened;
// 0 otherwise, leaving what was made for close_engine.
std::int16_t open_engine(CEngine* owner);
// Closes and deletes the engine; nothing when there is none.
void close_engine();
bool engine_exists();

// Runs the engine over the sentence queue of the application object.
void translate_sentence(int end_char);
// List-marker analysis of a line queue (0 without an engine).
std::int16_t parse_bullets(QUE* line, std::int16_t* offset);
// True when the word is an entry of the engine's dictionary queue.
bool is_dictionary_word(const char* word);
void set_current_dic_handler(void* handler);
std::int16_t convert_accent(const char* a, char* b);

}  // namespace sl::driver
