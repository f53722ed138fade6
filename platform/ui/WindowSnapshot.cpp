// Window pictures through QWidget::grab.
#include "platform/ui/WindowSnapshot.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QString>

#include "platform/ui/WindowImpl_p.h"

namespace platform {

bool SaveWindowSnapshot(const TWindow& window, const char* utf8Path) {
  if (!window.IsWindow() || utf8Path == nullptr) return false;
  const QString path = QString::fromUtf8(utf8Path);
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QPixmap picture = ImplOf(window).widget->grab();
  return !picture.isNull() && picture.save(path, "PNG");
}

}  // namespace platform
