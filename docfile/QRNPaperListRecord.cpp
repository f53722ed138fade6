// A form's paper list inside a document file: the page papers, then the default paper.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/QRNPaper.h"
#include "docfile/QRNPaperList.h"

// Created on first need and then kept. The memory error is posted here, so callers only have to
// test for null.
QRNPaper* QRNPaperList::MakeDefaultPaper() {
  if (defaultPaper == nullptr) {
    defaultPaper.reset(new (std::nothrow) QRNPaper);
    if (defaultPaper == nullptr) PostError(ERR_NO_MEMORY);
  }
  return defaultPaper.get();
}

// A name that no file matches still adds a paper, with an empty path; the missing file is reported
// only when that paper is loaded.
bool QRNPaperList::AddPagePaper(int page, const char* directories, const char* name) {
  if (!IsPaperPage(page)) return false;
  return AppendPagePaper(page, new (std::nothrow) QRNPaper(page, directories, name));
}

bool QRNPaperList::AddPagePaperAt(int page, const char* directory, const char* fileName) {
  if (!IsPaperPage(page)) return false;
  auto* paper = new (std::nothrow) QRNPaper;
  if (paper != nullptr) paper->SetPageNumber(page);
  if (!AppendPagePaper(page, paper)) return false;
  // The result is dropped because false only says that the path did not change, as with an empty
  // name on a new paper; the page has been added either way.
  static_cast<void>(paper->SetFile(directory, fileName));
  return true;
}

bool QRNPaperList::IsPaperPage(int page) {
  if (page >= 1 && page <= kMaxPage) return true;
  PostError(ERR_BAD_INPUT);
  return false;
}

// Takes over the paper in every case: a refused one is deleted here, so the caller must not touch
// it after false. Null is accepted so that callers can pass a failed allocation straight in.
bool QRNPaperList::AppendPagePaper(int page, QRNPaper* paper) {
  if (paper == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (!pagePapers.Append(paper)) {
    delete paper;
    return false;
  }
  // Holds the highest page number, not the number of papers: adding page 5 and then page 2 leaves
  // 5.
  pageCount = std::max(pageCount, page);
  return true;
}

// The default paper is written even if none was set, as a new empty one, because Read expects one
// record more than the count.
bool QRNPaperList::Write(BaseFileIO& stream, bool embed, bool embedFonts) {
  QRNPaper* fallback = MakeDefaultPaper();
  if (fallback == nullptr || !stream.WriteLong(pagePapers.GetCount())) return false;
  for (Object* o = pagePapers.First(); o != nullptr; o = pagePapers.Next(o)) {
    if (!static_cast<QRNPaper*>(o)->Write(stream, embed, embedFonts)) return false;
  }
  return fallback->Write(stream, embed, embedFonts);
}

bool QRNPaperList::Read(BaseFileIO& stream, const char* directories, int version) {
  const std::int64_t least = QRNPaper::MinimumRecordSize(version);
  // With fewer than 4 bytes left the count becomes -1 and is refused below. A count of 3 needs
  // room for 4 bare records; the 64-bit product keeps a huge count from overflowing, and the test
  // comes before any paper is allocated.
  const std::int32_t count = stream.GetRemaining() >= 4 ? stream.ReadLong() : -1;
  // Every page paper and the default paper take at least a bare record.
  if (count < 0 || (static_cast<std::int64_t>(count) + 1) * least > stream.GetRemaining()) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    std::unique_ptr<QRNPaper> paper(new (std::nothrow) QRNPaper);
    if (paper == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!paper->Read(stream, directories, version, false)) return false;
    const int page = paper->GetPageNumber();
    // Only the lower bound needs a test, since the record holds the page as a 16-bit number.
    if (page < 1) {
      PostError(ERR_BAD_DATA);
      return false;
    }
    // Released only after the list accepts it; on refusal the unique_ptr still deletes the paper.
    if (!pagePapers.Append(paper.get())) return false;
    static_cast<void>(paper.release());  // the list owns it now
    pageCount = std::max(pageCount, page);
  }
  QRNPaper* fallback = MakeDefaultPaper();
  return fallback != nullptr && fallback->Read(stream, directories, version, true);
}
