// The application object: the openers finding open windows and handing the request to the
// view, the enablers under the run's menu-control mask, and the recent-file list in the
// file menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/File.h"
#include "base/StringList.h"
#include "base/ui/DirectoryInputEditor.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/TextWindow.h"
#include "dispatch/ui/ElectricTransManager.h"
#include "docfile/ExchangeHooks.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"
#include "exchange/InstallExchangeHooks.h"
#include "input/ui/DictionInputWindow.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/WindowMessages.h"
#include "shell/RunBatchRequest.h"
#include "shell/RunContext.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/WindowEvents.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/Login.h"
#include "users/UserDatabase.h"
#include "users/ui/LoginWindows.h"

namespace apptest {
namespace {

class QelAppTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    strictDialogs = false;
  }
  std::size_t Children() const { return app->GetClient()->GetMDIChildren().size(); }
  QelEditView* ActiveView() const {
    QelMDIChild* child = app->GetActiveChild();
    return child != nullptr ? dynamic_cast<QelEditView*>(&child->GetView()) : nullptr;
  }
  /// The agency of the system directory's database.
  void WriteAgency(const char* name) {
    File stream;
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    UserSystemInfo info;
    ASSERT_TRUE(ReadSystemInfoBlock(stream, info));
    info.agencyName = name;
    info.agencyCode = "376000000A";
    ASSERT_TRUE(WriteSystemInfoBlock(stream, info));
    ASSERT_TRUE(stream.Close());
  }
  /// A new letter on the sample paper, opened as 開新檔案 opens it; its "發文機關".
  std::string NewLetterAgency() {
    CurrentRun().info.UsePaper = paperHeader;
    app->OpenDocumentWindow(0, "", "", 0, "");
    QelEditView* view = ActiveView();
    if (view == nullptr || !view->IsOpened()) return "<no letter>";
    char text[256] = {};
    view->GetDocument().GetFixedText("發文機關", text, sizeof text);
    return text;
  }
  bool Enabled(unsigned command) const {
    platform::TCommandEnabler enabler(command);
    app->GetMainWindow()->RouteMenuCommandEnable(enabler);
    return enabler.GetEnabled();
  }
};

TEST_F(QelAppTest, OpenersBringAnOpenWindowBackOrRefuseASecondExchangeWindow) {
  StartApp(0);
  const std::string text = documents + "/note.txt";
  ASSERT_TRUE(
      CopyFileTo((std::string(ZV_SOURCE_DIR) + "/data/samples/letter.txt").c_str(), text.c_str()));
  ASSERT_TRUE(CopyFileTo((std::string(ZV_SOURCE_DIR) + "/data/samples/schedule.txt").c_str(),
                         (documents + "/schedule.txt").c_str()));

  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  ASSERT_EQ(1u, Children());
  QelMDIChild* first = app->GetActiveChild();
  const std::string caption = first->GetWindowText();
  // The letter has an attachment: its window is found by that ending, and by the other.
  EXPECT_TRUE(caption.ends_with("[內含附件]")) << caption;
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  EXPECT_EQ(1u, Children());
  first->SetCaption((caption.substr(0, caption.size() - 10) + "[不含附件]").c_str());
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  EXPECT_EQ(1u, Children());
  EXPECT_TRUE(boxes.empty());

  const std::string refused = "目前已有同類形之交換檔在編輯中，\n請先關閉該編輯視窗";
  app->OpenDocumentWindow(1, text.c_str(), "", 1, text.c_str());
  ASSERT_EQ(2u, Children());
  EXPECT_NE(refused, boxes.empty() ? "" : boxes.back());
  app->OpenDocumentWindow(1, text.c_str(), "", 1, text.c_str());
  EXPECT_EQ(2u, Children());
  EXPECT_EQ(refused, boxes.back());

  // A form whose title begins with "0" opens again; any other is brought back.
  const std::string form = system + "/letter.qrn";
  for (const char* title : {"0一號", "0一號", "公函", "公函"}) {
    app->OpenTableWindow(100, form.c_str(), title, 100, form.c_str());
  }
  EXPECT_EQ(5u, Children());
}

TEST_F(QelAppTest, OpenersHandTheViewWhatToOpen) {
  StartApp(0);
  struct Case {
    int type;
    std::string path;
    int openFileType;
    std::string source;
    std::string initialData;
    int newKind;
    int saveBackType;
  } cases[] = {
      // An exchange-failure list opens in the document of its name.
      {13, documents + "/X.odm", 0, documents + "/X.qel", documents + "/X.odm", 0, 13},
      // A word-processor file goes through its import.
      {13, documents + "/W.doc", 13, documents + "/W.doc", "", 0, 13},
      // A new document of a special kind.
      {-4, "", 0, "", "", 4, 0},
      // A document named without its ending gets it, whatever dots its folders hold.
      {0, documents + "/plain", 0, documents + "/plain.qel", "", 0, 0},
      {0, documents + "/115.03/來文", 0, documents + "/115.03/來文.qel", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    app->OpenDocumentWindow(c.type, c.path.c_str(), "", c.type, c.path.c_str());
    QelEditView* view = ActiveView();
    ASSERT_NE(nullptr, view);
    const EditViewRequest& request = view->GetRequest();
    EXPECT_EQ(c.openFileType, request.openFileType);
    EXPECT_EQ(c.source, request.sourcePath);
    EXPECT_EQ(c.initialData, request.extraTextFile);
    EXPECT_EQ(c.newKind, request.newDocumentKind);
    EXPECT_EQ(c.saveBackType, request.saveBackType);
    EXPECT_EQ(0, request.openMode);
  }
}

// An outside caller's request in every call mode, its window closed in every way: the request
// file, which is the caller's parameter file, gets the document's keys after its [DOCUMENT]
// line and the paper list lies beside the document wherever the closing rules hand back; the
// modes that hand the document over for transmission instead leave both alone.
TEST_F(QelAppTest, EveryCallModeHandsBackAsItsCloseAsks) {
  enum Close { kAutoSave, kNoSave, kClosed, kEdited };
  struct Case {
    int execute;
    bool closesItself;  ///< the view closes at the end of its set-up
    bool handsBack[4];  ///< by Close; an edit is not tried where the view closes itself
  } cases[] = {
      {0, false, {true, true, true, true}},   {1, false, {true, true, true, true}},
      {2, false, {true, true, true, true}},   {3, true, {true, true, false, false}},
      {4, true, {true, true, true, true}},    {5, true, {true, true, true, true}},
      {6, false, {true, true, false, false}}, {8, true, {true, true, false, false}},
  };
  const std::string request = dir / "call.par";
  const std::string paperList = documents + "/letter.ppf";
  const std::string pages = dir / "pages";
  ASSERT_TRUE(MakeDirectory(pages.c_str()));
  // The clerk's edit is saved when the question comes.
  platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
    boxes.emplace_back(text);
    return int{platform::IDYES};
  });
  for (const Case& c : cases) {
    for (const Close close : {kAutoSave, kNoSave, kClosed, kEdited}) {
      if (close == kEdited && c.closesItself) continue;
      SCOPED_TRACE(testing::Message() << "EXECUTE=" << c.execute << ", close " << close);
      ASSERT_TRUE(WriteWholeFile(
          request, "IN_FILE=" + sample + "\r\nOUT_FILE=" + sample +
                       "\r\nEXECUTE=" + std::to_string(c.execute) +
                       "\r\nPRINT_OUTPUT_TYPE=1\r\nIMAGE_DPI=30\r\nPRINT_FILENAME=" + pages +
                       "/page.bmp\r\n" + (close == kAutoSave ? "AUTO_SAVE=1\r\n" : "") +
                       (close == kNoSave ? "NO_SAVE=1\r\n" : "") + "[DOCUMENT]\r\n"));
      static_cast<void>(RemoveFile(paperList.c_str(), true));
      OpenRequest(request);
      ASSERT_EQ(c.closesItself ? 0u : 1u, Children());
      if (!c.closesItself) {
        if (close == kEdited) {
          QelEditView* view = ActiveView();
          ASSERT_NE(nullptr, view);
          view->CmEditText();
          view->InsertTextAtCaret("x");
          view->CmEndTextEditing();
        }
        app->GetActiveChild()->CloseLater();
        platform::PumpMessages();
        ASSERT_EQ(0u, Children());
      }
      const std::string handedBack = ReadWholeFile(request);
      EXPECT_EQ(c.handsBack[close],
                handedBack.find("[DOCUMENT]\r\nMAINFILE=" + sample + "\r\nPAPERFILE=" + paperList +
                                "\r\nPAGE_NO=1\r\n") != std::string::npos)
          << handedBack;
      EXPECT_EQ(c.handsBack[close], FileExists(paperList.c_str()));
    }
  }
  // The caller's XML copy of a saved document went to the temporary directory.
  EXPECT_FALSE(FileExists("zvxdoc.bak"));
}

TEST_F(QelAppTest, EnablersFollowTheRightsAndTheMenuControlMask) {
  struct Case {
    int rights;
    unsigned command;
    bool masked;
    bool enabled;
  } cases[] = {
      {0, 1137, false, true},  {2, 1137, false, false}, {3, 1143, false, false},
      {1, 1153, false, true},  {0, 1153, false, false}, {1, 1153, true, false},
      {0, 1101, false, true},  {2, 1101, false, false}, {2, 1110, false, true},
      {2, 1110, true, false},  {3, 1151, false, true},  {0, 1137, true, false},
      {2, 1162, false, false}, {0, 1149, false, true},  {3, 1161, false, true},
      {0, 1140, false, true},  {2, 1140, false, false}, {1, 1167, false, true},
      {0, 1167, false, false}, {2, 1142, false, false},
  };
  StartApp(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rights << " " << c.command << " " << c.masked);
    RunContext& run = CurrentRun();
    run.UserRights = c.rights;
    run.info.MenuControl.reset();
    if (c.masked) run.info.MenuControl.set(c.command - StaticInfo::kFirstMaskedCommand);
    EXPECT_EQ(c.enabled, Enabled(c.command));
  }
}

TEST_F(QelAppTest, AClosedWindowIsOfferedAgainInTheFileMenu) {
  StartApp(0);
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  ASSERT_EQ(1u, Children());
  const std::string caption = app->GetActiveChild()->GetWindowText();
  app->GetActiveChild()->CloseWindow();
  platform::PumpMessages();
  ASSERT_EQ(0u, Children());
  const std::string entry = caption.substr(0, caption.size() - 10);
  EXPECT_EQ(entry, app->GetRecentFiles().Entry(0));
  std::string text;
  ASSERT_TRUE(app->GetMenuText(1180, text));
  EXPECT_EQ(entry.substr(0, 60), text);

  EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(1180));
  ASSERT_EQ(1u, Children());
  EXPECT_EQ(caption, app->GetActiveChild()->GetWindowText());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(QelAppTest, AViewThatAsksForItsCloseClosesOnceTheLoopIsBack) {
  StartApp(0);
  CurrentRun().OutsideCaller = true;
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  QelEditView* view = ActiveView();
  ASSERT_NE(nullptr, view);
  // The view asks from its own code: it must still stand when the call returns.
  EditorHost::Current().CloseView(*view);
  EXPECT_EQ(1u, Children());
  platform::PumpMessages();
  EXPECT_EQ(0u, Children());
  // The outside caller's last window has gone: the run ends at the next idle time.
  EXPECT_TRUE(CurrentRun().CloseRequested);
  EXPECT_TRUE(boxes.empty());
}

// The frame activated again by the desktop: the active window's view catches up (here its
// insert-mode pane, shown again).
TEST_F(QelAppTest, TheFrameActivatedAgainActivatesTheActiveView) {
  StartApp(0);
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  ASSERT_NE(nullptr, ActiveView());
  app->SetStatusText(QelEditView::kInsertPane, "");
  SendActivation(*app->GetMainWindow(), false);
  EXPECT_EQ("", app->GetStatusBar()->GetGadgetText(3));
  SendActivation(*app->GetMainWindow(), true);
  EXPECT_EQ("插入", app->GetStatusBar()->GetGadgetText(3));
}

TEST_F(QelAppTest, TheClientTimerCountsQuietTicksFromTheLastInput) {
  StartApp(0);
  const QelMDIClient& client = *app->GetClient();
  app->NoteUserInput();
  for (int tick = 1; tick <= 3; ++tick) {
    platform::AdvanceTestClock(QelMDIClient::kTimerMilliseconds);
    platform::PumpMessages();
    EXPECT_EQ(tick, client.GetTimer().QuietTicks());
  }
  // From the second quiet tick the print queue is stepped and shown.
  std::string shown = app->GetStatusBar()->GetGadgetText(2);
  EXPECT_EQ("0 (0%)", shown);
  app->NoteUserInput();
  EXPECT_EQ(0, client.GetTimer().QuietTicks());
}

TEST_F(QelAppTest, SaveAsDirectoriesAreWhereTheFileDialogsStartNext) {
  StartApp(0);
  app->RememberSaveDirectory(0, "/srv/Docs");
  app->RememberSaveDirectory(10, "/srv/Forms");
  app->RememberSaveDirectory(1, "/srv/Other");
  EXPECT_EQ("/srv/Docs", app->GetClient()->GetDocumentDirectory());
  EXPECT_EQ("/srv/Forms", app->GetClient()->GetTableDirectory());
}

TEST_F(QelAppTest, DosFormsAreConvertedOnlyWhereTheFileIsOne) {
  StartApp(0);
  const std::string forms = dir / "dos";
  ASSERT_TRUE(MakeDirectory(forms.c_str()));
  // An old form that cannot be read, and a form of today that is left alone.
  const std::string broken = forms + "/old.odt";
  ASSERT_TRUE(WriteWholeFile(broken, std::string("\x01\x01\x21\x10", 4) + "xx"));
  ASSERT_TRUE(CopyFileTo((system + "/letter.qrn").c_str(), (forms + "/new.qrn").c_str()));
  steps.push_back([&forms](platform::TDialog& dialog) {
    EXPECT_EQ(DirectorySelector::IDD_DIRECTORY_SELECTOR, dialog.GetResourceId());
    dialog.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, forms.c_str());
    dialogtest::Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(1142));
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(std::vector<std::string>{"表格檔：old.odt無法轉換"}, boxes);
  EXPECT_TRUE(FileExists(broken.c_str()));
  EXPECT_FALSE(FileExists((forms + "/old.bak").c_str()));
  EXPECT_FALSE(FileExists((forms + "/new.bak").c_str()));
}

// The conversion replaces only what it makes: an old form whose new name (x.qrn beside
// x.odt) or kept name (x.bak) another file holds is left as it is and named at the end; the
// others become forms, their old bytes kept as x.bak.
TEST_F(QelAppTest, DosFormsNeverReplaceAFormTheyDidNotMake) {
  StartApp(0);
  const std::string generated = dir / "generated";
  if (platform::test::RunTool({"python3",
                               std::string(ZV_SOURCE_DIR) + "/exchange/tests/data/oldform_gen.py",
                               generated}) != 0)
    GTEST_SKIP() << "python3 could not write the old forms";
  const std::string old = ReadWholeFile(generated + "/v191.tbl");
  // The form loader converts an old form through the hook the program installs at its start.
  const ExportEdiHook previousEdi = SetExportEdiHook(nullptr);
  const ConvertTableFormHook previousConvert = SetConvertTableFormHook(nullptr);
  InstallExchangeHooks();
  const std::string forms = dir / "Old Forms 115.03";
  ASSERT_TRUE(MakeDirectory(forms.c_str()));
  const std::string clerks = ReadWholeFile(system + "/letter.qrn");
  struct Case {
    const char* oldName;
    const char* taken;  ///< a file of the clerk's there before; null: none
    bool converted;
  };
  const Case cases[] = {
      {"a.odt", "a.qrn", false},
      {"b.odt", "b.bak", false},
      {"c.odt", nullptr, true},
      {"d.qrn", nullptr, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteWholeFile(forms + "/" + c.oldName, old));
    if (c.taken != nullptr) {
      ASSERT_TRUE(WriteWholeFile(forms + "/" + c.taken, clerks));
    }
  }
  steps.push_back([&forms](platform::TDialog& dialog) {
    dialog.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, forms.c_str());
    dialogtest::Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(1142));
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "下列DOS版表格未轉換，轉換後的表格檔或備份檔名稱已有檔案：\n" + forms +
                       "/a.odt（a.qrn已存在）\n" + forms + "/b.odt（b.bak已存在）"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oldName);
    const std::string base = forms + "/" + std::string(c.oldName, 1);
    if (c.taken != nullptr) {
      EXPECT_EQ(ReadWholeFile(forms + "/" + c.taken), clerks);
    }
    EXPECT_EQ(ReadWholeFile(base + ".bak") == old, c.converted);
    EXPECT_EQ(ReadWholeFile(forms + "/" + c.oldName) == old, !c.converted);
    QRNFileData form;
    if (c.converted) {
      EXPECT_TRUE(form.Load((base + ".qrn").c_str()));
    }
  }
  static_cast<void>(SetExportEdiHook(previousEdi));
  static_cast<void>(SetConvertTableFormHook(previousConvert));
}

// 1166 copies the user database into a folder the clerk names: a database kept there before
// is asked about by its name; Cancel keeps its bytes, OK replaces them.
TEST_F(QelAppTest, TheUserDatabaseBackupAsksBeforeItReplacesOne) {
  StartApp(0);
  const std::string folder = dir / "Kept Users 115.03";
  const std::string kept = folder + "/zvqel.cfg";
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(WriteWholeFile(kept, "earlier users"));
    boxes.clear();
    platform::SetMessageBoxHook([this, answer](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return answer;
    });
    steps.push_back([&folder](platform::TDialog& dialog) {
      EXPECT_EQ(DirectoryInputEditor::IDD_DIRECTORY_INPUT, dialog.GetResourceId());
      dialog.SetDlgItemText(DirectoryInputEditor::IDC_DIRECTORY, folder.c_str());
      dialogtest::Click(dialog, platform::IDOK);
    });
    EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(1166));
    EXPECT_EQ(boxes, std::vector<std::string>{"檔案：<zvqel.cfg>已存在，\n是否將之覆蓋？"});
    EXPECT_EQ(ReadWholeFile(kept) == "earlier users", answer == platform::IDCANCEL);
    if (answer == platform::IDOK) {
      EXPECT_EQ(ReadWholeFile(kept), ReadWholeFile(system + "/data/zvqel.cfg"));
    }
  }
}

TEST_F(QelAppTest, HelpNeedsTheSystemDirectoryAndAHelpFile) {
  StartApp(0);
  platform::TDecoratedMDIFrame& frame = *app->GetMainWindow();
  CurrentRun().info.SystemPath.clear();
  EXPECT_TRUE(frame.RouteMenuCommand(2201));
  CurrentRun().info.SystemPath = system;
  // Neither Zvqel.hlp nor the page beside it.
  EXPECT_TRUE(frame.RouteMenuCommand(2201));
  EXPECT_EQ((std::vector<std::string>{"找不到系統目錄", "找不到指定的說明檔"}), boxes);
  EXPECT_FALSE(app->WasHelpUsed());
}

// The picker's click reaches the frame as 2300; the frame hands the picked phrase to the
// active view, which types it at its caret. Without a pick nothing reaches the view.
TEST_F(QelAppTest, APhrasePickedInThePickerIsTypedInTheActiveView) {
  StartApp(0);
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  QelEditView* view = ActiveView();
  ASSERT_NE(view, nullptr);
  LinkTextStream* subject = view->GetDocument().FindField("主旨");
  ASSERT_NE(subject, nullptr);
  subject->DeleteRange(0, subject->GetCount() - 1);
  view->SetCaretStream(subject, QelEditView::kFieldStream);
  view->StartTextEditing();
  view->SetCaretIndex(0);
  const auto subjectText = [view] {
    char text[2048] = {};
    view->GetDocument().GetFixedText("主旨", text, sizeof text);
    return std::string(text);
  };
  EXPECT_TRUE(app->GetMainWindow()->RouteCommand(2300));  // the picker's pick command
  EXPECT_EQ(subjectText(), "") << "no pick yet";
  StringList phrases;
  ASSERT_TRUE(phrases.Add("敬請查照"));
  ShowDictionInputList(&phrases);
  DictionInputWindow* picker = GetDictionInputWindow();
  ASSERT_NE(picker, nullptr);
  picker->MouseInput(platform::WM_LBUTTONDOWN, 1, TextWindow::LineHeight() / 2, 0);  // line 1
  EXPECT_EQ(subjectText(), "敬請查照");
  CloseDictionInputWindow();
}

// 另選使用者 changes the user and nothing of the system: the agency that the sign-in read
// stays, a new letter afterwards names it in "發文機關", and the exchange settings show it;
// what is typed there instead becomes the letter's "發文機關".
TEST_F(QelAppTest, ChangingTheUserKeepsTheAgencyOfNewLetters) {
  WriteAgency("示範縣政府");
  ASSERT_TRUE(SetSetting("ZVQEL", "ElectricTrans", "0"));
  StartApp(0);
  SignInSteps("pw");
  LoginResult clerkSignIn;
  ASSERT_TRUE(LoginUser(MakeLoginPrompts(app->GetMainWindow()), clerkSignIn));
  StoreSignIn(clerkSignIn);
  EXPECT_EQ(NewLetterAgency(), "示範縣政府");

  // The reader, who has no password, is the one the picker shows.
  ASSERT_TRUE(SetSetting("ZVQEL", "UserIndex", std::to_string(reader).c_str()));
  SignInSteps(nullptr);
  EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(1151));
  EXPECT_TRUE(steps.empty());
  const StaticInfo& info = CurrentRun().info;
  EXPECT_EQ(info.UserName, "陳美");
  EXPECT_EQ(info.SystemPath, system);
  EXPECT_EQ(info.LtdName, "示範縣政府");
  EXPECT_EQ(info.LtdId, "376000000A");
  EXPECT_EQ(NewLetterAgency(), "示範縣政府");

  ASSERT_TRUE(SetSetting("ZVQEL", "ElectricTrans", "1"));
  steps.push_back([](platform::TDialog& dialog) {
    ASSERT_EQ(dialog.GetResourceId(), ElectricTransManager::IDD_ELECTRIC_TRANS);
    EXPECT_EQ(dialog.GetDlgItemText(ElectricTransManager::IDC_AGENCY), "示範縣政府");
    dialog.SetDlgItemText(ElectricTransManager::IDC_AGENCY, "總統府");
    dialogtest::Click(dialog, platform::IDOK);
  });
  EXPECT_EQ(NewLetterAgency(), "總統府");
  EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace apptest
