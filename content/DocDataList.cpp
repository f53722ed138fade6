/*
 * Keeps a document's pages of content as a linked list and passes document-wide operations on to
 * each page in turn. Get looks a page up and makes it when missing, inserting it by number, while
 * Read and CopyFrom append pages in the order their source gives them. DropEmpty runs before a
 * page is made and before the list is written, so a pointer to a page without content is good only
 * until then.
 */
#include "content/DocDataList.h"

#include <memory>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "content/DocData.h"

DocData* DocDataList::FirstPage() { return static_cast<DocData*>(First()); }

DocData* DocDataList::NextPage(DocData* page) { return static_cast<DocData*>(Next(page)); }

DocData* DocDataList::Find(int page) {
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) {
    if (p->GetPage() == page) return p;
  }
  return nullptr;
}

DocData* DocDataList::Get(int page) {
  if (DocData* found = Find(page); found != nullptr) return found;
  // Comes before the search below, because the page found there as the insertion point must not be
  // deleted afterwards.
  DropEmpty();
  DocData* after = nullptr;
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) {
    // With pages 1, 3 and 7 in the list and 5 asked for, this ends on page 3. It stays null when
    // every page has a higher number.
    if (p->GetPage() <= page) after = p;
  }
  std::unique_ptr<DocData> made(new (std::nothrow) DocData(page));
  if (made == nullptr || !InsertAfter(after, made.get())) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  // The list owns the page once it is inserted; until then a failure lets the unique_ptr delete
  // it.
  return made.release();
}

void DocDataList::DropEmpty() {
  DocData* p = FirstPage();
  while (p != nullptr) {
    // Taken first, since Delete may free the page the walk stands on.
    DocData* next = NextPage(p);
    if (!p->HasContent()) Delete(p);
    p = next;
  }
}

int DocDataList::GetLastPage() {
  int last = 0;
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) {
    if (p->HasContent() && p->GetPage() > last) last = p->GetPage();
  }
  return last;
}

bool DocDataList::Write(BaseFileIO& stream) {
  // Makes the count equal to the number of records that follow.
  DropEmpty();
  if (!stream.WriteLong(GetCount())) return false;
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) {
    if (!p->WriteRegion(stream, -DocData::kWhole, -DocData::kWhole, DocData::kWhole,
                        DocData::kWhole))
      return false;
  }
  return true;
}

bool DocDataList::Read(BaseFileIO& stream, int chineseFontCount,
                       const std::uint32_t* chineseFontMap, int englishFontCount,
                       const std::uint32_t* englishFontMap, const ContentVersions& versions,
                       bool paste) {
  DeleteAll();
  if (stream.GetRemaining() < 4) {
    PostError(ERR_READ);
    return false;
  }
  // A page record takes at least 12 bytes, so with 36 bytes left the largest count accepted is 3.
  // Dividing the bytes left, instead of multiplying the count, cannot overflow.
  const std::int32_t count = stream.ReadLong();
  // A count the bytes left cannot hold is refused before any page is made.
  if (count < 0 || count > stream.GetRemaining() / kSmallestPage) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    // Append comes last in the condition, so a page joins the list only after its record was read
    // in full.
    std::unique_ptr<DocData> page(new (std::nothrow) DocData());
    if (page == nullptr ||
        !page->Read(stream, chineseFontCount, chineseFontMap, englishFontCount, englishFontMap,
                    versions, paste) ||
        !Append(page.get())) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    static_cast<void>(page.release());
  }
  return true;
}

bool DocDataList::CopyFrom(DocDataList& other, FontData* fonts) {
  // Without this test DeleteAll would destroy the very pages to be copied.
  if (&other == this) return true;
  DeleteAll();
  for (DocData* p = other.FirstPage(); p != nullptr; p = other.NextPage(p)) {
    std::unique_ptr<DocData> copy(new (std::nothrow) DocData());
    if (copy == nullptr || !copy->CopyFrom(*p, fonts) || !Append(copy.get())) {
      DeleteAll();
      PostError(ERR_NO_MEMORY);
      return false;
    }
    static_cast<void>(copy.release());
  }
  return true;
}

void DocDataList::AfterLoad(FontData* fonts) {
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) p->AfterLoad(fonts);
}

std::int32_t DocDataList::CountTextWords() {
  std::int32_t words = 0;
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) words += p->CountTextWords();
  return words;
}

bool DocDataList::ConvertTexts(int kind) {
  bool changed = false;
  // The |= operator does not short-circuit, so later pages are converted even after one has
  // changed.
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) changed |= p->ConvertTexts(kind);
  return changed;
}

bool DocDataList::ConvertTextPunctuation() {
  bool changed = false;
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p))
    changed |= p->ConvertTextPunctuation();
  return changed;
}

bool DocDataList::ConvertTextSpecialCodes(int from, int to) {
  bool changed = false;
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p))
    changed |= p->ConvertTextSpecialCodes(from, to);
  return changed;
}

void DocDataList::ClearTextSelections() {
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) p->ClearTextSelections();
}

void DocDataList::ReleaseBitmapsExcept(bool writeFirst, int page) {
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p)) {
    // The page is matched by number, so a number that no page has makes them all drop their
    // bitmaps.
    if (p->GetPage() == page) continue;
    p->GetPictureLayer().SwapOutAll(writeFirst);
    p->GetTables().ReleaseBitmaps(writeFirst);
    p->GetGraphData().ReleaseTextBitmaps(writeFirst);
  }
}

void DocDataList::RemoveEmptyCells(TableFrame* except) {
  for (DocData* p = FirstPage(); p != nullptr; p = NextPage(p))
    p->GetTables().RemoveEmptyCells(except);
}
