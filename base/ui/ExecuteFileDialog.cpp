// The file dialog's runs, and the refusal of a name that has no Big5 form.
#include "base/ui/ExecuteFileDialog.h"

#include "base/UnconvertibleArgument.h"
#include "platform/ui/FileDialog.h"

int ExecuteFileDialog(platform::FileDialog& dialog) {
  for (;;) {
    const int answer = dialog.Execute();
    if (answer != platform::FileDialog::kNoBig5Form) return answer;
    ShowUnconvertibleNameRefusal(dialog.GetUnconvertible());
  }
}
