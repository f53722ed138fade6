// The cursor over all windows: Qt's override cursor, set once and changed in place.
#include "platform/ui/WindowCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/StateReset.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

bool gOverridden = false;

[[maybe_unused]] const bool kWindowCursorResetRegistered =
    RegisterStateReset("application cursor", [] {
      if (gOverridden) QGuiApplication::restoreOverrideCursor();
      gOverridden = false;
    });

}  // namespace

Qt::CursorShape QtCursorShape(WindowCursor shape) {
  switch (shape) {
    case WindowCursor::Wait:
      return Qt::WaitCursor;
    case WindowCursor::Cross:
      return Qt::CrossCursor;
    case WindowCursor::IBeam:
      return Qt::IBeamCursor;
    case WindowCursor::UpArrow:
      return Qt::UpArrowCursor;
    case WindowCursor::SizeAll:
      return Qt::SizeAllCursor;
    case WindowCursor::SizeWE:
      return Qt::SizeHorCursor;
    case WindowCursor::SizeNS:
      return Qt::SizeVerCursor;
    case WindowCursor::SizeNWSE:
      return Qt::SizeFDiagCursor;
    case WindowCursor::SizeNESW:
      return Qt::SizeBDiagCursor;
    case WindowCursor::No:
      return Qt::ForbiddenCursor;
    case WindowCursor::Hand:
      return Qt::PointingHandCursor;
    default:
      return Qt::ArrowCursor;
  }
}

void SetApplicationCursor(WindowCursor shape) {
  if (!EnsureWindowApplication()) return;
  if (shape == WindowCursor::Arrow) {
    if (gOverridden) QGuiApplication::restoreOverrideCursor();
    gOverridden = false;
  } else if (gOverridden) {
    QGuiApplication::changeOverrideCursor(QCursor(QtCursorShape(shape)));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(QtCursorShape(shape)));
    gOverridden = true;
  }
}

void SetPointerPosition(Point screen) {
  if (!EnsureWindowApplication()) return;
  QCursor::setPos(screen.x, screen.y);
}

}  // namespace platform
