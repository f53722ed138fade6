// The pages of content of a document, in ascending page order, owned by the list.
#pragma once

#include <cstdint>

#include "base/LinkList.h"

class BaseFileIO;
class DocData;
class FontData;
class TableFrame;
struct ContentVersions;

class DocDataList : public LinkList {
 public:
  /// Owning: the pages are deleted with the list.
  DocDataList() : LinkList(true) {}

  DocData* FirstPage();
  DocData* NextPage(DocData* page);

  /// The first page of that number, or null.
  DocData* Find(int page);
  /// The page of that number, made when missing (null with error 1 when it cannot be).
  /// Making one first deletes every page without content: a pointer to an empty page taken
  /// earlier does not survive a Get that makes a page.
  DocData* Get(int page);
  /// Deletes every page without content.
  void DropEmpty();
  /// The highest number of a page with content; 0 when none has any.
  int GetLastPage();

  /// The pages with content: an int32 count, then each whole page's record.
  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// Deletes all pages, then reads an int32 count and that many page records. On a failure
  /// (error 1 unless a reader posted its own) the pages read before stay.
  [[nodiscard]] bool Read(BaseFileIO& stream, int chineseFontCount,
                          const std::uint32_t* chineseFontMap, int englishFontCount,
                          const std::uint32_t* englishFontMap, const ContentVersions& versions,
                          bool paste);
  /// Copies of the other's pages in place of these; empty (error 1) on a failure.
  [[nodiscard]] bool CopyFrom(DocDataList& other, FontData* fonts);

  // Every page.
  void AfterLoad(FontData* fonts);
  std::int32_t CountTextWords();
  /// Each true when any page changed.
  bool ConvertTexts(int kind);
  bool ConvertTextPunctuation();
  bool ConvertTextSpecialCodes(int from, int to);
  void ClearTextSelections();
  /// Every page but the given one lets its images, cell texts and figure texts drop the
  /// bitmaps they hold, writing them out first with writeFirst.
  void ReleaseBitmapsExcept(bool writeFirst, int page);
  void RemoveEmptyCells(TableFrame* except);

 private:
  /// The fewest bytes a page record takes.
  static constexpr std::int32_t kSmallestPage = 12;
};
