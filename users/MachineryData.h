// One appointment, transfer or removal record of a document: 1444 bytes of Big5 text fields.
#pragma once

#include <cstdint>

#include "base/Object.h"
#include "users/FixedFields.h"

class BaseFileIO;

class MachineryData : public Object {
 public:
  /// The bytes of one stored record.
  static constexpr std::int32_t kRecordSize = 1444;

  /// Every field empty.
  MachineryData();

  // The setters cut each text to its field on a character boundary; the getters copy into
  // buffers at least as wide as the fields.
  void SetPerson(const char* name, const char* id);
  void SetChange(const char* kindName, const char* kindCode, const char* effectiveDate);
  void SetCurrentPost(const char* agencyName, const char* agencyCode, const char* unit,
                      const char* titleName, const char* titleCode, const char* rankName,
                      const char* rankCode, const char* postNumber);
  void SetNewPost(const char* agencyName, const char* agencyCode, const char* unit,
                  const char* titleName, const char* titleCode, const char* gradeName,
                  const char* gradeCode, const char* postNumber);
  void SetNewPostPay(const char* seriesName, const char* seriesCode, const char* salaryStep,
                     const char* salaryPoints);
  void SetRemarks(const char* qualifications, const char* otherMatters);

  void GetPerson(char* name, char* id) const;
  void GetChange(char* kindName, char* kindCode, char* effectiveDate) const;
  void GetCurrentPost(char* agencyName, char* agencyCode, char* unit, char* titleName,
                      char* titleCode, char* rankName, char* rankCode, char* postNumber) const;
  void GetNewPost(char* agencyName, char* agencyCode, char* unit, char* titleName, char* titleCode,
                  char* gradeName, char* gradeCode, char* postNumber) const;
  void GetNewPostPay(char* seriesName, char* seriesCode, char* salaryStep,
                     char* salaryPoints) const;
  void GetRemarks(char* qualifications, char* otherMatters) const;

  [[nodiscard]] bool Write(BaseFileIO& stream) const;
  /// False when the stream ended before the last field was read whole.
  [[nodiscard]] bool Read(BaseFileIO& stream);

  bool operator==(const MachineryData& other) const { return fields == other.fields; }

 private:
  FixedFields fields;
};
