// Word-replacement buffers: a small list of words, or of word-to-replacement pairs, held as one
// text so that a look-up is a substring search and the file can be edited by hand.
//
// Buffer text: NUL-terminated, always beginning with CR LF, one entry per line, each line ended
// by CR LF:
//   key            a key-only line
//   key=replace    a pair line (a key ends at the first '=')
// A key is recognised only at the start of a line: look-ups search for LF + key + an ending.
// Files may end their lines with CR LF or LF alone; either loads as CR LF.
#pragma once

#include <cstddef>

class CFindBuffer {
 public:
  static constexpr unsigned short kDefaultCapacity = 16100;
  // The text, and a file to load, stay below this many bytes.
  static constexpr size_t kTextLimit = 16000;
  // Add with a single word refuses words this long or longer.
  static constexpr size_t kWordLimit = 255;
  // Concat refuses texts this long or longer.
  static constexpr size_t kConcatLimit = 512;

  explicit CFindBuffer(short id = 0);
  virtual ~CFindBuffer();
  CFindBuffer(const CFindBuffer&) = delete;
  CFindBuffer& operator=(const CFindBuffer&) = delete;

  // Obtains storage of size bytes (0: kDefaultCapacity) holding CR LF, unless there is storage
  // already. 1 when storage exists; 0 when memory runs out or size cannot hold CR LF and a NUL.
  short Allocate(unsigned short size = 0);
  // Releases the storage; modified, corrected and capacity become 0. Returns 0.
  short Free();
  // Allocates when needed and resets the text to CR LF; the storage, or null.
  char* Clear();
  // The storage, allocated with the default capacity on first use; null when memory runs out.
  char* GetBuffer();

  // Replaces the text by the file's content behind the leading CR LF, ends it with exactly one
  // CR LF (trailing white space dropped) and clears modified. 0; 195 the file cannot be opened
  // or read; 196 no path or no storage; 202 the file (as CR LF text) reaches kTextLimit or does
  // not fit the storage. On failure the text is CR LF.
  short Load(const char* path);
  // Writes the text from its first non-blank character and clears modified. 0; 195 the file
  // cannot be created or written (modified then stays); 196 no path or nothing but white space;
  // 1 when there is no storage.
  short Save(const char* path);
  // Replaces the content by text (behind a CR LF, unless text begins with one) and sets
  // modified. 1; 0 for a null text, a text of kTextLimit characters or more, or one that does
  // not fit the storage.
  short SetBuffer(const char* text);

  // Appends "word" CR LF. 1 when appended or already there as a key-only line; 0 for a null,
  // empty or white-space word, one of kWordLimit characters or more, or when the text would
  // reach kTextLimit or overflow the storage; -1 without storage.
  short Add(const char* word);
  // Appends "word=replacement" CR LF. 1 when appended or when the word is there as a key-only
  // line; 0 for a null or empty word, a null replacement, or when the text would reach
  // kTextLimit or overflow the storage; -1 without storage.
  short Add(const char* word, const char* replacement);
  // Appends text as it is. 1; 0 for a null or empty text, one of kConcatLimit characters or
  // more, or when the text would reach kTextLimit or overflow the storage; -1 without storage.
  short Concat(const char* text);

  // The start of the line found by sl_comm_find_word_in_buffer, or null.
  char* Find(const char* word, short mode);
  // 1 when a key-only line for the word exists, else 0.
  short Find(const char* word);
  // The replacement of the word's pair line, copied into the output (cut to out_size - 1
  // characters); counts one correction. Returns the replacement inside the text, or null (the
  // output empty) when there is no pair line.
  const char* Replace(const char* word, char* out, size_t out_size);

  // The walk over the lines: First goes to the first line, Next to the following one; both
  // empty the output and return GetWordFor of the line reached (null at the end of the text or
  // without storage).
  const char* First(char* out, size_t out_size);
  const char* Next(char* out, size_t out_size);
  // The key of a line (a leading LF skipped; up to '=', CR, LF or the NUL) copied into the
  // output, cut to out_size - 1 characters; returns the output, or the key inside the text when
  // no output is given. Null (the output empty) for a null line or at the end of the text.
  const char* GetWordFor(const char* line, char* out, size_t out_size);
  // The replacement of a pair line (behind its '=', up to the line end) copied into the output
  // like GetWordFor; returns the replacement inside the text. Null (the output empty) for a null
  // line or a line without '='.
  const char* GetWordTo(const char* line, char* out, size_t out_size);

  template <size_t N>
  const char* Replace(const char* word, char (&out)[N]) {
    return Replace(word, out, N);
  }
  template <size_t N>
  const char* First(char (&out)[N]) {
    return First(out, N);
  }
  template <size_t N>
  const char* Next(char (&out)[N]) {
    return Next(out, N);
  }
  template <size_t N>
  const char* GetWordFor(const char* line, char (&out)[N]) {
    return GetWordFor(line, out, N);
  }
  template <size_t N>
  const char* GetWordTo(const char* line, char (&out)[N]) {
    return GetWordTo(line, out, N);
  }
  const char* Replace(const char* word, std::nullptr_t = nullptr) {
    return Replace(word, nullptr, 0);
  }
  const char* First(std::nullptr_t = nullptr) { return First(nullptr, 0); }
  const char* Next(std::nullptr_t = nullptr) { return Next(nullptr, 0); }
  const char* GetWordFor(const char* line, std::nullptr_t = nullptr) {
    return GetWordFor(line, nullptr, 0);
  }
  const char* GetWordTo(const char* line, std::nullptr_t = nullptr) {
    return GetWordTo(line, nullptr, 0);
  }

  short GetModified() const { return modified_; }
  void SetModified(short value) { modified_ = value; }
  short GetCorrected() const { return corrected_; }
  void SetCorrected(short value) { corrected_ = value; }

 private:
  // True when the text can grow by added bytes: it stays below kTextLimit and, with its NUL,
  // inside the storage.
  bool has_room_for(size_t added) const;

  short id_;  // given at construction, for the owner
  short modified_ = 0;
  short corrected_ = 0;             // replacements handed out by Replace
  unsigned short capacity_ = 0;     // size of the storage in bytes
  const char* iterator_ = nullptr;  // the line First/Next reached
  char* cursor_ = nullptr;          // where appending starts: the storage start
  char* storage_ = nullptr;         // the buffer text, or null
};

extern "C" {

// Reads the whole file (below CFindBuffer::kTextLimit bytes) into dest (dest_size bytes) and
// ends it with two NULs. 0; 195 the file cannot be opened; 196 a missing argument; 202 the file
// is too large for the limit or for dest, or cannot be read whole.
short _LoadBuffer(const char* path, char* dest, size_t dest_size);
// Creates or truncates the file and writes text without its NUL. 0; 195 the file cannot be
// created or written whole; 196 a missing argument.
short _SaveBuffer(const char* path, const char* text);
// The line of text that begins with word followed by CR (mode 0, a key-only line), by '='
// (mode 1, a pair line) or by anything (other modes): the character behind the line's LF.
// Null for a null text, a null or empty word, or no such line.
char* sl_comm_find_word_in_buffer(const char* text, const char* word, short mode);

}  // extern "C"

// Rewrites source into out (out_size bytes) through the buffer's lines: at each position the
// lines are tried in order; a matching key-only line drops its characters and the search goes
// on behind them, a matching pair line writes its replacement and the walk goes on behind the
// key; where nothing replaced, one character is copied. Lines with an empty key are skipped.
// The output is cut to fit and always ended with a NUL. Returns out.
char* ChangeWord(CFindBuffer* buffer, const char* source, char* out, size_t out_size);
