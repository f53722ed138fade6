// The form's data check: the rules are formeditor's; the view gathers its named cells and
// shows what the rules found.
#include "base/Error.h"
#include "formeditor/FormDataCheck.h"
#include "formeditor/ui/QrnEditView.h"

void QrnEditView::CmCheckData() {
  const form_data_check::Problem problem =
      form_data_check::Check(form_data_check::FieldsOf(form.GetTables()));
  static_cast<void>(WarningBox(form_data_check::MessageOf(problem)));
}
