// The image and the embedded object that a page record's current record carries, made
// for playing it into a drawing interface.
#pragma once

#include <memory>

class ImageData;
class Site;
class ZVRecordReader;

/// A raster of the image record's type, size and palette holding its rows; null when it
/// cannot be made.
std::unique_ptr<ImageData> MakeRecordImage(const ZVRecordReader& reader);
/// The object record's site loaded from its storage; null when it cannot be made or loaded.
std::unique_ptr<Site> MakeRecordSite(const ZVRecordReader& reader);
