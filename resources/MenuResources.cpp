// Registration of the menu resource texts embedded at build time.
#include "resources/MenuResources.h"

#include "platform/ui/MenuResourceTable.h"
#include "resources/EmbeddedText.h"

namespace {

using resources::EmbeddedText;

#include "MenuTexts.inc"

}  // namespace

bool RegisterMenuResources() {
  return resources::RegisterTexts(kMenuTexts, &platform::MenuResourceTable::Register);
}
