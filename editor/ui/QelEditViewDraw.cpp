// One page of the document drawn into any drawing interface: on the screen with its editing
// aids; into the page recorder and the printer with the marks that only printed copies carry
// (page numbers, copy-class stamps, file-name marks, the straddle seal); or, while a print
// run prints its distribution list, that list in the document's place.
#include "editor/ui/FormPrinterSheet.h"
#include "editor/ui/QelEditView.h"

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "base/ChineseNumber.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "content/DocData.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "editor/PrintMarks.h"
#include "editor/StraddleSeal.h"
#include "editor/ui/EditorHost.h"
#include "render/FontTables.h"
#include "render/GDI.h"
#include "render/ImageData.h"
#include "render/PrinterTable.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "users/SignatureSettings.h"

namespace {

// Line alignments of frame texts.
constexpr int kRagged = 2;
constexpr int kAlignedEnd = 3;
constexpr int kCentred = 4;
constexpr BaseGDI::Colour kRed = 255;
/// Character sizes of marks on a paper without a frame of their own.
constexpr int kFileMarkSize = 25;
constexpr int kCaptionSize = 80;
/// "發文機關" is written into its other frames up to this many bytes.
constexpr std::int32_t kAgencyTextBytes = 256;
constexpr std::int32_t kFileMarkBytes = 511;

platform::Rect ContentOf(QRNPaper& paper) {
  platform::Rect r;
  paper.GetBounds(r.left, r.top, r.right, r.bottom);
  return r;
}

/// A field's text, at most `bytes` bytes; empty without the field.
std::string FieldText(QELFileData& document, const char* name, std::int32_t bytes) {
  std::string text(static_cast<std::size_t>(bytes) + 1, '\0');
  document.GetFieldText(name, text.data(), bytes + 1, false, false);
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

void EachFrame(TextFrameList& frames, const std::function<void(TableFrame*)>& draw) {
  for (Object* o = frames.First(); o != nullptr; o = frames.Next(o))
    draw(static_cast<TableFrame*>(o));
}

}  // namespace

// --- the page --------------------------------------------------------------------------------

void QelEditView::Draw(GDI& gdi) {
  if (!drawingEnabled) return;
  FontData* previous = gdi.SetFontData(document.GetFontData());
  if (runState.listDocument != nullptr) {
    DrawDistributionList(gdi);
  } else {
    DrawDocumentPage(gdi);
  }
  gdi.SetFontData(previous);
}

// The drawing interface tells the screen from the recorder and the printer; the print pass
// tells a page laid out for print from a printed one.
void QelEditView::DrawDocumentPage(GDI& gdi) {
  const bool asPrinted = gdi.IsScreen() && !printPass.layingOut && IsPreviewAsPrinted();
  const bool screen = gdi.IsScreen() && !printPass.layingOut && !asPrinted;
  const bool printing = (!gdi.IsScreen() && !printPass.layingOut) || asPrinted;
  gdi.SetCodeConversion(document.GetFootnoteType(), document.GetDisplayType());
  // A preview shown as printed draws through the screen as the printer would: no guides for
  // lines of no width, no field frames.
  if (printPass.layingOut || asPrinted) gdi.SetScreen(false);
  if (printing) {
    gdi.SetMonoLines(settings.colorBlack);
    gdi.SetMonoText(settings.wordColorBlack);
  }
  int page = currentPage;
  int sheet = currentSheet;
  if (printing && printPass.page > 0) {
    page = printPass.page;
    sheet = document.CountSheets(page - 1) + 1;
  }
  QRNPaper* paper = PaperToDraw(page, !screen);
  int dx = 0, dy = 0;
  if (printing && paper != nullptr) PrintOffsetOf(*paper, dx, dy);
  if (straddleSeal) DrawStraddleSeal(page, gdi, dx, dy);
  if (printPass.layingOut && paper != nullptr) {
    const platform::Rect area = PrintableAreaOf(*paper);
    gdi.SetClip(area.left, area.top, area.right, area.bottom);
  }
  DrawPageContent(gdi, paper, page, screen, !printing || printSettings.drawPaper, dx, dy);
  if (screen) DrawEditingAids(gdi);
  if (printing && paper != nullptr) DrawPrintMarks(gdi, *paper, page, sheet, dx, dy);
  if (asPrinted) gdi.SetScreen(true);
  if (asPrinted && paper != nullptr) FramePrintableArea(gdi, *paper);
  if (printPass.layingOut) gdi.ResetClip();
}

bool QelEditView::IsPreviewAsPrinted() const {
  return runState.previewShown && PreviewsAsPrinted();
}

void QelEditView::FramePrintableArea(GDI& gdi, QRNPaper& paper) {
  DrawOutline(gdi, PrintableAreaOfForm(paper));
}

// Background-edit mode shows only its one field on its own paper.
void QelEditView::DrawPageContent(GDI& gdi, QRNPaper* paper, int page, bool screen, bool withPaper,
                                  int dx, int dy) {
  const bool layers = !document.IsBackgroundEdit();
  if (layers && settings.imageBackground) document.DrawGraphicLayers(page, gdi, dx, dy);
  if (paper != nullptr && withPaper) {
    paper->DrawPaper(gdi, dx, dy);
    if (screen && settings.textIndicate && layers) {
      paper->DrawFieldFrames(gdi, static_cast<std::uint32_t>(settings.textIndicateColor), dx, dy);
    }
  }
  if (layers && !settings.imageBackground) document.DrawGraphicLayers(page, gdi, dx, dy);
  document.GetStreams().DrawPage(gdi, page, dx, dy);
  if (layers && !document.HasTemplate() && paper != nullptr)
    DrawAgencyFrames(gdi, *paper, page, dx, dy);
  if (layers) document.DrawGraphicLayersTop(page, gdi, dx, dy);
}

QRNPaper* QelEditView::PaperToDraw(int page, bool forPrint) {
  if (forPrint && printPass.lastPaperForLastPage && page == document.CountPages()) {
    if (QRNPaper* last = document.GetPapers().GetLastPaper()) return last;
  }
  return document.GetPaperOfPage(page);
}

void QelEditView::PrintOffsetOf(QRNPaper& paper, int& dx, int& dy) {
  PrintOffsetOfForm(paper, dx, dy);
}

platform::Rect QelEditView::PrintableAreaOf(QRNPaper& paper) { return PrintableAreaOfForm(paper); }

// A document without a template shows its office in every frame of that name; the frame the
// field itself fills on its first page is left to the field.
void QelEditView::DrawAgencyFrames(GDI& gdi, QRNPaper& paper, int page, int dx, int dy) {
  static constexpr char kAgency[] = "發文機關";
  TextFrameList* frames = paper.FindFrameList(kAgency);
  if (frames == nullptr) return;
  bool skipFirst = false;
  if (LinkTextStream* field = document.FindField(kAgency)) {
    std::int32_t first = 0, last = -1;
    field->GetPageRange(page, first, last);
    skipFirst = first == 0 && last >= first;
  }
  const std::string text = FieldText(document, kAgency, kAgencyTextBytes);
  bool first = true;
  EachFrame(*frames, [&](TableFrame* frame) {
    if (!(first && skipFirst)) {
      std::unique_ptr<FrameText> mark(DrawFieldFrame(frame, text.c_str(), kRagged));
      if (mark != nullptr) LayOutAndDraw(gdi, *mark, false, dx, dy);
    }
    first = false;
  });
}

// Over the page: the numbers a pick has handed out so far and the caret's cell. The tracker is
// the painting's to draw over all this: an inverted outline drawn twice is none.
void QelEditView::DrawEditingAids(GDI& gdi) {
  DrawPickNumbers(gdi);
  if (Caret().InCellText() && Caret().cell != nullptr) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Caret().cell->GetRect(x1, y1, x2, y2);
    gdi.DrawLine(x1, y1, x2, y1, 0, BaseGDI::kDottedPen, 0, nullptr, nullptr);
    gdi.DrawLine(x2, y1, x2, y2, 0, BaseGDI::kDottedPen, 0, nullptr, nullptr);
    gdi.DrawLine(x2, y2, x1, y2, 0, BaseGDI::kDottedPen, 0, nullptr, nullptr);
    gdi.DrawLine(x1, y2, x1, y1, 0, BaseGDI::kDottedPen, 0, nullptr, nullptr);
  }
}

// --- the distribution list -------------------------------------------------------------------

void QelEditView::DrawDistributionList(GDI& gdi) {
  QELFileData& list = *runState.listDocument;
  const int page = printPass.page > 0 ? printPass.page : currentPage;
  QRNPaper* paper = list.GetPaperOfPage(page);
  int dx = 0, dy = 0;
  if (!gdi.IsScreen() && paper != nullptr) PrintOffsetOf(*paper, dx, dy);
  list.DrawPage(gdi, page, printSettings.drawPaper, dx, dy);
  if (page != 1 || paper == nullptr) return;
  if (!printPass.distributionCaption && printPass.distributionCaptionText.empty()) return;
  const std::string caption = printPass.distributionCaptionText.empty()
                                  ? std::string("公文電子交換抄本暨發文清單")
                                  : printPass.distributionCaptionText;
  if (DrawInFrames(gdi, *paper, "加印抄本暨發文清單", caption, kRagged, false, dx, dy)) return;
  DrawLooseMark(gdi, DistributionCaptionRect(ContentOf(*paper)), caption, kRagged,
                {FrameText::kVertical, kCaptionSize, true}, false, dx, dy);
}

// --- printed marks ---------------------------------------------------------------------------

void QelEditView::DrawPrintMarks(GDI& gdi, QRNPaper& paper, int page, int sheet, int dx, int dy) {
  DrawPageNumber(gdi, paper, sheet, dx, dy);
  DrawProgramMarks(gdi, paper, page, dx, dy);
  if (page != 1) return;
  DrawCopyClassStamp(gdi, paper, dx, dy);
  DrawFileMarks(gdi, paper, dx, dy);
}

// Each "頁碼" frame takes the next number, its punctuation turned for the frame's direction.
void QelEditView::DrawPageNumber(GDI& gdi, QRNPaper& paper, int sheet, int dx, int dy) {
  const int style = printSettings.pageNumberStyle;
  int number = PrintedPageNumber(style, sheet, printSettings.firstPageNumber);
  if (number <= 0) return;
  const int total = printPass.totalSheets > 0 ? printPass.totalSheets : document.CountAllSheets();
  char text[128];
  if (TextFrameList* frames = paper.FindFrameList("頁碼")) {
    EachFrame(*frames, [&](TableFrame* frame) {
      FormatPageNumber(style, number++, total, text);
      std::unique_ptr<FrameText> mark(DrawFieldFrame(frame, text, kRagged));
      if (mark == nullptr) return;
      mark->ConvertPunctuationForDirection(0, mark->GetCount() - 1);
      LayOutAndDraw(gdi, *mark, false, dx, dy);
    });
    return;
  }
  FormatPageNumber(style, number, total, text);
  const platform::Rect rect = PageNumberRect(style, ContentOf(paper));
  if (IsChinesePageNumberStyle(style)) {
    DrawLooseMark(gdi, rect, text, kAlignedEnd, {FrameText::kVertical, 0, false}, false, dx, dy);
  } else {
    DrawLooseMark(gdi, rect, text, kCentred, {}, false, dx, dy);
  }
}

void QelEditView::DrawCopyClassStamp(GDI& gdi, QRNPaper& paper, int dx, int dy) {
  const std::string text =
      CopyClassStampText(printSettings.copyClassStamp, printPass.copyClass, printPass.holders);
  if (text.empty()) return;
  if (DrawInFrames(gdi, paper, "正副本", text, kRagged, false, dx, dy)) return;
  std::unique_ptr<FrameText> stamp(DrawFieldFrame(nullptr, text.c_str(), kRagged));
  if (stamp == nullptr) return;
  const platform::Rect rect = CopyClassStampRect(ContentOf(paper));
  stamp->SetRect(rect.left, rect.top, rect.right, rect.bottom);
  stamp->SetDirection(FrameText::kVertical);
  const int kai = FindChineseFontPart("楷", GetDefaultChineseFont());
  for (std::int32_t i = 0; i < stamp->GetCount(); ++i) {
    BaseWord* word = stamp->At(i);
    const int size = CopyClassStampCharacterSize(i);
    if (size > 0) word->SetSize(size);
    word->SetColor(kRed);
    if (word->GetCode() > 0xFF) word->SetFont(kai);
  }
  stamp->InvalidateFrom(0);
  LayOutAndDraw(gdi, *stamp, false, dx, dy);
}

std::string QelEditView::FirstFileMarkText(int style) {
  const std::string field = FieldText(document, "內定文案卷檔名", kFileMarkBytes);
  char issue[QELFileData::kIssueNumberSize] = {};
  if (field.empty() && style == 2) {
    if (settings.serial11Flag) {
      document.GetIssueNumber(issue);
    } else {
      document.GetIssueNumber10(issue);
    }
  }
  FileMarkSource source;
  source.fieldText = field;
  source.path = documentPath;
  source.title = titleText;
  source.issueNumber = issue;
  source.printNamePath = settings.printNamePath;
  source.printExternName = settings.printExternName;
  return FileMarkText(style, source);
}

void QelEditView::DrawFileMarks(GDI& gdi, QRNPaper& paper, int dx, int dy) {
  const platform::Rect content = ContentOf(paper);
  int pageWidth = 0, pageHeight = 0;
  GetPageSize(pageWidth, pageHeight);
  if (const int style = printSettings.fileNameMarkStyle; style != 0) {
    DrawFileMark(gdi, paper, "文案卷檔名", kRagged, style, FirstFileMarkText(style),
                 FileMarkRect(style, content, pageWidth, pageHeight), dx, dy);
  }
  const int second = printPass.secondFileMarkStyle;
  if (second == 0) return;
  DrawFileMark(gdi, paper, "文案卷檔名二", kAlignedEnd, second,
               FieldText(document, "內定文案卷檔名二", kFileMarkBytes),
               SecondFileMarkRect(second, content, pageHeight), dx, dy);
}

// Style 1 prints the name as text; the others print a Code 39 barcode.
void QelEditView::DrawFileMark(GDI& gdi, QRNPaper& paper, const char* frameName, int lineAlignment,
                               int style, const std::string& text, const platform::Rect& loose,
                               int dx, int dy) {
  if (text.empty()) return;
  const bool barcode = style != 1;
  if (DrawInFrames(gdi, paper, frameName, text, lineAlignment, barcode, dx, dy)) return;
  DrawLooseMark(gdi, loose, text, lineAlignment, {FrameText::kLeftToRight, kFileMarkSize, false},
                barcode, dx, dy);
}

// --- mark texts ------------------------------------------------------------------------------

bool QelEditView::DrawInFrames(GDI& gdi, QRNPaper& paper, const char* frameName,
                               const std::string& text, int lineAlignment, bool barcode, int dx,
                               int dy) {
  TextFrameList* frames = paper.FindFrameList(frameName);
  if (frames == nullptr) return false;
  EachFrame(*frames, [&](TableFrame* frame) {
    std::unique_ptr<FrameText> mark(DrawFieldFrame(frame, text.c_str(), lineAlignment));
    if (mark != nullptr) LayOutAndDraw(gdi, *mark, barcode, dx, dy);
  });
  return true;
}

void QelEditView::DrawLooseMark(GDI& gdi, const platform::Rect& rect, const std::string& text,
                                int lineAlignment, const MarkLook& look, bool barcode, int dx,
                                int dy) {
  std::unique_ptr<FrameText> mark(DrawFieldFrame(nullptr, text.c_str(), lineAlignment));
  if (mark == nullptr) return;
  mark->SetRect(rect.left, rect.top, rect.right, rect.bottom);
  mark->SetDirection(look.direction);
  const int kai = look.stamp ? FindChineseFontPart("楷", GetDefaultChineseFont()) : 0;
  for (std::int32_t i = 0; i < mark->GetCount(); ++i) {
    BaseWord* word = mark->At(i);
    if (look.size > 0) word->SetSize(look.size);
    if (!look.stamp) continue;
    word->SetColor(kRed);
    if (word->GetCode() > 0xFF) word->SetFont(kai);
  }
  mark->InvalidateFrom(0);
  LayOutAndDraw(gdi, *mark, barcode, dx, dy);
}

void QelEditView::LayOutAndDraw(GDI& gdi, FrameText& text, bool barcode, int dx, int dy) {
  const std::int32_t last = text.GetCount() - 1;
  if (last < 0) return;
  if (barcode && text.DrawBarcode39(gdi, dx, dy, 0, last)) return;
  text.Layout(document.GetFontData(), 0);
  text.Draw(gdi, dx, dy, 0, last, false);
}

// --- the straddle seal -----------------------------------------------------------------------

void QelEditView::SetStraddleSeal(bool on, int first, int last) {
  straddleSeal = on;
  straddleFirstPage = first;
  straddleLastPage = last;
  document.SetSealImagePos(first, last);
}

// The document keeps the seal it was first printed with, so that it prints the same seal
// whoever prints it later.
ImageData* QelEditView::StraddleSealImage() {
  if (document.GetSealFlag() != 0 && document.GetSealImage() != nullptr)
    return document.GetSealImage();
  const SignatureSettings* user = EditorHost::Current().GetSignature();
  ImageData* image = user != nullptr ? user->straddle.get() : nullptr;
  if (document.GetSealFlag() != 0) return image;
  if (!document.SetSealImage(true, image)) {
    straddleSeal = false;
    return nullptr;
  }
  return document.GetSealImage();
}

void QelEditView::DrawStraddleSeal(int page, GDI& gdi, int dx, int dy) {
  if (!straddleSeal) return;
  ImageData* image = StraddleSealImage();
  if (image == nullptr || gdi.IsScreen()) return;
  QRNPaper* paper = PaperToDraw(page, true);
  if (paper == nullptr) return;
  StraddleSealPage input;
  input.fieldCodeSum = static_cast<std::uint32_t>(document.SumFieldCodes());
  input.page = page;
  document.GetSealImagePos(input.firstPage, input.lastPage);
  const platform::Rect area = PrintableAreaOf(*paper);
  input.printable = {area.left + dx, area.top + dy, area.right + dx, area.bottom + dy};
  image->GetSize(input.imageWidth, input.imageHeight);
  if (const SignatureSettings* user = EditorHost::Current().GetSignature()) {
    input.leftOffset = user->leftOffset;
    input.rightOffset = user->rightOffset;
  }
  const StraddleSealPieces pieces = PlaceStraddleSeal(input);
  for (const std::optional<SealPiece>* piece : {&pieces.right, &pieces.left}) {
    if (!piece->has_value()) continue;
    const SealPiece& at = **piece;
    int width = input.imageWidth, height = input.imageHeight;
    RotateVector(at.angle, width, height);
    gdi.SetClip(at.clip.left, at.clip.top, at.clip.right, at.clip.bottom);
    gdi.DrawImage(at.x, at.y, width, height, 0, at.angle, image);
    gdi.ResetClip();
  }
}
