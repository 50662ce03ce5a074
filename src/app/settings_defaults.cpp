// Defaults of the settings block and the object's pointers into it.
#include <ctime>

#include "app/dicsets.h"
#include "app/engine.h"
#include "text/sl_misc.h"

namespace {
constexpr char kDefaultLog1[] = "unkndeen.unw";
constexpr char kDefaultLog2[] = "unknen.ung";
}  // namespace

// Frees both buffers and zeroes their pointer slots, writes the file names and fixed texts, then
// lets ApplyListedDefaults rewrite every DEF field; KEEP fields such as the language numbers
// survive. Always returns 1.
std::int16_t CEngine::SetDefaults() {
  sl_misc_free(m_pBuffer1);
  sl_misc_free(m_pBuffer2);
  m_pBuffer1 = nullptr;
  m_pBuffer2 = nullptr;
  sl::SettingsBlock& s = *m_pSettings;
  s.put_u32(sl::SettingsBlock::kBuffer1Offset, 0);
  s.put_u32(sl::SettingsBlock::kBuffer2Offset, 0);
  s.SetSpareWord14(0);
  // A language pair already in the block is kept; only an empty one becomes "DEEN".
  if (s.GetLanguagePair()[0] == 0) s.SetLanguagePair("DEEN");
  SetDefaultFileNames(s.GetLanguagePair());
  s.SetInputName("*.*");
  s.SetOutputName("*.*");
  s.SetSpareWord13(0);
  // The name pointers point into the block's bytes, so they stay valid when the listed defaults
  // rewrite those fields afterwards.
  RefreshPointers();
  s.SetUserDicName("");
  s.SetRunMode('F');
  s.SetProjectName("");
  s.SetProgramDir("");
  s.SetDictionaryDir("");
  s.SetHelpFile("");
  s.SetStartDir("");
  s.SetTempDir("");
  s.ApplyListedDefaults();
  SetRuScreen(0);
  SetRuMessages(0);
  SetInputCodePage(0);
  SetOutputCodePage(0);
  ResetStatistics();
  return 1;
}

// The pair is ignored: every language gets the same names.
void CEngine::SetDefaultFileNames(const char* /*pair: the names are fixed*/) {
  sl::SettingsBlock& s = *m_pSettings;
  s.SetLog1Name(kDefaultLog1);
  s.SetLog2Name(kDefaultLog2);
  s.SetPrefixListName("prefdeen.pre");
  s.SetWordList1Name(sl::kDefaultWordList1);
  s.SetWordList2Name(sl::kDefaultWordList2);
  s.SetSpellList1Name("spell_de.cha");
}

void CEngine::RefreshPointers() {
  sl::SettingsBlock& s = *m_pSettings;
  m_pWordList1Name = s.GetWordList1Name();
  sl::g_dic_list_cursor = sl::g_dic_lists[0];
  // Each refresh writes the default log names back, whatever the fields held before.
  s.SetLog1Name(kDefaultLog1);
  s.SetLog2Name(kDefaultLog2);
  m_pUserDicName = s.GetUserDicName();
  m_pPrefixListName = s.GetPrefixListName();
  m_pSubjectList1 = s.GetSubjectList1();
  m_pSubjectList2 = s.GetSubjectList2();
  // The name pointers (fields 266, 270) are served by GetInputNamePtr / GetOutputNamePtr; their
  // slots in the block stay zero.
  s.SetTextLanguage(s.GetLanguagePair());
}

void CEngine::ResetStatistics() {
  sl::SettingsBlock& s = *m_pSettings;
  s.SetLineCount(0);
  s.SetOutputLineCount(0);
  s.SetCharCount(0);
  s.SetWordCount(0);
  s.SetSentenceCount(0);
  s.SetNotFoundCount(0);
  s.SetFlaggedSentenceCount(0);
  s.SetSentenceTime(0.0);
  s.SetElapsedTime(0.0);
  // The time is cut to 32 bits to fit the U32 fields, and both fields get the same instant.
  auto now = static_cast<std::uint32_t>(std::time(nullptr));
  s.SetSentenceStart(now);
  s.SetResetTime(now);
}
