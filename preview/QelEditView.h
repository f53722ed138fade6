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

 protected:
  void DrawProgramMarks(GDI& gdi, QRNPaper& paper, int page, int dx, int dy) override;

 private:
  /// 1141: the attachments listed, each openable in its program; only with attachments.
  void CmShowAttachments();
  void CeShowAttachments(platform::TCommandEnabler& enabler);

  int viewMode_;
  int dateType_ = -1;
};

}  // namespace qelview
