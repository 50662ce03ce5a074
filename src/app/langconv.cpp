// Text conversion family and code-page routers of the application object: each member picks the
// plain or the Russian converter by the language of its side.
#include <cstring>
#include <string>

#include "app/langhelp.h"
#include "text/codepage.h"
#include "text/langcode.h"
#include "text/translit.h"
#include "text/unicode_tables.h"
#include "text/utf8.h"

namespace {

using Conv = char* (*)(const char*, char*);

// The copy is skipped when src and dst are the same buffer, and memmove allows the two to overlap.
// Unlike convert, this returns the end of dst (its terminating zero), but callers in this file
// ignore that result. It serves as the no-op plain converter of the KOI8 and ISO to OEM rows.
char* copy_text(const char* src, char* dst) {
  if (src != dst) std::memmove(dst, src, std::strlen(src) + 1);
  return dst + std::strlen(dst);
}

// Which language decides: the source or target half of the pair, or the text language (whose
// Russian routine serves both "RU" and "EN").
enum class Side : std::uint8_t { Src, Trg, Text };

// A converter is chosen at call time rather than fixed, because the language of the side can
// change during a run; CheckWordLanguage can switch the text language, for instance.
struct ConvRow {
  Side side;
  Conv plain;
  Conv russian;
};

// One row per member, in the order of the conversion family.
// clang-format off
constexpr ConvRow kAnsiToOemSrc{Side::Src, stransitooem, strruansitooem};
constexpr ConvRow kAnsiToOemTrg{Side::Trg, stransitooem, strruansitooem};
constexpr ConvRow kAnsiToOemText{Side::Text, stransitooem, strruansitooem};
constexpr ConvRow kOemToAnsiSrc{Side::Src, stroemtoansi, strruoemtoansi};
constexpr ConvRow kOemToAnsiTrg{Side::Trg, stroemtoansi, strruoemtoansi};
constexpr ConvRow kOemToAnsiText{Side::Text, stroemtoansi, strruoemtoansi};
constexpr ConvRow kAnsiToMacSrc{Side::Src, stransitooem, strruansitooem};
constexpr ConvRow kAnsiToMacTrg{Side::Trg, stransitooem, strruansitooem};
constexpr ConvRow kMacToAnsiTrg{Side::Trg, stroemtoansi, strruoemtoansi};
constexpr ConvRow kOemToMacSrc{Side::Src, stroemtomac, strruoemtomac};
constexpr ConvRow kOemToMacTrg{Side::Trg, stroemtomac, strruoemtomac};
constexpr ConvRow kKoi8ToOemSrc{Side::Src, copy_text, strkoi8tooem};
constexpr ConvRow kKoi8ToAnsiSrc{Side::Src, stroemtoansi, strkoi8toansi};
constexpr ConvRow kKoi8ToAnsiTrg{Side::Trg, stroemtoansi, strkoi8toansi};
constexpr ConvRow kAnsiToKoi8Src{Side::Src, stransitooem, stransitokoi8};
constexpr ConvRow kAnsiToKoi8Trg{Side::Trg, stransitooem, stransitokoi8};
// Both columns hold the same routine, so for these rows the language of the side has no effect on
// the result.
constexpr ConvRow kOemToKoi8Src{Side::Src, stroemtokoi8, stroemtokoi8};
constexpr ConvRow kOemToKoi8Trg{Side::Trg, stroemtokoi8, stroemtokoi8};
constexpr ConvRow kIsoToOemSrc{Side::Src, copy_text, strisotooem};
constexpr ConvRow kIsoToAnsiSrc{Side::Src, stroemtoansi, strisotoansi};
constexpr ConvRow kIsoToAnsiTrg{Side::Trg, stroemtoansi, strisotoansi};
constexpr ConvRow kAnsiToIsoSrc{Side::Src, stransitooem, stransitoiso};
constexpr ConvRow kAnsiToIsoTrg{Side::Trg, stransitooem, stransitoiso};
constexpr ConvRow kOemToIsoSrc{Side::Src, stroemtoiso, stroemtoiso};
constexpr ConvRow kOemToIsoTrg{Side::Trg, stroemtoiso, stroemtoiso};
// clang-format on

bool russian_side(CEngine& e, Side side) {
  // The buffer is filled by the language getter, and the getter's returned pointer is what
  // IsRuLanguage tests.
  char lang[3];
  switch (side) {
    case Side::Src:
      return e.IsRuLanguage(e.GetSourceLanguage(lang)) != 0;
    case Side::Trg:
      return e.IsRuLanguage(e.GetTargetLanguage(lang)) != 0;
    case Side::Text: {
      const char* text = e.GetTextLanguage();
      // Unlike the Src and Trg cases, this one accepts EN as well as RU, so English text also goes
      // through the Russian routine.
      return sl_locl_is_ru_language(text) != 0 || sl_locl_is_en_language(text) != 0;
    }
  }
  // This is reached only for a Side value outside the three enumerators; such a value picks the
  // plain converter.
  return false;
}

char* convert(CEngine& e, const ConvRow& row, const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return dst;
  (russian_side(e, row.side) ? row.russian : row.plain)(src, dst);
  return dst;
}

// The source language is "RU" or "EN" (the ANSI routers then use the Russian tables).
bool source_ru_or_en(CEngine& e) {
  // The whole pair string is put through the same RU or EN checks that the text language gets in
  // russian_side.
  const char* pair = e.GetLanguagePair();
  return sl_locl_is_ru_language(pair) != 0 || sl_locl_is_en_language(pair) != 0;
}

// The Unicode table of the side's internal code page: 866 for Russian, else 850.
const char32_t* unicode_table(CEngine& e, Side side) {
  return russian_side(e, side) ? sl::kUnicodeCp866 : sl::kUnicodeCp850;
}

// ANSI text through the OEM converter of a row, then to UTF-8.
char* ansi_to_utf8(CEngine& e, const ConvRow& row, const char* src, char* dst) {
  // The intermediate OEM text gets strlen(src)+1 zeroed bytes; for "abc" that is 4 bytes, so the
  // conversion writes into a buffer exactly the size of the ANSI input.
  std::string oem(std::strlen(src) + 1, '\0');
  convert(e, row, src, oem.data());
  // The Unicode table follows the same side as the converter that was picked, so Russian OEM bytes
  // are read as code page 866 and the rest as 850.
  sl::text::internal_to_utf8(oem.c_str(), dst, unicode_table(e, row.side));
  return dst;
}

// The text is copied first, and then the case routine changes dst in place; the routine never sees
// src.
char* copy_then(const char* src, char* dst, char* (*then)(char*)) {
  if (src == nullptr || dst == nullptr) return dst;
  copy_text(src, dst);
  then(dst);
  return dst;
}

}  // namespace

char* CEngine::AnsiToOemSrc(const char* s, char* d) { return convert(*this, kAnsiToOemSrc, s, d); }
char* CEngine::AnsiToOemTrg(const char* s, char* d) { return convert(*this, kAnsiToOemTrg, s, d); }
char* CEngine::AnsiToOemText(const char* s, char* d) {
  return convert(*this, kAnsiToOemText, s, d);
}
char* CEngine::OemToAnsiSrc(const char* s, char* d) { return convert(*this, kOemToAnsiSrc, s, d); }
char* CEngine::OemToAnsiTrg(const char* s, char* d) { return convert(*this, kOemToAnsiTrg, s, d); }
char* CEngine::OemToAnsiText(const char* s, char* d) {
  return convert(*this, kOemToAnsiText, s, d);
}
char* CEngine::AnsiToMacSrc(const char* s, char* d) { return convert(*this, kAnsiToMacSrc, s, d); }
char* CEngine::AnsiToMacTrg(const char* s, char* d) { return convert(*this, kAnsiToMacTrg, s, d); }
char* CEngine::MacToAnsiTrg(const char* s, char* d) { return convert(*this, kMacToAnsiTrg, s, d); }
char* CEngine::OemToMacSrc(const char* s, char* d) { return convert(*this, kOemToMacSrc, s, d); }
char* CEngine::OemToMacTrg(const char* s, char* d) { return convert(*this, kOemToMacTrg, s, d); }
char* CEngine::Koi8ToOemSrc(const char* s, char* d) { return convert(*this, kKoi8ToOemSrc, s, d); }
char* CEngine::Koi8ToAnsiSrc(const char* s, char* d) {
  return convert(*this, kKoi8ToAnsiSrc, s, d);
}
char* CEngine::Koi8ToAnsiTrg(const char* s, char* d) {
  return convert(*this, kKoi8ToAnsiTrg, s, d);
}
char* CEngine::AnsiToKoi8Src(const char* s, char* d) {
  return convert(*this, kAnsiToKoi8Src, s, d);
}
char* CEngine::AnsiToKoi8Trg(const char* s, char* d) {
  return convert(*this, kAnsiToKoi8Trg, s, d);
}
char* CEngine::OemToKoi8Src(const char* s, char* d) { return convert(*this, kOemToKoi8Src, s, d); }
char* CEngine::OemToKoi8Trg(const char* s, char* d) { return convert(*this, kOemToKoi8Trg, s, d); }
char* CEngine::IsoToOemSrc(const char* s, char* d) { return convert(*this, kIsoToOemSrc, s, d); }
char* CEngine::IsoToAnsiSrc(const char* s, char* d) { return convert(*this, kIsoToAnsiSrc, s, d); }
char* CEngine::IsoToAnsiTrg(const char* s, char* d) { return convert(*this, kIsoToAnsiTrg, s, d); }
char* CEngine::AnsiToIsoSrc(const char* s, char* d) { return convert(*this, kAnsiToIsoSrc, s, d); }
char* CEngine::AnsiToIsoTrg(const char* s, char* d) { return convert(*this, kAnsiToIsoTrg, s, d); }
char* CEngine::OemToIsoSrc(const char* s, char* d) { return convert(*this, kOemToIsoSrc, s, d); }
char* CEngine::OemToIsoTrg(const char* s, char* d) { return convert(*this, kOemToIsoTrg, s, d); }

char* CEngine::ConvertInput(const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return dst;
  // Code page 1 uses the ANSI routers, 3 KOI8, 4 ISO, and 5 a copy followed by strruscase. Any
  // other value, 0 included, copies the text unchanged.
  switch (GetInputCodePage()) {
    case 1:
      // If the pair is RU or EN, the Russian ANSI table applies whatever the source language is.
      // Otherwise AnsiToOemSrc decides by the source language alone.
      if (source_ru_or_en(*this)) {
        strruansitooem(src, dst);
        return dst;
      }
      return AnsiToOemSrc(src, dst);
    case 3:
      return Koi8ToOemSrc(src, dst);
    case 4:
      return IsoToOemSrc(src, dst);
    case 5:
      return copy_then(src, dst, strruscase);
    case sl::kCodePageUtf8:
      // The count returned by each call is added to m_nUnconvertedChars, which this method never
      // resets, so the total accumulates across lines.
      m_nUnconvertedChars += static_cast<std::uint32_t>(
          sl::text::utf8_to_internal(src, dst, unicode_table(*this, Side::Src)));
      return dst;
    default:
      copy_text(src, dst);
      return dst;
  }
}

char* CEngine::ConvertOutput(const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return dst;
  // Every branch uses the source-side routers and the source-side Unicode table; ConvertOutputTrg
  // is the same switch decided by the target side instead.
  switch (GetOutputCodePage()) {
    case 1:
      if (source_ru_or_en(*this)) {
        strruoemtoansi(src, dst);
        return dst;
      }
      return OemToAnsiSrc(src, dst);
    case 2:
      return OemToMacSrc(src, dst);
    case 3:
      return OemToKoi8Src(src, dst);
    case 4:
      return OemToIsoSrc(src, dst);
    case 5:
      return copy_then(src, dst, strlatcase);
    case sl::kCodePageUtf8:
      sl::text::internal_to_utf8(src, dst, unicode_table(*this, Side::Src));
      return dst;
    default:
      copy_text(src, dst);
      return dst;
  }
}

char* CEngine::ConvertOutputTrg(const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return dst;
  switch (GetOutputCodePage()) {
    case 1:
      return OemToAnsiTrg(src, dst);
    case 2:
      return OemToMacTrg(src, dst);
    case 3:
      return OemToKoi8Trg(src, dst);
    case 4:
      return OemToIsoTrg(src, dst);
    case 5:
      return copy_then(src, dst, strlatcase);
    case sl::kCodePageUtf8:
      sl::text::internal_to_utf8(src, dst, unicode_table(*this, Side::Trg));
      return dst;
    default:
      copy_text(src, dst);
      return dst;
  }
}

char* CEngine::AnsiOutputSrc(const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return dst;
  // The input is already ANSI, so code page 1 has no case here and falls to the plain copy. Code
  // page 5 likewise gets no case conversion.
  switch (GetOutputCodePage()) {
    case 0:
      return AnsiToOemSrc(src, dst);
    case 2:
      return AnsiToMacSrc(src, dst);
    case 3:
      return AnsiToKoi8Src(src, dst);
    case 4:
      return AnsiToIsoSrc(src, dst);
    case sl::kCodePageUtf8:
      // For UTF-8 the text first goes through the source ANSI-to-OEM row, and the resulting OEM
      // bytes are then encoded.
      return ansi_to_utf8(*this, kAnsiToOemSrc, src, dst);
    default:
      copy_text(src, dst);
      return dst;
  }
}

char* CEngine::AnsiOutputTrg(const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return dst;
  switch (GetOutputCodePage()) {
    case 0:
      return AnsiToOemTrg(src, dst);
    case 2:
      return AnsiToMacTrg(src, dst);
    case 3:
      return AnsiToKoi8Trg(src, dst);
    case 4:
      return AnsiToIsoTrg(src, dst);
    case sl::kCodePageUtf8:
      return ansi_to_utf8(*this, kAnsiToOemTrg, src, dst);
    default:
      copy_text(src, dst);
      return dst;
  }
}

char* CEngine::OutputToAnsiTrg(const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return dst;
  switch (GetOutputCodePage()) {
    case 0:
      return OemToAnsiTrg(src, dst);
    case 2:
      return MacToAnsiTrg(src, dst);
    case 3:
      return Koi8ToAnsiTrg(src, dst);
    case 4:
      return IsoToAnsiTrg(src, dst);
    // This reverses AnsiOutputTrg. The UTF-8 output is decoded into internal OEM using the
    // target-side table, then turned into ANSI by the target row.
    case sl::kCodePageUtf8: {
      // The decoded buffer is sized to the UTF-8 input plus its terminator.
      std::string oem(std::strlen(src) + 1, '\0');
      sl::text::utf8_to_internal(src, oem.data(), unicode_table(*this, Side::Trg));
      return OemToAnsiTrg(oem.c_str(), dst);
    }
    default:
      copy_text(src, dst);
      return dst;
  }
}

std::int16_t CEngine::CheckWordLanguage(const char* word) {
  short script = sl_word_is_rus_language(word, GetLanguagePair());
  // A positive script means a Russian word and zero a non-Russian one.
  if (script < 0) return 0;  // no letters to decide by
  bool word_ru = script > 0;
  bool text_ru = sl_locl_is_ru_language(GetTextLanguage()) != 0;
  // If the text language is not RU and the word is Russian, word_ru is true and text_ru false, so
  // the pair is inverted and becomes the text language. A following Russian word then matches and
  // returns 0.
  if (word_ru == text_ru) return 0;
  char pair[5];
  // The pair is copied into the local buffer, inverted in place and then set as the text language,
  // so the stored pair itself is not changed by the inversion.
  GetLanguagePair(pair);
  InvertLanguages(pair);
  SetTextLanguage(pair);
  return 1;
}
