// The frame's menus and keys as the clerk uses them, with the letter's paper form and the
// sample letter open in the program's own frame: every item of the frame's three menus (no
// window, a document window, a form window) is enabled when its rule says so once the
// enablers ran as before the menu shows; the form window's footnote commands come from its
// menu, and the zoom keys reach their commands from either window through the window layer.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "editor/PageSheets.h"
#include "editor/PageViewport.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/tests/FakeOffice.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "platform/ui/tests/MenuTestSupport.h"
#include "preview/QrnEditView.h"
#include "preview/tests/PreviewFixture.h"

namespace previewtest {
namespace {

class PreviewFrameCommands : public PreviewFixture {
 protected:
  void SetUp() override {
    PreviewFixture::SetUp();
    // A printer exists: printing and its set-up are enabled by their rule.
    editor_test::InstallFakeOffice();
  }
  void TearDown() override {
    platform::SetPrinterCatalogue(nullptr);
    PreviewFixture::TearDown();
  }

  std::string form = system + "/letter.qrn";
};

std::set<unsigned> Range(unsigned first, unsigned last) {
  std::set<unsigned> ids;
  for (unsigned id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

std::set<unsigned> Joined(std::initializer_list<std::set<unsigned>> parts) {
  std::set<unsigned> ids;
  for (const std::set<unsigned>& part : parts) ids.insert(part.begin(), part.end());
  return ids;
}

// What a command's rule says in the state walked: enabled or greyed, and why.
struct Rule {
  unsigned id;
  bool enabled;
  const char* why;
};

// Walks the frame's menu as the clerk opens it, popup after popup: it holds the `expected`
// commands, and each is enabled or greyed as its rule says; a command without a rule here
// is always enabled.
void WalkMenu(const platform::TFrameWindow& frame, const std::set<unsigned>& expected,
              const std::vector<Rule>& rules) {
  platform::test::RunMenuEnablers(frame);
  const platform::TMenu* menu = frame.GetMenu();
  ASSERT_NE(menu, nullptr);
  const std::set<unsigned> shown = platform::test::MenuItemCommands(*menu);
  EXPECT_EQ(expected, shown);
  for (unsigned id : shown) {
    const auto rule =
        std::find_if(rules.begin(), rules.end(), [id](const Rule& r) { return r.id == id; });
    const bool enabled = rule == rules.end() || rule->enabled;
    const bool greyed = (menu->GetMenuState(id) & platform::MF_GRAYED) != 0;
    if (enabled)
      EXPECT_FALSE(greyed) << "command " << id << " is greyed although its rule enables it";
    else
      EXPECT_TRUE(greyed) << "command " << id << " should be greyed: " << rule->why;
  }
}

const std::set<unsigned> kWindowMenu = Range(24361, 24365);
const std::set<unsigned> kFootnoteMenus = Joined({Range(2031, 2040), Range(2051, 2057)});
const std::set<unsigned> kZoomMenu = {2081, 2083, 2084, 2085, 2086, 2090};

TEST_F(PreviewFrameCommands, EveryMenuItemIsEnabledAsItsRuleSays) {
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    const platform::TFrameWindow& frame = *app->GetMainWindow();
    {
      SCOPED_TRACE("no window: menu 20100");
      WalkMenu(frame, Joined({{1110, 1170}, kWindowMenu, {2201, 2210, 2220}}), {});
    }
    ASSERT_TRUE(app->OpenTableFile(100, form.c_str(), form.c_str()));
    {
      SCOPED_TRACE("a form window: menu 20102");
      WalkMenu(
          frame,
          Joined({{1110, 1111, 1130, 1131, 1170}, kFootnoteMenus, kZoomMenu, kWindowMenu, {2220}}),
          {});
    }
    ASSERT_TRUE(app->OpenDocumentFile(0, document.c_str(), "", ""));
    auto* letter = dynamic_cast<qelview::QelEditView*>(&app->GetActiveChild()->GetView());
    ASSERT_NE(letter, nullptr);
    const std::set<unsigned> documentMenu =
        Joined({{1110, 1111, 1141, 1130, 1131, 1170, 1580, 1581, 1582},
                kFootnoteMenus,
                kZoomMenu,
                kWindowMenu,
                {2220}});
    // The letter's text fills one page; its papers make it two.
    const int pages = PageLimit(letter->GetPageCountShown(),
                                letter->GetDocument().GetPapers().PageCountHint(), false);
    ASSERT_GT(pages, 1) << "the letter's pages are turned below";
    const bool attachments = letter->GetDocument().GetAttachments().GetCount() > 0;
    const Rule attachmentRule{1141, attachments, "the document has no attachments"};
    {
      SCOPED_TRACE("a document window on its first page: menu 20101");
      letter->GotoPage(1, true);
      WalkMenu(frame, documentMenu,
               {attachmentRule, {1580, false, "上一頁 from the second page on"}});
    }
    {
      SCOPED_TRACE("a document window on its last page: menu 20101");
      letter->GotoPage(pages, true);
      WalkMenu(frame, documentMenu,
               {attachmentRule, {1581, false, "下一頁 while a next page exists"}});
    }
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// The form window's footnote commands from its menu: the form draws its footnotes in the
// convention and display chosen, the settings keep them, and the menu checks them.
TEST_F(PreviewFrameCommands, TheFormWindowsFootnoteCommandsComeFromItsMenu) {
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->OpenTableFile(100, form.c_str(), form.c_str()));
    auto* view = dynamic_cast<qelview::QrnEditView*>(&app->GetActiveChild()->GetView());
    ASSERT_NE(view, nullptr);
    const platform::TFrameWindow& frame = *app->GetMainWindow();
    ASSERT_TRUE(platform::test::ClickMenuItem(frame, 2033));
    ASSERT_TRUE(platform::test::ClickMenuItem(frame, 2052));
    EXPECT_EQ(2, view->GetForm().GetFootnoteType());
    EXPECT_EQ(1, view->GetForm().GetDisplayType());
    char stored[8] = "";
    EXPECT_TRUE(GetSetting("SpecialCode", "FootnoteType", stored, sizeof stored));
    EXPECT_STREQ("2", stored);
    EXPECT_TRUE(GetSetting("SpecialCode", "DisplayType", stored, sizeof stored));
    EXPECT_STREQ("1", stored);
    platform::test::RunMenuEnablers(frame);
    for (unsigned id : kFootnoteMenus) {
      const bool checked = (frame.GetMenu()->GetMenuState(id) & platform::MF_CHECKED) != 0;
      EXPECT_EQ(id == 2033 || id == 2052, checked) << "command " << id;
    }
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

int VisibleWidth(const ContentEditView& view) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  view.GetVisibleArea(x0, y0, x1, y1);
  return x1 - x0;
}

// The zoom keys pressed in the view: F10 actual size, Alt+1 the whole page, Alt+2, Alt+4 and
// Alt+8 a half, a quarter and an eighth of the whole page's width, Alt+V the zoom-box tool.
void ExpectZoomKeys(ContentEditView& view) {
  using platform::test::kAlt;
  using platform::test::PressKey;
  view.SetZoomMode(PageViewport::kActualSize);
  PressKey(view, '1', kAlt);
  EXPECT_EQ(PageViewport::kWholePage, view.GetZoomMode()) << "Alt+1";
  const int whole = VisibleWidth(view);
  PressKey(view, platform::test::key::kF10);
  EXPECT_EQ(PageViewport::kActualSize, view.GetZoomMode()) << "F10";
  struct Zoom {
    char key;
    int factor;
  };
  for (const Zoom zoom : {Zoom{'2', 2}, Zoom{'4', 4}, Zoom{'8', 8}}) {
    view.SetZoomMode(PageViewport::kWholePage);
    PressKey(view, zoom.key, kAlt);
    EXPECT_NEAR(whole / zoom.factor, VisibleWidth(view), whole / zoom.factor / 10)
        << "Alt+" << zoom.key;
  }
  view.SetMode(QrnEditView::kDrawTable);
  ASSERT_EQ(QrnEditView::kDrawTable, view.GetMode());
  PressKey(view, 'V', kAlt);
  EXPECT_EQ(ContentEditView::kZoomBox, view.GetMode()) << "Alt+V";
}

TEST_F(PreviewFrameCommands, TheZoomKeysReachTheirCommandsInEitherWindow) {
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->OpenTableFile(100, form.c_str(), form.c_str()));
    {
      SCOPED_TRACE("the form window");
      ExpectZoomKeys(dynamic_cast<ContentEditView&>(app->GetActiveChild()->GetView()));
    }
    ASSERT_TRUE(app->OpenDocumentFile(0, document.c_str(), "", ""));
    {
      SCOPED_TRACE("the document window");
      ExpectZoomKeys(dynamic_cast<ContentEditView&>(app->GetActiveChild()->GetView()));
    }
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

}  // namespace
}  // namespace previewtest
