/*
 * Turns the client window's timer ticks and file commands into work for the application.
 * SetupWindow starts the timer; its ticks go to timer_ with this client as host, and the host's
 * queue and idle-work calls are passed on to app_. CmFileOpen asks for a file and hands it to the
 * application's form or document opener. The application is held by reference, so it must outlive
 * the client.
 */
#include "preview/QelMDIClient.h"

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/FileDescriptionSelector.h"
#include "editor/CommandIds.h"
#include "editor/ui/EnableCommand.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TMDIChild.h"
#include "platform/ui/WindowMessages.h"
#include "preview/QelApp.h"

namespace qelview {
namespace {

constexpr std::size_t kViewerDirectoryBytes = 255;
// The file dialog's types: documents, forms, templates.
constexpr const char* kViewerOpenTypes[] = {"公文文案卷 (*.qel)", "表格 (*.qrn;*.odt)",
                                            "新公文樣版 (*.nod)"};
// These two are positions in kViewerOpenTypes, counted from 0, and must change with its order.
constexpr int kViewerFormType = 1;
constexpr int kViewerTemplateType = 2;

}  // namespace

QelMDIClient::QelMDIClient(QelApp& app) : app_(app) {
  Responses.AddMessage(platform::WM_TIMER, [this](const platform::TMessage& msg) {
    if (msg.WParam == kTimerId) timer_.Tick(*this);
  });
  Responses.AddCommand(cmd::kFileOpen, [this] { CmFileOpen(); });
  Responses.AddCommand(cmd::kFileClose, [this] {
    if (platform::TMDIChild* child = GetActiveMDIChild()) child->CloseWindow();
  });
  for (unsigned id : {cmd::kFileOpen, cmd::kFileClose}) {
    // Close stays enabled even without a child; its handler tests for null and then does nothing.
    Responses.AddCommandEnable(id, [](platform::TCommandEnabler& ce) { EnableCommand(ce, true); });
  }
}

QelMDIClient::~QelMDIClient() {
  // Without a window there is no timer left to stop.
  if (IsWindow()) (void)KillTimer(kTimerId);
}

void QelMDIClient::SetupWindow() {
  TMDIClient::SetupWindow();
  // The print queue is stepped by this timer, so without it the program ends with code 1.
  if (!SetTimer(kTimerId, kTimerMilliseconds)) {
    WarningBox("無法建立定時裝置");
    platform::QuitMessageLoop(1);
  }
}

void QelMDIClient::SetDocumentDirectory(const char* directory) {
  // Null becomes empty, and a longer path keeps its first 255 bytes.
  documentDirectory_ =
      std::string(directory != nullptr ? directory : "").substr(0, kViewerDirectoryBytes);
}

void QelMDIClient::SetTableDirectory(const char* directory) {
  tableDirectory_ =
      std::string(directory != nullptr ? directory : "").substr(0, kViewerDirectoryBytes);
}

void QelMDIClient::UpdatePrintQueueStatus() { (void)app_.UpdatePrintQueueStatus(); }

void QelMDIClient::EnableIdleWork(bool enable) { app_.EnableIdleWork(enable); }

void QelMDIClient::CmFileOpen() {
  StringList types;
  for (const char* type : kViewerOpenTypes) (void)types.Add(type);
  char name[PathSize] = {};
  char title[DocumentTitleSize] = {};
  char directory[PathSize] = {};
  std::snprintf(directory, sizeof directory, "%s", documentDirectory_.c_str());
  int chosen = 0;
  // On a cancel nothing has been stored yet, so the remembered directories stay.
  if (!SelectDocumentFile(this, name, title, directory, types, 0, &chosen, true)) return;
  const std::string path = JoinedPath(directory, name);
  if (chosen == kViewerFormType) {
    SetTableDirectory(directory);
    (void)app_.OpenTableFile(100, path.c_str(), title);
    return;
  }
  // A template's folder goes to the settings instead of documentDirectory_, so the next dialog
  // still starts in the documents' folder. The template itself opens below as format 0, like a
  // document.
  if (chosen == kViewerTemplateType) {
    (void)SetSetting("ZVQEL", "TransDirectory", directory);
  } else {
    SetDocumentDirectory(directory);
  }
  (void)app_.OpenDocumentFile(0, path.c_str(), title, "");
}

}  // namespace qelview
