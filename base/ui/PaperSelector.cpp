// The working-paper dialog and its runner.
#include "base/ui/PaperSelector.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/GroupBox.h"
#include "base/ui/ValueEdit.h"
#include "platform/ui/WindowMessages.h"
#include "render/PaperTable.h"

namespace {

constexpr unsigned kSizeLimit = 10;
constexpr int kReadChars = 9;
constexpr const char* kCustomPaper = "自定紙張";

// The built-in paper of a name, compared exactly; -1 for none.
int BuiltinPaperNamed(const std::string& name) {
  for (int i = 0; i < GetBuiltinPaperCount(); ++i) {
    if (StrCompare(GetBuiltinPaperName(i), name.c_str()) == 0) return i;
  }
  return -1;
}

}  // namespace

PaperSelector::PaperSelector(platform::TWindow* parent, int paperIndex, std::int32_t width,
                             std::int32_t height, bool landscape)
    : TDialog(parent, IDD_PAPER),
      paperIndex_(GetBuiltinPaperName(paperIndex) != nullptr ? paperIndex : -1),
      width_(width),
      height_(height),
      landscape_(landscape),
      orientation_(landscape ? IDC_LANDSCAPE : IDC_PORTRAIT),
      papers_(new ComboBox(this, IDC_PAPERS, 0)) {
  new GroupBox(this, IDC_ORIENTATION, &orientation_);
  new EditBox(this, IDC_WIDTH, kSizeLimit);
  new EditBox(this, IDC_HEIGHT, kSizeLimit);
  AttachUpDown(*this, IDC_WIDTH_SPIN, [this](int delta) { Step(IDC_WIDTH, delta); });
  AttachUpDown(*this, IDC_HEIGHT_SPIN, [this](int delta) { Step(IDC_HEIGHT, delta); });
  Responses.AddNotify(IDC_PAPERS, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { PaperChanged(); });
}

void PaperSelector::SetupWindow() {
  TDialog::SetupWindow();
  FillPapers();
  CheckDlgButton(orientation_, platform::BF_CHECKED);
  SetDlgItemText(IDC_WIDTH, HundredthsText(width_).c_str());
  SetDlgItemText(IDC_HEIGHT, HundredthsText(height_).c_str());
  ResetUpDown(*this, IDC_WIDTH_SPIN);
  ResetUpDown(*this, IDC_HEIGHT_SPIN);
  ShowSize();
  CenterWindow(this);
}

void PaperSelector::CmOk() {
  landscape_ = orientation_ == IDC_LANDSCAPE;
  if (paperIndex_ < 0) {
    width_ = ReadHundredths(*this, IDC_WIDTH, kReadChars);
    height_ = ReadHundredths(*this, IDC_HEIGHT, kReadChars);
  } else {
    GetPaperSize(paperIndex_, width_, height_);
  }
  TDialog::CmOk();
}

void PaperSelector::FillPapers() {
  std::vector<std::string> names;
  for (int i = 0; i < GetBuiltinPaperCount(); ++i) names.emplace_back(GetBuiltinPaperName(i));
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return StrCompare(a.c_str(), b.c_str()) < 0;
  });
  papers_->AddString(kCustomPaper);
  for (const std::string& name : names) papers_->AddString(name.c_str());
  const char* current = paperIndex_ < 0 ? kCustomPaper : GetBuiltinPaperName(paperIndex_);
  papers_->SetSelIndex(papers_->FindExactString(current));
}

void PaperSelector::PaperChanged() {
  const int selected = papers_->GetSelIndex();
  paperIndex_ = BuiltinPaperNamed(selected >= 0 ? papers_->GetString(selected) : std::string());
  ShowSize();
}

void PaperSelector::ShowSize() {
  const bool builtin = paperIndex_ >= 0;
  if (builtin) {
    std::int32_t width = 0, height = 0;
    GetPaperSize(paperIndex_, width, height);
    SetDlgItemText(IDC_WIDTH, HundredthsText(width).c_str());
    SetDlgItemText(IDC_HEIGHT, HundredthsText(height).c_str());
  }
  for (const int id : {IDC_WIDTH, IDC_HEIGHT, IDC_WIDTH_SPIN, IDC_HEIGHT_SPIN}) {
    if (platform::TWindow* control = GetDlgItem(id)) control->EnableWindow(!builtin);
  }
}

void PaperSelector::Step(int editId, int delta) {
  const std::int32_t value = ReadHundredths(*this, editId, kReadChars) - delta;
  SetDlgItemText(editId, HundredthsText(value).c_str());
}

bool SelectPaper(platform::TWindow* parent, int& paperIndex, std::int32_t& width,
                 std::int32_t& height, bool& landscape) {
  PaperSelector dialog(parent, paperIndex, width, height, landscape);
  if (dialog.Execute() != platform::IDOK) return false;
  paperIndex = dialog.GetPaperIndex();
  width = dialog.GetWidth();
  height = dialog.GetHeight();
  landscape = dialog.IsLandscape();
  return true;
}
