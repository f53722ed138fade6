// The appointment entry dialog and its two runners.
#include "users/ui/MachineryDataManager.h"

#include <cstring>
#include <string>

#include "base/Error.h"
#include "users/MachineryDataList.h"

namespace {

// Edits a list of appointment records, one at a time, on top of PersonnelOrderDialog. Fields
// copies a whole record into character buffers for ShowFields, and StoreFields collects the
// controls and writes them back through the record's setters. The constructor registers the
// tables, boxes and edits that both rely on. The caption passed by a runner also decides whether
// the qualifications field is enabled.
constexpr std::size_t kNameBytes = 79;
constexpr std::size_t kKindNameBytes = 59;
constexpr std::size_t kShortNameBytes = 20;
constexpr std::size_t kRankNameBytes = 40;

/// Every field of a record, in the getters' buffers.
struct Fields {
  // The getters below are called without lengths, so each array must hold the longest text its
  // getter writes, terminator included. Widen the array together with the field in MachineryData.
  char name[12], id[20], kindName[60], kindCode[20], date[12];
  char agencyName[80], agencyCode[20], unit[80], titleName[80], titleCode[20], rankName[80],
      rankCode[20], postNumber[80];
  char newAgencyName[80], newAgencyCode[20], newUnit[80], newTitleName[80], newTitleCode[20],
      gradeName[80], gradeCode[20], newPostNumber[80];
  char seriesName[80], seriesCode[20], salaryStep[40], salaryPoints[20];
  char qualifications[120], other[120];

  explicit Fields(const MachineryData& record) {
    record.GetPerson(name, id);
    record.GetChange(kindName, kindCode, date);
    record.GetCurrentPost(agencyName, agencyCode, unit, titleName, titleCode, rankName, rankCode,
                          postNumber);
    record.GetNewPost(newAgencyName, newAgencyCode, newUnit, newTitleName, newTitleCode, gradeName,
                      gradeCode, newPostNumber);
    record.GetNewPostPay(seriesName, seriesCode, salaryStep, salaryPoints);
    record.GetRemarks(qualifications, other);
  }
};

}  // namespace

MachineryDataManager::MachineryDataManager(platform::TWindow* parent, const char* caption,
                                           const char* codeDirectory, MachineryDataList& list)
    : PersonnelOrderDialog(
          parent, IDD_MACHINERY_DATA_MANAGER, caption, codeDirectory,
          {IDC_NAME, IDC_ID, IDC_KIND, IDC_EFFECTIVE_DATE, IDC_AGENCY, IDC_UNIT, IDC_TITLE,
           IDC_RANK, IDC_POST_NUMBER, IDC_NEW_AGENCY, IDC_NEW_UNIT, IDC_NEW_TITLE, IDC_GRADE,
           IDC_NEW_POST_NUMBER, IDC_SERIES, IDC_SALARY_STEP, IDC_SALARY_POINTS, IDC_QUALIFICATIONS,
           IDC_OTHER_MATTERS}),
      list(list) {
  const std::size_t agencies = AddTable("encmac.nam", "找不到機關代碼檔");
  const std::size_t titles = AddTable("enccap.nam", "找不到職稱檔");
  const std::size_t ranks = AddTable("encoff.nam", "找不到官職等檔");
  // The extra flag is passed for the unit table alone. The two unit fields are also the ones with
  // a table whose record keeps no code, so they are shown and stored as plain text.
  const std::size_t units = AddTable("encunit.nam", "找不到服務單位檔", true);
  const std::size_t series = AddTable("encprof.nam", "找不到職系檔");
  const std::size_t kinds = AddTable("encclass.nam", "找不到異動類別檔");
  AddCodedBox({IDC_KIND, kinds, 79, false, IDC_EFFECTIVE_DATE, 0});
  // The current and the new post share their tables, and the last value names a box's counterpart:
  // IDC_TITLE names IDC_NEW_TITLE and the reverse. The pairs are kept symmetric; boxes without a
  // counterpart, such as IDC_KIND, pass 0.
  AddCodedBox({IDC_TITLE, titles, 79, false, IDC_RANK, IDC_NEW_TITLE});
  AddCodedBox({IDC_NEW_TITLE, titles, 79, false, IDC_GRADE, IDC_TITLE});
  AddCodedBox({IDC_RANK, ranks, 79, true, IDC_POST_NUMBER, IDC_GRADE});
  AddCodedBox({IDC_GRADE, ranks, 79, true, IDC_NEW_POST_NUMBER, IDC_RANK});
  AddCodedBox({IDC_UNIT, units, 79, false, 0, IDC_NEW_UNIT});
  AddCodedBox({IDC_NEW_UNIT, units, 79, false, 0, IDC_UNIT});
  AddCodedBox({IDC_SERIES, series, 79, false, IDC_SALARY_STEP, 0});
  AddCodedBox({IDC_AGENCY, agencies, 255, false, IDC_UNIT, IDC_NEW_AGENCY});
  AddCodedBox({IDC_NEW_AGENCY, agencies, 255, false, IDC_NEW_UNIT, IDC_AGENCY});
  // Each size is one more than the limit StoreFields reads the same control with, such as 12 here
  // and 11 there, so change both together. Only the first entry spells out std::pair and the
  // others take its type, so an entry put in front has to name it.
  for (const auto& [id, size] : {std::pair{IDC_EFFECTIVE_DATE, 12},
                                 {IDC_POST_NUMBER, 12},
                                 {IDC_NEW_POST_NUMBER, 12},
                                 {IDC_SALARY_STEP, 40},
                                 {IDC_SALARY_POINTS, 10},
                                 {IDC_QUALIFICATIONS, 120},
                                 {IDC_OTHER_MATTERS, 120}})
    AddEdit(id, static_cast<unsigned>(size));
  // If this Add fails, the error is cleared and the list stays empty; ShowFields and StoreFields
  // then return at their null checks.
  if (list.GetCount() == 0 && !list.Add(MachineryData())) ClearError();
}

std::int32_t MachineryDataManager::RecordCount() { return list.GetCount(); }

void MachineryDataManager::UpdateMoreButtons() {
  // The two captions share their first character, and four bytes reach far enough into the second
  // to tell them apart. The field is disabled for "派令" and enabled for "派免建議函".
  GetDlgItem(IDC_QUALIFICATIONS)->EnableWindow(std::strncmp(Caption(), "派令", 4) != 0);
}

void MachineryDataManager::ShowFields() {
  const MachineryData* record = list.At(index);
  if (record == nullptr) return;
  const Fields f(*record);
  SetDlgItemText(IDC_NAME, f.name);
  SetDlgItemText(IDC_ID, f.id);
  ShowCoded(IDC_KIND, f.kindCode, f.kindName);
  SetDlgItemText(IDC_EFFECTIVE_DATE, f.date);
  ShowCoded(IDC_AGENCY, f.agencyCode, f.agencyName);
  SetDlgItemText(IDC_UNIT, f.unit);
  ShowCoded(IDC_TITLE, f.titleCode, f.titleName);
  ShowCoded(IDC_RANK, f.rankCode, f.rankName);
  SetDlgItemText(IDC_POST_NUMBER, f.postNumber);
  ShowCoded(IDC_NEW_AGENCY, f.newAgencyCode, f.newAgencyName);
  SetDlgItemText(IDC_NEW_UNIT, f.newUnit);
  ShowCoded(IDC_NEW_TITLE, f.newTitleCode, f.newTitleName);
  ShowCoded(IDC_GRADE, f.gradeCode, f.gradeName);
  SetDlgItemText(IDC_NEW_POST_NUMBER, f.newPostNumber);
  ShowCoded(IDC_SERIES, f.seriesCode, f.seriesName);
  SetDlgItemText(IDC_SALARY_STEP, f.salaryStep);
  SetDlgItemText(IDC_SALARY_POINTS, f.salaryPoints);
  SetDlgItemText(IDC_QUALIFICATIONS, f.qualifications);
  SetDlgItemText(IDC_OTHER_MATTERS, f.other);
}

void MachineryDataManager::StoreFields() {
  MachineryData* record = list.At(index);
  if (record == nullptr) return;
  // In each pair, element 0 is the code and element 1 the name, in ReadCoded's order. The setters
  // take the name first, which is why [1] comes before [0] in the calls below.
  std::string kind[2], agency[2], title[2], rank[2], newAgency[2], newTitle[2], grade[2], series[2];
  ReadCoded(IDC_KIND, 79, kKindNameBytes, kind[0], kind[1]);
  ReadCoded(IDC_AGENCY, 255, kNameBytes, agency[0], agency[1]);
  ReadCoded(IDC_TITLE, 79, kShortNameBytes, title[0], title[1]);
  ReadCoded(IDC_RANK, 79, kRankNameBytes, rank[0], rank[1]);
  ReadCoded(IDC_NEW_AGENCY, 255, kNameBytes, newAgency[0], newAgency[1]);
  ReadCoded(IDC_NEW_TITLE, 79, kShortNameBytes, newTitle[0], newTitle[1]);
  ReadCoded(IDC_GRADE, 79, kRankNameBytes, grade[0], grade[1]);
  ReadCoded(IDC_SERIES, 79, kShortNameBytes, series[0], series[1]);
  record->SetPerson(Text(IDC_NAME, 11).c_str(), Text(IDC_ID, 10).c_str());
  record->SetChange(kind[1].c_str(), kind[0].c_str(), Text(IDC_EFFECTIVE_DATE, 11).c_str());
  record->SetCurrentPost(agency[1].c_str(), agency[0].c_str(), Text(IDC_UNIT, 39).c_str(),
                         title[1].c_str(), title[0].c_str(), rank[1].c_str(), rank[0].c_str(),
                         Text(IDC_POST_NUMBER, 11).c_str());
  record->SetNewPost(newAgency[1].c_str(), newAgency[0].c_str(), Text(IDC_NEW_UNIT, 79).c_str(),
                     newTitle[1].c_str(), newTitle[0].c_str(), grade[1].c_str(), grade[0].c_str(),
                     Text(IDC_NEW_POST_NUMBER, 11).c_str());
  record->SetNewPostPay(series[1].c_str(), series[0].c_str(), Text(IDC_SALARY_STEP, 39).c_str(),
                        Text(IDC_SALARY_POINTS, 9).c_str());
  record->SetRemarks(Text(IDC_QUALIFICATIONS, 119).c_str(), Text(IDC_OTHER_MATTERS, 119).c_str());
}

bool MachineryDataManager::AppendCopyOfCurrent() {
  const MachineryData* current = list.At(index);
  MachineryData added;
  if (current != nullptr) {
    // Everything but the person: CopyPostData.
    added = *current;
    // The whole record was assigned, so only the person has to be blanked. With no current record,
    // the blank one made above is appended.
    added.SetPerson("", "");
  }
  return list.Add(added);
}

// index is not adjusted here, so after the last record is removed it no longer names one; whoever
// calls this has to choose the next record to show.
void MachineryDataManager::RemoveCurrent() { list.DeleteAt(index); }

bool EditAppointmentOrderData(platform::TWindow* parent, const char* codeDirectory,
                              MachineryDataList& list) {
  // The caption is more than a title: UpdateMoreButtons compares it, so rewording it can change
  // which fields are enabled.
  MachineryDataManager dialog(parent, "派令", codeDirectory, list);
  return dialog.Execute() == platform::IDOK;
}

bool EditAppointmentProposalData(platform::TWindow* parent, const char* codeDirectory,
                                 MachineryDataList& list) {
  MachineryDataManager dialog(parent, "派免建議函", codeDirectory, list);
  // Only IDOK gives true. The records are edited in the caller's list, which may have gained a
  // blank record even when this returns false.
  return dialog.Execute() == platform::IDOK;
}
