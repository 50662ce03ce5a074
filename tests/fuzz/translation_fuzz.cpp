// A whole translation run in this process: the input is the text of in.txt, translated with the
// build's data folder into out.txt, banner and statistics included. In-text command lines ("{~"
// followed by switches) change switches in the middle of the text.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sl::fuzz::write_file("in.txt", data, size);
  sl::fuzz::run_brantel({"in.txt", "out.txt", "-N"});
  return 0;
}
