// The refusal of a typed text that has no Big5 form.
#include "base/ui/UnconvertibleEntry.h"

#include "base/UnconvertibleArgument.h"
#include "platform/ui/TDialog.h"

void InstallUnconvertibleEntryRefusal() {
  platform::TDialog::SetEntryRefusalHook([](const platform::TWindow&, const std::string& shown) {
    ShowUnconvertibleNameRefusal(shown);
  });
}
