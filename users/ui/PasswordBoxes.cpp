// The password edits: their texts are copied into secret memory and wiped from the edits.
#include "users/ui/PasswordBoxes.h"

#include <string>

#include "base/Error.h"
#include "base/ui/EditBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowMessages.h"

namespace {

// Counts the terminating zero: an edit takes 19 characters, and the 20-byte buffers in Read hold
// them whole.
constexpr unsigned kPasswordLimit = 20;

}  // namespace

PasswordBoxes::PasswordBoxes(platform::TDialog* dialog, std::vector<int> ids)
    : dialog_(dialog), ids_(std::move(ids)) {
  for (const int id : ids_) {
    new EditBox(dialog, id, kPasswordLimit);
    dialog->Responses.AddNotify(id, platform::EN_CHANGE, [this](const platform::TMessage&) {
      // The SetDlgItemText calls in Fill raise EN_CHANGE too, so filling_ keeps them from counting
      // as typing.
      if (!filling_) touched_ = true;
    });
  }
}

void PasswordBoxes::Fill(bool hasPassword) {
  hasPassword_ = hasPassword;
  filling_ = true;
  for (const int id : ids_) dialog_->SetDlgItemText(id, hasPassword ? kMask : "");
  filling_ = false;
  touched_ = false;
}

PasswordBoxes::Reading PasswordBoxes::Read(bool needsPassword, PasswordChange& change) const {
  change.action = PasswordAction::Keep;
  change.text.Release();
  if (touched_) {
    char first[kPasswordLimit] = {};
    char other[kPasswordLimit] = {};
    static_cast<void>(dialog_->GetDlgItemText(ids_.front(), first, sizeof first));
    bool same = true;
    for (const int id : ids_) {
      static_cast<void>(dialog_->GetDlgItemText(id, other, sizeof other));
      same = same && std::string_view(first) == other;
    }
    // Wiped before the branch, so that neither way out of the comparison leaves this copy on the
    // stack.
    platform::WipeBytes(other, sizeof other);
    if (!same) {
      platform::WipeBytes(first, sizeof first);
      return Reading::Differ;
    }
    change.action = *first ? PasswordAction::Set : PasswordAction::Remove;
    // The size takes in the terminating zero, so the kept bytes can be used as a C string: "abcd"
    // is stored as 5 bytes.
    if (*first) static_cast<void>(change.text.Assign(first, std::string_view(first).size() + 1));
    platform::WipeBytes(first, sizeof first);
  }
  // Keep also means no password when none was set before, so with needsPassword untouched empty
  // edits are refused just as emptied ones are.
  const bool without = change.action == PasswordAction::Remove ||
                       (change.action == PasswordAction::Keep && !hasPassword_);
  if (needsPassword && without) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return Reading::Refused;
  }
  return Reading::Accepted;
}
