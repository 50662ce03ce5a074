// The project loader: the input is a project file named as the input on the command line, as a
// user names one; whatever it sets then steers a translation of a fixed text. The names it carries
// for the input and output are replaced by the scratch folder's, so no fuzzed name is written.
#include <cstring>

#include "fuzz_support.h"

namespace {

const char kText[] = "The committee will commence the meeting.\nIt is good. Is it?\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sl::fuzz::write_file("in.txt", reinterpret_cast<const std::uint8_t*>(kText),
                       std::strlen(kText));
  std::string project = sl::fuzz::write_file("fuzz.pro", data, size);
  sl::fuzz::run_brantel({project}, sl::fuzz::use_scratch_files);
  return 0;
}
