// The form's one page as the undo records see it: every page number names it, and its whole
// snapshot is a copy of its content.
#pragma once

#include "editor/UndoPageSource.h"

class QRNFileData;

class FormUndoPages : public UndoPageSource {
 public:
  explicit FormUndoPages(QRNFileData& form) : form(form) {}

  FontData* Fonts() const override;
  DocData* Page(int page) override;
  DocData* PageOrAdd(int page) override { return Page(page); }
  /// The one content swapped into the form; the form's old content goes with `fresh`.
  bool ReplacePages(const int* pages, std::unique_ptr<DocData>* fresh, int count) override;
  /// A DocData copy of the form's content.
  Object* CopyWhole() override;
  bool PutWhole(Object& snapshot) override;

 private:
  QRNFileData& form;
};
