// A document's attachments, owned, with the private folder that holds their own copies
// while the document is open.
#pragma once

#include <string>
#include <vector>

#include "base/LinkList.h"

class AdditionalDoc;
class BaseFileIO;

class AdditionalDocList : public LinkList {
 public:
  /// An owning list; its folder, a new unique directory under the temporary directory, is
  /// created at once.
  AdditionalDocList();
  /// Deletes the attachments (so their own copies), then the folder with what is left in
  /// it. The current directory is never changed.
  ~AdditionalDocList() override;

  const char* GetFolder() const { return folder.c_str(); }
  AdditionalDoc* GetAt(std::int32_t index);

  /// The count, then each attachment's extended record; false at the first failure.
  [[nodiscard]] bool Write(BaseFileIO& stream, bool embedExternal);
  /// Replaces the attachments by the stream's list; false at the first bad record. The
  /// count is bounded by the bytes left.
  [[nodiscard]] bool Read(BaseFileIO& stream, bool extended);

  /// The attachments by type rank, ascending, equal ranks in their order; the list itself
  /// is left as it is. Exporters that write attachments by type take this view.
  std::vector<AdditionalDoc*> SortedByType();
  /// Puts the list itself into the order of SortedByType.
  void SortByType();

 private:
  std::string folder;
};
