// Bringing back and removing the backup copies that the editors leave beside documents and
// forms, found by their titles. The questions and warnings go through the caller's prompts,
// so that the backup manager's dialog and the tests answer them alike.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

/// Which backups: the timed ones written while editing, or those kept at saving.
enum class BackupKind { Timed, AtSaving };

/// One side of the manager: documents or forms, with the selected backups' titles.
struct BackupSide {
  bool forms = false;
  std::string directories;  ///< the ';'-separated directory list
  std::vector<std::string> titles;
};

struct BackupPrompts {
  /// An OK/Cancel question; true for OK.
  std::function<bool(const char* text)> askOkCancel;
  /// A warning with an OK button.
  std::function<void(const char* text)> warn;
  /// Whether the file loads as a document (or a form); null loads it through the document
  /// objects.
  std::function<bool(const char* path, bool form)> loads;
};

/// The backup file pattern of a kind for documents or forms ("*.QE@", "*.ZV#", ...).
const char* BackupPattern(BackupKind kind, bool forms);

/// Where a backup is brought back to.
struct BackupTarget {
  enum Kind {
    New,        ///< no file there yet
    SameTitle,  ///< the document (or form) that bears the backup's title
    OtherFile,  ///< a file of the backup's base name that bears another title
  };
  std::string path;
  Kind kind = New;
};

/// The file a backup is brought back onto: the document (or form) of the directories that
/// bears the backup's title, else the backup's base name with ".QEL" (".QRN") beside it.
/// False when the path is too long.
bool BackupRestoreTarget(const BackupSide& side, const char* backupPath, const char* title,
                         BackupTarget& target);

/// Brings back each selected backup of the sides in turn: an existing target is replaced
/// only after the overwrite question is answered with OK; a backup that does not load, or
/// whose copy fails, is reported and kept; a copied backup is removed. Ends with the
/// completion message when any was brought back; returns how many were.
int RestoreBackups(BackupKind kind, std::span<const BackupSide> sides,
                   const BackupPrompts& prompts);

/// Asks once, then removes each selected backup of the sides; returns how many went.
int DeleteBackups(BackupKind kind, std::span<const BackupSide> sides, const BackupPrompts& prompts);
