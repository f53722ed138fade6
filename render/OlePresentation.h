// The picture that an embedded object's storage keeps for containers that cannot run the
// object's program: the bitmap of its first presentation stream.
#pragma once

#include <cstddef>

class BaseImage;

/// Fills the image from the storage's "\2OlePres000" stream when that holds a bitmap; false
/// for any other storage (no stream, another format, bytes out of bounds). Leaves the error
/// slot as it found it: a storage without a picture is drawn as a frame, not reported.
bool ReadOlePresentation(const unsigned char* storage, std::size_t size, BaseImage& image);
