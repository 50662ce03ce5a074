// Dictionary sets: which dictionary files the application object loads into its dictionary
// system, and the lists that name them.
#include "app/dicsets.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/options.h"
#include "dict/dicsys.h"
#include "platform/platform.h"
#include "text/sl_misc.h"
#include "text/strlex.h"

sl::DicListEntry* sl::g_dic_lists[sl::kDicLists] = {};
sl::DicListEntry* sl::g_dic_list_cursor = nullptr;

namespace {

using sl::DicListEntry;
using DictQue = QUE;

// "Dictionary %s Not Loaded" and its Russian form (code page 866).
constexpr char kNotLoaded[] = "Dictionary %s Not Loaded";
constexpr char kNotLoadedRu[] =
    "\x91\xAB\xAE\xA2\xA0\xE0\xEC %s \xAD\xA5 \xA7\xA0\xA3\xE0\xE3\xA6\xA5\xAD";

constexpr char kBaseDictionary[] = "basedeen.dic";
constexpr char kBaseGrammar[] = "baseen.dig";

// Where a dictionary of a list is: a name without a folder is one of the dictionary folder.
std::string dictionary_path(const char* name, const char* folder) {
  return std::strpbrk(name, "/\\") != nullptr ? std::string(name) : std::string(folder) + name;
}

// A queue of the dictionary system by number: 1 class, 2 Russian, 3 other, 4 and 5 the spare
// queues of the user dictionaries. Null for any other number.
DictQue* queue_by_number(DictionarySystem* system, int number) {
  if (system == nullptr) return nullptr;
  switch (number) {
    case sl::kQueueClass:
      return &system->class_queue;
    case sl::kQueueRussian:
      return &system->ru_queue;
    case sl::kQueueOther:
      return &system->other_queue;
    case sl::kQueueUser1:
      return &system->spare_queues[0];
    case sl::kQueueUser2:
      return &system->spare_queues[1];
    default:
      return nullptr;
  }
}

DicHandle* first_in(DictQue* q) {
  return q != nullptr ? static_cast<DicHandle*>(q->head) : nullptr;
}
DicHandle* next_of(DicHandle* h) { return static_cast<DicHandle*>(h->next); }

// What the dictionary reader found wrong with a file that could be opened and holds bytes.
std::string load_failure(std::uint16_t code, int err) {
  switch (code) {
    case 195:
      return std::strerror(err != 0 ? err : EIO);
    case 196:
      return "no memory";
    default:
      return "not a dictionary, or a damaged one (short, or its sizes do not fit the file)";
  }
}

}  // namespace

std::int16_t CEngine::OpenDictionaries(std::int16_t mode) {
  m_pDicSystem = CreateDictionarySystem(mode, GetLanguagePair());
  if (m_pDicSystem == nullptr) return 0;
  if (GetHostKind() == 2 && AllocDicLists() == 0) {
    DestroyDictionarySystem(m_pDicSystem);
    m_pDicSystem = nullptr;
    return 0;
  }
  return 1;
}

void CEngine::CloseDictionaries() {
  // The lists go whatever the host kind is now: a loaded project may have changed it.
  FreeDicLists();
  DestroyDictionarySystem(m_pDicSystem);
  m_pDicSystem = nullptr;
}

char* CEngine::GetDicEBuf() {
  return m_pDicSystem != nullptr ? lt_dic_get_ebuf(m_pDicSystem) : nullptr;
}

char* CEngine::GetDicGBuf() {
  return m_pDicSystem != nullptr ? lt_dic_get_gbuf(m_pDicSystem) : nullptr;
}

std::int16_t CEngine::AllocDicLists() {
  if (sl::g_dic_lists[0] != nullptr) return 1;  // another engine allocated them
  for (auto& list : sl::g_dic_lists) {
    list = static_cast<DicListEntry*>(sl_misc_calloc(sl::kDicListEntries, sizeof(DicListEntry)));
    if (list == nullptr) {
      FreeDicLists();
      return 0;
    }
  }
  sl::g_dic_list_cursor = sl::g_dic_lists[0];
  return 1;
}

void CEngine::FreeDicLists() {
  for (auto& list : sl::g_dic_lists) {
    if (list == nullptr) continue;
    for (int i = 0; i < sl::kDicListEntries; ++i) sl_misc_free(list[i].path);
    sl_misc_free(list);
    list = nullptr;
  }
  sl::g_dic_list_cursor = nullptr;
}

std::int16_t CEngine::LoadBaseDictionaries(DicListEntry* list) {
  if (m_nDicListSet == 0) {
    DicListEntry* base = sl::g_dic_lists[0];
    if (base != nullptr) {
      SetDicListEntry(0, base, kBaseDictionary);
      SetDicListEntry(1, base, kBaseGrammar);
      base[1].kind = 1;
    }
    LoadDicList(nullptr, 1);
  } else {
    FillBasePlaces(list);
    LoadDicList(list, 1);
  }
  RenumberDictionaries();
  m_nNameListCount = 0;
  return 1;
}

void CEngine::FillBasePlaces(DicListEntry* list) {
  // Places set into the list of start-up are places of the base pair's list.
  DicListEntry* entries = list != nullptr ? list : sl::g_dic_list_cursor;
  for (int i = 0; m_bDicPlacesOverBase != 0 && entries != nullptr && i < 2; ++i) {
    if (entries[i].path != nullptr) continue;
    entries[i].path = sl_misc_strdup(
        (std::string(GetDictionaryDir()) + (i == 0 ? kBaseDictionary : kBaseGrammar)).c_str());
    entries[i].kind = static_cast<std::uint8_t>(i);
  }
}

std::int16_t CEngine::LoadDicList(DicListEntry* list, std::int16_t report) {
  if (list == nullptr) list = sl::g_dic_list_cursor;
  std::int16_t result = 0;
  int i = 0;
  for (; list != nullptr && i < sl::kDicListUsed && list[i].path != nullptr; ++i) {
    std::string full = dictionary_path(list[i].path, GetDictionaryDir());
    // A pipe or a device in a dictionary's place would keep start-up waiting for ever.
    std::string reason = sl::platform::unreadable_reason(full.c_str());
    if (reason.empty()) {
      if (dic_load(m_pDicSystem, static_cast<std::uint8_t>(i + 1), full.c_str(), list[i].kind) !=
          nullptr)
        continue;
      reason = load_failure(sl_dict_dic_errno(), sl_dict_errno());
    }
    if (report != 0) ReportDictionaryNotLoaded(full.c_str(), reason.c_str());
    result = 1;
  }
  // A place of the list left empty ends it: the dictionaries named after it, after any number of
  // empty places, are not loaded either, and the user learns why.
  for (int j = i + 1; report != 0 && list != nullptr && j < sl::kDicListUsed; ++j) {
    if (list[j].path == nullptr) continue;
    ReportDictionaryNotLoaded(
        list[j].path,
        ("no dictionary at place " + std::to_string(i) + " of the list before it").c_str());
    result = 1;
  }
  m_nDicListSet = 0;
  m_nDicListCount = 0;
  m_bDicPlaceGiven = m_bDicPlacesOverBase = 0;
  return result;
}

std::vector<std::string> CEngine::DictionaryFiles() {
  std::vector<std::string> files;
  const DicListEntry* list = sl::g_dic_list_cursor;
  for (int i = 0; list != nullptr && i < sl::kDicListUsed; ++i) {
    if (list[i].path == nullptr) continue;
    files.push_back(dictionary_path(list[i].path, GetDictionaryDir()));
  }
  if (m_pDicSystem != nullptr) {
    for (auto* h = static_cast<DicHandle*>(m_pDicSystem->all_queue.head); h != nullptr;
         h = static_cast<DicHandle*>(h->next2))
      if (h->path != nullptr) files.emplace_back(h->path);
  }
  // A list or a project may name other dictionaries; the base ones stay those of the next run.
  for (const char* name : {kBaseDictionary, kBaseGrammar})
    files.push_back(std::string(GetDictionaryDir()) + name);
  return files;
}

void CEngine::ReportDictionaryNotLoaded(const char* name, const char* reason) {
  m_bDataFileNotLoaded = 1;
  // A project's list is loaded when the project is read and again with the base dictionaries.
  const std::string said = std::string(name) + '\n' + reason;
  for (const std::string& earlier : m_DictionariesReported)
    if (earlier == said) return;
  m_DictionariesReported.push_back(said);
  const char* format = GetRuMessages() != 0 ? kNotLoadedRu : kNotLoaded;
  std::string message(format);
  message.replace(message.find("%s"), 2, name);
  ShowMessage((message + ": " + reason).c_str());
}

std::int16_t CEngine::SetDicListEntry(int index, DicListEntry* list, const char* name) {
  if (list == nullptr || index < 0 || index >= sl::kDicListUsed)
    return static_cast<std::int16_t>(index);
  DicListEntry& entry = list[index];
  if (entry.path != nullptr) {
    dic_unload(m_pDicSystem, entry.path, 0);
    sl_misc_free(entry.path);
  }
  entry.path = sl_misc_strdup((std::string(GetDictionaryDir()) + name).c_str());
  sl_misc_free(list[index + 1].path);
  list[index + 1].path = nullptr;
  return static_cast<std::int16_t>(index);
}

int CEngine::FillDicList(int start, DicListEntry* list, int queue) {
  int index = start;
  if (list == nullptr) return index;
  for (DicHandle* h = first_in(queue_by_number(m_pDicSystem, queue));
       h != nullptr && index < sl::kDicListUsed; h = next_of(h), ++index) {
    sl_misc_free(list[index].path);
    list[index].path = sl_misc_strdup(h->path);
    list[index].kind = h->mode;
  }
  if (index < sl::kDicListEntries) {
    sl_misc_free(list[index].path);
    list[index].path = nullptr;
  }
  return index;
}

std::int16_t CEngine::FillCurrentDicList(DicListEntry* list) {
  std::int16_t mode = GetTextMode();
  if (mode != 0 && mode != 'X') return 0;
  if (list == nullptr) list = sl::g_dic_list_cursor;
  int next = FillDicList(0, list, sl::kQueueClass);
  char first = GetLanguagePair()[0];
  bool latin = first == 'E' || first == 'D' || first == 'P' || first == 'F';
  FillDicList(next, list, latin ? sl::kQueueRussian : sl::kQueueOther);
  return 0;
}

void CEngine::RenumberDictionaries() {
  auto number = [](DicHandle* h, int n) {
    h->prio = static_cast<std::uint8_t>(n);
    h->id = static_cast<std::int16_t>(n);
  };
  for (int queue : {sl::kQueueUser1, sl::kQueueUser2}) {
    int n = 1;
    for (DicHandle* h = first_in(queue_by_number(m_pDicSystem, queue)); h != nullptr;
         h = next_of(h))
      number(h, n++);
  }
  int n = 1;
  for (int queue : {sl::kQueueClass, sl::kQueueRussian, sl::kQueueOther})
    for (DicHandle* h = first_in(queue_by_number(m_pDicSystem, queue)); h != nullptr;
         h = next_of(h))
      number(h, n++);
}

void CEngine::UnloadUserDictionaries() {
  for (int queue : {sl::kQueueUser1, sl::kQueueUser2}) {
    DictQue* q = queue_by_number(m_pDicSystem, queue);
    if (q == nullptr) continue;
    for (DicHandle* h = first_in(q); h != nullptr;) {
      DicHandle* next = next_of(h);
      dic_unload(m_pDicSystem, h->path, 0);
      h = next;
    }
    initque(q);
  }
}

void CEngine::SaveUserSetA() {
  FillDicList(0, sl::g_dic_lists[1], sl::kQueueUser1);
  FillDicList(0, sl::g_dic_lists[2], sl::kQueueUser2);
}

void CEngine::SaveUserSetB() {
  FillDicList(0, sl::g_dic_lists[3], sl::kQueueUser1);
  FillDicList(0, sl::g_dic_lists[4], sl::kQueueUser2);
}

void CEngine::RestoreUserSetA() {
  UnloadUserDictionaries();
  if (sl::g_dic_lists[2] != nullptr) LoadDicList(sl::g_dic_lists[2], 1);
  if (sl::g_dic_lists[1] != nullptr) LoadDicList(sl::g_dic_lists[1], 1);
}

void CEngine::RestoreUserSetB() {
  UnloadUserDictionaries();
  if (sl::g_dic_lists[4] != nullptr) LoadDicList(sl::g_dic_lists[4], 1);
  if (sl::g_dic_lists[3] != nullptr) LoadDicList(sl::g_dic_lists[3], 1);
}

std::int16_t CEngine::SetDicList(const char* head, const char* list) {
  DicListEntry* entries = sl::g_dic_list_cursor;
  if (list == nullptr || head == nullptr || entries == nullptr) return 0;
  auto release = [&](DicListEntry& entry) {
    if (entry.path == nullptr) return;
    dic_unload(m_pDicSystem, entry.path, 0);
    sl_misc_free(entry.path);
    entry.path = nullptr;
  };
  // A list with an entry that does not read whole changes nothing: a priority read half (or
  // wrapped into a byte) would load a dictionary other than the one asked for.
  if (!sl::dictionary_list_reads_whole(list)) return -1;
  bool one = head[0] >= '0' && head[0] <= '9';
  int index;
  if (!one) {
    if (m_nDicListCount == 0) {
      // A whole list replaces the places set before it, and what they asked of the base pair.
      for (int i = 0; i < sl::kDicListEntries; ++i) release(entries[i]);
      m_bDicPlaceGiven = m_bDicPlacesOverBase = 0;
    }
    index = m_nDicListCount;
  } else {
    index = head[0] - '0';
    if (m_nDicListCount == 0 && entries[0].path == nullptr) m_bDicPlacesOverBase = 1;
    m_bDicPlaceGiven = 1;
  }

  CStrLex lex(";, \t)");
  char name[sl::kOptionLineSize];
  const char* p = lex.First(list, name);
  for (; p != nullptr && index < sl::kDicListUsed; p = lex.Next(name)) {
    if (lex.LastLen() >= static_cast<short>(sizeof name)) continue;  // longer than any path we keep
    release(entries[index]);
    std::uint8_t priority = 0;
    if (char* colon = std::strrchr(name, ':'); colon != nullptr) {
      sl::read_dictionary_priority(colon + 1, &priority);
      *colon = 0;
    }
    entries[index].kind = priority;
    entries[index].path = sl_misc_strdup(name);
    if (one) break;
    if (entries[index].path != nullptr) {
      release(entries[index + 1]);
      ++m_nDicListCount;
    }
    index = m_nDicListCount;
  }
  // A list that fills the last place is whole; one with a name left over is not.
  if (p != nullptr && !one) return 0;
  m_nDicListSet = 1;
  return 1;
}

std::int16_t CEngine::SetDicSwitch(const char* head) {
  sl::DictionarySwitch parts{};
  const std::int16_t read = sl::read_dictionary_switch(head, &parts);
  auto refuse = [this](const std::string& why) -> std::int16_t {
    m_bRefusalShown = 1;
    ShowMessage(why.c_str());
    return 2;
  };
  if (read == sl::kUnknownPair)
    return refuse("No language pair: " + std::string(parts.list, parts.word) +
                  " (DEEN, ENDE, ENRU or RUEN; a dictionary name joined to -C holds a '.')");
  if (read != 0) return read;
  const int names = sl::count_dictionary_names(parts.list);
  // A name the list would not take is refused rather than dropped unseen.
  if (parts.place != 0 && names > 1)
    return refuse(std::string("One dictionary name after a place digit: ") + parts.list);
  if (parts.place == 0 && m_bDicPlaceGiven != 0)
    return refuse(std::string("A dictionary list after a place digit would replace that place; "
                              "give the list first: ") +
                  parts.list);
  if (parts.place == 0 && m_nDicListCount + names > sl::kDicListUsed)
    return refuse("More than " + std::to_string(sl::kDicListUsed) +
                  " dictionaries in the list: " + parts.list);
  const char place[2] = {parts.place, 0};
  return SetDicList(parts.place != 0 ? place : head, parts.list) < 0 ? 2 : 0;
}

bool CEngine::WriteDicListOption(char* buffer, std::size_t size) {
  DicListEntry* entries = sl::g_dic_list_cursor;
  std::string pair = GetLanguagePair();
  for (char& c : pair)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::string text;
  // Every place that names a dictionary: a list set by place (-C2) may leave places before it
  // empty, and a project written without the names after them would run without them.
  for (int i = 0; entries != nullptr && i < sl::kDicListUsed; ++i) {
    if (entries[i].path == nullptr) continue;
    if (text.empty())
      text += "\n-C" + pair + " ";
    else
      text += ";";
    text += std::string(entries[i].path) + ":" + std::to_string(entries[i].kind);
  }
  std::size_t used = strnlen(buffer, size);
  if (used + text.size() >= size) return false;
  std::memcpy(buffer + used, text.c_str(), text.size() + 1);
  return true;
}
