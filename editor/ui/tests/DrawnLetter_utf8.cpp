// The drawing tests' papers and letter, written through docfile's API. The file compiles
// without the Big5 execution charset: its texts are converted from UTF-8 as they are used.
#include "editor/ui/tests/DrawnLetter.h"

#include <memory>

#include "base/Error.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "platform/Big5.h"
#include "text/FrameText.h"

namespace editor_test {
namespace {

std::string B5(const char* utf8) { return platform::Utf8ToBig5(utf8); }

/// One table of one cell over the rectangle, named when `name` is given; the cell holds a
/// blank in the text size given, so that its field takes that format.
bool AddDrawCell(QRNFileData& form, const char* name, int x1, int y1, int x2, int y2, int size) {
  std::unique_ptr<Table> table(Table::Create(x1, y1, x2, y2, 3, Table::kSingle, 0));
  if (table == nullptr) return false;
  TableFrame* cell = AddBorderCell(*table);
  if (name != nullptr && !cell->SetName(B5(name).c_str())) return false;
  auto text = std::make_unique<FrameText>();
  text->SetDefaultSize(size);
  text->SetShrinkToFit(false);
  if (!text->InsertText(" ", 0, false, 0, 0, 0, 0xFFFFFF)) return false;
  cell->SetText(text.release());
  if (!form.GetTables().Append(table.get())) return false;
  table.release();
  return true;
}

/// Fourteen numbered items, more than one page's cell holds, appended item by item (a field
/// takes at most 1023 bytes at a time).
bool AddLongDescription(QELFileData& letter) {
  static const char* const kItems[] = {"一", "二", "三", "四",   "五",   "六",   "七",
                                       "八", "九", "十", "十一", "十二", "十三", "十四"};
  const std::string field = B5("說明");
  if (!letter.SetText(field.c_str(), B5("說明：").c_str())) return false;
  for (const char* item : kItems) {
    const std::string text =
        "\r\n" + B5(item) +
        B5("、本項說明延續至次頁，以驗證欄位跨頁排版與繪製是否正確無誤，並請各單位配合辦理。");
    if (!letter.SetText(field.c_str(), text.c_str())) return false;
  }
  return true;
}

/// The form, once its cells were `made`, as an A4 portrait paper of that title.
bool SaveForm(QRNFileData& form, bool made, const std::string& path, const char* title) {
  if (!made) {
    if (!HasError()) PostError(ERR_NO_MEMORY);
    return false;
  }
  form.SetName(title);
  form.SetPaperSize(0, 0, 0, 0);  // A4, portrait
  form.SetCreatorTexts(B5("示範縣政府").c_str(), B5("範例").c_str(), "SAMPLE");
  return form.Save(path.c_str(), false);
}

}  // namespace

const char* PlainPaperTitle() {
  static const std::string title = B5("繪頁用紙");
  return title.c_str();
}
const char* MarkedPaperTitle() {
  static const std::string title = B5("標記用紙");
  return title.c_str();
}

bool SaveDrawPaper(const std::string& path, const char* title, bool marked) {
  QRNFileData form;
  bool made = AddDrawCell(form, "發文機關", 250, 200, 1350, 350, 70) &&
              AddDrawCell(form, "主旨", 250, 400, 1850, 600, 40) &&
              AddDrawCell(form, "說明", 250, 650, 1850, 2300, 40);
  if (marked) {
    made = made && AddDrawCell(form, "正副本", 1400, 200, 1850, 350, 60) &&
           AddDrawCell(form, "頁碼1", 400, 2400, 900, 2500, 40) &&
           AddDrawCell(form, "頁碼2", 1200, 2400, 1700, 2500, 40) &&
           AddDrawCell(form, "文案卷檔名二", 250, 2550, 1850, 2650, 30);
  }
  return SaveForm(form, made, path, title);
}

bool SaveListPaper(const std::string& path, const char* title) {
  QRNFileData form;
  const bool made = AddDrawCell(form, "發文機關", 250, 200, 1850, 350, 70) &&
                    AddDrawCell(form, "發文日期", 250, 400, 1000, 500, 40) &&
                    AddDrawCell(form, "發文字號", 1050, 400, 1850, 500, 40) &&
                    AddDrawCell(form, "附件數", 250, 550, 1850, 650, 40) &&
                    AddDrawCell(form, "本文", 250, 700, 1850, 1700, 40);
  return SaveForm(form, made, path, title);
}

bool SaveTwoPageLetter(const std::string& path, const std::string& paperDirectory,
                       const char* paperTitle) {
  QELFileData letter;
  letter.SetPaperPath(paperDirectory.c_str());
  letter.AssignPapers(false, paperTitle, paperTitle, "");
  letter.SetName(B5("兩頁函").c_str());
  const auto put = [&letter](const char* name, const char* text) {
    return letter.SetText(B5(name).c_str(), B5(text).c_str());
  };
  return !HasError() && put("發文機關", "示範縣政府") &&
         put("主旨", "主旨：檢送繪頁測試文件一份，請查照。") && AddLongDescription(letter) &&
         put("發文字號", "府測字第1150000042號") &&
         letter.Save(path.c_str(), false, false, false, true);
}

}  // namespace editor_test
