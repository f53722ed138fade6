// ZVI files, the system's own black-and-white images (read): raw rows or rows coded one by
// one in one of seven codings.
#pragma once

class BaseFileIO;
class BaseImage;

/// Fills a 1-bit image (set bits black) from the file at the stream's position.
bool ReadZviFile(BaseImage& image, BaseFileIO& stream);
