// The document paper selector driven by control id over a paper directory of four papers and
// a template, with a catalogue file written as UTF-8 and converted to Big5 by iconv: paper
// and template modes, labels by page mode, the target box, the catalogue fill, the document
// information and what OK returns.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "dialogs/ui/QELPaperSelector.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "docfile/DocCatalogue.h"
#include "platform/FileSystem.h"
#include "platform/ui/WindowMessages.h"
#include "testsupport/ToolRunner.h"

namespace dialogstest {
namespace {

using Selector = QELPaperSelector;

// Types 0 令 (令首頁, 令續頁, 令末頁), 1 呈 (no papers), 2 咨 and 3 函 (函首頁, 函續頁, 函末頁).
constexpr const char8_t* kCatalogue =
    u8"2\n一般公文\n訴願案件\n4\n令\n令首頁\n令續頁\n令末頁\n呈\n\n\n\n咨\n\n\n\n"
    u8"函\n函首頁\n函續頁\n函末頁\n";

// Gives each test a temporary system folder with the catalogue and, inside it, a papers folder
// with five .qrn papers and one .nod template. The catalogue also names 令續頁 and 令末頁, which have no
// file here, so a box showing them was filled from the catalogue and not from the folder.
class PaperSelectorTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RegisterDialogs({218, 220});
    setenv("ZAVON_WINDIR", system.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    // The inner block closes the stream, so the whole text is on disk before iconv reads it.
    const std::string utf8 = system / "catalogue.txt";
    {
      std::ofstream out(utf8);
      // The cast is needed because a char8_t string cannot be written to a char stream as text.
      out << reinterpret_cast<const char*>(kCatalogue);
    }
    ASSERT_EQ(platform::test::RunToolTo({"iconv", "-f", "UTF-8", "-t", "CP950", utf8},
                                        system / "qelpaper.opm"),
              0);
    ASSERT_TRUE(DocCatalogue::Load(system.path().c_str(), 0));
    // Checks the conversion and the line layout together. Each type takes a name line and three
    // paper lines, blank ones included, so type 3 ends in 函末頁 only if the empty lines of 呈 and 咨
    // are counted.
    ASSERT_STREQ(DocCatalogue::GetLastPaper(3), "函末頁");
    papers = system / "papers";
    ASSERT_TRUE(MakeDirectory(papers.c_str()));
    int n = 0;
    for (const char* title : {"函首頁", "函續頁", "函末頁", "令首頁", "便箋"})
      Titled(papers + "/p" + std::to_string(n++) + ".qrn", title);
    Titled(papers + "/t.nod", "樣版甲");
  }

  // Writes a 92-byte header and then stores the title in the finished file. The dialog lists these
  // files by title, so the names p0 to p4 never matter to the tests.
  static void Titled(const std::string& path, const char* title) {
    std::ofstream(path, std::ios::binary) << std::string("ZAVON\0", 6) << std::string(86, '\0');
    ASSERT_TRUE(PutDocumentTitle(path.c_str(), title));
  }

  /// The caller's values, as the runner takes them.
  struct Call {
    char directories[Selector::kDirectoriesSize] = "";
    char first[Selector::kTitleSize] = "";
    char second[Selector::kTitleSize] = "";
    char last[Selector::kTitleSize] = "";
    // The type starts at 1, which has no papers in the catalogue. The results 3 and 0 are thus
    // clearly set by the dialog, and a remaining 1 means the type was left alone.
    std::int32_t type = 1, nature = 0, attributes = 0, pageMode = 0;
    bool templateFlag = false;
    PasswordChange change = PasswordChange::Keep;
    char password[QELInfoSelector::kPasswordSize] = "";

    // The members are both input and output, so a second Run on the same Call opens the dialog on
    // what the first one returned.
    bool Run(bool newDocument) {
      return RunQELPaperSelector(nullptr, directories, first, second, last, &type, &nature,
                                 &attributes, false, &change, password, &pageMode, &templateFlag,
                                 newDocument);
    }
  };

  // Starts from the papers folder and paper mode. A test that wants to open in template mode has
  // to set templateFlag itself, as the template's title alone is not the caller's mode.
  Call CallOn(const char* first = "", const char* second = "", const char* last = "") {
    Call call;
    std::snprintf(call.directories, sizeof call.directories, "%s", papers.c_str());
    std::snprintf(call.first, sizeof call.first, "%s", first);
    std::snprintf(call.second, sizeof call.second, "%s", second);
    std::snprintf(call.last, sizeof call.last, "%s", last);
    return call;
  }

  // Sends the focus message straight to the box. The last box focused this way becomes the target
  // of the next pick from the title list.
  static void Focus(TDialog& dialog, int id) {
    dialog.GetDlgItem(id)->SendMessage(platform::WM_SETFOCUS, 0);
  }

  // Looks the title up when the script runs, so the tests do not depend on the order in which the
  // folder is listed.
  static int TitleIndex(TDialog& dialog, const char* title) {
    return List(dialog, Selector::IDC_TITLES).FindExactString(title);
  }

  // Where the title lands depends on the target box: the first box unless Focus chose another. A
  // template is the exception, as it goes to the first box whatever the target.
  static void PickTitle(TDialog& dialog, const char* title) {
    PickInList(dialog, Selector::IDC_TITLES, TitleIndex(dialog, title));
  }

  static bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

  // Checks both directions: with on set, the other boxes and page choices are disabled and the
  // page mode control is hidden; with it clear, all of them must be back.
  static void ExpectTemplateMode(TDialog& dialog, bool on) {
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST_LABEL), on ? "公文樣版：" : "首頁用紙：");
    for (const int id : {Selector::IDC_SECOND, Selector::IDC_LAST, Selector::IDC_INFORMATION,
                         Selector::IDC_FIRST_NEXT, Selector::IDC_ODD_EVEN}) {
      EXPECT_EQ(Enabled(dialog, id), !on) << id;
    }
    EXPECT_EQ(dialog.GetDlgItem(Selector::IDC_PAGE_MODE)->IsWindowVisible(), !on);
  }

  platform::test::TempDir system;
  std::string papers;
};

TEST_F(PaperSelectorTest, APaperPickedForTheFirstPageFillsTheOthersAndTheTypeFromTheCatalogue) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "選擇公文用紙");
    ExpectTemplateMode(dialog, false);  // the caller's mode
    EXPECT_TRUE(Checked(dialog, Selector::IDC_FIRST_NEXT));
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST), "便箋");
    // Five papers and one template make 6, and the last-page box offers the same six entries as
    // the list.
    EXPECT_EQ(List(dialog, Selector::IDC_TITLES).GetCount(), 6);
    EXPECT_EQ(Combo(dialog, Selector::IDC_LAST).GetCount(), 6);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_TITLES_LABEL), "現有公文用紙及樣版：");
    PickTitle(dialog, "函首頁");  // the target is the first box
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST), "函首頁");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SECOND), "函續頁");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_LAST), "函末頁");
    // With the last box as target, 便箋 goes there alone. The second box keeps 函續頁, so only a pick
    // for the first page fills the other boxes.
    Focus(dialog, Selector::IDC_LAST);  // a paper for the last box only
    PickTitle(dialog, "便箋");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_LAST), "便箋");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SECOND), "函續頁");
    Click(dialog, Selector::IDC_ODD_EVEN);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST_LABEL), "奇頁用紙：");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SECOND_LABEL), "偶頁用紙：");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_LAST_LABEL), "末頁用紙：");
    Click(dialog, platform::IDOK);
  });
  Call call = CallOn("便箋");
  ASSERT_TRUE(call.Run(false));
  EXPECT_STREQ(call.first, "函首頁");
  EXPECT_STREQ(call.second, "函續頁");
  EXPECT_STREQ(call.last, "便箋");
  // 函首頁 is the first paper of type 3, so the type moves from 1 to 3. The later pick of 便箋 for the
  // last page does not change it.
  EXPECT_EQ(call.type, 3);
  EXPECT_EQ(call.pageMode, 1);
  EXPECT_FALSE(call.templateFlag);
  EXPECT_STREQ(call.directories, papers.c_str());

  // Confirmed unchanged, the papers come back as papers.
  Drive([](TDialog& dialog) { Click(dialog, platform::IDOK); });
  // Reuses the returned values, with 便箋 still as the last paper. Opening and confirming must not
  // run the catalogue fill or turn the papers into a template.
  ASSERT_TRUE(call.Run(false));
  EXPECT_FALSE(call.templateFlag);
  EXPECT_STREQ(call.second, "函續頁");
}

TEST_F(PaperSelectorTest, ATemplatePickedAnywhereSwitchesToTemplateModeAndAPaperSwitchesBack) {
  // From the continuation box's list, from the list with the last box as target, and from the
  // first box itself; each OK returns the template with empty other papers.
  const std::vector<std::function<void(TDialog&)>> picks = {
      [](TDialog& dialog) {
        Pick(dialog, Selector::IDC_SECOND,
             Combo(dialog, Selector::IDC_SECOND).FindExactString("樣版甲"));
      },
      [](TDialog& dialog) {
        Focus(dialog, Selector::IDC_LAST);
        PickTitle(dialog, "樣版甲");
      },
      [](TDialog& dialog) {
        Pick(dialog, Selector::IDC_FIRST,
             Combo(dialog, Selector::IDC_FIRST).FindExactString("樣版甲"));
      },
  };
  for (std::size_t i = 0; i < picks.size(); ++i) {
    // The script refers to the loop variable and the picks by reference, which is valid because
    // Run plays it before the iteration ends.
    Drive([&](TDialog& dialog) {
      picks[i](dialog);
      ExpectTemplateMode(dialog, true);
      EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST), "樣版甲") << i;
      EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SECOND), "") << i;
      Click(dialog, platform::IDOK);
    });
    // All three papers are filled at the start, so the empty second and last results show that the
    // template cleared them.
    Call call = CallOn("函首頁", "函續頁", "函末頁");
    ASSERT_TRUE(call.Run(false)) << i;
    EXPECT_STREQ(call.first, "樣版甲");
    EXPECT_STREQ(call.second, "");
    EXPECT_STREQ(call.last, "");
    EXPECT_TRUE(call.templateFlag);
    EXPECT_EQ(call.type, 1);  // a template leaves the type
  }

  // Opened in template mode: a paper in the first box or from the list leaves it.
  for (const bool fromList : {false, true}) {
    Drive([fromList](TDialog& dialog) {
      ExpectTemplateMode(dialog, true);
      if (fromList) {
        PickTitle(dialog, "令首頁");
      } else {
        Pick(dialog, Selector::IDC_FIRST,
             Combo(dialog, Selector::IDC_FIRST).FindExactString("令首頁"));
      }
      ExpectTemplateMode(dialog, false);
      // Leaving template mode for a paper also runs the catalogue fill: 令首頁 belongs to type 0,
      // which supplies 令續頁 and 令末頁 and sets the type to 0.
      EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SECOND), "令續頁");
      Click(dialog, platform::IDOK);
    });
    Call call = CallOn("樣版甲");
    call.templateFlag = true;
    ASSERT_TRUE(call.Run(false));
    EXPECT_FALSE(call.templateFlag);
    EXPECT_STREQ(call.last, "令末頁");
    EXPECT_EQ(call.type, 0);
  }
}

TEST_F(PaperSelectorTest, TheDocumentInformationStopsTheCatalogueFill) {
  // A new document: the type chosen there lays out its papers; later picks leave the type
  // and the other boxes.
  Drive([](TDialog& dialog) {
    // The same script is called for both dialogs. The click on the information button below opens
    // the second one while the selector's script is still running, so the resource id tells them
    // apart and the return keeps the selector's steps off the information dialog.
    if (dialog.GetResourceId() == QELInfoSelector::IDD_QEL_INFO) {
      dialog.SetDlgItemText(QELInfoSelector::IDC_TYPE, "令");
      Click(dialog, platform::IDOK);
      return;
    }
    Click(dialog, Selector::IDC_INFORMATION);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST), "令首頁");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_LAST), "令末頁");
    // Without the visit to the document information, this pick would fill in 函續頁 and set type 3.
    // Here the second box stays 令續頁 and the type stays 0.
    PickTitle(dialog, "函首頁");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SECOND), "令續頁");
    Click(dialog, platform::IDOK);
  });
  Call call = CallOn();
  ASSERT_TRUE(call.Run(true));
  EXPECT_STREQ(call.first, "函首頁");
  EXPECT_STREQ(call.second, "令續頁");
  EXPECT_EQ(call.type, 0);
  EXPECT_EQ(call.change, PasswordChange::Keep);
}

// 便箋 appears in no catalogue type, so there is nothing to derive the type from. A new document
// then gets 3, while an existing one keeps the caller's 1.
TEST_F(PaperSelectorTest, APaperOutsideTheCatalogueGivesANewDocumentTypeThree) {
  for (const bool newDocument : {true, false}) {
    Drive([](TDialog& dialog) {
      PickTitle(dialog, "便箋");
      Click(dialog, platform::IDOK);
    });
    Call call = CallOn("函首頁");
    ASSERT_TRUE(call.Run(newDocument));
    EXPECT_EQ(call.type, newDocument ? 3 : 1) << newDocument;
  }
}

TEST_F(PaperSelectorTest, AnEmptyFirstPaperIsRefusedAndNothingIsWrittenUntilAnAcceptedOk) {
  Drive([this](TDialog& dialog) {
    dialog.SetDlgItemText(Selector::IDC_FIRST, "");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(boxes, std::vector<std::string>{"請選擇首頁用紙"});
    // Cancel ends the run after the refused OK with the first box still blank, so the 函首頁 found in
    // the call afterwards shows that neither button wrote anything.
    Click(dialog, platform::IDCANCEL);
  });
  Call call = CallOn("函首頁", "函續頁");
  EXPECT_FALSE(call.Run(false));
  EXPECT_STREQ(call.first, "函首頁");
  EXPECT_STREQ(call.second, "函續頁");
}

TEST_F(PaperSelectorTest, ADirectoryBeingTypedEmptiesTheListButKeepsThePapers) {
  const std::string other = system / "others";
  ASSERT_TRUE(MakeDirectory(other.c_str()));
  Titled(other + "/x.qrn", "別處用紙");
  Drive([&](TDialog& dialog) {
    // Setting the text relists at once, as each keystroke would. The partial path "oth" names no
    // folder, so the list is empty, but the papers already chosen must survive until the path is
    // complete.
    dialog.SetDlgItemText(Selector::IDC_DIRECTORIES, (system / "oth").c_str());
    EXPECT_EQ(List(dialog, Selector::IDC_TITLES).GetCount(), 0);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST), "函首頁");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_LAST), "函末頁");
    dialog.SetDlgItemText(Selector::IDC_DIRECTORIES, other.c_str());
    EXPECT_EQ(List(dialog, Selector::IDC_TITLES).GetCount(), 1);
    // The drop-down now offers only the other folder's paper, yet the box still reads 函首頁. OK
    // accepts that text although the new folder has no such paper.
    EXPECT_EQ(Combo(dialog, Selector::IDC_FIRST).GetCount(), 1);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST), "函首頁");
    Click(dialog, platform::IDOK);
  });
  Call call = CallOn("函首頁", "函續頁", "函末頁");
  ASSERT_TRUE(call.Run(false));
  EXPECT_STREQ(call.directories, other.c_str());
}

TEST_F(PaperSelectorTest, ALongTitleIsCutOnACharacterBoundary) {
  std::string title;
  for (int i = 0; i < 40; ++i) title += "甲";  // 80 bytes: the 79th is a lead byte
  Drive([&](TDialog& dialog) {
    dialog.SetDlgItemText(Selector::IDC_FIRST, title.c_str());
    Click(dialog, platform::IDOK);
  });
  Call call = CallOn();
  ASSERT_TRUE(call.Run(false));
  // The character takes two bytes, so 78 bytes are 39 whole characters. Keeping a 79th byte would
  // leave half of the fortieth at the end of the title.
  EXPECT_EQ(std::string(call.first), title.substr(0, 78));
}

}  // namespace
}  // namespace dialogstest
