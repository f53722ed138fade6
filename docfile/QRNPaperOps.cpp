// A paper's file by directory and name, its change on disk, the background-edit paper, the
// tab order of its fields and the marking of its field frames.
#include <memory>
#include <new>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "render/GDI.h"
#include "text/FrameText.h"

namespace {

/// The cell name of the background-edit paper's one frame.
constexpr const char* kBackgroundField = "＠幕後編輯";
/// Its table: a page of 205 by 295 mm.
constexpr int kBackgroundWidth = 2050;
constexpr int kBackgroundHeight = 2950;

}  // namespace

bool QRNPaper::SetFile(const char* directories, const char* fileName) {
  SetName(fileName);
  char directory[PathSize] = {}, joined[PathSize] = {};
  FirstDirectory(OrEmpty(directories), directory);
  searchedDirectories = directory;
  // A cut path would name another file; an empty name names none.
  std::string found;
  if (*GetName() != '\0' && JoinPath(directory, GetName(), joined)) found = joined;
  if (!embedded && found == path) return false;
  Unload();
  path = found;
  accessPassed = false;
  return true;
}

void QRNPaper::GetFileNames(std::string& directory, std::string& fileName) const {
  char folder[PathSize] = {};
  DepartPathFilename(path.c_str(), folder, nullptr);
  directory = folder;
  fileName = GetName();
}

bool QRNPaper::MakeBackgroundEditPaper() {
  Unload();
  embedded = loaded = true;
  std::unique_ptr<Table> table(Table::Create(0, 0, kBackgroundWidth, kBackgroundHeight, 0, 0, 0));
  TableFrame* cell = nullptr;
  if (table != nullptr) {
    TableVLine* left = nullptr;
    TableHLine* top = nullptr;
    TableVLine* right = nullptr;
    TableHLine* bottom = nullptr;
    table->GetBorderLines(left, top, right, bottom);
    cell = table->AddCell(left, top, right, bottom);
  }
  auto* text = cell != nullptr ? new (std::nothrow) FrameText : nullptr;
  if (text == nullptr || !GetTables().Append(table.get())) {
    delete text;
    PostError(ERR_NO_MEMORY);
    Unload();
    return false;
  }
  table.release();
  cell->SetName(kBackgroundField);
  text->SetShrinkToFit(false);
  text->SetCharSpacing(0);
  text->SetParagraphSpacing(0);
  text->SetLineSpacing(0);
  text->SetMultiLineSpacing(0);
  cell->SetText(text);
  cell->Layout(GetFontTable(), true);
  if (BuildFrameLists(false)) return true;
  Unload();
  return false;
}

bool QRNPaper::ChangedOnDisk() const {
  if (embedded || !loaded || path.empty()) return false;
  char name[PathSize] = {};
  DepartPathFilename(path.c_str(), nullptr, name);
  if (name[0] == '?' || !FileExists(path.c_str())) return false;
  PackedDate date = 0;
  PackedTime time = 0;
  if (!GetFileDateTime(path.c_str(), date, time)) return false;
  return date != fileDate || time != fileTime;
}

void QRNPaper::GetFieldNames(StringList& names) {
  names.SetAddMode(StringList::ADD_SORTED);
  for (Object* o = frameLists.First(); o != nullptr; o = frameLists.Next(o))
    if (!names.Add(static_cast<TextFrameList*>(o)->GetName())) return;
}

bool QRNPaper::HasNumberedFrames() {
  for (Object* o = frameLists.First(); o != nullptr; o = frameLists.Next(o))
    if (static_cast<TextFrameList*>(o)->LowestFieldNumber() > 0) return true;
  return false;
}

const char* QRNPaper::NextNumberedField(const char* fieldName) {
  return StepNumberedField(fieldName, 1);
}

const char* QRNPaper::PreviousNumberedField(const char* fieldName) {
  return StepNumberedField(fieldName, -1);
}

// With step 1 the smallest lowest number above the field's, else the smallest of all; with
// step -1 the mirror. Multiplying by the step turns the one search into the other. The first
// list met wins a tie, since only a strictly better key replaces the choice.
const char* QRNPaper::StepNumberedField(const char* fieldName, int step) {
  TextFrameList* own = FindFrameList(fieldName);
  const int from = step * (own != nullptr ? own->LowestFieldNumber() : 0);
  TextFrameList* beyond = nullptr;
  TextFrameList* wrapped = nullptr;
  int beyondKey = 0, wrappedKey = 0;
  for (Object* o = frameLists.First(); o != nullptr; o = frameLists.Next(o)) {
    auto* list = static_cast<TextFrameList*>(o);
    const int number = list->LowestFieldNumber();
    if (number <= 0) continue;
    const int key = step * number;
    if (key > from && (beyond == nullptr || key < beyondKey)) {
      beyond = list;
      beyondKey = key;
    }
    if (wrapped == nullptr || key < wrappedKey) {
      wrapped = list;
      wrappedKey = key;
    }
  }
  if (beyond != nullptr) return beyond->GetName();
  return wrapped != nullptr ? wrapped->GetName() : fieldName;
}

void QRNPaper::DrawFieldFrames(GDI& gdi, std::uint32_t colour, int dx, int dy) {
  for (Object* o = frameLists.First(); o != nullptr; o = frameLists.Next(o)) {
    auto* list = static_cast<TextFrameList*>(o);
    for (Object* c = list->First(); c != nullptr; c = list->Next(c)) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      static_cast<TableFrame*>(c)->GetRect(x1, y1, x2, y2);
      gdi.FillRect(x1 + dx, y1 + dy, x2 + dx, y2 + dy, 0, 0, colour, colour);
    }
  }
}
