// The paper pickers over a form whose file name Big5 cannot write, picked with the mouse and
// the keyboard: listed by that name with '?', it is refused by name wherever a pick would act
// on it or take it, the dialog stays open and takes nothing; a paper whose Chinese title has
// blanks is picked as before. Such a form stays refused in a box that keeps it while the folder
// changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Settings.h"
#include "dialogs/ui/QELPaperSelector.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/ListPicks.h"

namespace dialogstest {
namespace {

using dialogtest::ArrowTo;
using dialogtest::Click;
using dialogtest::ClickLine;
using platform::TDialog;
using Texts = std::vector<std::string>;

// The listed name of "café é.qrn" from SetUp: each é becomes one '?'. No title is stored in that
// file, so it is listed by file name with its extension, unlike kPaper, which is listed by title.
const std::string kListed = "caf? ?.qrn";
const std::string kPaper = platform::Utf8ToBig5("公文 用紙");

// Sets up two folders for the pick cases: dir holds the form Big5 cannot name beside an ordinary
// paper, and a subfolder holds the ordinary paper alone. A case can therefore change folder and
// leave the refused form out of the new list.
class PaperPicks : public dialogtest::PickRefusalTest {
 protected:
  void SetUp() override {
    PickRefusalTest::SetUp();
    RegisterDialogs({QELPaperSelector::IDD_QEL_PAPER, QELPrintOptionSelector::IDD_PRINT_OPTIONS});
    // The variable is set before the two resets, so file system data and settings kept from an
    // earlier test are dropped and the next lookups use this test's folder.
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    // The explicit length 6 keeps the zero byte after ZAVON, which a plain C string would lose.
    // With the 86 zeros the header is 92 bytes.
    const std::string header = std::string("ZAVON\0", 6) + std::string(86, '\0');
    std::ofstream(dir / "café é.qrn", std::ios::binary) << header;
    std::ofstream(dir / "公文 用紙.qrn", std::ios::binary) << header;
    // The temporary stream above closes at the end of its statement, so the file is complete
    // before the title is put into it.
    ASSERT_TRUE(
        PutDocumentTitle((dir / platform::Utf8ToBig5("公文 用紙.qrn")).c_str(), kPaper.c_str()));
    ASSERT_TRUE(platform::MakeDirectory(OtherFolder()));
    // The stream takes the path in UTF-8, while the platform and title calls take the same path in
    // Big5.
    std::ofstream(dir / "其他 用紙/公文 用紙.qrn", std::ios::binary) << header;
    ASSERT_TRUE(PutDocumentTitle(OtherFolder().append("/").append(kPaper).append(".qrn").c_str(),
                                 kPaper.c_str()));
  }

  /// A second paper folder, holding only a paper Big5 can name (Big5).
  std::string OtherFolder() const { return dir / platform::Utf8ToBig5("其他 用紙"); }

  platform::test::TempDir dir;
};

TEST_F(PaperPicks, AFormBig5CannotNameIsRefusedWhereItIsPickedOrTakenAndTheDialogStays) {
  char directories[QELPaperSelector::kDirectoriesSize] = "";
  std::snprintf(directories, sizeof directories, "%s", dir.path().c_str());
  // These buffers are shared by both document paper cases and hold input as well as output, so
  // what one case accepts is still there when the next one starts.
  char papers[3][QELPaperSelector::kTitleSize] = {};
  std::int32_t type = 1, nature = 0, attributes = 0, pageMode = 0;
  bool templateFlag = false;
  PasswordChange change = PasswordChange::Keep;
  char password[QELInfoSelector::kPasswordSize] = "";
  QELPrintOptionSelector::Values options;
  const auto runPapers = [&] {
    return RunQELPaperSelector(nullptr, directories, papers[0], papers[1], papers[2], &type,
                               &nature, &attributes, false, &change, password, &pageMode,
                               &templateFlag, false);
  };
  const auto pickPaper = [](TDialog& dialog) {
    ClickLine(dialog, QELPaperSelector::IDC_TITLES, kPaper);
    Click(dialog, platform::IDOK);
  };
  const auto papersTaken = [&] { return Texts{papers[0], papers[1], papers[2]}; };
  RunPickCases(
      {
          {"document papers", runPapers,
           [](TDialog& dialog) {
             ClickLine(dialog, QELPaperSelector::IDC_TITLES, kListed);
             // The refused click must leave the first box empty; the form is then tried again from
             // the keyboard in that box.
             EXPECT_EQ(dialog.GetDlgItemText(QELPaperSelector::IDC_FIRST), "");
             ArrowTo(dialog, QELPaperSelector::IDC_FIRST, kListed);
             Click(dialog, platform::IDOK);
           },
           3, pickPaper, papersTaken, Texts{kPaper, "", ""}},
          {"document papers, the folder changed after the pick",
           [&] {
             // The case before leaves kPaper in the first buffer. Emptying it makes this run start
             // with no paper, so a kPaper found afterwards was taken by this run.
             papers[0][0] = '\0';
             return runPapers();
           },
           [this](TDialog& dialog) {
             ArrowTo(dialog, QELPaperSelector::IDC_FIRST, kListed);
             dialog.SetDlgItemText(QELPaperSelector::IDC_DIRECTORIES, OtherFolder().c_str());
             // The new folder does not contain the form, yet the box keeps its text. OK must
             // therefore refuse a name that is no longer in the list.
             EXPECT_EQ(dialog.GetDlgItemText(QELPaperSelector::IDC_FIRST), kListed);
             Click(dialog, platform::IDOK);
           },
           2, pickPaper, papersTaken, Texts{kPaper, "", ""}},
          {"distribution list paper",
           [&] {
             return RunQELPrintOptionSelector(nullptr, 1, 1, options, dir.path().c_str(), true,
                                              false);
           },
           [](TDialog& dialog) {
             ArrowTo(dialog, QELPrintOptionSelector::IDC_LIST_PAPER, kListed);
             Click(dialog, platform::IDOK);
           },
           1,
           [](TDialog& dialog) {
             ArrowTo(dialog, QELPrintOptionSelector::IDC_LIST_PAPER, kPaper);
             Click(dialog, platform::IDOK);
           },
           [&] {
             // The paper has to arrive in two places, the caller's options and the saved
             // OP_NAMEPAPER setting, so both are read back and compared with kPaper.
             char stored[QELPrintOptionSelector::kTitleSize] = "";
             static_cast<void>(GetSetting("ZVQEL", "OP_NAMEPAPER", stored, sizeof stored));
             return Texts{options.listPaper, stored};
           },
           Texts{kPaper, kPaper}},
      },
      kListed);
}

}  // namespace
}  // namespace dialogstest
