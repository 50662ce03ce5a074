// The project loader: the input is a project file named as the input on the command line, as a
// user names one; whatever it sets then steers a translation of a fixed text. The names it carries
// for the input and output are replaced by the scratch folder's, so no fuzzed name is written.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string project = sl::fuzz::write_file("fuzz.pro", data, size);
  sl::fuzz::run_on_text("The committee will commence the meeting.\nIt is good. Is it?\n",
                        {project});
  return 0;
}
