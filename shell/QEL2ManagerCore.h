// The reply-document manager without its window: the document file manager's list of reply
// documents (kinds 1 to 3) only, newest file first.
#pragma once

#include "shell/QELManagerCore.h"

class QEL2ManagerCore : public QELManagerCore {
 public:
  /// The length of the last-write stamp that leads each collected entry.
  static constexpr std::size_t kStampLength = 14;

  /// Documents ("qel") only.
  QEL2ManagerCore(const char* directories, const char* backupDirectories, const char* systemPath,
                  const char* userCode);

  /// QELManagerCore's test, and the document is a reply of kind 1, 2 or 3.
  bool AcceptDocument(QELFileData& document) override;

 protected:
  /// The file's last-write stamp "%4d%2d%2d%2d%2d%2d" before the mark and the text: files
  /// with equal titles but different stamps are all listed.
  std::string CollectedEntry(const char* directory, const std::string& fileName) override;
  /// Last stamp first, the stamps cut off.
  std::vector<std::string> ListTexts(std::vector<std::string> collected) override;
};
