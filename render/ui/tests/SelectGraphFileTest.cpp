// The graph-file chooser: the one type offered in the system's selector and the desktop's
// dialog, the extension appended, the file loaded behind the wait cursor, Cancel and files
// that are no page records.
#include "render/ui/SelectGraphFile.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/CursorShape.h"
#include "base/Error.h"
#include "base/ui/FileSelector.h"
#include "input/InputAidSettings.h"
#include "render/ZVFile.h"
#include "render/ui/tests/ImageDialogFixture.h"
#include "testsupport/render/ImageTestUtil.h"

namespace imagedialogtest {
namespace {

using platform::FileDialog;
using platform::TDialog;

// A page record 100 x 50 at (10, 20): a box filled, then the end.
std::string PageRecord() {
  return std::string("ZV") + Le16(353) + Le16(100) + Le16(50) + Le16(10) + Le16(20) + Le16(0) +
         Le16(0) + Le16(0) + Le16(0) + Le16(4) + Le16(10) + Le16(20) + Le16(100) + Le16(50) +
         Le16(0) + Le16(1) + Le16(0) + Le16(0) + Le16(0) + Le16(0) + Le16(-1);
}

class SelectGraphFileTest : public ImageDialogTest {
 protected:
  void SetUp() override {
    ImageDialogTest::SetUp();
    cursorShapes.clear();
    SetCursorShapeHook(&RecordShape);
    std::strcpy(directory, dir.path().c_str());
    Write("page.zv", PageRecord());
    Write("note.zv", "not a page record");
  }

  void TearDown() override {
    SetCursorShapeHook(nullptr);
    ImageDialogTest::TearDown();
  }

  /// Answers the file selector with `name` (Cancel when empty).
  void Answer(const std::string& name) {
    Drive([name](TDialog& dialog) {
      if (name.empty()) {
        Click(dialog, platform::IDCANCEL);
        return;
      }
      dialog.SetDlgItemText(FileSelector::IDC_NAME, name.c_str());
      Click(dialog, platform::IDOK);
    });
  }

  char directory[PathSize] = "";
};

TEST_F(SelectGraphFileTest, OwnSelectorLoadsTheChosenPageRecordWithItsExtension) {
  Answer("page");
  int type = 7;  // outside the type list: the first type
  std::unique_ptr<ZVFile> graph = SelectGraphFile(nullptr, directory, type);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(type, 0);
  int width = 0;
  int height = 0;
  graph->GetNaturalSize(width, height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 50);
  EXPECT_EQ(cursorShapes, (std::vector<int>{CURSOR_WAIT, CURSOR_ARROW}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SelectGraphFileTest, DesktopDialogGetsTheOneTypesFilter) {
  SetOpenSaveFlag(true);
  FileDialog::SetExecuteHook([&](FileDialog& dialog) {
    EXPECT_EQ(dialog.GetKind(), FileDialog::Kind::Open);
    EXPECT_EQ(dialog.GetData().Filter, "Zavon交換檔(*.zv)|*.zv");
    EXPECT_EQ(dialog.GetData().FilterIndex, 0);
    dialog.GetData().FileName = dir / "page.zv";
    return platform::IDOK;
  });
  int type = 0;
  EXPECT_NE(SelectGraphFile(nullptr, directory, type), nullptr);
}

TEST_F(SelectGraphFileTest, CancelOrAFileThatIsNoPageRecordGivesNothing) {
  const struct {
    std::string name;
    std::vector<std::string> boxes;
  } cases[] = {
      {"", {}}, {"note.zv", {"圖檔資料格式不正確"}},  // the loader's message, not the fallback's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    Answer(c.name);
    int type = 0;
    EXPECT_EQ(SelectGraphFile(nullptr, directory, type), nullptr);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_TRUE(cursorShapes.empty() || cursorShapes.back() == CURSOR_ARROW);
    EXPECT_FALSE(HasError());
  }
}

}  // namespace
}  // namespace imagedialogtest
