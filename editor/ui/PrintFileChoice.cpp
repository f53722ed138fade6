// The file printer's file: asked through the desktop's save dialog, or taken from the request.
#include "editor/ui/PrintFileChoice.h"

#include <cstdio>
#include <string>

#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/ui/ExecuteFileDialog.h"
#include "editor/HandBackFiles.h"
#include "editor/ui/MdiEditorHost.h"
#include "platform/MessageBox.h"
#include "platform/print/PrinterDevice.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/RunContext.h"

namespace {

constexpr char kCaption[] = "列印到檔案";
constexpr char kFilter[] = "PDF檔案 (*.pdf)|*.pdf";

// The document's name with ".pdf" in its folder; a document never saved offers its title in
// the user's document directory.
platform::FileDialog::TData OfferedFile(std::string_view title,
                                        const platform::PrintFileContext& context) {
  platform::FileDialog::TData data;
  char directory[PathSize] = {};
  char name[PathSize] = {};
  if (!context.big5DocumentPath.empty()) {
    DepartPathFilename(context.big5DocumentPath.c_str(), directory, name);
    std::snprintf(name, sizeof name, "%s", PathWithExtension(name, "pdf").c_str());
  } else {
    FirstDirectory(CurrentRun().UserDocumentDirectory.c_str(), directory);
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(title.size()), title.data());
    MakeValidFileName(name, "pdf");
  }
  data.Directory = directory;
  data.FileName = name;
  data.Filter = kFilter;
  data.OverwritePrompt = true;
  return data;
}

std::string AskForFile(std::string_view title, const platform::PrintFileContext& context) {
  platform::FileDialog::TData data = OfferedFile(title, context);
  // The program's frame owns the dialog, whichever program prints.
  const auto* host = dynamic_cast<const MdiEditorHost*>(&EditorHost::Current());
  platform::FileDialog dialog(host != nullptr ? host->GetMainWindow() : nullptr,
                              platform::FileDialog::Kind::Save, data, kCaption);
  if (ExecuteFileDialog(dialog) != platform::IDOK || data.FileName.empty()) return {};
  // A name typed without an extension gets the filter's; the dialog asked about the name as
  // typed, so the file written is asked about by its own name.
  std::string path = data.FileName;
  if (PathFileName(path).find('.') == std::string::npos) path += ".pdf";
  return MayReplace(path, data.FileName) ? path : std::string();
}

}  // namespace

std::string ChoosePrintFile(std::string_view big5Title, const platform::PrintFileContext& context) {
  if (!context.unattended) return AskForFile(big5Title, context);
  if (!context.big5RequestedPath.empty()) return context.big5RequestedPath;
  if (!context.big5DocumentPath.empty()) return PathWithExtension(context.big5DocumentPath, "pdf");
  return {};
}

void InstallPrintFileChoice() { platform::SetPrintFileHook(&ChoosePrintFile); }
