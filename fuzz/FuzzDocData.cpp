// Feeds arbitrary bytes to the reader of page content. The first byte picks the page-content
// version (256 to 259, its low two bits) and, with bit 2, a page list (a count of pages) in
// place of one page record. A refused record leaves an error; what is read writes back whole
// (every element read is read back from it), and that record reads back and writes again as
// the same bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/ContentVersions.h"
#include "content/DocData.h"
#include "content/DocDataList.h"
#include "fuzz/FuzzStream.h"

namespace {

std::string Bytes(Memory& stream) {
  std::string bytes(static_cast<std::size_t>(stream.GetSize()), '\0');
  if (stream.Seek(0, 0) != 0 || stream.Read(bytes.data(), stream.GetSize()) != stream.GetSize())
    std::abort();
  return bytes;
}

// The elements of each of the five lists.
using Elements = std::array<std::int32_t, 5>;

void Add(Elements& elements, DocData& page) {
  elements[0] += page.GetTables().GetCount();
  elements[1] += page.GetGraphData().GetList().GetCount();
  elements[2] += page.GetPictureLayer().GetCount();
  elements[3] += page.GetGraphFiles().GetCount();
  elements[4] += page.GetOleObjects().GetCount();
}

Elements ElementsOf(DocData& page) {
  Elements elements{};
  Add(elements, page);
  return elements;
}

Elements ElementsOf(DocDataList& list) {
  Elements elements{};
  for (DocData* page = list.FirstPage(); page != nullptr; page = list.NextPage(page))
    Add(elements, *page);
  return elements;
}

template <typename Content, typename Write, typename Read>
void RoundTrip(Content& content, Write write, Read read) {
  Memory first;
  if (!first.Open("c") || !write(content, first)) std::abort();
  const std::string written = Bytes(first);
  if (!first.Open("r")) std::abort();
  Content again;
  if (!read(again, first) || ElementsOf(again) != ElementsOf(content)) std::abort();
  Memory second;
  if (!second.Open("c") || !write(again, second) || Bytes(second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  ContentVersions versions;
  versions.page = ContentVersions::kOldest + (data[0] & 3);
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  const ContentVersions current;
  if ((data[0] & 4) != 0) {
    DocDataList list;
    if (!list.Read(stream, 0, nullptr, 0, nullptr, versions, false)) {
      if (!HasError()) std::abort();
      return 0;
    }
    RoundTrip(
        list, [](DocDataList& l, Memory& out) { return l.Write(out); },
        [&current](DocDataList& l, Memory& in) {
          return l.Read(in, 0, nullptr, 0, nullptr, current, false);
        });
    return 0;
  }
  DocData page;
  if (!page.Read(stream, 0, nullptr, 0, nullptr, versions, false)) {
    if (!HasError()) std::abort();
    return 0;
  }
  constexpr int w = DocData::kWhole;
  RoundTrip(
      page, [](DocData& p, Memory& out) { return p.WriteRegion(out, -w, -w, w, w); },
      [&current](DocData& p, Memory& in) {
        return p.Read(in, 0, nullptr, 0, nullptr, current, false);
      });
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  page.GetBounds(x1, y1, x2, y2);
  page.DeleteInRect(x1, y1, x2, y2);
  return 0;
}
