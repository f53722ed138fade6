// Personnel-order commands and the body texts of the orders.
#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "editor/PersonnelOrderText.h"
#include "editor/ui/QelEditView.h"
#include "text/BaseWord.h"
#include "users/EncData.h"
#include "users/EncDataList.h"
#include "users/MachineryData.h"
#include "users/MachineryDataList.h"
#include "users/ui/EncDataManager.h"
#include "users/ui/MachineryDataManager.h"

namespace {

// Turns the document's personnel records into the body text of an order or a proposal. A command
// lets the user edit a copy of the matching record list in a dialog, and only an accepted copy
// that was stored back leads on to the text. The records are then read from the document into
// plain structs, formatted into lines and written over the whole body field. Commendations and
// appointments take parallel paths that meet in WriteBodyLines.
constexpr char kBodyField[] = "本文";
constexpr char kNoBodyField[] = "找不到本文欄，資料無法輸入";

// Wide enough for every field of both records (the widest holds 120 bytes).
struct FieldBuffer {
  // Zero-filled, so a buffer that no getter has written reads as an empty string.
  char text[128] = {};
  operator char*() { return text; }  // NOLINT: passed straight to the record getters
};

CommendationRecord CommendationOf(const EncData& data) {
  // Person fills buffers 0-1, post 2-7 and award 8-13. The braced return hands them on by
  // position, so a change to this order must be matched in CommendationRecord.
  FieldBuffer b[14];
  data.GetPerson(b[0], b[1]);
  data.GetPost(b[2], b[3], b[4], b[5], b[6], b[7]);
  data.GetAward(b[8], b[9], b[10], b[11], b[12], b[13]);
  return {b[0].text, b[1].text, b[2].text, b[3].text,  b[4].text,  b[5].text,  b[6].text,
          b[7].text, b[8].text, b[9].text, b[10].text, b[11].text, b[12].text, b[13].text};
}

// Needs eight consecutive buffers, already filled in the order the post getters use.
PersonnelPost PostOf(FieldBuffer* b) {
  return {b[0].text, b[1].text, b[2].text, b[3].text, b[4].text, b[5].text, b[6].text, b[7].text};
}

AppointmentRecord AppointmentOf(const MachineryData& data) {
  AppointmentRecord r;
  // These eight buffers serve each getter in turn, so every group must be stored in r before the
  // next call overwrites it.
  FieldBuffer b[8];
  data.GetPerson(b[0], b[1]);
  r.name = b[0].text;
  r.id = b[1].text;
  data.GetChange(b[0], b[1], b[2]);
  r.changeKind = b[0].text;
  r.changeKindCode = b[1].text;
  r.effectiveDate = b[2].text;
  data.GetCurrentPost(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
  r.current = PostOf(b);
  data.GetNewPost(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
  r.next = PostOf(b);
  data.GetNewPostPay(b[0], b[1], b[2], b[3]);
  r.series = b[0].text;
  r.seriesCode = b[1].text;
  r.payGrade = b[2].text;
  r.payPoints = b[3].text;
  data.GetRemarks(b[0], b[1]);
  r.qualifications = b[0].text;
  r.otherMatters = b[1].text;
  return r;
}

// The editor works on a copy, so that Cancel leaves the document's records as they were
// whatever the dialog stored on its way.
template <class List, class Edit>
bool EditCopy(List& records, Edit edit) {
  List copy;
  if (!copy.AddAll(records)) return false;
  if (!edit(copy)) return false;
  // Taken before the list is emptied, so a failure here still leaves the records untouched and a
  // failure later has something to restore.
  List previous;
  if (!previous.AddAll(records)) return false;
  records.DeleteAll();
  if (records.AddAll(copy)) return true;
  // A failed AddAll may have added some records, so these are cleared before the previous ones go
  // back.
  records.DeleteAll();
  (void)records.AddAll(previous);
  return false;
}

}  // namespace

void QelEditView::WriteCommendationText(bool proposal) {
  std::vector<CommendationRecord> records;
  EncDataList& list = document.GetEncDataList();
  for (std::int32_t i = 0; i < list.GetCount(); ++i) records.push_back(CommendationOf(*list.At(i)));
  WriteBodyLines(CommendationLines(records, proposal));
}

void QelEditView::WriteAppointmentText(bool proposal) {
  std::vector<AppointmentRecord> records;
  MachineryDataList& list = document.GetMachineryDataList();
  for (std::int32_t i = 0; i < list.GetCount(); ++i) records.push_back(AppointmentOf(*list.At(i)));
  WriteBodyLines(AppointmentLines(records, proposal));
}

void QelEditView::WriteBodyLines(const std::vector<PersonnelLine>& lines) {
  // With no lines to write, the existing body text stays instead of being cleared.
  if (lines.empty()) return;
  (void)document.PullEmbeddedFields();
  LinkTextStream* body = document.FindField(kBodyField);
  if (body == nullptr) {
    WarningBox(kNoBodyField);
    return;
  }
  body->Clear();
  for (const PersonnelLine& line : lines) {
    // Inserting at GetCount() appends, which keeps the lines in their order.
    if (!body->InsertText(line.text.c_str(), body->GetCount(), false, 0, 0, 0,
                          BaseWord::kNoShadeColor)) {
      break;  // out of memory: what was written stays and is shown
    }
    // The indents go to the paragraph of the last word written, before the line break is appended:
    // with 10 words in the body, that is index 9.
    if (line.indented)
      body->SetParagraphIndents(body->GetCount() - 1, line.first, line.start, line.end);
    if (!body->InsertText("\r\n", body->GetCount(), false, 0, 0, 0, BaseWord::kNoShadeColor)) break;
  }
  // Also reached after a break out of the loop, because the old text is already gone and the view
  // must show the new state.
  AfterTextChange();
  if (!document.PushEmbeddedFields()) ShowError();
  AfterTextChange();
  modified = true;
  document.RebindPapers();
  document.RelayoutFields();
  GotoPage(1, true);
  Invalidate(false);
}

void QelEditView::CmPersonnelRecords(int commandId) {
  EndTextEditing();
  const char* system = request.systemDirectory.c_str();
  const bool proposal = commandId == kCommendationProposal || commandId == kAppointmentProposal;
  if (commandId == kCommendationOrder || commandId == kCommendationProposal) {
    const bool chosen = EditCopy(document.GetEncDataList(), [&](EncDataList& list) {
      return proposal ? EditCommendationProposalData(this, system, list)
                      : EditCommendationOrderData(this, system, list);
    });
    // False means a cancelled dialog or a failed copy, and the body is then left alone.
    if (chosen) WriteCommendationText(proposal);
    return;
  }
  const bool chosen = EditCopy(document.GetMachineryDataList(), [&](MachineryDataList& list) {
    return proposal ? EditAppointmentProposalData(this, system, list)
                    : EditAppointmentOrderData(this, system, list);
  });
  if (chosen) WriteAppointmentText(proposal);
}

void QelEditView::FindPersonnelCommands() {
  for (int id :
       {kCommendationOrder, kCommendationProposal, kAppointmentOrder, kAppointmentProposal}) {
    // The id is captured by value because the command runs after this loop has ended.
    Responses.AddCommand(static_cast<unsigned>(id), [this, id] { CmPersonnelRecords(id); });
  }
}
