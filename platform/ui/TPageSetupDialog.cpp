// The page set-up dialog on QPageSetupDialog over a QPrinter of the queue.
#include "platform/ui/TPageSetupDialog.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QSizeF>
#include <utility>

#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "platform/StateReset.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

TPageSetupDialog::ExecuteHook& Hook() {
  static TPageSetupDialog::ExecuteHook hook;
  return hook;
}

[[maybe_unused]] const bool kTPageSetupDialogResetRegistered =
    RegisterStateReset("page setup dialog execute hook", [] { Hook() = nullptr; });

QPageSize ToPageSize(const TPageSetupDialog::TData& data) {
  const QPageSize::PageSizeId id = QPageSize::id(data.PaperCode);
  if (data.PaperCode != 256 && id != QPageSize::Custom) return QPageSize(id);
  return QPageSize(QSizeF(data.Width / 10.0, data.Height / 10.0), QPageSize::Millimeter, QString(),
                   QPageSize::FuzzyMatch);
}

void FromPageLayout(const QPageLayout& layout, TPageSetupDialog::TData& data) {
  const QPageSize size = layout.pageSize();
  const QSizeF mm = size.size(QPageSize::Millimeter);
  data.PaperCode = size.id() == QPageSize::Custom || size.windowsId() <= 0 ? 256 : size.windowsId();
  data.Width = static_cast<int>(mm.width() * 10 + 0.5);
  data.Height = static_cast<int>(mm.height() * 10 + 0.5);
  data.Landscape = layout.orientation() == QPageLayout::Landscape;
}

}  // namespace

TPageSetupDialog::TPageSetupDialog(TWindow* parent, TData& data) : parent_(parent), data_(data) {}

TPageSetupDialog::ExecuteHook TPageSetupDialog::SetExecuteHook(ExecuteHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

int TPageSetupDialog::Execute() {
  if (Hook()) return Hook()(*this);
  if (!EnsureWindowApplication()) return -1;
  QPrinter printer(QPrinter::HighResolution);
  if (data_.Queue.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer.setPrinterName(ToQString(data_.Queue));
  }
  printer.setPageSize(ToPageSize(data_));
  printer.setPageOrientation(data_.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPageSetupDialog dialog(&printer, OwnerWidget(parent_));
  if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
  FromPageLayout(printer.pageLayout(), data_);
  return IDOK;
}

}  // namespace platform
