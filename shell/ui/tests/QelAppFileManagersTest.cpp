// The application's file-manager commands, routed through its frame: each opens its manager
// over the signed-in user's directories.
#include <memory>
#include <string>

#include "platform/ui/TDecoratedMDIFrame.h"
#include "resources/IconResources.h"
#include "resources/MenuResources.h"
#include "shell/RecipientDirectory.h"
#include "shell/RunContext.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/tests/ManagerDialogFixture.h"

namespace managerui {
namespace {

class AppManagersTest : public ManagerDialogTest {
 protected:
  void SetUp() override {
    ManagerDialogTest::SetUp();
    ASSERT_TRUE(RegisterMenuResources() && RegisterIconResources());
    previousRun = ReplaceCurrentRun(std::make_unique<RunContext>());
    RunContext& run = CurrentRun();
    run.UserDocumentDirectory = Docs();
    run.UserTableDirectory = dir / "tables";
    run.info.BackupDirectory = dir / "backup";
    run.info.UserDate = "A001";
  }
  void TearDown() override {
    app.reset();
    ReplaceCurrentRun(std::move(previousRun));
    ManagerDialogTest::TearDown();
  }

  std::unique_ptr<RunContext> previousRun;
  std::unique_ptr<QelApp> app;
};

TEST_F(AppManagersTest, CommandsOpenTheManagersOverTheUsersDirectories) {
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
    On(400, [&c, backup = dir / "backup"](TDialog& dialog) {
      EXPECT_EQ(dialog.GetWindowText(), c.caption);
      EXPECT_EQ(Items(dialog), c.items);
      EXPECT_EQ(dialog.GetDlgItemText(QELManager::IDC_BACKUP_DIRECTORIES), backup);
      // The document and template managers' uploads look recipients up in the address book.
      EXPECT_EQ(GetRecipientDirectory() != nullptr, c.command != QelApp::kCmInterpellationManager);
      Click(dialog, QELManager::IDC_CLOSE);
    });
    EXPECT_TRUE(app->GetMainWindow()->RouteCommand(c.command)) << c.command;
    EXPECT_EQ(GetRecipientDirectory(), nullptr);
  }
}

}  // namespace
}  // namespace managerui
