// The application's file-manager commands, routed through its frame: each opens its manager
// over the signed-in user's directories.
#include <memory>
#include <string>

#include "input/DictionFile.h"
#include "input/ui/DictionManager.h"
#include "platform/FileSystem.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "resources/IconResources.h"
#include "resources/MenuResources.h"
#include "shell/RecipientDirectory.h"
#include "shell/RunContext.h"
#include "shell/ui/QRNManager.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/StartLoaders.h"
#include "shell/ui/tests/ManagerDialogFixture.h"

namespace managerui {
namespace {

// Gives each test a fresh RunContext whose document, table and backup directories lie under the
// test's own directory, with A001 as the user's code. A test that needs further fields sets them
// before it starts the application. The context that was current before is held for the length of
// the test and put back afterwards.
class AppManagersTest : public ManagerDialogTest {
 protected:
  void SetUp() override {
    ManagerDialogTest::SetUp();
    ASSERT_TRUE(RegisterMenuResources() && RegisterIconResources());
    // The call hands back the context it displaces. CurrentRun() has to be taken after it, or the
    // directories below would go into the previous run.
    previousRun = ReplaceCurrentRun(std::make_unique<RunContext>());
    RunContext& run = CurrentRun();
    run.UserDocumentDirectory = Docs();
    run.UserTableDirectory = dir / "tables";
    run.info.BackupDirectory = dir / "backup";
    run.info.UserDate = "A001";
  }
  void TearDown() override {
    // The application goes first, while the run it was started under is still the current one.
    app.reset();
    ReplaceCurrentRun(std::move(previousRun));
    ManagerDialogTest::TearDown();
  }

  std::unique_ptr<RunContext> previousRun;
  std::unique_ptr<QelApp> app;
};

TEST_F(AppManagersTest, CommandsOpenTheManagersOverTheUsersDirectories) {
  // Only r.qel has kind 1, so it is the one entry left in the interpellation case below.
  Make({{.file = "a.qel", .title = "公文甲"}, {.file = "r.qel", .title = "答", .kind = 1}});
  ASSERT_TRUE(platform::MakeDirectory(dir / "tables"));
  MakeDocument(dir / "tables/t.nod", {.title = "樣版"});
  app = std::make_unique<QelApp>();
  ASSERT_TRUE(app->InitMainWindow(0));
  const struct {
    unsigned command;
    const char* caption;
    Texts items;
  } cases[] = {{QelApp::kCmDocumentManager, "文案卷管理", {"公文甲", "答"}},
               {QelApp::kCmTemplateManager, "新公文樣版管理", {"樣版"}},
               {QelApp::kCmInterpellationManager, "文案卷管理", {"答"}}};
  for (const auto& c : cases) {
    // The handler is queued before the command is routed, because the dialog opens and closes
    // inside RouteCommand. For the same reason it may hold c by reference: it has run before the
    // loop moves on.
    On(400, [&c, backup = dir / "backup"](TDialog& dialog) {
      EXPECT_EQ(dialog.GetWindowText(), c.caption);
      EXPECT_EQ(Items(dialog), c.items);
      EXPECT_EQ(dialog.GetDlgItemText(QELManager::IDC_BACKUP_DIRECTORIES), backup);
      // The document and template managers' uploads look recipients up in the address book.
      EXPECT_EQ(GetRecipientDirectory() != nullptr, c.command != QelApp::kCmInterpellationManager);
      Click(dialog, QELManager::IDC_CLOSE);
    });
    EXPECT_TRUE(app->GetMainWindow()->RouteCommand(c.command)) << c.command;
    // The address book lasts no longer than the manager that needed it.
    EXPECT_EQ(GetRecipientDirectory(), nullptr);
  }
}

// 用紙表格管理 runs the form file manager over the user's form directory with the backup
// directory and the user's code, which hides another user's private form.
TEST_F(AppManagersTest, TheFormManagerRunsOverTheUsersFormDirectory) {
  ASSERT_TRUE(platform::MakeDirectory(dir / "tables"));
  MakeFormFile(dir / "tables/a.qrn", {.title = "表甲"});
  // Private and owned by B002, while SetUp made A001 the user: the list must show 表甲 alone.
  MakeFormFile(dir / "tables/b.qrn", {.title = "他人表", .owner = "B002", .isPrivate = true});
  dialogtest::RegisterDialog(QRNManager::IDD_MANAGER);
  app = std::make_unique<QelApp>();
  ASSERT_TRUE(app->InitMainWindow(0));
  On(QRNManager::IDD_MANAGER, [this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "表格檔管理");
    EXPECT_EQ(Items(dialog, QRNManager::IDC_LIST), Texts{"表甲"});
    EXPECT_EQ(dialog.GetDlgItemText(QRNManager::IDC_DIRECTORIES), dir / "tables");
    EXPECT_EQ(dialog.GetDlgItemText(QRNManager::IDC_BACKUP_DIRECTORIES), dir / "backup");
    Click(dialog, QRNManager::IDC_CLOSE);
  });
  EXPECT_TRUE(app->GetMainWindow()->RouteCommand(QelApp::kCmFormManager));
}

// 詞庫檔管理 runs the manager over the user's dictionary directories, then reads the default
// dictionary, which the manager may have changed, again.
TEST_F(AppManagersTest, TheDictionaryManagerRunsOverTheUsersDictionariesThenTheDefaultIsRead) {
  const std::string dictionaries = dir / "dics";
  ASSERT_TRUE(platform::MakeDirectory(dictionaries));
  DictionFile file;
  file.SetTitle("常用詞");
  ASSERT_TRUE(file.Write((dictionaries + "/c.dic").c_str()));
  RunContext& run = CurrentRun();
  run.info.DictionaryDirectory = dictionaries;
  // The default is chosen by the dictionary's title, not by its file name c.dic.
  run.info.DictionaryName = "常用詞";
  run.info.DictionaryBackupDirectory = dir / "backup";
  dialogtest::RegisterDialog(DictionManager::IDD_DICTION_MANAGER);
  app = std::make_unique<QelApp>();
  ASSERT_TRUE(app->InitMainWindow(0));
  // Starts from no default dictionary, so the one found after the command must have been read by
  // it. The handler still sees null while the manager is open, which places the reading after the
  // close.
  ReleaseDefaultDictionary();
  On(DictionManager::IDD_DICTION_MANAGER, [&](TDialog& dialog) {
    EXPECT_EQ(Items(dialog, DictionManager::IDC_FILES), Texts{"常用詞"});
    EXPECT_EQ(dialog.GetDlgItemText(DictionManager::IDC_BACKUP_DIRECTORY), dir / "backup");
    EXPECT_EQ(DefaultDictionary(), nullptr);
    Click(dialog, DictionManager::IDC_CLOSE);
  });
  EXPECT_TRUE(app->GetMainWindow()->RouteCommand(QelApp::kCmDictionaryManager));
  ASSERT_NE(DefaultDictionary(), nullptr);
  EXPECT_STREQ(DefaultDictionary()->GetTitle(), "常用詞");
  // The default is held outside the application object, so it is dropped here and not left to the
  // next test.
  ReleaseDefaultDictionary();
}

}  // namespace
}  // namespace managerui
