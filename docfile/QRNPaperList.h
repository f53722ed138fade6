// The papers of a form: the list's own (default) paper and papers assigned to single pages,
// and the page count the list stores. The list owns its papers.
#pragma once

#include <memory>
#include <string>

#include "base/LinkList.h"
#include "base/Object.h"

class BaseFileIO;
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
  /// The list takes the paper as the page's own, in place of the page's first paper, and
  /// gives it the page (null removes the page's first paper).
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

  // --- records (QRNPaperListRecord.cpp) ---
  /// The highest page a page's own paper may have: the record keeps pages in 16 bits.
  static constexpr int kMaxPage = 32767;
  /// A new paper of the page, located by name over the ';'-separated directories, appended
  /// after the page papers; the page count rises to the page. False for a page outside
  /// 1..kMaxPage (error 10) or when the paper cannot be had (error 1).
  [[nodiscard]] bool AddPagePaper(int page, const char* directories, const char* name);
  /// The same for a paper named by its file in the directory (no title looked for).
  [[nodiscard]] bool AddPagePaperAt(int page, const char* directory, const char* fileName);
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
  // --- operations (QRNPaperListOps.cpp) ---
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
  /// Whether a page may have a paper of its own (pages are 16 bits in the record); error 10
  /// when not.
  static bool IsPaperPage(int page);
  /// Appends the new paper (null: error 1), raising the page count; the paper is deleted
  /// when it cannot be appended.
  bool AppendPagePaper(int page, QRNPaper* paper);

  std::unique_ptr<QRNPaper> defaultPaper;
  /// QRNPaper objects, in the order they were added; several may share a page.
  LinkList pagePapers{true};
  int pageCount = 0;
  // --- operations (QRNPaperListOps.cpp) ---
  /// The page paper the iteration stands on.
  Object* cursor = nullptr;
  // --- end of operations ---
};
