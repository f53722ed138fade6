// The document view's clipboard against another X program's under a virtual X server: plain
// text copied from a block reads back through xclip as iconv turns the block's Big5 bytes into
// UTF-8, and text xclip puts on the clipboard pastes as the same Big5 characters. Run under
// xvfb-run; without a display on X, xclip or iconv the test skips itself and says why.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/ui/DesktopClipboard.h"
#include "text/BaseWord.h"

namespace editor_test {
namespace {

/// Lets the application run until `done` holds or `ms` pass; whether it held. The view must
/// answer the X server's selection requests while another program reads the clipboard.
bool PumpUntil(const std::function<bool()>& done, int ms) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

/// Runs a program to its end with the events running; its standard output, or nothing when
/// it failed.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& args,
                                  const QByteArray& input = {}) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForStarted(3000)) return std::nullopt;
  process.write(input);
  process.closeWriteChannel();
  if (!PumpUntil([&] { return process.state() == QProcess::NotRunning; }, 5000)) {
    process.kill();
    process.waitForFinished(1000);
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return process.readAllStandardOutput();
}

/// The UTF-8 form of Big5 bytes as glibc's code page 950 gives it.
std::optional<QByteArray> Iconv(const std::string& big5) {
  return RunTool(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP950"),
                                           QStringLiteral("-t"), QStringLiteral("UTF-8")},
                 QByteArray::fromStdString(big5));
}

class ClipboardXvfbTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    setenv("XDG_RUNTIME_DIR", (temp / "run").c_str(), 1);
    ASSERT_TRUE(MakeDirectory((temp / "run").c_str()));
    platform::DesktopClipboard::InstallStoreBridge();
  }
  void TearDown() override {
    platform::DesktopClipboard::RemoveStoreBridge();
    EditViewTest::TearDown();
  }

  /// Empty when the display and the tools are there; else what is missing.
  static std::string Missing() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return "no X display (run under xvfb-run)";
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
      return "the windows are not on X but on " + QGuiApplication::platformName().toStdString();
    for (const char* tool : {"xclip", "iconv"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        return std::string(tool) + " is not installed";
    return {};
  }

  /// The sample letter with the subject holding `utf8Text` and the caret at `caret`.
  LinkTextStream* EditSubject(const char* utf8Text, std::int32_t caret) {
    OpenView(SampleLetterRequest());
    LinkTextStream* field = view->GetDocument().FindField(B5("主旨").c_str());
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    field->DeleteRange(0, field->GetCount() - 1);
    EXPECT_TRUE(field->InsertText(B5(utf8Text).c_str(), 0, false, 0, 0, 0, 0));
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->StartTextEditing();
    view->SetCaretIndex(caret);
    return field;
  }
};

TEST_F(ClipboardXvfbTest, CopiedBlockReadsBackThroughXclipAsIconvGivesIt) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  EditSubject("甲乙丙丁", 0);
  view->MarkRange(1, 2);
  ASSERT_TRUE(view->RouteCommand(1741));
  const std::optional<QByteArray> expected = Iconv(B5("乙丙"));
  ASSERT_TRUE(expected.has_value());
  const std::optional<QByteArray> read = RunTool(
      QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                QStringLiteral("clipboard")});
  ASSERT_TRUE(read.has_value()) << "xclip could not read the clipboard";
  EXPECT_EQ(read->toStdString(), expected->toStdString());
}

TEST_F(ClipboardXvfbTest, TextPutThereByXclipPastesAsTheSameBig5Characters) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  LinkTextStream* field = EditSubject("甲乙", 1);
  ASSERT_NE(field, nullptr);
  const std::string big5 = B5("天地玄黃");
  const std::optional<QByteArray> utf8 = Iconv(big5);
  ASSERT_TRUE(utf8.has_value());
  // xclip stays behind to serve the selection until another owner takes it or X ends.
  ASSERT_TRUE(RunTool(QStringLiteral("xclip"),
                      {QStringLiteral("-i"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard")},
                      *utf8)
                  .has_value());
  ASSERT_TRUE(PumpUntil(
      [&] { return QGuiApplication::clipboard()->text() == QString::fromUtf8(*utf8); }, 5000))
      << "the clipboard never showed xclip's text";
  ASSERT_TRUE(view->RouteCommand(1742));
  EXPECT_EQ(FieldText("主旨"), B5("甲") + big5 + B5("乙"));
}

}  // namespace
}  // namespace editor_test
