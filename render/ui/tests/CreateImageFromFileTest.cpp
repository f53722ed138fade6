// Inserting an image: the file chosen, the raster loaded behind the wait cursor, the
// resolution asked from the stored one and stored back, Cancel and load failures.
#include "render/ui/CreateImageFromFile.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/CursorShape.h"
#include "base/Error.h"
#include "base/Settings.h"
#include "base/ui/FileSelector.h"
#include "base/ui/ImageDPISelector.h"
#include "render/ImageData.h"
#include "render/ui/tests/ImageDialogFixture.h"

namespace imagedialogtest {
namespace {

using platform::TDialog;

class CreateImageFromFileTest : public ImageDialogTest {
 protected:
  void SetUp() override {
    ImageDialogTest::SetUp();
    cursorShapes.clear();
    SetCursorShapeHook(&RecordShape);
    std::strcpy(directory, dir.path().c_str());
  }

  void TearDown() override {
    SetCursorShapeHook(nullptr);
    ImageDialogTest::TearDown();
  }

  /// Answers the file selector with `name` (Cancel when empty) and the resolution dialog
  /// with `dpi` (Cancel when empty), noting the resolution it offered.
  void Answer(const std::string& name, const std::string& dpi) {
    offered.clear();
    Drive([this, name, dpi](TDialog& dialog) {
      const bool files = dialog.GetResourceId() == FileSelector::IDD_FILE_SELECTOR;
      const int edit = files ? int{FileSelector::IDC_NAME} : int{ImageDPISelector::IDC_DPI};
      const std::string& answer = files ? name : dpi;
      if (!files) offered = dialog.GetDlgItemText(edit);
      if (answer.empty()) {
        Click(dialog, platform::IDCANCEL);
        return;
      }
      dialog.SetDlgItemText(edit, answer.c_str());
      Click(dialog, platform::IDOK);
    });
  }

  static std::string StoredDPI() {
    char value[16] = "";
    GetSetting("COMMON", "BitmapDPI", value, sizeof value);
    return value;
  }

  char directory[PathSize] = "";
  std::string offered;
};

TEST_F(CreateImageFromFileTest, SizesThePictureAtTheResolutionAskedAndStoresIt) {
  WritePicture("pic.bmp");
  Answer("pic.bmp", "127");
  int format = 1;
  std::unique_ptr<ImageData> image = CreateImageFromFile(nullptr, directory, format);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(offered, "600");
  EXPECT_EQ(StoredDPI(), "127");
  int width = 0;
  int height = 0;
  image->GetSize(width, height);
  EXPECT_EQ(width, 74);  // 37 × 23 pixels at half of 254 dpi
  EXPECT_EQ(height, 46);
  EXPECT_EQ(std::string(image->GetSourcePath()), dir / "pic.bmp");
  EXPECT_EQ(image->GetFormatIndex(), 1);
  EXPECT_EQ(cursorShapes, (std::vector<int>{CURSOR_WAIT, CURSOR_ARROW}));

  // The stored resolution is offered next time; Cancel there gives no image and keeps it.
  Answer("pic.bmp", "");
  EXPECT_EQ(CreateImageFromFile(nullptr, directory, format), nullptr);
  EXPECT_EQ(offered, "127");
  EXPECT_EQ(StoredDPI(), "127");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CreateImageFromFileTest, CancelOrAFailedLoadGivesNoImageAndAsksNoResolution) {
  Write("bad.gif", "GIF89a\x05");
  const struct {
    std::string name;
    int format;
    std::vector<std::string> boxes;
  } cases[] = {
      {"", 1, {}},
      {"bad.gif", 2, {"無法讀取資料"}},  // the reader's message, not the fallback's
      {"missing.bmp", 1, {"無法開啟檔案：\n" + dir / "missing.bmp"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    Answer(c.name, "300");
    int format = c.format;
    EXPECT_EQ(CreateImageFromFile(nullptr, directory, format), nullptr);
    EXPECT_EQ(offered, "");
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_TRUE(cursorShapes.empty() ||
                cursorShapes.back() == CURSOR_ARROW);  // no hourglass left behind
    EXPECT_FALSE(HasError());
    EXPECT_EQ(StoredDPI(), "");
  }
}

}  // namespace
}  // namespace imagedialogtest
