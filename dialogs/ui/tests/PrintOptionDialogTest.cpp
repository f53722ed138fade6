// The print-option dialog on both templates, driven by control id: values in and out, the
// parity and seal range written early, the up-down rules, the refusals, the exchange
// variant's disabled controls and stored flags, the list paper setting and the recipients
// text file, which is never deleted.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/FileSelector.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "platform/FileSystem.h"
#include "testsupport/base/StreamTestSupport.h"

namespace dialogstest {
namespace {

using Selector = QELPrintOptionSelector;
using Values = QELPrintOptionSelector::Values;

// Drives the print-option dialog with one set of caller values and checks what comes back in them,
// in the settings and in the message boxes. The fixture gives each test its own directory for the
// settings, the temporary files and the forms folder, which does not exist unless a test makes it.
// Run lends the dialog a Values that is both input and output, while the callback given to Drive
// beforehand works the controls. A callback that returns with the dialog still open makes Run
// return false, as a Cancel does.
class PrintOptionDialogTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RegisterDialogs({228, 276, FileSelector::IDD_FILE_SELECTOR});
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    // The caches are dropped only after the directory is set, so that the next read finds this
    // test's directory and nothing from an earlier test.
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    SetTempDirectory((dir / "tmp").c_str());
  }

  /// A document of six pages printed from page 2 to 5, five copies, start number 3.
  static Values Caller() {
    Values values;
    values.first = 2;
    values.last = 5;
    values.copies = 5;
    values.copyMode = 1;
    values.pageNumberStyle = 3;
    values.startPageNumber = 3;
    values.fileNameMark = 2;
    values.copyMark = 7;
    values.outputType = 1;
    values.transcriptCount = 4;
    // In the paper variant the dialog opens with this box cleared all the same, so a run without a
    // click on it returns false here.
    values.distributionList = true;
    values.listPaper = "名單用紙";
    values.recipientsFile = true;
    values.recipientsPath = "/old/list.txt";
    return values;
  }

  // The page range may not go past pageCount, and currentPage serves the this-page button. Without
  // a forms directory made by the test there are no list papers to choose. The exchange flag
  // selects template 276.
  bool Run(Values& values, bool exchange, int pageCount = 6, int currentPage = 3,
           bool sealImage = true) {
    return RunQELPrintOptionSelector(nullptr, pageCount, currentPage, values,
                                     (dir / "forms").c_str(), sealImage, exchange);
  }

  static std::string Setting(const char* key) {
    char value[80] = "";
    // The result is dropped because value starts out empty: an unset key reads as "", which the
    // tests take to mean that nothing was stored.
    static_cast<void>(GetSetting("ZVQEL", key, value, sizeof value));
    return value;
  }

  static bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

  platform::test::TempDir dir;
};

TEST_F(PrintOptionDialogTest, PaperVariantShowsTheCallersValuesAndReturnsTheChoices) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "列印選項");
    // Caller sets no seal range; the dialog shows the page range 2 to 5 in its place.
    const std::pair<int, const char*> texts[] = {{Selector::IDC_FIRST, "2"},
                                                 {Selector::IDC_LAST, "5"},
                                                 {Selector::IDC_SEAL_FIRST, "2"},
                                                 {Selector::IDC_SEAL_LAST, "5"},
                                                 {Selector::IDC_COPIES, "5"},
                                                 {Selector::IDC_START_NUMBER, "3"},
                                                 {Selector::IDC_TRANSCRIPT_COUNT, "4"},
                                                 {Selector::IDC_RECIPIENTS_PATH, "/old/list.txt"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
    EXPECT_EQ(Combo(dialog, Selector::IDC_PAGE_NUMBER).GetCount(), 21);
    EXPECT_EQ(Combo(dialog, Selector::IDC_PAGE_NUMBER).GetSelIndex(), 3);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_COPY_MARK), "加印抄本、存卷(單位)");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FILE_MARK), "加印發文號三九碼");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_OUTPUT), "影像檔(單色)");
    EXPECT_TRUE(Checked(dialog, Selector::IDC_PER_RECIPIENT));
    EXPECT_TRUE(Checked(dialog, Selector::IDC_RECIPIENTS_FILE));
    EXPECT_FALSE(Checked(dialog, Selector::IDC_DISTRIBUTION));      // always starts cleared
    EXPECT_EQ(dialog.GetDlgItem(Selector::IDC_NO_PAPER), nullptr);  // 276 alone has it
    EXPECT_TRUE(dialog.GetDlgItem(Selector::IDC_EXCHANGE_CLASS)->IsWindowVisible());
    EXPECT_FALSE(Enabled(dialog, Selector::IDC_SEAL_FIRST));  // the seal is off

    Spin(dialog, Selector::IDC_LAST_SPIN, -1);  // 4; the seal last page follows
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SEAL_LAST), "4");
    // The last page is 4 now, so the first goes 2, 3, 4 and the third step changes nothing. The
    // seal's first page is carried along to 4.
    Spin(dialog, Selector::IDC_FIRST_SPIN, +1);
    Spin(dialog, Selector::IDC_FIRST_SPIN, +1);
    Spin(dialog, Selector::IDC_FIRST_SPIN, +1);  // not above the last page
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_FIRST), "4");
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SEAL_FIRST), "4");
    Spin(dialog, Selector::IDC_FIRST_SPIN, -1);
    Spin(dialog, Selector::IDC_COPIES_SPIN, +1);
    Click(dialog, Selector::IDC_EVEN);
    Click(dialog, Selector::IDC_ONTO_FORM);
    Click(dialog, Selector::IDC_SEAL);
    EXPECT_TRUE(Enabled(dialog, Selector::IDC_SEAL_FIRST));
    Spin(dialog, Selector::IDC_SEAL_FIRST_SPIN, -1);
    Spin(dialog, Selector::IDC_SEAL_FIRST_SPIN, -1);  // not below the first page
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_SEAL_FIRST), "3");
    Pick(dialog, Selector::IDC_PAGE_NUMBER, 20);
    for (const int id : {Selector::IDC_PAUSE, Selector::IDC_ATTACHMENTS,
                         Selector::IDC_EXCHANGE_CLASS, Selector::IDC_TRANSCRIPTS})
      Click(dialog, id);
    dialog.SetDlgItemText(Selector::IDC_RECIPIENTS_PATH, "受文者.txt");
    Click(dialog, platform::IDOK);
  });
  Values values = Caller();
  ASSERT_TRUE(Run(values, false));
  EXPECT_EQ(values.first, 3);
  EXPECT_EQ(values.last, 4);
  EXPECT_EQ(values.sealFirst, 3);
  EXPECT_EQ(values.sealLast, 4);
  EXPECT_EQ(values.copies, 6);
  EXPECT_EQ(values.parity, 2);
  EXPECT_FALSE(values.combined);
  EXPECT_EQ(values.pageNumberStyle, 20);
  EXPECT_EQ(values.copyMark, 7);
  EXPECT_TRUE(values.pause && values.attachments && values.exchangeClass && values.seal);
  EXPECT_TRUE(values.transcripts);
  EXPECT_EQ(values.transcriptCount, 4);
  EXPECT_FALSE(values.distributionList);
  EXPECT_TRUE(values.recipientsFile);
  EXPECT_EQ(values.recipientsPath, dir / "tmp/受文者.txt");  // a bare name goes there
  EXPECT_EQ(values.listPaper, "");                           // no forms, no list paper
  EXPECT_EQ(Setting("OP_NAMEPAPER"), "");
  EXPECT_EQ(Setting("OP_MULTI_NAME"), "");  // the paper variant stores no flags
}

TEST_F(PrintOptionDialogTest, RefusedEntriesKeepTheDialogOpenAndCancelReturnsFalse) {
  struct Case {
    const char* first;
    const char* last;
    const char* copies;
    bool transcripts;
    const char* transcriptCount;
    bool refused;
  };
  // In order: first page 0, first after last, last beyond the six pages, no copies, no transcripts
  // with the box ticked, the same with the box off, which is accepted, and text that is no number.
  const Case cases[] = {
      {"0", "3", "1", false, "1", true}, {"4", "3", "1", false, "1", true},
      {"1", "7", "1", false, "1", true}, {"1", "6", "0", false, "1", true},
      {"1", "6", "1", true, "0", true},  {"1", "6", "1", false, "0", false},
      {"x", "6", "1", false, "1", true},
  };
  for (const Case& c : cases) {
    boxes.clear();
    // Taken inside the callback, as the dialog is over by the time Run returns.
    bool stayed = false;
    Drive([&](TDialog& dialog) {
      dialog.SetDlgItemText(Selector::IDC_FIRST, c.first);
      dialog.SetDlgItemText(Selector::IDC_LAST, c.last);
      dialog.SetDlgItemText(Selector::IDC_COPIES, c.copies);
      if (c.transcripts) Click(dialog, Selector::IDC_TRANSCRIPTS);
      dialog.SetDlgItemText(Selector::IDC_TRANSCRIPT_COUNT, c.transcriptCount);
      Click(dialog, Selector::IDC_ODD);
      Click(dialog, platform::IDOK);
      stayed = dialog.IsModal();
      if (stayed) Click(dialog, platform::IDCANCEL);
    });
    Values values = Caller();
    const bool ok = Run(values, false);
    const std::string what = std::string(c.first) + "-" + c.last + " x" + c.copies;
    EXPECT_EQ(stayed, c.refused) << what;
    EXPECT_EQ(ok, !c.refused) << what;
    EXPECT_EQ(boxes, c.refused ? std::vector<std::string>{kBadInput} : std::vector<std::string>{})
        << what;
    // Written before OK whatever comes of it: the parity and the seal range.
    EXPECT_EQ(values.parity, 1) << what;
    // A refused and cancelled run leaves the caller's first page 2 and copies 5, whatever was
    // typed. The seal range is written but still starts at 2: text set in the page boxes does not
    // move it, unlike the up-down steps in the test above.
    if (c.refused) {
      EXPECT_EQ(values.sealFirst, 2) << what;
      EXPECT_EQ(values.first, 2) << what;
      EXPECT_EQ(values.copies, 5) << what;
    } else {
      EXPECT_EQ(values.transcriptCount, 1) << what;  // 531 off counts one
    }
  }
}

TEST_F(PrintOptionDialogTest, QuickButtonsAndAListPaperRequiredForTheDistributionList) {
  ASSERT_TRUE(MakeDirectory((dir / "forms").c_str()));
  // The temporary stream closes at the end of the statement, so the form is complete on disk
  // before the dialog lists the folder.
  std::ofstream(dir / "forms/a.qrn") << "not a titled file";
  // The button accepts the dialog by itself, without a click on OK, and returns the parity as 0
  // although 2 went in.
  Drive([](TDialog& dialog) { Click(dialog, Selector::IDC_THIS_PAGE); });
  Values values = Caller();
  values.parity = 2;
  ASSERT_TRUE(Run(values, false, 6, 9));  // a current page beyond the count prints the last
  EXPECT_EQ(values.first, 6);
  EXPECT_EQ(values.last, 6);
  EXPECT_EQ(values.parity, 0);

  // No pages: the whole-document button fails the check too.
  Drive([](TDialog& dialog) {
    Click(dialog, Selector::IDC_WHOLE);
    EXPECT_TRUE(dialog.IsModal());
  });
  // A count of 0 leaves no valid page 1. The callback returns with the dialog open, so the run
  // counts as cancelled.
  EXPECT_FALSE(Run(values, false, 0, 1));
  EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});

  boxes.clear();
  Drive([](TDialog& dialog) {
    Click(dialog, Selector::IDC_DISTRIBUTION);
    // Takes away any paper chosen at opening, so that the first OK has to be refused; the form
    // picked next lets the second one through.
    Combo(dialog, Selector::IDC_LIST_PAPER).SetSelIndex(-1);
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    Pick(dialog, Selector::IDC_LIST_PAPER, 0);
    Click(dialog, platform::IDOK);
  });
  values = Caller();
  ASSERT_TRUE(Run(values, false));
  EXPECT_EQ(boxes, std::vector<std::string>{"請指定列印分文名單時，所使用的公文用紙"});
  EXPECT_TRUE(values.distributionList);
  EXPECT_EQ(values.listPaper, "a.qrn");  // a form without a title is known by its name
  EXPECT_EQ(Setting("OP_NAMEPAPER"), "a.qrn");

  // The stored list paper replaces the caller's.
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_LIST_PAPER), "a.qrn");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(Run(values, false));
}

TEST_F(PrintOptionDialogTest, ExchangeVariantFixesTheRangeAndTakesFourFlagsFromTheSettings) {
  // Controls that the exchange variant does not let the clerk change; the caller's pages, copies
  // and output type therefore come back as they went in.
  const int fixed[] = {515, 514, 513, 518, 519, 517, 528, 520, 521, 534, 527};
  Drive([&](TDialog& dialog) {
    EXPECT_EQ(dialog.GetResourceId(), Selector::IDD_EXCHANGE_PRINT_OPTIONS);
    for (const int id : fixed) EXPECT_FALSE(Enabled(dialog, id)) << id;
    for (const int id : {539, 540, 541}) EXPECT_FALSE(Enabled(dialog, id)) << id;
    // Missing keys count as on.
    for (const int id : {531, 532, 529, 547}) EXPECT_TRUE(Checked(dialog, id)) << id;
    EXPECT_FALSE(dialog.GetDlgItem(Selector::IDC_EXCHANGE_CLASS)->IsWindowVisible());
    EXPECT_TRUE(dialog.GetDlgItem(Selector::IDC_NO_PAPER)->IsWindowVisible());
    Click(dialog, Selector::IDC_DISTRIBUTION);
    Click(dialog, Selector::IDC_NO_PAPER);
    Click(dialog, platform::IDOK);
  });
  Values values = Caller();
  ASSERT_TRUE(Run(values, true));
  EXPECT_EQ(values.first, 2);
  EXPECT_EQ(values.last, 5);
  EXPECT_EQ(values.copies, 5);
  EXPECT_EQ(values.outputType, 1);
  EXPECT_TRUE(values.transcripts && values.seal);
  EXPECT_EQ(values.sealFirst, 2);
  EXPECT_EQ(values.sealLast, 5);
  // The caller asked for a recipients file, but its controls are disabled here, so the flag comes
  // back off and the path empty.
  EXPECT_FALSE(values.distributionList || values.noPaper || values.recipientsFile);
  EXPECT_EQ(values.recipientsPath, "");
  EXPECT_EQ(Setting("OP_PRINT_COPY"), "1");
  EXPECT_EQ(Setting("OP_MULTI_NAME"), "0");
  EXPECT_EQ(Setting("OP_NO_PRINT"), "0");

  // This run reads the flags stored by the one before. The seal is still shown ticked without a
  // seal image, but its box and range are disabled, so the clerk cannot change it.
  Drive([](TDialog& dialog) {
    EXPECT_FALSE(Checked(dialog, Selector::IDC_DISTRIBUTION));
    EXPECT_FALSE(Checked(dialog, Selector::IDC_NO_PAPER));
    EXPECT_TRUE(Checked(dialog, Selector::IDC_SEAL));
    EXPECT_FALSE(Enabled(dialog, Selector::IDC_SEAL));  // no seal image
    EXPECT_FALSE(Enabled(dialog, Selector::IDC_SEAL_FIRST));
  });
  EXPECT_FALSE(Run(values, true, 6, 3, false));
}

TEST_F(PrintOptionDialogTest, TwoPagePrintFixesOneTranscriptCopyAndAPrincipalCopyDropsTheFile) {
  // Has to be stored before Run, so that the dialog finds it at opening. The caller's 4 copies
  // give way to a fixed 1.
  ASSERT_TRUE(SetSettingBool("PRINT", "Twopage_Print", true));
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_TRANSCRIPT_COUNT), "1");
    EXPECT_FALSE(Enabled(dialog, Selector::IDC_TRANSCRIPT_COUNT));
    Click(dialog, Selector::IDC_TRANSCRIPTS);
    // This mode unticks the recipients file and disables its controls. Going on to the separate
    // mode enables them but does not tick the box again, so both the flag and the path are lost.
    Click(dialog, Selector::IDC_PRINCIPAL);
    EXPECT_FALSE(Checked(dialog, Selector::IDC_RECIPIENTS_FILE));
    for (const int id : {539, 540, 541}) EXPECT_FALSE(Enabled(dialog, id)) << id;
    Click(dialog, Selector::IDC_SEPARATE);  // enabled again, still unchecked
    EXPECT_TRUE(Enabled(dialog, Selector::IDC_RECIPIENTS_PATH));
    Click(dialog, platform::IDOK);
  });
  Values values = Caller();
  ASSERT_TRUE(Run(values, false));
  EXPECT_EQ(values.transcriptCount, 1);
  EXPECT_EQ(values.copyMode, 2);
  EXPECT_FALSE(values.recipientsFile);
  EXPECT_EQ(values.recipientsPath, "");
}

TEST_F(PrintOptionDialogTest, ChoosingARecipientsFileDeletesNothingAndCancelKeepsThePath) {
  const std::string files = dir / "lists";
  ASSERT_TRUE(MakeDirectory(files.c_str()));
  // Two names that tell the cut points apart: the typed a.b.doc has to become a.b.txt, by
  // replacing the last extension only, and not a.txt.
  for (const char* name : {"a.txt", "a.b.txt"}) std::ofstream(files + "/" + name) << "kept";
  int answer = platform::IDOK;
  // The local answer is captured by reference, so the change to IDCANCEL further down takes effect
  // without a new hook.
  platform::SetMessageBoxHook([&](std::string_view text, std::string_view, unsigned) {
    boxes.emplace_back(text);
    return answer;
  });
  std::string shown;
  Drive([&](TDialog& dialog) {
    // The browse click opens the file selector inside the running callback, and the same callback
    // is then called for that dialog; the resource id tells the two apart. When the click returns,
    // the selector has closed and the path box can be read.
    if (dialog.GetResourceId() == FileSelector::IDD_FILE_SELECTOR) {
      dialog.SetDlgItemText(FileSelector::IDC_NAME, (files + "/a.b.doc").c_str());
      Click(dialog, platform::IDOK);
      return;
    }
    dialog.SetDlgItemText(Selector::IDC_RECIPIENTS_PATH, (files + "/old.txt").c_str());
    Click(dialog, Selector::IDC_RECIPIENTS_BROWSE);
    shown = dialog.GetDlgItemText(Selector::IDC_RECIPIENTS_PATH);
  });
  Values values = Caller();
  EXPECT_FALSE(Run(values, false));
  EXPECT_EQ(shown, files + "/a.b.txt");
  EXPECT_EQ(boxes, std::vector<std::string>{"檔案：<a.b.txt>已存在，\n是否將之覆蓋？"});
  EXPECT_TRUE(FileExists((files + "/a.txt").c_str()));
  EXPECT_TRUE(FileExists((files + "/a.b.txt").c_str()));

  answer = platform::IDCANCEL;
  // The callback from the first run is used again. Declining the overwrite leaves the path box
  // with old.txt.
  EXPECT_FALSE(Run(values, false));
  EXPECT_EQ(shown, files + "/old.txt");
  EXPECT_TRUE(FileExists((files + "/a.b.txt").c_str()));
}

// The print writes the recipients file at its end: at OK a file of that name is asked about
// by its name, unless the clerk agreed to it at 瀏覽; No keeps the dialog open.
TEST_F(PrintOptionDialogTest, ARecipientsFileThereAlreadyIsAskedAboutByItsNameAtOk) {
  // There are spaces in the folder and the file name and a dot in the folder name: the question
  // must still show the whole last part, 受文 者.txt.
  const std::string files = dir / "名單 115.03";
  ASSERT_TRUE(MakeDirectory(files.c_str()));
  const std::string existing = files + "/受文 者.txt";
  ASSERT_TRUE(WriteWholeFile(existing, "kept"));
  const std::string asked = "檔案：<受文 者.txt>已存在，\n是否將之覆蓋？";
  struct Case {
    const char* what;
    std::string typed;  // empty: picked with 瀏覽 (agreed there)
    int answer;
    std::vector<std::string> boxes;
    bool accepted;
  };
  // In the third case the answer would be No, so it passes only if nothing is asked. In the fourth
  // the one question comes from the file selector, and OK does not ask again.
  const Case cases[] = {
      {"typed, Yes", existing, platform::IDOK, {asked}, true},
      {"typed, No", existing, platform::IDCANCEL, {asked}, false},
      {"typed, not there yet", files + "/新.txt", platform::IDCANCEL, {}, true},
      {"picked and agreed", "", platform::IDOK, {asked}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    platform::SetMessageBoxHook([&](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return c.answer;
    });
    bool stayed = false;
    Drive([&](TDialog& dialog) {
      if (dialog.GetResourceId() == FileSelector::IDD_FILE_SELECTOR) {
        dialog.SetDlgItemText(FileSelector::IDC_NAME, existing.c_str());
        Click(dialog, platform::IDOK);
        return;
      }
      if (c.typed.empty()) {
        Click(dialog, Selector::IDC_RECIPIENTS_BROWSE);
      } else {
        dialog.SetDlgItemText(Selector::IDC_RECIPIENTS_PATH, c.typed.c_str());
      }
      Click(dialog, platform::IDOK);
      stayed = dialog.IsModal();
      if (stayed) Click(dialog, platform::IDCANCEL);
    });
    Values values = Caller();
    EXPECT_EQ(Run(values, false), c.accepted);
    EXPECT_EQ(stayed, !c.accepted);
    EXPECT_EQ(boxes, c.boxes);
    if (c.accepted) {
      EXPECT_EQ(values.recipientsPath, c.typed.empty() ? existing : c.typed);
    }
    // Even an agreed overwrite leaves the file as it was: the dialog only asks.
    EXPECT_EQ(ReadWholeFile(existing), "kept");
  }
}

}  // namespace
}  // namespace dialogstest
