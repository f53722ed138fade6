// The owning list of one kind of fixed-size personnel record, in document order, and its
// stored form: an int32 count, then every record at full width.
#pragma once

#include <cstdint>
#include <new>

#include "base/BaseFileIO.h"
#include "base/DoubleLinkList.h"
#include "base/Error.h"

template <class Record>
class RecordList : public DoubleLinkList {
 public:
  /// `noun` names the records in the error text of a refused count ("<noun>資料不正確").
  explicit RecordList(const char* noun) : DoubleLinkList(true), noun(noun) {}
  ~RecordList() override { DeleteAll(); }

  /// Appends a copy of the record; false, with ERR_NO_MEMORY posted, when memory runs out.
  [[nodiscard]] bool Add(const Record& record) {
    Record* copy = new (std::nothrow) Record(record);
    if (copy != nullptr && Append(copy)) return true;
    delete copy;
    PostError(ERR_NO_MEMORY);
    return false;
  }

  /// Appends copies of every record of the other list, in its order.
  [[nodiscard]] bool AddAll(const RecordList& other) {
    for (const ListNode* node = other.GetHead(); node != nullptr; node = node->next)
      if (!Add(*static_cast<const Record*>(node->object))) return false;
    return true;
  }

  /// The record at the index; null outside 0..count-1.
  Record* At(std::int32_t index) override {
    return static_cast<Record*>(DoubleLinkList::At(index));
  }

  [[nodiscard]] bool Write(BaseFileIO& stream) const {
    if (!stream.WriteLong(count)) return false;
    for (const ListNode* node = head; node != nullptr; node = node->next)
      if (!static_cast<const Record*>(node->object)->Write(stream)) return false;
    return true;
  }

  /// Reads a count and that many records and appends them. A count cut short fails through
  /// the stream's error (ERR_READ). A count that is negative or
  /// more than the stream still holds posts ERR_BAD_DATA and reads nothing. A record cut
  /// short stops the reading with false (the records before it stay); out of memory posts
  /// ERR_NO_MEMORY and empties the list.
  [[nodiscard]] bool Read(BaseFileIO& stream) {
    // The stream itself posts the error of a count cut short.
    unsigned char raw[4] = {};
    if (stream.Read(raw, 4) != 4) return false;
    const auto stored = static_cast<std::int32_t>(raw[0] | raw[1] << 8 | raw[2] << 16 |
                                                  static_cast<std::uint32_t>(raw[3]) << 24);
    if (stored < 0 || stored > stream.GetRemaining() / Record::kRecordSize) {
      PostError(ERR_BAD_DATA, noun);
      return false;
    }
    for (std::int32_t i = 0; i < stored; ++i) {
      Record* record = new (std::nothrow) Record();
      if (record != nullptr && !record->Read(stream)) {
        delete record;
        return false;
      }
      if (record == nullptr || !Append(record)) {
        delete record;
        PostError(ERR_NO_MEMORY);
        DeleteAll();
        return false;
      }
    }
    return true;
  }

 private:
  const char* noun;
};
