// Registration of the preview program's menu and dialog texts embedded at build time.
#include "resources/ViewerResources.h"

#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/MenuResourceTable.h"
#include "resources/EmbeddedText.h"

namespace {

using resources::EmbeddedText;

#include "ViewerDialogTexts.inc"
#include "ViewerMenuTexts.inc"

}  // namespace

bool RegisterViewerMenuResources() {
  return resources::RegisterTexts(kViewerMenuTexts, &platform::MenuResourceTable::Register);
}

bool RegisterViewerDialogResources() {
  return resources::RegisterTexts(kViewerDialogTexts, &platform::DialogResourceTable::Register);
}
