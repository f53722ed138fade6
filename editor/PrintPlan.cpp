// The pages, passes and file names of a print run.
#include "editor/PrintPlan.h"

#include <algorithm>

#include "base/PathName.h"
#include "base/StringUtil.h"
#include "editor/PrintRunState.h"

namespace {

// Pages count from 1 and must lie within the list. A stored count below 1 is taken as one sheet,
// so the walks over the pages always advance.
int SheetsOf(const std::vector<int>& sheetsOfPage, int page) {
  return std::max(1, sheetsOfPage[static_cast<std::size_t>(page - 1)]);
}

/// The page that holds `sheet`, with its first sheet; the last page when none does.
PlannedPage PageHolding(const std::vector<int>& sheetsOfPage, int sheet) {
  const int pages = static_cast<int>(sheetsOfPage.size());
  int first = 1;
  for (int page = 1; page <= pages; ++page) {
    const int next = first + SheetsOf(sheetsOfPage, page);
    // With pages of 1, 3 and 2 sheets, the first sheets are 1, 2 and 5: sheet 4 gives page 2 with
    // first sheet 2, and sheet 9 falls to page 3 with first sheet 5.
    if (sheet < next || page == pages) return {page, first};
    first = next;
  }
  return {0, 0};
}

bool SkippedByParity(int selection, int sheets, int sheet) {
  // A page of several sheets covers both odd and even ones, so it is kept under either selection.
  if (sheets != 1) return false;
  if (selection == PrintRunState::kOddSheets) return sheet % 2 == 0;
  if (selection == PrintRunState::kEvenSheets) return sheet % 2 != 0;
  return false;
}

/// The path before its file name (with the separator), the name's base and its extension.
void SplitOutputPath(const std::string& path, std::string& prefix, std::string& base,
                     std::string& extension) {
  const std::string name = PathFileName(path);
  // This relies on the file name being the tail of the path.
  prefix = path.substr(0, path.size() - name.size());
  char stem[PathSize] = {};
  char appendix[PathSize] = {};
  DepartFilenameAppendix(name.c_str(), stem, appendix);
  base = stem;
  extension = appendix;
}

std::string WithExtension(std::string name, const std::string& extension) {
  if (!extension.empty()) name.append(".").append(extension);
  return name;
}

}  // namespace

SheetRange ClampSheetRange(int from, int to, int sheetCount) {
  SheetRange range;
  range.from = std::max(1, from);
  range.to = to;
  range.storedTo = to;
  // An end at or past the last sheet is stored as -1, meaning open. Of 12 sheets, 0 to 20 becomes
  // 1 to 12; 15 to 20 becomes 15 to 12 and is not valid.
  if (to < 1 || to >= sheetCount) {
    range.to = sheetCount;
    range.storedTo = -1;
  }
  range.valid = range.to >= range.from;
  return range;
}

// The sheet counter starts at the first sheet of the page that holds the first sheet asked
// for, so that a range beginning inside a page of several sheets still counts each later
// page by its own sheets.
PrintPlan MakePrintPlan(const std::vector<int>& sheetsOfPage, const PrintRunState& run, int copies,
                        bool autoDispatch) {
  PrintPlan plan;
  copies = std::max(1, copies);
  if (run.IsImageOutput()) {
    copies = 1;
  }
  // The copies are made either by the device or by repeating the pass, so they are not multiplied
  // twice: 3 copies are 3 by 1, or 1 by 3 with automatic dispatch.
  plan.deviceCopies = autoDispatch ? 1 : copies;
  plan.passes = autoDispatch ? copies : 1;
  if (sheetsOfPage.empty()) return plan;
  int total = 0;
  for (std::size_t i = 0; i < sheetsOfPage.size(); ++i)
    total += SheetsOf(sheetsOfPage, static_cast<int>(i) + 1);
  const int from = std::max(1, run.fromSheet);
  // A negative end means the last sheet, but 0 does not: it lies below the start and leaves the
  // plan without pages.
  const int to = run.toSheet < 0 || run.toSheet > total ? total : run.toSheet;
  if (to < from) return plan;
  const int pages = static_cast<int>(sheetsOfPage.size());
  if (run.backToFront) {
    // The walk goes on while the page's last sheet is still in the range. For sheets 3 to 5 of
    // pages with 1, 3 and 2 sheets, it plans page 3 at sheet 5, then page 2 at sheet 2, and stops
    // at page 1.
    for (PlannedPage at = PageHolding(sheetsOfPage, to);
         at.page >= 1 && at.sheet + SheetsOf(sheetsOfPage, at.page) > from;) {
      if (!SkippedByParity(run.pageSelection, SheetsOf(sheetsOfPage, at.page), at.sheet))
        plan.pages.push_back(at);
      // The page steps back before the subtraction, because the earlier page's own count leads to
      // its first sheet. Leaving at page 0 keeps SheetsOf within the list.
      if (--at.page < 1) break;
      at.sheet -= SheetsOf(sheetsOfPage, at.page);
    }
  } else {
    for (PlannedPage at = PageHolding(sheetsOfPage, from); at.page <= pages && at.sheet <= to;) {
      if (!SkippedByParity(run.pageSelection, SheetsOf(sheetsOfPage, at.page), at.sheet))
        plan.pages.push_back(at);
      // Going forward, the current page's count is added before the page number moves on.
      at.sheet += SheetsOf(sheetsOfPage, at.page);
      ++at.page;
    }
  }
  return plan;
}

std::string PageImagePath(const std::string& outputPath, int recipient, int image) {
  std::string prefix, base, extension;
  SplitOutputPath(outputPath, prefix, base, extension);
  // For "letter.tif", recipient 3 and image 2 give "letter3-2.tif" in the same directory.
  return prefix +
         WithExtension(base + std::to_string(recipient) + "-" + std::to_string(image), extension);
}

std::string ListImagePath(const std::string& outputPath, const std::string& mark, int page) {
  std::string prefix, base, extension;
  SplitOutputPath(outputPath, prefix, base, extension);
  std::string name = base + mark;
  // The first page carries only the mark; numbers start with "-2".
  if (page > 1) name += '-' + std::to_string(page);
  return prefix + WithExtension(name, extension);
}

std::string RecipientFileName(const std::string& outputPath, int recipient) {
  std::string prefix, base, extension;
  SplitOutputPath(outputPath, prefix, base, extension);
  // The directory is left out here, unlike in the image paths.
  return WithExtension(base + std::to_string(recipient), extension);
}

std::string RecipientTitle(const std::string& internalName, int recipient) {
  constexpr int kTitleRoom = 80;  // 79 bytes and the terminator
  const std::string number = std::to_string(recipient);
  char cut[kTitleRoom] = {};
  // The name gives way to the number, which is never cut: for recipient 12 the room is 78, so 77
  // bytes of name and 2 digits make 79.
  StrCopyBounded(internalName.c_str(), cut, kTitleRoom - static_cast<int>(number.size()));
  return cut + number;
}
