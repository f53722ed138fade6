// The file dialog's size, type and date columns as a clerk in Taiwan reads them: sizes in
// whole kilobytes rounded up ("2 KB"), a folder as the dialog's own word for it, and dates
// as year/month/day with the locale's morning or afternoon word before the time.
#include "platform/ui/FileDialogColumns_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace platform {
namespace {

constexpr qint64 kKilobyte = 1024;

QString SizeText(qint64 bytes) {
  return QLocale().toString((bytes + kKilobyte - 1) / kKilobyte) + QStringLiteral(" KB");
}

QString TimeText(const QDateTime& time) {
  return QLocale().toString(time, QStringLiteral("yyyy/M/d AP hh:mm"));
}

}  // namespace

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (files == nullptr || role != Qt::DisplayRole) return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  switch (index.column()) {
    case kSize:
      return files->isDir(source) ? QString() : SizeText(files->size(source));
    case kType:
      if (files->isDir(source)) return QCoreApplication::translate("QFileDialog", "Folder");
      break;
    case kModified:
      return TimeText(files->lastModified(source));
    default:
      break;
  }
  return QIdentityProxyModel::data(index, role);
}

}  // namespace platform
