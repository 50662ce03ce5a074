// Path pieces and the report header line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/platform.h"
#include "text/sl_misc.h"

namespace {

TEST(SlMiscPath, SplitFileName) {
  // clang-format off
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* ext;
  } const cases[] = {
      {"C:\\DIR\\LONGNAME.TXT", "C:\\DIR", "\\LONGNAM", "TXT"},
      {"name", "", "name", ""},
      {"/home/u/list.lst", "/home/u", "/list", "lst"},
      {"/home/u/abcdefghij", "/home/u", "/abcdefghij", ""},  // cut only with an extension
      {"longname.txt", "", "longname", "txt"},
      {"dir/sub\\a.b.c", "dir/sub", "\\a.b", "c"},
      {".profile", "", ".profile", ""},  // a dot in front is no extension
      {"/x.txt", "", "/x", "txt"},        // the first character never splits
      {"C:FILE.TXT", "C", ":FILE", "TXT"},
      {"dir.d/file", "dir.d", "/file", ""},
      {"", "", "", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    char folder[64], name[64], ext[64];
    split_file_name(c.path, folder, name, ext);
    EXPECT_STREQ(folder, c.folder) << c.path;
    EXPECT_STREQ(name, c.name) << c.path;
    EXPECT_STREQ(ext, c.ext) << c.path;
  }
  char name[64];
  split_file_name("a/b.c", nullptr, name, nullptr);
  EXPECT_STREQ(name, "/b");
}

TEST(SlMiscPath, SetPathsep) {
  // clang-format off
  struct Case {
    const char* folder;
    const char* result;
  } const cases[] = {
      {"data", "data/"}, {"data/", "data/"}, {"C:\\DATA\\", "C:\\DATA\\"}, {"", ""}, {"/", "/"},
  };
  // clang-format on
  for (const Case& c : cases) {
    char buf[32];
    std::strcpy(buf, c.folder);
    EXPECT_EQ(set_pathsep(buf), buf);
    EXPECT_STREQ(buf, c.result) << c.folder;
  }
}

TEST(SlMiscPath, SetExt) {
  // clang-format off
  struct Case {
    const char* path;
    const char* ext;
    const char* result;
  } const cases[] = {
      {"dir/name.txt", ".lst", "dir/name.lst"},
      {"name", ".lst", "name.lst"},
      {"name.tar.gz", ".x", "name.tar.x"},
      {"a.b\\c", ".x", "a.b\\c.x"},  // a dot in a folder name is no extension
      {"/home/u/.sl/list", ".bak", "/home/u/.sl/list.bak"},
      {"C:NAME.PRO", ".BAK", "C:NAME.BAK"},
      {"", ".x", ".x"},
  };
  // clang-format on
  for (const Case& c : cases) {
    char out[64];
    EXPECT_EQ(SetExt(out, c.path, c.ext), out);
    EXPECT_STREQ(out, c.result) << c.path;
  }
  char same[32] = "in/place.txt";
  SetExt(same, same, ".log");
  EXPECT_STREQ(same, "in/place.log");
}

TEST(SlMiscPath, FileNameAndExtension) {
  // clang-format off
  struct Case {
    const char* path;
    const char* name;
    const char* ext;  // null: none
  } const cases[] = {
      {"C:FILE.TXT", "FILE.TXT", ".TXT"},
      {"C:\\DIR\\F.TXT", "F.TXT", ".TXT"},
      {"a\\b/c.txt", "c.txt", ".txt"},
      {"a/b\\c", "c", nullptr},
      {"plain", "plain", nullptr},
      {"dir.d/file", "file", nullptr},
      {"dir/", "", nullptr},
      {"ab:c.x", "ab:c.x", ".x"},  // only a drive letter ends a name at a colon
      {"a.b.c", "a.b.c", ".c"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const char* name = GetFileName(c.path);
    ASSERT_NE(name, nullptr) << c.path;
    EXPECT_STREQ(name, c.name) << c.path;
    EXPECT_GE(name, c.path);
    const char* ext = GetExt(c.path);
    if (c.ext == nullptr) {
      EXPECT_EQ(ext, nullptr) << c.path;
    } else {
      ASSERT_NE(ext, nullptr) << c.path;
      EXPECT_STREQ(ext, c.ext) << c.path;
    }
  }
  EXPECT_EQ(GetFileName(nullptr), nullptr);
  EXPECT_EQ(GetExt(nullptr), nullptr);
}

TEST(SlMiscPath, HasWildCards) {
  // clang-format off
  struct Case {
    const char* path;
    short result;
  } const cases[] = {
      {"*.*", 1}, {"a?.txt", 1}, {"dir/*", 1}, {"plain.txt", 0}, {"", 0}, {nullptr, 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(HasWildCards(c.path), c.result);
}

// The header is written in local time; the tests pin the clock and the time zone.
class SlMiscHeader : public ::testing::Test {
 protected:
  // 2024-03-05 07:08:09 UTC: a day below 10 shows its padding.
  static std::time_t fixed_time() { return 1709622489; }

  void SetUp() override {
    const char* tz = std::getenv("TZ");
    had_tz_ = tz != nullptr;
    if (had_tz_) saved_tz_ = tz;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    sl::platform::set_clock(fixed_time);
  }
  void TearDown() override {
    sl::platform::set_clock(nullptr);
    if (had_tz_) {
      ::setenv("TZ", saved_tz_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

  // Names padded to the time text, which ends the line in column 72.
  static std::string expected(const std::string& names) {
    const std::string time = "Mar 05 07:08:09 2024\n";
    return names + std::string(72 - time.size() - names.size(), ' ') + time;
  }

 private:
  bool had_tz_ = false;
  std::string saved_tz_;
};

TEST_F(SlMiscHeader, NamesLeftTimeRight) {
  // clang-format off
  struct Case {
    const char* path1;
    const char* path2;
    const char* names;
  } const cases[] = {
      {"C:\\DIR\\LONGNAME.TXT", "out/result.txt", "LONGNAM.TXT RESULT.TXT"},
      {"/tmp/in.txt", nullptr, "IN.TXT"},
      {"notes", "/x/y/trans", "NOTES TRANS"},
      {"report.", nullptr, "REPORT"},
      {"\xE4" "rger.txt", nullptr, "\xE4" "RGER.TXT"},  // only ASCII letters change case
  };
  // clang-format on
  for (const Case& c : cases) {
    char line[sl::kHeaderLineSize];
    EXPECT_EQ(init_header(line, c.path1, c.path2), 21) << c.path1;
    EXPECT_EQ(std::string(line), expected(c.names)) << c.path1;
  }
}

TEST_F(SlMiscHeader, LongNamesStopBeforeTheTime) {
  std::string long_name(60, 'a');
  std::string names(51, 'A');
  // clang-format off
  struct Case {
    std::string path1;
    std::string path2;
    std::string names;
  } const cases[] = {
      {long_name, "b.txt", names},
      {std::string(50, 'a'), "b.txt", std::string(50, 'A') + " "},
      {"x", long_name, "X " + std::string(49, 'A')},
  };
  // clang-format on
  for (const Case& c : cases) {
    char line[sl::kHeaderLineSize + 8];
    std::memset(line, '#', sizeof line);
    EXPECT_EQ(init_header(line, c.path1.c_str(), c.path2.c_str()), 21);
    EXPECT_EQ(std::string(line), expected(c.names));
    EXPECT_EQ(line[sl::kHeaderLineSize], '#');  // nothing behind the line
  }
}

}  // namespace
