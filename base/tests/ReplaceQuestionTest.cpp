#include "base/ReplaceQuestion.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "platform/MessageBox.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

class ReplaceQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHook = platform::SetMessageBoxHook(
        [this](std::string_view text, std::string_view caption, unsigned style) {
          boxes.push_back(std::string(caption) + "|" + std::string(text));
          EXPECT_EQ(style, platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
          return answer;
        });
  }
  void TearDown() override { platform::SetMessageBoxHook(previousHook); }

  platform::test::TempDir dir;
  platform::MessageBoxHook previousHook;
  std::vector<std::string> boxes;
  int answer = platform::IDOK;
};

// An existing file is replaced only when someone asked about that very name: the desktop's
// dialog about the name it handed back, or the question here about the final name (the
// extension added after the dialog makes another name). The view's own file asks nothing. A
// file holding a titled document is named with that title.
TEST_F(ReplaceQuestionTest, AnExistingFileIsAskedAboutByItsFinalName) {
  const std::string there = dir / "there.qel";
  ASSERT_TRUE(WriteWholeFile(there, "x"));
  struct Case {
    const char* name;
    std::string path;
    std::string dialogAsked;  ///< the path the dialog asked about
    std::string own;          ///< the window's own file
    int answer;
    bool mayReplace;
    bool questioned;
    std::string question = {};  ///< empty: the plain one
  };
  const std::string typedBare = dir / "there";
  // A document under a plain name: the question says which document would go.
  const std::string titled = dir / "a.qel";
  std::string header("ZAVON\0\0\0\0\0\0\0", 12);
  header += "簽呈乙";
  header.resize(12 + 80, '\0');
  ASSERT_TRUE(WriteWholeFile(titled, header + "body"));
  const std::string plainQuestion = ErrorMessage(ERR_ASK_OVERWRITE, "there.qel");
  const std::string titledQuestion = "檔案：<a.qel>（內部檔名：簽呈乙）已存在，\n是否將之覆蓋？";
  const Case cases[] = {
      {"a new file", dir / "new.qel", "", "", platform::IDCANCEL, true, false},
      {"the desktop's dialog asked about that name", there, there, "", platform::IDCANCEL, true,
       false},
      {"typed without its extension, agreed", there, typedBare, "", platform::IDOK, true, true},
      {"typed without its extension, cancelled", there, typedBare, "", platform::IDCANCEL, false,
       true},
      {"the system's own dialog, agreed", there, "", "", platform::IDOK, true, true},
      {"the system's own dialog, cancelled", there, "", "", platform::IDCANCEL, false, true},
      {"the window's own file", there, "", there, platform::IDCANCEL, true, false},
      {"another window's file", there, "", dir / "other.qel", platform::IDCANCEL, false, true},
      {"a document, agreed", titled, "", "", platform::IDOK, true, true, titledQuestion},
      {"a document, cancelled", titled, "", "", platform::IDCANCEL, false, true, titledQuestion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    answer = c.answer;
    EXPECT_EQ(MayReplace(c.path, c.dialogAsked, c.own), c.mayReplace);
    ASSERT_EQ(boxes.size(), c.questioned ? 1u : 0u);
    if (c.questioned) {
      EXPECT_EQ(boxes[0], "注意|" + (c.question.empty() ? plainQuestion : c.question));
    }
  }
}

}  // namespace
