// The two texts a mail of documents is handed as: the files' full paths and their titles,
// each list joined with LF. Built whole: only the number of files is limited.
#pragma once

#include <string>
#include <vector>

struct MapiDocumentTexts {
  static constexpr std::size_t kMaxFiles = 128;

  std::string paths;
  std::string titles;

  /// False, building nothing, for more than kMaxFiles files ("最多一次只能傳送128個檔案").
  [[nodiscard]] bool Build(const std::vector<std::string>& filePaths,
                           const std::vector<std::string>& fileTitles);
};
