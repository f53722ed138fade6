// The images placed on a page (ImageData), owned by the list in insertion order.
#pragma once

#include "render/ElementList.h"
#include "render/ImageData.h"

class ImageList : public ElementList<ImageData> {
 public:
  /// Reads the int32 count and that many image records of the document version, each
  /// appended and moved by (dx, dy). A failure leaves the list as it was before the call.
  bool ReadAppend(BaseFileIO& stream, int dx, int dy, int documentVersion);
  /// Deletes all elements, then ReadAppend at (0, 0).
  bool Read(BaseFileIO& stream, int documentVersion);
  bool ReadAt(BaseFileIO& stream, int dx, int dy, int documentVersion);

  /// Each image inside takes its size from its pixels at that resolution.
  void SetDPIInRect(int left, int top, int right, int bottom, int dpi);
  /// Every image drops its device copy and, with `write`, moves its raster to a file.
  void SwapOutAll(bool write);

 protected:
  bool WriteElement(ImageData& element, BaseFileIO& stream) override;
};
