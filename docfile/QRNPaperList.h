// The papers of a form: the list's own (default) paper and papers assigned to single pages,
// and the page count the list stores. The list owns its papers.
#pragma once

#include <map>
#include <memory>

#include "base/Object.h"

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
  /// The list takes the paper as the page's own (null removes the assignment).
  void SetPagePaper(int page, QRNPaper* paper);
  void SetPageCount(int count) { pageCount = count; }
  int GetPageCount() const { return pageCount; }

 protected:
  /// The paper assigned to the page, or null.
  QRNPaper* AssignedPaper(int page) const;

 private:
  std::unique_ptr<QRNPaper> defaultPaper;
  std::map<int, std::unique_ptr<QRNPaper>> pagePapers;
  int pageCount = 0;
};
