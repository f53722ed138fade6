#include "render/GraphFileList.h"

#include <new>

#include "render/ZVRecord.h"

bool GraphFileList::ReadAppend(BaseFileIO& stream, int chineseCount,
                               const std::uint32_t* chineseMap, int allCount,
                               const std::uint32_t* allMap, int dx, int dy, int documentVersion,
                               bool indexFlag) {
  const std::int32_t before = GetCount();
  std::int32_t count = 0;
  if (!ReadCount(stream, count, GraphFileTypeName())) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    if (stream.GetRemaining() < 2 || stream.ReadShort() != 0) {
      PostError(ERR_BAD_DATA, GraphFileTypeName());
      return RollBack(before);
    }
    auto* graph = new (std::nothrow) ZVFile();
    const bool read =
        graph != nullptr && graph->ReadFromDocument(stream, chineseCount, chineseMap, allCount,
                                                    allMap, documentVersion, indexFlag);
    if (!AppendRead(graph, read, dx, dy, before)) return false;
  }
  return true;
}

bool GraphFileList::Read(BaseFileIO& stream, int chineseCount, const std::uint32_t* chineseMap,
                         int allCount, const std::uint32_t* allMap, int documentVersion,
                         bool indexFlag) {
  DeleteAll();
  return ReadAppend(stream, chineseCount, chineseMap, allCount, allMap, 0, 0, documentVersion,
                    indexFlag);
}

bool GraphFileList::ReadAt(BaseFileIO& stream, int chineseCount, const std::uint32_t* chineseMap,
                           int allCount, const std::uint32_t* allMap, int dx, int dy,
                           int documentVersion, bool indexFlag) {
  return ReadAppend(stream, chineseCount, chineseMap, allCount, allMap, dx, dy, documentVersion,
                    indexFlag);
}

void GraphFileList::ResetSizeInRect(int left, int top, int right, int bottom) {
  for (ZVFile* e = FirstElement(); e != nullptr; e = NextElement(e)) {
    if (e->IsInside(left, top, right, bottom)) e->ResetSize();
  }
}

void GraphFileList::SetOpaqueInRect(int left, int top, int right, int bottom) {
  for (ZVFile* e = FirstElement(); e != nullptr; e = NextElement(e)) {
    if (e->IsInside(left, top, right, bottom)) e->SetOpaque(!e->IsOpaque());
  }
}

bool GraphFileList::WriteElement(ZVFile& element, BaseFileIO& stream) {
  return element.WriteToDocument(stream, kWriteVersion);
}
