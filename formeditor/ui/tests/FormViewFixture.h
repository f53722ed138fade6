// A form view in a frame, offscreen, on the document view's test environment: settings,
// system and table directories in a fresh temporary directory, the recording host installed,
// every dialog and message box answered from the script.
#pragma once

#include <string>

#include "base/ui/BaseWindow.h"
#include "editor/DocumentCaption.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "formeditor/FormViewRequest.h"
#include "formeditor/ui/QrnEditView.h"

namespace formeditor_test {

class FormViewTest : public editor_test::EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    ProgramNewFormCounter() = NewDocumentCounter();
    host.tableDirectory = paperDirectory;
    formPath = paperDirectory + "/letter.qrn";
  }

  /// The sample form copied into the table directory, opened as the file manager opens it.
  FormViewRequest FormRequest() const {
    FormViewRequest request;
    request.systemDirectory = systemDirectory;
    request.userIndex = 1;
    request.sourcePath = formPath;
    request.title = "letter";
    request.filePath = formPath;
    request.backupDirectory = temp / "backup";
    request.creatorText = "unit";
    request.userName = "clerk";
    request.userCode = "1150305";
    return request;
  }
  /// A new form without a file.
  static FormViewRequest UntitledRequest() { return FormViewRequest{}; }

  /// The view built for `request` in the frame, its window made, started, events settled.
  QrnEditView* OpenForm(const FormViewRequest& request, bool start = true) {
    form = new QrnEditView(frame.get(), request);
    form->Attr.X = 0;
    form->Attr.Y = 0;
    form->Attr.W = kWidth;
    form->Attr.H = kHeight;
    if (!form->Create()) ADD_FAILURE() << "the view's window was not made";
    if (start) form->Startup();
    platform::PumpMessages();
    if (form->IsWindow()) form->UpdateWindow();
    return form;
  }

  /// The clock moved on by whole ticks of the window timer, the timers run at each.
  static void Seconds(int seconds) {
    for (int i = 0; i < seconds * 2; ++i) {
      platform::AdvanceTestClock(BaseWindow::kWindowTimerMilliseconds);
      platform::PumpMessages();
    }
  }

  std::string formPath;
  QrnEditView* form = nullptr;  ///< owned by the frame
};

}  // namespace formeditor_test
