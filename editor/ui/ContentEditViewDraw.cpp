// Mark texts: a text laid out in a cell's frame, which the views print on their pages.
#include <memory>
#include <new>

#include "base/Error.h"
#include "content/TableFrame.h"
#include "editor/ui/ContentEditView.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

FrameText* ContentEditView::DrawFieldFrame(TableFrame* frame, const char* text, int lineAlignment) {
  std::unique_ptr<FrameText> made(new (std::nothrow) FrameText);
  if (made == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  if (frame != nullptr) {
    if (FrameText* own = frame->GetText()) made->CopyFormat(own);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frame->GetInnerRect(x1, y1, x2, y2);
    made->SetRect(x1, y1, x2, y2);
  }
  made->SetLineAlign(lineAlignment);
  if (!made->InsertText(text, 0, false, made->GetDirection(), 0, 0, BaseWord::kNoShadeColor))
    return nullptr;
  return made.release();
}
