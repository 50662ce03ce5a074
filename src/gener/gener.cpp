// The generator's frame. Binding to the engine and the two walks over the sentence queue
// follow once the engine, entry and dictionary interfaces are in place; until then the frame
// is closed and its walks do nothing.
#include "gener/gener.h"

#include <cstring>

CGener::CGener(const char* language) {
  if (language != nullptr) std::strncpy(language_, language, sizeof language_ - 1);
  std::memcpy(class_text_, " .", 3);
  std::memcpy(blank_text_, "  ", 3);
}

CGener::~CGener() = default;

short CGener::OpenGener(CEngine*) { return open_; }
void CGener::CloseGener() { open_ = 0; }
void CGener::Generate(short) {}
void CGener::PostGenerate() {}
void CGener::MakeWordForm(in_word*) {}
void CGener::GenerateHWord(in_word*) {}
short CGener::WantAlternatives() { return 0; }
short CGener::ChooseTranslation(in_word*, uint32_t) { return 0; }
short CGener::SplitTranslation(in_word*, short) { return 0; }

CEnGener::CEnGener() : CGener("EN") {}
CEnGener::~CEnGener() = default;
short CEnGener::WantAlternatives() { return 1; }
short CEnGener::ChooseTranslation(in_word*, uint32_t) { return 0; }
short CEnGener::SplitTranslation(in_word*, short) { return 0; }
short CEnGener::SetTargetClass(in_word*, in_word*, short, unsigned char, short, unsigned char) {
  return 0;
}
