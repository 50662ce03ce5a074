// CEngine: the application object of the console translator. It owns the settings block, the
// dictionary system, the word-replacement buffers, the list file, the sentence queues and the run's
// streams, and it carries the shell's operations: start-up and shut-down, the command line, project
// files, dictionary sets, language helpers, help and logs.
//
// Members are public: the finder, parser, generator and driver reach the object's state directly,
// as they reach the settings block through the published settings pointer (handles.h).
//
// The translation driver's operations (OpenKernel, CloseKernel, Finish, Run, OutputText,
// OutputAnsiText) are virtual. The shell library implements the share of them that start-up and
// shut-down need; the driver, which the shell library cannot link, completes them by deriving from
// CEngine and overriding these slots (calling the base first where the base does part of the work).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "platform/platform.h"
#include "text/strlex.h"
#include "words/que.h"
#include "words/word_host.h"

struct DictionarySystem;
class CListFile;
class CFindBuffer;

namespace sl {

inline constexpr std::size_t kProjectHeaderSize = 176;
inline constexpr std::size_t kProjectTitleSize = 31;
inline constexpr std::size_t kArgsLineSize = 512;     // joined command line, NUL included
inline constexpr std::size_t kOptionLineSize = 268;   // one option-file line or switch token
inline constexpr std::size_t kKernelTextSize = 2049;  // sentence, output sentence, line, prefix
inline constexpr std::size_t kKernelShortSize = 512;  // saved prefix, end string
inline constexpr std::int16_t kCodePageUtf8 = 7;       // input and output code page UTF-8
inline constexpr int kDicListEntries = 12;            // entries per dictionary list
inline constexpr int kDicListUsed = 10;               // entries a list may use
inline constexpr int kDicLists = 5;                   // base list, set A (1, 2), set B (3, 4)
// The word lists shipped beside the program; a run goes without them when they are not there.
inline constexpr char kDefaultWordList1[] = "words.not";
inline constexpr char kDefaultWordList2[] = "changes.cha";

// One entry of a dictionary list: kind or priority, and an owned copy of the path (null ends).
struct DicListEntry {
  std::uint8_t kind;
  char* path;
};

// One line of the pending paragraph (the line driver's line table).
struct LineEntry {
  std::int16_t length;  // bytes of the line including its LF
  std::int16_t first;   // offset of the first token
  std::int16_t second;  // offset of the item text after a list marker
  std::int16_t tokens;  // records the line yields in list-marker analysis
  char* text;           // into the line texts block; null in the entry after the last
};

// Set by the help switches; read by CEngine::Init and main (one program-wide flag).
extern std::int16_t g_help_flag;

}  // namespace sl

class CEngine : public WordHost {
 public:
  CEngine(int argc, char** argv);
  virtual ~CEngine();
  CEngine(const CEngine&) = delete;
  CEngine& operator=(const CEngine&) = delete;

  // ---- Life cycle ------------------------------------------------------------------------------
  // Clears the settings, applies the defaults, finds the folders, opens the dictionary system and
  // the kernel, reads the command line and resolves the input and output names; registers the
  // object. Returns the engine handle, or -1 on failure. main passes 0, 2, 0, ... 0.
  std::int16_t Open(std::int16_t a1, std::int16_t a2, std::int16_t a3, std::int16_t a4,
                    std::int16_t a5, std::int16_t a6, std::int16_t a7, std::int16_t a8,
                    std::int16_t a9, std::int16_t a10, std::int16_t a11, std::int16_t a12,
                    std::int16_t a13);
  virtual std::int16_t Init(const char* program_path, std::uint32_t start_arg2);  // nonzero: ok
  std::int16_t SetDirectories(const char* program_path);  // 1; 0 when a folder does not fit
  std::int16_t DefaultFileNames(std::int16_t flag);
  virtual void Done();
  std::int16_t Close();
  void Nop() {}
  // Sets the code page the terminal shows: 866 when Russian texts or a Russian language are in
  // use, else 850.
  void UseTerminalCodePage();

  // ---- Settings (the block, its defaults and pointers) -----------------------------------------
  sl::SettingsBlock* GetSettings() { return m_pSettings; }
  void ClearSettings() { m_pSettings->Clear(); }
  virtual std::int16_t SetDefaults();
  virtual void SetDefaultFileNames(const char* pair);
  virtual void RefreshPointers();

  // Generated accessors of the settings fields (getter and setter, or getter only). Text setters
  // return false and store nothing when the text does not fit its field; folder setters return the
  // field, or null when the text with its final separator does not fit.
#define SL_ENGINE_ACC(name, off, kind, width, def, init, access) SL_ENGINE_ACC_##access(name, kind)
#define SL_ENGINE_ACC_RW(name, kind) \
  SL_ENGINE_GET(name)                \
  auto Set##name(SL_SETTINGS_TYPE_##kind v) { return m_pSettings->Set##name(v); }
#define SL_ENGINE_ACC_RO(name, kind) SL_ENGINE_GET(name)
#define SL_ENGINE_ACC_IN(name, kind)
#define SL_ENGINE_GET(name) \
  decltype(auto) Get##name() { return m_pSettings->Get##name(); }
  SL_SETTINGS_FIELDS(SL_ENGINE_ACC)
#undef SL_ENGINE_ACC
#undef SL_ENGINE_ACC_RW
#undef SL_ENGINE_ACC_RO
#undef SL_ENGINE_ACC_IN
#undef SL_ENGINE_GET

  // Accessors that do more than copy.
  char* GetInputNamePtr() { return m_pSettings->GetInputName(); }
  char* GetOutputNamePtr() { return m_pSettings->GetOutputName(); }
  char* GetWordList1Name();
  bool SetWordList1Name(const char* name);
  char* GetPrefixListName();
  bool SetPrefixListName(const char* name);
  char* GetUserDicName();
  bool SetUserDicName(const char* name);
  void SetOpt4728And5560(std::int16_t value);
  bool SetInName(const char* name);  // null: nothing; false: too long, nothing stored
  bool SetOutName(const char* name);
  char* FormatLineInWidth(char* buffer);  // "%04d %04d"; buffer of at least 16 bytes
  char* FormatLineOutWidth(char* buffer);
  std::int16_t ParseLineInWidth(const char* text);  // 1 when two numbers were read
  std::int16_t ParseLineOutWidth(const char* text);
  const char* GetInputCodePageName();
  const char* GetOutputCodePageName();
  void SetInputCodePageByName(const char* name);
  void SetOutputCodePageByName(const char* name);
  std::int16_t SetWordWidth(std::int16_t value);
  void SetBlankRunLength(std::int16_t value);
  char* SetSelection(const char* text);
  bool SetChargeText(const char* text);
  float GetChargePerWord() { return m_pSettings->GetChargePerWord(); }
  void SetChargePerWord(float value) { m_pSettings->SetChargePerWord(value); }
  CListFile* GetOwnerListFile();

  // ---- Command line and option files -----------------------------------------------------------
  std::int16_t SetArgs();
  // The arguments as the shell gave them, each one word (empty ones dropped).
  std::int16_t SetArgWords(const std::vector<std::string>& args);
  std::int16_t SetOptions(const char* line);
  virtual std::int16_t SetOption(const char* text);
  // Reads an option file, one switch or group of names a line. 0, or the result of a line that
  // is refused (noted with the file's name and line number), or 2 (reported) for a line too long
  // or files nested too deeply, or 195 (reported) when the file cannot be read. A file already
  // read under the same first option file is passed over.
  std::int16_t ReadOptionFile(const char* name);
  // A group of plain words, split at blanks and tabs: see the list form below.
  std::int16_t SetWords(const char* text);
  // A group of plain words: every word beginning with '@' names an option file, read where it
  // stands; of the others the first is the input name (or a word list, a prefix list), the
  // second the output name.
  std::int16_t SetWords(const std::vector<std::string>& words);
  // Loads a project named as the input; reports a failed load. The load's code. An output named
  // before it stays the output.
  std::int16_t OpenInputProject(const char* name);
  std::int16_t name_too_long(const char* name);       // reports the name; 2
  std::int16_t too_many_names(const char* name);      // reports the name; 2
  std::int16_t second_input_name(const char* name);   // reports the name; 2
  std::int16_t second_output_name(const char* name);  // reports the name; 2
  // Keeps the refused switch or words, with the reason the result code gives, for the message
  // that ends a refused start-up.
  void NoteBadArgument(const char* text, std::int16_t result);
  // 1 set, 0 full or no list, -1 when an entry's priority does not read whole (nothing changed).
  std::int16_t SetDicList(const char* head, const char* list);
  // The dictionary-list form of the C switch, the text after its C: read, checked and set. The
  // switch's result.
  std::int16_t SetDicSwitch(const char* head);
  std::int16_t SetNameList(const char* list, char* target);
  // The first setting that holds a value its switch would refuse, as that switch and the reason
  // ("-LS:5000, out of range"), or empty. A project brings its values without the switches'
  // checks.
  std::string SettingOutOfRange() const;

  // ---- Project files ---------------------------------------------------------------------------
  std::int16_t OpenProject(const char* path);
  std::int16_t LoadProject(const char* path);
  // False when the body's dictionary list does not read whole (nothing of it is set).
  bool ApplyProject();
  void SetProjectNames(const char* path);
  void MakeProjectHeader(unsigned char* header, std::uint8_t kind, std::uint32_t word);
  void BuildProjectBody(std::uint8_t kind, std::uint16_t text_length, const char* list_text);
  std::int16_t SaveProject(std::uint8_t kind, std::uint32_t word, const char* path);
  std::int16_t SaveProjectAs(std::int16_t mode, const char* path, const char* output);
  std::int16_t SaveSession(std::int16_t mode);
  void MakeProjectPath(const char* name, char* path, std::size_t path_size, const char* ext);
  static std::uint16_t ProjectChecksum(const unsigned char* header);
  static bool CheckProjectChecksum(const unsigned char* header);
  std::int16_t ReloadProject();

  // ---- Dictionary sets and kernel lists --------------------------------------------------------
  std::int16_t OpenDictionaries(std::int16_t mode);
  void CloseDictionaries();
  DictionarySystem* GetDicSystem() { return m_pDicSystem; }
  char* GetDicEBuf();
  char* GetDicGBuf();
  std::int16_t AllocDicLists();
  void FreeDicLists();
  std::int16_t LoadBaseDictionaries(sl::DicListEntry* list);
  // Fills the empty places 0 and 1 with the base pair where a place digit set the list.
  void FillBasePlaces(sl::DicListEntry* list);
  std::int16_t LoadDicList(sl::DicListEntry* list, std::int16_t report);
  // The dictionaries of the run: those the current list names, those loaded, and the base
  // dictionaries of the dictionary folder that a run without a list loads.
  std::vector<std::string> DictionaryFiles();
  // "Dictionary NAME Not Loaded: REASON"; the run will refuse to translate without it.
  void ReportDictionaryNotLoaded(const char* name, const char* reason);
  std::int16_t SetDicListEntry(int index, sl::DicListEntry* list, const char* name);
  int FillDicList(int start, sl::DicListEntry* list, int queue);
  std::int16_t FillCurrentDicList(sl::DicListEntry* list);
  void RenumberDictionaries();
  void UnloadUserDictionaries();
  void SaveUserSetA();
  void SaveUserSetB();
  void RestoreUserSetA();
  void RestoreUserSetB();
  // Appends the current list as a C switch; false (nothing appended) when it would pass `size`.
  bool WriteDicListOption(char* buffer, std::size_t size);
  std::int16_t CreateFindBuffers();
  void DeleteFindBuffers();
  // Loads a word list into a buffer: the name as given, then a bare name from the dictionary
  // folder. The buffer's code (0 loaded).
  std::int16_t LoadFindBuffer(CFindBuffer* buffer, const char* name);
  CFindBuffer* GetFindBuffer0() { return m_pFindBuffer[0]; }
  CFindBuffer* GetFindBuffer1() { return m_pFindBuffer[1]; }
  void SetOutsideWordBuffer(const char* text) { m_pOutsideWordBuffer = text; }
  std::int16_t IsWordInBuffer(const char* word);

  // ---- Language and code-page helpers ----------------------------------------------------------
  char* GetLanguagePair(char* buffer = nullptr);
  void SetLanguagePair(const char* code);
  char* GetSecondPair(char* buffer = nullptr);
  void SetSecondPair(const char* code);
  char* SetPairText(const char* code);
  char* SetTargetText(const char* code);
  char* GetSourceLanguage(char* buffer);
  const char* GetSourceLanguage();
  char* GetTargetLanguage(char* buffer);
  const char* GetTargetLanguage();
  std::int16_t IsSourceLanguage(const char* code);
  std::int16_t IsTargetLanguage(const char* code);
  std::int16_t IsTextLanguage(const char* code);
  std::int16_t IsRuLanguage(const char* code = nullptr);
  std::int16_t IsEnLanguage(const char* code = nullptr);
  std::int16_t IsDeLanguage(const char* code = nullptr);
  void SetTextLanguage(const char* code);
  char* GetTextLanguage(char* buffer = nullptr);
  std::int16_t CheckWordLanguage(const char* word);
  void SetLanguageNumbers(std::int16_t n1, std::int16_t n2);

  int IsSrcAlpha(int c);
  int IsTrgAlpha(int c);
  int IsSrcLower(int c);
  int IsTrgLower(int c);
  int IsSrcUpper(int c);
  int IsTrgUpper(int c);
  int ToSrcUpper(int c);
  int ToTrgUpper(int c);
  int ToSrcLower(int c);
  int ToTrgLower(int c);
  char* StrSrcUpper(char* text);
  char* StrTrgUpper(char* text);
  char* StrSrcLower(char* text);
  char* StrTrgLower(char* text);
  char* StrSrcAnsiUpper(char* text);
  char* StrTrgAnsiUpper(char* text);
  char* StrSrcAnsiLower(char* text);
  char* StrTrgAnsiLower(char* text);

  char* AnsiToOemSrc(const char* src, char* dst);
  char* AnsiToOemTrg(const char* src, char* dst);
  char* AnsiToOemText(const char* src, char* dst);
  char* OemToAnsiSrc(const char* src, char* dst);
  char* OemToAnsiTrg(const char* src, char* dst);
  char* OemToAnsiText(const char* src, char* dst);
  char* AnsiToMacSrc(const char* src, char* dst);
  char* AnsiToMacTrg(const char* src, char* dst);
  char* MacToAnsiTrg(const char* src, char* dst);
  char* OemToMacSrc(const char* src, char* dst);
  char* OemToMacTrg(const char* src, char* dst);
  char* Koi8ToOemSrc(const char* src, char* dst);
  char* Koi8ToAnsiSrc(const char* src, char* dst);
  char* Koi8ToAnsiTrg(const char* src, char* dst);
  char* AnsiToKoi8Src(const char* src, char* dst);
  char* AnsiToKoi8Trg(const char* src, char* dst);
  char* OemToKoi8Src(const char* src, char* dst);
  char* OemToKoi8Trg(const char* src, char* dst);
  char* IsoToOemSrc(const char* src, char* dst);
  char* IsoToAnsiSrc(const char* src, char* dst);
  char* IsoToAnsiTrg(const char* src, char* dst);
  char* AnsiToIsoSrc(const char* src, char* dst);
  char* AnsiToIsoTrg(const char* src, char* dst);
  char* OemToIsoSrc(const char* src, char* dst);
  char* OemToIsoTrg(const char* src, char* dst);
  // The routers of the input and output code pages. dst holds strlen(src) + 1 bytes, except
  // that output in the UTF-8 code page (kCodePageUtf8) takes up to three bytes a character.
  // UTF-8 input counts its characters without an equivalent in m_nUnconvertedChars.
  char* ConvertInput(const char* src, char* dst);
  char* ConvertOutput(const char* src, char* dst);
  char* ConvertOutputTrg(const char* src, char* dst);
  char* AnsiOutputSrc(const char* src, char* dst);
  char* AnsiOutputTrg(const char* src, char* dst);
  char* OutputToAnsiTrg(const char* src, char* dst);

  // ---- Help, messages and run logs -------------------------------------------------------------
  // Pages a help file on the error stream; page breaks ask for a key only when m_bPagerWaits.
  std::int16_t ShowHelpFile(const char* path);
  void ShowMessage(const char* text);
  std::int16_t AskYesNo(const char* question);
  std::int16_t OpenLogFiles();
  void CloseLogFiles();
  std::int16_t WriteLog1(const char* word);
  std::int16_t WriteLog2(const char* word, char c);
  // Prints "Error N <action> file <name>: <the system's reason for err>" on the error stream.
  void ReportFileError(const char* action, const char* name, int err);
  // A write or the closing of an output of the run failed with err: reports it and marks the run
  // failed (m_bWriteFailed).
  void WriteFailed(const char* name, int err);
  // Loads the prefix list named in the settings for the run; false after a message naming it
  // and why (the run is then refused).
  bool LoadRunPrefixList();
  // Shows the message of a failure that stops start-up; main then adds nothing of its own.
  void ShowFailure(const char* text);
  // The files a run reads besides its input (dictionaries, prefix and word lists, the option
  // files read and a loaded project), each with how a message calls it. A list that is looked
  // for in the current folder and then in the dictionary folder is given with both places.
  std::vector<std::pair<std::string, std::string>> RunDataFiles();
  // The file the run reads that the stream writes into, as a message calls it ("the input file
  // in.txt"), or empty. By name (the input, or standard input when it is the input, the files of
  // RunDataFiles, and a help file about to be paged) and by what is open: every file opened for
  // reading since start-up, whatever name reached it.
  std::string ReadFileWrittenBy(std::FILE* stream, const char* help = nullptr);
  // Ends the holding of the messages of start-up: they are shown when standard error is no file
  // the run reads (`reads`, from ReadFileWrittenBy, is empty), else dropped with every later one.
  // Where a refusal is said: standard error; else standard output when it is a terminal; else
  // nowhere (null), and only the exit status tells it.
  std::FILE* SettleMessages(const std::string& reads);
  // Says where `says` points (nowhere when null) that `write` ("Output file out.txt") is `read`
  // (as ReadFileWrittenBy calls it) and so is not written; true.
  static bool RefuseWrite(std::FILE* says, const std::string& write, const std::string& read,
                          const char* outcome = "nothing was written");
  // During the run: true, after a message, when a stream the run writes (standard error,
  // standard output as the output, the output file, a log) is a file the run has read, also one
  // read since start. The run is then stopped. The base has no run: false.
  virtual bool RunWritesIntoReadFile() { return false; }
  // Whether the stream writes into a file named by a word of the command line: a refusal of the
  // command line comes before all of its names are known.
  std::string CommandLineFileWrittenBy(std::FILE* stream);

  // ---- Kernel (completed by the translation driver) --------------------------------------------
  virtual std::int16_t OpenKernel();
  virtual void CloseKernel();
  virtual std::int16_t Finish(const char* input_name, const char* output_name);
  virtual std::int16_t Run(std::int16_t ignored, const char* input_name, const char* output_name);
  virtual std::int16_t OutputText(const char* text);
  virtual std::int16_t OutputAnsiText(const char* text);
  // Lays the line table out for a new text with the paragraph size and item count in force (the
  // table is reallocated when they changed since the kernel opened). False when memory runs out.
  bool ResetText();
  // (Re)allocates the rest buffer, line table and line texts when the item count or paragraph
  // size in force differ from those they were made with. False when memory runs out.
  bool LayOutLineTable();
  void ResetStatistics();
  std::int16_t ResetAuxTable(int n);
  void FreeAuxTables();
  std::uint16_t GetAuxTableCount(int n) { return (n == 0 || n == 1) ? m_LabelTables[n].count : 0; }

  // ---- What the word model reads from the application object ----------------------------------
  label_table* LabelTable(int number) override;
  collected_list* CollectedList(int number) override;
  bool UseLabels() override { return GetAltMarks() != 0; }
  bool CollectWords() override { return GetKeepUnknown() != 0; }
  const char* CollectSelection() override { return GetSelection(); }
  const char* CollectLanguagePair() override { return GetLanguagePair(); }
  const char* SubjectList(int which) override;

  // ---- Members ---------------------------------------------------------------------------------
  int m_nArgc{};
  char** m_ppArgv{};
  char* m_pszProgramPath{};      // argv[0]
  std::uint32_t m_nStartArg2{};  // always 0
  std::int16_t m_hEngine{};      // engine handle; -1 while not registered
  CEngine* m_pOwner{};           // the object itself
  sl::SettingsBlock m_Settings{};
  sl::SettingsBlock* m_pSettings{};  // -> m_Settings; every accessor goes through it
  DictionarySystem* m_pDicSystem{};
  char* m_pUserDicName{};     // -> settings field 290
  char* m_pPrefixListName{};  // -> 550
  char* m_pWordList1Name{};   // -> 810
  char* m_pSubjectList1{};    // -> 4838
  char* m_pSubjectList2{};    // -> 5126
  CListFile* m_pListFile{};
  CFindBuffer* m_pFindBuffer[2]{};
  const char* m_pOutsideWordBuffer{};
  std::FILE* m_pInputFile{};
  std::FILE* m_pOutputFile{};
  std::FILE* m_pLogFile1{};
  std::FILE* m_pLogFile2{};
  std::string m_LogNames[2];  // names the two logs were opened under
  // Files the run made when it opened them (a new output, new logs): a run refused before it
  // goes ahead removes them again, so that a refused run leaves no file behind.
  std::vector<std::string> m_CreatedFiles;
  std::int16_t m_bWriteFailed{};  // a write or close of the output, a log or the help failed
  std::int16_t m_bInputAtEnd{};
  std::int16_t m_bOutputIsTerminal{};
  std::int16_t m_bInputFromFile{};
  std::int16_t m_bOutputToFile{};
  std::uint32_t m_nFilePosition{};
  void* m_pKernelWork{};
  std::int16_t m_nOptionResult{};
  // The refused switch and the reason, and the option file and line it stands in.
  char m_szBadArgument[2 * sl::kOptionLineSize + 64]{};
  std::int16_t m_bRefusalShown{};       // a message has said why the argument is refused
  std::int16_t m_bBadArgumentPlaced{};  // the note names the option file and line it stands in
  // The whole command line was read (a refusal stops the reading: names after it are not known
  // as names of the run, only as words of the command line).
  std::int16_t m_bArgsReadWhole{};
  // The run goes ahead: its output and logs are open. Switches met now (in-text lines and the
  // option files they name) go through the same checks as at start, and some forms are refused.
  std::int16_t m_bRunGoing{};
  // A switch line of the text was refused, or made the run write into a file it reads: the run
  // stops there and writes nothing more.
  std::int16_t m_bRunStopped{};
  // Characters of UTF-8 input without an equivalent in the internal code page, read as '?'.
  std::uint32_t m_nUnconvertedChars{};
  // The help pager breaks pages with "Press any key..." (set at start-up only when standard input
  // and the error stream, where the help goes, are terminals: someone sees it and can answer).
  std::int16_t m_bPagerWaits = 1;
  std::int16_t m_nProjectError{};
  std::int16_t m_bFailureShown{};       // a failed start-up has said why (ShowFailure)
  std::int16_t m_bDataFileNotLoaded{};  // a dictionary or list of the run was reported not loaded
  std::string m_LoadedProject;          // the project file loaded at start-up, if any
  // Option files read, by identity; a file met again while the same first option file is read
  // (a file naming itself, or named twice below it) is passed over with one message.
  struct OptionFileRead {
    std::string name;
    sl::platform::FileId id;
    int tree;  // which first option file it was read under
    bool repeat_shown;
  };
  std::vector<OptionFileRead> m_OptionFiles;
  std::vector<std::string> m_DictionariesReported;  // "Not Loaded" said for these already
  int m_nOptionTree{};
  unsigned char m_ProjectHeader[sl::kProjectHeaderSize]{};
  unsigned char* m_pProjectBody{};
  std::size_t m_nProjectBodySize{};  // bytes of the body read (without the extra NUL)
  char m_szProjectPair[5]{};
  char m_szProjectTitle[sl::kProjectTitleSize]{};
  char m_szProjectTitleRu[sl::kProjectTitleSize]{};

  // Semantic label tables: 0 the text's labels, 1 the sentence's (records null: empty table).
  label_table m_LabelTables[2]{};
  // Collected-word lists 0..4 (entries null: nothing is collected; no list is allocated here).
  collected_list m_CollectedLists[kCollectedLists]{};

  // Text state of the line driver: verbatim block, markers.
  std::int16_t m_bVerbatim{};
  std::int16_t m_bTranslitVerbatim{};
  std::int16_t m_bVerbatimWord{};
  std::int16_t m_bTranslitWord{};
  std::int16_t m_bMarker{};

  QUE m_Queues[4]{};  // the first is the sentence queue
  CStrLex m_Lex;      // picture: blank, tab, form feed, vertical tab, line feed

  // Kernel buffers (see OpenKernel / ResetText) and the line driver's counters.
  char* m_pSentenceText{};        // kKernelTextSize
  char* m_pOutputSentence{};      // kKernelTextSize
  char* m_pLineBuffer{};          // kKernelTextSize, zero-filled
  char* m_pSavedPrefix{};         // kKernelShortSize
  char* m_pEndString{};           // kKernelShortSize, zero-filled
  char* m_pLinePrefix{};          // kKernelTextSize
  char* m_pRestBuffer{};          // m_nParagraphSize bytes
  sl::LineEntry* m_pLineTable{};  // m_nMaxItems + 1 entries
  char* m_pLineTexts{};           // m_nMaxItems x m_nParagraphSize bytes
  char* m_pEndPosition{};
  std::int16_t m_nMaxItems{};       // item count the line table was laid out with
  std::int16_t m_nParagraphSize{};  // paragraph size the rest buffer and line texts have
  std::int16_t m_bContinuation{};
  std::int16_t m_nPendingLines{};
  std::int16_t m_nSentenceLines{};

  // Dictionary-set words.
  std::int16_t m_nDicListSet{};         // a list was given, the base pair is not filled in
  std::int16_t m_nDicListCount{};       // entries given by C switches so far
  std::int16_t m_bDicPlaceGiven{};      // a C switch with a place digit set one since the last load
  std::int16_t m_bDicPlacesOverBase{};  // ... into a list still empty: the base pair fills the rest
  std::int16_t m_nNameListCount{};      // subject names given so far

  // Live pointers of the settings pointer slots 246 and 250 (the slots stay zero).
  void* m_pBuffer1{};
  void* m_pBuffer2{};
};
