// The converter's start-up: its message box, which nobody answers, and the run options it
// sets for the shared code.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "batchconv/InitConverterEnvironment.h"
#include "dispatch/AddressBookClient.h"
#include "docfile/QELFileData.h"
#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "shell/RunContext.h"
#include "testsupport/Big5Print.h"

// A namespace of its own keeps the using-directive from reaching the tests compiled after it.
namespace converterstartup {
namespace {

using namespace platform;

TEST(InitConverterEnvironmentTest, SetsTheConvertersVariantsOfTheSharedCode) {
  ASSERT_TRUE(InitConverterEnvironment());
  EXPECT_EQ(Big5(QELFileData().GetReceiverField()), Big5("受文機關"));
  EXPECT_FALSE(CurrentRun().SplitXmlContactText);
  EXPECT_FALSE(CurrentRun().AddressBookLinked);
  EXPECT_FALSE(ConnectAddressBook()) << "the converter never looks for the address book";
  // The warnings of the shared code reach standard error.
  ::testing::internal::CaptureStderr();
  WarningBox("呼叫參數不正確");
  EXPECT_EQ(Utf8ToBig5(::testing::internal::GetCapturedStderr()), "注意: 呼叫參數不正確\n");
  // Nobody answers its questions: they are refused.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessageBox("檔案已存在，是否將之覆蓋？", "注意", MB_YESNO), IDNO);
  static_cast<void>(::testing::internal::GetCapturedStderr());
}

}  // namespace
}  // namespace converterstartup
