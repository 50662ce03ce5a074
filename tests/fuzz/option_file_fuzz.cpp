// The option-file reader: the input is an option file named on the command line; the switches it
// sets then steer a translation of a fixed text. Input and output names it sets are replaced by
// the scratch folder's, so no fuzzed name is written.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sl::fuzz::write_file("options", data, size);
  sl::fuzz::run_on_text("The committee will commence the meeting.\n{~-G-\nIt is good. Is it?\n",
                        {"@options"});
  return 0;
}
