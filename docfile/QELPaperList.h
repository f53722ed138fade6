// The papers of a document: besides the form's own, a first-page paper and a choice of
// modes. First/continuation/last: page 1 on the first-page paper, later pages on the
// continuation (default) paper when the document has one; odd/even: even pages on the
// default paper when there is a continuation paper, odd pages on the first-page paper. A
// separate last-page paper is tried for the last page when printing.
#pragma once

#include <memory>
#include <string>

#include "docfile/QRNPaperList.h"

class QELPaperList : public QRNPaperList {
 public:
  enum Mode : int { kFirstContinuationLast = 0, kOddEven = 1 };

  QELPaperList();
  ~QELPaperList() override;

  /// A page's own paper where the mode allows it, else the default or the first-page paper
  /// by the mode; null when the paper it picks is not there.
  QRNPaper* PaperOfPage(int page) override;

  void SetMode(Mode value) { mode = value; }
  Mode GetMode() const { return mode; }
  /// The list takes the paper (null clears).
  void SetFirstPaper(QRNPaper* paper);
  QRNPaper* GetFirstPaper() const { return firstPaper.get(); }
  /// Whether later (or even) pages use the default paper.
  void SetHasContinuation(bool on) { hasContinuation = on; }
  bool HasContinuation() const { return hasContinuation; }
  /// The list takes the paper; a paper also sets the flag, null clears both.
  void SetLastPaper(QRNPaper* paper);
  bool HasLastPaper() const { return hasLastPaper; }
  QRNPaper* GetLastPaper() const { return lastPaper.get(); }

  // --- records (QELPaperListRecord.cpp) ---
  /// The ';'-separated directories where the papers are searched, each made absolute.
  void SetPaperPath(const char* directories);
  const char* GetPaperPath() const { return paperPath.c_str(); }
  /// The record: mode, the two flags, the first and last papers' records, then the base
  /// list's; with `embed` every loaded paper carries its form.
  [[nodiscard]] bool Write(BaseFileIO& stream, bool embed, bool embedFonts);
  /// Reads a record of the version (256 to QRNPaper::kRecordVersion), the papers located
  /// over the paper path; a newer version is refused with error 30. False with the reason
  /// pending.
  [[nodiscard]] bool Read(BaseFileIO& stream, int version);
  // --- end of records ---

  // --- operations (QELPaperListOps.cpp) ---
  /// Unloads every paper and deletes the page papers; no continuation or last paper.
  void Clear();
  /// Locates the first, continuation and last papers by title over the stored list. A
  /// continuation paper needs a first one and a last paper a continuation one: the papers
  /// after an empty name are emptied. False (error 1) when a paper cannot be made.
  bool AssignByName(const char* first, const char* continuation, const char* last);
  /// The same with file names in the first directory of the stored list.
  bool AssignAt(const char* first, const char* continuation, const char* last);
  /// The names of the first, continuation and last papers; empty for a paper not made.
  void GetPaperNames(std::string& first, std::string& continuation, std::string& last) const;
  /// Loads (reloads) the first paper, then the continuation and the last paper where they
  /// are in use, fields required; false at the first failure, the papers before it loaded.
  [[nodiscard]] bool LoadAll(platform::TWindow* parent, const char* userCode, const char* userName);
  [[nodiscard]] bool ReloadAll(platform::TWindow* parent, const char* userCode,
                               const char* userName);
  /// The page count, at least 2 with a continuation paper.
  int PageCountHint() const;
  /// The first or last paper, else a paper of the base list, changed on disk.
  bool AnyPaperChanged() override;
  /// Makes the first paper the background-edit paper; whether that succeeded.
  bool IsBackgroundPaperSet();
  // --- end of operations ---

 private:
  Mode mode = kFirstContinuationLast;
  std::unique_ptr<QRNPaper> firstPaper;
  bool hasContinuation = false;
  bool hasLastPaper = false;
  std::unique_ptr<QRNPaper> lastPaper;
  // --- records (QELPaperListRecord.cpp) ---
  std::string paperPath;
  /// Makes the first and last papers that are missing; false (error 1) when it cannot.
  [[nodiscard]] bool EnsurePapers();
  // --- end of records ---
  // --- operations (QELPaperListOps.cpp) ---
  /// Locates a paper by name or by file name (QRNPaper::SetFileByName or SetFile).
  using Locate = bool (QRNPaper::*)(const char*, const char*);
  bool Assign(Locate locate, const char* first, const char* continuation, const char* last);
  /// Loads the papers in use by the step (QRNPaper::Load or Reload), fields required.
  bool LoadEach(LoadStep step, platform::TWindow* parent, const char* userCode,
                const char* userName);
  // --- end of operations ---
};
