// What the insert tests of both views read in: a seal image, a page record to read as a
// graphic file, and the desktop's file dialog answered with a file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "platform/ui/FileDialog.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ZVGDI.h"

namespace editor_test {

/// A grey raster of 8 by 4 pixels, shown `width` by `height`.
inline std::unique_ptr<ImageData> SealImage(int width, int height) {
  std::vector<unsigned char> pixels(8 * 4 * 3, 0x80);
  std::vector<const unsigned char*> rows;
  for (int y = 0; y < 4; ++y) rows.push_back(&pixels[static_cast<std::size_t>(y) * 8 * 3]);
  auto image = std::make_unique<ImageData>();
  if (!image->Create(IMAGE_24BIT, 8, 4, rows.data(), 0, nullptr)) return nullptr;
  image->SetSize(width, height);
  return image;
}

/// A page record of one filled box, 300 by 200, written to `path`.
inline std::string RecordBoxPage(const std::string& path) {
  ZVGDI recorder;
  EXPECT_TRUE(recorder.Create(path.c_str()));
  recorder.FillBox(0, 0, 300, 200, 1, 0, 0, 0);
  EXPECT_TRUE(recorder.Close());
  return path;
}

/// Every desktop file dialog from now on answers OK with the file and the filter row.
inline void DesktopFileAnswer(const std::string& path, int row) {
  platform::FileDialog::SetExecuteHook([path, row](platform::FileDialog& dialog) {
    dialog.GetData().FileName = path;
    dialog.GetData().FilterIndex = row;
    return platform::IDOK;
  });
}

}  // namespace editor_test
