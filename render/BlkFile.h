// BLK files (read): a 1-bit raster with its width and height in front, set bits black.
#pragma once

class BaseFileIO;
class BaseImage;

/// Fills the image from the file at the stream's position.
bool ReadBlkFile(BaseImage& image, BaseFileIO& stream);
