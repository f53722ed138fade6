// Where the file printer writes: the file the clerk chooses in the desktop's save dialog, or,
// in a run with nobody at the screen, the file the request names or the document's own name
// with ".pdf". The programs that print documents install it as the file printer's hook at
// their start.
#pragma once

#include <string>
#include <string_view>

namespace platform {
struct PrintFileContext;
}

/// The file printer's file for a document titled `big5Title` (Big5); "" when the clerk
/// cancels or an unattended run has no name to write to.
std::string ChoosePrintFile(std::string_view big5Title, const platform::PrintFileContext& context);

/// Makes ChoosePrintFile the file printer's hook.
void InstallPrintFileChoice();
