// Windows bitmap files: read (1, 4, 8 and 24 bits, uncompressed, RLE8 and RLE4) and written
// (uncompressed) for every raster type.
#pragma once

class BaseFileIO;
class BaseImage;

/// Fills the image from the file at the stream's position.
bool ReadBmpFile(BaseImage& image, BaseFileIO& stream);

/// Writes the image with its resolution in dots per inch. A planar 4-bit image is converted
/// to the packed type first and stays so.
bool WriteBmpFile(BaseImage& image, BaseFileIO& stream, int dpi);
/// The same with a resolution of its own across (`dpiX`) and down (`dpiY`), which may hold a
/// part of a dot (80 dots per centimetre are 203.2 dpi).
bool WriteBmpFile(BaseImage& image, BaseFileIO& stream, double dpiX, double dpiY);
