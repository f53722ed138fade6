// The preview's document view on what it may show: a private or password-protected document
// is refused when nobody is signed in, the attachments are listed only when there are, a
// load-and-close view draws the first page once before it goes, and the letter's first page
// at the whole page against its golden picture.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/QELFileData.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "preview/DocDisplay.h"
#include "preview/QelApp.h"
#include "preview/QelEditView.h"
#include "preview/QelMDIChild.h"
#include "preview/ViewRequest.h"
#include "preview/tests/PreviewFixture.h"
#include "shell/RunContext.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "testsupport/ui/StandInViewer.h"

namespace previewtest {
namespace {

using PreviewDocumentViewTest = PreviewFixture;

// Rounds of events a posted close may take.
constexpr int kCloseRounds = 50;

bool AttachmentsOffered(qelview::QelEditView& view) {
  platform::TCommandEnabler enabler(1141);
  view.RouteCommandEnable(enabler);
  return enabler.GetEnabled();
}

TEST_F(PreviewDocumentViewTest, AProtectedDocumentIsRefusedWithoutAUser) {
  struct Case {
    const char* what;
    bool privateDocument;
    bool stampedOwner;
    const char* refusal;
  };
  const Case cases[] = {
      {"private to its owner", true, true, "這是私人文案卷，你沒有權利閱讀或編輯"},
      // The converter writes documents without an owner: no user is not that nobody.
      {"private, no owner stamped", true, false, "這是私人文案卷，你沒有權利閱讀或編輯"},
      {"with a password nobody types", false, true, "密碼不正確，不允許閱讀或編輯"},
  };
  const std::string open = ReadWholeFile(document);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteWholeFile(document, open));
    QELFileData protectedDocument;
    ASSERT_TRUE(protectedDocument.Load(document.c_str(), false));
    if (c.stampedOwner) protectedDocument.StampModifier("unit", "clerk", "A001");
    if (c.privateDocument) {
      protectedDocument.SetAttributes(QELFileData::kPrivate);
    } else {
      ASSERT_TRUE(protectedDocument.SetPassword("secret"));
    }
    ASSERT_TRUE(protectedDocument.Save(document.c_str(), false, false, false, true));
    const std::string before = ReadWholeFile(document);
    boxes.clear();
    EXPECT_EQ(1, Run({"/F", Request({"IN_FILE=" + document, "EXECUTE=5"})}));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(c.refusal, boxes.front());
    EXPECT_EQ(before, ReadWholeFile(document));
  }
}

TEST_F(PreviewDocumentViewTest, AttachmentsAreListedOnlyWhenThereAreAny) {
  const std::string file = dir / "plan.txt";
  ASSERT_TRUE(WriteWholeFile(file, "plan"));
  std::vector<std::string> lines;
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->OpenDocumentFile(0, document.c_str(), "", ""));
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    AdditionalDocList& attachments = view->GetDocument().GetAttachments();
    while (attachments.GetCount() > 0) attachments.Delete(attachments.GetAt(0));
    EXPECT_FALSE(AttachmentsOffered(*view));
    ASSERT_TRUE(view->RouteCommand(1141));
    EXPECT_TRUE(dialogs.empty());

    for (const char* description : {"附件一", "附件二"}) {
      auto attachment = std::make_unique<AdditionalDoc>(attachments.GetFolder());
      ASSERT_TRUE(attachment->SetFile(file.c_str(), true, true));
      attachment->SetDescription(description);
      ASSERT_TRUE(attachments.Append(attachment.release()));
    }
    EXPECT_TRUE(AttachmentsOffered(*view));
    platform::TDialog::SetExecuteHook([&](platform::TDialog& dialog) {
      dialogs.push_back(dialog.GetResourceId());
      auto* list =
          dynamic_cast<platform::TListBox*>(dialog.ChildWithId(qelview::DocDisplay::IDC_LIST));
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetString(i));
      EXPECT_EQ(0, list->GetSelIndex());
    });
    ASSERT_TRUE(view->RouteCommand(1141));
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
  EXPECT_EQ(std::vector<int>{qelview::DocDisplay::IDD_DOC_DISPLAY}, dialogs);
  // Two attachments of one file differ only in their descriptions.
  EXPECT_EQ((std::vector<std::string>{"plan.txt [附件一]", "plan.txt [附件二]"}), lines);
}

// "顯示" hands the chosen attachment's file to the program the desktop has for its type: a
// stand-in registered in the test's own desktop directories writes down what it was given.
TEST_F(PreviewDocumentViewTest, TheChosenAttachmentOpensInItsProgram) {
  platform::test::StandInViewer viewer(dir.path());
  const auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> dataHome = saved("XDG_DATA_HOME");
  const std::optional<std::string> configHome = saved("XDG_CONFIG_HOME");
  ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", dir / "desktop"));
  ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", dir / "config"));
  ASSERT_NO_FATAL_FAILURE(viewer.Register(dir / "desktop", dir / "config"));
  std::string opened;
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_TRUE(app->OpenDocumentFile(0, document.c_str(), "", ""));
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    AdditionalDocList& attachments = view->GetDocument().GetAttachments();
    while (attachments.GetCount() > 0) attachments.Delete(attachments.GetAt(0));
    for (const char* name : {"plan.html", "budget.html"}) {
      const std::string file = dir / name;
      ASSERT_TRUE(WriteWholeFile(file, "<p>x</p>"));
      auto attachment = std::make_unique<AdditionalDoc>(attachments.GetFolder());
      ASSERT_TRUE(attachment->SetFile(file.c_str(), true, true));
      ASSERT_TRUE(attachments.Append(attachment.release()));
    }
    bool external = true;
    opened = attachments.GetAt(1)->GetFilePath(&external);
    platform::TDialog::SetExecuteHook([&](platform::TDialog& dialog) {
      auto* list =
          dynamic_cast<platform::TListBox*>(dialog.ChildWithId(qelview::DocDisplay::IDC_LIST));
      ASSERT_NE(list, nullptr);
      list->SetSelIndex(1);
      dialogtest::Click(dialog, qelview::DocDisplay::IDC_SHOW);
      EXPECT_TRUE(dialog.IsWindow()) << "the list stays open";
      dialogtest::Click(dialog, platform::IDOK);
    });
    ASSERT_TRUE(view->RouteCommand(1141));
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
  EXPECT_EQ(opened + "\n", viewer.Arguments(20000));
  for (const auto& [name, value] :
       {std::pair{"XDG_DATA_HOME", dataHome}, std::pair{"XDG_CONFIG_HOME", configHome}}) {
    if (value)
      EXPECT_TRUE(platform::test::SetEnv(name, *value));
    else
      EXPECT_TRUE(platform::test::UnsetEnv(name));
  }
}

// EXECUTE=5 (view mode 6) loads, draws the first page once and closes: its close is posted
// before the screen asks for a repaint, so without the view's own drawing nothing would be
// drawn at all. The paints are counted until the window is gone.
TEST_F(PreviewDocumentViewTest, ALoadAndCloseViewDrawsTheFirstPageOnce) {
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    CurrentRun().UserRights = qelview::ViewModeOfExecute(5);
    ASSERT_TRUE(app->OpenDocumentFile(0, document.c_str(), "", paperHeader.c_str()));
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(::QelEditView::kModeClose, view->GetViewMode());
    EXPECT_EQ(1, view->GetCurrentPage());
    int paints = view->GetPaintCount();
    const platform::BackingStore* store = view->GetBackingStore();
    ASSERT_NE(store, nullptr);
    int dark = 0;
    for (int y = 0; y < store->Caps().height; ++y)
      for (int x = 0; x < store->Caps().width; ++x) dark += store->GetPixel(x, y) == 0 ? 1 : 0;
    EXPECT_GT(dark, 0) << "the page's text is drawn";
    // Each round's events may close the window: its count is taken before them.
    for (int round = 0; round < kCloseRounds && app->GetActiveChild() != nullptr; ++round) {
      paints = view->GetPaintCount();
      platform::PumpMessages();
    }
    EXPECT_EQ(nullptr, app->GetActiveChild()) << "the window closed";
    EXPECT_EQ(1, paints);
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

TEST_F(PreviewDocumentViewTest, GoldenPictureOfTheLettersFirstPageAtTheWholePage) {
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    view->SetZoomMode(1);
    view->UpdateWindow();
    platform::test::ExpectGoldenPng(
        [view](const std::string& path) {
          return platform::SaveWindowSnapshot(*view, path.c_str());
        },
        std::string(ZV_SOURCE_DIR) + "/preview/tests/data", "letter_page1_whole.png");
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

}  // namespace
}  // namespace previewtest
