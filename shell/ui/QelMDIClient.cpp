#include "shell/ui/QelMDIClient.h"

#include "shell/ui/QelApp.h"

QelMDIClient::QelMDIClient(QelApp& app) : app_(app) {}

QelMDIClient::~QelMDIClient() = default;

bool QelMDIClient::CanClose() { return canCloseAllowed_ && TMDIClient::CanClose(); }

void QelMDIClient::SetDocumentDirectory(const char* directory) {
  documentDirectory_ = directory != nullptr ? directory : "";
}

void QelMDIClient::SetTableDirectory(const char* directory) {
  tableDirectory_ = directory != nullptr ? directory : "";
}

std::string QelMDIClient::GetDocumentDirectory() const { return documentDirectory_; }

std::string QelMDIClient::GetTableDirectory() const { return tableDirectory_; }

void QelMDIClient::OpenOrNewDocument(bool /*isNew*/) {}

void QelMDIClient::SetupWindow() { TMDIClient::SetupWindow(); }

bool QelMDIClient::StampUserActivity() { return true; }
void QelMDIClient::UpdatePrintQueueStatus() { app_.UpdatePrintQueueStatus(); }
void QelMDIClient::EnableIdleWork(bool enable) { app_.EnableIdleWork(enable); }
bool QelMDIClient::IsServerLockPresent() { return false; }
void QelMDIClient::ShowClosingNotice() {}
void QelMDIClient::ForceExit() { app_.ForceExit(); }
void QelMDIClient::SetupResponseTable() {}
void QelMDIClient::CmFileClose() {}
