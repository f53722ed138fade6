// Internal to platform/ui (includes Qt): the columns of the file dialog's list in the forms of
// the application's locale. Qt's file model writes sizes and dates in the system locale's
// forms and names a folder through a text its Chinese translation lacks.
#pragma once

#include <QIdentityProxyModel>

namespace platform {

class FileDialogColumns final : public QIdentityProxyModel {
 public:
  /// The columns of Qt's file model, in its order.
  enum Column { kName = 0, kSize = 1, kType = 2, kModified = 3 };

  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace platform
