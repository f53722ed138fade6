// The figures, pictures and graph files of a converted old form. Graphic records are grouped
// into figures (a record continues the figure before it unless it starts one); pictures and
// graph files are read from beside the data file, by plain file names only.
#include <cctype>
#include <string>

#include "base/BaseFileIO.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/RunningSum.h"
#include "exchange/ConvertedFormWriter.h"
#include "exchange/OldTableForm.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ZVFile.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kLastKind = 4;
constexpr int kPictureVersion = 257;

struct Piece {
  int type;
  int points;  ///< how many of (1, 3), (9, 11), (5, 7) or the zero point follow
};

/// Piece type and points by old kind: lines, the three-point curve, circle, ellipse.
Piece PieceOf(int kind) {
  switch (kind) {
    case 2:
      return {1, 3};
    case 3:
      return {6, 2};
    case 4:
      return {7, 3};
    default:
      return {0, 2};
  }
}

/// A name taken from the file is used only as a plain name beside the data file.
int FindFormat(const std::string& extension) {
  for (int i = 0; i < ImageFormatCount(); ++i) {
    const char* own = ImageFormatExtension(i);
    if (own != nullptr && extension == own) return i;
  }
  return -1;
}

}  // namespace

bool ConvertedFormWriter::WriteGraphics() {
  // Records of kinds above 4 are left out; the others make up the figures.
  std::vector<std::vector<int>> figures;
  const auto& records = form.GetGraphics();
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    const OldGraphicRecord& record = records[static_cast<std::size_t>(i)];
    if (record.Kind() > kLastKind) continue;
    if (figures.empty() || !record.Continues()) figures.emplace_back();
    figures.back().push_back(i);
  }
  if (!stream.WriteLong(static_cast<std::int32_t>(figures.size()))) return false;
  if (figures.empty()) return true;
  std::int32_t figureSum = 0;
  for (const std::vector<int>& figure : figures)
    if (!WriteFigure(figure, figureSum)) return false;
  return stream.WriteLong(figureSum);
}

bool ConvertedFormWriter::WriteFigure(const std::vector<int>& records, std::int32_t& figureSum) {
  const auto& all = form.GetGraphics();
  const OldGraphicRecord& start = all[static_cast<std::size_t>(records.front())];
  int value = 0, mode = 0;
  if (start.Kind() >= 3) {
    value = start.bytes[5] & 0x1F;
    mode = start.bytes[7] & 0x0F;
  } else if (start.IsFilled()) {
    value = start.bytes[9] & 0x1F;
    mode = start.bytes[11];
  }
  const int pattern = value == 0 ? 0 : (value - 1) & 0x0F;
  const std::int32_t colour = value == 0 ? kWhite : 0;
  const bool closed = start.IsFilled();
  sum = figureSum;
  bool ok = Byte(pattern) && Byte(mode) && Long(colour) && Long(0) && Long(1);
  // The old closing flag is an int16 that counts as minus one when set.
  ok = ok && stream.WriteShort(closed ? -1 : 0);
  if (closed) AddToChecksum(sum, static_cast<std::uint32_t>(-1));
  ok = ok && Long(static_cast<std::int32_t>(records.size()));
  for (int index : records) {
    const OldGraphicRecord& record = all[static_cast<std::size_t>(index)];
    const Piece piece = PieceOf(record.Kind());
    const int points[4][2] = {{record.ShortAt(1), record.ShortAt(3)},
                              {record.ShortAt(9), record.ShortAt(11)},
                              {record.ShortAt(5), record.ShortAt(7)},
                              {0, 0}};
    // Lines run from the first point to the end point; the others use the second point.
    const int order[3] = {0, piece.type == 0 ? 2 : 1, piece.type == 1 ? 2 : 3};
    ok = ok && stream.WriteShort(static_cast<std::int16_t>(piece.type)) && Short(piece.points);
    for (int p = 0; ok && p < piece.points; ++p)
      ok = Short(points[order[p]][0]) && Short(points[order[p]][1]);
    ok = ok && Short(record.bytes[13]) && Byte(record.bytes[14]) && Long(0);
  }
  figureSum = sum;
  return ok && stream.WriteLong(0);
}

std::vector<ConvertedFormWriter::Placed> ConvertedFormWriter::PlacePictures() const {
  char directory[PathSize] = {};
  DepartPathFilename(oldPath.c_str(), directory, nullptr);
  std::vector<Placed> placed;
  const auto& records = form.GetPictures();
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    const std::string& name = records[static_cast<std::size_t>(i)].name;
    char path[PathSize] = {};
    if (!IsPlainFileName(name) || !JoinPath(directory, name.c_str(), path) || !FileExists(path))
      continue;
    char base[PathSize] = {};
    char extension[PathSize] = {};
    DepartFilenameAppendix(name.c_str(), base, extension);
    std::string lower(extension);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "zv") {
      placed.push_back({i, -1, path});
    } else if (lower == "zvi" || lower == "pcx" || lower == "blk") {
      const int format = FindFormat(lower);
      if (format >= 0) placed.push_back({i, format, path});
    }
  }
  return placed;
}

bool ConvertedFormWriter::WritePictures(const std::vector<Placed>& placed, bool graphFiles) {
  std::int32_t count = 0;
  for (const Placed& p : placed) count += (p.format < 0) == graphFiles ? 1 : 0;
  if (!stream.WriteLong(count)) return false;
  for (const Placed& p : placed) {
    if ((p.format < 0) != graphFiles) continue;
    const OldPictureRecord& record = form.GetPictures()[static_cast<std::size_t>(p.record)];
    bool ok = false;
    if (graphFiles) {
      ZVFile graph;
      ok = graph.LoadOld(p.path.c_str());
      graph.SetPosition(record.x, record.y);
      graph.SetSize(record.width, record.height);
      ok = ok && graph.WriteToDocument(stream, kPictureVersion);
    } else {
      ImageData image;
      ok = image.SetSource(p.format, p.path.c_str()) && image.LoadFromSource();
      image.SetPosition(record.x, record.y);
      image.SetSize(record.width, record.height);
      ok = ok && image.Write(stream);
      image.Clear();
    }
    if (!ok) return false;
  }
  return true;
}
