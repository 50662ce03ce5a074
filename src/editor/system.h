// The operating-system side of Host: text files and starting a program. The window layer and
// the unit tests' host both use these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaly {

// Why a text is not opened: it is longer than the editor can hold.
inline constexpr char kTooLong[] = "its text is longer than the editor can hold.";

// Reads the whole file as text (CR LF becomes a line feed). False with the reason when it
// cannot be opened or read, or changes its length while it is read, or its text is longer than
// limit bytes (found before it is read into memory). The text may hold NUL bytes when the file
// does.
bool read_text(const std::string& name, std::string& text, std::string& error,
               std::size_t limit = SIZE_MAX);

// Replaces the file by the text written as text (a line feed becomes CR LF), never leaving half
// a file. A file the user may not write is refused. False with the reason; the old file is then
// unchanged, but for set-ID bits the system cleared and the user may not set again, which the
// reason then names too. When written, lost says which set-ID bits of the file's mode could not be kept
// ("its set-group-ID bit could not be kept"), empty when none was lost.
bool write_text(const std::string& name, const std::string& text, std::string& error,
                std::string& lost);

// True when the name, links followed, is a file other than a folder.
bool file_exists(const std::string& name);

// True when both names, links followed, are one and the same file.
bool same_file(const std::string& a, const std::string& b);

// What tells one state of the file from another, links followed: the file, its size and the time
// of its last change. Empty when there is no such regular file: a pipe or a device keeps no text
// that a save could overwrite, and a terminal's time changes with every write to it.
std::string file_state(const std::string& name);

// Starts the program found on PATH with argv { program, argument }: no shell, so any name
// arrives whole as one argument. Does not wait. False with the reason when it cannot start
// (not found, not executable).
bool start_program(const std::string& program, const std::string& argument, std::string& error);

}  // namespace tessaly
