// The request items of the command line and the parameter file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "platform/Big5.h"
#include "platform/Big5CommandLine.h"
#include "shell/RequestItems.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Checks how request items are split, cut to width and ordered when they come from arguments and
// from a parameter file. Read writes the file, runs ReadRequestItems and gathers what its two
// callbacks report: the items in the order they arrive and, in cuts, the keys of those that were
// too long. Each Item carries its source, so a comparison also shows whether an argument or a file
// line supplied it. The tests of SplitRequestItem, RequestNumber and ReadRequestExecute call those
// functions directly.
struct Item {
  std::string key;
  std::string value;
  RequestItemSource source;
  bool operator==(const Item&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in Item's namespace.
// The Big5 texts are turned into UTF-8 to be readable in a failure message.
void PrintTo(const Item& item, std::ostream* os) {
  *os << platform::Big5ToUtf8(item.key) << " = \"" << platform::Big5ToUtf8(item.value) << "\" ("
      << (item.source == RequestItemSource::kArgument ? "argument" : "file") << ")";
}

class RequestItemsTest : public ::testing::Test {
 protected:
  // Empty fileBytes writes no file, which is how a test asks for a parameter file that cannot be
  // read. cuts and path are set anew by each call, so check them before reading again.
  std::vector<Item> Read(const std::vector<const char*>& args, const std::string& fileBytes,
                         RequestWidths widths = kDocumentRequestWidths) {
    if (!fileBytes.empty()) {
      EXPECT_TRUE(WriteWholeFile(paramPath, fileBytes));
    }
    std::vector<Item> items;
    cuts.clear();
    path = ReadRequestItems(
        paramPath.c_str(), static_cast<int>(args.size()), args.data(), widths,
        [&items](const std::string& key, const std::string& value, RequestItemSource source) {
          items.push_back({key, value, source});
        },
        [this](const std::string& key, RequestItemSource source) {
          cuts.push_back({key, "", source});
        });
    return items;
  }

  platform::test::TempDir dir;
  std::string paramPath = dir / "request.par";
  // What ReadRequestItems returned: the absolute path of the file it read, or empty when it could
  // not read one.
  std::string path;
  std::vector<Item> cuts;  ///< the keys of the items that were cut
};

using namespace std::string_literals;

constexpr auto kArg = RequestItemSource::kArgument;
constexpr auto kLine = RequestItemSource::kFileLine;

TEST(SplitRequestItem, KeysAreUpperCasedAndValuesKeptAsWritten) {
  struct Case {
    const char* item;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"IN_FILE=a.qel", "IN_FILE", "a.qel"},
      {"  in_file = C:\\Dir\\A.qel", "IN_FILE", "C:\\Dir\\A.qel"},  // blanks around '=' skipped
      {"In_File==  =x", "IN_FILE", "x"},                            // every blank and '=' skipped
      {"\tIN_FILE\tx y  ", "IN_FILE", "x y  "},                     // tabs; trailing blanks kept
      {"DOC_NAME=函", "DOC_NAME", "函"},
      {"鍵a=值", "鍵A", "值"},  // a Big5 key: only ASCII letters change
      {"EXECUTE", "EXECUTE", ""},
      {"=7", "", "7"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string key, value;
    SplitRequestItem(c.item, key, value);
    EXPECT_EQ(Big5(key), Big5(c.key)) << platform::Big5ToUtf8(c.item);
    EXPECT_EQ(Big5(value), Big5(c.value)) << platform::Big5ToUtf8(c.item);
  }
}

TEST(RequestNumber, OnlyNumbersAreWrittenAsNumbers) {
  struct Case {
    const char* value;
    bool number;
    std::int32_t read;
  };
  // IsRequestNumber wants the whole text to be a number, apart from blanks around it, while
  // RequestNumber reads as far as the digits go: 12a is no number but reads as 12, and 0x10 reads
  // as 0. A value too large for 32 bits stops at INT32_MAX.
  const Case cases[] = {
      {"12", true, 12}, {" -1\t ", true, -1}, {"+7", true, 7},    {"99999999999", true, INT32_MAX},
      {"", false, 0},   {"xml", false, 0},    {"12a", false, 12}, {"1 2", false, 1},
      {"+", false, 0},  {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsRequestNumber(c.value), c.number) << c.value;
    EXPECT_EQ(RequestNumber(c.value), c.read) << c.value;
  }
}

TEST_F(RequestItemsTest, ArgumentsComeFirstSoTheFileWins) {
  // One leading slash is taken off an argument, so //EXECUTE keeps the other in its key. The blank
  // line in the file arrives as an item with an empty key. A receiver that lets later items
  // overwrite earlier ones ends with IN_FORMAT 4.
  const auto items = Read({"/IN_FORMAT=1", "in_format = 2", "//EXECUTE=3"},
                          "IN_FORMAT=4\r\n  in_file = a b.qel\n\nOUT_FILE=x");
  const std::vector<Item> want{
      {"IN_FORMAT", "1", kArg},  {"IN_FORMAT", "2", kArg},      {"/EXECUTE", "3", kArg},
      {"IN_FORMAT", "4", kLine}, {"IN_FILE", "a b.qel", kLine}, {"", "", kLine},
      {"OUT_FILE", "x", kLine},
  };
  EXPECT_EQ(items, want);
  EXPECT_TRUE(cuts.empty());
  EXPECT_EQ(path.front(), '/');  // the absolute path of the file that was read
  EXPECT_NE(path.find("request.par"), std::string::npos);
}

TEST_F(RequestItemsTest, AParameterFileThatCannotBeReadLeavesTheArgumentsAndNoError) {
  // Clears what an earlier call may have left, so that HasError below speaks of this read alone.
  ClearError();
  const auto items = Read({"IN_FILE=a"}, "");
  EXPECT_EQ(items, (std::vector<Item>{{"IN_FILE", "a", kArg}}));
  EXPECT_EQ(path, "");
  EXPECT_FALSE(HasError());
}

// What a "/F" command line asks, read before anything runs: a word without a Big5 form is
// refused where the request says its failures.
TEST_F(RequestItemsTest, TheExecuteValueOfACommandLinesRequest) {
  const std::string request = dir / "請求 檔.par";
  ASSERT_TRUE(WriteWholeFile(request, "IN_FILE=a.qel\r\nEXECUTE=5\r\n"));
  const std::string requestUtf8 = platform::Big5ToUtf8(request);
  const std::string missing = platform::Big5ToUtf8(dir / "none.par");
  // The two escaped bytes are the UTF-8 form of a letter that Big5 lacks. As an item this word
  // does not keep EXECUTE from being read; in the request file's own name it does.
  const std::string cafe = "IN_FILE=caf\xC3\xA9 2.qel";
  const std::string cafeRequest = platform::Big5ToUtf8(dir.path()) + "/caf\xC3\xA9.par";
  const struct Case {
    const char* what;
    std::vector<std::string> words;  ///< UTF-8, from the program's path on
    // Empty means that the request was refused, which is not the same as 0, the value when no item
    // names EXECUTE.
    std::optional<std::int32_t> execute;
  } cases[] = {
      {"the file's line wins", {"qelview", "/F", requestUtf8, "EXECUTE=7", cafe}, 5},
      {"the arguments alone", {"zvqel32", "/F", missing, "/EXECUTE=7", cafe}, 7},
      {"no item names it", {"zvqel32", "/F", missing, cafe}, 0},
      {"a request file Big5 cannot name", {"qelview", "/F", cafeRequest, "EXECUTE=5"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<const char*> argv;
    // The pointers lead into the strings of c.words, which outlive the command line built from
    // them.
    for (const std::string& word : c.words) argv.push_back(word.c_str());
    const platform::Big5CommandLine line(static_cast<int>(argv.size()), argv.data());
    // Items start at word 3, after the program, /F and the request file.
    EXPECT_EQ(ReadRequestExecute(line, 3, kViewerRequestWidths), c.execute);
  }
}

TEST_F(RequestItemsTest, LongItemsAreCutOnCharacterBoundariesByEachProgramsWidths) {
  // 76 bytes of key and '=', then three Big5 characters: the cut of 80 bytes would fall in
  // the third, of 79 in the second.
  const std::string key = "IN_FILE=" + std::string(68, 'a');
  const std::string argument = "/" + key + "資料夾";
  const std::string line = "OUT_FILE=" + std::string(243, 'b') + "資料夾";  // 252 + 6 bytes
  struct Case {
    RequestWidths widths;
    std::string argumentValue;
    std::string lineValue;
  };
  // 252 bytes and two characters make 256, which just fits the document program's line. The
  // viewer's limit is lower, so a second character would be split and only one stays, 254 bytes in
  // all.
  const Case cases[] = {
      {kDocumentRequestWidths, std::string(68, 'a') + "資料", std::string(243, 'b') + "資料"},
      {kViewerRequestWidths, std::string(68, 'a') + "資", std::string(243, 'b') + "資"},
  };
  for (const Case& c : cases) {
    // Items exactly as long as the widths are whole.
    const std::string fullArgument = "/A=" + std::string(c.widths.argumentBytes - 2, 'x');
    // Key and '=' take two bytes, so the item fills the width exactly. The slash of the argument
    // above comes on top of its width and is not counted.
    const std::string fullLine = "B=" + std::string(c.widths.lineBytes - 2, 'y');
    // The full line stands once before a line ending and once at the end of the file: neither is
    // cut, so the ending does not count towards the width.
    const auto items = Read({argument.c_str(), fullArgument.c_str()},
                            line + "\nEXECUTE=2\n" + fullLine + "\r\n" + fullLine, c.widths);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(Big5(items[0].value), Big5(c.argumentValue));
    EXPECT_EQ(Big5(items[2].value), Big5(c.lineValue));
    EXPECT_EQ(items[3], (Item{"EXECUTE", "2", kLine}));
    EXPECT_EQ(cuts, (std::vector<Item>{{"IN_FILE", "", kArg}, {"OUT_FILE", "", kLine}}));
  }
}

TEST_F(RequestItemsTest, TheTailOfAnOverLongLineIsNoItemOfItsOwn) {
  // Without the drop, the tail would set PASSWORD.
  const std::string line = "INI_DATA=" + std::string(300, 'x') + "PASSWORD=secret";
  const auto items = Read({}, line + "\r\nEXECUTE=7");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(cuts, (std::vector<Item>{{"INI_DATA", "", kLine}}));
  EXPECT_EQ(items[0].key, "INI_DATA");
  // The 256 bytes of a line include the nine of "INI_DATA=", which leaves 247 for the value.
  EXPECT_EQ(items[0].value.size(), 256u - 9u);
  EXPECT_EQ(items[1], (Item{"EXECUTE", "7", kLine}));
}

TEST_F(RequestItemsTest, AZeroByteEndsTheItemButNotTheLine) {
  // The s suffix keeps the zero byte in the string; as a plain literal the text would end after
  // IN_FILE=a. What follows the zero on that line is dropped, and the next line is read as usual.
  const auto items = Read({}, "IN_FILE=a\0PASSWORD=x\nEXECUTE=1\n"s);
  const std::vector<Item> want{{"IN_FILE", "a", kLine}, {"EXECUTE", "1", kLine}};
  EXPECT_EQ(items, want);
}

}  // namespace
