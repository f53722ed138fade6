// The commendation and discipline entry dialog and its two runners.
#include "users/ui/EncDataManager.h"

#include <string>

#include "base/Error.h"
#include "users/EncDataList.h"

namespace {

// Edits a list of award and penalty records, one at a time. The constructor registers code tables
// and boxes with PersonnelOrderDialog, and the overrides move the record at index between the list
// and the controls: ShowFields reads it through fixed buffers, StoreFields writes it back through
// the setters. The two runners differ only in the caption they pass.
constexpr std::size_t kNameBytes = 79;
constexpr std::size_t kTitleNameBytes = 20;
constexpr std::size_t kKindNameBytes = 40;
constexpr std::size_t kLegalBasisBytes = 119;

}  // namespace

EncDataManager::EncDataManager(platform::TWindow* parent, const char* caption,
                               const char* codeDirectory, EncDataList& list)
    : PersonnelOrderDialog(parent, IDD_ENC_DATA_MANAGER, caption, codeDirectory,
                           {IDC_NAME, IDC_ID, IDC_AGENCY, IDC_TITLE, IDC_RANK, IDC_KIND, IDC_REASON,
                            IDC_LEGAL_BASIS, IDC_OTHER_MATTERS}),
      list(list) {
  // AddTable returns the number by which the boxes below name their table, so each table has to be
  // added before the boxes that use it.
  const std::size_t agencies = AddTable("encmac.nam", "找不到機關代碼檔");
  const std::size_t kinds = AddTable("enc.nam", "找不到獎懲代碼檔");
  const std::size_t reasons = AddTable("encitem.nam", "找不到獎懲事由檔");
  const std::size_t bases = AddTable("encstatu.nam", "找不到法令依據檔");
  const std::size_t titles = AddTable("enccap.nam", "找不到職稱檔");
  const std::size_t ranks = AddTable("encoff.nam", "找不到官職等檔");
  // The fifth value names another control. Followed from box to box, these run from agency through
  // title, rank, kind, reason and legal basis to other matters; a box added in between has to be
  // linked in on both sides.
  AddCodedBox({IDC_KIND, kinds, 79, false, IDC_REASON, 0});
  AddCodedBox({IDC_REASON, reasons, 255, false, IDC_LEGAL_BASIS, 0});
  AddCodedBox({IDC_LEGAL_BASIS, bases, 255, false, IDC_OTHER_MATTERS, 0});
  AddCodedBox({IDC_TITLE, titles, 255, false, IDC_RANK, 0});
  AddCodedBox({IDC_RANK, ranks, 255, true, IDC_KIND, 0});
  AddCodedBox({IDC_AGENCY, agencies, 255, false, IDC_TITLE, 0});
  AddEdit(IDC_OTHER_MATTERS, 120);
  // A failed Add is only cleared as an error and the list stays empty, so the methods that use the
  // current record still check it for null.
  if (list.GetCount() == 0 && !list.Add(EncData())) ClearError();
}

std::int32_t EncDataManager::RecordCount() { return list.GetCount(); }

void EncDataManager::ShowFields() {
  const EncData* record = list.At(index);
  if (record == nullptr) return;
  // The getters are called without lengths, so these arrays must be large enough for what EncData
  // writes. A field widened there needs wider buffers here and in AppendCopyOfCurrent.
  char name[12], id[20];
  char agencyName[80], agencyCode[20], titleName[80], titleCode[20], rankName[80], rankCode[20];
  char kindName[80], kindCode[20], reasonName[80], reasonCode[20], basis[120], other[120];
  record->GetPerson(name, id);
  record->GetPost(agencyName, agencyCode, titleName, titleCode, rankName, rankCode);
  record->GetAward(kindName, kindCode, reasonName, reasonCode, basis, other);
  SetDlgItemText(IDC_NAME, name);
  SetDlgItemText(IDC_ID, id);
  ShowCoded(IDC_AGENCY, agencyCode, agencyName);
  ShowCoded(IDC_TITLE, titleCode, titleName);
  ShowCoded(IDC_RANK, rankCode, rankName);
  ShowCoded(IDC_KIND, kindCode, kindName);
  ShowCoded(IDC_REASON, reasonCode, reasonName);
  // The legal basis has a code table, but the record keeps only its text, so it is shown and
  // stored as plain text and not as a code and name.
  SetDlgItemText(IDC_LEGAL_BASIS, basis);
  SetDlgItemText(IDC_OTHER_MATTERS, other);
}

void EncDataManager::StoreFields() {
  EncData* record = list.At(index);
  if (record == nullptr) return;
  std::string agencyCode, agencyName, titleCode, titleName, rankCode, rankName;
  std::string kindCode, kindName, reasonCode, reasonName;
  // ReadCoded takes the code before the name, while SetPost and SetAward take the name before its
  // code; the order turns round between these calls.
  ReadCoded(IDC_AGENCY, 255, kNameBytes, agencyCode, agencyName);
  ReadCoded(IDC_TITLE, 79, kTitleNameBytes, titleCode, titleName);
  ReadCoded(IDC_RANK, 79, kNameBytes, rankCode, rankName);
  ReadCoded(IDC_KIND, 255, kKindNameBytes, kindCode, kindName);
  ReadCoded(IDC_REASON, 255, kNameBytes, reasonCode, reasonName);
  record->SetPerson(Text(IDC_NAME, 11).c_str(), Text(IDC_ID, 10).c_str());
  record->SetPost(agencyName.c_str(), agencyCode.c_str(), titleName.c_str(), titleCode.c_str(),
                  rankName.c_str(), rankCode.c_str());
  record->SetAward(kindName.c_str(), kindCode.c_str(), reasonName.c_str(), reasonCode.c_str(),
                   Text(IDC_LEGAL_BASIS, kLegalBasisBytes).c_str(),
                   Text(IDC_OTHER_MATTERS, 119).c_str());
}

bool EncDataManager::AppendCopyOfCurrent() {
  const EncData* current = list.At(index);
  EncData added;
  if (current != nullptr) {
    // Everything but the person: CopyPostAndAward.
    char agencyName[80], agencyCode[20], titleName[80], titleCode[20], rankName[80], rankCode[20];
    char kindName[80], kindCode[20], reasonName[80], reasonCode[20], basis[120], other[120];
    current->GetPost(agencyName, agencyCode, titleName, titleCode, rankName, rankCode);
    current->GetAward(kindName, kindCode, reasonName, reasonCode, basis, other);
    added.SetPost(agencyName, agencyCode, titleName, titleCode, rankName, rankCode);
    added.SetAward(kindName, kindCode, reasonName, reasonCode, basis, other);
  }
  // Without a current record, added is still blank and a blank record is appended.
  return list.Add(added);
}

void EncDataManager::RemoveCurrent() { list.DeleteAt(index); }

bool EditCommendationOrderData(platform::TWindow* parent, const char* codeDirectory,
                               EncDataList& list) {
  EncDataManager dialog(parent, "獎懲令", codeDirectory, list);
  // The dialog works on the caller's list itself, so a false result does not promise an unchanged
  // list: an empty one may already have received its blank record.
  return dialog.Execute() == platform::IDOK;
}

bool EditCommendationProposalData(platform::TWindow* parent, const char* codeDirectory,
                                  EncDataList& list) {
  EncDataManager dialog(parent, "獎懲建議函", codeDirectory, list);
  return dialog.Execute() == platform::IDOK;
}
