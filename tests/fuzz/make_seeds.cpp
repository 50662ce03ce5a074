// fuzz_seeds FOLDER: writes the seed inputs of the fuzz targets into FOLDER/<target>/, made from
// the project's own files and code: texts, option files of every switch form, list files, and
// project files saved by the program itself. Dictionary seeds are built by tools/fuzz with mkdic.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_seed(const fs::path& folder, const std::string& name, const std::string& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

const fs::path kData = fs::path(SL_SOURCE_DIR) / "data";

// Texts with the run's features: in-text command lines, verbatim blocks, markers, list items,
// long lines, code-page bytes, questions.
const char* const kTexts[] = {
    "Hello there.\n",
    "{~-F -R:30\nThe committee will commence the meeting at approximately nine o'clock.\n",
    "{~\nkept as it is\n~}\nWe must purchase sufficient paper.\n",
    "{~-MM -EE\nThe manager requested a modification. Is it good?\n",
    "1. First item\n2. Second item\n  - a dash item\n",
    "It is well-\nknown and half-\nmade. He said: \"no!\" and left...\n",
    "caf\x82 \x84" "rger \x81" "ber stra\xE1" "e.\r\nCR only\rline\n",
    "{~-X -FO:koi8\n\xA4\xAE\xAC and more.\n",
    "{~-ES:3 -P\nfirst   second   third\n\n\nnext paragraph\n",
    "{~-G- -\\T\ncolumn\tone\tand two.\n",
};

// One option-file line per switch form of the switch table, with comments and plain words.
const char* const kOptionLines[] = {
    "* a comment", "-?", "-H", "-HR", "-HE", "-#+NV", "-#-", "-$.25", "-$ 1.5", "-<[[", "->]]",
    "-{(", "-})", "-@", "-@-", "-A", "-AM-", "-AR", "-B", "-B-", "-BW", "-BW-", "-BI",
    "-CDEEN x.dic:2;y.dic", "-CB:3", "-CE:40", "-D:dicts", "-E", "-E-", "-EE", "-EE-", "-ES",
    "-ES:4", "-ES-", "-EW", "-EW:7", "-EW-", "-F", "-F-", "-FL", "-FL-", "-FI:ansi", "-FO:koi8",
    "-FI:mac", "-FO:iso", "-FI:qwerty", "-FO:html", "-G", "-G-", "-G+", "-I:input.txt",
    "-I@more", "-I#words.not", "-I+prefdeen.pre", "-J:user.dic", "-L", "-L-", "-L+", "-LA",
    "-LA-", "-L EN", "-L RU", "-LH:5", "-LH:25", "-LI:10", "-LO:20", "-LB:2", "-LE:4", "-LS:81",
    "-LS:3072", "-M", "-M-", "-MR", "-ME", "-MM", "-MM-", "-MA", "-N", "-O:out2.txt", "-O+",
    "-O-", "-P", "-P-", "-P:5", "-PE:40", "-Q", "-Q-", "-Q?", "-Q?-", "-R:25", "-R:3072",
    "-RI:0", "-RI:80", "-S", "-SI", "-SO", "-SE", "-SE-", "-SM", "-ST", "-SL a b", "-SL-",
    "-T", "-TU x", "-TU-", "-U", "-U-", "-UW", "-W", "-W-", "-WI", "-WW", "-WO-", "-WM", "-X",
    "-X-", "-\\N", "-\\T", "-\\", "in.txt out.txt", "#words.not", "+prefdeen.pre", "-", "/",
};

// Command lines whose settings a saved project carries.
const std::vector<std::vector<std::string>> kProjectSetups = {
    {},
    {"-R:99", "-SL", "med", "-$.42", "-FO:koi8", "-MM"},
    {"-F", "-LH:5", "-LS:100", "-ES:4", "-EW:3"},
    {"-CDEEN x.dic:2;basedeen.dic:1", "-G-", "-X"},
    {"-LB:2", "-LE:3", "-CB:2", "-CE:10", "-P:4", "-PE:30", "-U"},
};

void text_seeds(const fs::path& folder) {
  write_seed(folder, "sample.txt", read_file(kData / "sample.txt"));
  for (std::size_t i = 0; i < std::size(kTexts); ++i)
    write_seed(folder, "text" + std::to_string(i), kTexts[i]);
  // Lines and words longer than the line buffer, a line-table entry and a stored word.
  std::string words;
  for (int i = 0; words.size() < 5000; ++i) words += "zq" + std::to_string(i) + " ";
  write_seed(folder, "long_line", words + "end.\n");
  write_seed(folder, "long_word", "A " + std::string(400, 'w') + " word.\n");
  write_seed(folder, "no_blanks", "{~-F\n" + std::string(6000, 'x') + "\n");
}

void option_seeds(const fs::path& folder) {
  std::string all;
  for (std::size_t i = 0; i < std::size(kOptionLines); ++i) {
    write_seed(folder, "line" + std::to_string(i), std::string(kOptionLines[i]) + "\n");
    all += std::string(kOptionLines[i]) + "\n";
  }
  write_seed(folder, "all", all);
}

void list_seeds(const fs::path& folder) {
  for (const char* name : {"prefde.pre", "prefdeen.pre", "words.not", "changes.cha"})
    write_seed(folder, name, read_file(kData / name));
  write_seed(folder, "pairs", "* comment\r\ncolour=color\r\ngrey=gray\nQuelmar\nun un\nre re x\n");
}

void project_seeds(const fs::path& folder) {
  fs::create_directories(folder);
  for (std::size_t i = 0; i < kProjectSetups.size(); ++i) {
    const std::string path = (folder / ("setup" + std::to_string(i) + ".pro")).string();
    sl::fuzz::run_brantel(kProjectSetups[i], [&](CKernel& engine) {
      if (i % 2 == 1) {
        engine.SetSaveLine(1);
        std::snprintf(engine.m_pLineBuffer, sl::kKernelTextSize, "a line that was reached\n");
        engine.m_nFilePosition = 123;
      }
      engine.SaveProject(static_cast<std::uint8_t>(i % 2), 0, path.c_str());
      sl::fuzz::use_scratch_files(engine);
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  const fs::path root = fs::absolute(argv[1]);
  sl::fuzz::write_file("in.txt", reinterpret_cast<const std::uint8_t*>("Seed.\n"), 6);
  text_seeds(root / "translation");
  option_seeds(root / "option_file");
  list_seeds(root / "list_files");
  project_seeds(root / "project");
  return 0;
}
