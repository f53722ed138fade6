// The papers of a form: the list's own (default) paper and papers assigned to single pages,
// and the page count the list stores. The list owns its papers.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Object.h"

class GDI;
class QRNPaper;

namespace platform {
class TWindow;
}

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

  // --- operations (QRNPaperListOps.cpp) ---
  /// Unloads the default paper and deletes the page papers.
  void Clear();
  /// Deletes the page papers; page count 0.
  void ClearPagePapers();
  /// The default paper's directory and name; empty without one.
  void GetDefaultFileNames(std::string& directory, std::string& fileName) const;
  /// Locate the default paper (made when there is none); true when its file changed.
  bool SetDefaultByName(const char* directories, const char* name);
  bool SetDefaultFile(const char* directories, const char* fileName);
  /// Load (reload) the default paper, fields required.
  [[nodiscard]] bool LoadDefault(platform::TWindow* parent, const char* userCode,
                                 const char* userName);
  [[nodiscard]] bool ReloadDefault(platform::TWindow* parent, const char* userCode,
                                   const char* userName);
  /// Load (reload) every page paper in turn, fields not required; false at the first failure.
  [[nodiscard]] bool LoadPagePapers(platform::TWindow* parent, const char* userCode,
                                    const char* userName);
  [[nodiscard]] bool ReloadPagePapers(platform::TWindow* parent, const char* userCode,
                                      const char* userName);
  /// The page's own paper, or null.
  QRNPaper* FindPagePaper(int page) { return AssignedPaper(page); }
  /// The page papers one by one (the iteration position moves); null at the end.
  QRNPaper* FirstPagePaper();
  QRNPaper* NextPagePaper();
  /// The page, directory and name of the first (next) page paper; false at the end.
  bool FirstPageEntry(int& page, std::string& directory, std::string& fileName);
  bool NextPageEntry(int& page, std::string& directory, std::string& fileName);
  /// "第<page>頁 " and the name of the first (next) page paper; false at the end.
  bool FirstPageLabel(std::string& text);
  bool NextPageLabel(std::string& text);
  /// Draws the form of the page's paper moved by (dx, dy).
  void DrawPageForm(GDI& gdi, int page, int dx, int dy);
  /// Some paper's file was written since it was loaded.
  virtual bool AnyPaperChanged();
  // --- end of operations ---

 protected:
  /// The paper assigned to the page, or null.
  QRNPaper* AssignedPaper(int page) const;
  // --- operations (QRNPaperListOps.cpp) ---
  /// The default paper, made when there is none; null (error 1) when it cannot be made.
  QRNPaper* MakeDefaultPaper();
  /// QRNPaper::Load or QRNPaper::Reload.
  using LoadStep = bool (QRNPaper::*)(platform::TWindow*, const char*, const char*, bool);
  /// The default paper (made when there is none) by the step; fields required.
  bool LoadDefaultBy(LoadStep step, platform::TWindow* parent, const char* userCode,
                     const char* userName);
  /// Every page paper in turn by the step, fields not required; false at the first failure.
  bool LoadPagePapersBy(LoadStep step, platform::TWindow* parent, const char* userCode,
                        const char* userName);
  // --- end of operations ---

 private:
  std::unique_ptr<QRNPaper> defaultPaper;
  std::map<int, std::unique_ptr<QRNPaper>> pagePapers;
  int pageCount = 0;
  // --- operations (QRNPaperListOps.cpp) ---
  /// The page of the page paper the iteration stands on; 0 before the first.
  int cursorPage = 0;
  // --- end of operations ---
};
