// What the print-and-dispatch routine tells the document view's drawing about the pass it
// runs: whether it lays pages out or prints them, the page being printed, the copy class of
// the pass with its name lists, and the caption of a distribution list it prints. The view
// reads it in Draw; outside a run it stays as built here and the view draws for the screen.
#pragma once

#include <string>

#include "editor/PrintMarks.h"

struct PrintPass {
  /// The routine lays the pages out for print: the current page is drawn clipped to the
  /// paper's printable area, as a printer would show it.
  bool layingOut = false;
  /// The page being printed, from 1; 0 prints the current page.
  int page = 0;
  /// The last page is printed on the document's last paper.
  bool lastPaperForLastPage = false;
  /// The sheets of the whole print, for page numbers that name the total.
  int totalSheets = 0;
  /// 0 principal recipients, 2 secondary recipients, 5 and above extra copies, 6 and 7 copies
  /// handed out by the name lists.
  int copyClass = 0;
  StampHolders holders;
  /// The second file-name mark: 0 none, 1 as text across the page, others as a short box.
  int secondFileMarkStyle = 0;
  /// A distribution list printed instead of the document draws its caption on page 1 when
  /// asked, or when a caption text is given (an empty text gives the standard one).
  bool distributionCaption = false;
  std::string distributionCaptionText;
};
