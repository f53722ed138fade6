// The view with the special-symbol palette: 1556 opens and closes it, the digits typed in the
// view go to its footnote input first and the chosen symbol arrives at the caret through the
// owner's pick command, and ending text editing closes it until editing starts again.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "base/Settings.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/tests/KeyEventSupport.h"

namespace editor_test {
namespace {

constexpr int kPickCommand = 2310;

class QelEditViewSymbolPaletteTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    owner.Attr.Style = platform::WS_POPUP | platform::WS_VISIBLE;
    owner.Attr.W = 200;
    owner.Attr.H = 100;
    // The application hands the pick to the active view.
    owner.Responses.AddCommand(kPickCommand, [this] {
      if (const char* pick = GetSpecialCodeWindowPick()) {
        view->Notify(QelEditView::kNotifySymbol, pick);
      }
    });
    ASSERT_TRUE(owner.Create());
    SetSpecialCodeWindowOwner(&owner, kPickCommand);
  }
  void TearDown() override {
    SetSpecialCodeWindowOwner(nullptr, -1);
    EditViewTest::TearDown();
  }

  /// The sample letter (opened once) with the caret at the start of the emptied subject.
  void EditSubject() {
    if (view == nullptr) OpenView(SampleLetterRequest());
    LinkTextStream* field = view->GetDocument().FindField(B5("主旨").c_str());
    ASSERT_NE(field, nullptr);
    field->DeleteRange(0, field->GetCount() - 1);
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->SetCaretIndex(0);
    view->StartTextEditing();
  }
  void Type(char ch) {
    const char text[] = {ch, '\0'};
    // Qt's key codes of a space, a digit and a letter are the character, a letter in capitals.
    platform::test::PressKey(*view, std::toupper(static_cast<unsigned char>(ch)),
                             platform::test::kNoModifier, text);
  }
  void Command(unsigned id) { view->SendMessage(platform::WM_COMMAND, id); }

  platform::TWindow owner{nullptr, "Owner"};
};

TEST_F(QelEditViewSymbolPaletteTest, FootnoteDigitsTypedInTheViewArriveAsTheChosenSymbol) {
  ASSERT_TRUE(SetSetting("SpecialCode", "CodeKind", "1"));
  ASSERT_TRUE(SetSetting("SpecialCode", "EnableInput", "1"));
  EditSubject();
  Command(1556);
  ASSERT_TRUE(IsSpecialCodeWindowOpen());
  for (char ch : {'1', '2', ' '}) Type(ch);
  const std::string candidates = GetSpecialCodeWindow()->GetLine(0);
  ASSERT_GE(candidates.size(), 8u) << "two candidates at least in the document's convention";
  Type('1');
  Type('x');
  EXPECT_EQ(FieldText("主旨"), candidates.substr(6, 2) + "x");

  Command(1556);
  EXPECT_FALSE(IsSpecialCodeWindowOpen());
  Type('5');
  EXPECT_EQ(FieldText("主旨"), candidates.substr(6, 2) + "x5");
}

TEST_F(QelEditViewSymbolPaletteTest, EndingTextEditingClosesThePaletteUntilEditingStartsAgain) {
  EditSubject();
  Command(1556);
  ASSERT_TRUE(IsSpecialCodeWindowOpen());
  view->EndTextEditing(false);
  EXPECT_FALSE(IsSpecialCodeWindowOpen());
  EditSubject();
  EXPECT_TRUE(IsSpecialCodeWindowOpen());
}

}  // namespace
}  // namespace editor_test
