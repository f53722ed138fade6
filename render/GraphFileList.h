// The graph files placed on a page (ZVFile), owned by the list in insertion order.
#pragma once

#include <cstdint>

#include "render/ElementList.h"
#include "render/ZVFile.h"

class GraphFileList : public ElementList<ZVFile> {
 public:
  /// The document version the elements are written in.
  static constexpr int kWriteVersion = 259;

  /// Reads the int32 count and that many elements, each checked for its type word 0 and
  /// read with the font maps and the index flag (ZVFile::ReadFromDocument), appended and
  /// moved by (dx, dy). A failure leaves the list as it was before the call.
  bool ReadAppend(BaseFileIO& stream, int chineseCount, const std::uint32_t* chineseMap,
                  int allCount, const std::uint32_t* allMap, int dx, int dy, int documentVersion,
                  bool indexFlag);
  /// Deletes all elements, then ReadAppend at (0, 0).
  bool Read(BaseFileIO& stream, int chineseCount, const std::uint32_t* chineseMap, int allCount,
            const std::uint32_t* allMap, int documentVersion, bool indexFlag);
  bool ReadAt(BaseFileIO& stream, int chineseCount, const std::uint32_t* chineseMap, int allCount,
              const std::uint32_t* allMap, int dx, int dy, int documentVersion, bool indexFlag);

  /// Each element inside gets back its natural size.
  void ResetSizeInRect(int left, int top, int right, int bottom);
  /// Each element inside turns its opaque flag over.
  void SetOpaqueInRect(int left, int top, int right, int bottom);

 protected:
  bool WriteElement(ZVFile& element, BaseFileIO& stream) override;
};
