// Page navigation of the document view on a letter of three pages: PgUp and PgDn scroll
// before they turn, the commands turn at once within the pages shown, the caret follows its
// field, "跳指定頁" goes to a sheet, and the zoom commands.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/ui/DisplayPageSelector.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

// Drives the document view through its page, caret and zoom commands on a letter made long enough
// to fill three pages. SetUp builds that state for each test: it opens the sample letter,
// lengthens the body field, lays the fields out again and shows page 1 at actual size. The tests
// then call the view's commands and read the result back through its page number, visible area,
// caret and status text. The helpers give positions in the units of the page size, so scrolling
// can be compared with the page height.
class QelEditViewNavigationTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    dialogtest::RegisterDialog(DisplayPageSelector::IDD_DISPLAY_PAGE);
    OpenView(SampleLetterRequest());
    QELFileData& document = view->GetDocument();
    body = document.FindField(B5("說明").c_str());
    subject = document.FindField(B5("主旨").c_str());
    // A fatal failure in SetUp keeps the test body from running, so the tests use both fields
    // without checking them again.
    ASSERT_NE(body, nullptr);
    ASSERT_NE(subject, nullptr);
    std::string text;
    for (int i = 0; i < 90; ++i) text += B5("測試文字內容很長的說明，");
    ASSERT_TRUE(body->InsertText(text.c_str(), body->GetCount(), false, 0, 0, 0, 0));
    // The page count is known only once the inserted text is laid out; GotoPage and the count
    // below depend on it.
    document.RelayoutFields();
    view->GotoPage(1, true);
    ASSERT_EQ(view->GetPageCountShown(), 3);
    // The scrolling tests need a zoom at which the page is taller than the view.
    view->SetZoomMode(PageViewport::kActualSize);
  }

  int Top() const {
    int x0, y0, x1, y1;
    view->GetVisibleArea(x0, y0, x1, y1);
    return y0;
  }
  int Bottom() const {
    int x0, y0, x1, y1;
    view->GetVisibleArea(x0, y0, x1, y1);
    return y1;
  }
  int PageHeight() const {
    int width, height;
    view->GetPageSize(width, height);
    return height;
  }
  // Index of the field's first word on the page, which is where the caret should land after a
  // turn.
  std::int32_t FirstWordOn(LinkTextStream* field, int page) {
    std::int32_t first, last;
    field->GetPageRange(page, first, last);
    return first;
  }

  LinkTextStream* body = nullptr;
  LinkTextStream* subject = nullptr;
};

TEST_F(QelEditViewNavigationTest, PageDownScrollsDownThePageThenTurnsToTheNextTop) {
  ASSERT_LT(Bottom(), PageHeight() - 20) << "the page is taller than the view";
  const int height = Bottom() - Top();
  view->PageDown(true);
  EXPECT_EQ(view->GetCurrentPage(), 1);
  // One key press moves seven eighths of the visible height, in integer division: a height of 801
  // scrolls by 700, leaving some of the old text in sight.
  EXPECT_EQ(Top(), height * 7 / 8);
  int turns = 0;
  // The limit of 20 presses makes a view that never turns fail the check below instead of looping
  // for ever.
  while (view->GetCurrentPage() == 1 && turns++ < 20) {
    // Read before the key press, because after a turn Bottom() describes page 2.
    const int bottom = Bottom();
    view->PageDown(true);
    if (view->GetCurrentPage() == 2) {
      EXPECT_GE(bottom, PageHeight() - 20) << "it turned before the bottom showed";
    }
  }
  EXPECT_EQ(view->GetCurrentPage(), 2);
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(host.statusTexts[QelEditView::kPagePane], "2/3");
}

TEST_F(QelEditViewNavigationTest, PageUpAtTheTopOfPageTwoShowsTheBottomOfPageOne) {
  view->GotoPage(2, true);
  ASSERT_EQ(Top(), 0);
  view->PageUp(true);
  EXPECT_EQ(view->GetCurrentPage(), 1);
  EXPECT_GE(Bottom(), PageHeight() - 20);
  const int top = Top();
  view->PageUp(true);  // now it scrolls
  EXPECT_EQ(view->GetCurrentPage(), 1);
  EXPECT_LT(Top(), top);
}

TEST_F(QelEditViewNavigationTest, CommandsTurnWithinThePagesShown) {
  view->CmPreviousPage();
  EXPECT_EQ(view->GetCurrentPage(), 1);
  view->CmNextPage();
  view->CmNextPage();
  EXPECT_EQ(view->GetCurrentPage(), 3);
  EXPECT_EQ(Top(), 0) << "a command turns without the key's scrolling";
  view->CmNextPage();
  EXPECT_EQ(view->GetCurrentPage(), 3);
  view->CmPreviousPage();
  EXPECT_EQ(view->GetCurrentPage(), 2);
}

TEST_F(QelEditViewNavigationTest, TheCaretFollowsItsFieldOrEditingEnds) {
  struct Case {
    const char* name;
    bool inBody;  // else the subject, which is on page 1 only
    int kind;
    bool follows;
  };
  // The first and last cases pass the same stream, so only the kind decides whether the caret
  // follows.
  const Case cases[] = {
      {"a field on the next page", true, QelEditView::kFieldStream, true},
      {"a field that ends before it", false, QelEditView::kFieldStream, false},
      {"a table cell's text", true, QelEditView::kCellStream, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case ended on page 2.
    view->GotoPage(1, true);
    view->SetCaretStream(c.inBody ? body : subject, c.kind);
    view->CmNextPage();
    ASSERT_EQ(view->GetCurrentPage(), 2);
    if (c.follows) {
      EXPECT_EQ(view->GetCaretStream(), body);
      EXPECT_EQ(view->GetCaretIndex(), FirstWordOn(body, 2));
      // Index 0 would mean the caret had merely gone to the start of the field.
      EXPECT_GT(view->GetCaretIndex(), 0);
    } else {
      EXPECT_EQ(view->GetCaretStream(), nullptr);
    }
  }
}

TEST_F(QelEditViewNavigationTest, GoToASheet) {
  const auto typeSheet = [](int sheet) {
    // The sheet is captured by value because the action runs after typeSheet has returned.
    return [sheet](platform::TDialog& dialog) {
      dialog.SetDlgItemText(DisplayPageSelector::IDC_PAGE, std::to_string(sheet).c_str());
      dialogtest::Click(dialog, platform::IDOK);
    };
  };
  ExpectDialog(DisplayPageSelector::IDD_DISPLAY_PAGE, typeSheet(3));
  view->CmGotoPage();
  EXPECT_EQ(view->GetCurrentPage(), 3);
  EXPECT_EQ(view->GetCurrentSheet(), 3);

  // The caret in its field lands on the new page.
  view->SetCaretStream(body, QelEditView::kFieldStream);
  ExpectDialog(DisplayPageSelector::IDD_DISPLAY_PAGE, typeSheet(2));
  view->CmGotoPage();
  EXPECT_EQ(view->GetCurrentPage(), 2);
  EXPECT_EQ(view->GetCaretIndex(), FirstWordOn(body, 2));

  ExpectDialog(DisplayPageSelector::IDD_DISPLAY_PAGE, {});  // cancelled
  view->CmGotoPage();
  EXPECT_EQ(view->GetCurrentPage(), 2);

  // One page: nothing to choose from.
  ASSERT_TRUE(view->GetDocument().ReplaceText(B5("說明").c_str(), B5("短。").c_str()));
  view->GetDocument().RelayoutFields();
  view->GotoPage(1, true);
  // No dialog is scripted here, as the command should return without opening one.
  view->CmGotoPage();
  EXPECT_EQ(view->GetCurrentPage(), 1);
}

TEST_F(QelEditViewNavigationTest, ZoomCommands) {
  int width, height;
  view->GetPageSize(width, height);
  view->CmZoomFactor(2084);  // a quarter of the page from the visible top-left corner
  int x0, y0, x1, y1;
  view->GetVisibleArea(x0, y0, x1, y1);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(y0, 0);
  // The tolerance is a tenth of the expected quarter: for a height of 1000, 250 give or take 25.
  EXPECT_NEAR(y1 - y0, height / 4, height / 40);

  view->CmWholePage();
  EXPECT_EQ(view->GetZoomMode(), PageViewport::kWholePage);
  view->GetVisibleArea(x0, y0, x1, y1);
  EXPECT_GE(y1, height * 99 / 100) << "the whole height shows";
  view->CmActualSize();
  EXPECT_EQ(view->GetZoomMode(), PageViewport::kActualSize);
}

}  // namespace
}  // namespace editor_test
