// The outside tools the TIFF tests make their files with and read the converter's files back
// with: ImageMagick's convert and compare, and libtiff's tiffcp, tiffinfo and tiff2rgba, which
// are libtiff's own decoding; and a directory entry of a TIFF file changed in place.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "testsupport/ToolRunner.h"

namespace imgtake32::test {

/// Whether every tool the TIFF tests run is there; the first one missing otherwise.
inline std::string MissingTiffTool() {
  for (const char* tool : {"convert", "compare", "tiffinfo", "tiffcp", "tiff2rgba"})
    if (!platform::test::OnPath(tool)) return tool;
  return "";
}

/// Runs a tool of /usr/bin with the arguments; what it said on standard error when it failed,
/// empty when it succeeded.
inline std::string RunTiffTool(const std::string& tool, std::vector<std::string> args) {
  args.insert(args.begin(), "/usr/bin/" + tool);
  const auto run = platform::test::RunToolCapturing(args);
  return run.status == 0 ? "" : tool + " failed: " + run.err;
}

/// Pixels that differ between two pictures, as ImageMagick counts them; -1 when it cannot.
inline int Differences(const std::string& a, const std::string& b) {
  const auto run =
      platform::test::RunToolCapturing({"/usr/bin/compare", "-metric", "AE", a, b, "null:"});
  return run.status == 0 ? std::stoi(run.err) : -1;
}

/// The red, green and blue bytes of every pixel as ImageMagick reads the picture, alpha set
/// aside; empty when it cannot read it.
inline std::string RgbBytes(const std::string& path) {
  const auto run = platform::test::RunToolCapturing(
      {"/usr/bin/convert", path, "-alpha", "off", "-depth", "8", "rgb:-"});
  return run.status == 0 ? run.out : "";
}

/// The red, green and blue bytes of a TIFF file as libtiff itself decodes it (tiff2rgba,
/// through `scratch`); empty when it cannot.
inline std::string LibtiffRgb(const std::string& tiff, const std::string& scratch) {
  if (!RunTiffTool("tiff2rgba", {"-c", "none", tiff, scratch}).empty()) return "";
  return RgbBytes(scratch);
}

/// The value of a field of a tiffinfo listing ("-" when it is not there).
inline std::string InfoField(const std::string& listing, const std::string& name) {
  const std::size_t at = listing.find(name);
  if (at == std::string::npos) return "-";
  const std::size_t from = at + name.size();
  return listing.substr(from, listing.find('\n', from) - from);
}

/// Each directory of a TIFF file as libtiff's tool lists it, a line a directory: the fields
/// named, separated by blanks.
inline std::string Directories(const std::string& path, const std::vector<std::string>& fields) {
  const std::string info = platform::test::RunToolCapturing({"/usr/bin/tiffinfo", path}).out;
  std::string listed;
  std::size_t at = 0;
  while ((at = info.find("TIFF Directory", at + 1)) != std::string::npos) {
    const std::size_t end = std::min(info.find("TIFF Directory", at + 1), info.size());
    const std::string directory = info.substr(at, end - at);
    for (std::size_t i = 0; i < fields.size(); ++i)
      listed += (i > 0 ? " " : "") + InfoField(directory, fields[i]);
    listed += "\n";
  }
  return listed;
}

/// Sets value `index` of the entry of `tag` in directory `directory` (from 0) of a
/// little-endian classic TIFF file, as its field type holds it (a short's value cut to 16
/// bits); false when there is no such entry.
inline bool SetTiffValue(std::string& tiff, int directory, int tag, std::size_t index,
                         std::uint32_t value) {
  const auto get = [&tiff](std::size_t at, int size) {
    std::uint32_t number = 0;
    for (int i = size; i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(tiff.at(at + i));
    return number;
  };
  std::size_t at = get(4, 4);
  for (int d = 0; d < directory; ++d) at = get(at + 2 + 12 * get(at, 2), 4);
  for (std::size_t entry = at + 2; entry < at + 2 + 12 * get(at, 2); entry += 12) {
    if (get(entry, 2) != static_cast<std::uint32_t>(tag)) continue;
    const int size = get(entry + 2, 2) == 3 ? 2 : 4;
    const std::size_t values = get(entry + 4, 4) * size <= 4 ? entry + 8 : get(entry + 8, 4);
    for (int i = 0; i < size; ++i)
      tiff.at(values + index * size + i) = static_cast<char>(value >> (8 * i));
    return true;
  }
  return false;
}

}  // namespace imgtake32::test
