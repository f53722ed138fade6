// The command line in Big5: every word converted once, the program's path too, argv-shaped;
// the first word that has no Big5 form is told, shown with '?' for what has no code.
#include "platform/Big5CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// "公文 資料" and "開會 通知 0320.qel" in UTF-8 and in Big5 (開 and 會 end in '}' and '|').
constexpr char kFolderUtf8[] = "\xE5\x85\xAC\xE6\x96\x87 \xE8\xB3\x87\xE6\x96\x99";
constexpr char kFolderBig5[] = "\xA4\xBD\xA4\xE5 \xB8\xEA\xAE\xC6";
constexpr char kNameUtf8[] = "\xE9\x96\x8B\xE6\x9C\x83 \xE9\x80\x9A\xE7\x9F\xA5 0320.qel";
constexpr char kNameBig5[] = "\xB6}\xB7| \xB3q\xAA\xBE 0320.qel";

TEST(Big5CommandLineTest, EveryWordTheProgramsPathTooIsBig5) {
  const std::string program = std::string("/srv/") + kFolderUtf8 + "/zvqel32";
  const std::string file = std::string(kFolderUtf8) + "/" + kNameUtf8;
  const std::string item = std::string("IN_FILE=") + file;
  const char* argv[] = {program.c_str(), "/E", "0", file.c_str(), item.c_str(), nullptr};
  const Big5CommandLine line(5, argv);
  const std::string big5File = std::string(kFolderBig5) + "/" + kNameBig5;
  const std::vector<std::string> expected = {std::string("/srv/") + kFolderBig5 + "/zvqel32", "/E",
                                             "0", big5File, "IN_FILE=" + big5File};
  ASSERT_EQ(line.Count(), 5);
  for (int i = 0; i < line.Count(); ++i) EXPECT_EQ(line.Words()[i], expected[i]) << i;
  EXPECT_EQ(line.Words()[5], nullptr);
  EXPECT_EQ(line.Arguments(), std::vector<std::string>(expected.begin() + 1, expected.end()));
  EXPECT_EQ(line.Unconvertible(), "");
}

TEST(Big5CommandLineTest, TellsTheFirstWordWithoutABig5Form) {
  const struct Case {
    const char* what;
    std::vector<const char*> argv;
    const char* unconvertible;  ///< Big5, '?' for what has no code
  } cases[] = {
      {"a letter code page 950 lacks", {"qelview", "caf\xC3\xA9.qel"}, "caf?.qel"},
      {"a character beyond U+FFFF", {"qelview", "\xF0\xA0\x80\x80.qel"}, "?.qel"},
      {"bytes that are no UTF-8 (a Latin-1 name)", {"qelview", "caf\xE9.qel"}, "caf?.qel"},
      {"the program's own folder",
       {"/srv/caf\xC3\xA9/zvqel32", "/E", "0", "a.qel"},
       "/srv/caf?/zvqel32"},
      {"the first of two", {"zvqel32", "/F", "\xC3\xA0.par", "IN_FILE=\xC3\xA9"}, "?.par"},
      {"a '?' of its own is no fault", {"qelview", "what?.qel"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Big5CommandLine line(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(line.Unconvertible(), c.unconvertible);
    // Every word is still there, converted as far as it goes.
    EXPECT_EQ(line.Count(), static_cast<int>(c.argv.size()));
  }
}

TEST(Big5CommandLineTest, TellsEachWordWhetherItConvertedWhole) {
  const char* argv[] = {"zvqel32", "/F", "\xC3\xA0.par", "IN_FILE=\xC3\xA9", "EXECUTE=7"};
  const Big5CommandLine line(5, argv);
  const bool expected[] = {true, true, false, false, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(line.Converted(i), expected[i]) << i;
  EXPECT_FALSE(line.Converted(5));
  EXPECT_FALSE(line.Converted(-1));
}

TEST(Big5CommandLineTest, AnEmptyOrShortVectorHoldsWhatItHas) {
  const char* argv[] = {"qelview", nullptr, "unseen"};
  EXPECT_EQ(Big5CommandLine(3, argv).Count(), 1);
  EXPECT_EQ(Big5CommandLine(0, argv).Count(), 0);
  EXPECT_EQ(Big5CommandLine(0, nullptr).Words()[0], nullptr);
  EXPECT_TRUE(Big5CommandLine(1, argv).Arguments().empty());
}

}  // namespace
}  // namespace platform
