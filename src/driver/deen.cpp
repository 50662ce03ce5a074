// The composed engine and the kernel's link to it.
#include "driver/deen.h"

#include <new>

#include "app/engine.h"
#include "app/handles.h"
#include "dict/dicsys.h"
#include "driver/deen_link.h"

// The one engine every sl::driver function below works on; it is null until open_engine allocates
// it, and null again after close_engine.
CDeEnEngine* g_pDeEnEngine = nullptr;

CDeEnEngine::CDeEnEngine() = default;

CDeEnEngine::~CDeEnEngine() = default;

std::int16_t CDeEnEngine::OpenEngine(CEngine* engine) {
  // Reopening first closes all three stages, so a second OpenEngine always starts from closed
  // stages.
  if (m_bOpen != 0) CloseEngine();
  m_bOpen = 0;
  // && short-circuits: the parser opens only if the generator did, and the finder only if the
  // parser did; a stage that opened stays open when a later one fails.
  if (OpenGener(engine) != 0 && OpenParser(engine) != 0 && OpenFinder(engine) != 0) m_bOpen = 1;
  return m_bOpen;
}

// Closes the stages in the reverse of the opening order and then clears the open flag.
void CDeEnEngine::CloseEngine() {
  CloseFinder();
  CloseParser();
  CloseGener();
  m_bOpen = 0;
}

void CDeEnEngine::Translate(short a, short b) {
  // Without a settings object the parser runs; the choice is read once, so the same value governs
  // both the parse step and the steps after Generate.
  const bool parse = settings_ == nullptr || settings_->GetSkipParser() == 0;
  FindWords(b, nullptr);
  FindWordsw(b, nullptr);
  KeepHyphenatedWords();
  if (parse) Parse(a, 0);
  Generate(b);
  // With parsing, segments are reordered and word forms produced; without it, the stored forms are
  // dropped instead.
  if (parse) {
    ReorderSegments();
    PostGenerate();
  } else {
    DropStoredForms();
  }
}

in_word* CDeEnEngine::_FindWord(short mode, in_word* word, in_word** previous) {
  return FindWord(mode, word, previous);
}

in_word* CDeEnEngine::_FindWordw(short mode, in_word* word, in_word** previous) {
  return FindWordw(mode, word, previous);
}

short CDeEnEngine::_ParseBullets(QUE* const line, short* offset) {
  return ParseBullets(line, offset);
}

namespace sl::driver {

std::int16_t open_engine(CEngine* owner) {
  // With nothrow new, a failed allocation leaves null, which is reported as 0; an engine that
  // already exists is reused and reopened.
  if (g_pDeEnEngine == nullptr) g_pDeEnEngine = new (std::nothrow) CDeEnEngine;
  if (g_pDeEnEngine == nullptr) return 0;
  return g_pDeEnEngine->OpenEngine(owner);
}

void close_engine() {
  if (g_pDeEnEngine == nullptr) return;
  g_pDeEnEngine->CloseEngine();
  delete g_pDeEnEngine;
  g_pDeEnEngine = nullptr;
}

bool engine_exists() { return g_pDeEnEngine != nullptr; }

void translate_sentence(int end_char) {
  // Does nothing when there is no engine or its stages are not all open; the end character is
  // narrowed to short.
  if (g_pDeEnEngine != nullptr && g_pDeEnEngine->IsOpen() != 0)
    g_pDeEnEngine->Translate(static_cast<short>(end_char), 0);
}

std::int16_t parse_bullets(QUE* line, std::int16_t* offset) {
  // 0 stands for no list-marker result when there is no open engine.
  if (g_pDeEnEngine == nullptr || g_pDeEnEngine->IsOpen() == 0) return 0;
  return g_pDeEnEngine->_ParseBullets(line, offset);
}

bool is_dictionary_word(const char* word) {
  DictionarySystem* system = sl_comm_dicsys();
  // A null or empty word, or no dictionary system, is answered false before dic_find is reached.
  if (system == nullptr || word == nullptr || word[0] == 0) return false;
  return dic_find(system, &system->class_queue, word, 0) != nullptr;
}

void set_current_dic_handler(void* handler) {
  if (g_pDeEnEngine != nullptr) g_pDeEnEngine->SetCurrentDicHandler(handler);
}

std::int16_t convert_accent(const char* a, char* b) {
  // Without an engine the output becomes an empty string and 0 is returned, so b needs room for at
  // least one byte.
  if (g_pDeEnEngine == nullptr) {
    b[0] = 0;
    return 0;
  }
  return g_pDeEnEngine->ConvertAccent(a, b);
}

}  // namespace sl::driver
