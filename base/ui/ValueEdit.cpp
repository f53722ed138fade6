// The number edits of the value dialogs.
#include "base/ui/ValueEdit.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "base/StringUtil.h"
#include "platform/ui/TUpDown.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr int kRestingPosition = 50;

std::string EditText(const platform::TWindow& dialog, int id, int maxChars) {
  std::vector<char> buffer(static_cast<std::size_t>(maxChars) + 1);
  dialog.GetDlgItemText(id, buffer.data(), maxChars + 1);
  return buffer.data();
}

}  // namespace

std::string HundredthsText(std::int32_t value) {
  char text[24];
  return FormatHundredths(value, text);
}

std::int32_t ReadHundredths(const platform::TWindow& dialog, int id, int maxChars) {
  return ParseHundredths(EditText(dialog, id, maxChars).c_str());
}

long ReadInteger(const platform::TWindow& dialog, int id, int maxChars) {
  return std::strtol(EditText(dialog, id, maxChars).c_str(), nullptr, 10);
}

void ResetUpDown(platform::TWindow& dialog, int upDownId) {
  auto* upDown = dynamic_cast<platform::TUpDown*>(dialog.GetDlgItem(upDownId));
  if (upDown != nullptr) upDown->SetPos(kRestingPosition);
}

void AttachUpDown(platform::TWindow& dialog, int upDownId, std::function<void(int delta)> step) {
  dialog.Responses.AddNotify(
      static_cast<unsigned>(upDownId), platform::UDN_DELTAPOS,
      [&dialog, upDownId, step = std::move(step)](const platform::TMessage& msg) {
        step(reinterpret_cast<const platform::TUpDownNotify*>(msg.LParam)->Delta);
        ResetUpDown(dialog, upDownId);
        return platform::TResult{1};
      });
}
