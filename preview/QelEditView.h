// qelview's document view: the editor's view opened locked, with what the preview does
// otherwise: no set-up of its own beyond the papers, the print date in the "列印日期" frames,
// a caption without the attachment mark and a close that writes nothing back.
#pragma once

#include <string>

#include "editor/ui/QelEditView.h"

namespace qelview {

class QelEditView : public ::QelEditView {
 public:
  /// The view of `request` (its open mode is set to viewing only) for the request's view
  /// mode: 4 and 5 print, 6 closes after loading, every other one shows.
  QelEditView(platform::TWindow* parent, EditViewRequest request, int viewMode);

  /// The print-date type: 1 to 19 print today's date in that date format; others none.
  void SetDateType(int type) { dateType_ = type; }
  int GetDateType() const { return dateType_; }
  int GetViewMode() const { return viewMode_; }

  /// Loads the papers and acts on the view mode; false when the window closes without
  /// having shown the document as asked (a load, a paper or a print that failed). Modes 5
  /// and 6 have nobody to answer a paper dialog: a paper that does not load is reported and
  /// the window closes.
  bool FinishLoading();

  /// The view writes nothing back: it may close whenever no print run is going.
  bool CanClose() override;

  /// The text the "列印日期" frames show for the date type; empty for none.
  static std::string PrintDateText(int dateType);

  /// 1131 and the print modes: the document printed on the document program's road with
  /// this program's options (its own dialog 228, unless the view mode prints without it),
  /// or, while a preview is shown, the shown page. True when the pages went out or a
  /// preview shows them; false when the dialog was cancelled or the print failed or was
  /// cancelled, the document then as before.
  bool PrintDocument();

  /// Nothing is edited here: text editing, where the print road returns to, is the zoom-box
  /// tool; a shown preview adds how to leave it to the tool's status text.
  void SetMode(int mode) override;

 protected:
  void DrawProgramMarks(GDI& gdi, QRNPaper& paper, int page, int dx, int dy) override;
  /// This program's dialog 228 on the range, the copies, the paper and the preview; mode 5
  /// takes the request's options without it.
  bool RunPrintOptionDialog(int sheetCount, bool sealImage, int mode) override;
  /// The document prints as it stands: no recipients, no string variables.
  bool ChooseRecipients() override { return true; }
  bool PreviewsAsPrinted() const override { return true; }

 private:
  /// 1130: the printers of the document's papers, for this run only.
  void CmPrinterSetup();
  void CePrint(platform::TCommandEnabler& enabler);
  /// 1141: the attachments listed, each openable in its program; only with attachments.
  void CmShowAttachments();
  void CeShowAttachments(platform::TCommandEnabler& enabler);

  int viewMode_;
  int dateType_ = -1;
  /// The run of the last PrintDocument got its options.
  bool optionsTaken_ = false;
};

}  // namespace qelview
