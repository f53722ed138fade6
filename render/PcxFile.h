// PC Paintbrush files (read): 1 bit in one or four planes, 4 bits, 8 bits with the palette
// at the end of the file, and 24 bits in three planes.
#pragma once

class BaseFileIO;
class BaseImage;

/// Fills the image from the file at the stream's position.
bool ReadPcxFile(BaseImage& image, BaseFileIO& stream);
