/*
 * One file-local pointer links the export in progress to writers that get no state argument;
 * destroying an inactive state leaves that pointer alone.
 */
#include "exchange/XmlExportState.h"

#include "base/FileUtil.h"

namespace {

XmlExportState* active = nullptr;

}  // namespace

XmlExportState::XmlExportState() {
  if (active == nullptr) active = this;
}

XmlExportState::~XmlExportState() {
  if (active == this) active = nullptr;
}

XmlExportState* XmlExportState::Active() { return active; }

void XmlExportState::RemoveCopies() {
  for (const std::string& path : copiesMade) (void)RemoveFile(path.c_str(), false);
  copiesMade.clear();
}
