// The image file chooser: the formats offered by class in the system's file selector and in
// the desktop's dialogs, the pick mapped back to the whole list, the extension appended.
#include "render/ui/ChooseImageFile.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/ui/FileSelector.h"
#include "input/InputAidSettings.h"
#include "platform/ui/TComboBox.h"
#include "render/ui/tests/ImageDialogFixture.h"

namespace imagedialogtest {
namespace {

using platform::FileDialog;
using platform::TDialog;

constexpr const char* kTif = "TIF - Tagged影像檔(*.tif)";
constexpr const char* kJpg = "JPG - JPEG影像檔(*.jpg)";
constexpr const char* kPng = "PNG - PNG影像檔(*.png)";
constexpr const char* kBmp = "BMP - 點陣圖(*.bmp)";
// Each line gives extension, class and label. A minimum class drops the formats below it: 2 leaves
// out only jpg (class 0), 3 leaves png and bmp, and 5 leaves none. The position of a line is the
// format's index in the whole list.
constexpr const char* kInf =
    "tif 2 Tagged影像檔\n"
    "jpg 0 JPEG影像檔\n"
    "png 3 PNG影像檔\n"
    "bmp 4 點陣圖\n";

// Reads the entries of a combo box and, through `selected`, the text of the current one. A control
// that is missing or no combo box gives an empty list, so the caller's comparison fails instead of
// a null pointer being followed.
std::vector<std::string> ComboItems(TDialog& dialog, int id, std::string& selected) {
  auto* combo = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(id));
  std::vector<std::string> items;
  if (combo == nullptr) return items;
  for (int i = 0; i < combo->GetCount(); ++i) items.push_back(combo->GetString(i));
  selected = combo->GetSelIndex() >= 0 ? combo->GetString(combo->GetSelIndex()) : "";
  return items;
}

class ChooseImageFileTest : public ImageDialogTest {
 protected:
  char directory[PathSize] = "";
  char name[PathSize] = "";
};

// Runs each row through the system's own selector. In the first row the start index 2 is PNG and
// class 2 hides JPG, so BMP stands third among the offered types, yet the index returned must be
// 3, its place in the whole list.
TEST_F(ChooseImageFileTest, OwnSelectorOffersTheFormatsOfTheClassAndGivesTheWholeListsIndex) {
  const struct {
    bool converter;
    // An index into the whole list. One that is out of range (9, -3) or whose format is not
    // offered (1 with class 2) makes the first offered type the selected one.
    int start;
    int minimumClass;
    std::vector<std::string> offered;
    std::string first;
    std::string pick;  // empty: the type shown first
    std::string typed;
    std::string name;
    // The index expected back, counted in the whole list and not among the offered types.
    int index;
  } cases[] = {
      {true, 2, 2, {kTif, kPng, kBmp}, kPng, kBmp, "out", "out.bmp", 3},
      {true, 1, 2, {kTif, kPng, kBmp}, kTif, "", "x.dat", "x.dat", 0},  // JPG is not offered
      {true, 9, 0, {kTif, kJpg, kPng, kBmp}, kTif, kJpg, "photo", "photo.jpg", 1},
      {true, -3, 3, {kPng, kBmp}, kPng, "", "b", "b.png", 2},
      {false,
       3,
       1,
       {"BMP - Microsoft影像檔(*.bmp)"},
       "BMP - Microsoft影像檔(*.bmp)",
       "",
       "s",
       "s.bmp",
       1},
  };
  UseConverterFormats(kInf);
  for (const auto& c : cases) {
    // This replaces the converter's formats for good, as they are loaded only once before the
    // loop; a row without the converter therefore has to come after all rows that use it.
    if (!c.converter) LoadImageFormats(nullptr);
    SCOPED_TRACE(c.typed);
    // The answers are set up before ChooseImageFile is called, because that call returns only once
    // its dialog has closed.
    Drive([&](TDialog& dialog) {
      std::string selected;
      EXPECT_EQ(ComboItems(dialog, FileSelector::IDC_TYPES, selected), c.offered);
      EXPECT_EQ(selected, c.first);
      if (!c.pick.empty()) selectortest::Pick(dialog, FileSelector::IDC_TYPES, c.pick);
      dialog.SetDlgItemText(FileSelector::IDC_NAME, c.typed.c_str());
      Click(dialog, platform::IDOK);
    });
    std::strcpy(directory, dir.path().c_str());
    // Emptied so that no name from the previous row can pass for this one's result.
    name[0] = '\0';
    int index = c.start;
    ASSERT_TRUE(ChooseImageFile(nullptr, directory, name, index, c.minimumClass, true));
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(directory, dir.path());
    EXPECT_EQ(index, c.index);
  }

  // Cancel gives nothing back.
  Drive([](TDialog& dialog) {
    // Text is typed before Cancel to show that it does not reach the caller's buffer.
    dialog.SetDlgItemText(FileSelector::IDC_NAME, "other");
    Click(dialog, platform::IDCANCEL);
  });
  std::strcpy(name, "kept");
  int index = 0;
  EXPECT_FALSE(ChooseImageFile(nullptr, directory, name, index, 0, false));
  EXPECT_STREQ(name, "kept");
  EXPECT_TRUE(boxes.empty());
}

// The same mapping through the desktop's dialogs, where the filter position takes the place of the
// combo box entry. The last argument decides the kind: false opens, true saves.
TEST_F(ChooseImageFileTest, DesktopDialogsGetTheFilterAndPositionOfTheOfferedFormats) {
  SetOpenSaveFlag(true);
  Write("scan");
  std::strcpy(directory, dir.path().c_str());
  int runs = 0;
  FileDialog::SetExecuteHook([&](FileDialog& dialog) {
    ++runs;
    EXPECT_EQ(dialog.GetKind(), FileDialog::Kind::Open);
    EXPECT_EQ(dialog.GetData().Filter,
              "BLK - Turbo影像檔(*.blk)|*.blk|BMP - Microsoft影像檔(*.bmp)|*.bmp|"
              "GIF - CompuServe Inc.影像檔(*.gif)|*.gif|ZVI - Zavon影像檔(*.zvi)|*.zvi|"
              "PCX - PC Paintbrush影像檔(*.pcx)|*.pcx");
    // Positions count from 0: index 3 of the five built-in formats is ZVI, and the 4 answered
    // below is PCX.
    EXPECT_EQ(dialog.GetData().FilterIndex, 3);
    dialog.GetData().FileName = dir / "scan";
    dialog.GetData().FilterIndex = 4;
    return platform::IDOK;
  });
  int index = 3;
  ASSERT_TRUE(ChooseImageFile(nullptr, directory, name, index, 0, false));
  EXPECT_STREQ(name, "scan.pcx");
  EXPECT_EQ(index, 4);

  UseConverterFormats(kInf);
  FileDialog::SetExecuteHook([&](FileDialog& dialog) {
    ++runs;
    EXPECT_EQ(dialog.GetKind(), FileDialog::Kind::Save);
    // With class 3 only PNG and BMP remain, at positions 0 and 1 but at 2 and 3 in the whole list;
    // answering 1 must therefore give index 3.
    EXPECT_EQ(dialog.GetData().Filter, std::string(kPng) + "|*.png|" + kBmp + "|*.bmp");
    EXPECT_EQ(dialog.GetData().FilterIndex, 0);  // JPG is not offered
    dialog.GetData().FileName = dir / "page";
    dialog.GetData().FilterIndex = 1;
    return platform::IDOK;
  });
  index = 1;
  ASSERT_TRUE(ChooseImageFile(nullptr, directory, name, index, 3, true));
  EXPECT_STREQ(name, "page.bmp");
  EXPECT_EQ(index, 3);

  // Cancel, and a class no format reaches (no dialog at all), give nothing back.
  FileDialog::SetExecuteHook([&](FileDialog&) {
    ++runs;
    return platform::IDCANCEL;
  });
  std::strcpy(name, "kept");
  EXPECT_FALSE(ChooseImageFile(nullptr, directory, name, index, 0, true));
  // The highest class listed is 4, so nothing can be offered for 5.
  EXPECT_FALSE(ChooseImageFile(nullptr, directory, name, index, 5, true));
  EXPECT_STREQ(name, "kept");
  // One open, one save and one cancelled dialog; the call with class 5 added no run.
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace imagedialogtest
