// The form object: its settings, access data and revision log.
#include "docfile/QRNFileData.h"

#include <cstring>

#include "base/Big5View.h"
#include "base/PasswordDigest.h"
#include "base/Settings.h"
#include "base/StringExtras.h"
#include "render/GDI.h"
#include "render/PaperTable.h"
#include "text/RevisionRecord.h"

namespace {

/// The text cut to `size` - 1 bytes on a character boundary.
std::string Bounded(const char* text, int size) { return Big5Cut(text, size - 1); }

int FootnoteSetting(const char* key, int fallback) {
  std::int16_t value = 0;
  // The fallback applies only when the setting cannot be read; a stored 0 is returned as 0.
  return GetSettingInt("SpecialCode", key, value) ? value : fallback;
}

}  // namespace

QRNFileData::QRNFileData()
    : creationDate(PackedDateNow()),
      creationTime(PackedTimeNow()),
      footnoteType(FootnoteSetting("FootnoteType", 0)),
      displayType(FootnoteSetting("DisplayType", 4)) {}

QRNFileData::~QRNFileData() { Clear(); }

void QRNFileData::Clear() {
  DocData::Clear();
  readers.DeleteAll();
  keywords.DeleteAll();
  revisions.DeleteAll();
  std::memset(password, 0, sizeof password);
  attributes = 0;
}

// Unlike Clear, this leaves the DocData content alone and renews the stamps. The footnote type is
// read from the settings again, while displayType keeps its value.
void QRNFileData::ResetHeader() {
  creationDate = PackedDateNow();
  creationTime = PackedTimeNow();
  std::memset(password, 0, sizeof password);
  attributes = 0;
  footnoteType = FootnoteSetting("FootnoteType", 0);
  revisions.DeleteAll();
  keywords.DeleteAll();
  readers.DeleteAll();
}

// At most 79 bytes are kept, leaving room for the terminator in the file's 80-byte text. A
// two-byte character starting at the 79th byte is dropped whole, not split.
void QRNFileData::SetName(const char* text) { name = Bounded(text, kTextSize); }

void QRNFileData::SetPaperSize(int sizeCode, int w, int h, int o) {
  paperSize = sizeCode;
  width = w;
  height = h;
  orientation = o;
}

void QRNFileData::GetPaperSize(int& sizeCode, int& w, int& h, int& o) const {
  sizeCode = paperSize;
  o = orientation;
  std::int32_t tableWidth = width, tableHeight = height;
  // The lookup works on copies, so a size code the table does not know falls through to the stored
  // width and height. The :: is needed to reach the free function instead of this method.
  if (paperSize != -1 && ::GetPaperSize(paperSize, tableWidth, tableHeight)) {
    w = tableWidth;
    h = tableHeight;
    return;
  }
  w = width;
  h = height;
}

void QRNFileData::SetPrinterSettings(int p, int paper, int o, int b) {
  printer = p;
  printerPaper = paper;
  printOrientation = o;
  bin = b;
}

void QRNFileData::GetPrinterSettings(int& p, int& paper, int& o, int& b) const {
  p = printer;
  paper = printerPaper;
  o = printOrientation;
  b = bin;
}

void QRNFileData::SetFootnoteType(int footnote, int display) {
  footnoteType = footnote;
  displayType = display;
}

bool QRNFileData::SetPassword(const char* clearText) {
  return MakePasswordDigest(clearText, password);
}

bool QRNFileData::HasPassword() const { return HasPasswordDigest(password); }

void QRNFileData::SetCreatorTexts(const char* unit, const char* userName, const char* userCode) {
  editorUnit = Bounded(unit, kTextSize);
  editorName = Bounded(userName, kTextSize);
  owner = Bounded(userCode, kOwnerSize);
  // The creator is filled only while both of its texts are empty, so later editors do not replace
  // it. If just one is set, the other stays empty. The copies are taken from the editor texts
  // after these were cut to size.
  if (creatorUnit.empty() && creatorName.empty()) {
    creatorUnit = editorUnit;
    creatorName = editorName;
  }
}

// The free function works on the revision list; without the :: the name would find this method.
PackedDate QRNFileData::GetLastRevisionDate() { return ::GetLastRevisionDate(revisions); }

PackedTime QRNFileData::GetLastRevisionTime() { return ::GetLastRevisionTime(revisions); }

void QRNFileData::DrawPaper(GDI& gdi, int dx, int dy) {
  // GetFontTable gives null here, so the form draws with no font data set. The caller's font data
  // must be put back afterwards, as the GDI is shared with it.
  FontData* previous = gdi.SetFontData(GetFontTable());
  Draw(gdi, dx, dy);
  gdi.SetFontData(previous);
}

bool QRNFileData::CopyGraphics(DocData& target, FontData* fonts) {
  return target.CopyFrom(*this, fonts);
}
