// The papers of a form: the list's own (default) paper and papers assigned to single pages,
// and the page count the list stores. The list owns its papers.
#pragma once

#include <memory>

#include "base/LinkList.h"
#include "base/Object.h"

class BaseFileIO;
class QRNPaper;

class QRNPaperList : public Object {
 public:
  QRNPaperList() = default;
  QRNPaperList(const QRNPaperList&) = delete;
  QRNPaperList& operator=(const QRNPaperList&) = delete;
  ~QRNPaperList() override;

  /// The page's own paper when one is assigned, else the default paper (null without one).
  virtual QRNPaper* PaperOfPage(int page);

  /// The list takes the paper (null clears).
  void SetDefaultPaper(QRNPaper* paper);
  QRNPaper* GetDefaultPaper() const { return defaultPaper.get(); }
  /// The list takes the paper as the page's own, in place of the page's first paper, and
  /// gives it the page (null removes the page's first paper).
  void SetPagePaper(int page, QRNPaper* paper);
  void SetPageCount(int count) { pageCount = count; }
  int GetPageCount() const { return pageCount; }

  // --- records (QRNPaperListRecord.cpp) ---
  /// The highest page a page's own paper may have: the record keeps pages in 16 bits.
  static constexpr int kMaxPage = 32767;
  /// A new paper of the page, located by name over the ';'-separated directories, appended
  /// after the page papers; the page count rises to the page. False for a page outside
  /// 1..kMaxPage (error 10) or when the paper cannot be had (error 1).
  [[nodiscard]] bool AddPagePaper(int page, const char* directories, const char* name);
  /// The number of page papers, their records in order, then the default paper's record.
  [[nodiscard]] bool Write(BaseFileIO& stream, bool embed, bool embedFonts);
  /// Appends the page papers of a record of the version, raising the page count, then reads
  /// the default paper; the papers are located over the directories. False with the reason
  /// pending; a paper whose record failed is not kept.
  [[nodiscard]] bool Read(BaseFileIO& stream, const char* directories, int version);
  // --- end of records ---

 protected:
  /// The first paper assigned to the page, or null.
  QRNPaper* AssignedPaper(int page) const;
  // --- records (QRNPaperListRecord.cpp) ---
  /// The default paper, made when there is none; null (error 1) when it cannot be made.
  QRNPaper* MakeDefaultPaper();
  // --- end of records ---

 private:
  std::unique_ptr<QRNPaper> defaultPaper;
  /// QRNPaper objects, in the order they were added; several may share a page.
  LinkList pagePapers{true};
  int pageCount = 0;
};
