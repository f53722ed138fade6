// Personnel-order commands and the body texts of the orders.
#include "editor/ui/QelEditView.h"

void QelEditView::WriteCommendationText() {}

void QelEditView::WriteAppointmentText(bool /*proposal*/) {}

void QelEditView::FindPersonnelCommands() {}
