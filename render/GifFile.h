// GIF files, versions 87a and 89a (read); interlaced images are refused.
#pragma once

class BaseFileIO;
class BaseImage;

/// Fills the image from the file at the stream's position: 2-entry colour tables give 1-bit
/// rasters, up to 16 entries packed 4-bit ones, larger tables 8-bit ones.
bool ReadGifFile(BaseImage& image, BaseFileIO& stream);
