// The seal preview, drawn through the drawing interface at one unit a pixel.
#include "users/ui/Elect_Stamp_Shower.h"

#include <algorithm>

#include "render/GDI.h"
#include "render/ImageData.h"

// Draws an image on a white field that fills the control. Paint sets up a GDI clipped to the
// client area and calls DrawPreview, which gets the image's rectangle from Place. SetImage only
// swaps the pointer, and it asks for a repaint only once the window exists.
Elect_Stamp_Shower::Elect_Stamp_Shower(platform::TWindow* parent, int resourceId, ImageData* image)
    : platform::TControl(parent, resourceId), image(image) {}

void Elect_Stamp_Shower::SetImage(ImageData* newImage) {
  image = newImage;
  if (IsWindow()) Invalidate();
}

Elect_Stamp_Shower::Placement Elect_Stamp_Shower::Place(int areaWidth, int areaHeight,
                                                        int imageWidth, int imageHeight) {
  if (imageWidth <= 0 || imageHeight <= 0) return {};
  // An image of 400 by 100 in an area of 100 by 50 has the ratios 0.25 and 0.5; 0.25 wins and
  // gives 100 by 25 at x 0, y 12.
  const double scale = std::min({1.0, static_cast<double>(areaWidth) / imageWidth,
                                 static_cast<double>(areaHeight) / imageHeight});
  Placement placed;
  placed.width = static_cast<int>(imageWidth * scale);
  placed.height = static_cast<int>(imageHeight * scale);
  placed.x = (areaWidth - placed.width) / 2;
  placed.y = (areaHeight - placed.height) / 2;
  return placed;
}

void Elect_Stamp_Shower::DrawPreview(GDI& gdi, int areaWidth, int areaHeight, ImageData* image) {
  gdi.SetColor(BaseGDI::kWhite);
  gdi.SetPattern(0);
  gdi.FillRectangle(0, 0, areaWidth - 1, areaHeight - 1);
  if (image == nullptr) return;
  int width = 0;
  int height = 0;
  image->GetSize(width, height);
  const Placement placed = Place(areaWidth, areaHeight, width, height);
  // Truncation can leave a thin image without height: 1000 by 1 in a 100 by 100 area becomes 100
  // by 0, and nothing is drawn.
  if (placed.width > 0 && placed.height > 0)
    gdi.DrawImage(placed.x, placed.y, placed.width, placed.height, 0, 0, image);
}

void Elect_Stamp_Shower::Paint(platform::DrawDevice& dc, bool, const platform::Rect&) {
  const platform::Rect r = GetClientRect();
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  gdi.SetClipRect(r.left, r.top, r.right - 1, r.bottom - 1);
  DrawPreview(gdi, r.right - r.left, r.bottom - r.top, image);
}
