// The key definitions dialog and its runner.
#include "input/ui/DefineKeyEditor.h"

#include <string>

#include "base/Error.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "platform/ui/TListBox.h"

namespace {

// Edits the texts bound to a fixed row of keys, where one index serves the key span, the text list
// and the lines of the list box. A caret move stores its line in selected and loads that text into
// the edit; Change writes the edit back at the same index and rebuilds the lines. The runner's
// result only tells how the dialog was closed.
platform::TListBox* Keys(const platform::TDialog& dialog) {
  return dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DefineKeyEditor::IDC_KEYS));
}

}  // namespace

DefineKeyEditor::DefineKeyEditor(platform::TWindow* parent, std::span<const KeyCode> keys,
                                 StringList& texts)
    : TDialog(parent, IDD_DEFINE_KEY), keys(keys), texts(texts) {
  new EditBox(this, IDC_TEXT, kTextSize);
  new platform::TListBox(this, IDC_KEYS);
  Responses.AddCommand(IDC_CHANGE, [this] { Change(); });
  Responses.AddNotify(IDC_KEYS, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakeCaretLine(); });
}

void DefineKeyEditor::SetupWindow() {
  TDialog::SetupWindow();
  Refill();
  ShowSelected();
  CenterWindow(this);
}

void DefineKeyEditor::Refill() {
  platform::TListBox* lines = Keys(*this);
  lines->ClearList();
  // Stops at the shorter of the two, so neither the span nor the list is read past its end.
  for (std::int32_t i = 0; i < texts.GetCount() && i < static_cast<std::int32_t>(keys.size());
       ++i) {
    const char* text = texts.GetAt(i);
    std::string line = KeyCodeName(keys[static_cast<std::size_t>(i)]);
    line += "  ";
    line += text != nullptr && *text != '\0' ? text : "<無>";
    lines->AddString(line.c_str());
  }
}

void DefineKeyEditor::ShowSelected() {
  // The key count bounds selected, which also turns away a negative caret index and an empty span.
  if (selected < 0 || selected >= static_cast<std::int32_t>(keys.size())) return;
  SetDlgItemText(IDC_KEY_NAME, KeyCodeName(keys[static_cast<std::size_t>(selected)]));
  const char* text = texts.GetAt(selected);
  SetDlgItemText(IDC_TEXT, text != nullptr ? text : "");
}

void DefineKeyEditor::TakeCaretLine() {
  selected = Keys(*this)->GetCaretIndex();
  ShowSelected();
}

void DefineKeyEditor::Change() {
  char text[kTextSize];
  GetDlgItemText(IDC_TEXT, text, sizeof text);
  // An older error is cleared first, so that ShowError reports only what SetAt posts.
  ClearError();
  (void)texts.SetAt(selected, text);  // a failure posts its error, shown next
  ShowError();
  Refill();
}

bool RunDefineKeyEditor(platform::TWindow* parent, std::span<const KeyCode> keys,
                        StringList& texts) {
  DefineKeyEditor dialog(parent, keys, texts);
  return dialog.Execute() == platform::IDOK;
}
