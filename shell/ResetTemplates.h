// 重置 of the template manager without its window: each selected template bound again to
// fresh copies of its papers, found anew over the template directories, and written back in
// place as a template.
#pragma once

#include "shell/QELManagerCore.h"

/// A template whose papers cannot be loaded is named in a message and left as it was; one
/// based on another template is passed over. `userCode` and `userName` sign the papers'
/// loading.
void ResetTemplates(QELManagerCore& manager, const QELManagerCore::Selection& selected,
                    const char* userCode, const char* userName);
