// Feeds arbitrary bytes to the tagged and plain text readers of frame texts: bit 0 of the
// first byte picks the plain reader, bit 1 a stop list; the rest is the text. The frame's
// line offset survives the read, and whatever was read writes out again in every form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "text/FrameText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  static const std::uint16_t kStops[] = {0xA249, '*', 0};
  const std::uint16_t* stops = (data[0] & 2) != 0 ? kStops : nullptr;
  FrameText text;
  text.SetLineOffset(2);
  const bool plain = (data[0] & 1) != 0;
  static_cast<void>(plain ? text.ReadPlainText(stream, stops) : text.ReadTaggedText(stream, stops));
  if (text.GetLineOffset() != 2) std::abort();
  for (const bool markup : {false, true}) {
    for (const bool indentWrap : {false, true}) {
      Memory out;
      if (!out.Open("c") || !text.WriteTaggedTextNoOffset(out, markup, indentWrap)) std::abort();
      if (!out.Open("")) std::abort();
      FrameText back;
      static_cast<void>(back.ReadTaggedText(out, nullptr));
    }
  }
  return 0;
}
