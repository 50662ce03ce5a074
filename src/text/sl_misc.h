// Support library: the one named entry for every file and memory operation of the system,
// path pieces, number parsing, console prompts and a few string helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace sl {

// Status codes of file work, shared by the list readers and the dictionary files.
inline constexpr short kStatusOk = 0;
inline constexpr short kStatusFileError = 195;  // cannot be opened, created, read or written
inline constexpr short kStatusNoMemory = 196;   // no memory, or a missing argument
inline constexpr short kStatusBadFile = 202;    // malformed, oversized or short file

// Answers of the console prompts, the codes a message box returns.
inline constexpr short kAnswerCancel = 2;
inline constexpr short kAnswerYes = 6;
inline constexpr short kAnswerNo = 7;

// Size of init_header's line: 72 columns and the NUL.
inline constexpr std::size_t kHeaderLineSize = 73;

}  // namespace sl

extern "C" {

// ---- Memory: same arguments and results as the runtime's allocator. ----
void* sl_misc_malloc(size_t size);
void* sl_misc_calloc(size_t count, size_t size);
void* sl_misc_realloc(void* block, size_t size);
void sl_misc_free(void* block);
char* sl_misc_strdup(const char* text);

// ---- Console prompts: written to the error stream, answered from standard input. ----

// Prints "\n<text>\n".
void msg_box(const char* text);
// Prints "\n<text> >" and reads one character (the rest of the line stays unread):
// Y or y gives 6, C or c gives 2, anything else and the end of the input give 7.
short MsgBox(const char* text);
// Prints "\n<caption> - <text> >" and answers as MsgBox. The style is not used.
short Message_Box(const char* text, const char* caption, unsigned style);

// ---- Numbers ----

// The byte spelled by the first two characters when both are hexadecimal digits, else 0.
unsigned char hex_to_byte(const char* text);
// Reads at most the first 12 characters: "$" and hexadecimal digits, or decimal digits. Each
// character that is not a digit of the base (up to the end or the first white space) is
// reported through msg_box; the value is then read up to the first non-digit, 0 when there is
// none. The 16-bit form keeps the low 16 bits, the 32-bit form the low 32.
short convert_number(const char* text);
int32_t convert_lnumber(const char* text);

// ---- Paths and file names. '/' and '\' both separate; a drive prefix "X:" is recognised. ----

// Splits a path into folder (before the last separator; a leading one is never taken),
// name and extension (behind the last dot of the name part, not its first character). With an
// extension the name keeps at most 8 characters, its leading separator counted. Each output may
// be null, else must hold strlen(path) + 1 bytes.
void split_file_name(const char* path, char* folder, char* name, char* ext);
// Appends '/' to a non-empty folder name unless it ends in '/' or '\'; the buffer must have
// room for one more character. Returns the folder.
char* set_pathsep(char* folder);
// Copies the path into out, replacing everything from the last dot of its file name by the
// extension (which carries its dot), or appending the extension when the name has no dot.
// out must hold strlen(path) + strlen(ext) + 1 bytes. Returns out.
char* SetExt(char* out, const char* path, const char* ext);
// The file name: the part after the last separator, else after a drive prefix, else the whole
// path. Null for null.
char* GetFileName(const char* path);
// The last dot of the file name, or null.
char* GetExt(const char* path);
// 1 when the path holds '*' or '?', else 0.
short HasWildCards(const char* path);
// Builds the 72-column report header into line (kHeaderLineSize bytes): the upper-cased names
// of the two paths (the second may be null) from column 1, and the local date and time
// ("Mmm dd hh:mm:ss yyyy" and a line end) ending in column 72. Names are cut where they would
// reach the time text. Returns the length of the time text.
short init_header(char* line, const char* path1, const char* path2);

// ---- Files: each returns what the underlying call returns (-1 and errno on failure). ----

// Opens with the given open(2) flags, or read-only when they are 0. A created file gets the
// permissions of an ordinary file (0666 less the umask). A file opened read-only is noted as one
// the program reads (sl::platform::note_read_file).
int sl_misc_file_open(const char* path, int flags);
// Opens read-write, created or truncated.
int sl_misc_file_create(const char* path);
int sl_misc_file_close(int fd);
int sl_misc_file_read(int fd, void* buffer, unsigned count);
int sl_misc_file_write(int fd, const void* buffer, unsigned count);
long sl_misc_file_lseek(int fd, long offset, int origin);
long sl_misc_file_tell(int fd);
// Opens a stream; a 't' in the mode is accepted and means nothing (every file is binary).
FILE* sl_misc_file_fopen(const char* path, const char* mode);
int sl_misc_file_fclose(FILE* stream);
int sl_misc_file_fseek(FILE* stream, long offset, int origin);
long sl_misc_file_ftell(FILE* stream);
int sl_misc_file_unlink(const char* path);
int sl_misc_file_rename(const char* from, const char* to);
// Flushes the stream and commits a regular file to disk: 0, or -1 when either step failed.
int sl_misc_flflush(FILE* stream);
// 1 when the file exists and is not empty, 0 when it is empty, -1 when its status cannot be read.
short sl_misc_not_empty_file(const char* path);
// Copies a file: 0, or the error number. On failure the target is deleted. A target that is
// the source itself is refused (EINVAL) before anything is touched.
int sl_misc_file_copy(const char* source, const char* target);

// ---- Strings ----

// Appends the source to the text in dest (a buffer of dest_size bytes), writing every line end
// as CR LF: CR LF is copied, a lone LF becomes CR LF, a lone CR is dropped. Stops before a
// character or line end that would not fit. Returns a pointer to the new NUL.
char* strcatrn(char* dest, const char* src, size_t dest_size);
// The ending's length when the word (of the given length) ends with it, else 0.
short isflex(const char* word, short length, const char* ending);
// The same, ASCII letters compared without regard to case.
short isiflex(const char* word, short length, const char* ending);
// Puts the prefix in front of the text, in place, in a buffer of text_size bytes; the end of the
// text is cut when both do not fit. The prefix must not lie inside the buffer. Returns text.
char* insfst(char* text, const char* prefix, size_t text_size);
// Does nothing.
void beep(void);

}  // extern "C"

namespace sl {

// Test hook: the Nth allocation from now on (1 = the next one) fails and returns null;
// 0 switches failing off. Every later allocation succeeds again.
void set_failing_allocation(long nth);

}  // namespace sl
