// The page view's page output: the page recorded once (the derived view's Draw) and played
// into an image file, a printer document or a spool file of the background print queue.
#include "editor/ui/PrintWindow.h"

#include <functional>
#include <memory>
#include <new>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/StringUtil.h"
#include "base/ui/PercentageWindow.h"
#include "render/ImageGDI.h"
#include "render/PrintGDI.h"
#include "render/PrintJobManager.h"
#include "render/PrinterTable.h"
#include "render/ZVGDI.h"

namespace {

std::function<void(int)> ProgressOf(PercentageWindow* progress) {
  if (progress == nullptr) return nullptr;
  return [progress](int percent) { progress->SetPercent(percent); };
}

}  // namespace

bool PrintWindow::RecordPage(const char* path) {
  ZVGDI recorder;
  if (!recorder.Create(path)) return false;
  Draw(recorder);
  return recorder.Close();
}

Memory* PrintWindow::RecordPageToMemory() {
  std::unique_ptr<Memory> stream(new (std::nothrow) Memory());
  if (stream == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  ZVGDI recorder;
  if (!recorder.Open(stream.get())) return nullptr;
  Draw(recorder);
  if (!recorder.Close()) return nullptr;
  return stream.release();
}

bool PrintWindow::RenderPageImage(int imageFormat, const char* outputPath, int resolution,
                                  int colour, const bool* cancel, PercentageWindow* progress) {
  // Declared first, so that the image back-end lets go of it before it is freed.
  const std::unique_ptr<Memory> record(RecordPageToMemory());
  if (record == nullptr) return false;
  ImageGDI image;
  image.SetAbortFlag(cancel);
  if (!image.OpenPageFile(record.get()) ||
      !image.BeginPage(imageFormat, outputPath, resolution, resolution, colour)) {
    return false;
  }
  const bool played = image.PlayAll(ProgressOf(progress));
  return image.Finish(nullptr) && played;
}

bool PrintWindow::BeginPrint(const char* name, int copyCount, const bool* cancel, bool background,
                             PercentageWindow* progress) {
  char bounded[kDocumentNameSize];
  StrCopyBounded(name, bounded, kDocumentNameSize);
  documentName = bounded;
  copies = copyCount;
  cancelFlag = cancel;
  SetViewFlag(kBackgroundPrint, background);
  progressWindow = progress;
  spoolPageNumber = 1;
  printCancelled = false;
  delete printGdi;
  hasLastPageSetup = false;
  printGdi = new (std::nothrow) PrintGDI();
  if (printGdi == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  printGdi->SetAbortFlag(cancelFlag);
  printGdi->SetFileContext(printFileContext);
  return true;
}

bool PrintWindow::EndPrint() {
  if (printGdi == nullptr) return true;
  const bool ended = EndOpenDocument();
  delete printGdi;
  printGdi = nullptr;
  hasLastPageSetup = false;
  return ended;
}

// A document the back-end could not hand to the printer is a lost job: the answer is false
// with the back-end's error pending.
bool PrintWindow::EndOpenDocument() {
  if (printGdi == nullptr || !printGdi->IsDocumentOpen()) return true;
  return printGdi->EndDoc();
}

bool PrintWindow::PrintPage(const PageSettings& settings) {
  if (!HasPrinter()) {
    PostError(ERR_NO_PRINTER);
    return false;
  }
  if (viewFlags & kBackgroundPrint) return SpoolPage(settings);
  Memory* record = RecordPageToMemory();
  if (record == nullptr) return false;
  return twoPagePrint ? PrintTwoPages(settings, record) : PrintOnePage(settings, record);
}

// A spool file the queue does not take is removed again: nobody else would.
bool PrintWindow::SpoolPage(const PageSettings& settings) {
  std::string path;
  if (!PrintJobManager::MakeSpoolFile(path)) {
    PostError(ERR_CREATE_FILE);
    return false;
  }
  if (!RecordPage(path.c_str()) ||
      !PrintQueue().Submit(path.c_str(), spoolPageNumber, documentName.c_str(), settings, copies,
                           printFileContext)) {
    static_cast<void>(RemoveFile(path.c_str(), true));
    return false;
  }
  ++spoolPageNumber;
  return true;
}

// Consecutive pages of one setup share the run's document. A page of another setup ends the
// open document before it starts its own, so that the earlier pages print, except on the file
// printer, whose one file takes pages of every paper; each recording is freed once it has
// been played.
bool PrintWindow::PrintTwoPages(const PageSettings& settings, Memory* record) {
  const std::unique_ptr<Memory> owned(record);
  if (printGdi == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  const bool open = hasLastPageSetup && printGdi->IsDocumentOpen();
  bool ok = false;
  if (open && settings == lastPageSetup) {
    ok = printGdi->StartPage();
  } else if (open && settings.printer == lastPageSetup.printer && IsFilePrinter(settings.printer)) {
    ok = printGdi->ChangePaper(settings);
    lastPageSetup = settings;
  } else {
    ok = EndOpenDocument() && printGdi->StartDoc(documentName.c_str(), settings, copies);
    printCancelled = printGdi->WasCancelled();
    lastPageSetup = settings;
    hasLastPageSetup = ok;
  }
  bool printed = false;
  if (ok && printGdi->OpenPageFile(owned.get())) {
    static_cast<void>(printGdi->PlayAll(ProgressOf(progressWindow)));
    printed = printGdi->EndPage();
  }
  static_cast<void>(printGdi->ClosePageFile());
  return printed;
}

bool PrintWindow::PrintOnePage(const PageSettings& settings, Memory* record) {
  const std::unique_ptr<Memory> owned(record);
  const std::unique_ptr<PrintGDI> printer(new (std::nothrow) PrintGDI());
  if (printer == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  printer->SetAbortFlag(cancelFlag);
  printer->SetFileContext(printFileContext);
  bool result = false;
  const bool started = printer->StartDoc(documentName.c_str(), settings, copies);
  printCancelled = printer->WasCancelled();
  if (started && printer->OpenPageFile(owned.get())) {
    static_cast<void>(printer->PlayAll(ProgressOf(progressWindow)));
    result = printer->EndPage() && printer->EndDoc();
  }
  static_cast<void>(printer->ClosePageFile());
  return result;
}
