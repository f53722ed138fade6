// The names of the document kinds and forms of the XML exchange file as names of test cases: the
// kinds are Chinese, and GoogleTest takes only ASCII letters, digits and '_'.
#pragma once

#include <string>
#include <string_view>
#include <utility>

/// The English name of an XML document kind ("令" is "Order"); the kind itself when unknown.
inline std::string KindCaseName(std::string_view kind) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"令", "Order"},
      {"函", "Letter"},
      {"公告", "Announcement"},
      {"開會通知單", "MeetingNotice"},
      {"簽", "Memo"},
      {"機關檔案分類表傳輸格式", "FileClassification"},
      {"稿", "Draft"},
      {"其他", "Other"},
      {"簽稿會核單", "ReviewSheet"},
      {"會銜公文會辦單", "JointIssueSheet"},
      {"書本式分類目錄", "BookCatalogue"},
      {"檔案目次表", "FileIndex"},
      {"公文時效統計", "TimelinessStatistics"},
  };
  for (const auto& [chinese, english] : kNames)
    if (chinese == kind) return std::string(english);
  return std::string(kind);
}
