// The files an upload hands to the outside send program: one part file per document
// ("<n>.cis", n counting the documents of the run from 0), cut into 8192-byte pieces
// "<n>-<i>.cis" when larger, and the list file naming them (CR LF lines, the first the
// number of lines after it; then per file its path and its label line).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class UploadParts {
 public:
  static constexpr std::size_t kPieceSize = 8192;

  /// Parts go into `directory`, the run's own directory.
  explicit UploadParts(std::string directory);

  /// Where the next document's part file is to be written; n increases.
  std::string NextPartPath();
  /// The part file written at `path` becomes its pieces when larger than a piece (the
  /// whole file is then deleted); each piece gets the label, followed by " i/k" when there
  /// are several. False, with the error pending and this document's pieces deleted, when a
  /// piece cannot be written.
  [[nodiscard]] bool AddSplit(const std::string& path, const std::string& label);
  /// The file as it stands, with its label.
  void Add(const std::string& path, const std::string& label);

  /// The label of an entry in the document upload's list ("1" and the entry).
  static std::string DocumentLabel(const std::string& entry) { return "1" + entry; }
  /// The label of a reply in the reply upload's list: "1" for kind 1, else "2", and the entry.
  static std::string ReplyLabel(int kind, const std::string& entry) {
    return (kind == 1 ? "1" : "2") + entry;
  }

  /// The list lines, the count first.
  std::vector<std::string> ListLines() const;
  /// Writes the list as `name` in the directory; its path goes to `listPath`. False with the
  /// error pending.
  [[nodiscard]] bool WriteList(const char* name, std::string& listPath) const;
  /// Deletes every file listed so far.
  void DeleteFiles();
  std::size_t FileCount() const { return files.size(); }

 private:
  std::string directory;
  int next = 0;
  /// Path and label of each listed file.
  std::vector<std::pair<std::string, std::string>> files;
};
