// The name-alias columns against a table that Python lays out from the same captions'
// code page 950 bytes by the column rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/AliasColumns.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Each argument the hex of a Big5 caption; prints the hex of its 20-byte column.
constexpr const char* kColumns = R"(import sys
for a in sys.argv[1:]:
    b = bytes.fromhex(a).decode('cp950').encode('cp950')
    if len(b) <= 20:
        pad = 20 - len(b)
        col = b + b'\xa1\x40' * (pad // 2) + b' ' * (pad % 2)
    else:
        i = 0
        while i < 17:
            i += 2 if b[i] >= 0x81 else 1
        col = b[:i] + b'.' * (20 - i)
    print(col.hex())
)";

TEST(AliasColumnsTest, ColumnsAgreeWithPythonsLayoutOfTheBig5Bytes) {
  const std::vector<std::string> captions = {
      "",
      "姓名地址",                        // 8 bytes: six full-width blanks
      "abcdefghi",                       // 9: five blanks and an ASCII one
      std::string(20, 'x'),              // full already
      std::string(19, 'x'),              // one ASCII blank
      std::string(21, 'x'),              // 17 kept and three dots
      std::string(30, 'y'),              //
      "一二三四五六七八九十一二三四五",  // 15 characters: 9 kept, two dots
      std::string(16, 'a') + "中文字",   // a character from byte 16: kept whole
      std::string(17, 'a') + "中文字",   // from byte 17: dropped
      "機關名稱欄位之原始標題文字",      //
  };
  std::vector<std::string> args = {"/usr/bin/python3", "-c", kColumns};
  std::string ours;
  for (const std::string& caption : captions) {
    args.push_back(HexBytes(caption));
    const std::string column = AliasColumn(caption.c_str());
    EXPECT_EQ(column.size(), 20u) << caption;
    ours += HexBytes(column) + "\n";
  }
  // An empty argument is an empty caption for Python too.
  const auto run = platform::test::RunToolCapturing(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ours, run.out);
  EXPECT_EQ(AliasLine("a", "b"), AliasColumn("a") + "→" + AliasColumn("b"));
}

}  // namespace
