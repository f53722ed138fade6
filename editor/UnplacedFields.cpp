// Fields whose text no page shows.
#include "editor/UnplacedFields.h"

#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"

// A field counts as filled when its stream is not empty. The names are copied, so the result stays
// valid when the fields change later.
std::vector<std::string> FilledFieldNames(QELFileData& document) {
  std::vector<std::string> names;
  QELTextStreamList& fields = document.GetMainFields();
  for (Object* o = fields.First(); o != nullptr; o = fields.Next(o)) {
    const auto* field = static_cast<LinkTextStream*>(o);
    if (field->GetCount() > 0) names.emplace_back(field->GetName());
  }
  return names;
}

std::vector<std::string> UnplacedFields(QELFileData& document,
                                        const std::vector<std::string>& names) {
  // The page numbers asked for below come from the layout, so it must be up to date first.
  document.Layout();
  std::vector<std::string> unplaced;
  for (const std::string& name : names) {
    // Names are looked up afresh, so one whose field has since gone or been emptied is skipped,
    // not reported.
    LinkTextStream* field = document.FindField(name.c_str());
    if (field == nullptr || field->GetCount() == 0) continue;
    // A field that no paper has a cell for is laid out on no page.
    int page = 0, frame = 0;
    // Asks where the first character lies; page 0 means nowhere.
    field->FrameOfIndex(0, page, frame);
    if (page == 0) unplaced.push_back(name);
  }
  return unplaced;
}

std::string UnplacedFieldsNotice(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string list;
  // The separator goes only before the second and later names.
  for (const std::string& name : names) list += (list.empty() ? "" : "、") + name;
  return "讀入的文字放在下列欄位，但公文用紙中沒有這些欄位：\n" + list +
         "\n這些文字保留在文卷中，但不會顯示，也不會印出；"
         "請以「更換基本公文用紙」改用有這些欄位的用紙。";
}
