// One appointment, transfer or removal record.
#include "users/MachineryData.h"

#include <array>
#include <numeric>

namespace {

// The widths in stored order: person, change, current post, new post, pay, remarks.
constexpr std::array<std::uint16_t, 27> kWidths = {
    12,  20,                           // name, ID
    60,  20,  12,                      // change kind name and code, effective date
    80,  20,  80, 80, 20, 80, 20, 80,  // current agency, unit, title, rank, post number
    80,  20,  80, 80, 20, 80, 20, 80,  // new agency, unit, title, grade, post number
    80,  20,  40, 20,                  // series name and code, salary step, points
    120, 120,                          // qualifications, other matters
};
// The groups add up to 32 + 92 + 460 + 460 + 160 + 240 = 1444 bytes. A width changed by mistake
// stops the build here, but two widths swapped keep the sum and pass.
static_assert(std::accumulate(kWidths.begin(), kWidths.end(), 0) == MachineryData::kRecordSize);

// Each value is the position of its width in kWidths: kKindCode is 3 and so takes the fourth
// width, 20. A field added, removed or moved must change in both lists at the same place, because
// nothing checks that the orders agree.
enum Field : std::size_t {
  kName,
  kId,
  kKindName,
  kKindCode,
  kEffectiveDate,
  kAgencyName,
  kAgencyCode,
  kUnit,
  kTitleName,
  kTitleCode,
  kRankName,
  kRankCode,
  kPostNumber,
  kNewAgencyName,
  kNewAgencyCode,
  kNewUnit,
  kNewTitleName,
  kNewTitleCode,
  kGradeName,
  kGradeCode,
  kNewPostNumber,
  kSeriesName,
  kSeriesCode,
  kSalaryStep,
  kSalaryPoints,
  kQualifications,
  kOtherMatters,
};

}  // namespace

// The widths given here fix the layout for the object's life; every index used below refers to
// them.
MachineryData::MachineryData() : fields(kWidths) {}

// The name has a field of 12 bytes and the ID one of 20. As with the other setters, only this
// group's fields are named, so a full record needs all six setters.
void MachineryData::SetPerson(const char* name, const char* id) {
  fields.Set(kName, name);
  fields.Set(kId, id);
}

// Kind name, kind code and date go to fields of 60, 20 and 12 bytes.
void MachineryData::SetChange(const char* kindName, const char* kindCode,
                              const char* effectiveDate) {
  fields.Set(kKindName, kindName);
  fields.Set(kKindCode, kindCode);
  fields.Set(kEffectiveDate, effectiveDate);
}

void MachineryData::SetCurrentPost(const char* agencyName, const char* agencyCode, const char* unit,
                                   const char* titleName, const char* titleCode,
                                   const char* rankName, const char* rankCode,
                                   const char* postNumber) {
  // Only the first entry spells out std::pair: the list's element type is deduced from it, and the
  // other braces convert to that type. Removing the name from the first entry breaks the build.
  for (const auto& [field, text] : {std::pair{kAgencyName, agencyName},
                                    {kAgencyCode, agencyCode},
                                    {kUnit, unit},
                                    {kTitleName, titleName},
                                    {kTitleCode, titleCode},
                                    {kRankName, rankName},
                                    {kRankCode, rankCode},
                                    {kPostNumber, postNumber}})
    fields.Set(field, text);
}

// Same shape and widths as the current post, but on fields 13 to 20, with the grade where the
// current post has the rank. All eight parameters have one type, so the compiler does not notice
// two swapped arguments.
void MachineryData::SetNewPost(const char* agencyName, const char* agencyCode, const char* unit,
                               const char* titleName, const char* titleCode, const char* gradeName,
                               const char* gradeCode, const char* postNumber) {
  for (const auto& [field, text] : {std::pair{kNewAgencyName, agencyName},
                                    {kNewAgencyCode, agencyCode},
                                    {kNewUnit, unit},
                                    {kNewTitleName, titleName},
                                    {kNewTitleCode, titleCode},
                                    {kGradeName, gradeName},
                                    {kGradeCode, gradeCode},
                                    {kNewPostNumber, postNumber}})
    fields.Set(field, text);
}

// The pay belongs to the new post; the record has no such fields for the current one. The salary
// step has 40 bytes and the points 20.
void MachineryData::SetNewPostPay(const char* seriesName, const char* seriesCode,
                                  const char* salaryStep, const char* salaryPoints) {
  fields.Set(kSeriesName, seriesName);
  fields.Set(kSeriesCode, seriesCode);
  fields.Set(kSalaryStep, salaryStep);
  fields.Set(kSalaryPoints, salaryPoints);
}

// Both texts have 120 bytes, the widest fields of the record.
void MachineryData::SetRemarks(const char* qualifications, const char* otherMatters) {
  fields.Set(kQualifications, qualifications);
  fields.Set(kOtherMatters, otherMatters);
}

// No size comes with the output buffers here or in the other getters, so the caller must provide
// room for the whole field: 12 bytes for the name and 20 for the ID.
void MachineryData::GetPerson(char* name, char* id) const {
  fields.CopyOut(kName, name);
  fields.CopyOut(kId, id);
}

// The buffers must take fields of 60, 20 and 12 bytes, in the order of the parameters.
void MachineryData::GetChange(char* kindName, char* kindCode, char* effectiveDate) const {
  fields.CopyOut(kKindName, kindName);
  fields.CopyOut(kKindCode, kindCode);
  fields.CopyOut(kEffectiveDate, effectiveDate);
}

void MachineryData::GetCurrentPost(char* agencyName, char* agencyCode, char* unit, char* titleName,
                                   char* titleCode, char* rankName, char* rankCode,
                                   char* postNumber) const {
  // Same order as in SetCurrentPost, so a text comes back through the parameter it was set by. The
  // names and the unit and post number need room for 80 bytes, the codes for 20.
  for (const auto& [field, out] : {std::pair{kAgencyName, agencyName},
                                   {kAgencyCode, agencyCode},
                                   {kUnit, unit},
                                   {kTitleName, titleName},
                                   {kTitleCode, titleCode},
                                   {kRankName, rankName},
                                   {kRankCode, rankCode},
                                   {kPostNumber, postNumber}})
    fields.CopyOut(field, out);
}

// Reads fields 13 to 20 and needs the same buffer sizes as GetCurrentPost; the two differ only in
// the fields they name.
void MachineryData::GetNewPost(char* agencyName, char* agencyCode, char* unit, char* titleName,
                               char* titleCode, char* gradeName, char* gradeCode,
                               char* postNumber) const {
  for (const auto& [field, out] : {std::pair{kNewAgencyName, agencyName},
                                   {kNewAgencyCode, agencyCode},
                                   {kNewUnit, unit},
                                   {kNewTitleName, titleName},
                                   {kNewTitleCode, titleCode},
                                   {kGradeName, gradeName},
                                   {kGradeCode, gradeCode},
                                   {kNewPostNumber, postNumber}})
    fields.CopyOut(field, out);
}

// The buffers must take 80, 20, 40 and 20 bytes; the step is wider than the points.
void MachineryData::GetNewPostPay(char* seriesName, char* seriesCode, char* salaryStep,
                                  char* salaryPoints) const {
  fields.CopyOut(kSeriesName, seriesName);
  fields.CopyOut(kSeriesCode, seriesCode);
  fields.CopyOut(kSalaryStep, salaryStep);
  fields.CopyOut(kSalaryPoints, salaryPoints);
}

// Each buffer must take a field of 120 bytes.
void MachineryData::GetRemarks(char* qualifications, char* otherMatters) const {
  fields.CopyOut(kQualifications, qualifications);
  fields.CopyOut(kOtherMatters, otherMatters);
}

// Does not position the stream itself, so the caller sees to it that it stands where the record
// belongs. The result is the only sign of a failed write.
bool MachineryData::Write(BaseFileIO& stream) const { return fields.Write(stream); }

// The counterpart of Write, using the same widths. After false the caller should not rely on the
// fields, since nothing here restores their earlier contents.
bool MachineryData::Read(BaseFileIO& stream) { return fields.Read(stream); }
