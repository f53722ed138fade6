// Feeds arbitrary bytes to the graphics-layer reader: the first byte picks the version (bit 0
// the oldest chain form, bit 1 the older fill modes), the rest is the layer record, read into
// a layer that already holds one figure. A failed read leaves an error and the layer as it
// was; what is read writes back and reads back as the same record, and can be drawn, bounded,
// scaled, walked along and cut up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/ConnectGraph.h"
#include "content/GraphData.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "fuzz/FuzzStream.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"
#include "text/TextReadContext.h"

namespace {

int VersionOf(std::uint8_t selector) {
  if ((selector & 1) != 0) return ConnectGraph::kLastWideFlagVersion;
  return (selector & 2) != 0 ? GroupGraph::kLastDrawModeVersion : GraphData::kVersion;
}

std::string Record(const GraphData& layer) {
  Memory out;
  if (!out.Open("g") || !layer.WriteInRect(out, -0x8000, -0x8000, 0x7fff, 0x7fff)) std::abort();
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  if (out.Seek(0, 0) != 0 || out.Read(bytes.data(), out.GetSize()) != out.GetSize()) std::abort();
  return bytes;
}

void Walk(GraphData& layer) {
  for (Object* o = layer.GetList().First(); o != nullptr; o = layer.GetList().Next(o)) {
    auto* figure = static_cast<GroupGraph*>(o);
    int x = 0, y = 0;
    float dx = 0, dy = 0;
    const int length = figure->GetTotalLength();
    for (int d : {0, 1, length / 3, length - 1, length, length + 50})
      figure->PointAt(d, x, y, &dx, &dy);
  }
}

void Exercise(GraphData& layer) {
  platform::RecordingDevice device;
  GDI gdi(&device, 0, 0, 0.5f, 0.5f, -40000, -40000, 40000, 40000);
  layer.Draw(gdi, 3, -7);
  int l = 0, t = 0, r = 0, b = 0, distance = 0, handle = 0;
  layer.GetBounds(l, t, r, b);
  static_cast<void>(layer.FindNearestPiece(l, t, distance));
  static_cast<void>(layer.FindNearestEnd(r, b, handle, distance));
  int size = 0;
  static_cast<void>(layer.FindTextFigure((l + r) / 2, (t + b) / 2, size));
  Walk(layer);
  layer.ScaleAll(2, 1, nullptr);
  layer.ScaleInRect(l, t, r, b, 0.5f, 3, 10, -10, nullptr);
  layer.SetSizeInRect(-0x8000, -0x8000, 0x7fff, 0x7fff, 300, 200, nullptr);
  Walk(layer);
  layer.Draw(gdi, 0, 0);
  layer.GetBounds(l, t, r, b);
  layer.DeletePiecesInRect(l, t, (l + r) / 2, (t + b) / 2, nullptr);
  for (Object* o = layer.GetList().First(); o != nullptr; o = layer.GetList().Next(o)) {
    auto* figure = static_cast<GroupGraph*>(o);
    if (figure->IsEmpty()) std::abort();
    for (Object* c = figure->GetChains().First(); c != nullptr; c = figure->GetChains().Next(c))
      if (static_cast<ConnectGraph*>(c)->GetGroup() != figure) std::abort();
  }
  Walk(layer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const int version = VersionOf(data[0]);
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  GraphData layer;
  if (!layer.AddShape(new GraphLine(0, 0, 10, 10, nullptr, 1, 0, 0), nullptr)) return 0;
  const std::string before = Record(layer);
  if (!layer.ReadAppend(stream, 5, -5, version, TextReadContext{})) {
    if (!HasError() || Record(layer) != before) std::abort();
    return 0;
  }
  const std::string first = Record(layer);
  Memory again;
  if (!FillStream(again, reinterpret_cast<const std::uint8_t*>(first.data()), first.size()))
    return 0;
  GraphData copy;
  if (!copy.Read(again, GraphData::kVersion, TextReadContext{}) || Record(copy) != first)
    std::abort();
  // A copy takes inverted fills over as pattern fills and turns the original's as well.
  GraphData duplicate;
  if (!duplicate.CopyFrom(layer, nullptr) || Record(duplicate) != Record(layer)) std::abort();
  Exercise(layer);
  return 0;
}
