// The preview of a seal image in the signature setup dialog: the image on white, shrunk to
// fit with its proportions kept (never enlarged) and centred.
#pragma once

#include "platform/ui/TControl.h"

class GDI;
class ImageData;

class Elect_Stamp_Shower : public platform::TControl {
 public:
  /// Where the image goes in an area: its top-left corner and size.
  struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Placement&) const = default;
  };

  /// The image is the caller's; it must outlive the control or be replaced first.
  Elect_Stamp_Shower(platform::TWindow* parent, int resourceId, ImageData* image);

  /// Shows another image (or none) and repaints.
  void SetImage(ImageData* newImage);

  /// An image of that display size in an area of that size: scaled by min(1, the two
  /// ratios), truncated, centred (rounded down).
  static Placement Place(int areaWidth, int areaHeight, int imageWidth, int imageHeight);
  /// Fills the area white and draws the image (or nothing) where Place puts it.
  static void DrawPreview(GDI& gdi, int areaWidth, int areaHeight, ImageData* image);

  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;

 private:
  ImageData* image;
};
