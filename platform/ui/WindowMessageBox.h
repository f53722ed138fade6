// The real message box of programs with windows, installed through the message-box hook.
#pragma once

#include <string_view>

namespace platform {

/// Shows a modal box over the active window: Big5 text and caption, MB_* buttons, icon and
/// default button; returns IDOK, IDCANCEL, IDYES or IDNO. Escape and the close box answer
/// Cancel where there is one, else No, else OK.
int ShowWindowMessageBox(std::string_view big5Text, std::string_view big5Caption, unsigned style);

}  // namespace platform
