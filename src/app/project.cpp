// Project files: load, apply and save the settings block with its dictionary list.
#include "app/project.h"

#include <fcntl.h>
#include <strings.h>

#include <cstring>
#include <string>

#include "app/dicsets.h"
#include "app/engine.h"
#include "app/options.h"
#include "dict/dicsys.h"
#include "text/chrclass.h"
#include "text/endian.h"
#include "text/findbuf.h"
#include "text/sl_misc.h"

std::uint8_t sl::g_project_save_kind = 0;
std::uint32_t sl::g_project_save_word = 0;
char sl::g_project_banner[sl::kProjectBannerField] = {};

namespace {

using sl::SettingsBlock;

// Length of the folder part of a path (up to and including its last separator).
std::size_t folder_length(const char* path) {
  const char* name = GetFileName(path);
  return name != nullptr ? static_cast<std::size_t>(name - path) : 0;
}

// Upper-cases the file-name part of a path (OEM case); folders keep their case, which matters on
// a case-sensitive file system.
void upper_file_name(char* path) { stroemupr(path + folder_length(path)); }

// Copies a bounded, possibly unterminated header text into dst (dst_size bytes, NUL-terminated).
void copy_field(char* dst, std::size_t dst_size, const unsigned char* src, std::size_t field) {
  std::size_t n =
      strnlen(reinterpret_cast<const char*>(src), field < dst_size ? field : dst_size - 1);
  std::memcpy(dst, src, n);
  dst[n] = 0;
}

bool read_all(int fd, void* buffer, std::size_t size) {
  auto* p = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    int n = sl_misc_file_read(fd, p, static_cast<unsigned>(size));
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool write_all(int fd, const void* buffer, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(buffer);
  while (size > 0) {
    int n = sl_misc_file_write(fd, p, static_cast<unsigned>(size));
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Ends a failed load or save: the body buffer is freed, the file (when open) closed and code kept
// as the project error. Returns code.
std::int16_t project_failed(CEngine& engine, int fd, std::int16_t code) {
  sl_misc_free(engine.m_pProjectBody);
  engine.m_pProjectBody = nullptr;
  if (fd >= 0) sl_misc_file_close(fd);
  engine.m_nProjectError = code;
  return code;
}

// Fields the running program set for itself at start-up: the start-up arguments, the run-state
// words, the folders found from the program path, the current folder and the environment, and the
// statistics counters with the times they are measured from. A project carries those of the
// program that saved it, which say nothing about this run (a run would count the time since the
// save as its own); a stored host kind other than the stand-alone translator's would leave the run
// without its line table.
struct RunningField {
  std::size_t offset;
  std::size_t width;
};
// The statistics counters and their times lie together, from LineCount to ElapsedTime.
constexpr std::size_t kStatisticsWidth = SettingsBlock::kElapsedTimeOffset +
                                         SettingsBlock::kElapsedTimeSize -
                                         SettingsBlock::kLineCountOffset;
constexpr RunningField kRunningFields[] = {
    {SettingsBlock::kStartArg1Offset, SettingsBlock::kStartArg1Size},
    {SettingsBlock::kHostKindOffset, SettingsBlock::kHostKindSize},
    {SettingsBlock::kRunStateOffset, SettingsBlock::kRunStateSize},
    {SettingsBlock::kSpareWord2Offset, SettingsBlock::kSpareWord2Size},
    {SettingsBlock::kSpareWord4Offset, SettingsBlock::kSpareWord4Size},
    {SettingsBlock::kSpareWord6Offset, SettingsBlock::kSpareWord6Size},
    {SettingsBlock::kSpareWord7Offset, SettingsBlock::kSpareWord7Size},
    {SettingsBlock::kSpareWord8Offset, SettingsBlock::kSpareWord8Size},
    {SettingsBlock::kStartArg4Offset, SettingsBlock::kStartArg4Size},
    {SettingsBlock::kStartArg13Offset, SettingsBlock::kStartArg13Size},
    {SettingsBlock::kSpareWord9Offset, SettingsBlock::kSpareWord9Size},
    {SettingsBlock::kSpareWord10Offset, SettingsBlock::kSpareWord10Size},
    {SettingsBlock::kSpareWord11Offset, SettingsBlock::kSpareWord11Size},
    {SettingsBlock::kProgramDirOffset, SettingsBlock::kProgramDirSize},
    {SettingsBlock::kHelpFileOffset, SettingsBlock::kHelpFileSize},
    {SettingsBlock::kStartDirOffset, SettingsBlock::kStartDirSize},
    {SettingsBlock::kTempDirOffset, SettingsBlock::kTempDirSize},
    {SettingsBlock::kLineCountOffset, kStatisticsWidth},
};

}  // namespace

bool sl::is_project_path(const char* path) {
  const char* ext = path != nullptr ? std::strrchr(path, '.') : nullptr;
  return ext != nullptr && strcasecmp(ext + 1, "PRO") == 0;
}

sl::SettingsBlock sl::read_stored_settings(const unsigned char* bytes) {
  SettingsBlock stored;
  std::memcpy(stored.bytes, bytes, kSettingsSize);
  for (const auto& f : kSettingsFields)
    if (f.kind == FieldKind::TEXT || f.kind == FieldKind::DIR)
      stored.bytes[f.offset + f.width - 1] = 0;
  return stored;
}

std::int16_t CEngine::OpenProject(const char* path) {
  if (!sl::is_project_path(path)) return 0;
  if (path != GetProjectName() && !SetProjectName(path)) {
    m_nProjectError = 195;
    return 195;
  }
  std::int16_t code = LoadProject(GetProjectName());
  if (code == 0) {
    // A project that names no dictionary leaves them as a command line without -C does: the
    // base pair, or a list given before it. A run without dictionaries would be a bare copy.
    bool named = false;
    for (int i = 0; sl::g_dic_list_cursor != nullptr && i < sl::kDicListUsed; ++i)
      named = named || sl::g_dic_list_cursor[i].path != nullptr;
    // A place set before it (-C2) is a place of the base pair's list, as at start-up.
    if (named) FillBasePlaces(nullptr);
    LoadDicList(nullptr, 1);
    m_nDicListSet = named ? 1 : 0;
    LoadFindBuffer(m_pFindBuffer[0], GetWordList1Name());
    LoadFindBuffer(m_pFindBuffer[1], GetWordList2Name());
  }
  return code;
}

std::int16_t CEngine::LoadProject(const char* given) {
  // The path may be the settings' own project name, which applying the body replaces; the names
  // derived after that follow the file actually read.
  const std::string loaded = given != nullptr ? given : "";
  const char* path = loaded.c_str();
  m_nProjectError = 0;
  sl_misc_free(m_pProjectBody);
  m_pProjectBody = nullptr;
  int fd = sl_misc_file_open(path, O_RDONLY);
  auto fail = [&](std::int16_t code) { return project_failed(*this, fd, code); };
  if (fd < 0) return fail(195);
  long length = sl_misc_file_lseek(fd, 0, SEEK_END);
  if (length < 0 || sl_misc_file_lseek(fd, 0, SEEK_SET) != 0) return fail(195);

  unsigned char header[sl::kProjectHeaderSize];
  if (!read_all(fd, header, sizeof header)) return fail(202);
  if (std::memcmp(header, sl::kProjectMagic, sl::kProjectMagicLength) != 0) return fail(202);
  if (sl::read_u16le(header + sl::kProjectVersionOffset) != sl::kProjectVersion) return fail(205);
  std::memcpy(m_ProjectHeader, header, sizeof header);

  copy_field(m_szProjectTitle, sizeof m_szProjectTitle, header + sl::kProjectTitleOffset,
             sl::kProjectTitleField);
  copy_field(m_szProjectTitleRu, sizeof m_szProjectTitleRu, header + sl::kProjectTitleRuOffset,
             sl::kProjectTitleField);
  if (sl::g_project_save_word == 0) {
    sl::g_project_save_word = sl::read_u32le(header + sl::kProjectWordOffset);
    sl::g_project_save_kind = header[sl::kProjectKindOffset];
    copy_field(sl::g_project_banner, sizeof sl::g_project_banner, header + sl::kProjectBannerOffset,
               sl::kProjectBannerField);
  }
  if (std::strchr(path, '.') == nullptr) {
    sl_misc_file_close(fd);
    return 0;
  }

  // The body must hold at least its fixed fields and the whole settings block.
  long body = length - static_cast<long>(sl::kProjectHeaderSize);
  if (body < static_cast<long>(sl::kBodySettingsOffset + sl::kSettingsSize)) return fail(202);
  m_pProjectBody =
      static_cast<unsigned char*>(sl_misc_calloc(static_cast<std::size_t>(body) + 1, 1));
  if (m_pProjectBody == nullptr) return fail(196);
  if (!read_all(fd, m_pProjectBody, static_cast<std::size_t>(body))) return fail(202);
  m_nProjectBodySize = static_cast<std::size_t>(body);

  if (!ApplyProject()) return fail(202);
  SetProjectNames(path);
  sl::write_u16le(m_pProjectBody, 0);
  sl_misc_free(m_pProjectBody);
  m_pProjectBody = nullptr;
  m_nProjectBodySize = 0;
  sl_misc_file_close(fd);
  return 0;
}

bool CEngine::ApplyProject() {
  unsigned char* body = m_pProjectBody;
  if (body == nullptr || sl::read_u16le(body) != sl::kProjectBodyMark) return true;
  SettingsBlock stored = sl::read_stored_settings(body + sl::kBodySettingsOffset);
  const std::string current = GetProjectName();

  // The project has moved when its file name is the same but its folder is not.
  std::string base;
  const char* stored_name = stored.GetProjectName();
  std::size_t cur_folder = folder_length(current.c_str());
  std::size_t old_folder = folder_length(stored_name);
  bool moved =
      strcasecmp(current.c_str() + cur_folder, stored_name + old_folder) == 0 &&
      (cur_folder != old_folder || std::strncmp(current.c_str(), stored_name, cur_folder) != 0);
  if (moved) base = GetProgramDir();

  stored.SetSpareWord5(0);
  stored.put_u32(SettingsBlock::kBuffer1Offset, 0);
  stored.put_u32(SettingsBlock::kBuffer2Offset, 0);
  // The dictionary list: "\n-C<pair> <list>" behind the block (NUL-terminated by the zeroed
  // extra byte of the body buffer). One that does not read whole refuses the project before
  // anything of it is applied.
  const char* text =
      reinterpret_cast<const char*>(body + sl::kBodySettingsOffset + sl::kSettingsSize);
  const char* end = reinterpret_cast<const char*>(body + m_nProjectBodySize);
  if (text > end) text = end;
  const char* list_switch = std::strstr(text, "-C");
  const char* list = nullptr;
  if (list_switch != nullptr) {
    list = list_switch + 2 + strnlen(list_switch + 2, 4);
    if (*list == ' ') ++list;
    if (!sl::dictionary_list_reads_whole(list)) return false;
  }
  for (const RunningField& f : kRunningFields)
    std::memcpy(stored.bytes + f.offset, m_pSettings->bytes + f.offset, f.width);
  std::memcpy(m_pSettings->bytes, stored.bytes, sl::kSettingsSize);

  if (moved) {
    SetDirectories(base.c_str());
    SetProjectName(current.c_str());
    for (char* name : {m_pSettings->GetUserDicName(), m_pSettings->GetAuxFileName()}) {
      if (name[0] == 0) continue;
      std::string moved_name = base + GetFileName(name);
      if (moved_name.size() < sl::kNameSize) std::strcpy(name, moved_name.c_str());
    }
  }
  m_nFilePosition = sl::read_u32le(body + sl::kBodyPositionOffset);
  RefreshPointers();
  m_pSettings->SetSpareWord13(0);

  if (const char* c = list_switch; c != nullptr) {
    char pair[5] = {};
    char first = c[2];
    if (first == 'R' || first == 'E' || first == 'D' || first == 'F' || first == 'P')
      std::memcpy(pair, c + 2, strnlen(c + 2, 4));
    else
      GetLanguagePair(pair);
    m_nDicListCount = 0;
    SetDicList(pair, list);
  }
  if (m_pDicSystem != nullptr) clr_dic_que(m_pDicSystem);

  if (GetSaveLine() != 0 && m_pLineBuffer != nullptr) {
    const char* line = text + std::strlen(text) + 1;
    std::size_t n = line < end ? strnlen(line, static_cast<std::size_t>(end - line)) : 0;
    if (n >= sl::kKernelTextSize) n = sl::kKernelTextSize - 1;
    std::memcpy(m_pLineBuffer, line, n);
    m_pLineBuffer[n] = 0;
  }
  GetLanguagePair(m_szProjectPair);
  return true;
}

void CEngine::SetProjectNames(const char* path) {
  if (path == nullptr || path[0] == 0) return;
  for (char* log : {GetLog1Name(), GetLog2Name()}) {
    const char* ext = GetExt(log);
    std::string ext_text = ext != nullptr ? ext : "";
    std::string name(path);
    name.resize(name.size() + ext_text.size() + 1);
    SetExt(name.data(), path, ext_text.c_str());
    name.resize(std::strlen(name.c_str()));
    if (name.size() >= sl::kNameSize) continue;  // the default name stays
    std::strcpy(log, name.c_str());
    upper_file_name(log);
  }
  // The block's own accessors: the object's would refresh the pointers and so reset the logs.
  if (m_pSettings->GetUserDicName()[0] == 0) {
    std::size_t folder = folder_length(path);
    std::string file = path + folder;
    if (const char* dot = std::strrchr(file.c_str(), '.'); dot != nullptr)
      file.resize(static_cast<std::size_t>(dot - file.c_str()));
    std::string dic = std::string(path, folder) + file.substr(0, 4) + GetLanguagePair() + ".dic";
    if (dic.size() < sl::kNameSize) {
      m_pSettings->SetUserDicName(dic.c_str());
      upper_file_name(m_pSettings->GetUserDicName());
    }
  }
}

void CEngine::MakeProjectHeader(unsigned char* header, std::uint8_t kind, std::uint32_t word) {
  std::memset(header, 0, sl::kProjectHeaderSize);
  std::memcpy(header, sl::kProjectMagic, sl::kProjectMagicLength);
  copy_field(reinterpret_cast<char*>(header + sl::kProjectTitleOffset), sl::kProjectTitleField,
             reinterpret_cast<const unsigned char*>(m_szProjectTitle), sizeof m_szProjectTitle);
  copy_field(reinterpret_cast<char*>(header + sl::kProjectTitleRuOffset), sl::kProjectTitleField,
             reinterpret_cast<const unsigned char*>(m_szProjectTitleRu), sizeof m_szProjectTitleRu);
  header[sl::kProjectEofOffset] = 0x1A;
  header[sl::kProjectKindOffset] = kind;
  sl::write_u16le(header + sl::kProjectVersionOffset, sl::kProjectVersion);
  sl::write_u32le(header + sl::kProjectWordOffset, word);
  std::memcpy(header + sl::kProjectBannerOffset, sl::kProjectBanner, sizeof sl::kProjectBanner);
  header[169] = 0;
  sl::write_u32le(header + sl::kProjectLengthOffset, 0);
  sl::write_u16le(header + sl::kProjectChecksumOffset, ProjectChecksum(header));
}

void CEngine::BuildProjectBody(std::uint8_t kind, std::uint16_t text_length,
                               const char* list_text) {
  unsigned char* body = m_pProjectBody;
  std::memcpy(body + sl::kBodySettingsOffset, m_pSettings->bytes, sl::kSettingsSize);
  sl::write_u32le(body + sl::kBodySettingsOffset + SettingsBlock::kBuffer1Offset, 0);
  sl::write_u32le(body + sl::kBodySettingsOffset + SettingsBlock::kBuffer2Offset, 0);
  sl::write_u16le(body + sl::kBodyTextLengthOffset, text_length);
  char* text = reinterpret_cast<char*>(body + sl::kBodySettingsOffset + sl::kSettingsSize);
  std::size_t list_length = std::strlen(list_text);
  std::memcpy(text, list_text, list_length + 1);
  if (GetSaveLine() != 0 && kind != 0) {
    sl::write_u32le(body + sl::kBodyPositionOffset, m_nFilePosition);
    const char* line = m_pLineBuffer != nullptr ? m_pLineBuffer : "";
    std::memcpy(text + list_length + 1, line, std::strlen(line) + 1);
  }
  sl::write_u16le(body, sl::kProjectBodyMark);
}

std::int16_t CEngine::SaveProject(std::uint8_t kind, std::uint32_t word, const char* path) {
  m_nProjectError = 0;
  int fd = path != nullptr ? sl_misc_file_create(path) : -1;
  auto fail = [&](std::int16_t code) { return project_failed(*this, fd, code); };
  if (fd < 0) return fail(195);
  MakeProjectHeader(m_ProjectHeader, kind, word);
  if (!write_all(fd, m_ProjectHeader, sl::kProjectHeaderSize)) return fail(195);

  char list_text[sl::dict::kWorkBufferSize] = {};
  if (!WriteDicListOption(list_text, sizeof list_text)) return fail(196);
  std::size_t text_length = std::strlen(list_text) + 1;
  if (GetSaveLine() != 0)
    text_length += (m_pLineBuffer != nullptr ? std::strlen(m_pLineBuffer) : 0) + 1;
  if (text_length > 0xFFFF) return fail(196);

  std::size_t body_size = sl::kBodyFixedSize + text_length;
  sl_misc_free(m_pProjectBody);
  m_pProjectBody = static_cast<unsigned char*>(sl_misc_calloc(body_size, 1));
  if (m_pProjectBody == nullptr) return fail(196);
  BuildProjectBody(kind, static_cast<std::uint16_t>(text_length), list_text);
  if (!write_all(fd, m_pProjectBody, body_size)) return fail(195);
  sl::write_u16le(m_pProjectBody, 0);
  sl_misc_free(m_pProjectBody);
  m_pProjectBody = nullptr;

  sl::write_u32le(m_ProjectHeader + sl::kProjectLengthOffset,
          static_cast<std::uint32_t>(sl::kProjectHeaderSize + body_size));
  if (sl_misc_file_lseek(fd, 0, SEEK_SET) != 0 ||
      !write_all(fd, m_ProjectHeader, sl::kProjectHeaderSize))
    return fail(195);
  if (sl_misc_file_close(fd) != 0) {
    fd = -1;
    return fail(195);
  }
  return 0;
}

std::int16_t CEngine::SaveProjectAs(std::int16_t mode, const char* path, const char* output) {
  std::int16_t save = GetProjectSave();
  if (save == 0) return 0;
  bool pro = sl::is_project_path(path);
  if (save != 1 && !pro) return 0;
  char made[sl::kNameSize];
  if (!pro) {
    const char* name =
        (output != nullptr && std::strcmp(output, "UNTITLED") == 0) ? "UNTITLED.OUT" : output;
    std::string from = path != nullptr ? path : "";
    made[0] = 0;
    if (from.size() < sizeof made) std::strcpy(made, from.c_str());
    MakeProjectPath(name, made, sizeof made, "PRO");
    path = made;
  }
  return SaveProject(static_cast<std::uint8_t>(mode), 0, path);
}

std::int16_t CEngine::SaveSession(std::int16_t mode) {
  RefreshPointers();
  SetProjectNames(GetProjectName());
  if (mode != 0) SetProjectSave(mode);
  std::string project = GetProjectName();
  std::string output = GetOutputName();
  return SaveProjectAs(mode, project.c_str(), output.c_str());
}

void CEngine::MakeProjectPath(const char* name, char* path, std::size_t path_size,
                              const char* ext) {
  const char* have = GetExt(path);
  if (have != nullptr && strcasecmp(have + 1, ext) == 0) {
    upper_file_name(path);
    return;
  }
  std::string from =
      (name == nullptr || std::strcmp(name, "UNTITLED") == 0 || std::strcmp(name, "*.*") == 0)
          ? std::string("UNTITLED.OUT")
          : std::string(name);
  std::string dotted = std::string(".") + ext;
  std::string made(from.size() + dotted.size() + 1, '\0');
  SetExt(made.data(), from.c_str(), dotted.c_str());
  made.resize(std::strlen(made.c_str()));
  if (made.size() >= path_size) return;  // does not fit: the path is left as it was
  std::strcpy(path, made.c_str());
  upper_file_name(path);
}

std::uint16_t CEngine::ProjectChecksum(const unsigned char* header) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < sl::kProjectChecksummed; ++i) sum += header[i];
  return static_cast<std::uint16_t>(sum);
}

bool CEngine::CheckProjectChecksum(const unsigned char* header) {
  return sl::read_u16le(header + sl::kProjectChecksumOffset) == ProjectChecksum(header);
}

std::int16_t CEngine::ReloadProject() {
  std::string name = GetProjectName();
  return OpenProject(name.c_str());
}
