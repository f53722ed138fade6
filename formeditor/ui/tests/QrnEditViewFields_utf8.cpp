// The form's field commands through the view's command table: names shown and back, editing
// started at the top-left cell, orders cleared with names and formulas kept, a cell's format
// kept as its name's field style, and automatic naming of a hand-made application form whose
// names were written down from the naming rules first; a form named so serving as the sample
// letter's paper of the built converter; damaged templates name nothing; the keys of the
// field commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "dialogs/ui/FrameInfoSelector.h"
#include "dialogs/ui/SetStylesManageData.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "editor/ui/tests/PageMouse.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/DefaultFrameStyleList.h"
#include "text/FrameText.h"
#include "text/NameAlias.h"
#include "text/NameAliasList.h"

namespace formeditor_test {
namespace {

class QrnEditViewFieldsTest : public FormViewTest, public editor_test::PageMouse {
 protected:
  void SetUp() override {
    FormViewTest::SetUp();
    dialogtest::RegisterDialog(SetStylesManageData::IDD_STYLES_MANAGE_DATA);
    dialogtest::RegisterDialog(FrameInfoSelector::IDD_FRAME_INFO);
    FormViewRequest request;
    request.systemDirectory = systemDirectory;
    request.userIndex = 1;
    OpenForm(request);
    form->SetMode(QrnEditView::kTextEditing);  // a new form starts with the table tool
    TakeShownPoint();
  }
  PrintWindow& MouseTarget() override { return *form; }
  TableList& Tables() { return form->GetForm().GetTables(); }
  /// The command as the menu or its key gives it.
  void Command(unsigned id) {
    const auto handler = form->Responses.FindCommand(id);
    ASSERT_TRUE(handler) << id;
    handler();
    platform::PumpMessages();
  }
  TableFrame* Cell(int c, int r) {
    CellHit hit;
    if (!Tables().FindCellAt(px + 200 * c + 100, py + 200 * r + 100, hit)) return nullptr;
    if (hit.cell == nullptr)
      hit.cell = hit.table->AddCell(hit.left, hit.top, hit.right, hit.bottom);
    return hit.cell;
  }
  void Write(int c, int r, const char* utf8) {
    auto* text = new FrameText;
    ASSERT_TRUE(text->InsertText(B5(utf8).c_str(), 0, false, text->GetDirection(), 0, 0, 0));
    Cell(c, r)->SetText(text);
  }
  std::string UserFile(const char* name) const {
    const std::string directory = systemDirectory + "/data/1";
    EXPECT_TRUE(MakeDirectory((systemDirectory + "/data").c_str()) ||
                FileExists((systemDirectory + "/data").c_str()));
    EXPECT_TRUE(MakeDirectory(directory.c_str()) || FileExists(directory.c_str()));
    return directory + "/" + name;
  }
  void AcceptNamingOptions() {
    ExpectDialog(SetStylesManageData::IDD_STYLES_MANAGE_DATA,
                 [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  }
};

// F8 with the caret in a cell: every cell shows its name, the caret at the end of the edited
// cell's; Ctrl+T back to the texts.
TEST_F(QrnEditViewFieldsTest, NamesShownAndBackWithTheCaretAtTheEnd) {
  PutGridInto(Tables(), px, py, 2, 1);
  ASSERT_TRUE(Cell(0, 0)->SetName(B5("姓名").c_str()));
  ASSERT_TRUE(Cell(1, 0)->SetName(B5("電話").c_str()));
  Write(0, 0, "王");
  ClickCell(Cell(0, 0));
  ASSERT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
  Command(QrnEditView::kShowNames);
  EXPECT_EQ(form->GetCellTextKind(), TableFrame::kShowsName);
  EXPECT_EQ(CellText(Cell(0, 0)), B5("＠姓名"));
  EXPECT_EQ(CellText(Cell(1, 0)), B5("＠電話"));
  EXPECT_EQ(form->GetCaretStream(), Cell(0, 0)->GetText());
  EXPECT_EQ(form->GetCaretIndex(), Cell(0, 0)->GetText()->GetCount());
  Command(QrnEditView::kTextEditing);
  EXPECT_EQ(form->GetCellTextKind(), TableFrame::kPlain);
  EXPECT_EQ(CellText(Cell(0, 0)), B5("王"));
  EXPECT_EQ(form->GetCaretStream(), Cell(0, 0)->GetText());
}

// The keys of the form's menu: F8 shows the names, Ctrl+T the texts again, F6 keeps a field
// style; each reaches its command through the frame's accelerators.
TEST_F(QrnEditViewFieldsTest, TheFieldKeysReachTheirCommands) {
  FormViewRequest request;
  request.systemDirectory = systemDirectory;
  request.userIndex = 1;
  auto* keyed = new QrnEditView(nullptr, request);
  keyed->Attr.W = kWidth;
  keyed->Attr.H = kHeight;
  auto keyFrame = std::make_unique<platform::TFrameWindow>(nullptr, "Frame", keyed);
  std::vector<platform::Accelerator> keys;
  for (const auto& [text, command] : {std::pair{"F8", 1515}, {"Ctrl+T", 1501}, {"F6", 1521}}) {
    platform::Accelerator key;
    ASSERT_TRUE(platform::AcceleratorTable::ParseKey(text, key)) << text;
    key.command = static_cast<unsigned>(command);
    keys.push_back(key);
  }
  keyFrame->SetAccelerators(platform::AcceleratorTable(keys));
  ASSERT_TRUE(keyFrame->Create());
  keyed->Startup();
  platform::PumpMessages();
  TableList& tables = keyed->GetForm().GetTables();
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  keyed->GetVisibleArea(x0, y0, x1, y1);
  PutGridInto(tables, x0 + 100, y0 + 100, 1, 1);
  TableFrame* cell = static_cast<TableFrame*>(tables.FirstTable()->GetCells().First());
  ASSERT_TRUE(cell->SetName(B5("金額3").c_str()));

  platform::test::PressKey(*keyed, Qt::Key_F8);
  ASSERT_EQ(keyed->GetCaretKind(), QrnEditView::kCellStream) << "editing began in the cell";
  EXPECT_EQ(keyed->GetCellTextKind(), TableFrame::kShowsName);
  EXPECT_EQ(keyed->GetCaretIndex(), cell->GetText()->GetCount()) << "at the name's end";
  platform::test::PressKey(*keyed, Qt::Key_F6);
  DefaultFrameStyleList styles;
  ASSERT_TRUE(DefaultFrameStyleList::LoadForDocType(systemDirectory.c_str(), styles, 1));
  EXPECT_NE(styles.Find(B5("金額").c_str()), nullptr) << "the name without its number";
  EXPECT_EQ(styles.Find(B5("金額3").c_str()), nullptr);
  platform::test::PressKey(*keyed, 'T', platform::test::kCtrl);
  EXPECT_EQ(keyed->GetCellTextKind(), TableFrame::kPlain);
  EXPECT_EQ(keyed->GetCaretKind(), QrnEditView::kCellStream);
  keyFrame.reset();
}

// F8 without a text: editing starts in the cell nearest the top-left of what is shown.
TEST_F(QrnEditViewFieldsTest, NamesWithoutATextStartAtTheTopLeftCell) {
  PutGridInto(Tables(), px + 600, py, 2, 2);
  PutGridInto(Tables(), px, py + 100, 2, 2);
  ASSERT_EQ(form->GetCaretStream(), nullptr);
  Command(QrnEditView::kShowNames);
  ASSERT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
  CellHit hit;
  ASSERT_TRUE(Tables().FindCellAt(px + 100, py + 200, hit));
  EXPECT_EQ(form->GetCaretStream(), hit.cell->GetText());
  EXPECT_EQ(form->GetCurrentMode(), QrnEditView::kTextEditing);
}

// 1512 removes the orders only; 1511 the names, formulas and orders.
TEST_F(QrnEditViewFieldsTest, ClearingOrdersKeepsNamesAndFormulas) {
  PutGridInto(Tables(), px, py, 2, 1);
  for (int c = 0; c < 2; ++c) {
    ASSERT_TRUE(Cell(c, 0)->SetName(B5(c == 0 ? "單價" : "金額").c_str()));
    ASSERT_TRUE(Cell(c, 0)->SetNote("A*2"));
    Cell(c, 0)->SetFieldNumber(c + 1);
  }
  Command(1512);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(Cell(c, 0)->GetFieldNumber(), 0) << c;
    EXPECT_EQ(Cell(c, 0)->GetNote(), "A*2") << c;
  }
  EXPECT_EQ(Cell(1, 0)->GetName(), B5("金額"));
  EXPECT_TRUE(form->IsModified());
  Cell(0, 0)->SetFieldNumber(1);
  Command(1511);
  EXPECT_EQ(Cell(0, 0)->GetName(), "");
  EXPECT_EQ(Cell(0, 0)->GetNote(), "");
  EXPECT_EQ(Cell(0, 0)->GetFieldNumber(), 0);
}

// Without a cell text, 1517 and 1513 wait for a click: the clicked cell's field information
// is asked, or its name cleared; with a cell text 1517 asks at once.
TEST_F(QrnEditViewFieldsTest, FieldInfoAndNameClearingActOnTheClickedCell) {
  PutGridInto(Tables(), px, py, 2, 1);
  ASSERT_TRUE(Cell(1, 0)->SetName(B5("電話").c_str()));
  const std::string name = B5("姓名");
  auto answer = [name](platform::TDialog& dialog) {
    dialog.SetDlgItemText(FrameInfoSelector::IDC_NAME, name.c_str());
    dialogtest::Click(dialog, platform::IDOK);
  };
  Command(QrnEditView::kFieldInfo);
  EXPECT_EQ(form->GetCurrentMode(), QrnEditView::kFieldInfo);
  ExpectDialog(FrameInfoSelector::IDD_FRAME_INFO, answer);
  Click(px + 100, py + 100);
  EXPECT_EQ(Cell(0, 0)->GetName(), name);
  EXPECT_TRUE(form->IsModified());

  Command(QrnEditView::kClearFieldName);
  EXPECT_EQ(form->GetCurrentMode(), QrnEditView::kClearFieldName);
  EXPECT_EQ(form->GetCellTextKind(), TableFrame::kShowsName);
  Click(px + 300, py + 100);
  EXPECT_EQ(Cell(1, 0)->GetName(), "");
  EXPECT_EQ(Cell(0, 0)->GetName(), name);

  // The caret in a cell: the dialog at once, and the shown name follows it.
  form->CmEditText(QrnEditView::kShowNames);
  ClickCell(Cell(1, 0));
  ASSERT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
  ExpectDialog(FrameInfoSelector::IDD_FRAME_INFO, answer);
  Command(QrnEditView::kFieldInfo);
  EXPECT_EQ(form->GetCurrentMode(), QrnEditView::kTextEditing);
  EXPECT_EQ(CellText(Cell(1, 0)), B5("＠姓名"));
  EXPECT_EQ(form->GetCaretStream(), Cell(1, 0)->GetText());
}

// An application form (申請書), names written down from the naming rules before the run:
//   row 0: 申請人 | 姓名 | (empty)   -> the empty cell: heading and left label, 申請人姓名
//   row 1: 電話   | (empty) | (empty) -> 電話; the last has no label with text: 本文1
//   row 2: (empty) | 日期 | 已填      -> label above (電話, under the heading 申請人):
//                                       申請人電話, whose alias is 聯絡電話
// A named cell and a filled cell keep what they have.
TEST_F(QrnEditViewFieldsTest, AutomaticNamingOfAnApplicationForm) {
  PutGridInto(Tables(), px, py, 3, 3);
  Write(0, 0, "申請人");
  Write(1, 0, "姓名");
  Write(0, 1, "電話");
  Write(1, 2, "日期");
  Write(2, 2, "已填");
  NameAliasList aliases;
  ASSERT_TRUE(aliases.Append(new NameAlias(B5("申請人電話").c_str(), B5("聯絡電話").c_str())));
  ASSERT_TRUE(aliases.Save(UserFile("frmalias.tpl").c_str()));
  AcceptNamingOptions();
  Command(1520);
  form->CmEditText(QrnEditView::kTextEditing);
  EXPECT_EQ(Cell(2, 0)->GetName(), B5("申請人姓名"));
  EXPECT_EQ(Cell(1, 1)->GetName(), B5("電話"));
  EXPECT_EQ(Cell(2, 1)->GetName(), B5("本文1"));
  EXPECT_EQ(Cell(0, 2)->GetName(), B5("聯絡電話"));
  EXPECT_EQ(Cell(2, 2)->GetName(), "") << "a filled cell is no field";
  EXPECT_EQ(CellText(Cell(2, 2)), B5("已填"));
  EXPECT_EQ(Cell(1, 0)->GetName(), "") << "a label is no field";
  EXPECT_TRUE(form->IsModified());
}

// Run again, automatic naming renames no cell that has a name or text.
TEST_F(QrnEditViewFieldsTest, AutomaticNamingNeverRenamesANamedOrFilledCell) {
  PutGridInto(Tables(), px, py, 3, 1);
  Write(0, 0, "姓名");
  ASSERT_TRUE(Cell(1, 0)->SetName(B5("自訂").c_str()));
  Write(2, 0, "王");
  AcceptNamingOptions();
  Command(1520);
  form->CmEditText(QrnEditView::kTextEditing);
  EXPECT_EQ(Cell(1, 0)->GetName(), B5("自訂"));
  EXPECT_EQ(Cell(2, 0)->GetName(), "");
  EXPECT_EQ(CellText(Cell(2, 0)), B5("王"));
}

// A form in use: one table a row, a label reading a field name of the sample letter and an
// empty cell beside it, named by 1520 and saved. Given to the built converter as the letter's
// paper, it takes every field onto its page, and the letter comes back as it went.
TEST_F(QrnEditViewFieldsTest, ANamedFormServesAsTheSampleLettersPaper) {
  struct Row {
    const char* field;
    int height;
  };
  const Row rows[] = {
      {"發文機關", 120}, {"公文文別", 120}, {"受文者", 120}, {"發文日期", 120}, {"發文字號", 120},
      {"速別", 120},     {"發文密等", 120}, {"附件", 120},   {"主旨", 200},     {"說明", 600},
      {"正本", 200},     {"副本", 200},     {"署名", 120},
  };
  std::vector<TableFrame*> fields;
  int y = 200;
  for (const Row& row : rows) {
    Table* table = Table::Create(100, y, 2000, y + row.height, 5, Table::kSingle, 0);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    table->GetBorderLines(l, t, r, b);
    ASSERT_TRUE(table->SplitRect(l, t, r, b, 1, 2, 5, 0, 0, nullptr));
    ASSERT_TRUE(table->RebuildCells());
    ASSERT_TRUE(Tables().Append(table));
    auto* label = static_cast<TableFrame*>(table->GetCells().First());
    fields.push_back(static_cast<TableFrame*>(table->GetCells().Next(label)));
    auto* text = new FrameText;
    ASSERT_TRUE(text->InsertText(B5(row.field).c_str(), 0, false, text->GetDirection(), 0, 0, 0));
    label->SetText(text);
    y += row.height;
  }
  AcceptNamingOptions();
  Command(1520);
  form->CmEditText(QrnEditView::kTextEditing);
  for (std::size_t i = 0; i < fields.size(); ++i)
    ASSERT_EQ(fields[i]->GetName(), B5(rows[i].field)) << rows[i].field;
  ASSERT_TRUE(form->GetForm().Save((temp / "paper.qrn").c_str(), false));

  const std::string header = temp / "paper.ppf";
  ASSERT_TRUE(WriteWholeFile(header, B5("用紙目錄：") + temp.path() +
                                         B5("\r\n檔名型態：英文\r\n首頁用紙：") + "paper.qrn\r\n"));
  const std::string letter = ZV_SOURCE_DIR "/data/samples/letter.txt";
  for (const char* out : {"0 letter.qel", "1 letter.txt"}) {
    const std::string request = "IN_FILE=" + letter +
                                "\nIN_FORMAT=1\nOUT_FILE=" + (temp / (out + 2)) +
                                "\nOUT_FORMAT=" + out[0] + "\nUSE_PAPER=" + header + "\n";
    ASSERT_TRUE(WriteWholeFile(temp / "request.par", request));
    const platform::test::ToolRun run = platform::test::RunToolCapturing(
        {std::string(ZV_BIN_DIR) + "/qeltrans", "/F", temp / "request.par"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("注意"), std::string::npos) << run.err;
  }

  // Every field laid out whole on the paper's page.
  QELFileData doc;
  doc.SetSystemPath(ZV_SOURCE_DIR "/data");
  // The document names its paper; where papers lie is the reader's setting.
  doc.SetPaperPath(temp.path().c_str());
  ASSERT_TRUE(doc.Load((temp / "letter.qel").c_str(), false));
  ASSERT_TRUE(doc.LoadPapers(nullptr, "", "")) << platform::Big5ToUtf8(GetErrorText());
  doc.Layout();
  for (const Row& row : rows) {
    LinkTextStream* field = doc.FindField(B5(row.field).c_str());
    ASSERT_NE(field, nullptr) << row.field;
    std::int32_t first = 0, last = -1;
    field->GetPageRange(1, first, last);
    EXPECT_GT(field->GetCount(), 0) << row.field;
    EXPECT_EQ(last - first + 1, field->GetCount()) << row.field;
  }
  // The fields written back are the letter's lines, after the paper header the export adds.
  const std::string written = platform::test::ReadWholeFile(temp / "letter.txt");
  const std::string sample = platform::test::ReadWholeFile(letter);
  const std::size_t at = written.find(sample.substr(0, sample.find("\r\n")));
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(written.substr(at), sample);
}

// A damaged field-style file shows its error and names nothing; a damaged alias file shows
// its error before the dialog.
TEST_F(QrnEditViewFieldsTest, DamagedTemplatesShowTheirErrorAndNameNothing) {
  PutGridInto(Tables(), px, py, 2, 1);
  Write(0, 0, "姓名");
  ASSERT_TRUE(WriteWholeFile(UserFile("frmdef.tpl"), std::string(7, '\x7F')));
  AcceptNamingOptions();
  ExpectMessageBox("", platform::IDOK);
  Command(1520);
  form->CmEditText(QrnEditView::kTextEditing);
  EXPECT_EQ(Cell(1, 0)->GetName(), "");

  ASSERT_EQ(std::remove(UserFile("frmdef.tpl").c_str()), 0);
  ASSERT_TRUE(WriteWholeFile(UserFile("frmalias.tpl"), std::string(7, '\x7F')));
  ExpectMessageBox("", platform::IDOK);
  Command(1520);
  EXPECT_EQ(Cell(1, 0)->GetName(), "");
}

}  // namespace
}  // namespace formeditor_test
