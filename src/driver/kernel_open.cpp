// Kernel open and close: the published engine pointers, the composed engine and the buffers of
// the line driver; the members that forward to the engine or ask its dictionaries.
#include <cstring>
#include <string>

#include "driver/deen_link.h"
#include "driver/kernel.h"
#include "text/chrclass.h"

CKernel::CKernel(int argc, char** argv) : CEngine(argc, argv) {}

CKernel::~CKernel() {
  // The base destructor can no longer reach this class's slots: close the engine here.
  CloseKernel();
}

std::int16_t CKernel::OpenKernel() {
  // The base publishes the object, names a missing prefix list and lays out the buffers; the
  // engine's finder needs that list, so the engine comes after it.
  if (CEngine::OpenKernel() == 0) return 0;
  return sl::driver::open_engine(this);
}

void CKernel::CloseKernel() {
  sl::driver::close_engine();
  CEngine::CloseKernel();
  m_LineCarry.clear();
  m_LayoutRest.clear();
  m_LongToken.clear();
  m_SentenceSpill.clear();
  m_LongTexts.clear();
  m_pLastQueued = nullptr;
}

void CKernel::SetCurrentDicHandler(void* handler) { sl::driver::set_current_dic_handler(handler); }

std::int16_t CKernel::ConvertAccent(const char* a, char* b) {
  return sl::driver::convert_accent(a, b);
}

std::int16_t CKernel::GetParadigm(std::int16_t, std::int16_t, const char*, std::int16_t,
                                  std::int16_t, char*) {
  return -1;
}

std::int16_t CKernel::ParseBullets(QUE* line, std::int16_t* offset) {
  return sl::driver::parse_bullets(line, offset);
}

bool CKernel::KnownWord(const char* word) {
  // Headwords are written in small letters; a word at a sentence start is asked in them too.
  std::string small(word);
  return sl::driver::is_dictionary_word(stroemlwr(small.data()));
}

std::string CKernel::JoinBrokenWord(const std::string& held, const std::string& next) {
  std::string joined = held + next;
  if (KnownWord(joined.c_str())) return joined;  // "well-" + "known"
  // The word broken at the line end: the letters before the hyphen and the letters after it.
  auto letter = [](char c) { return isoemalpha(static_cast<unsigned char>(c)) != 0; };
  std::size_t from = held.size() - 1;
  while (from > 0 && letter(held[from - 1])) --from;
  const std::string left = held.substr(from, held.size() - 1 - from);
  std::size_t to = 0;
  while (to < next.size() && letter(next[to])) ++to;
  const std::string right = next.substr(0, to);
  // Two words joined by the hyphen stay so ("application-" + "specific"), unless the word they
  // make is known ("trans-" + "lation"); pieces that are no words are one word the typesetter
  // broke ("delim-" + "iters").
  const bool two_words = !KnownWord((left + right).c_str()) && !left.empty() && !right.empty() &&
                         KnownWord(left.c_str()) && KnownWord(right.c_str());
  if (!two_words) joined.erase(held.size() - 1, 1);
  return joined;
}
