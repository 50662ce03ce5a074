// The settings block: every option, name, folder, counter and switch of a translation run in one
// packed record of 6271 bytes. The block is also the body of a project file, so its offsets, widths
// and reserved stretches are a file format; fields are read and written byte by byte
// (little-endian), never through a cast struct.
//
// One field list below generates, for every field, an offset constant, typed accessors on
// `sl::SettingsBlock`, its default, the `CEngine` accessors (engine.h) and compile-time checks that
// the fields lie in order, do not overlap and end the block at 6271.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "text/endian.h"

namespace sl {

inline constexpr std::size_t kSettingsSize = 6271;
inline constexpr std::size_t kNameSize = 260;  // name and folder fields: 259 characters + NUL
inline constexpr std::size_t kSubjectListSize = 144;  // 15 slots of 9 bytes (+ 9 spare bytes)
inline constexpr std::size_t kSubjectSlots = 15;
inline constexpr std::size_t kSubjectSlotSize = 9;

}  // namespace sl

// The field list, in block order. Columns:
//   name     the field's name; accessors are Get<name> / Set<name>
//   offset   decimal offset in the block (other code calls it "settings field <offset>")
//   kind     I16, U8, U32, I32, F32, F64, TEXT (NUL-terminated array), DIR (folder text: its setter
//            adds a final separator), PTR (4-byte pointer slot: always stored as zero; the live
//            pointer is an ordinary member of the application object)
//   width    bytes the field occupies
//   default  value after SetDefaults
//   init     DEF: SetDefaults writes the default; KEEP: SetDefaults leaves the field alone
//            (start-up words written by Open, pointer slots, and fields the defaults handle
//            step by step)
//   access   accessors on the application object: RW getter and setter, RO getter only,
//            IN none generated (handwritten where the object has one, or block accessors only)
// clang-format off
#define SL_SETTINGS_FIELDS(X)                                           \
  X(LanguageNumber1, 162, I16, 2, 0, KEEP, RW)                          \
  X(LanguageNumber2, 164, I16, 2, 0, KEEP, RW)                          \
  X(LanguagePair, 166, TEXT, 5, "DEEN", KEEP, IN)                       \
  X(SecondPair, 171, TEXT, 5, "", KEEP, IN)                             \
  X(InputCodePage, 176, I16, 2, 0, DEF, RW)                             \
  X(OutputCodePage, 178, I16, 2, 0, DEF, RW)                            \
  X(RuScreen, 180, I16, 2, 0, DEF, RW)                                  \
  X(RuMessages, 182, I16, 2, 0, DEF, RW)                                \
  X(SpareWord1, 184, I16, 2, 0, KEEP, RW)                               \
  X(StartArg1, 188, I16, 2, 0, KEEP, RW)                                \
  X(TextMode, 190, I16, 2, 0, KEEP, RW)                                 \
  X(HostKind, 192, I16, 2, 0, KEEP, RW)                                 \
  X(RunState, 194, I16, 2, 0, KEEP, RW)                                 \
  X(SpareWord2, 196, I16, 2, 0, KEEP, RW)                               \
  X(SpareWord3, 198, I16, 2, 0, KEEP, RO)                               \
  X(SpareWord4, 202, I16, 2, 0, KEEP, RW)                               \
  X(SpareWord5, 204, I16, 2, 0, KEEP, RW)                               \
  X(SaveLine, 206, I16, 2, 0, KEEP, RW)                                 \
  X(SpareWord6, 208, I16, 2, 0, KEEP, RW)                               \
  X(SpareWord7, 210, I16, 2, 0, KEEP, RW)                               \
  X(SpareWord8, 212, I16, 2, 0, KEEP, RW)                               \
  X(StartArg4, 214, I16, 2, 0, KEEP, RW)                                \
  X(StartArg13, 216, I16, 2, 0, KEEP, RW)                               \
  X(SpareWord9, 218, I16, 2, 0, KEEP, RW)                               \
  X(Buffer1, 246, PTR, 4, 0, KEEP, IN)                                  \
  X(Buffer2, 250, PTR, 4, 0, KEEP, IN)                                  \
  X(SpareWord10, 258, I16, 2, 0, KEEP, RW)                              \
  X(SpareWord11, 260, I16, 2, 0, KEEP, RW)                              \
  X(SpareWord12, 262, U32, 4, 0, KEEP, RW)                              \
  X(InputNamePtr, 266, PTR, 4, 0, KEEP, IN)                             \
  X(OutputNamePtr, 270, PTR, 4, 0, KEEP, IN)                            \
  X(SpareWord13, 274, U32, 4, 0, KEEP, IN)                              \
  X(SubjectTest, 280, I16, 2, 0, DEF, RW)                               \
  X(KeepUnknown, 282, I16, 2, 0, DEF, RW)                               \
  X(MarkMode, 284, I16, 2, 0, DEF, RW)                                  \
  X(TokenChar, 286, I16, 2, 0, DEF, RW)                                 \
  X(SpareWord14, 288, I16, 2, 0, DEF, IN)                               \
  X(UserDicName, 290, TEXT, 260, "", DEF, IN)                           \
  X(PrefixListName, 550, TEXT, 260, "prefdeen.pre", DEF, IN)            \
  X(WordList1Name, 810, TEXT, 260, "words.not", DEF, IN)                \
  X(AuxFileName, 1070, TEXT, 260, "", DEF, IN)                          \
  X(RunMode, 1850, U8, 1, 'F', DEF, RW)                                 \
  X(InputName, 1851, TEXT, 260, "*.*", DEF, RW)                         \
  X(OutputName, 2111, TEXT, 260, "*.*", DEF, RW)                        \
  X(ProjectName, 2371, TEXT, 260, "", DEF, RW)                          \
  X(ProgramDir, 2631, DIR, 260, "", DEF, RW)                            \
  X(DictionaryDir, 2891, DIR, 260, "", DEF, RW)                         \
  X(HelpFile, 3151, TEXT, 260, "", DEF, RW)                             \
  X(StartDir, 3411, DIR, 260, "", DEF, RW)                              \
  X(TempDir, 3671, DIR, 260, "", DEF, RW)                               \
  X(Log1Name, 3931, TEXT, 260, "unkndeen.unw", DEF, RW)                 \
  X(Log2Name, 4191, TEXT, 260, "unknen.ung", DEF, RW)                   \
  X(WordList2Name, 4451, TEXT, 260, "changes.cha", DEF, RW)             \
  X(ProjectSave, 4711, I16, 2, 1, DEF, RW)                              \
  X(Quiet, 4713, I16, 2, 0, DEF, RW)                                    \
  X(QuietAsk, 4715, I16, 2, 0, DEF, RW)                                 \
  X(OutputMode, 4717, U8, 1, 'A', DEF, RW)                              \
  X(Beep, 4718, I16, 2, 1, DEF, RW)                                     \
  X(ShowInput, 4720, I16, 2, 0, DEF, RW)                                \
  X(EchoOutput, 4722, I16, 2, 0, DEF, RW)                               \
  X(ListForms, 4724, I16, 2, 0, DEF, RW)                                \
  X(EchoSource, 4726, I16, 2, 0, DEF, RW)                               \
  X(WriteOutput, 4728, I16, 2, 0, DEF, RO)                              \
  X(LineLayout, 4730, I16, 2, 0, DEF, RW)                               \
  X(Paragraphs, 4732, I16, 2, 0, DEF, RW)                               \
  X(ExtraUnknown, 4734, I16, 2, 0, DEF, RW)                             \
  X(SpareWord15, 4736, I16, 2, 0, DEF, RW)                              \
  X(Messages, 4738, I16, 2, 1, DEF, RW)                                 \
  X(UseLogs, 4740, I16, 2, 0, DEF, RW)                                  \
  X(LogWords, 4742, I16, 2, 0, DEF, RW)                                 \
  X(AltRussian, 4744, I16, 2, 1, DEF, RW)                               \
  X(AltMarks, 4746, I16, 2, 1, DEF, RW)                                 \
  X(LineOut, 4748, I16, 2, 0, DEF, RW)                                  \
  X(LineWidth, 4750, I16, 2, 72, DEF, RW)                               \
  X(SpareWord16, 4752, I16, 2, 1, DEF, IN)                              \
  X(Transliterate, 4754, I16, 2, 0, DEF, RW)                            \
  X(TranslitEntries, 4756, I16, 2, 0, DEF, RW)                          \
  X(LineAll, 4758, I16, 2, 0, DEF, RW)                                  \
  X(LineIn, 4760, I16, 2, 0, DEF, RW)                                   \
  X(InputWidth, 4762, I16, 2, 3072, DEF, RW)                            \
  X(ShowMarks, 4764, I16, 2, 0, DEF, RW)                                \
  X(MarkAll, 4766, I16, 2, 0, DEF, RW)                                  \
  X(WriteMarks, 4768, I16, 2, 0, DEF, RW)                               \
  X(SpareWord17, 4770, I16, 2, 0, DEF, IN)                              \
  X(SpareWord18, 4772, I16, 2, 0, DEF, IN)                              \
  X(SpareWord19, 4774, I16, 2, 1, DEF, IN)                              \
  X(TabMode, 4776, I16, 2, 0, DEF, IN)                                  \
  X(SkipParser, 4778, I16, 2, 0, DEF, RW)                               \
  X(ShowStatistics, 4780, I16, 2, 1, DEF, RW)                           \
  X(SpareWord20, 4782, I16, 2, 0, DEF, RW)                              \
  X(AtMode, 4784, I16, 2, 0, DEF, RW)                                   \
  X(NewLineMode, 4786, I16, 2, 0, DEF, RW)                              \
  X(MaxItems, 4788, I16, 2, 20, DEF, RO)                                \
  X(ParagraphSize, 4790, I16, 2, 3073, DEF, RO)                         \
  X(WordWidth, 4792, I16, 2, 0, DEF, RO)                                \
  X(BlankRunLength, 4794, I16, 2, 0, DEF, RO)                           \
  X(BlankRunText, 4796, TEXT, 16, "      ", DEF, RO)                    \
  X(StartOffset, 4812, I32, 4, -1, DEF, IN)                             \
  X(EndOffset, 4816, I32, 4, -1, DEF, IN)                               \
  X(SkipLines, 4820, I32, 4, 0, DEF, IN)                                \
  X(LastLine, 4824, I32, 4, 0, DEF, IN)                                 \
  X(FirstChar, 4828, I32, 4, 0, DEF, IN)                                \
  X(LastChar, 4832, I32, 4, 0, DEF, IN)                                 \
  X(SubjectFilter, 4836, I16, 2, 1, DEF, RW)                            \
  X(SubjectList1, 4838, TEXT, 144, "", DEF, IN)                         \
  X(SubjectList1b, 4982, TEXT, 144, "", DEF, IN)                        \
  X(SubjectList2, 5126, TEXT, 144, "", DEF, IN)                         \
  X(SubjectList2b, 5270, TEXT, 144, "", DEF, IN)                        \
  X(SelectOn, 5414, I16, 2, 1, DEF, RW)                                 \
  X(SelectText, 5416, TEXT, 65, "VN", DEF, RW)                          \
  X(Selection, 5481, TEXT, 65, "all", DEF, RO)                          \
  X(MarkOpen2, 5546, TEXT, 3, "{~", DEF, RW)                            \
  X(MarkClose2, 5549, TEXT, 3, "~}", DEF, RW)                           \
  X(MarkOpen, 5552, TEXT, 3, "{", DEF, RW)                              \
  X(MarkClose, 5555, TEXT, 3, "}", DEF, RW)                             \
  X(BeepWarn, 5558, I16, 2, 0, DEF, IN)                                 \
  X(WriteOutput2, 5560, I16, 2, 0, DEF, IN)                             \
  X(SpareWord21, 5562, U32, 4, 0, DEF, IN)                              \
  X(SpareWord22, 5566, U32, 4, 0, DEF, IN)                              \
  X(TimeScale, 5570, F64, 8, 0.0, DEF, IN)                              \
  X(LineCount, 5578, U32, 4, 0, DEF, RW)                                \
  X(OutputLineCount, 5582, U32, 4, 0, DEF, RW)                          \
  X(CharCount, 5586, U32, 4, 0, DEF, RW)                                \
  X(WordCount, 5590, U32, 4, 0, DEF, RW)                                \
  X(SentenceCount, 5594, U32, 4, 0, DEF, RW)                            \
  X(NotFoundCount, 5598, U32, 4, 0, DEF, RW)                            \
  X(FlaggedSentenceCount, 5602, U32, 4, 0, DEF, RW)                     \
  X(ResetTime, 5606, U32, 4, 0, DEF, RW)                                \
  X(SentenceStart, 5610, U32, 4, 0, DEF, RW)                            \
  X(SentenceTime, 5614, F64, 8, 0.0, DEF, RW)                           \
  X(ElapsedTime, 5622, F64, 8, 0.0, DEF, RW)                            \
  X(ShowStat1, 5630, I16, 2, 1, DEF, RW)                                \
  X(ShowStat2, 5632, I16, 2, 1, DEF, RW)                                \
  X(ShowStat3, 5634, I16, 2, 1, DEF, RW)                                \
  X(ShowStat4, 5636, I16, 2, 1, DEF, RW)                                \
  X(ShowStat5, 5638, I16, 2, 1, DEF, RW)                                \
  X(ShowStat6, 5640, I16, 2, 1, DEF, RW)                                \
  X(LimitsGiven, 5642, I16, 2, 0, DEF, IN)                              \
  X(ChargePerWord, 5644, F32, 4, 0.1f, DEF, IN)                         \
  X(ChargeText, 5648, TEXT, 80, ".10", DEF, RO)                         \
  X(AuxCount, 5728, U32, 4, 0, DEF, IN)                                 \
  X(CheckLanguage, 5732, I16, 2, 0, DEF, RW)                            \
  X(SpareWord24, 5734, I16, 2, 0, DEF, RW)                              \
  X(TextLanguage, 5736, TEXT, 5, "", KEEP, IN)                          \
  X(SpareWord25, 5741, I16, 2, 1, DEF, RW)                              \
  X(SpareWord26, 5743, I16, 2, 0, DEF, IN)                              \
  X(SpareWord27, 5745, I16, 2, 1, DEF, RW)                              \
  X(SpareWord28, 5747, I16, 2, 1, DEF, RW)                              \
  X(SpareWord29, 5749, I16, 2, 1, DEF, RW)                              \
  X(SpellList1Name, 5751, TEXT, 260, "spell_de.cha", DEF, RW)           \
  X(SpellList2Name, 6011, TEXT, 260, "", DEF, RW)
// clang-format on

namespace sl {

// Bits of LimitsGiven: -LE:1 and -CE:1 store 0, which also means "no last line" and "all of the
// last line"; the bit tells them apart, in the block and so in a project too.
inline constexpr std::int16_t kLastLineGiven = 1;
inline constexpr std::int16_t kLastCharGiven = 2;

// The price per word a charge text sets ("-$0.12"); a project's two fields agree by it.
inline float charge_price(const char* text) {
  return static_cast<float>(std::strtod(text, nullptr));
}

}  // namespace sl

// C++ type of each field kind.
#define SL_SETTINGS_TYPE_I16 std::int16_t
#define SL_SETTINGS_TYPE_U8 std::uint8_t
#define SL_SETTINGS_TYPE_U32 std::uint32_t
#define SL_SETTINGS_TYPE_I32 std::int32_t
#define SL_SETTINGS_TYPE_F32 float
#define SL_SETTINGS_TYPE_F64 double
#define SL_SETTINGS_TYPE_TEXT const char*
#define SL_SETTINGS_TYPE_DIR const char*
#define SL_SETTINGS_TYPE_PTR std::uint32_t

namespace sl {

enum class FieldKind : std::uint8_t { I16, U8, U32, I32, F32, F64, TEXT, DIR, PTR };

// One row of the field list as data, for checks and for code that walks every field.
struct SettingsField {
  const char* name;
  std::size_t offset;
  FieldKind kind;
  std::size_t width;
  bool set_by_defaults;  // init column DEF
};

// Byte width every kind must have; TEXT and DIR take their width from the list.
constexpr std::size_t kind_width(FieldKind kind, std::size_t listed) {
  switch (kind) {
    case FieldKind::I16:
      return 2;
    case FieldKind::U8:
      return 1;
    case FieldKind::U32:
    case FieldKind::I32:
    case FieldKind::F32:
    case FieldKind::PTR:
      return 4;
    case FieldKind::F64:
      return 8;
    case FieldKind::TEXT:
    case FieldKind::DIR:
      return listed;
  }
  return 0;
}

#define SL_SETTINGS_ROW(name, off, kind, width, def, init, access) \
  SettingsField{#name, off, FieldKind::kind, width, sl_settings_init_##init},
inline constexpr bool sl_settings_init_DEF = true;
inline constexpr bool sl_settings_init_KEEP = false;
inline constexpr SettingsField kSettingsFields[] = {SL_SETTINGS_FIELDS(SL_SETTINGS_ROW)};
#undef SL_SETTINGS_ROW

// True when every row has its kind's width, the rows are in offset order without overlap, the first
// starts behind the 162 reserved bytes and the last ends the block.
constexpr bool settings_layout_is_sound() {
  std::size_t end = 162;
  for (const SettingsField& f : kSettingsFields) {
    if (f.width != kind_width(f.kind, f.width) || f.width == 0) return false;
    if (f.offset < end) return false;
    end = f.offset + f.width;
  }
  return end == kSettingsSize;
}
static_assert(settings_layout_is_sound(), "settings field list: widths, order or block size wrong");

// The settings block as a byte array with typed accessors. Text setters are bounded by the field:
// a text that does not fit (with its NUL) is refused and the field is left as it was.
class SettingsBlock {
 public:
  unsigned char bytes[kSettingsSize];

  void Clear() { std::memset(bytes, 0, kSettingsSize); }

  // Raw field access by offset, little-endian. Offsets are those of the field list.
  std::int16_t get_i16(std::size_t off) const {
    return static_cast<std::int16_t>(read_u16le(bytes + off));
  }
  void put_i16(std::size_t off, std::int16_t v) {
    write_u16le(bytes + off, static_cast<std::uint16_t>(v));
  }
  std::uint8_t get_u8(std::size_t off) const { return bytes[off]; }
  void put_u8(std::size_t off, std::uint8_t v) { bytes[off] = v; }
  std::uint32_t get_u32(std::size_t off) const { return read_u32le(bytes + off); }
  void put_u32(std::size_t off, std::uint32_t v) { write_u32le(bytes + off, v); }
  std::int32_t get_i32(std::size_t off) const { return static_cast<std::int32_t>(get_u32(off)); }
  void put_i32(std::size_t off, std::int32_t v) { put_u32(off, static_cast<std::uint32_t>(v)); }
  float get_f32(std::size_t off) const { return std::bit_cast<float>(get_u32(off)); }
  void put_f32(std::size_t off, float v) { put_u32(off, std::bit_cast<std::uint32_t>(v)); }
  double get_f64(std::size_t off) const {
    std::uint64_t u = get_u32(off) | (static_cast<std::uint64_t>(get_u32(off + 4)) << 32);
    return std::bit_cast<double>(u);
  }
  void put_f64(std::size_t off, double v) {
    auto u = std::bit_cast<std::uint64_t>(v);
    put_u32(off, static_cast<std::uint32_t>(u));
    put_u32(off + 4, static_cast<std::uint32_t>(u >> 32));
  }
  char* text(std::size_t off) { return reinterpret_cast<char*>(bytes + off); }
  const char* text(std::size_t off) const { return reinterpret_cast<const char*>(bytes + off); }

  // Copies a NUL-terminated text into the field of `width` bytes. A null text stores an empty one.
  // Returns false, storing nothing, when the text and its NUL do not fit.
  bool put_text(std::size_t off, std::size_t width, const char* v) {
    if (v == nullptr) v = "";
    std::size_t n = strnlen(v, width);
    if (n >= width) return false;
    std::memmove(bytes + off, v, n + 1);
    return true;
  }
  // As put_text, then adds a final '/' unless the text is empty or already ends in '/' or '\'.
  // Returns the field, or null when the text with its separator does not fit (nothing stored).
  char* put_dir(std::size_t off, std::size_t width, const char* v) {
    if (v == nullptr) v = "";
    std::size_t n = strnlen(v, width);
    bool add = n > 0 && v[n - 1] != '/' && v[n - 1] != '\\';
    if (n + (add ? 1 : 0) >= width) return nullptr;
    std::memmove(bytes + off, v, n);
    if (add) bytes[off + n++] = '/';
    bytes[off + n] = 0;
    return text(off);
  }

#define SL_SETTINGS_BLOCK_ACC(name, off, kind, width, def, init, access) \
  static constexpr std::size_t k##name##Offset = off;                    \
  static constexpr std::size_t k##name##Size = width;                    \
  SL_SETTINGS_BLOCK_ACC_##kind(name, off, width)
#define SL_SETTINGS_BLOCK_ACC_I16(name, off, width)       \
  std::int16_t Get##name() const { return get_i16(off); } \
  void Set##name(std::int16_t v) { put_i16(off, v); }
#define SL_SETTINGS_BLOCK_ACC_U8(name, off, width)       \
  std::uint8_t Get##name() const { return get_u8(off); } \
  void Set##name(std::uint8_t v) { put_u8(off, v); }
#define SL_SETTINGS_BLOCK_ACC_U32(name, off, width)        \
  std::uint32_t Get##name() const { return get_u32(off); } \
  void Set##name(std::uint32_t v) { put_u32(off, v); }
#define SL_SETTINGS_BLOCK_ACC_I32(name, off, width)       \
  std::int32_t Get##name() const { return get_i32(off); } \
  void Set##name(std::int32_t v) { put_i32(off, v); }
#define SL_SETTINGS_BLOCK_ACC_F32(name, off, width) \
  float Get##name() const { return get_f32(off); }  \
  void Set##name(float v) { put_f32(off, v); }
#define SL_SETTINGS_BLOCK_ACC_F64(name, off, width) \
  double Get##name() const { return get_f64(off); } \
  void Set##name(double v) { put_f64(off, v); }
#define SL_SETTINGS_BLOCK_ACC_TEXT(name, off, width)  \
  char* Get##name() { return text(off); }             \
  const char* Get##name() const { return text(off); } \
  bool Set##name(const char* v) { return put_text(off, width, v); }
#define SL_SETTINGS_BLOCK_ACC_DIR(name, off, width)   \
  char* Get##name() { return text(off); }             \
  const char* Get##name() const { return text(off); } \
  char* Set##name(const char* v) { return put_dir(off, width, v); }
#define SL_SETTINGS_BLOCK_ACC_PTR(name, off, width)

  SL_SETTINGS_FIELDS(SL_SETTINGS_BLOCK_ACC)

#undef SL_SETTINGS_BLOCK_ACC
#undef SL_SETTINGS_BLOCK_ACC_I16
#undef SL_SETTINGS_BLOCK_ACC_U8
#undef SL_SETTINGS_BLOCK_ACC_U32
#undef SL_SETTINGS_BLOCK_ACC_I32
#undef SL_SETTINGS_BLOCK_ACC_F32
#undef SL_SETTINGS_BLOCK_ACC_F64
#undef SL_SETTINGS_BLOCK_ACC_TEXT
#undef SL_SETTINGS_BLOCK_ACC_DIR
#undef SL_SETTINGS_BLOCK_ACC_PTR

  // Writes the default of every field whose init column is DEF (the table's defaults step).
  void ApplyListedDefaults() {
#define SL_SETTINGS_DEFAULT(name, off, kind, width, def, init, access) \
  if constexpr (sl_settings_init_##init) SL_SETTINGS_DEFAULT_##kind(off, width, def);
#define SL_SETTINGS_DEFAULT_I16(off, width, def) put_i16(off, static_cast<std::int16_t>(def))
#define SL_SETTINGS_DEFAULT_U8(off, width, def) put_u8(off, static_cast<std::uint8_t>(def))
#define SL_SETTINGS_DEFAULT_U32(off, width, def) put_u32(off, static_cast<std::uint32_t>(def))
#define SL_SETTINGS_DEFAULT_I32(off, width, def) put_i32(off, static_cast<std::int32_t>(def))
#define SL_SETTINGS_DEFAULT_F32(off, width, def) put_f32(off, static_cast<float>(def))
#define SL_SETTINGS_DEFAULT_F64(off, width, def) put_f64(off, static_cast<double>(def))
#define SL_SETTINGS_DEFAULT_TEXT(off, width, def) put_default_text(off, width, def)
#define SL_SETTINGS_DEFAULT_DIR(off, width, def) put_default_text(off, width, def)
#define SL_SETTINGS_DEFAULT_PTR(off, width, def) put_u32(off, 0)
    SL_SETTINGS_FIELDS(SL_SETTINGS_DEFAULT)
#undef SL_SETTINGS_DEFAULT
#undef SL_SETTINGS_DEFAULT_I16
#undef SL_SETTINGS_DEFAULT_U8
#undef SL_SETTINGS_DEFAULT_U32
#undef SL_SETTINGS_DEFAULT_I32
#undef SL_SETTINGS_DEFAULT_F32
#undef SL_SETTINGS_DEFAULT_F64
#undef SL_SETTINGS_DEFAULT_TEXT
#undef SL_SETTINGS_DEFAULT_DIR
#undef SL_SETTINGS_DEFAULT_PTR
  }

 private:
  // Defaults are literals that always fit; the whole field is cleared first so no stale tail stays.
  void put_default_text(std::size_t off, std::size_t width, const char* def) {
    std::memset(bytes + off, 0, width);
    put_text(off, width, def);
  }
};

static_assert(sizeof(SettingsBlock) == kSettingsSize);

}  // namespace sl
