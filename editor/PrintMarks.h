// The marks only printed copies carry: the page number, the copy-class stamp and the two
// file-name marks. Their texts, and the rectangles they take on a paper without a frame of
// their own, in page units (0.1 mm) measured from the paper's content bounds.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/DrawTypes.h"

/// The page number printed on a sheet: sheet + first - 1; 0 (nothing printed) for style 0
/// or a number that is not above 0.
int PrintedPageNumber(int style, int sheet, int firstPageNumber);

/// Where a page number goes without a "頁碼" frame: Chinese-numeral styles upright beside
/// the content's lower left corner, the others in a strip 800 wide centred under it.
platform::Rect PageNumberRect(int style, const platform::Rect& content);

/// The holders a print pass that hands out copies by name prints for: the head of each name
/// list, empty once the list is used up. The run takes a holder off its list after its copy
/// has printed, so that drawing page 1 (which may not be printed at all) uses up nothing.
struct StampHolders {
  bool firstListEmpty = true;  ///< the pass's first name list has no name left
  std::string copyHolder;      ///< the copy holder (抄件) printed for
  std::string fileHolder;      ///< the file holder (存卷) printed for
};

/// The copy-class stamp of page 1 for stamp kind `kind` (0 none) and the pass's copy class
/// (0 principal, 2 secondary, 5 and above extra copies, 6 and 7 by name list). The named
/// kinds name the holder printed for. Empty when nothing is stamped.
std::string CopyClassStampText(int kind, int copyClass, const StampHolders& holders);

/// Where the stamp goes without a "正副本" frame: an upright strip inside the content's
/// right edge.
platform::Rect CopyClassStampRect(const platform::Rect& content);

/// Size of the stamp's character `index` (counted in characters): the first two are large,
/// the third keeps the frame's size (0), the rest are small.
int CopyClassStampCharacterSize(int index);

/// What the first file-name mark may say about its document.
struct FileMarkSource {
  std::string_view fieldText;    ///< the "內定文案卷檔名" field, used first when not empty
  std::string_view path;         ///< the document path; empty when never saved
  std::string_view title;        ///< the view's title text
  std::string_view issueNumber;  ///< the issue number of "發文字號", for style 2
  bool printNamePath = true;     ///< with the directory
  bool printExternName = false;  ///< with the extension
};

/// The text of the first file-name mark for `style` (1 name, 2 issue number, 3 base name).
std::string FileMarkText(int style, const FileMarkSource& source);

/// Where the first mark goes without a frame: style 1 from the content's lower left corner
/// to the page's edge, other styles a 750 x 120 box at that corner.
platform::Rect FileMarkRect(int style, const platform::Rect& content, int pageWidth,
                            int pageHeight);

/// Where the second mark goes without a frame: style 1 from the page's left edge under the
/// content, other styles a 500 x 140 box ending inside the content's right edge.
platform::Rect SecondFileMarkRect(int style, const platform::Rect& content, int pageHeight);

/// Where a distribution list's caption goes without a frame of its own: an upright strip
/// across the content's right edge.
platform::Rect DistributionCaptionRect(const platform::Rect& content);
