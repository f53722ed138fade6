// The installation of the files the programs ship into a system directory: the exchange
// DTDs and field maps, the hyphenation table, the organisation list, the upload defaults, the
// help page, the basic phrase dictionary into the dictionary directory and the sample papers
// into the paper directory. A file is copied
// where the system directory has none, brought up to date where it still holds the copy an
// earlier installation made, and left alone where the agency has changed it. What was
// installed is recorded in the system directory's list "shipped.lst" (the SHA-256 of each
// copy), which tells a copy still as installed from one the agency changed.
#pragma once

#include <map>
#include <string>
#include <vector>

class ShippedFileInstall {
 public:
  /// The files of `programDirectory` into `systemPath` (both Big5 paths); reads the record
  /// of an earlier installation.
  ShippedFileInstall(const char* programDirectory, const char* systemPath);

  /// The shipped files the system directory holds.
  void InstallSystemFiles();
  /// The basic dictionary into `dictionaryDirectory`, which is made when missing.
  void InstallBasicDictionary(const char* dictionaryDirectory);
  /// The sample papers into the first directory of `paperDirectories` (made when missing),
  /// so that a new installation's first document has a paper to be made on.
  void InstallSamplePapers(const char* paperDirectories);
  /// Writes the record; false (and the record named among the failures) when it could not.
  bool Finish();

  /// The files that could not be installed: the target's path, or the program directory's
  /// name of a shipped file that is missing there.
  const std::vector<std::string>& Failed() const { return failed_; }
  /// The agency's changed files, left as they were.
  const std::vector<std::string>& Kept() const { return kept_; }

 private:
  void Install(const std::string& source, const std::string& target);
  std::string RecordKey(const std::string& target) const;
  std::string RecordPath() const;
  void ReadRecord();

  std::string programDirectory_;
  std::string systemPath_;
  bool sameDirectory_ = false;
  std::map<std::string, std::string> record_;  ///< key → digest of the copy installed
  std::vector<std::string> failed_;
  std::vector<std::string> kept_;
};
