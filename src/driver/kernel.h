// The translation kernel of the application object: the run over an input file or the console, the
// line driver with its in-text markers and sentence splitting, the sentence tokenizer, the output
// composer and line layout, the output writers, the banner and the statistics line.
//
// CKernel completes CEngine: the shell library cannot link the translation stages, so the driver
// derives from the application object and takes over its kernel slots (OpenKernel, CloseKernel,
// Finish, Run, OutputText, OutputAnsiText). `main` creates a CKernel.
//
// Text arguments are NUL-terminated bytes in the internal code page unless said otherwise.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "words/in_word.h"
#include "words/que.h"

namespace sl {

// Capacity of the tokenizer's token copy and of one piece of sentence text handed to the engine.
inline constexpr std::size_t kSentenceTextSize = kKernelTextSize;

// The statistics text (ANSI code page) from the counters and switches of the block, ending in
// two line feeds; `russian` picks the Russian wording. The found count never goes below zero.
std::string format_statistics(const SettingsBlock& settings, bool russian);

}  // namespace sl

class CKernel : public CEngine {
 public:
  CKernel(int argc, char** argv);
  ~CKernel() override;

  // ---- Kernel open and close ------------------------------------------------------------------
  // Publishes the object, creates and opens the composed engine, then the buffers of the base.
  // 1 on success, 0 on any failure; what was made stays until CloseKernel.
  std::int16_t OpenKernel() override;
  // Closes and deletes the composed engine, then frees every kernel buffer. Safe to repeat.
  void CloseKernel() override;

  // Forwarders to the composed engine (0 or -1 when there is none).
  void SetCurrentDicHandler(void* handler);
  std::int16_t ConvertAccent(const char* a, char* b);
  std::int16_t GetParadigm(std::int16_t a, std::int16_t b, const char* c, std::int16_t d,
                           std::int16_t e, char* f);
  std::int16_t ParseBullets(QUE* line, std::int16_t* offset);
  std::int16_t GetZero() { return 0; }

  // ---- Run, input and output ------------------------------------------------------------------
  // The whole run: 1 when a file it would write is the one it reads (refused before anything is
  // opened); -1 when the input or the output cannot be opened, or a read, write or close of them
  // or of a log failed; else 0.
  std::int16_t Run(std::int16_t ignored, const char* input_name, const char* output_name) override;
  bool RunWritesIntoReadFile() override;
  std::int16_t Finish(const char* input_name, const char* output_name) override;
  std::int16_t TranslateFile(std::int16_t mode);
  std::int16_t TranslateConsole();
  // 0, or -1 after "Error N opening file X: reason" on the error stream. A folder is not opened.
  std::int16_t OpenOutput(const char* name);
  std::int16_t OpenInput(const char* name, std::int16_t ignored = 0);
  void PutOutput(const char* text);
  void PutOutputFile(const char* text);
  std::int16_t OutputText(const char* text) override;
  std::int16_t OutputAnsiText(const char* text) override;
  std::int16_t OutputSentence(std::int16_t mode, std::int16_t with_end, const char* end_string,
                              std::int16_t line_count);
  void EchoSource(std::int16_t with_end, std::int16_t line_count);
  void OutputTranslation(const char* end_string, std::int16_t line_count);
  // The whole composed sentence, spill and output sentence; both are emptied.
  std::string TakeComposedSentence();

  // Input checks no run calls; kept for hosts that ask.
  std::int16_t CheckInputCodePage(const char* text);
  std::int16_t CheckTextLanguage(const char* text);
  std::int16_t ChooseDirectionByWord(const char* word);
  std::int16_t GetField6411() { return m_nField6411; }

  // ---- Lines, in-text markers and sentence splitting -------------------------------------------
  // One input line ending in LF (length in bytes with the LF). 2 when a line was written, else
  // the last translation result or 0.
  std::int16_t TranslateText(char* line, std::int16_t length, std::int16_t mode);
  std::int16_t TranslateBuffer(const char* ignored, std::int16_t mode, std::int16_t result);
  std::int16_t TranslateAndWrite(std::int16_t mode, std::int16_t line_count, int end_char);
  // The character that ends the first sentence of text, or null; end_string (kKernelShortSize
  // bytes) receives the characters that end it.
  char* FindSentenceEnd(char* text, char* end_string);
  std::int16_t LexLine(std::int16_t length, const char* line);
  std::int16_t CheckSentenceEnd1(const char* text);
  std::int16_t CheckSentenceEnd2(const char* text);
  std::int16_t CheckSentenceEnd3(const char* start, const char* position);
  std::int16_t CheckSentenceEnd4(const char* start, const char* position);

  // ---- Sentence tokenizer ---------------------------------------------------------------------
  // Tokenizes, translates, composes and counts one sentence; always 2.
  std::int16_t TranslateSentence(const char* text, QUE* queue, int end_char, std::int16_t mode);
  // Queues the records of the text; the number of words counted. mode_char '=' is line mode.
  std::int16_t LexSentence(const char* text, QUE* queue, int mode_char);
  in_word* EnqueueToken(QUE* queue, const char* token, std::int16_t* counter,
                        std::int16_t position);
  // Length of the option ("-v", "--format=long") or manual reference ("locate(1)") that the
  // token starts with, when only punctuation follows it; else 0. Such a token is written exactly
  // as the source has it: renamed or translated it no longer names its thing.
  static std::size_t TechnicalLength(const char* token);
  // Queues the token whole, untranslated and not counted (class `?` for a leading "_", else `#`).
  in_word* QueuePassThrough(QUE* queue, const char* token);
  std::int16_t IsSplitPunct(const char* token);
  std::int16_t IsPunctAfter(const char* position);

  // ---- Output composer ------------------------------------------------------------------------
  // Appends the sentence of the queue to `output` (kKernelTextSize bytes, emptied by the caller).
  // A text too long for the buffer moves on to the sentence's spill on the way (nothing is
  // dropped); OutputSentence writes spill and buffer as one text.
  std::int16_t ComposeOutput(QUE* queue, char* output, std::int16_t mode);
  // Lays the sentence out over the line table; the number of lines written.
  std::int16_t PutOutputText(const char* sentence, const char* end_string, std::int16_t line_count);

  // ---- Banner and statistics ------------------------------------------------------------------
  void PrintBanner(const char* input_name, const char* output_name);
  void PrintHeaderAndStats(const char* input_name, const char* output_name);
  // Writes the statistics text into buffer (at least kStatisticsSize bytes); 1.
  std::int16_t FormatStatistics(char* buffer);
  static constexpr std::size_t kStatisticsSize = 512;

  // ---- State of the driver beside the base's members ----------------------------------------
  std::int16_t m_nSentenceFlag{};  // the sentence has an untranslated word or alternatives
  std::int16_t m_nOutputColumn{};  // column where the last laid-out line ended
  std::int16_t m_nField6411{};
  // Control bytes of ANSI input waiting for the next record (up to three), see LexSentence.
  char m_szPendingControls[4]{};
  in_word* m_pLastQueued{};  // last record the tokenizer queued (for trailing controls)
  // The line handed to TranslateText is a piece of a longer input line: cut before its end
  // (m_bLineCut: its LF is no line end), or going on from the piece before (m_bLineGoesOn).
  std::int16_t m_bLineCut{};
  std::int16_t m_bLineGoesOn{};
  // Per line-table entry, one bit: the entry's text is a piece of a line cut for length, so its
  // LF is no line end (a word with a hyphen there is not broken). The table has at most 26
  // entries (25 items and its end).
  std::uint32_t m_nEntryCut{};
  char m_cLastOutput{};           // last byte written to the output (0 before the first)
  std::int16_t m_bBreakPending{};  // the next output starts on a new line

 private:
  // Appends to the output sentence; when it is full, moves what it holds to the spill and goes on.
  void ComposeAppend(char* output, const char* text, std::size_t length);
  void ComposeAppend(char* output, const char* text);
  // Moves the output sentence behind the sentence's spill (the part of a long translation that
  // did not fit the buffer) and empties it.
  void SpillOutputSentence(char* output);
  // Queues a word of the tokenizer (enque_word); a text longer than a record holds is kept
  // whole beside it for the output.
  in_word* QueueWord(QUE* queue, unsigned char category, const char* text);
  // The whole source text of a word whose record holds it cut, else null.
  const char* LongText(const in_word* w) const;
  // Writes text through PutOutput in the output code page, converted as source text or as
  // target text, and first transliterated into Latin letters when `latin` and the switch say so.
  void PutConverted(const char* text, bool target, bool latin);
  // Writes a piece of a translation in the output code page; the first piece of a sentence loses
  // its leading blank and gets the line's leading part (blanks and list marker) in front.
  void WriteTranslation(std::string text);
  // Hands one piece of sentence text to TranslateSentence.
  void TranslatePiece(const char* text, int end_char, std::int16_t mode);
  // Queues a delimiter the tokenizer made; pending control bytes become its pretext.
  in_word* QueueDelimiter(QUE* queue, unsigned char ch, std::uint8_t subkind);
  // Control bytes of ANSI input are collected instead of queued: true when c was taken.
  bool TakeControlByte(unsigned char c);
  void GiveControlBytes(in_word* record);
  // Reads one line into the line buffer: CR, LF or CR LF end it, a NUL byte becomes a blank, a
  // line too long for the buffer or a line-table entry is cut in front of its last white space
  // and the rest comes as the next line (m_bCarryRestOfLine). A token too long for the buffer is read whole into m_LongToken
  // instead (m_bLongToken set, nothing in the buffer). The text's length plus one (room for the
  // LF the caller adds), 0 when the input has ended. `console` reads standard input through the
  // terminal layer.
  std::size_t ReadLine(std::FILE* in, bool console);
  // Writes the token ReadLine read whole, untranslated and unchanged but for the code pages,
  // after the text pending before it.
  void PassLongToken(std::int16_t mode);
  // Translates the line just read, its first `content` bytes kept: trailing white space is
  // dropped, an LF ends it, the characters are counted and the line converted from the input
  // code page before it goes to TranslateText.
  void TranslateReadLine(std::size_t content, std::int16_t mode);
  bool LineDriverReady() const;
  // Whether a line-table entry holds a piece of a line cut for length (see m_nEntryCut).
  void SetEntryCut(int entry, bool cut);
  bool EntryCut(int entry) const;
  // True, after a message, when standard error, or standard output as the output, is a file the
  // run reads (ReadFileWrittenBy). Ends the holding of the messages of start-up: a refusal of
  // standard error goes where SettleMessages says.
  bool StandardStreamWritesIntoReadFile(const char* outcome = "nothing was written");
  // True, after a message on standard error, when the output or a run log would be a file the
  // run reads (its input, a dictionary, a list, an option file, the project), or the output a run
  // log: the run would read back what it writes, or empty a file before reading it. By name,
  // before they are opened.
  bool WritesOverReadFile(const char* input_name, const char* output_name);
  // The same for the output and run logs once open, by what is open (ReadFileWrittenBy).
  bool WritesIntoReadFile(const char* outcome = "nothing was written");
  // A line of in-text switches: applied through the same checks as the command line; a refused
  // switch, a dictionary list that does not load, or a file read for them that the run writes
  // stops the run with the input's name and line.
  void ApplyTextSwitches(const char* text);
  // A write to the output failed: reported once, nothing more is written and the input loops stop.
  void OutputFailed();
  // The loops go on while input is left and the output takes what they write.
  bool ReadingGoesOn() const {
    return m_bInputAtEnd == 0 && m_bOutputFailed == 0 && m_bRunStopped == 0;
  }
  // True when the word, in small letters, is an entry of the dictionaries.
  bool KnownWord(const char* word);
  // A word broken after a hyphen at a line end (`held`, ending in the hyphen) joined with the
  // token on the next line. The hyphen stays when the dictionaries know the hyphenated token, or
  // when they do not know the word broken there but know both of its pieces (a hyphen between two
  // words); otherwise the hyphen only broke the word and goes.
  std::string JoinBrokenWord(const std::string& held, const std::string& next);

  std::string m_LineCarry;          // the part of an overlong input line still to be read
  bool m_bCarryRestOfLine{};        // the carry continues the line read last (not a new line)
  bool m_bPieceContinuesLine{};     // the line read last continues a line cut for length
  std::string m_LongToken;          // a token longer than a line, read whole
  bool m_bLongToken{};              // ReadLine read m_LongToken
  bool m_bLongTokenStartsLine{};    // m_LongToken stands on a new source line
  std::string m_LongTokenLead;      // the white space written before m_LongToken
  std::string m_SentenceSpill;      // composed text of this sentence beyond the output buffer
  // Records of the sentence being translated whose text was cut, with their whole text.
  std::vector<std::pair<const in_word*, std::string>> m_LongTexts;
  std::string m_LayoutRest;         // laid-out text beyond the line table, written after it
  std::string m_OutputScratch;      // conversions on the way out
  std::int16_t m_bPrefixWritten{};  // a piece of this sentence already carried the leading part
  std::int16_t m_bOutputFailed{};   // a write to the output failed; nothing more is written
  int m_nReadError{};               // errno of a failed read of the input, 0 when none
};
