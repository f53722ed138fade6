// The labels of a document's inserted papers, one per page that is printed on a paper of its
// own: "第<page>頁 " and the paper's name. The paper list makes them, the inserted-paper
// dialog edits them as texts, and the view reads each back into a page and a name.
#pragma once

#include <string>
#include <string_view>

/// One inserted paper read back from its label.
struct InsertedPaper {
  int page = 0;      ///< 0 when the label names no page an int can hold
  std::string name;  ///< empty when the label has no blank
};

/// The label of the paper `name` for page `page`.
std::string InsertedPaperLabel(int page, std::string_view name);

/// The page is the decimal number after the label's first character (two bytes), the name
/// the text after the first blank.
InsertedPaper ReadInsertedPaperLabel(std::string_view label);
