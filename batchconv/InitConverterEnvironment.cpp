// Start-up of the converter.
#include "batchconv/InitConverterEnvironment.h"

#include "base/Error.h"
#include "base/OutsidePrograms.h"
#include "content/OleLibrary.h"
#include "docfile/QELFileData.h"
#include "exchange/InstallExchangeHooks.h"
#include "platform/MessageBox.h"
#include "render/FontTables.h"
#include "render/PrinterTable.h"
#include "shell/RunContext.h"

namespace {

// Where the converter's code differs from the document program's, it is by these options,
// all set here. The organisation directory is left as it starts, knowing no name, and the
// address-book client is kept from its program: the converter asks no address book.
void SetConverterRunOptions() {
  // Documents name their receiver field "受文機關" and are written without the
  // multi-address sources.
  QELFileData::SetViewerProgram(true);
  CurrentRun().SplitXmlContactText = false;
  CurrentRun().AddressBookLinked = false;
}

}  // namespace

bool InitConverterEnvironment() {
  // Nobody sits at a converter run: a box is a line on standard error and a question is
  // refused at once.
  platform::SetMessageBoxHook(&platform::AnswerUnattended);
  InstallExchangeHooks();
  SetConverterRunOptions();
  ClearError();
  const bool tables = InitGraphics() && InitPrinterTable();
  if (ShowError() || !tables) return false;
  OleStartup();
  LoadMailSettings();
  return true;
}
