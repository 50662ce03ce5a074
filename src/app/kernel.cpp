// The shell's share of the translation kernel: publishing the engine, the kernel buffers and the
// line table, the label tables, the word-replacement buffers, and the base run that the driver
// completes by overriding the kernel slots.
#include <cstring>
#include <new>
#include <string>

#include "app/engine.h"
#include "app/handles.h"
#include "platform/platform.h"
#include "text/findbuf.h"
#include "text/listfile.h"
#include "text/sl_misc.h"

namespace {

// The finder cannot open without this list; checking it here lets start-up name the file.
constexpr char kFinderPrefixList[] = "prefde.pre";

constexpr std::int16_t kDefaultMaxItems = 20;
constexpr std::int16_t kDefaultParagraphSize = 3073;

char* alloc_text(std::size_t size, bool zeroed) {
  auto* p = static_cast<char*>(zeroed ? sl_misc_calloc(size, 1) : sl_misc_malloc(size));
  if (p != nullptr) p[0] = 0;
  return p;
}

// Why a list file was not loaded: what is wrong with the file, else with its content.
std::string list_failure(const char* path, std::int16_t code) {
  std::string reason = sl::platform::unreadable_reason(path);
  if (!reason.empty()) return reason;
  if (code == sl::kStatusBadFile) return "more entries than a list can hold";
  if (code == sl::kStatusNoMemory) return "no entries in it, or no memory for them";
  return std::strerror(EIO);
}

// The place a list is loaded from: the name as given when it is there, else the same name in
// the dictionary folder (as CListFile::Load and LoadFindBuffer look for it).
std::string list_place(const char* name, const char* folder) {
  if (sl::platform::exists(name) || std::strpbrk(name, "/\\") != nullptr) return name;
  return std::string(folder) + name;
}

template <typename T>
void release(T*& p) {
  sl_misc_free(p);
  p = nullptr;
}

}  // namespace

std::int16_t CEngine::OpenKernel() {
  if (sl_comm_init_kernel(this) == 0) return 0;
  set_current_word_host(this);

  CListFile prefixes(0);
  if (std::int16_t code = prefixes.Load(kFinderPrefixList, GetDictionaryDir()); code != 0) {
    const std::string path = std::string(GetDictionaryDir()) + kFinderPrefixList;
    ShowFailure(
        ("Prefix list " + path + " not loaded: " + list_failure(path.c_str(), code)).c_str());
    return 0;
  }

  if ((m_pSentenceText = alloc_text(sl::kKernelTextSize, false)) == nullptr) return 0;
  if ((m_pOutputSentence = alloc_text(sl::kKernelTextSize, false)) == nullptr) return 0;
  if ((m_pLineBuffer = alloc_text(sl::kKernelTextSize, true)) == nullptr) return 0;
  if ((m_pSavedPrefix = alloc_text(sl::kKernelShortSize, false)) == nullptr) return 0;
  if ((m_pEndString = alloc_text(sl::kKernelShortSize, true)) == nullptr) return 0;
  if ((m_pLinePrefix = alloc_text(sl::kKernelTextSize, false)) == nullptr) return 0;
  if (!LayOutLineTable()) return 0;
  if (GetAltMarks() != 0 && ResetAuxTable(0) == 0) return 0;
  return CreateFindBuffers();
}

void CEngine::CloseKernel() {
  sl_comm_free_kernel();
  // The word model must not reach a closed object through its published host.
  if (current_word_host() == this) set_current_word_host(nullptr);
  release(m_pSentenceText);
  release(m_pOutputSentence);
  release(m_pLineBuffer);
  release(m_pSavedPrefix);
  release(m_pEndString);
  release(m_pLinePrefix);
  release(m_pRestBuffer);
  release(m_pLineTable);
  release(m_pLineTexts);
  m_nMaxItems = 0;
  m_nParagraphSize = 0;
  m_pEndPosition = nullptr;
  FreeAuxTables();
  CloseLogFiles();
  DeleteFindBuffers();
}

bool CEngine::LayOutLineTable() {
  // A project may carry any values; outside their switch ranges the defaults hold.
  std::int16_t items = GetMaxItems();
  std::int16_t size = GetParagraphSize();
  if (items < 5 || items > 25) items = kDefaultMaxItems;
  if (size < 82 || size > kDefaultParagraphSize) size = kDefaultParagraphSize;
  if (m_pLineTable != nullptr && items == m_nMaxItems && size == m_nParagraphSize) return true;

  release(m_pRestBuffer);
  release(m_pLineTable);
  release(m_pLineTexts);
  m_nMaxItems = 0;
  m_nParagraphSize = 0;
  auto n = static_cast<std::size_t>(items);
  auto width = static_cast<std::size_t>(size);
  if ((m_pRestBuffer = alloc_text(width, false)) == nullptr) return false;
  m_pLineTable = static_cast<sl::LineEntry*>(sl_misc_calloc(n + 1, sizeof(sl::LineEntry)));
  if (m_pLineTable == nullptr) return false;
  if ((m_pLineTexts = alloc_text(n * width, true)) == nullptr) return false;
  m_nMaxItems = items;
  m_nParagraphSize = size;
  return true;
}

bool CEngine::ResetText() {
  if (!LayOutLineTable()) return false;
  for (int i = 0; i < m_nMaxItems; ++i) {
    sl::LineEntry& e = m_pLineTable[i];
    e = sl::LineEntry{};
    e.text =
        m_pLineTexts + static_cast<std::size_t>(i) * static_cast<std::size_t>(m_nParagraphSize);
    e.text[0] = 0;
  }
  m_pLineTable[m_nMaxItems] = sl::LineEntry{};
  m_bContinuation = m_nPendingLines = m_nSentenceLines = 0;
  m_pRestBuffer[0] = 0;
  m_pSavedPrefix[0] = 0;
  std::strcpy(m_pEndString, "\n");
  m_bVerbatim = m_bMarker = m_bVerbatimWord = 0;
  m_bTranslitVerbatim = GetLineAll();
  m_bTranslitWord = 0;
  SetNewLineMode(0);
  return ResetAuxTable(0) != 0;
}

std::int16_t CEngine::ResetAuxTable(int n) {
  if (n != 0 && n != 1) return 0;
  release(m_LabelTables[n].records);
  m_LabelTables[n].count = 0;
  if (n == 0) m_pSettings->SetAuxCount(0);
  if (GetAltMarks() == 0) return 1;
  m_LabelTables[n].records =
      static_cast<label_record*>(sl_misc_calloc(kLabelTableSlots, sizeof(label_record)));
  return m_LabelTables[n].records != nullptr ? 1 : 0;
}

void CEngine::FreeAuxTables() {
  for (label_table& t : m_LabelTables) {
    release(t.records);
    t.count = 0;
  }
}

std::int16_t CEngine::CreateFindBuffers() {
  m_pFindBuffer[0] = new (std::nothrow) CFindBuffer(0);
  m_pFindBuffer[1] = new (std::nothrow) CFindBuffer(1);
  return (m_pFindBuffer[0] != nullptr && m_pFindBuffer[1] != nullptr) ? 1 : 0;
}

void CEngine::DeleteFindBuffers() {
  delete m_pFindBuffer[0];
  delete m_pFindBuffer[1];
  m_pFindBuffer[0] = m_pFindBuffer[1] = nullptr;
}

std::int16_t CEngine::LoadFindBuffer(CFindBuffer* buffer, const char* name) {
  if (buffer == nullptr || name == nullptr || name[0] == 0) return 196;
  // A bare name is looked for in the current folder, then in the dictionary folder. A shipped
  // list that is not there is no fault; one the user or a project names, and one that is there
  // and cannot be loaded (a pipe, a device, a file too big), are named.
  std::string path = list_place(name, GetDictionaryDir());
  std::int16_t code = buffer->Load(path.c_str());
  const bool shipped = std::strcmp(name, sl::kDefaultWordList1) == 0 ||
                       std::strcmp(name, sl::kDefaultWordList2) == 0;
  if (code != 0 && (!shipped || sl::platform::exists(path.c_str()))) {
    ShowMessage(("Word list " + path + " not loaded: " + list_failure(path.c_str(), code)).c_str());
    m_bDataFileNotLoaded = 1;
  }
  return code;
}

bool CEngine::LoadRunPrefixList() {
  if (m_pListFile == nullptr) return true;
  const char* name = GetPrefixListName();
  std::int16_t code = m_pListFile->Load(name, GetDictionaryDir());
  if (code == 0) return true;
  const std::string path = list_place(name, GetDictionaryDir());
  ShowMessage(("Prefix list " + path + " not loaded: " + list_failure(path.c_str(), code)).c_str());
  m_bDataFileNotLoaded = 1;
  return false;
}

std::vector<std::pair<std::string, std::string>> CEngine::RunDataFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& path : DictionaryFiles())
    files.emplace_back("the dictionary " + path, path);
  // Lists are looked for in the current folder before the dictionary folder: a file written at
  // either place would be read by this run or the next one.
  const std::string folder = GetDictionaryDir();
  auto list = [&](const char* kind, const char* name) {
    if (name == nullptr || name[0] == 0) return;
    files.emplace_back(std::string("the ") + kind + " " + name, name);
    if (std::strpbrk(name, "/\\") == nullptr)
      files.emplace_back(std::string("the ") + kind + " " + folder + name, folder + name);
  };
  list("prefix list", kFinderPrefixList);
  list("prefix list", GetPrefixListName());
  list("word list", GetWordList1Name());
  list("word list", GetWordList2Name());
  for (const OptionFileRead& read : m_OptionFiles)
    files.emplace_back("the option file " + read.name, read.name);
  if (!m_LoadedProject.empty())
    files.emplace_back("the project " + m_LoadedProject, m_LoadedProject);
  return files;
}

std::int16_t CEngine::IsWordInBuffer(const char* word) {
  if (word == nullptr || word[0] == 0) return 0;
  if (m_pOutsideWordBuffer != nullptr)
    return sl_comm_find_word_in_buffer(m_pOutsideWordBuffer, word, 0) != nullptr ? 1 : 0;
  if (m_pFindBuffer[0] == nullptr) return 0;
  return m_pFindBuffer[0]->Find(word, 0) != nullptr ? 1 : 0;
}

// ---- The run, as far as the shell goes (the driver overrides these slots) --------------------

std::int16_t CEngine::Run(std::int16_t, const char* input_name, const char* output_name) {
  SetRunState(2);
  RefreshPointers();
  if (GetUseLogs() != 0) OpenLogFiles();
  Finish(input_name, output_name);
  return 0;
}

std::int16_t CEngine::Finish(const char*, const char*) {
  CloseLogFiles();
  return 0;
}

std::int16_t CEngine::OutputText(const char* text) {
  std::FILE* out = m_pOutputFile != nullptr ? m_pOutputFile : stdout;
  if (text != nullptr) std::fputs(text, out);
  return 0;
}

std::int16_t CEngine::OutputAnsiText(const char* text) { return OutputText(text); }

// ---- What the word model reads ----------------------------------------------------------------

label_table* CEngine::LabelTable(int number) {
  return (number == 0 || number == 1) ? &m_LabelTables[number] : nullptr;
}

collected_list* CEngine::CollectedList(int number) {
  return (number >= 0 && number < kCollectedLists) ? &m_CollectedLists[number] : nullptr;
}

const char* CEngine::SubjectList(int which) {
  if (which == 1) return m_pSettings->GetSubjectList1();
  if (which == 2) return m_pSettings->GetSubjectList2();
  return nullptr;
}
