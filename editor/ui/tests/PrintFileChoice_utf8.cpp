// The file printer's file: the desktop's save dialog offers the document's own name with
// ".pdf" in its folder (a new document its title in the user's document directory) and asks
// before an existing file is replaced; a run with nobody there takes the request's file, else
// the document's name with ".pdf", and asks nothing.
#include "editor/ui/PrintFileChoice.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/MessageBox.h"
#include "platform/print/PrintFileContext.h"
#include "platform/ui/FileDialog.h"
#include "shell/RunContext.h"

namespace {

TEST(PrintFileChoiceTest, TheClerkChoosesNobodyIsAsked) {
  CurrentRun().UserDocumentDirectory = "/srv/docs;/srv/more";
  struct Case {
    const char* name;
    platform::PrintFileContext context;
    const char* answer;  ///< the path chosen in the dialog; null: Cancel, or no dialog
    bool dialog;
    const char* directory;  ///< offered
    const char* offered;
    const char* chosen;
  } cases[] = {
      {"saved document",
       {"/home/a/letter.qel", "", false},
       "/home/a/out",
       true,
       "/home/a",
       "letter.pdf",
       "/home/a/out.pdf"},
      {"new document",
       {"", "", false},
       "/srv/docs/x.pdf",
       true,
       "/srv/docs",
       "Memo.pdf",
       "/srv/docs/x.pdf"},
      {"cancelled", {"/home/a/letter.qel", "", false}, nullptr, true, "/home/a", "letter.pdf", ""},
      {"request names a file",
       {"/home/a/letter.qel", "/out/p.pdf", true},
       nullptr,
       false,
       "",
       "",
       "/out/p.pdf"},
      {"request names none",
       {"/home/a/letter.qel", "", true},
       nullptr,
       false,
       "",
       "",
       "/home/a/letter.pdf"},
      {"request, document unsaved", {"", "", true}, nullptr, false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int dialogs = 0;
    platform::FileDialog::TData offered;
    platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
      ++dialogs;
      offered = dialog.GetData();
      EXPECT_EQ(dialog.GetKind(), platform::FileDialog::Kind::Save);
      if (c.answer == nullptr) return int{platform::IDCANCEL};
      dialog.GetData().FileName = c.answer;
      return int{platform::IDOK};
    });
    EXPECT_EQ(ChoosePrintFile("Memo", c.context), c.chosen);
    EXPECT_EQ(dialogs, c.dialog ? 1 : 0);
    if (c.dialog) {
      EXPECT_EQ(offered.Directory, c.directory);
      EXPECT_EQ(offered.FileName, c.offered);
      EXPECT_TRUE(offered.OverwritePrompt);
      EXPECT_NE(offered.Filter.find("*.pdf"), std::string::npos);
    }
  }
  platform::FileDialog::SetExecuteHook({});
  CurrentRun().UserDocumentDirectory.clear();
}

}  // namespace
