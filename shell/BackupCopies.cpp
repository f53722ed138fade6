// Restoring and deleting backup copies by title.
#include "shell/BackupCopies.h"

#include <cstdio>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"

namespace {

// A message with the title in place of its one "%s".
std::string Filled(const char* format, const char* title) {
  char text[512];
  std::snprintf(text, sizeof text, format, title);
  return text;
}

bool LoadsThroughDocument(const char* path, bool form) {
  if (form) {
    QRNFileData scratch;
    return scratch.Load(path);
  }
  QELFileData scratch;
  return scratch.Load(path, false);
}

bool Loads(const BackupPrompts& prompts, const char* path, bool form) {
  const bool loaded = prompts.loads ? prompts.loads(path, form) : LoadsThroughDocument(path, form);
  ClearError();  // the warning below says what went wrong
  return loaded;
}

// The backup of the title in the side's directories; empty when none bears it.
std::string FindBackup(BackupKind kind, const BackupSide& side, const char* title) {
  char name[PathSize];
  char directory[PathSize];
  char path[PathSize];
  if (!FindDocumentByTitle(side.directories.c_str(), BackupPattern(kind, side.forms), title, name,
                           directory) ||
      !JoinPath(directory, name, path))
    return {};
  return path;
}

// Removes a handled backup; true when it counts as done.
bool RemoveBackup(const std::string& backup, const char* title, const BackupPrompts& prompts) {
  if (RemoveFile(backup.c_str(), true)) return true;
  ClearError();
  return prompts.askOkCancel(Filled("無法刪除檔案：<%s>\n是否繼續？", title).c_str());
}

bool RestoreOne(BackupKind kind, const BackupSide& side, const char* title,
                const BackupPrompts& prompts) {
  const std::string backup = FindBackup(kind, side, title);
  if (backup.empty()) return false;  // gone since the list was filled
  BackupTarget target;
  if (!BackupRestoreTarget(side, backup.c_str(), title, target)) return false;
  // The question names what would be lost: the file replaced and the title it holds, the
  // backup's own or another.
  if (target.kind != BackupTarget::New &&
      !prompts.askOkCancel(ReplaceQuestionText(target.path).c_str()))
    return false;
  if (!Loads(prompts, backup.c_str(), side.forms)) {
    prompts.warn(Filled("文件<%s>的資料內容有誤", title).c_str());
    return false;
  }
  if (!CopyFileTo(backup.c_str(), target.path.c_str())) {
    ClearError();
    prompts.warn(Filled("無法拷貝檔案：\n%s", title).c_str());
    return false;
  }
  return RemoveBackup(backup, title, prompts);
}

}  // namespace

const char* BackupPattern(BackupKind kind, bool forms) {
  if (kind == BackupKind::Timed) return forms ? "*.ZV@" : "*.QE@";
  return forms ? "*.ZV#" : "*.QE#";
}

bool BackupRestoreTarget(const BackupSide& side, const char* backupPath, const char* title,
                         BackupTarget& target) {
  const char* pattern = side.forms ? "*.QRN" : "*.QEL";
  char name[PathSize];
  char directory[PathSize];
  char path[PathSize];
  if (FindDocumentByTitle(side.directories.c_str(), pattern, title, name, directory)) {
    if (!JoinPath(directory, name, path)) return false;
    target = {path, BackupTarget::SameTitle};
    return true;
  }
  char base[PathSize];
  DepartPathFilename(backupPath, directory, name);
  DepartFilenameAppendix(name, base, nullptr);
  const std::string restored = std::string(base) + (side.forms ? ".QRN" : ".QEL");
  if (!JoinPath(directory, restored.c_str(), path)) return false;
  target = {path, FileExists(path) ? BackupTarget::OtherFile : BackupTarget::New};
  return true;
}

int RestoreBackups(BackupKind kind, std::span<const BackupSide> sides,
                   const BackupPrompts& prompts) {
  int done = 0;
  for (const BackupSide& side : sides) {
    for (const std::string& title : side.titles) {
      if (RestoreOne(kind, side, title.c_str(), prompts)) ++done;
    }
  }
  if (done > 0) prompts.warn("選定的檔案已取回完畢");
  return done;
}

int DeleteBackups(BackupKind kind, std::span<const BackupSide> sides,
                  const BackupPrompts& prompts) {
  if (!prompts.askOkCancel("確定刪除所有選擇之備份檔")) return 0;
  int done = 0;
  for (const BackupSide& side : sides) {
    for (const std::string& title : side.titles) {
      const std::string backup = FindBackup(kind, side, title.c_str());
      if (!backup.empty() && RemoveBackup(backup, title.c_str(), prompts)) ++done;
    }
  }
  if (done > 0) prompts.warn("選定的檔案已刪除完畢");
  return done;
}
