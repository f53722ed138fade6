// The texts of a mail of documents.
#include "shell/MapiDocumentTexts.h"

namespace {

std::string JoinedLines(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "\n") + text;
  return joined;
}

}  // namespace

bool MapiDocumentTexts::Build(const std::vector<std::string>& filePaths,
                              const std::vector<std::string>& fileTitles) {
  if (filePaths.size() > kMaxFiles) return false;
  paths = JoinedLines(filePaths);
  titles = JoinedLines(fileTitles);
  return true;
}
