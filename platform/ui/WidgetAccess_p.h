// Internal to platform/ui (includes Qt): the text and check state of the Qt widgets that
// stand for the controls, as Windows' WM_SETTEXT, WM_GETTEXT and BM_* calls see them.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

namespace platform {

/// Sets the text a control shows (Big5): a static's, an edit's, a button's, a group's
/// frame, a combo box's edit field; a window's caption.
void SetWidgetText(QWidget* widget, std::string_view big5);
/// The text as it was set (a static keeps its '&'); for a list box, "".
std::string WidgetText(const QWidget* widget);
/// Whether that text has a Big5 form: false when the desktop gave the widget a character
/// Big5 lacks, which WidgetText gives as '?'.
bool WidgetTextConverts(const QWidget* widget);

/// BF_UNCHECKED, BF_CHECKED or BF_INDETERMINATE; a radio button may be unchecked too.
void SetWidgetCheck(QWidget* widget, int state);
int WidgetCheck(const QWidget* widget);

}  // namespace platform
