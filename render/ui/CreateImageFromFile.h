// Inserting an image: the file chosen, its raster loaded, its size from the resolution asked.
#pragma once

#include <memory>

class ImageData;

namespace platform {
class TWindow;
}

/// Asks for an image file of any listed format (`directory` and `formatIndex` offered first,
/// then holding the choice), loads it behind the wait cursor and asks for its resolution,
/// starting from [COMMON] BitmapDPI (600 when absent). On OK the resolution is stored back
/// there and the element, sized from its pixels at that resolution, is returned. Null on
/// Cancel in either dialog, and when loading fails (the pending error is then shown).
std::unique_ptr<ImageData> CreateImageFromFile(platform::TWindow* parent, char* directory,
                                               int& formatIndex);
