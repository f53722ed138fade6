// The record of one run: where the system lives, who is signed in, and what an outside
// caller asked for through the command line or a batch request.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "base/StringList.h"

class StaticInfo {
 public:
  /// Commands 1100 to 2199 have a bit each in the menu-control mask.
  static constexpr int kFirstMaskedCommand = 1100;
  static constexpr int kMaskedCommands = 1100;

  /// Every text empty, no command masked, the numbers and flags at their defaults.
  StaticInfo();
  StaticInfo(const StaticInfo&) = delete;
  StaticInfo& operator=(const StaticInfo&) = delete;

  // Buffer widths of the texts (terminator included): a value stored from a request is cut
  // to one byte less, on a character boundary.
  static constexpr int kPathWidth = 256;
  static constexpr int kNameWidth = 80;
  static constexpr int kLtdNameWidth = 81;
  static constexpr int kCodeWidth = 20;
  static constexpr int kDateWidth = 10;
  static constexpr int kIssueWordWidth = 21;
  static constexpr int kIssueWords = 6;

  // The user and system part, filled by the sign-in or from the system information.
  std::string SystemPath;
  std::string LtdName;
  std::string LtdId;
  std::string LtdAddress;
  std::int32_t UserIndex = 0;
  std::string OutsideUnitId;
  std::string UserUnit;
  std::string UserId;
  std::string UserName;
  std::string UserDate;  ///< the user code stamped on documents and forms
  std::string BackupDirectory;
  std::string DictionaryDirectory;
  std::string DictionaryName;
  std::string DictionaryBackupDirectory;
  std::string TypingRoomDirectory;
  std::string IssueWords[kIssueWords];
  std::bitset<kMaskedCommands> MenuControl;  ///< bit n set: command 1100 + n is disabled

  // The request part, filled by the command line and the batch request.
  std::int32_t InFormat = 0;
  std::string InFile;
  std::string Title;
  std::int32_t OutFormat = 0;
  std::string OutFile;
  std::string DefFrame;
  std::string DefFrameData;
  std::string ParameterFile;
  std::int32_t CopyNo = 1;
  std::int32_t PageIndex = 1;
  std::int32_t PageType = 0;
  std::int32_t PrintOutputType = 0;
  std::int32_t PrintFileType = 0;
  std::string PrintFileName;
  std::int32_t ImageDpi = 120;
  std::string IniData;
  std::string QelName;
  std::string DocSno;
  bool SgmlText = true;
  bool PrintTable = true;
  std::int32_t SignImageNo = 0;
  StringList SignImages;  ///< "KEY=value" lines of the SIGN_IMAGE keys, in the order read
  std::string TxtXmlTab;
  /// FILE_LIST: the file that names the files an electronic dispatch made for the caller.
  std::string FileList;
  std::string TopPaperString;
  std::int32_t StartPage = 1;
  std::int32_t EndPage = -1;
  std::string DocName;
  std::string UsePaper;
  std::int32_t PrintDocName = 0;
  std::int32_t PrintDocSno = 0;
  std::int32_t PrintProcess = 0;
  bool Preload = false;
  // The preview program's: the print-date type its view marks pages with (1 to 19 print the
  // date) and the two bars an outside caller names.
  std::int32_t DateType = -1;
  std::string StartBar;
  std::string EndBar;
  // Read from a request and kept, though nothing acts on them yet.
  std::string PrinterName;
  bool TransFontNote = false;
  bool BackgroundPrint = false;
};

/// Stores the value cut to width - 1 bytes on a character boundary (a null value as empty).
void StoreBounded(std::string& field, const char* value, int width);
