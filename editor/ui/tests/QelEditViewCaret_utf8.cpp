// The document view's caret: kept off the headings of background edit, shown with the view
// scrolled to it, the start zoom, the format taken at the start of editing, new cell texts
// with the insertion attributes and their outline drawn on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"
#include "input/DictionFile.h"
#include "platform/Big5.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace editor_test {
namespace {

using QelEditViewCaretTest = EditViewTest;

// A word that is not a FrameTextWord fails the cast and counts as typed, not generated.
bool IsGenerated(LinkTextStream& stream, std::int32_t i) {
  const auto* word = dynamic_cast<const FrameTextWord*>(stream.GetWord(i));
  return word != nullptr && word->HasMark(FrameTextWord::kGenerated);
}

// The indexes are found by scanning the laid-out stream, because the position of the second
// heading depends on how many words the first fields hold.
TEST_F(QelEditViewCaretTest, BackgroundEditCaretPassesWholeFieldNames) {
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  ASSERT_TRUE(document.ToggleBackgroundEdit(true));
  document.Layout();
  LinkTextStream* stream = document.FindField(B5("＠幕後編輯").c_str());
  ASSERT_NE(stream, nullptr);
  view->SetCaretStream(stream, QelEditView::kFieldStream);

  // The second heading "[name]" and its line end; the first field's closing line end stands
  // before it.
  std::int32_t heading = 1;
  // Stops at the first generated "[" whose word two places back is typed. With a typed word at 7
  // and the closing line end at 8, the "[" at 9 qualifies; a heading with no typed word before it
  // does not.
  while (heading < stream->GetCount() &&
         !(IsGenerated(*stream, heading) && stream->GetWord(heading)->GetCode() == '[' &&
           !IsGenerated(*stream, heading - 2)))
    ++heading;
  // Moves to the first word with code 13 from the "[" on, which is the heading's own line end.
  std::int32_t headingEnd = heading;
  while (headingEnd < stream->GetCount() && stream->GetWord(headingEnd)->GetCode() != 13)
    ++headingEnd;
  // A word must follow the heading, or the expected index headingEnd + 1 would not stand on text.
  ASSERT_LT(headingEnd + 1, stream->GetCount());
  const std::int32_t count = stream->GetCount();
  struct Case {
    const char* what;
    std::int32_t caret, previous, expected;
  };
  // The previous index gives the direction of travel. With heading 9 and headingEnd 13, a caret at
  // 11 that came from 8 goes on to 14, and one that came from 14 goes back to 8. Index 8 is the
  // first field's closing line end, so the caret there stands right after the last typed word.
  const Case cases[] = {
      {"forward from the first field onto the name", heading, heading - 1, headingEnd + 1},
      {"forward into the middle of the name", heading + 2, heading - 1, headingEnd + 1},
      {"back onto the heading's line end", headingEnd, headingEnd + 1, heading - 1},
      {"back into the middle of the name", heading + 2, headingEnd + 1, heading - 1},
      {"the end of the text stands on the last closing line end", count, count - 1, count - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetCaretIndex puts the caret on the heading itself; the correction comes from
    // SkipGeneratedText.
    view->SetCaretIndex(c.caret);
    view->SkipGeneratedText(c.previous, 0);
    EXPECT_EQ(view->GetCaretIndex(), c.expected);
  }
  EXPECT_TRUE(document.ToggleBackgroundEdit(false));
}

TEST_F(QelEditViewCaretTest, CaretOutOfSightIsScrolledIntoTheMiddle) {
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  view->SetZoomMode(0);
  view->ScrollTo(0, 0);
  // The field whose text starts lowest on the page.
  LinkTextStream* lowest = nullptr;
  // Starting at -1 lets a field at y 0 count, and the strict comparison keeps the earlier field
  // when two are level.
  int lowestY = -1;
  for (const char* name : {"主旨", "說明", "正本", "副本", "署名"}) {
    LinkTextStream* field = document.FindField(B5(name).c_str());
    // An empty field has no word 0 to ask for a position.
    if (field == nullptr || field->GetCount() == 0) continue;
    int x = 0, y = 0;
    field->GetWord(0)->GetPosition(x, y);
    if (y > lowestY) lowest = field, lowestY = y;
  }
  ASSERT_NE(lowest, nullptr);
  view->SetCaretStream(lowest, QelEditView::kFieldStream);
  view->SetCaretIndex(0);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  view->GetVisibleArea(x0, y0, x1, y1);
  // Without this the scrolling check below could pass with the view never having moved.
  ASSERT_GT(lowestY, y1) << "the caret starts out of sight";

  view->ShowCaret(false);
  int sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
  view->GetVisibleArea(sx0, sy0, sx1, sy1);
  EXPECT_EQ(sy0, y0) << "no scrolling asked";

  view->ShowCaret(true);
  int x = 0, y = 0, w = 0, h = 0;
  // The caret's height depends on the insertion size, so the rectangle is worked out with the
  // view's current attributes.
  lowest->GetCaretPosition(view->GetCaretIndex(), view->GetInsertionAttributes().size, x, y, w, h,
                           document.GetFontData());
  view->GetVisibleArea(sx0, sy0, sx1, sy1);
  EXPECT_GE(y, sy0);
  EXPECT_LE(y + h, sy1);
  int pageWidth = 0, pageHeight = 0;
  view->GetPageSize(pageWidth, pageHeight);
  // Scrolling leaves the zoom alone, so the height measured before it still holds afterwards.
  const int shownHeight = y1 - y0;
  // On a page 2970 high with 1000 shown, a caret at y 2500 asks for a top of 2000 but gets 1970,
  // the last position that still fills the window.
  EXPECT_EQ(sy0, std::clamp(y - shownHeight / 2, 0, pageHeight - shownHeight))
      << "the caret's corner in the middle, as far as the page allows";
}

// The area of the page in view, with a comparison of all four edges so that two zoom states can be
// checked in one expectation.
struct Shown {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool operator==(const Shown&) const = default;
};

Shown ShownArea(const QelEditView& view) {
  Shown shown;
  view.GetVisibleArea(shown.x0, shown.y0, shown.x1, shown.y1);
  return shown;
}

TEST_F(QelEditViewCaretTest, StartZoomComesFromTheSettings) {
  // What each rate does to a view that opened showing the whole page, done by hand.
  struct Case {
    std::int16_t rate;
    std::function<void(QelEditView&)> byHand;
  };
  // A rate of 100 leaves the whole page showing, and 200 zooms to a rectangle of 1050 by 1485 from
  // the page's corner.
  const Case cases[] = {
      {0, [](QelEditView& v) { v.SetZoomMode(0); }},
      {100, [](QelEditView&) {}},
      {200, [](QelEditView& v) { v.ZoomToRect(0, 0, 1050, 1485); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    ASSERT_TRUE(SetSettingInt("ZVQEL", "ScaleViewRate", c.rate));
    OpenView(SampleLetterRequest());
    // Both routes must start from the whole page, or their results could not be compared.
    ASSERT_EQ(view->GetZoomMode(), 1);
    view->ApplyScaleViewRate();
    const Shown zoomed = ShownArea(*view);
    const int mode = view->GetZoomMode();
    // Undoes what ApplyScaleViewRate did, so that the calls by hand begin from the same state.
    view->SetZoomMode(1);
    c.byHand(*view);
    EXPECT_EQ(ShownArea(*view), zoomed);
    EXPECT_EQ(view->GetZoomMode(), mode);
    delete view;  // the next case opens a view of its own
    view = nullptr;
  }
  // At 200 percent half the page fills the window one way (less the scroll bars that come
  // with the closer zoom).
  float sx = 0, sy = 0;
  // Set again so that this part does not depend on which case the loop ran last.
  ASSERT_TRUE(SetSettingInt("ZVQEL", "ScaleViewRate", 200));
  OpenView(SampleLetterRequest());
  view->ApplyScaleViewRate();
  view->GetViewport().Translator().GetScale(sx, sy);
  const Shown half = ShownArea(*view);
  // Dividing by the scale turns 24 pixels into page units: at a scale of 0.5 they are 48.
  const int bar = static_cast<int>(24 / sy);
  // The window seldom has the page's proportions, so only one direction has to fit. At a scale of
  // 0.5 a width from 1002 to 1052 passes, the upper end leaving one pixel for rounding.
  const bool acrossFits = half.x1 - half.x0 >= 1050 - bar && half.x1 - half.x0 <= 1050 + 1 / sx;
  const bool downFits = half.y1 - half.y0 >= 1485 - bar && half.y1 - half.y0 <= 1485 + 1 / sy;
  EXPECT_TRUE(acrossFits || downFits) << half.x1 - half.x0 << " by " << half.y1 - half.y0;
}

TEST_F(QelEditViewCaretTest, StartOfEditingTakesTheFieldsFormatAndShowsTheBox) {
  OpenView(SampleLetterRequest());
  LinkTextStream* field = view->GetDocument().FindField(B5("主旨").c_str());
  ASSERT_NE(field, nullptr);
  view->SetCaretStream(field, QelEditView::kFieldStream);
  view->SetCaretIndex(0);
  view->StartTextEditing();
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t colour = 0, back = 0;
  // Read from the field itself, so the expectations follow whatever format the sample letter has.
  field->GetDefaultFormat(chinese, english, size, scale, style, direction, colour, back);
  const InsertionAttributes& insertion = view->GetInsertionAttributes();
  EXPECT_EQ(insertion.chineseFont, chinese);
  EXPECT_EQ(insertion.size, size);
  EXPECT_EQ(insertion.frameDirection, field->GetDirection());
  EXPECT_EQ(insertion.charSpacing, field->GetCharSpacing());
  EXPECT_NE(view->GetViewFlags() & PrintWindow::kCursorBoxOn, 0u);
  EXPECT_EQ(view->GetMode(), QelEditView::kTextEditing);
}

TEST_F(QelEditViewCaretTest, NewCellTextTakesTheAttributesAndItsOutlineComesAndGoes) {
  OpenView(SampleLetterRequest());
  // The table is never added to the document, so the test owns it and the view does not draw it as
  // page content.
  std::unique_ptr<Table> table(Table::Create(300, 300, 900, 600, 0, Table::kSingle, 0));
  ASSERT_NE(table, nullptr);
  TableVLine* leftLine = nullptr;
  TableHLine* topLine = nullptr;
  TableVLine* rightLine = nullptr;
  TableHLine* bottomLine = nullptr;
  table->GetBorderLines(leftLine, topLine, rightLine, bottomLine);
  // The four border lines bound a single cell that fills the whole table.
  TableFrame* cell = table->AddCell(leftLine, topLine, rightLine, bottomLine);
  ASSERT_NE(cell, nullptr);
  FrameText* text = nullptr;
  ASSERT_TRUE(view->NewFrameText(cell, text));
  EXPECT_EQ(cell->GetText(), text);
  const InsertionAttributes& insertion = view->GetInsertionAttributes();
  int left = 0, right = 0, top = 0, bottom = 0;
  cell->GetMargins(left, right, top, bottom);
  EXPECT_EQ(left, insertion.cellMarginLeft);
  EXPECT_EQ(bottom, insertion.cellMarginBottom);
  EXPECT_EQ(text->GetDirection(), insertion.frameDirection);
  EXPECT_EQ(text->GetLineSpacing(), insertion.lineSpacing);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  text->GetRect(x1, y1, x2, y2);
  // The table's left edge is at 300, so the text's rectangle must begin at 300 plus the left
  // margin.
  EXPECT_EQ(x1, 300 + left) << "the cell laid its text out inside its margins";

  Settle();
  // The reference picture, taken while no text has the caret; both later pictures are compared
  // with it.
  const std::vector<platform::Colour> page = StorePixels(*view);
  view->SetCaretStream(text, QelEditView::kCellStream);
  EXPECT_NE(StorePixels(*view), page) << "the caret's cell shows its outline";
  // Besides removing the outline, this takes the view off the text before the table is destroyed
  // at the end of the test.
  view->SetCaretStream(nullptr, 0);
  EXPECT_EQ(StorePixels(*view), page) << "and takes it away again";
}

TEST_F(QelEditViewCaretTest, HidingSelectionsTakesTheHighlightAndKeepsTheSelection) {
  OpenView(SampleLetterRequest());
  LinkTextStream* field = view->GetDocument().FindField(B5("主旨").c_str());
  ASSERT_NE(field, nullptr);
  view->SetCaretStream(field, QelEditView::kFieldStream);
  Settle();
  const std::vector<platform::Colour> plain = StorePixels(*view);
  {
    // The inner block releases the device context and the GDI before the pixels are read again.
    platform::TClientDC dc(*view);
    GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
    view->SetupScreenGdi(gdi, &dc.Device());
    // Passing the GDI makes Select draw the highlight as well as record the selection.
    field->Select(0, 3, &gdi, 0, BaseTextStream::kAllVisible);
  }
  // If no highlight had been drawn, the comparison after HideSelections would pass without proving
  // anything.
  ASSERT_NE(StorePixels(*view), plain) << "the selection is highlighted";
  view->HideSelections();
  EXPECT_EQ(StorePixels(*view), plain);
  EXPECT_TRUE(field->HasSelection()) << "the command still works on it";
}

TEST_F(QelEditViewCaretTest, PhraseGroupFollowsTheCaretsField) {
  OpenView(SampleLetterRequest());
  LinkTextStream* subject = view->GetDocument().FindField(B5("主旨").c_str());
  LinkTextStream* body = view->GetDocument().FindField(B5("說明").c_str());
  ASSERT_NE(subject, nullptr);
  ASSERT_NE(body, nullptr);
  // The alternative name is what ties a field to a phrase group; the empty one stands for a field
  // without a group.
  subject->SetAltName(B5("公文用語").c_str());
  body->SetAltName("");
  view->SetCaretStream(subject, QelEditView::kFieldStream);
  view->SyncDictionaryField();
  EXPECT_EQ(view->GetSettings().dictionField, B5("公文用語"));
  view->SetCaretStream(body, QelEditView::kFieldStream);
  view->SyncDictionaryField();
  EXPECT_EQ(view->GetSettings().dictionField, B5("公文用語"))
      << "a field without a dictionary leaves the group as it was";
  EXPECT_FALSE(view->IsPhrasePickerShown()) << "no dictionary is open";
}

class QelEditViewPickerTest : public EditViewTest {
 protected:
  /// A request for the sample letter with the dictionary "常用詞" of the groups given.
  EditViewRequest WithDictionary(std::initializer_list<const char*> groups) {
    const std::string directory = temp / "dictionaries";
    EXPECT_TRUE(MakeDirectory(directory.c_str()));
    DictionFile file;
    file.SetTitle(B5("常用詞").c_str());
    // The groups go in in the order given, which matters to text outside the fields, as that takes
    // the first one.
    for (const char* group : groups) EXPECT_NE(file.FindOrAddField(B5(group).c_str()), nullptr);
    EXPECT_TRUE(file.Write((directory + "/common.dic").c_str()));
    // The request names the dictionary by the title stored in it, not by its file name.
    EditViewRequest request = SampleLetterRequest();
    request.dictionaryDirectory = directory;
    request.dictionaryName = B5("常用詞");
    return request;
  }
};

TEST_F(QelEditViewPickerTest, ShowsTheFieldsGroupOnlyWhereItMay) {
  struct Case {
    const char* what;
    std::int16_t enabled;
    int openMode;
    bool shown;
  };
  // Each of the last two cases changes one condition of the first, so each is shown to hide the
  // picker by itself.
  const Case cases[] = {
      {"the picker follows the caret", 1, 0, true},
      {"switched off by DictionEnable", 0, 0, false},
      {"a read-only view", 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(SetSettingInt("ZVQEL", "DictionEnable", c.enabled));
    // The subject's group is deliberately not the first, so falling back to the first group would
    // fail the check.
    EditViewRequest request = WithDictionary({"問候語", "公文用語"});
    request.openMode = c.openMode;
    OpenView(request);
    LinkTextStream* subject = view->GetDocument().FindField(B5("主旨").c_str());
    ASSERT_NE(subject, nullptr);
    subject->SetAltName(B5("公文用語").c_str());
    view->SetCaretStream(subject, QelEditView::kFieldStream);
    view->SyncDictionaryField();
    EXPECT_EQ(view->IsPhrasePickerShown(), c.shown);
    // The group follows the caret even where the picker stays hidden.
    EXPECT_EQ(view->GetSettings().dictionField, B5("公文用語"));
    view->SetCaretStream(nullptr, 0);
    view->SyncDictionaryField();
    EXPECT_FALSE(view->IsPhrasePickerShown()) << "no caret, no picker";
    delete view;  // the next case opens a view of its own
    view = nullptr;
  }
}

TEST_F(QelEditViewPickerTest, TextOutsideTheFieldsTakesTheFirstGroup) {
  OpenView(WithDictionary({"問候語"}));
  // A text that belongs to no field, and so has no alternative name to choose a group by.
  FrameText cellText;
  view->SetCaretStream(&cellText, QelEditView::kCellStream);
  view->SyncDictionaryField();
  EXPECT_EQ(view->GetSettings().dictionField, B5("問候語"));
  EXPECT_TRUE(view->IsPhrasePickerShown());
  // The view outlives this local text, so it must let go of it before the test returns.
  view->SetCaretStream(nullptr, 0);
}

}  // namespace
}  // namespace editor_test
