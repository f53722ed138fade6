// Internal to platform/ui (includes Qt): the Qt widget that stands for each kind of control,
// for the controls of a dialog resource and for those made in code alike.
#pragma once

#include <QWidget>

#include "platform/ui/DialogResource.h"

namespace platform {

/// A widget for the control inside `parent`, with its label and options applied. Sizes and
/// places are left to the caller.
QWidget* MakeControlWidget(const ControlResource& control, QWidget* parent);

}  // namespace platform
