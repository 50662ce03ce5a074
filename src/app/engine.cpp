// Life cycle of the application object: construction, Open and Init (start-up), the folders,
// the input and output names, Done and Close (shut-down).
#include "app/engine.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/handles.h"
#include "app/project.h"
#include "text/unicode_tables.h"
#include "platform/platform.h"
#include "text/findbuf.h"
#include "text/listfile.h"
#include "text/sl_misc.h"

std::int16_t sl::g_help_flag = 0;

namespace {

constexpr char kCommonTitle[] = "Common";
// "Common" in Russian, code page 866.
constexpr char kCommonTitleRu[] = "\x8E\xA1\xE9\xA8\xA9";
// Tokenizer picture of the object: blank, tab, form feed, vertical tab, line feed.
constexpr char kLexPicture[] = " \t\f\v\n";
constexpr char kProjectFileName[] = "common.pro";
constexpr char kProgramHelpFile[] = "zorvipro.hlp";

// True for a name that means the console whatever the flags say: "-" in front, or "CON" in any
// case (on this system a file named CON would be an ordinary file, never the console).
bool is_console_name(const char* name) { return name[0] == '-' || strcasecmp(name, "CON") == 0; }

// An environment variable that is set and not empty, else null.
const char* env_folder(const char* name) {
  const char* value = std::getenv(name);
  return (value != nullptr && value[0] != 0) ? value : nullptr;
}

// Opens a regular file that the command line names, once: null for a pipe or device (which would
// keep a refusal waiting), a file that cannot be read, or one opened before (`read`).
std::FILE* open_named_once(const std::string& path, std::vector<sl::platform::FileId>* read) {
  if (path.empty() || !sl::platform::is_regular_file(path.c_str())) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  sl::platform::FileId id{};
  bool seen = file == nullptr || !sl::platform::file_id(file, &id);
  for (const sl::platform::FileId& known : *read) seen = seen || known == id;
  if (seen) {
    if (file != nullptr) std::fclose(file);
    return nullptr;
  }
  read->push_back(id);
  return file;
}

// The option file that the word at w names, as the option reader takes it: "@name", "-I@name",
// "-I@:name", "-I@=name", or "-I@" with the name as the next word; empty when it names none.
std::string option_file_named(const std::vector<std::string>& words, std::size_t w) {
  const std::string& word = words[w];
  if (word[0] == '@') return word.substr(1);
  if (word.size() < 3 || (word[0] != '-' && word[0] != '/') || (word[1] != 'I' && word[1] != 'i') ||
      word[2] != '@')
    return {};
  std::size_t at = 3;
  if (at < word.size() && (word[at] == ':' || word[at] == '=')) ++at;
  at = word.find_first_not_of(" \t", at);
  if (at != std::string::npos) return word.substr(at);
  // A word beginning with '@' is an option file of its own, never the switch's value.
  if (w + 1 < words.size() && !words[w + 1].empty() && words[w + 1][0] != '@') return words[w + 1];
  return {};
}

// The names a project file was saved with, as words of a command line: its input, output, lists
// and dictionary folder, the file names of its user dictionaries (looked for in the program folder
// once the project has moved), and its dictionary list. Empty for a file that is no project.
std::vector<std::string> project_names(std::FILE* file) {
  std::vector<unsigned char> bytes(sl::kProjectHeaderSize + sl::kBodySettingsOffset +
                                   sl::kSettingsSize + 0x10000);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  const std::size_t block = sl::kProjectHeaderSize + sl::kBodySettingsOffset;
  if (bytes.size() < block + sl::kSettingsSize ||
      std::memcmp(bytes.data(), sl::kProjectMagic, sl::kProjectMagicLength) != 0)
    return {};
  const sl::SettingsBlock saved = sl::read_stored_settings(bytes.data() + block);
  std::vector<std::string> names = {saved.GetInputName(),      saved.GetOutputName(),
                                    saved.GetPrefixListName(), saved.GetWordList1Name(),
                                    saved.GetWordList2Name(),  saved.GetUserDicName(),
                                    saved.GetAuxFileName(),    saved.GetDictionaryDir()};
  for (const char* moved : {saved.GetUserDicName(), saved.GetAuxFileName()})
    names.emplace_back(GetFileName(moved) != nullptr ? GetFileName(moved) : moved);
  std::string list(reinterpret_cast<const char*>(bytes.data()) + block + sl::kSettingsSize,
                   bytes.size() - block - sl::kSettingsSize);
  list.resize(std::strlen(list.c_str()));
  for (std::size_t at = list.find_first_not_of(" \t\r\n"); at != std::string::npos;) {
    const std::size_t end = list.find_first_of(" \t\r\n", at);
    names.push_back(list.substr(at, end - at));
    at = end == std::string::npos ? end : list.find_first_not_of(" \t\r\n", end);
  }
  std::erase_if(names, [](const std::string& name) { return name.empty(); });
  return names;
}

}  // namespace

CEngine::CEngine(int argc, char** argv)
    : m_nArgc(argc),
      m_ppArgv(argv),
      m_pszProgramPath(argc > 0 && argv != nullptr ? argv[0] : nullptr),
      m_nStartArg2(0),
      m_hEngine(-1),
      m_pOwner(this),
      m_pSettings(&m_Settings) {
  for (QUE& q : m_Queues) initque(&q);
}

CEngine::~CEngine() {
  // A start-up that failed half-way leaves nothing behind either.
  Done();
  const char* start = m_Settings.GetStartDir();
  if (start[0] != 0 && chdir(start) != 0) {
    // The start folder is gone; there is nothing better to return to.
  }
}

std::int16_t CEngine::Open(std::int16_t a1, std::int16_t a2, std::int16_t a3, std::int16_t a4,
                           std::int16_t a5, std::int16_t a6, std::int16_t, std::int16_t,
                           std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                           std::int16_t a13) {
  ClearSettings();
  SetHostKind(a2);
  SetTextMode(a3);
  SetStartArg1(a1);
  SetStartArg4(a4);
  if (a5 != 0 || a6 != 0) {
    SetLanguageNumbers(a5, a6);
    SetLanguagePair("");
  }
  // A failed start-up has said why, unless standard error is a file the run reads.
  if (Init(m_pszProgramPath, m_nStartArg2) == 0) {
    SettleMessages(ReadFileWrittenBy(stderr));
    Done();
    return -1;
  }
  m_hEngine = SetSLEngine(this, static_cast<std::uint8_t>(a2));
  if (m_hEngine == -1) {
    SettleMessages(ReadFileWrittenBy(stderr));
    Done();
    return -1;
  }
  SetSpareWord4(0);
  SetSpareWord5(0);
  SetSaveLine(0);
  SetSpareWord6(0);
  SetSpareWord7(0);
  SetSpareWord10(0);
  SetSpareWord11(0);
  SetRunState(0);
  SetSpareWord2(0);
  SetSpareWord8(0);
  SetSpareWord9(0);
  SetStartArg13(a13);
  return m_hEngine;
}

std::string CEngine::ReadFileWrittenBy(std::FILE* stream, const char* help) {
  // Names first: the message then says what kind of file it is.
  if (m_bInputFromFile != 0 && sl::platform::same_file(stream, GetInputName()))
    return std::string("the input file ") + GetInputName();
  if (m_bInputFromFile == 0 && sl::platform::same_file(stream, stdin)) return "the standard input";
  const std::vector<std::pair<std::string, std::string>> data = RunDataFiles();
  for (const auto& [label, path] : data)
    if (sl::platform::same_file(stream, path.c_str())) return label;
  if (help != nullptr && sl::platform::same_file(stream, help))
    return std::string("the help file ") + help;
  // What is open: a file read at start-up from a folder changed since, or one a name reaches
  // only once it is open (/proc/self/fd/5).
  const std::string read = sl::platform::read_file_on(::fileno(stream));
  if (read.empty()) return m_bArgsReadWhole != 0 ? std::string() : CommandLineFileWrittenBy(stream);
  for (const auto& [label, path] : data)
    if (path == read) return label;
  return "the file " + read + " that the run reads";
}

std::string CEngine::CommandLineFileWrittenBy(std::FILE* stream) {
  std::vector<std::string> words;
  for (int i = 1; i < m_nArgc && m_ppArgv != nullptr; ++i)
    words.emplace_back(m_ppArgv[i] != nullptr ? m_ppArgv[i] : "");
  std::vector<std::string> names;
  // The words of an option file or a project named count as the command line's: a file named in
  // one, however deep, is read by the run. Each file is read once, so that files naming each
  // other end.
  std::vector<sl::platform::FileId> projects_read, option_files_read;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const std::string word = words[w];  // a copy: an option file read below adds words
    // The word as a name, and the names it may hold: after '@', '<', '>', or a first '#' or '+',
    // and a switch's value (-I:in.txt, -I@opts, -O out.txt is a word of its own).
    std::vector<std::string> held = {word};
    const std::size_t lead = word.find_first_not_of("@<>#+");
    if (lead != std::string::npos && lead > 0) held.push_back(word.substr(lead));
    if (word.size() > 2 && (word[0] == '-' || word[0] == '/')) {
      held.push_back(word.substr(2));
      held.push_back(word.substr(3));
      if (const std::size_t sep = word.find_first_of(":="); sep != std::string::npos)
        held.push_back(word.substr(sep + 1));
    }
    // A dictionary list: names between ';' or ',', each perhaps with ":priority".
    for (std::size_t h = 0, held_count = held.size(); h < held_count; ++h) {
      const std::string value = held[h];
      for (std::size_t at = 0; at <= value.size();) {
        std::size_t end = value.find_first_of(";,", at);
        if (end == std::string::npos) end = value.size();
        const std::string piece = value.substr(at, end - at);
        if (piece.size() != value.size()) held.push_back(piece);
        if (const std::size_t colon = piece.rfind(':'); colon != std::string::npos && colon > 0)
          held.push_back(piece.substr(0, colon));
        at = end + 1;
      }
    }
    // A project named anywhere brings the names it was saved with.
    for (const std::string& name : held) {
      if (!sl::is_project_path(name.c_str())) continue;
      if (std::FILE* project = open_named_once(name, &projects_read); project != nullptr) {
        for (std::string& saved : project_names(project)) words.push_back(std::move(saved));
        std::fclose(project);
      }
    }
    if (std::FILE* file = open_named_once(option_file_named(words, w), &option_files_read);
        file != nullptr) {
      char line[sl::kOptionLineSize];
      while (std::fgets(line, sizeof line, file) != nullptr) {
        if (line[0] == '*') continue;
        for (char* p = std::strtok(line, " \t\r\n"); p != nullptr;
             p = std::strtok(nullptr, " \t\r\n"))
          words.emplace_back(p);
      }
      std::fclose(file);
    }
    names.insert(names.end(), held.begin(), held.end());
  }
  // A name without a folder may be read from the dictionary folder, or from one the command line
  // names further on (-D).
  std::vector<std::string> folders = {GetDictionaryDir()};
  for (const std::string& name : names) {
    struct stat st;
    if (!name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      folders.push_back(name.back() == '/' ? name : name + '/');
  }
  for (const std::string& name : names) {
    if (name.empty()) continue;
    if (sl::platform::same_file(stream, name.c_str()))
      return "the file " + name + " named on the command line";
    if (name.find('/') != std::string::npos) continue;
    for (const std::string& folder : folders)
      if (sl::platform::same_file(stream, (folder + name).c_str()))
        return "the file " + folder + name + " named on the command line";
  }
  return {};
}

std::FILE* CEngine::SettleMessages(const std::string& reads) {
  sl::platform::settle_error_stream(reads.empty());
  if (reads.empty()) return stderr;
  return sl::platform::is_terminal(stdout) ? stdout : nullptr;
}

bool CEngine::RefuseWrite(std::FILE* says, const std::string& write, const std::string& read,
                          const char* outcome) {
  if (says != nullptr)
    sl::platform::console_printf(says, "%s is %s; %s\n", write.c_str(), read.c_str(), outcome);
  return true;
}

std::int16_t CEngine::Init(const char* program_path, std::uint32_t) {
  m_pListFile = nullptr;
  m_pFindBuffer[0] = m_pFindBuffer[1] = nullptr;
  m_pOutsideWordBuffer = nullptr;
  m_nDicListSet = m_nDicListCount = m_nNameListCount = 0;
  m_pInputFile = m_pOutputFile = m_pLogFile1 = m_pLogFile2 = nullptr;
  m_bInputAtEnd = m_bOutputIsTerminal = m_bInputFromFile = m_bOutputToFile = 0;
  m_nFilePosition = 0;
  m_nOptionResult = 0;
  m_szBadArgument[0] = 0;
  m_bRefusalShown = 0;
  m_bBadArgumentPlaced = 0;
  m_bArgsReadWhole = 0;
  m_bRunGoing = 0;
  m_bRunStopped = 0;
  // The help goes to the error stream: only a reader of that terminal sees the prompt.
  m_bPagerWaits =
      sl::platform::is_terminal(stdin) && sl::platform::is_terminal(stderr) ? 1 : 0;
  m_nProjectError = 0;
  m_bFailureShown = 0;
  m_bDataFileNotLoaded = 0;
  sl::platform::forget_read_files();
  m_LoadedProject.clear();
  m_OptionFiles.clear();
  m_DictionariesReported.clear();
  m_pProjectBody = nullptr;

  GetLanguagePair(m_szProjectPair);
  std::strcpy(m_szProjectTitle, kCommonTitle);
  std::strcpy(m_szProjectTitleRu, kCommonTitleRu);

  m_LabelTables[0] = m_LabelTables[1] = label_table{};
  for (collected_list& list : m_CollectedLists) list = collected_list{};
  m_Lex.SetPic(kLexPicture);
  m_bVerbatim = m_bTranslitVerbatim = m_bVerbatimWord = m_bTranslitWord = m_bMarker = 0;
  for (QUE& q : m_Queues) initque(&q);
  m_bContinuation = m_nPendingLines = m_nSentenceLines = 0;
  m_pEndPosition = nullptr;

  SetDefaults();
  // The folder the kernel reports for the running program beats the program path as typed.
  std::string program_folder;
  if (program_path != nullptr) program_folder = sl::platform::program_folder(program_path);
  if (SetDirectories(program_folder.empty() ? program_path : program_folder.c_str()) == 0) return 0;
  if (OpenDictionaries(1) == 0) return 0;
  if (OpenKernel() == 0) {
    CloseDictionaries();
    return 0;
  }

  m_nOptionResult = SetArgs();
  m_bArgsReadWhole = m_nOptionResult == 0 ? 1 : 0;
  UseTerminalCodePage();
  if (m_nOptionResult != 0) {
    // The project loader or the option file reader has said what went wrong.
    if (m_nProjectError != 0 || m_bFailureShown != 0) return 0;
    // An error stream appended to a file the run reads (the input, an option file, the help
    // itself) would get the help in it: the refusal goes to a terminal on standard output then,
    // or else only the exit status tells it.
    const std::string help = std::string(GetProgramDir()) + kProgramHelpFile;
    std::FILE* says = SettleMessages(ReadFileWrittenBy(stderr, help.c_str()));
    if (says == stderr) {
      Nop();
      ShowHelpFile(help.c_str());
    }
    if (says == nullptr) return 0;
    if (m_szBadArgument[0] != 0)
      sl::platform::console_printf(says, "Bad argument: %s\n", m_szBadArgument);
    else
      sl::platform::console_write(says, "Bad argument\n");
    return 0;
  }
  if (sl::g_help_flag != 0) {
    Nop();
    std::string help = std::string(GetProgramDir()) + kProgramHelpFile;
    // The help paged into a file the run reads would change it; into the help file itself, it
    // would grow without end.
    const std::string reads = ReadFileWrittenBy(stderr, help.c_str());
    if (std::FILE* says = SettleMessages(reads); says != stderr) {
      RefuseWrite(says, "Standard error", reads);
      m_bFailureShown = 1;
      return 0;
    }
    // The help is what was asked for: a help file that cannot be shown, or an error stream that
    // does not take it (closed at start, a full disk), fails the run.
    const std::string why = sl::platform::unreadable_reason(help.c_str());
    if (!why.empty()) {
      sl::platform::console_printf(stderr, "Help file %s not shown: %s\n", help.c_str(),
                                   why.c_str());
      m_bWriteFailed = 1;
      return 1;
    }
    std::clearerr(stderr);
    ShowHelpFile(help.c_str());
    if (std::fflush(stderr) != 0 || std::ferror(stderr) != 0 ||
        sl::platform::closed_at_start(2))
      m_bWriteFailed = 1;
    return 1;
  }
  // A last line before the first leaves nothing to translate; the user meant other lines.
  const std::int32_t skip = m_pSettings->GetSkipLines();
  const std::int32_t last = m_pSettings->GetLastLine();
  const bool last_given = (m_pSettings->GetLimitsGiven() & sl::kLastLineGiven) != 0;
  if (m_pSettings->GetStartOffset() < 0 && skip > 0 && (last != 0 || last_given) && last < skip) {
    ShowFailure(("Last line " + std::to_string(static_cast<long long>(last) + 1) +
                 " is before the first line " + std::to_string(static_cast<long long>(skip) + 1) +
                 " (-LE, -LB): nothing would be translated")
                    .c_str());
    return 0;
  }
  // So does an end offset at or before the start offset.
  const std::int32_t start = m_pSettings->GetStartOffset();
  const std::int32_t end = m_pSettings->GetEndOffset();
  if (start >= 0 && end > 0 && end <= start) {
    ShowFailure(("End offset " + std::to_string(end) + " is not after the start offset " +
                 std::to_string(start) + " (-PE, -P): nothing would be translated")
                    .c_str());
    return 0;
  }
  if (GetHostKind() == 1 && GetQuiet() == 0) Nop();
  if (GetProjectName()[0] == 0) {
    std::string project = std::string(GetStartDir()) + kProjectFileName;
    if (!SetProjectName(project.c_str())) {
      ShowFailure("Start folder name too long for the project name");
      return 0;
    }
  }

  if (GetHostKind() == 2) {
    m_pListFile = new (std::nothrow) CListFile(0);
    if (m_pListFile == nullptr) return 0;
    LoadBaseDictionaries(nullptr);
    LoadFindBuffer(m_pFindBuffer[0], GetWordList1Name());
    LoadFindBuffer(m_pFindBuffer[1], GetWordList2Name());
    DefaultFileNames(1);
    if (!ResetText()) return 0;
  }

  // Output name: "-" and "CON" are the console; a name given as a file (flag set) is a file;
  // otherwise empty and "*.*" are the console too.
  char* out = GetOutputName();
  bool out_console = is_console_name(out) ||
                     (m_bOutputToFile == 0 && (out[0] == 0 || std::strcmp(out, "*.*") == 0));
  if (out_console) {
    m_bOutputIsTerminal = sl::platform::is_terminal(stdout) ? 1 : 0;
    m_pOutputFile = stdout;
    m_bOutputToFile = 0;
  } else {
    m_bOutputToFile = 1;
    SetOpt4728And5560(1);
    // One leading '>' only marks the name; a second one asks for appending.
    if (out[0] == '>') std::memmove(out, out + 1, std::strlen(out));
    if (out[0] == '>') {
      SetOutputMode('A');
      std::memmove(out, out + 1, std::strlen(out));
    }
  }

  char* in = GetInputName();
  bool in_console =
      is_console_name(in) || (m_bInputFromFile == 0 && (in[0] == 0 || std::strcmp(in, "*.*") == 0));
  if (in_console) {
    m_bInputFromFile = 0;
  } else {
    m_bInputFromFile = 1;
    if (in[0] == '<') std::memmove(in, in + 1, std::strlen(in));
  }
  return m_nOptionResult == 0 ? 1 : 0;
}

void CEngine::UseTerminalCodePage() {
  char source[3], target[3];
  bool russian = GetRuScreen() != 0 || GetRuMessages() != 0 ||
                 IsRuLanguage(GetSourceLanguage(source)) != 0 ||
                 IsRuLanguage(GetTargetLanguage(target)) != 0;
  sl::platform::set_terminal_code_page(russian ? sl::kUnicodeCp866 : sl::kUnicodeCp850);
}

std::int16_t CEngine::SetDirectories(const char* program_path) {
  char cwd[sl::kNameSize];
  if (getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = 0;  // too long or gone: relative names work
  if (SetTempDir(cwd) == nullptr) SetTempDir("");
  SetStartDir(GetTempDir());
  SetTempDir(GetStartDir());

  // Program folder: SLBIN, else the folder the program path names, else the start folder.
  const char* bin = env_folder("SLBIN");
  std::string program;
  if (bin != nullptr) {
    program = bin;
  } else if (program_path == nullptr) {
    program = GetStartDir();
  } else {
    const char* cut = std::strrchr(program_path, '/');
    if (cut == nullptr) cut = std::strrchr(program_path, '\\');
    program = cut != nullptr ? std::string(program_path, cut + 1) : std::string(GetStartDir());
  }
  if (SetProgramDir(program.c_str()) == nullptr) {
    ShowFailure(("Program folder name too long: " + program).c_str());
    return 0;
  }

  const char* lib = env_folder("SLLIB");
  if (SetDictionaryDir(lib != nullptr ? lib : GetProgramDir()) == nullptr) {
    ShowFailure((std::string("Dictionary folder name too long (SLLIB): ") + lib).c_str());
    return 0;
  }
  const char* tmp = env_folder("SLTMP");
  if (tmp != nullptr && SetTempDir(tmp) == nullptr) {
    ShowFailure((std::string("Temporary folder name too long (SLTMP): ") + tmp).c_str());
    return 0;
  }

  std::string help =
      std::string(GetProgramDir()) + (GetRuScreen() == 0 ? "zorvieng.hlp" : "zorvi.hlp");
  if (!SetHelpFile(help.c_str())) {
    ShowFailure(("Help file name too long: " + help).c_str());
    return 0;
  }
  if (GetProjectName()[0] == 0) {
    std::string project = std::string(GetProgramDir()) + kProjectFileName;
    if (!SetProjectName(project.c_str())) {
      ShowFailure(("Project file name too long: " + project).c_str());
      return 0;
    }
  }
  return 1;
}

std::int16_t CEngine::DefaultFileNames(std::int16_t flag) {
  if (flag == 0) return 1;
  for (char* name : {GetInputName(), GetOutputName()}) {
    if (std::strcmp(name, "-") == 0 || std::strpbrk(name, "*?") != nullptr)
      std::strcpy(name, "CON");
  }
  return 1;
}

void CEngine::Done() {
  CloseDictionaries();
  m_pDicSystem = nullptr;
  sl_misc_free(m_pBuffer1);
  sl_misc_free(m_pBuffer2);
  m_pBuffer1 = m_pBuffer2 = nullptr;
  CloseKernel();
  delete m_pListFile;
  m_pListFile = nullptr;
}

std::int16_t CEngine::Close() {
  Done();
  if (m_hEngine != -1) FreeEngineHandler(static_cast<std::uint16_t>(m_hEngine));
  m_hEngine = -1;
  return 0;
}
