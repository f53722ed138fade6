// The form file manager without its window: the file manager's list and operations on the
// forms ("qrn", "表格") of the form directories, and the shift of a form's content.
#pragma once

#include <functional>
#include <string>

#include "shell/FileManagerCore.h"

class QRNFileData;

class QRNManagerCore : public FileManagerCore {
 public:
  /// 調整: the entry shifted and the shift right and down in document units, changed in
  /// place; false skips the form.
  using AskShift = std::function<bool(const std::string& entry, int& dx, int& dy)>;

  /// The fields a form's conditions offer: its header holds all a condition tests.
  static constexpr int kFieldCount = 5;
  static const char* const kFields[kFieldCount];

  /// The generations kept are [ZVTABLE] UndeleteFileNo.
  QRNManagerCore(const char* directories, const char* backupDirectories, const char* userCode);

  QRNFileData& GetScratch();

  /// 調整: each form's whole content moved by the shift asked for (no password check), written
  /// through the file-replacing save; a zero shift or a cancel leaves the form alone.
  void Shift(const Selection& selected, const AskShift& ask);

 private:
  void ShiftOne(const std::string& entry, const AskShift& ask);
};
