// Dialogs: made from their resource, run modally or modeless, ended by their commands.
#include "platform/ui/TDialog.h"

#include <QTimer>
#include <cstdio>
#include <utility>

#include "platform/StateReset.h"
#include "platform/ui/DialogBuilder_p.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/DialogWidget_p.h"
#include "platform/ui/EntryText_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TCheckBox.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TEdit.h"
#include "platform/ui/TGroupBox.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TRadioButton.h"
#include "platform/ui/TStatic.h"
#include "platform/ui/TTab.h"
#include "platform/ui/TUpDown.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

TDialog::ExecuteHook& DialogExecuteHook() {
  static TDialog::ExecuteHook hook;
  return hook;
}

TDialog::EntryRefusalHook& DialogEntryRefusalHook() {
  static TDialog::EntryRefusalHook hook;
  return hook;
}

[[maybe_unused]] const bool kTDialogResetRegistered =
    RegisterStateReset("dialog execute hook", [] { DialogExecuteHook() = nullptr; });
[[maybe_unused]] const bool kTDialogRefusalResetRegistered =
    RegisterStateReset("dialog entry refusal hook", [] { DialogEntryRefusalHook() = nullptr; });

// The window object of a resource control that the dialog's class did not make.
TWindow* MakeControl(TDialog* dialog, int id, ControlKind kind) {
  switch (kind) {
    case ControlKind::Static:
      return new TStatic(dialog, id);
    case ControlKind::Edit:
      return new TEdit(dialog, id);
    case ControlKind::Button:
      return new TButton(dialog, id);
    case ControlKind::CheckBox:
      return new TCheckBox(dialog, id);
    case ControlKind::RadioButton:
      return new TRadioButton(dialog, id);
    case ControlKind::GroupBox:
      return new TGroupBox(dialog, id);
    case ControlKind::ListBox:
      return new TListBox(dialog, id);
    case ControlKind::ComboBox:
      return new TComboBox(dialog, id);
    case ControlKind::UpDown:
      return new TUpDown(dialog, id);
    case ControlKind::Drawn:
      return new TControl(dialog, id);
    case ControlKind::Tab:
      return new TTab(dialog, id);
  }
  return nullptr;
}

DialogWidget* WidgetOf(const TDialog& dialog) {
  return static_cast<DialogWidget*>(ImplOf(dialog).widget.data());
}

}  // namespace

TDialog::TDialog(TWindow* parent, int resourceId) : TWindow(parent), resourceId_(resourceId) {
  Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  AddOkCommand(IDOK, [this] { CmOk(); });
  Responses.AddCommand(IDCANCEL, [this] { CmCancel(); });
}

TDialog::~TDialog() = default;

TDialog::ExecuteHook TDialog::SetExecuteHook(ExecuteHook hook) {
  return std::exchange(DialogExecuteHook(), std::move(hook));
}

TDialog::EntryRefusalHook TDialog::SetEntryRefusalHook(EntryRefusalHook hook) {
  return std::exchange(DialogEntryRefusalHook(), std::move(hook));
}

void TDialog::AddOkCommand(unsigned id, TResponseTable::CommandHandler handler) {
  Responses.AddCommand(id, [this, handler = std::move(handler)] {
    if (EntriesConvert()) handler();
  });
}

void TDialog::AddOkCommand(unsigned id, std::vector<int> entries,
                           TResponseTable::CommandHandler handler) {
  Responses.AddCommand(id, [this, entries = std::move(entries), handler = std::move(handler)] {
    if (EntriesConvert(&entries)) handler();
  });
}

bool TDialog::EntriesConvert(const std::vector<int>* only) {
  TWindow* entry = FirstUnconvertibleEntry(*this, only);
  if (entry == nullptr) return true;
  // Told first: the message box takes the focus while it shows and gives it back after.
  if (DialogEntryRefusalHook()) DialogEntryRefusalHook()(*entry, ShownEntryText(*entry));
  if (IsWindow()) entry->SetFocus();
  return false;
}

int TDialog::Execute() {
  // Shown by the modal loop, not by Create: a window shown modeless does not turn modal.
  const unsigned style = Attr.Style;
  Attr.Style &= ~WS_VISIBLE;
  const bool made = Create();
  Attr.Style = style;
  if (!made) return -1;
  DialogWidget* dialog = WidgetOf(*this);
  if (DialogExecuteHook()) {
    QTimer::singleShot(0, dialog, [this] {
      DialogExecuteHook()(*this);
      if (running_) EndDialog(IDCANCEL);
    });
  }
  running_ = true;
  endCode_ = IDCANCEL;
  dialog->exec();
  running_ = false;
  Destroy();
  return endCode_;
}

void TDialog::CloseWindow(int code) {
  if (running_) {
    EndDialog(code);
  } else {
    Destroy();
  }
}

void TDialog::EndDialog(int code) {
  if (!running_ || !IsWindow()) return;
  endCode_ = code;
  running_ = false;
  WidgetOf(*this)->EndWith(code);
}

void TDialog::CmOk() {
  if (CanClose()) CloseWindow(IDOK);
}

void TDialog::CmCancel() { CloseWindow(IDCANCEL); }

bool TDialog::PerformCreate() {
  const DialogResource* resource = DialogResourceTable::Find(resourceId_);
  if (resource == nullptr) {
    std::fprintf(stderr, "dialog %d: no such dialog resource\n", resourceId_);
    return false;
  }
  auto* dialog = new DialogWidget(*this, OwnerWidget(GetParent()));
  const std::vector<QWidget*> widgets = DialogBuilder(*resource, dialog).Build();
  Impl& impl = ImplOf(*this);
  impl.resourceControls.clear();
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    const ControlResource& control = resource->controls[i];
    if (control.id == -1) continue;
    const int groupId =
        control.group < 0 ? -1 : resource->controls[static_cast<std::size_t>(control.group)].id;
    impl.resourceControls[control.id] =
        Impl::ResourceControl{widgets[i], control.kind, control.label, groupId};
  }
  impl.Attach(dialog, dialog);
  if (impl.title.empty()) {
    impl.title = resource->caption;
  } else {
    dialog->setWindowTitle(ToQString(impl.title));
  }
  MakeMissingControls();
  dialog->adjustSize();
  return true;
}

void TDialog::MakeMissingControls() {
  for (const auto& [id, control] : ImplOf(*this).resourceControls) {
    if (ChildWithId(id) != nullptr) continue;
    MakeControl(this, id, control.kind);
  }
}

}  // namespace platform
