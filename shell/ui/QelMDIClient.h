// The main frame's client window: the MDI children, the program's 100 ms timer, File New,
// Open and Close, and the directories the file dialogs last used.
#pragma once

#include <string>

#include "platform/ui/TMDIClient.h"
#include "shell/ClientTimer.h"
#include "shell/ClientTimerHost.h"

class QelApp;

class QelMDIClient : public platform::TMDIClient, private ClientTimerHost {
 public:
  static constexpr unsigned kTimerId = 1;
  static constexpr unsigned kTimerMilliseconds = 100;

  explicit QelMDIClient(QelApp& app);
  ~QelMDIClient() override;

  bool CanClose() override;
  /// The user typed or used the mouse in a view: the quiet time starts again.
  void NoteUserInput() { timer_.NoteUserInput(); }
  const ClientTimer& GetTimer() const { return timer_; }

  void SetDocumentDirectory(const char* directory);
  void SetTableDirectory(const char* directory);
  /// The remembered directory, else the user's.
  std::string GetDocumentDirectory() const;
  std::string GetTableDirectory() const;

  /// File New (true) or File Open (false): the kind pick list, the file dialog, the window.
  void OpenOrNewDocument(bool isNew);
  /// The window of a file of the kind `code` (an entry of the open list's), as File Open
  /// opens it: read through the kind's import, saved where that kind saves. An empty path
  /// opens a new file of the kind.
  void OpenFileOfKind(int code, const std::string& path, const std::string& title);

 protected:
  void SetupWindow() override;

 private:
  // ClientTimerHost
  bool StampUserActivity() override;
  void UpdatePrintQueueStatus() override;
  void EnableIdleWork(bool enable) override;
  bool IsServerLockPresent() override;
  void ShowClosingNotice() override;
  void ForceExit() override;

  void SetupResponseTable();
  void CmFileClose();
  /// The kind pick list "文件種類"; false when cancelled.
  bool PickKind(bool isNew, int& index);
  /// The file dialog for the picked kind (`index` becomes the kind finally chosen there);
  /// false when cancelled or the file is missing (shown). Remembers the directory.
  bool ChooseFile(int& index, std::string& path, std::string& title);

  QelApp& app_;
  ClientTimer timer_;
  std::string documentDirectory_;
  std::string tableDirectory_;
  bool canCloseAllowed_ = true;
};
