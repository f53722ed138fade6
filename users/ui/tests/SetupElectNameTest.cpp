// The signature setup dialog: the settings shown, the offsets' spin steps, fonts and text
// handed over on OK only, images chosen, cleared and kept on Cancel, the usage log opened;
// the signature sample's layout and the seal preview's placement on a recording device.
#include "users/ui/SetupElectName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/Settings.h"
#include "base/ui/FileSelector.h"
#include "base/ui/ImageDPISelector.h"
#include "platform/ui/TUpDown.h"
#include "render/FontTables.h"
#include "render/GDI.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "testsupport/render/FontTestSupport.h"
#include "users/SignatureSettings.h"
#include "users/ui/Elect_Stamp_Shower.h"
#include "users/ui/ElectricDataManager.h"
#include "users/ui/FontShower.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;
using Setup = SetupElectName;

// The bitmap is 4 x 2 pixels whatever the arguments are; width and height go to SetSize alone,
// which keeps a size of its own beside the pixels. The tests compare and lay out by that size.
std::unique_ptr<ImageData> SmallImage(int width, int height) {
  auto image = std::make_unique<ImageData>();
  EXPECT_TRUE(image->Create(IMAGE_24BIT, 4, 2, nullptr, 0, nullptr));
  image->SetSize(width, height);
  return image;
}

// The cast guards the call to Step: an id that is missing or no spin control fails with the id
// printed. ASSERT_NE leaves this helper alone, so the calling step still runs on to its closing
// click.
void Spin(TDialog& dialog, int id, int direction) {
  auto* upDown = dynamic_cast<platform::TUpDown*>(dialog.GetDlgItem(id));
  ASSERT_NE(upDown, nullptr) << id;
  upDown->Step(direction);
}

class SetupElectNameTest : public UserDialogFixture {
 protected:
  void SetUp() override {
    UserDialogFixture::SetUp();
    for (const int id :
         {int{Setup::IDD_SETUP_ELECT_NAME}, int{ElectricDataManager::IDD_ELECTRIC_DATA_MANAGER},
          int{FileSelector::IDD_FILE_SELECTOR}, int{ImageDPISelector::IDD_IMAGE_DPI}})
      dialogtest::RegisterDialog(id);
    LoadImageFormats(nullptr);
    // The first face of each kind is the one the dialog is expected to show at the start, the
    // second is there to be chosen.
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("標楷體"),
                                  WesternFace("Arial"), WesternFace("Times New Roman")}));
    settings.Reset();
    std::strcpy(settings.text, "王小明");
    settings.seal = SmallImage(40, 20);
    settings.straddle = SmallImage(20, 40);
    // Plain addresses, compared and not dereferenced. They tell whether the settings still hold
    // the caller's own image object or another one of the same look.
    callerSeal = settings.seal.get();
    callerStraddle = settings.straddle.get();
    // Offsets are held in hundredths of the unit the dialog shows: 125 appears as 1.25 and -40 as
    // -0.40.
    settings.leftOffset = 125;
    settings.rightOffset = -40;
  }

  /// Answers the file selector with a picture of this tree and the resolution dialog with
  /// 254 dpi.
  void AnswerImageChoice() {
    ASSERT_TRUE(MakeDirectory((dir / "pictures").c_str()));
    ASSERT_TRUE(
        WriteWholeFile(dir / "pictures/seal.bmp",
                       ReadWholeFile(std::string(ZV_SOURCE_DIR) + "/render/tests/data/bmp24.bmp")));
    // The steps are queued in the order the dialogs open: the file selector first, then the
    // resolution dialog.
    steps.push_back([](TDialog& files) {
      files.SetDlgItemText(FileSelector::IDC_NAME, "seal.bmp");
      dialogtest::Click(files, platform::IDOK);
    });
    steps.push_back([](TDialog& dpi) {
      // 254 dots to the inch of 25.4 mm are 10 to the millimetre, so one pixel is exactly one unit
      // of 0.1 mm and the pixel counts can be compared directly with the image's size.
      dpi.SetDlgItemText(ImageDPISelector::IDC_DPI, "254");
      dialogtest::Click(dpi, platform::IDOK);
    });
  }

  SignatureSettings settings;
  ImageData* callerSeal = nullptr;
  ImageData* callerStraddle = nullptr;
};

TEST_F(SetupElectNameTest, ShowsTheSettingsAndStepsTheOffsetsByHundredths) {
  steps.push_back([](TDialog& dialog) {
    EXPECT_EQ("王小明", dialog.GetDlgItemText(Setup::IDC_TEXT));
    EXPECT_EQ("細明體", dialog.GetDlgItemText(Setup::IDC_CHINESE_FONT));
    EXPECT_EQ("Arial", dialog.GetDlgItemText(Setup::IDC_ENGLISH_FONT));
    EXPECT_EQ("1.25", dialog.GetDlgItemText(Setup::IDC_LEFT_OFFSET));
    EXPECT_EQ("-0.40", dialog.GetDlgItemText(Setup::IDC_RIGHT_OFFSET));
    EXPECT_TRUE(dialog.GetDlgItem(Setup::IDC_USAGE_LOG)->IsWindowEnabled());
    // Both start again from zero so that the steps can be counted: three up give 0.03, one down
    // gives -0.01, which also shows that the sign survives a value below one.
    dialog.SetDlgItemText(Setup::IDC_LEFT_OFFSET, "0.00");
    dialog.SetDlgItemText(Setup::IDC_RIGHT_OFFSET, "0.00");
    for (int i = 0; i < 3; ++i) Spin(dialog, Setup::IDC_LEFT_SPIN, +1);
    Spin(dialog, Setup::IDC_RIGHT_SPIN, -1);
    EXPECT_EQ("0.03", dialog.GetDlgItemText(Setup::IDC_LEFT_OFFSET));
    EXPECT_EQ("-0.01", dialog.GetDlgItemText(Setup::IDC_RIGHT_OFFSET));
    // The range's ends hold.
    dialog.SetDlgItemText(Setup::IDC_LEFT_OFFSET, "200.00");
    Spin(dialog, Setup::IDC_LEFT_SPIN, +1);
    EXPECT_EQ("200.00", dialog.GetDlgItemText(Setup::IDC_LEFT_OFFSET));
    // Back inside the range, since this text is what OK hands over; it returns as 3 in the
    // settings.
    dialog.SetDlgItemText(Setup::IDC_LEFT_OFFSET, "0.03");
    Choose(dialog, Setup::IDC_CHINESE_FONT, "標楷體");
    Choose(dialog, Setup::IDC_ENGLISH_FONT, "Times New Roman");
    dialog.SetDlgItemText(Setup::IDC_TEXT, "秘書 王小明");
    dialogtest::Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunSetupElectName(nullptr, settings));
  EXPECT_EQ(3, settings.leftOffset);
  EXPECT_EQ(-1, settings.rightOffset);
  // The settings hold fonts as values of the font tables, so the choice is compared through the
  // name looked up for each.
  EXPECT_STREQ("標楷體", GetChineseFontName(settings.chineseFont));
  EXPECT_STREQ("Times New Roman", GetFontName(settings.englishFont));
  EXPECT_STREQ("秘書 王小明", settings.text);
  // Neither image was touched, so OK must leave the very same object and not a copy.
  EXPECT_EQ(callerSeal, settings.seal.get());
}

TEST_F(SetupElectNameTest, ClearingTakesEffectOnOkOnly) {
  // Cancel has to come first because both rounds share one settings object. After the OK round the
  // images are gone, and a Cancel round could no longer find the caller's own.
  for (const int close : {int{platform::IDCANCEL}, int{platform::IDOK}}) {
    SCOPED_TRACE(close);
    steps.push_back([close](TDialog& dialog) {
      Choose(dialog, Setup::IDC_CHINESE_FONT, "標楷體");
      dialog.SetDlgItemText(Setup::IDC_TEXT, "另一");
      dialogtest::Click(dialog, Setup::IDC_CLEAR);
      dialogtest::Click(dialog, close);
    });
    EXPECT_EQ(close == platform::IDOK, RunSetupElectName(nullptr, settings));
    if (close == platform::IDCANCEL) {
      EXPECT_EQ(callerSeal, settings.seal.get());
      EXPECT_EQ(callerStraddle, settings.straddle.get());
      EXPECT_STREQ("王小明", settings.text);
      // The default font is what the settings held before the dialog, so the choice of the other
      // face was dropped together with the text and the cleared images.
      EXPECT_EQ(GetDefaultChineseFont(), settings.chineseFont);
    } else {
      EXPECT_EQ(nullptr, settings.seal);
      EXPECT_EQ(nullptr, settings.straddle);
      EXPECT_STREQ("另一", settings.text);
    }
  }
}

TEST_F(SetupElectNameTest, AChosenImageReplacesTheSealOnOkAndItsFolderIsRemembered) {
  ASSERT_TRUE(SetSetting("COMMON", "BitmapFilePath", (dir / "pictures").c_str()));
  // The format's index is searched by its extension, so the test does not depend on the order of
  // the format table.
  for (int i = 0; i < ImageFormatCount(); ++i) {
    if (std::string(ImageFormatExtension(i)) == "bmp") {
      ASSERT_TRUE(SetSettingInt("COMMON", "BitmapFileIndex", static_cast<std::int16_t>(i)));
    }
  }
  for (const int close : {int{platform::IDCANCEL}, int{platform::IDOK}}) {
    SCOPED_TRACE(close);
    steps.push_back([this, close](TDialog& dialog) {
      // Queued from inside the running step. The hook has already taken that step off the queue,
      // so these two answers are next in line when the click below opens the selectors.
      AnswerImageChoice();
      dialogtest::Click(dialog, Setup::IDC_STRADDLE);
      dialogtest::Click(dialog, close);
    });
    EXPECT_EQ(close == platform::IDOK, RunSetupElectName(nullptr, settings));
    // The click was on IDC_STRADDLE, so the seal stays the caller's object in both rounds,
    // although the picture file is called seal.bmp.
    EXPECT_EQ(callerSeal, settings.seal.get());
    ASSERT_NE(nullptr, settings.straddle);
    int width = 0;
    int height = 0;
    settings.straddle->GetSize(width, height);
    // 37 x 23 pixels at 254 dpi, in 0.1 mm; the caller's own was 20 x 40.
    EXPECT_EQ(close == platform::IDOK ? 37 : 20, width) << (boxes.empty() ? "" : boxes.back());
    EXPECT_EQ(close == platform::IDOK ? 23 : 40, height);
  }
  char folder[PathSize] = "";
  EXPECT_TRUE(GetSetting("COMMON", "BitmapFilePath", folder, sizeof folder));
  EXPECT_EQ(dir / "pictures", folder);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(SetupElectNameTest, TheUsageLogOpensFromTheDialog) {
  // The second step runs within the first one's click on the log button; the Cancel click follows
  // once the viewer has closed, and it makes the run return false.
  steps.push_back([](TDialog& dialog) {
    dialogtest::Click(dialog, Setup::IDC_USAGE_LOG);
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  steps.push_back([](TDialog& viewer) {
    EXPECT_EQ(ElectricDataManager::IDD_ELECTRIC_DATA_MANAGER, viewer.GetResourceId());
    dialogtest::Click(viewer, platform::IDOK);
  });
  EXPECT_FALSE(RunSetupElectName(nullptr, settings));
}

TEST(FontShowerTest, DoubleByteCharactersTakeTheCellAndSingleBytesTheirWidth) {
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
  FontTable::Widths widths;
  // Widths count in 128ths of the cell: with a cell of 20, 64 gives 64 * 20 / 128 = 10 and the W's
  // 128 gives the full 20.
  for (int code = 32; code < 127; ++code) widths.width[code] = code == 'W' ? 128 : 64;
  GetFontTables().allFonts.SetWidths(0, widths);
  std::string laid;
  for (const FontShower::Step& step : FontShower::LayOut("A中W b", 20, 0))
    laid += std::to_string(step.code) + "@" + std::to_string(step.x) + " ";
  // A takes 0 to 10, the double-byte character the whole cell to 30, W another 20 to 50, the space
  // 10 to 60. 42148 is 0xA4A4, the two Big5 bytes with the lead byte high.
  EXPECT_EQ("65@0 42148@10 87@30 32@50 98@60 ", laid);
}

// Records where the preview puts its image.
class ImageLog : public GDI {
 public:
  ImageLog() : GDI(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, 5000, 5000) {}
  void DrawImage(int x, int y, int width, int height, int, int, ImageData*) override {
    placed = {x, y, width, height};
  }
  // A negative size cannot come from a real placement, so a record still at -1 shows that
  // DrawImage was not called.
  Elect_Stamp_Shower::Placement placed{-1, -1, -1, -1};
};

TEST(ElectStampShowerTest, ImagesAreShrunkToFitCentredAndNeverEnlarged) {
  struct Case {
    int imageWidth, imageHeight;
    Elect_Stamp_Shower::Placement placed;  // in an area of 100 x 60
  };
  // Worked through: 40 x 20 leaves (100 - 40) / 2 = 30 and (60 - 20) / 2 = 20; 41 x 21 leaves 59 /
  // 2 = 29 and 39 / 2 = 19. 200 x 60 is halved to 100 x 30, 50 x 120 to 25 x 60 with 75 / 2 = 37
  // at the left. 300 x 7 becomes 100 wide and 700 / 300 = 2 high.
  for (const Case& c : {Case{40, 20, {30, 20, 40, 20}},    // smaller: its own size, centred
                        Case{41, 21, {29, 19, 41, 21}},    // centring rounds down
                        Case{200, 60, {0, 15, 100, 30}},   // wide: the width decides
                        Case{50, 120, {37, 0, 25, 60}},    // tall: the height decides
                        Case{300, 7, {0, 29, 100, 2}}}) {  // the size is truncated
    SCOPED_TRACE(std::to_string(c.imageWidth) + "x" + std::to_string(c.imageHeight));
    std::unique_ptr<ImageData> image = SmallImage(c.imageWidth, c.imageHeight);
    ImageLog log;
    Elect_Stamp_Shower::DrawPreview(log, 100, 60, image.get());
    EXPECT_EQ(c.placed, log.placed);
  }
  // Without an image the preview draws nothing, and a null pointer is a permitted argument.
  ImageLog none;
  Elect_Stamp_Shower::DrawPreview(none, 100, 60, nullptr);
  EXPECT_EQ((Elect_Stamp_Shower::Placement{-1, -1, -1, -1}), none.placed);
}

}  // namespace
}  // namespace logintest
