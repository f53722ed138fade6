// The document's side of the undo records: its graphic layer of pages and its field sets.
#include "editor/DocumentUndoPages.h"

#include <new>

#include "content/DocData.h"
#include "content/DocDataList.h"
#include "docfile/QELFileData.h"
#include "docfile/QELTextStreamList.h"

FontData* DocumentUndoPages::Fonts() const { return document.GetFontData(); }

DocData* DocumentUndoPages::Page(int page) { return document.GetPageGraphics(page); }

DocData* DocumentUndoPages::PageOrAdd(int page) { return document.GetOrAddPageGraphics(page); }

// Works in two passes so that a failure can still be undone: the first inserts the new contents
// while the old pages stay in the layer, the second gives up ownership and deletes the old pages.
// More than two pages are refused before anything is touched.
bool DocumentUndoPages::ReplacePages(const int* pages, std::unique_ptr<DocData>* fresh, int count) {
  constexpr int kMost = 2;
  if (count > kMost) return false;
  DocData* replaced[kMost] = {};
  DocDataList& layer = document.GetGraphicLayer();
  // A failure takes back the copies placed so far.
  for (int i = 0; i < count; ++i) {
    replaced[i] = layer.Find(pages[i]);
    DocData* after = replaced[i];
    // Without a page of that number, the walk stops at the last page with a lower one, relying on
    // the layer's ascending order. With pages 1, 2 and 5, number 4 goes in after page 2; a null
    // result means it goes first.
    if (after == nullptr)
      for (DocData* p = layer.FirstPage(); p != nullptr && p->GetPage() < pages[i];
           p = layer.NextPage(p))
        after = p;
    const bool placed = after != nullptr ? layer.InsertAfter(after, fresh[i].get())
                                         : layer.InsertFirst(fresh[i].get());
    if (!placed) {
      // The unique_ptrs still own these copies, so they must leave the layer before the caller
      // frees them.
      for (int j = 0; j < i; ++j) layer.Remove(fresh[j].get());
      return false;
    }
  }
  for (int i = 0; i < count; ++i) {
    DocData* page = fresh[i].release();
    if (replaced[i] != nullptr) layer.Delete(replaced[i]);
    page->AfterLoad(Fonts());
  }
  return true;
}

Object* DocumentUndoPages::CopyWhole() {
  std::unique_ptr<QELFileData> copy(new (std::nothrow) QELFileData);
  if (copy == nullptr || !copy->CopyContent(document, Fonts())) return nullptr;
  return copy.release();
}

// The snapshot must be a QELFileData, as CopyWhole makes, because the cast is unchecked. Swapping
// in a second copy leaves the snapshot whole for another use, and a failed copy leaves the
// document unchanged.
bool DocumentUndoPages::PutWhole(Object& snapshot) {
  std::unique_ptr<QELFileData> fresh(new (std::nothrow) QELFileData);
  if (fresh == nullptr || !fresh->CopyContent(static_cast<QELFileData&>(snapshot), Fonts()))
    return false;
  document.GetMainFields().SwapContents(fresh->GetMainFields());
  document.GetGraphicLayer().SwapContents(fresh->GetGraphicLayer());
  // The fields came from a temporary that is destroyed on return, so they get this document's
  // papers before the layout runs.
  document.GetMainFields().SetPaperList(&document.GetPapers());
  document.RelayoutFields();
  return true;
}

QELTextStreamList* DocumentUndoPages::Fields() { return &document.GetStreams(); }

void DocumentUndoPages::FieldsPutBack() {
  document.GetStreams().SetPaperList(&document.GetPapers());
  document.RelayoutFields();
}
