#include "words/word_host.h"

namespace {
WordHost* g_current = nullptr;  // published by the application; one thread, no lock
}  // namespace

WordHost* current_word_host() { return g_current; }
void set_current_word_host(WordHost* host) { g_current = host; }
