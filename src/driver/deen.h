// The composed translation engine: one object that is at once the English generator, the parser
// and the finder, so the three stages share one set of pointers into the application object.
// Exactly one exists while the kernel is open (g_pDeEnEngine).
#pragma once

#include <cstdint>

#include "finder/finder.h"
#include "gener/gener.h"
#include "parser/parser.h"

class CDeEnEngine : public CEnGener, public CDeEnParser, public CDeFinder {
 public:
  CDeEnEngine();
  ~CDeEnEngine() override;
  CDeEnEngine(const CDeEnEngine&) = delete;
  CDeEnEngine& operator=(const CDeEnEngine&) = delete;

  // Opens generator, parser and finder in that order, each only when the one before opened.
  // 1 when all three are open; a stage that opened stays open until CloseEngine.
  std::int16_t OpenEngine(CEngine* engine);
  // Closes finder, parser and generator.
  void CloseEngine();
  // Translates the sentence queue in place: lookup, combinations, parsing (unless switched off),
  // translation choice, segment reordering and word forms. `a` is the sentence's end character.
  void Translate(short a, short b);

  in_word* _FindWord(short mode, in_word* word, in_word** previous);
  in_word* _FindWordw(short mode, in_word* word, in_word** previous);
  short _ParseBullets(QUE* const line, short* offset);
  // No paradigms are produced: -1.
  short _GetParadigm(short, short, char const*, short, short, char*) { return -1; }

  std::int16_t IsOpen() const { return m_bOpen; }

 private:
  std::int16_t m_bOpen = 0;
};

// The one composed engine of the program; null while no kernel is open.
extern CDeEnEngine* g_pDeEnEngine;
