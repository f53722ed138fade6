// One commendation or discipline record.
#include "users/EncData.h"

#include <array>
#include <numeric>

namespace {

// The widths in stored order: name, ID, agency, title, rank, kind and reason (each a name
// and a code), legal basis, other matters.
constexpr std::array<std::uint16_t, 14> kWidths = {12, 20, 80, 20, 80, 20,  80,
                                                   20, 80, 20, 80, 20, 120, 120};
// Two fields of 12 and 20, five pairs of 80 and 20, and two of 120 add up to 772. A changed width
// stops the build here unless kRecordSize changes with it. The sum says nothing about order, so
// two swapped widths would still pass.
static_assert(std::accumulate(kWidths.begin(), kWidths.end(), 0) == EncData::kRecordSize);

// Each value is an index into kWidths and so also the field's place in the stored record:
// kLegalBasis is 12, whose width is 120. Both lists must change together.
enum Field : std::size_t {
  kName,
  kId,
  kAgencyName,
  kAgencyCode,
  kTitleName,
  kTitleCode,
  kRankName,
  kRankCode,
  kKindName,
  kKindCode,
  kReasonName,
  kReasonCode,
  kLegalBasis,
  kOtherMatters,
};

}  // namespace

// The fields keep only a view of kWidths, which is static and so outlives every record.
EncData::EncData() : fields(kWidths) {}

// A name keeps at most 11 bytes and an ID at most 19, as the last byte of each field is its
// terminator.
void EncData::SetPerson(const char* name, const char* id) {
  fields.Set(kName, name);
  fields.Set(kId, id);
}

void EncData::SetPost(const char* agencyName, const char* agencyCode, const char* titleName,
                      const char* titleCode, const char* rankName, const char* rankCode) {
  fields.Set(kAgencyName, agencyName);
  fields.Set(kAgencyCode, agencyCode);
  fields.Set(kTitleName, titleName);
  fields.Set(kTitleCode, titleCode);
  fields.Set(kRankName, rankName);
  fields.Set(kRankCode, rankCode);
}

// All six parameters have the same type, so the compiler accepts a name and a code passed in the
// wrong order.
void EncData::SetAward(const char* kindName, const char* kindCode, const char* reasonName,
                       const char* reasonCode, const char* legalBasis, const char* otherMatters) {
  fields.Set(kKindName, kindName);
  fields.Set(kKindCode, kindCode);
  fields.Set(kReasonName, reasonName);
  fields.Set(kReasonCode, reasonCode);
  fields.Set(kLegalBasis, legalBasis);
  fields.Set(kOtherMatters, otherMatters);
}

void EncData::GetPerson(char* name, char* id) const {
  fields.CopyOut(kName, name);
  fields.CopyOut(kId, id);
}

void EncData::GetPost(char* agencyName, char* agencyCode, char* titleName, char* titleCode,
                      char* rankName, char* rankCode) const {
  fields.CopyOut(kAgencyName, agencyName);
  fields.CopyOut(kAgencyCode, agencyCode);
  fields.CopyOut(kTitleName, titleName);
  fields.CopyOut(kTitleCode, titleCode);
  fields.CopyOut(kRankName, rankName);
  fields.CopyOut(kRankCode, rankCode);
}

void EncData::GetAward(char* kindName, char* kindCode, char* reasonName, char* reasonCode,
                       char* legalBasis, char* otherMatters) const {
  fields.CopyOut(kKindName, kindName);
  fields.CopyOut(kKindCode, kindCode);
  fields.CopyOut(kReasonName, reasonName);
  fields.CopyOut(kReasonCode, reasonCode);
  fields.CopyOut(kLegalBasis, legalBasis);
  fields.CopyOut(kOtherMatters, otherMatters);
}

bool EncData::Write(BaseFileIO& stream) const { return fields.Write(stream); }

// After a failed read the record can mix new fields with its earlier ones, since each field is
// replaced as soon as it is read.
bool EncData::Read(BaseFileIO& stream) { return fields.Read(stream); }
