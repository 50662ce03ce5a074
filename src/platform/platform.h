// Our Linux layer: everything that differs from the system the translator was first written for
// (paths, file modes, the terminal, key reads, the program's folder, the clock) sits behind this
// interface, so the rest of the code has no platform conditionals.
#pragma once

#include <signal.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

namespace sl::platform {

// ---- Paths ----------------------------------------------------------------------------------

// Folder names end in this separator.
inline constexpr char kPathSeparator = '/';

// True for '/' and '\': both split names into folder and file.
constexpr bool is_path_separator(unsigned char c) { return c == '/' || c == '\\'; }

// Length of a leading drive prefix (an ASCII letter followed by ':'): 2, else 0. A drive prefix
// is recognised when names are split but selects nothing here.
std::size_t drive_prefix_length(const char* path);

// Folder of the running program, ending in kPathSeparator: the path the kernel reports for the
// running executable, else the folder part of argv0 (which may be null). Empty when neither
// tells a folder (a bare program name found through PATH).
std::string program_folder(const char* argv0);

// ---- Files ----------------------------------------------------------------------------------

// Opens a stream. The mode may carry the text-mode letter 't': files are always opened in binary
// mode, so text reads keep their CR bytes and readers cut line ends themselves. Same result as
// fopen, except that a folder is never opened (EISDIR); null with errno set on failure. A file
// opened for reading is noted as one the program reads (note_read_file).
std::FILE* open_stream(const char* path, const char* mode);

// Opens a file for writing, appending or from its start, without emptying it (see empty_file):
// made when it is not there; a folder is never opened (EISDIR). Null with errno set on failure.
// *created (when given) tells whether this call made the file, under that name or through a link
// that led nowhere.
std::FILE* open_for_writing(const char* path, bool append, bool* created = nullptr);

// Removes a file that open_for_writing made under the name: the file the name leads to, so that a
// link it was made through stays as it was. False when there is none.
bool remove_made_file(const char* path);

// Empties a file open for writing, as opening it anew would; a pipe or a device is left as it is.
// False with errno set on failure.
bool empty_file(std::FILE* stream);

// What a file is, whatever name reached it: its device and inode.
struct FileId {
  std::uint64_t device;
  std::uint64_t inode;
  bool operator==(const FileId&) const = default;
};

// The identity of the file open on the stream; false when there is none (a null stream) or it
// cannot be had (errno set).
bool file_id(std::FILE* stream, FileId* id);

// True when both name one existing file (same device and inode) that is neither a character
// device nor a socket: a terminal, /dev/null or a socket may well be read and written at once.
// The stream forms compare an open stream's file.
bool same_file(const char* a, const char* b);
bool same_file(std::FILE* stream, const char* path);
bool same_file(std::FILE* a, std::FILE* b);

// True when both names lead to one place in the file system: same_file when either exists, else
// the same folder (links followed) and the same last name, so that a file not made yet is found
// under another name too, also through a link to it. A name whose folder does not exist either is
// compared as written.
bool same_place(const char* a, const char* b);

// True when the path names a regular file (symbolic links followed).
bool is_regular_file(const char* path);

// Why a data file cannot be read, in the system's words ("No such file or directory", "Is a
// directory", "Permission denied"), or "not a regular file" for a pipe or device, or "the file
// is empty". Empty when it is a regular file that can be opened for reading and holds bytes: then
// only its content can be at fault.
std::string unreadable_reason(const char* path);

// True when the path names something that exists (symbolic links followed).
bool exists(const char* path);

// Opens each of the standard descriptors 0, 1 and 2 that is closed on /dev/null: standard input
// then reads as empty and output goes nowhere, and no file opened later takes a standard
// descriptor's number (the console loop would read a dictionary, messages would land in an
// output file). False when one could not be opened.
bool open_closed_standard_descriptors();

// True when the standard descriptor fd was closed at start and stands on /dev/null since: a
// translation written there would be lost without a word.
bool closed_at_start(int fd);

// True when the stream reads a folder, which holds no text.
bool is_folder(std::FILE* stream);

// ---- Files the program reads ----------------------------------------------------------------

// Notes the file open on fd as one the program reads, with the name it was opened by. A file
// about to be written is compared with these by what is open, whatever name reached it (a link,
// /proc/self/fd/5 of a file opened later). open_stream notes what it opens for reading; character
// devices and sockets are not noted, as they may be read and written at once.
void note_read_file(int fd, const char* name);

// The name a noted file was opened by when it is the file open on fd, else empty.
std::string read_file_on(int fd);

// Forgets the noted files (a new start-up).
void forget_read_files();

// ---- Files a run writes ---------------------------------------------------------------------

// Keeps what the file open for writing on fd holds now, until restore_kept_files puts it back or
// release_kept_files drops it. A file the run made under `path` (`created`) is removed again; a
// regular file about to be written anew (`emptied`) is copied whole into an unnamed file of
// `temp_folder` (or, when that is not given or takes no file, of the system's temporary folder:
// TMPDIR, else /tmp); any other regular file keeps
// its length, as it is only appended to. A pipe or a device keeps nothing. False with errno set
// when the copy cannot be made: nothing is kept then.
bool keep_file(int fd, const char* path, bool created, bool emptied, const char* temp_folder);

// Puts every kept file back as it was when kept: its bytes, its permission bits (a write may
// clear the set-ID bits) and its times, on the same file, so that its owner and its names stay;
// a file the run made is removed. Safe in a signal handler.
void restore_kept_files();

// Drops what was kept: the files stay as written.
void release_kept_files();

// Holds back the signals of restore_kept_files_on_signals (when `hold`) until released or
// gone: a file opened and kept in between is never left made but not kept, and a handler never
// sees the kept files half put back.
class SignalsHeld {
 public:
  explicit SignalsHeld(bool hold = true);
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  ~SignalsHeld() { release(); }
  void release();

 private:
  bool held_;
  sigset_t before_;
};

// From now on a signal that ends the program (hangup, interrupt, quit, termination, a broken
// pipe, the limit on processor time) first restores the kept files, and a write past the limit on
// the size of files fails (EFBIG) instead of ending the program. A signal ignored at start stays
// ignored.
void restore_kept_files_on_signals();

// ---- UTF-8 ----------------------------------------------------------------------------------

// Stands for a malformed, overlong or cut UTF-8 sequence.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The UTF-8 form of code point cp into out (room for 4 bytes); returns its length.
std::size_t encode_utf8(char32_t cp, unsigned char* out);

// Decodes the character at s, whose first `avail` bytes may be read (avail >= 1). Returns the
// bytes it takes and sets *cp to its code point, or to kNotUtf8 for a sequence that is not
// UTF-8: then the bytes returned are the lead byte and the continuation bytes behind it, so
// that reading goes on at the next character.
std::size_t decode_utf8(const unsigned char* s, std::size_t avail, char32_t* cp);

// ---- Terminal -------------------------------------------------------------------------------

// True when the stream is attached to a terminal.
bool is_terminal(std::FILE* stream);

// Sets the code page spoken inside the program for terminal conversion: the Unicode code point
// of each byte 0x80..0xFF (128 entries; 0 = no character). Null switches conversion off, and
// bytes then pass to and from the terminal unchanged. The table must outlive its use.
void set_terminal_code_page(const char32_t* high_half);

// Converts internal text to UTF-8 with the current table. Writes at most out_size bytes including
// the NUL and never splits a character; returns the bytes written without the NUL.
std::size_t oem_to_utf8(const char* text, char* out, std::size_t out_size);

// Converts UTF-8 text to internal bytes with the current table; a character the table does not
// hold, or a malformed sequence, becomes '?'. Bounded like oem_to_utf8.
std::size_t utf8_to_oem(const char* text, char* out, std::size_t out_size);

// Writes internal text to a stream: converted to UTF-8 when the stream is a terminal and a table
// is set, byte for byte otherwise. Returns 0, or EOF when the write failed.
int console_write(std::FILE* stream, const char* text);

// printf-style console_write.
int console_printf(std::FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Holds back what console_write writes to standard error from now on, until settle_error_stream:
// standard error may turn out to be a file the program reads (2>>input.txt).
void hold_error_stream();

// Ends the holding. With show, what was held is written and later text goes straight through;
// without, it is dropped and so is everything written to standard error later (also after an
// earlier show). Without a hold before, nothing changes.
void settle_error_stream(bool show);

// Cuts standard error, when it is a regular file, back to the length it had at hold_error_stream:
// what the program wrote there (messages, echoed text) is taken back once that file turns out to
// be one the program reads.
void take_back_error_stream();

// The same for standard output, whose length is noted at hold_error_stream too: the echo and
// translation written there before an in-text line named it as a file to read.
void take_back_output_stream();

// Reads one character from standard input as getc does (echoed, line-buffered by the terminal);
// from a terminal a UTF-8 character is read whole and returned as its internal byte: '?' for a
// character without one or a sequence that is not UTF-8, which takes only the continuation bytes
// that follow its first byte. EOF at the end of the input. *replaced (when given) tells whether
// a '?' returned stands for such a character.
int console_read_char(bool* replaced = nullptr);

// Reads one key without echo and without waiting for a line end, only when standard input is a
// terminal; otherwise returns EOF at once and consumes nothing, so nothing ever waits for a key
// that cannot come.
int read_key();

// ---- Clock ----------------------------------------------------------------------------------

using TimeSource = std::time_t (*)();

// The current calendar time, from the clock set with set_clock or else the system clock.
std::time_t now();

// Replaces the clock (tests give a fixed time); null restores the system clock.
void set_clock(TimeSource source);

}  // namespace sl::platform
