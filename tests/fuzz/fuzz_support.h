// Helpers shared by the fuzz targets: a scratch folder for the life of the process, inputs written
// to files in it, and the console translator's main sequence run in this process with the scratch
// folder as its current folder (whatever a run names relatively, such as its logs, lands there).
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/handles.h"
#include "driver/kernel.h"

namespace sl::fuzz {

namespace detail {

inline std::string make_scratch() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/sl-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  std::string folder = pattern + "/";
  static const std::string removed_at_exit = folder;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(removed_at_exit, ignored);
  });
  // The run reads the fuzz data folder; nothing may wait for a key or a console line.
  ::setenv("SLBIN", SL_FUZZ_DATA_DIR, 1);
  ::setenv("SLLIB", SL_FUZZ_DATA_DIR, 1);
  ::unsetenv("SLTMP");
  int null_fd = ::open("/dev/null", O_RDONLY);
  if (null_fd < 0 || ::dup2(null_fd, STDIN_FILENO) < 0) std::abort();
  ::close(null_fd);
  return folder;
}

}  // namespace detail

// The scratch folder, ending in '/'; made on first use.
inline const std::string& scratch() {
  static const std::string folder = detail::make_scratch();
  return folder;
}

// Writes the bytes to a file of the scratch folder, replacing it; returns its path.
inline std::string write_file(const char* name, const std::uint8_t* data, std::size_t size) {
  std::string path = scratch() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

// The console translator's main sequence (open, run unless help was asked for, close) over the
// arguments that follow the program name. before_run, when given, sees the opened object first.
template <typename BeforeRun>
int run_brantel(const std::vector<std::string>& args, BeforeRun before_run) {
  std::vector<std::string> words = args;
  words.insert(words.begin(), scratch() + "brantel");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // The fuzzer reads its corpus by names relative to the folder it was started in.
  int started_in = ::open(".", O_RDONLY | O_DIRECTORY);
  if (started_in < 0 || ::chdir(scratch().c_str()) != 0) std::abort();
  sl_data_init(2);
  auto* engine = new CKernel(static_cast<int>(words.size()), argv.data());
  int status = 1;
  if (engine->Open(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) != -1) {
    status = 0;
    if (sl::g_help_flag == 0) {
      before_run(*engine);
      status = engine->Run(0, engine->GetInputName(), engine->GetOutputName());
    }
    engine->Close();
  }
  delete engine;
  sl_data_free();
  sl::g_help_flag = 0;
  if (::fchdir(started_in) != 0) std::abort();
  ::close(started_in);
  return status;
}

inline int run_brantel(const std::vector<std::string>& args) {
  return run_brantel(args, [](CKernel&) {});
}

// Makes the run read in.txt and write a new out.txt of the scratch folder, whatever a loaded file
// named: a fuzzed name must not reach files outside it.
inline void use_scratch_files(CKernel& engine) {
  engine.SetInName((scratch() + "in.txt").c_str());
  engine.SetOutName((scratch() + "out.txt").c_str());
  engine.m_bInputFromFile = 1;
  engine.m_bOutputToFile = 1;
  engine.SetOutputMode('N');
}

// Runs the console translator over args, reading text from in.txt and writing out.txt of the
// scratch folder whatever the arguments name (use_scratch_files).
inline int run_on_text(const char* text, const std::vector<std::string>& args) {
  write_file("in.txt", reinterpret_cast<const std::uint8_t*>(text), std::strlen(text));
  return run_brantel(args, use_scratch_files);
}

}  // namespace sl::fuzz
