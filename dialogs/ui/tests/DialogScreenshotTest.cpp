// Pictures of the dialogs, each compared with its golden picture in tests/data (written
// afresh when ZV_UPDATE_GOLDEN is set: look at them before committing), and written on
// request (the screenshots target) for a person to look at.
#include <cstdlib>

#include "base/LinkList.h"
#include "base/StringList.h"
#include "dialogs/ui/AboutDocInfo.h"
#include "dialogs/ui/AboutInfo.h"
#include "dialogs/ui/AboutUserList.h"
#include "dialogs/ui/ArrangeParamInput.h"
#include "dialogs/ui/AveragePart.h"
#include "dialogs/ui/BlockAttrbSelector.h"
#include "dialogs/ui/BorderTypeSelector.h"
#include "dialogs/ui/DisplayPageSelector.h"
#include "dialogs/ui/FillPatternSelector.h"
#include "dialogs/ui/FontPressRateSelector.h"
#include "dialogs/ui/FontSizeSelector.h"
#include "dialogs/ui/FontTypeSelector.h"
#include "dialogs/ui/FootnoteTranslateSelector.h"
#include "dialogs/ui/FrameInfoSelector.h"
#include "dialogs/ui/FrameNameInput.h"
#include "dialogs/ui/GeneralSetupDialog.h"
#include "dialogs/ui/LinePantter.h"
#include "dialogs/ui/LineShrinkWordInput.h"
#include "dialogs/ui/LineTypeSelector.h"
#include "dialogs/ui/MultiSourceAddDoc.h"
#include "dialogs/ui/MultiSourceOrigin.h"
#include "dialogs/ui/NumberInput.h"
#include "dialogs/ui/PaperPrinterSetting.h"
#include "dialogs/ui/QELInfo2Selector.h"
#include "dialogs/ui/QELInfo3Selector.h"
#include "dialogs/ui/QELInfoSelector.h"
#include "dialogs/ui/QELMultiOptionSelector.h"
#include "dialogs/ui/QELPaperSelector.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "dialogs/ui/QELPrinterSetting.h"
#include "dialogs/ui/QELSpcSetupDialog.h"
#include "dialogs/ui/QRNPrintOptionSelector.h"
#include "dialogs/ui/SegLineInput.h"
#include "dialogs/ui/SelectTypeSet.h"
#include "dialogs/ui/SetDefaultType.h"
#include "dialogs/ui/SetStylesManageData.h"
#include "dialogs/ui/SetStylesType.h"
#include "dialogs/ui/SimpleFontTypeSelector.h"
#include "dialogs/ui/StringListManager.h"
#include "dialogs/ui/TextAreaInput.h"
#include "dialogs/ui/TransNumber.h"
#include "dialogs/ui/TwoLineDistanceInput.h"
#include "dialogs/ui/VariableStringSourceSelector.h"
#include "dialogs/ui/XMLMultiOptionSelector.h"
#include "dialogs/ui/XMLTransTableSelector.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "dialogs/ui/tests/PictureCompare.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextStreamList.h"
#include "input/DictionFile.h"
#include "platform/ui/WindowSnapshot.h"
#include "render/FontTables.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/FontTestSupport.h"

namespace dialogstest {
namespace {

// At most this share of a picture's pixels may differ from its golden picture (in 1/1000).
constexpr int kToleratedPerMille = 5;

// Opens dialogs one after another and compares a snapshot of each with its stored picture. A test
// registers the dialog resources it needs, prepares fixed input values and calls Picture with a
// lambda that runs the dialog. Picture first installs a script through Drive; the script takes the
// snapshot once the lambda has opened the dialog. The inputs must stay the same from run to run,
// or the stored pictures no longer match.
class DialogScreenshotTest : public FontTablesDialogsTest {
 protected:
  /// Runs `run` with every dialog it opens pictured as `name` and compared with its golden
  /// picture.
  template <class Run>
  void Picture(const char* name, Run run) {
    // Drive has to come before `run`: it only stores the script, and the dialog does not exist
    // until `run` opens it. `name` is captured as a pointer, which suits the string literals
    // passed here.
    Drive([this, name](TDialog& dialog) {
      // An empty path means that no picture was requested under this name; the comparison below
      // runs either way.
      const std::string requested = testsupport::ScreenshotPath(name);
      if (!requested.empty()) {
        EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, requested.c_str()));
      }
      CompareWithGolden(dialog, name);
    });
    static_cast<void>(run());  // only the picture counts
  }

  // A failed ASSERT here returns from this function only, so the test goes on and the remaining
  // dialogs are still pictured.
  void CompareWithGolden(const TDialog& dialog, const std::string& name) {
    const std::string want = std::string(ZV_SOURCE_DIR) + "/dialogs/ui/tests/data/" + name;
    // With the variable set, the stored picture is overwritten and nothing is compared, so such a
    // run cannot fail on a changed dialog.
    if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, want.c_str()));
      return;
    }
    // The fresh picture goes to the fixture's temporary directory, away from the stored one.
    const std::string got = dir / name;
    ASSERT_TRUE(platform::SaveWindowSnapshot(dialog, got.c_str()));
    const PictureDifference difference = ComparePngFiles(got, want);
    // `read` is false when the stored picture is missing or has another size; the counts below
    // would then mean nothing.
    ASSERT_TRUE(difference.read) << "no golden picture of the same size: " << want;
    // Both sides are multiplied rather than divided, so integer rounding cannot hide a difference.
    // For a picture of 200 by 100, 20000 pixels, the right side is 100000, so 100 differing pixels
    // pass and 101 fail.
    EXPECT_LE(difference.differing * 1000, difference.pixels * kToleratedPerMille)
        << name << ": " << difference.differing << " of " << difference.pixels;
  }
};

// No RegisterDialogs call is needed here: DialogsTest::SetUp already registers the ids pictured in
// this test.
TEST_F(DialogScreenshotTest, ScreenshotsOfTheFormatDialogsMatchTheirGoldenPictures) {
  // Several dialogs share these variables, so changing one value alters more than one picture; `a`
  // alone appears in 213, 244, 215, 202 and 216.
  int a = 2, b = 3, c = 4, d = 5, e = 1, f = 0, g = 0x10A;
  Picture("dialog-230.png", [&] {
    int chinese = 0, english = 2, size = 200, compression = 0xD0, style = 0, rotation = 0x800;
    return RunFontTypeSelector(nullptr, &chinese, &english, &size, &compression, &style, &rotation);
  });
  Picture("dialog-234.png", [&] {
    int style = 0x45, width = 25, colour = 0x0000FF;
    return RunLineTypeSelector(nullptr, &style, &width, &colour);
  });
  Picture("dialog-231.png", [&] {
    int pattern = 3, mode = 2, colour = 0xFF0000;
    return RunFillPatternSelector(nullptr, &pattern, &mode, &colour, false);
  });
  Picture("dialog-213.png", [&] { return RunAveragePart(nullptr, &a, &b); });
  Picture("dialog-244.png",
          [&] { return RunSelectTypeSet(nullptr, &a, &b, &c, &e, &e, &f, &g, 1 << 21); });
  Picture("dialog-215.png", [&] { return RunLineShrinkWordInput(nullptr, &a, &b, &c); });
  Picture("dialog-202.png", [&] { return RunTextAreaInput(nullptr, &a, &b, &c, &d); });
  Picture("dialog-216.png", [&] { return RunSegLineInput(nullptr, &a, &b, &c); });
  Picture("dialog-249.png", [&] {
    int attributes = 0xA1, pattern = 5, colour = 0x00FF00;
    return RunBlockAttrbSelector(nullptr, &attributes, &pattern, &colour);
  });
  Picture("dialog-229.png", [&] {
    int chinese = 0, english = 2;
    return RunSimpleFontTypeSelector(nullptr, &chinese, &english);
  });
  Picture("dialog-226.png", [&] {
    int size = 162;
    return RunFontSizeSelector(nullptr, &size);
  });
  Picture("dialog-237.png", [&] {
    int value = 0xD0;
    return RunFontPressRateSelector(nullptr, &value);
  });
  Picture("dialog-233.png", [&] {
    int style = 0xC5;
    return RunLinePantter(nullptr, &style);
  });
  Picture("dialog-224.png", [&] {
    int style = 2;
    return RunBorderTypeSelector(nullptr, &style);
  });
  // The distance is in 0.1 mm, so 150 shows 15 mm. The final `true` asks for the vertical
  // distance, which is dialog 200; its counterpart 201 is not pictured in this test.
  Picture("dialog-200.png", [&] {
    int distance = 150, moving = 0;
    char inner = 0;
    return RunTwoLineDistanceInput(nullptr, &distance, &moving, &inner, true);
  });
  Picture("dialog-203.png", [&] {
    int across = 1, down = 1, gapAcross = 0, gapDown = 0;
    return RunArrangeParamInput(nullptr, &across, &down, &gapAcross, &gapDown);
  });
}

TEST_F(DialogScreenshotTest, ScreenshotsOfThePickers) {
  // These ids are not in the fixture's own list, so they must be registered before the first
  // Picture call opens one of them.
  RegisterDialogs({204, 205, 227, 251, 255});
  Picture("dialog-204.png", [] {
    int type = 0;
    return RunTransNumber(nullptr, &type);
  });
  Picture("dialog-205.png", [] {
    int from = 1, to = 5;
    return RunFootnoteTranslateSelector(nullptr, &from, &to);
  });
  Picture("dialog-227.png", [] {
    std::int32_t page = 3;
    return RunDisplayPageSelector(nullptr, &page, 12);
  });
  // The list is local to the lambda and filled before the dialog opens, so the picture shows the
  // same three entries on each run.
  Picture("dialog-251.png", [] {
    StringList list;
    for (const char* text : {"函", "令", "公告"}) static_cast<void>(list.Add(text));
    return RunStringListManager(nullptr, list, "關鍵字", 0);
  });
  Picture("dialog-255.png", [] {
    char result[NumberInput::kResultSize] = "";
    return RunNumberInput(nullptr, result);
  });
}

// The dialogs get the temporary directory as their base and nothing is saved there first, so no
// templates or aliases of the machine's user can enter the pictures.
TEST_F(DialogScreenshotTest, ScreenshotsOfTheFieldNameDialogs) {
  RegisterDialogs({241, 256, 257, 258});
  // RunSetStylesType has no result to pass on; the `true` is a filler that Picture drops.
  Picture("dialog-256.png", [this] {
    RunSetStylesType(nullptr, dir.path().c_str(), 1);
    return true;
  });
  // The names are arrays of 80 bytes and not literals because the dialog writes its results back
  // into them.
  Picture("dialog-257.png", [this] {
    char name[80] = "姓名", templateName[80] = "";
    return RunFrameNameInput(nullptr, dir.path().c_str(), name, templateName, 1);
  });
  Picture("dialog-241.png", [] {
    char name[80] = "金額", formula[80] = "A1+B1";
    return RunFrameInfoSelector(nullptr, name, formula);
  });
  Picture("dialog-258.png", [this] {
    char defaultName[80] = "欄", recognise = 1, twoLevel = 0, generate = 1;
    int direction = 0;
    return RunSetStylesManageData(nullptr, dir.path().c_str(), defaultName, &direction, &recognise,
                                  &twoLevel, &generate, 1);
  });
}

TEST_F(DialogScreenshotTest, ScreenshotsOfTheSettingsDialogsMatchTheirGoldenPictures) {
  RegisterDialogs({GeneralSetupDialog::IDD_GENERAL_SETUP, QELSpcSetupDialog::IDD_SPECIAL_SETUP,
                   SetDefaultType::IDD_DEFAULT_TYPE});
  // Only the border colour is set; the other values come from DefaultTextFormat's own initial
  // state, so a change of those defaults shows up in this picture.
  Picture("dialog-259.png", [] {
    DefaultTextFormat format;
    format.tableBorderColor = 0x0000FF;
    return RunSetDefaultType(nullptr, &format);
  });
  Picture("dialog-243.png", [] {
    // One array holds the 16 flags, and each element is passed by address as its own parameter.
    // The index order is the parameter order, but `colour` and `editor` stand between f[5] and
    // f[6], so take care when a parameter is added.
    char f[16] = {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1};
    std::int32_t colour = 0x0000FF;
    char editor[256] = "/usr/bin/vi";
    int sendMode = 0;
    return RunQELSpcSetupDialog(nullptr, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &colour, editor,
                                &f[6], &f[7], &f[8], &f[9], &f[10], &f[11], &f[12], &f[13], &f[14],
                                &f[15], true, 1, &sendMode, false, "", "", 0);
  });
  Picture("dialog-242.png", [] {
    // The same scheme with 25 flags: f[0] to f[6] come first, then `sendQel` and the three
    // numbers, then f[7] to f[24]. A new flag in the middle shifts the indexes after it, and the
    // array must grow with them.
    char f[25] = {1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0};
    char sendQel = 0;
    std::int32_t zoom = 125, interval = 10, undo = 20;
    return RunGeneralSetupDialog(nullptr, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &sendQel,
                                 &zoom, &interval, &undo, &f[7], &f[8], &f[9], &f[10], &f[11],
                                 &f[12], &f[13], &f[14], &f[15], &f[16], &f[17], &f[18], &f[19],
                                 &f[20], &f[21], &f[22], &f[23], &f[24]);
  });
}

TEST_F(DialogScreenshotTest, ScreenshotsOfThePrintPaperAndInformationDialogs) {
  RegisterDialogs({214, 218, 220, 228, 247, 252, 269, 271, 276});
  // Loaded before the first dialog opens; a failure ends the test here instead of producing
  // pictures without the catalogue.
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  // One set of values serves both print dialogs: pages 1 to 3 and two copies. The last argument
  // alone makes the difference between 228 and 276.
  QELPrintOptionSelector::Values print;
  print.first = 1;
  print.last = 3;
  print.copies = 2;
  print.pageNumberStyle = 1;
  Picture("dialog-228.png",
          [&] { return RunQELPrintOptionSelector(nullptr, 3, 1, print, "", true, false); });
  Picture("dialog-276.png",
          [&] { return RunQELPrintOptionSelector(nullptr, 3, 1, print, "", true, true); });
  // The texts lie in buffers of the sizes the selector declares, because it takes them as output
  // as well as input.
  char directories[QELPaperSelector::kDirectoriesSize] = "C:\\PAPERS";
  char first[QELPaperSelector::kTitleSize] = "函稿首頁";
  char second[QELPaperSelector::kTitleSize] = "函稿續頁";
  char last[QELPaperSelector::kTitleSize] = "函稿末頁";
  // `type`, `nature` and `attributes` are shared: 218 and 220 take all three, 247 the first two. A
  // new starting value changes each of those pictures.
  std::int32_t type = 3, nature = 0, attributes = 0, pageMode = 0;
  bool templateFlag = false;
  PasswordChange change = PasswordChange::Keep;
  char password[QELInfoSelector::kPasswordSize] = "";
  Picture("dialog-218.png", [&] {
    return RunQELPaperSelector(nullptr, directories, first, second, last, &type, &nature,
                               &attributes, false, &change, password, &pageMode, &templateFlag,
                               true);
  });
  Picture("dialog-220.png", [&] {
    return RunQELInfoSelector(nullptr, &type, &nature, &attributes, true, &change, password);
  });
  Picture("dialog-247.png",
          [&] { return RunQELInfo2Selector(nullptr, &type, &nature, "檔案：公文一.qel"); });
  std::int32_t letterKind = -1, xmlKind = -1;
  Picture("dialog-271.png", [&] { return RunQELInfo3Selector(nullptr, &letterKind, &xmlKind); });
  LinkList revisions(true);
  // Three numbers are packed into one: the first from bit 16 up, the second in bits 8 to 15, the
  // third in the low byte. No parentheses are needed, since << binds tighter than |. The value is
  // fixed so that the picture does not depend on the day of the run.
  Picture("dialog-252.png", [&] {
    RunAboutDocInfo(nullptr, "公文一", 1234, "秘書室", "王", 2026 << 16 | 1 << 8 | 2, 0, revisions,
                    true);
    return true;
  });
  // RunAboutInfo's texts are given as literals, so neither the machine nor its user shows in the
  // picture.
  Picture("dialog-214.png", [&] {
    RunAboutInfo(nullptr, "", "公文製作系統", "5.0", "某部", "秘書室", "王");
    return true;
  });
  Picture("dialog-269.png", [&] {
    RunAboutUserList(nullptr, "");
    return true;
  });
}

TEST_F(DialogScreenshotTest, ScreenshotsOfThePrinterSourceAndRecipientDialogs) {
  RegisterDialogs({235, 236, 238, 240, 250, 260, 273, 274, 275});
  int printer = -1, paper = -1, orientation = -1, bin = -1, right = 0, down = 0;
  Picture("dialog-238.png", [&] {
    return RunPaperPrinterSetting(nullptr, 0, 2100, 2970, 0, &printer, &paper, &orientation, &bin,
                                  &right, &down);
  });
  QELPaperList papers;
  // The list gets its first paper before the dialog opens, so the picture has a paper name to
  // show. Nothing here deletes the paper after it is handed over.
  auto* first = new QRNPaper();
  first->SetName("函稿首頁");
  papers.SetFirstPaper(first);
  Picture("dialog-240.png", [&] { return RunQELPrinterSetting(nullptr, papers); });
  // With `xml` false the picture shows the XML boxes filled but disabled, as EnableXml leaves
  // them.
  bool print = true, xml = false;
  char form[XMLTransTableSelector::kPathSize] = "/srv/forms/list.di";
  // A path of its own: without one the dialog offers the working directory, which changes.
  char xmlPath[XMLTransTableSelector::kPathSize] = "/srv/xml/list.xml";
  Picture("dialog-274.png",
          [&] { return RunXMLTransTableSelector(nullptr, &print, form, &xml, xmlPath); });
  TextStreamList fields(nullptr);
  // Get's result is used without a test for null below, so the field must exist; the assertion
  // ends the test if it could not be made.
  ASSERT_TRUE(fields.SetFieldText("受文者", "某機關"));
  fields.Get("受文者")->SetSourceName("受文者");
  DictionFile dictionaries;
  StringList sources;
  // The && stops at the first failure. The one source entered here names the field made above, and
  // the same fields, dictionaries and sources serve 275, 235 and 236.
  ASSERT_TRUE(dictionaries.FindOrAddField("機關") && sources.Add("文字欄：受文者"));
  Picture("dialog-275.png",
          [&] { return RunXMLMultiOptionSelector(nullptr, fields, &dictionaries, sources); });
  char target[QELMultiOptionSelector::kTargetSize] = "";
  Picture("dialog-235.png", [&] {
    return RunQELMultiOptionSelector(nullptr, target, fields, &dictionaries, sources);
  });
  Picture("dialog-236.png",
          [&] { return RunVariableStringSourceSelector(nullptr, fields, &dictionaries, sources); });
  // One entry in each list; both lists are used for 260 and again for 273.
  StringList principal;
  StringList copies;
  ASSERT_TRUE(principal.Add("    0 甲機關") && copies.Add("    1 乙機關"));
  Picture("dialog-260.png", [&] { return RunMultiSourceOrigin(nullptr, principal, copies); });
  Picture("dialog-273.png", [&] { return RunMultiSourceAddDoc(nullptr, principal, copies); });
  // The variables outlive the lambda because the dialog is given their addresses.
  std::int32_t count = 1, mark = 0, output = 0;
  bool preview = false, background = false;
  Picture("dialog-250.png", [&] {
    return RunQRNPrintOptionSelector(nullptr, &count, &mark, &preview, &output, &background,
                                     nullptr, nullptr);
  });
}

}  // namespace
}  // namespace dialogstest
