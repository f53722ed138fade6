// Feeds arbitrary bytes to the chain reader: bit 0 of the first byte picks the older record
// with the int16 closed flag, the rest is the chain record. A failed read leaves an error; what
// is read writes back, reads back as the same record, and can be drawn, bounded, walked along
// and scaled.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "fuzz/FuzzStream.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"

namespace {

constexpr int kCurrentVersion = 260;

std::string Record(const ConnectGraph& chain) {
  Memory out;
  std::int32_t sum = 0;
  if (!out.Open("c") || !chain.Write(out, sum)) std::abort();
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  if (out.Seek(0, 0) != 0 || out.Read(bytes.data(), out.GetSize()) != out.GetSize()) std::abort();
  return bytes;
}

void Exercise(ConnectGraph& chain) {
  platform::RecordingDevice device;
  GDI gdi(&device, 0, 0, 0.5f, 0.5f, -40000, -40000, 40000, 40000);
  chain.Draw(gdi, 3, -7);
  chain.DrawOutline(gdi, 3, -7);
  int l = 0, t = 0, r = 0, b = 0;
  chain.GetBounds(l, t, r, b);
  int x = 0, y = 0, distance = 0, handle = 0;
  float dx = 0, dy = 0;
  const int length = chain.GetTotalLength();
  for (int d : {0, 1, length / 2, length, length + 100}) chain.PointAt(d, x, y, &dx, &dy);
  static_cast<void>(chain.FindNearestPiece(l, t, distance));
  static_cast<void>(chain.FindNearestEnd(r, b, handle, distance));
  const int count = chain.GetPieces().GetCount();
  chain.Scale(2, 1, nullptr);
  chain.Scale(0.5f, 3, nullptr);
  if (chain.GetPieces().GetCount() != count) std::abort();
  for (Object* o = chain.GetPieces().First(); o != nullptr; o = chain.GetPieces().Next(o))
    if (static_cast<BaseGraph*>(o)->GetOwner() != &chain) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const int version = (data[0] & 1) != 0 ? ConnectGraph::kLastWideFlagVersion : kCurrentVersion;
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  ConnectGraph chain;
  std::int32_t sum = 0;
  if (!chain.Read(stream, sum, version)) {
    if (!HasError()) std::abort();
    return 0;
  }
  const std::string first = Record(chain);
  Memory again;
  if (!FillStream(again, reinterpret_cast<const std::uint8_t*>(first.data()), first.size()))
    return 0;
  ConnectGraph copy;
  std::int32_t copySum = 0;
  if (!copy.Read(again, copySum, kCurrentVersion) || Record(copy) != first) std::abort();
  if (copy.GetTotalLength() != chain.GetTotalLength()) std::abort();
  Exercise(chain);
  return 0;
}
