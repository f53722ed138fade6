// qelview's client window: the MDI children, the 100 ms timer that steps the print queue in
// quiet time, File Open and Close, and the directories the file dialog last used.
#pragma once

#include <string>

#include "platform/ui/TMDIClient.h"
#include "shell/ClientTimer.h"
#include "shell/ClientTimerHost.h"

namespace qelview {

class QelApp;

class QelMDIClient : public platform::TMDIClient, private ClientTimerHost {
 public:
  static constexpr unsigned kTimerId = 1;
  static constexpr unsigned kTimerMilliseconds = 100;

  explicit QelMDIClient(QelApp& app);
  ~QelMDIClient() override;

  /// The user typed or used the mouse in a view: the quiet time starts again.
  void NoteUserInput() { timer_.NoteUserInput(); }
  const ClientTimer& GetTimer() const { return timer_; }

  void SetDocumentDirectory(const char* directory);
  void SetTableDirectory(const char* directory);
  const std::string& GetDocumentDirectory() const { return documentDirectory_; }
  const std::string& GetTableDirectory() const { return tableDirectory_; }

  /// 1110: the file dialog over documents, forms and templates, then the window.
  void CmFileOpen();

 protected:
  void SetupWindow() override;

 private:
  // ClientTimerHost: nobody signed in to stamp, no server lock to look for.
  bool StampUserActivity() override { return true; }
  void UpdatePrintQueueStatus() override;
  void EnableIdleWork(bool enable) override;
  bool IsServerLockPresent() override { return false; }
  void ShowClosingNotice() override {}
  void ForceExit() override {}

  QelApp& app_;
  ClientTimer timer_;
  std::string documentDirectory_;
  std::string tableDirectory_;
};

}  // namespace qelview
