// Registration of the preview program's menu texts embedded at build time.
#include "resources/ViewerResources.h"

#include "platform/ui/MenuResourceTable.h"
#include "resources/EmbeddedText.h"

namespace {

using resources::EmbeddedText;

#include "ViewerMenuTexts.inc"

}  // namespace

bool RegisterViewerMenuResources() {
  return resources::RegisterTexts(kViewerMenuTexts, &platform::MenuResourceTable::Register);
}
