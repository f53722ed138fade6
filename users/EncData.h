// One commendation or discipline record of a document: 772 bytes of Big5 text fields.
#pragma once

#include <cstdint>

#include "base/Object.h"
#include "users/FixedFields.h"

class BaseFileIO;

class EncData : public Object {
 public:
  /// The bytes of one stored record.
  static constexpr std::int32_t kRecordSize = 772;

  /// Every field empty.
  EncData();

  // The setters cut each text to its field on a character boundary; the getters copy into
  // buffers at least as wide as the fields (12, 20, then 80 for names, 20 for codes, 120
  // for the legal basis and other matters).
  void SetPerson(const char* name, const char* id);
  void SetPost(const char* agencyName, const char* agencyCode, const char* titleName,
               const char* titleCode, const char* rankName, const char* rankCode);
  void SetAward(const char* kindName, const char* kindCode, const char* reasonName,
                const char* reasonCode, const char* legalBasis, const char* otherMatters);
  void GetPerson(char* name, char* id) const;
  void GetPost(char* agencyName, char* agencyCode, char* titleName, char* titleCode, char* rankName,
               char* rankCode) const;
  void GetAward(char* kindName, char* kindCode, char* reasonName, char* reasonCode,
                char* legalBasis, char* otherMatters) const;

  [[nodiscard]] bool Write(BaseFileIO& stream) const;
  /// False when the stream ended before the last field was read whole.
  [[nodiscard]] bool Read(BaseFileIO& stream);

  bool operator==(const EncData& other) const { return fields == other.fields; }

 private:
  FixedFields fields;
};
