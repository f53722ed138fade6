// Registration of the dialog resource texts embedded at build time.
#include "resources/DialogResources.h"

#include "platform/ui/DialogResourceTable.h"
#include "resources/EmbeddedText.h"

namespace {

using resources::EmbeddedText;

#include "DialogTexts.inc"

}  // namespace

bool RegisterDialogResources() {
  return resources::RegisterTexts(kDialogTexts, &platform::DialogResourceTable::Register);
}
