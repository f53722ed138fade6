// The form's side of the undo records: its content is replaced by swapping lists with a
// complete copy, so that a copy that fails half way leaves the form as it was.
#include "formeditor/FormUndoPages.h"

#include <new>

#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/OleObjectList.h"
#include "content/TableList.h"
#include "docfile/QRNFileData.h"
#include "render/GraphFileList.h"
#include "render/ImageList.h"

FontData* FormUndoPages::Fonts() const { return form.GetFontTable(); }

DocData* FormUndoPages::Page(int /*page*/) { return &form; }

bool FormUndoPages::ReplacePages(const int* /*pages*/, std::unique_ptr<DocData>* fresh, int count) {
  if (count != 1 || fresh[0] == nullptr) return false;
  DocData& content = *fresh[0];
  form.GetTables().SwapContents(content.GetTables());
  form.GetGraphData().GetList().SwapContents(content.GetGraphData().GetList());
  form.GetPictureLayer().SwapContents(content.GetPictureLayer());
  form.GetGraphFiles().SwapContents(content.GetGraphFiles());
  form.GetOleObjects().SwapContents(content.GetOleObjects());
  fresh[0].reset();
  form.AfterLoad(Fonts());
  return true;
}

Object* FormUndoPages::CopyWhole() {
  std::unique_ptr<DocData> copy(new (std::nothrow) DocData(form.GetPage()));
  if (copy == nullptr || !copy->CopyFrom(form, Fonts())) return nullptr;
  return copy.release();
}

bool FormUndoPages::PutWhole(Object& snapshot) {
  std::unique_ptr<DocData> fresh[1];
  fresh[0].reset(new (std::nothrow) DocData(form.GetPage()));
  if (fresh[0] == nullptr || !fresh[0]->CopyFrom(static_cast<DocData&>(snapshot), Fonts()))
    return false;
  const int page = form.GetPage();
  return ReplacePages(&page, fresh, 1);
}
