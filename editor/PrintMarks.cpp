/*
 * Works out what the printed marks say and where they go on a paper that has no frame for them.
 * Each function depends on its arguments alone, so the marks can be computed in any order. Texts
 * and rectangles are chosen separately, and an empty text or a page number of 0 is how a caller
 * learns that a mark is not drawn. The rectangles are fixed offsets from the content bounds, with
 * y growing downwards.
 */
#include "editor/PrintMarks.h"

#include "base/ChineseNumber.h"
#include "base/PathName.h"
#include "editor/DocumentCaption.h"

int PrintedPageNumber(int style, int sheet, int firstPageNumber) {
  if (style == 0) return 0;
  // With a first number of -1, sheet 2 gives 0 and stays blank, while sheet 3 is numbered 1.
  const int number = sheet + firstPageNumber - 1;
  return number > 0 ? number : 0;
}

platform::Rect PageNumberRect(int style, const platform::Rect& content) {
  if (IsChinesePageNumberStyle(style)) {
    return {content.left - 130, content.bottom - 810, content.left - 30, content.bottom - 10};
  }
  const int middle = (content.left + content.right) / 2;
  return {middle - 400, content.bottom + 30, middle + 400, content.bottom + 130};
}

namespace {

// The holder after its label; empty when the list is used up.
std::string HolderStamp(const char* label, const std::string& holder) {
  // Without this test a used-up list would stamp the bare label.
  return holder.empty() ? std::string() : label + holder;
}

std::string NamedStamp(int kind, int copyClass, const StampHolders& holders) {
  // While the first list still has names, the named kinds stamp nothing, whatever the copy class.
  // After that, class 6 names the copy holder under both kinds, but class 7 is stamped only under
  // kind 7.
  if (!holders.firstListEmpty) return {};
  if (copyClass == 6) return HolderStamp("抄本：", holders.copyHolder);
  if (copyClass == 7 && kind == 7) return HolderStamp("存卷：", holders.fileHolder);
  return {};
}

}  // namespace

std::string CopyClassStampText(int kind, int copyClass, const StampHolders& holders) {
  switch (kind) {
    case 1:
    case 4:
      // Classes 1, 3 and 4 get no stamp under these kinds, whereas kinds 2 and 3 stamp every
      // class.
      if (copyClass == 0) return "正本";
      if (copyClass == 2) return "副本";
      return copyClass >= 5 ? "抄本" : "";
    case 2:
      return copyClass < 5 ? "正本" : "抄本";
    case 3:
      return copyClass < 5 ? "副本" : "抄本";
    case 5:
      return "抄本";
    case 6:
    case 7:
      return NamedStamp(kind, copyClass, holders);
    default:
      return {};
  }
}

platform::Rect CopyClassStampRect(const platform::Rect& content) {
  return {content.right - 600, content.top + 300, content.right - 200, content.top + 1800};
}

int CopyClassStampCharacterSize(int index) {
  // In "抄本：" followed by a name, the first two characters get 150, the colon 0 and the name 80.
  if (index < 2) return 150;
  return index == 2 ? 0 : 80;
}

namespace {

// The file name without its extension: up to the last '.' of the name part.
std::string BaseName(std::string_view path) {
  // The directory is removed first so that a dot in a folder name is not taken for the
  // extension's. "a.b.doc" gives "a.b", and a name without a dot stays whole.
  std::string name = PathFileName(path);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::string NameMark(const FileMarkSource& source) {
  // A document never saved has no path, so this branch gives an empty mark; the branch below falls
  // back to the title.
  if (source.printExternName) {
    if (source.printNamePath || source.path.empty()) return std::string(source.path);
    return PathFileName(source.path);
  }
  if (source.printNamePath && !source.path.empty()) {
    return JoinedPath(DocumentDirectory(source.path), source.title);
  }
  return std::string(source.title);
}

}  // namespace

std::string FileMarkText(int style, const FileMarkSource& source) {
  // Style 0 is tested before the field text, so a filled field cannot bring back a mark that is
  // switched off. For other styles, even unknown ones, the field wins.
  if (style == 0) return {};
  if (!source.fieldText.empty()) return std::string(source.fieldText);
  switch (style) {
    case 1:
      return NameMark(source);
    case 2:
      return std::string(source.issueNumber);
    case 3:
      return BaseName(source.path);
    default:
      return {};
  }
}

platform::Rect FileMarkRect(int style, const platform::Rect& content, int pageWidth,
                            int pageHeight) {
  const int left = content.left + 10;
  const int top = content.bottom + 20;
  if (style == 1) return {left, top, pageWidth - 50, pageHeight};
  return {left, top, left + 750, top + 120};
}

platform::Rect SecondFileMarkRect(int style, const platform::Rect& content, int pageHeight) {
  const int right = content.right - 10;
  const int top = content.bottom + 20;
  if (style == 1) return {0, top, right, pageHeight};
  return {right - 500, top, right, top + 140};
}

platform::Rect DistributionCaptionRect(const platform::Rect& content) {
  // The strip is 150 wide, with 50 inside the content and 100 beyond it.
  return {content.right - 50, content.top + 200, content.right + 100, content.top + 1800};
}
