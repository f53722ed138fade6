// The base of the controls: a child window that either stands for a control of its parent
// dialog's resource (found by id when the dialog is created) or is made in code at a place.
// A TControl itself is a control the system paints through Paint (kind "drawn").
#pragma once

#include "platform/ui/DialogResource.h"
#include "platform/ui/TWindow.h"

namespace platform {

class TControl : public TWindow {
 public:
  /// The control `resourceId` of the parent dialog's resource.
  TControl(TWindow* parent, int resourceId);
  /// A control made in code, at (x, y) in the parent's client area, `w` by `h` pixels.
  TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h);

  /// True when it stands for a control of the parent's resource.
  bool IsFromResource() const { return fromResource_; }

 protected:
  [[nodiscard]] bool PerformCreate() override;
  /// Whether this class can stand for a resource control of `kind`.
  virtual bool CanBind(ControlKind kind) const;
  /// The kind made in code.
  virtual ControlKind KindMade() const;
  /// Options of a control made in code, from Attr.Style.
  virtual unsigned OptionsMade() const;
  /// Connects the widget's signals to the notifications of the parent; runs once the widget
  /// is bound or made.
  virtual void ConnectWidget();

 private:
  [[nodiscard]] bool Bind();
  [[nodiscard]] bool Make();

  bool fromResource_;
};

}  // namespace platform
