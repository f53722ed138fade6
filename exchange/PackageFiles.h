// The files a run of exports writes as one package (rosters, exchange files, lists) and the
// attachment copies its exports make: removed again when the run cannot finish, so that a
// package is written whole or not at all.
#pragma once

#include <string>
#include <vector>

#include "exchange/XmlExportState.h"

class PackageFiles {
 public:
  void Wrote(const std::string& path) { written.push_back(path); }
  /// The files written, in the order they were written.
  const std::vector<std::string>& Written() const { return written; }
  /// Removes every file written and every copy made, and forgets them.
  void RemoveAll();

  /// Active for the whole package: every export reuses the attachment copies of the one
  /// before it, and the list names them.
  XmlExportState copies;

 private:
  std::vector<std::string> written;
};
