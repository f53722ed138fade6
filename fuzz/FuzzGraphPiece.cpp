// Feeds arbitrary bytes to the figure piece reader: the first byte picks the piece type (its
// low 3 bits) and whether the count is written over with the type's own (0x08), so that most
// inputs reach the points; the rest is the record after the type code. A refused count leaves an
// error; what is read writes back, reads back as the same record, and can be drawn, bounded, hit
// and walked along.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "fuzz/FuzzStream.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"

namespace {

std::unique_ptr<BaseGraph> EmptyPiece(int type) {
  return std::unique_ptr<BaseGraph>(ConnectGraph::NewPiece(type));
}

std::string Record(const BaseGraph& piece) {
  Memory out;
  std::int32_t sum = 0;
  if (!out.Open("c") || !piece.Write(out, sum)) std::abort();
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  if (out.Seek(0, 0) != 0 || out.Read(bytes.data(), out.GetSize()) != out.GetSize()) std::abort();
  return bytes;
}

void Exercise(const BaseGraph& piece) {
  platform::RecordingDevice device;
  GDI gdi(&device, 0, 0, 0.5f, 0.5f, -40000, -40000, 40000, 40000);
  int dashIndex = 0, dashRest = 0;
  piece.DrawWithAttributes(gdi, 3, -7, &dashIndex, &dashRest);
  piece.DrawOutline(gdi, 3, -7);
  int l = 0, t = 0, r = 0, b = 0;
  piece.GetBounds(l, t, r, b);
  int x = 0, y = 0, distance = 0, handle = 0;
  bool isPoint = false;
  piece.NearestEnd(l, t, distance, handle, isPoint);
  if (distance < 0 || handle < 0 || handle > 3) std::abort();
  if (piece.Distance(r, b) < 0) std::abort();
  float dx = 0, dy = 0;
  for (int d : {0, 1, piece.GetLength() / 2, piece.GetLength(), piece.GetLength() + 100})
    piece.PointAt(d, x, y, &dx, &dy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const int type = data[0] & 7;
  const std::unique_ptr<BaseGraph> piece = EmptyPiece(type);
  const char count[2] = {static_cast<char>(piece->GetPointCount()), 0};
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1,
                  (data[0] & 8) != 0 ? std::string_view(count, 2) : std::string_view()))
    return 0;
  std::int32_t sum = 0;
  if (!piece->Read(stream, sum)) {
    if (!HasError() || stream.Tell() > 2) std::abort();  // only the count was read
    return 0;
  }
  const std::string first = Record(*piece);
  Memory again;
  if (!FillStream(again, reinterpret_cast<const std::uint8_t*>(first.data() + 2), first.size() - 2))
    return 0;
  const std::unique_ptr<BaseGraph> copy = EmptyPiece(type);
  std::int32_t copySum = 0;
  if (!copy->Read(again, copySum) || Record(*copy) != first) std::abort();
  if (copy->GetLength() != piece->GetLength()) std::abort();
  Exercise(*piece);
  return 0;
}
