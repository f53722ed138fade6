#include "docfile/PaperLabels.h"

#include <charconv>
#include <climits>

namespace {

// "第" takes two bytes; the page number follows it.
constexpr std::size_t kPageOffset = 2;

}  // namespace

std::string InsertedPaperLabel(int page, std::string_view name) {
  std::string label = "第";
  label += std::to_string(page);
  label += "頁 ";
  label += name;
  return label;
}

InsertedPaper ReadInsertedPaperLabel(std::string_view label) {
  InsertedPaper paper;
  if (label.size() > kPageOffset) {
    const char* first = label.data() + kPageOffset;
    long long page = 0;
    const auto [end, error] = std::from_chars(first, label.data() + label.size(), page);
    // A number too long for an int names no page: the paper list refuses page 0.
    if (error == std::errc() && end != first && page >= INT_MIN && page <= INT_MAX)
      paper.page = static_cast<int>(page);
  }
  const std::size_t blank = label.find(' ');
  if (blank != std::string_view::npos) paper.name = std::string(label.substr(blank + 1));
  return paper;
}
