// The step table of a queued page.
#include "render/PrintJob.h"

#include "base/Error.h"
#include "base/FileUtil.h"

namespace {

/// After a take-over the counter runs from here through the paper change back to 10.
constexpr int kTakenOver = -10;

}  // namespace

PrintJob::~PrintJob() {
  static_cast<void>(output.ClosePageFile());
  if (!spoolPath.empty()) static_cast<void>(RemoveFile(spoolPath.c_str(), false));
}

void PrintJob::Setup(const char* path, int page, const char* name, const PageSettings& pageSettings,
                     int copyCount) {
  spoolPath.assign(path != nullptr ? path : "");
  if (spoolPath.size() > kMaxPath) spoolPath.resize(kMaxPath);
  spoolFile.SetName(spoolPath.c_str());
  documentName.assign(name != nullptr ? name : "");
  if (documentName.size() > kMaxName) documentName.resize(kMaxName);
  settings = pageSettings;
  copies = copyCount;
  pageNumber = page;
  counter = 0;
}

bool PrintJob::Step(int& percent) {
  percent = counter > 20 ? 100 : 0;
  switch (counter) {
    case 1:
      if (!output.StartDoc(documentName.c_str(), settings, copies)) return true;
      break;
    case 10:
      if (!output.OpenPageFile(&spoolFile)) return true;
      break;
    case 20:
      if (!output.PlayPage(percent)) return false;
      break;
    case 30:
      if (!output.EndPage()) return true;
      break;
    case 40:
      if (!output.EndDoc()) return true;
      break;
    case -1:
      counter = 9;
      break;
    default:
      if (counter >= 50) return true;
      if (counter <= kTakenOver && !output.ChangePaper(settings)) {
        // The paper or the tray cannot change inside this document (a queue's job keeps
        // one of each): the document goes to the printer as it stands and the page starts
        // one of its own, under the same name. The refused change is no error to show; a
        // document that could not be handed over is.
        ClearError();
        if (!output.EndDoc()) return true;
        counter = 0;
        return false;
      }
      break;
  }
  ++counter;
  return false;
}

bool PrintJob::TakeOver(PrintJob* next) {
  if (next == nullptr || next->pageNumber == 1 || next->settings.printer != settings.printer ||
      next->copies != copies) {
    return false;
  }
  static_cast<void>(output.ClosePageFile());
  if (!spoolPath.empty()) static_cast<void>(RemoveFile(spoolPath.c_str(), false));
  Setup(next->spoolPath.c_str(), next->pageNumber, next->documentName.c_str(), next->settings,
        next->copies);
  next->spoolPath.clear();
  next->spoolFile.SetName(nullptr);
  counter = kTakenOver;
  return true;
}
