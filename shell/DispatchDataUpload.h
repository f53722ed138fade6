// The dispatch-data upload of the document file manager without its window: for each
// selected document the XML exchange file into the share and the transfer-information list
// "<issue number>.lst" into the run's own directory, then one FTP run that deletes and puts
// the lists on the server.
//
// Each upload works in a new run folder of its own under the private temporary directory,
// which stays until the program ends (platform/RunFolder.h).
// A document is skipped, with its message, when it cannot be loaded, has no XML form, holds
// multi-line layout, has an issue number that could name a file elsewhere or add an FTP
// command, or has a date that does not read; a skipped document leaves no list and no
// command behind.
#pragma once

#include <string>
#include <vector>

#include "shell/FtpUpload.h"
#include "shell/RecipientDirectory.h"

class QELFileData;

class DispatchDataUpload {
 public:
  /// The upload's working files go into `runDirectory`; documents load into `scratch`.
  DispatchDataUpload(QELFileData& scratch, std::string runDirectory);

  /// A new run folder for one upload under the temporary directory, held until the program
  /// ends; empty, with the error pending, when none can be made.
  static std::string MakeRunDirectory();

  /// One document: loaded from `path`, named by `entry` in the messages. Its XML file goes
  /// into `userPath` when `userPathExists`. False when the document was skipped.
  bool WriteTransferInfo(const char* path, const std::string& entry, bool userPathExists,
                         const char* userPath);

  /// The recipients of the eleven recipient fields, in field order ("受文機關" left out with
  /// `skipReceiver`).
  static std::vector<RecipientRecord> CollectRecipients(QELFileData& document, bool skipReceiver);
  /// The lines of the list in order; false, with the lines up to the date, when the date
  /// field does not read as a full date.
  static bool TransferLines(QELFileData& document, const std::vector<RecipientRecord>& records,
                            std::vector<std::string>& lines);
  /// The four recipient sections.
  static void WriteRecipientLines(QELFileData& document, std::vector<std::string>& lines,
                                  const std::vector<RecipientRecord>& records, bool attachments,
                                  int category);

  /// "del <list>" and "put <list>" of each document, in order.
  const std::vector<std::string>& GetCommands() const { return commands; }
  /// The list files to delete after the run.
  const std::vector<std::string>& GetTempFiles() const { return tempFiles; }
  /// The issue number of the last document loaded, its final blanks removed.
  const std::string& GetLastIssueNumber() const { return lastIssueNumber; }
  const std::string& GetRunDirectory() const { return runDirectory; }

  /// Runs the client on the commands gathered; the list files are deleted afterwards.
  FtpUpload::Result Upload(const FtpSettings& settings);

 private:
  bool CheckDocument(const std::string& entry);
  bool TakeSentList(const std::string& number, const std::string& listName);
  void AddList(const std::string& listName);

  QELFileData& scratch;
  std::string runDirectory;
  std::vector<std::string> commands;
  std::vector<std::string> tempFiles;
  std::string lastIssueNumber;
};
