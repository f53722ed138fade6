// The reply-document manager's list.
#include "shell/QEL2ManagerCore.h"

#include <cstdio>

#include "base/FileUtil.h"
#include "base/PathName.h"
#include "docfile/QELFileData.h"

QEL2ManagerCore::QEL2ManagerCore(const char* directories, const char* backupDirectories,
                                 const char* systemPath, const char* userCode)
    : QELManagerCore(directories, backupDirectories, systemPath, userCode, "qel") {}

bool QEL2ManagerCore::AcceptDocument(QELFileData& document) {
  const int kind = document.GetKind();
  return QELManagerCore::AcceptDocument(document) && kind >= 1 && kind <= 3;
}

std::string QEL2ManagerCore::CollectedEntry(const char* directory, const std::string& fileName) {
  std::string entry = QELManagerCore::CollectedEntry(directory, fileName);
  char path[PathSize];
  PackedDate date = 0;
  PackedTime time = 0;
  if (entry.empty() || !JoinPath(directory, fileName.c_str(), path) ||
      !GetFileDateTime(path, date, time))
    return std::string();
  int year, month, day, hour, minute, second, hundredths;
  UnpackDate(date, year, month, day);
  UnpackTime(time, hour, minute, second, hundredths);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%4d%2d%2d%2d%2d%2d", year % 10000, month, day, hour, minute,
                second);
  return std::string(stamp, kStampLength) + entry;
}

std::vector<std::string> QEL2ManagerCore::ListTexts(std::vector<std::string> collected) {
  std::vector<std::string> texts;
  for (auto it = collected.rbegin(); it != collected.rend(); ++it)
    texts.push_back(it->substr(kStampLength));
  return texts;
}
