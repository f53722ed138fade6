// Tests of copying, moving and deleting selected files: the questions asked and answered
// both ways, existing targets, failures with retry, the deleted-file generations (shifted,
// dropped beyond the limit, never overwritten) and undeleting.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/CursorShape.h"
#include "base/Error.h"
#include "base/SelectionFileOps.h"
#include "base/StringList.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

struct Box {
  std::string text;
  unsigned style;
};

std::vector<int> gCursorShapes;
void RecordCursor(int shape) { gCursorShapes.push_back(shape); }

class SelectionFileOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    previousHook = platform::SetMessageBoxHook(
        [this](std::string_view text, std::string_view caption, unsigned style) {
          EXPECT_EQ(Big5(caption), Big5("注意"));
          boxes.push_back({std::string(text), style});
          if (answers.empty()) return static_cast<int>(platform::IDOK);
          const int answer = answers.front();
          answers.pop_front();
          return answer;
        });
    for (const char* sub : {"src", "dst", "dst2", "del"})
      ASSERT_TRUE(platform::MakeDirectory(dir / sub));
  }
  void TearDown() override { platform::SetMessageBoxHook(previousHook); }

  std::string Path(const std::string& leaf) const { return dir / leaf; }
  void Put(const std::string& leaf, const std::string& content) {
    ASSERT_TRUE(WriteWholeFile(Path(leaf), content));
  }
  /// A document whose header carries the title.
  void PutDocument(const std::string& leaf, const std::string& title, const std::string& tag) {
    std::string bytes("ZAVON\0\0\0\0\0\0\0", 12);
    bytes += title;
    bytes.resize(12 + 80, '\0');
    Put(leaf, bytes + tag);
  }
  std::string Content(const std::string& leaf) const {
    const std::string bytes = ReadWholeFile(Path(leaf));
    return bytes.size() > 92 && bytes.compare(0, 5, "ZAVON") == 0 ? bytes.substr(92) : bytes;
  }
  std::vector<std::string> Listing(const std::string& sub) const {
    std::vector<platform::FileInfo> entries;
    EXPECT_TRUE(platform::ListDirectory(Path(sub), "*", entries));
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
  }
  static StringList& Select(StringList& list, std::initializer_list<const char*> items) {
    for (const char* item : items) EXPECT_TRUE(list.Add(item));
    return list;
  }

  platform::test::TempDir dir;
  std::vector<Box> boxes;
  std::deque<int> answers;
  platform::MessageBoxHook previousHook;
};

using Names = std::vector<std::string>;

TEST_F(SelectionFileOpsTest, CopySkipsMissingFilesAndReportsOnce) {
  Put("src/a.qel", "A");
  Put("src/c.qel", "C");
  StringList selected;
  CopySelectedFilesByName(Select(selected, {"a.qel", "b.qel", "c.qel"}), Path("src").c_str(),
                          "*.qel", Path("dst").c_str());
  EXPECT_EQ(Listing("dst"), (Names{"a.qel", "c.qel"}));
  EXPECT_EQ(Content("dst/c.qel"), "C");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0].text), Big5("選定的檔案已拷貝完畢"));
  EXPECT_EQ(Listing("src"), (Names{"a.qel", "c.qel"}));

  boxes.clear();  // the same first directory, written otherwise: nothing at all
  CopySelectedFilesByName(selected, (Path("src") + "/;" + Path("dst")).c_str(), "",
                          Path("src").c_str());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SelectionFileOpsTest, ExistingTargetsAreReplacedOnlyWhenTheUserSaysOk) {
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    SCOPED_TRACE(answer);
    Put("src/a.qel", "new");
    Put("dst2/a.qel", "old");  // found in the second target directory
    boxes.clear();
    answers = {answer};
    StringList selected;
    CopySelectedFilesByName(Select(selected, {"a.qel"}), Path("src").c_str(), "",
                            (Path("dst") + ";" + Path("dst2")).c_str());
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(Big5(boxes[0].text), Big5("檔案：<a.qel>已存在，\n是否將之覆蓋？"));
    EXPECT_EQ(boxes[0].style & platform::MB_DEFBUTTON2, 0u);  // OK is the default
    EXPECT_EQ(Content("dst2/a.qel"), answer == platform::IDOK ? "new" : "old");
    EXPECT_EQ(boxes.size(), answer == platform::IDOK ? 2u : 1u);  // the closing message
    EXPECT_TRUE(Listing("dst").empty());
  }
}

TEST_F(SelectionFileOpsTest, ByTitleTheTargetIsTheFileBearingTheTitle) {
  PutDocument("src/s1.qel", "公文甲", "new 甲");
  PutDocument("src/s2.qel", "公文乙", "new 乙");
  PutDocument("dst/other.qel", "公文甲", "old 甲");  // the title under another name
  PutDocument("dst/s2.qel", "公文丙", "old 丙");     // the name under another title
  answers = {platform::IDOK, platform::IDCANCEL};
  StringList selected;
  CopySelectedFiles(Select(selected, {"公文甲", "公文乙"}), Path("src").c_str(), "*.qel",
                    Path("dst").c_str());
  ASSERT_EQ(boxes.size(), 3u);
  // Each question names the file that would go and the title it holds, not the one copied.
  EXPECT_EQ(Big5(boxes[0].text),
            Big5("檔案：<other.qel>（內部檔名：公文甲）已存在，\n是否將之覆蓋？"));
  EXPECT_EQ(Big5(boxes[1].text),
            Big5("檔案：<s2.qel>（內部檔名：公文丙）已存在，\n是否將之覆蓋？"));
  EXPECT_EQ(Listing("dst"), (Names{"other.qel", "s2.qel"}));
  EXPECT_EQ(Big5(Content("dst/other.qel")), Big5("new 甲"));
  EXPECT_EQ(Big5(Content("dst/s2.qel")), Big5("old 丙"));  // refused: kept
}

TEST_F(SelectionFileOpsTest, MoveAsksFirstAndRemovesTheSources) {
  Put("src/a.qel", "A");
  StringList selected;
  Select(selected, {"a.qel"});
  answers = {platform::IDCANCEL};
  MoveSelectedFilesByName(selected, Path("src").c_str(), "", Path("dst").c_str());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0].text), Big5("確定要搬移表列中所選定的檔案？"));
  EXPECT_NE(boxes[0].style & platform::MB_DEFBUTTON2, 0u);  // Cancel is the default
  EXPECT_TRUE(Listing("dst").empty());

  boxes.clear();
  MoveSelectedFilesByName(selected, Path("src").c_str(), "", Path("dst").c_str());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(Big5(boxes[1].text), Big5("撰定的檔案已搬移完畢"));
  EXPECT_EQ(Listing("dst"), Names{"a.qel"});
  EXPECT_TRUE(Listing("src").empty());
}

TEST_F(SelectionFileOpsTest, AFailedCopyIsRetriedUntilTheUserStops) {
  Put("src/a.qel", "A");
  Put("src/b.qel", "B");
  Put("dst/a.qel", "locked");
  ASSERT_TRUE(platform::SetReadOnly(Path("dst/a.qel"), true));
  // Overwrite: OK; the copy fails: retry, then stop before b.qel.
  answers = {platform::IDOK, platform::IDOK, platform::IDCANCEL};
  StringList selected;
  CopySelectedFilesByName(Select(selected, {"a.qel", "b.qel"}), Path("src").c_str(), "",
                          Path("dst").c_str());
  ASSERT_EQ(boxes.size(), 3u);  // no closing message
  for (int i : {1, 2}) {
    const std::string tail = "\n無法拷貝文件：a.qel\n是否繼續嘗試？";
    EXPECT_EQ(Big5(boxes[i].text.substr(boxes[i].text.find('\n'))), Big5(tail));
  }
  EXPECT_EQ(Content("dst/a.qel"), "locked");
  EXPECT_EQ(Listing("dst"), Names{"a.qel"});
  static_cast<void>(platform::SetReadOnly(Path("dst/a.qel"), false));
}

// --- deleting into generations ------------------------------------------------------------

struct DeleteCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> before;  // file, content
  std::vector<const char*> selected;
  int limit;
  std::vector<std::pair<std::string, std::string>> after;
};

TEST_F(SelectionFileOpsTest, DeletingShiftsAndDropsGenerations) {
  const DeleteCase cases[] = {
      {"two files, limit 10",
       {{"a.qel", "A"}, {"b.qel", "B"}, {"x.q@0", "g0"}, {"y.q@1", "g1"}, {"x.q@a", "other"}},
       {"a.qel", "b.qel"},
       10,
       {{"a.q@1", "A"}, {"b.q@0", "B"}, {"x.q@2", "g0"}, {"x.q@a", "other"}, {"y.q@3", "g1"}}},
      {"one file, limit 3",
       {{"a.qel", "A"}, {"a.q@0", "g0"}, {"a.q@1", "g1"}, {"a.q@2", "g2"}},
       {"a.qel"},
       3,
       {{"a.q@0", "A"}, {"a.q@1", "g0"}, {"a.q@2", "g1"}}},
      {"limit 0 keeps nothing",
       {{"a.qel", "A"}, {"c.qel", "C"}, {"a.q@0", "g0"}, {"z.q@9", "g9"}, {"x.q@a", "other"}},
       {"a.qel"},
       0,
       {{"c.qel", "C"}, {"x.q@a", "other"}}},
      {"more files than the limit",
       {{"a.qel", "A"}, {"b.qel", "B"}, {"c.qel", "C"}},
       {"a.qel", "b.qel", "c.qel"},
       2,
       {{"b.q@1", "B"}, {"c.q@0", "C"}}},
      {"a missing name takes no place",
       {{"a.qel", "A"}, {"b.qel", "B"}},
       {"a.qel", "gone.qel", "b.qel"},
       10,
       {{"a.q@2", "A"}, {"b.q@1", "B"}}},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::test::TempDir del;
    for (const auto& [file, content] : c.before) ASSERT_TRUE(WriteWholeFile(del / file, content));
    StringList selected;
    for (const char* item : c.selected) ASSERT_TRUE(selected.Add(item));
    // The directory named twice, written two ways, is still shifted once.
    const std::string directories = del.path() + ";" + del.path() + "/";
    DeleteSelectedFilesByName(selected, directories.c_str(), "*.qel", c.limit);
    std::vector<std::pair<std::string, std::string>> after;
    for (const std::string& name : del.List()) after.emplace_back(name, ReadWholeFile(del / name));
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(SelectionFileOpsTest, ARenameThatCannotBeDoneKeepsTheFile) {
  // a.q@1 is taken by a directory, so a.q@0 cannot move up and a.qel cannot become a.q@0.
  Put("del/a.qel", "A");
  Put("del/a.q@0", "g0");
  ASSERT_TRUE(platform::MakeDirectory(Path("del/a.q@1")));
  StringList selected;
  DeleteSelectedFilesByName(Select(selected, {"a.qel"}), Path("del").c_str(), "*.qel", 5);
  EXPECT_EQ(Listing("del"), (Names{"a.q@0", "a.q@1", "a.qel"}));
  EXPECT_EQ(Content("del/a.q@0"), "g0");
  EXPECT_EQ(Content("del/a.qel"), "A");
}

TEST_F(SelectionFileOpsTest, DeleteAsksAndShowsTheWaitCursor) {
  Put("del/a.qel", "A");
  StringList selected;
  Select(selected, {"a.qel"});
  const CursorShapeHook previous = SetCursorShapeHook(&RecordCursor);
  gCursorShapes.clear();
  answers = {platform::IDCANCEL};
  DeleteSelectedFilesByName(selected, Path("del").c_str(), "*.qel", 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0].text), Big5("確定要刪除表列中所選定的檔案？"));
  EXPECT_NE(boxes[0].style & platform::MB_DEFBUTTON2, 0u);
  EXPECT_EQ(Listing("del"), Names{"a.qel"});
  EXPECT_TRUE(gCursorShapes.empty());

  DeleteSelectedFilesByName(selected, Path("del").c_str(), "*.qel", 1);
  EXPECT_EQ(Listing("del"), Names{"a.q@0"});
  EXPECT_EQ(gCursorShapes, (std::vector<int>{CURSOR_WAIT, CURSOR_ARROW}));
  SetCursorShapeHook(previous);
}

TEST_F(SelectionFileOpsTest, DeletedDocumentsComeBackByTitle) {
  PutDocument("del/公文.qel", "公文甲", "first");
  PutDocument("del/b.qel", "公文乙", "B");
  StringList selected;
  // By title a missing one still takes its place: 公文甲 becomes generation 2.
  DeleteSelectedFiles(Select(selected, {"公文甲", "公文丁", "公文乙"}), Path("del").c_str(),
                      "*.qel", 10);
  EXPECT_EQ(Listing("del"), (Names{"b.q@0", "公文.q@2"}));

  PutDocument("del/b.qel", "公文乙", "a new one");  // its name is taken again
  StringList undelete;
  UndeleteSelectedFiles(Select(undelete, {"公文甲", "公文乙"}), Path("del").c_str(), "*.qel");
  EXPECT_EQ(Listing("del"), (Names{"b.q@0", "b.qel", "公文.qel"}));
  EXPECT_EQ(Content("del/公文.qel"), "first");
  EXPECT_EQ(Content("del/b.qel"), "a new one");
  EXPECT_EQ(Content("del/b.q@0"), "B");
}

TEST(GenerationPatternTest, LastTwoCharactersBecomeAtAndQuestionMark) {
  char out[256];
  GenerationPattern("*.qel", out);
  EXPECT_STREQ(out, "*.q@?");
  GenerationPattern("*.zv", out);
  EXPECT_STREQ(out, "*.@?");
  GenerationPattern("x", out);
  EXPECT_STREQ(out, "");
}

}  // namespace
