// The date and time stamps the document program fills into the empty fields of those names
// when it opens a document: fields of the program's making, which a paper may show, that
// every document opened there carries, not text the clerk wrote.
#pragma once

#include <span>

struct StampField {
  const char* name;
  bool date;  ///< the date (FormatToday), else the time (FormatTimeNow)
  int style;  ///< the style handed to that format
};

/// 西式系統日期, 中式系統日期, 西式系統時間 and 中式系統時間.
std::span<const StampField> StampFields();

bool IsStampField(const char* name);
