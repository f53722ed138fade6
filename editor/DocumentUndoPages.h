// The document's pages and fields as the undo records see them.
#pragma once

#include "editor/UndoPageSource.h"

class QELFileData;

class DocumentUndoPages : public UndoPageSource {
 public:
  explicit DocumentUndoPages(QELFileData& document) : document(document) {}

  FontData* Fonts() const override;
  DocData* Page(int page) override;
  DocData* PageOrAdd(int page) override;
  /// Each content goes in beside the page it replaces, or where its number belongs.
  bool ReplacePages(const int* pages, std::unique_ptr<DocData>* fresh, int count) override;
  /// The document's fields and the content of every page, as a QELFileData.
  Object* CopyWhole() override;
  bool PutWhole(Object& snapshot) override;
  QELTextStreamList* Fields() override;
  void FieldsPutBack() override;

 private:
  QELFileData& document;
};
