// Shared by the dictionary sources: the process-wide error codes and the file calls.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace sl::dict::detail {

inline constexpr uint16_t kErrOpen = 195;    // cannot open, read or write
inline constexpr uint16_t kErrMemory = 196;  // no memory, missing argument
inline constexpr uint16_t kErrFormat = 202;  // malformed, short or oversized file

void set_error(uint16_t code);
// Records the runtime's error number of the failure that just happened.
void note_errno();
void clear_errors();

// File status that the dictionaries record and compare.
struct FileStatus {
  uint32_t change_time;
  uint32_t modification_time;
  uint64_t device;
  uint64_t inode;
};
bool stat_path(const char* path, FileStatus* status);
bool stat_file(int fd, FileStatus* status);

int open_read(const char* path);
int open_read_write(const char* path);
void close_file(int fd);
// Size of an open file; -1 on failure.
long long file_size(int fd);
// Reads exactly `count` bytes at `offset`; -1 on a read error, else the bytes read (fewer than
// `count` only at the end of the file).
long long read_at(int fd, uint64_t offset, void* into, size_t count);
bool write_at(int fd, uint64_t offset, const void* from, size_t count);

}  // namespace sl::dict::detail
