// The paper header of a document text file: the lines after a bare "＠" that name the
// template or the papers (by title or by file name inside the paper directory), the paper
// mode and the papers of single pages, up to the first line that begins with an at-sign.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class BaseFileIO;

class TextPaperHeader {
 public:
  /// The most bytes of a header line the reader keeps (longer lines go on as the next line).
  static constexpr int kLineSize = 266;
  /// A page number must fit the int16 the document stores it in.
  static constexpr int kMaxPage = 32767;

  /// Reads header lines from the stream's position up to the first line beginning with "＠"
  /// or "@" (the stream is left at its start) or the end. Lines it does not know, and "第"
  /// lines without a page number of 1..kMaxPage followed by "頁" and a name, are ignored.
  /// False only when the stream cannot be repositioned.
  [[nodiscard]] bool Read(BaseFileIO& stream);
  /// Parses one line into the header; false when the line says nothing to it.
  bool TakeLine(const char* line);

  /// The names are file names inside the paper directory, not titles.
  bool fileNames = false;
  /// The paper directory list, as written.
  std::string directoryList;
  /// The new-document template's title; empty when papers are named instead.
  std::string templateTitle;
  std::string firstPaper;
  std::string continuationPaper;
  std::string lastPaper;
  /// The mode a first-page line set: 0 first/continuation/last, 1 odd/even; -1 when none.
  int mode = -1;
  /// Page number and paper name of each page's own paper, in file order.
  std::vector<std::pair<int, std::string>> pagePapers;
};
