// The desktop's file dialog in a started program: its list writes sizes, folders and dates in
// the forms of Taiwan, as the rest of the programs do.
#include "platform/ui/FileDialog.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <string>

#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

constexpr int kLoadWaitMs = 5000;

class FileDialogTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const QString dir = QString::fromStdString(dir_.path());
    // Qt's dialog keeps its state in the user's settings: the test's own folder stands for them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("sub")));
    QFile file(dir + QStringLiteral("/letter.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(2050, 'x')), 2050);
    ASSERT_TRUE(file.flush());  // written before it is dated
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 5)),
                                 QFileDevice::FileModificationTime));
    file.close();
  }

  /// The list's text for `name` of the directory in `column`, once Qt has read it.
  static QString Cell(QFileDialog& dialog, const QString& path, int column) {
    auto* proxy = dialog.proxyModel();
    auto* files =
        proxy != nullptr ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
    if (files == nullptr) return QStringLiteral("no proxy over the file model");
    QElapsedTimer waited;
    waited.start();
    QString text;
    while (waited.elapsed() < kLoadWaitMs) {
      const QModelIndex cell = proxy->mapFromSource(files->index(path, column));
      text = proxy->data(cell, Qt::DisplayRole).toString();
      if (!text.isEmpty()) break;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return text;
  }

  test::TempDir dir_;
};

TEST_F(FileDialogTest, TheListWritesSizesFoldersAndDatesInTaiwansForms) {
  ASSERT_TRUE(StartWindowApplication());
  EXPECT_EQ(QLocale().name(), QStringLiteral("zh_TW"));
  const QString dir = QString::fromStdString(dir_.path());
  QString size, folder, date;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    size = Cell(*dialog, dir + QStringLiteral("/letter.txt"), 1);
    folder = Cell(*dialog, dir + QStringLiteral("/sub"), 2);
    date = Cell(*dialog, dir + QStringLiteral("/letter.txt"), 3);
    dialog->reject();
  });
  FileDialog::TData data;
  data.Directory = dir_.path();
  EXPECT_EQ(FileDialog(nullptr, FileDialog::Kind::Open, data, "open").Execute(), IDCANCEL);
  EXPECT_EQ(size.toStdString(), "3 KB");  // 2050 bytes, rounded up
  EXPECT_EQ(folder.toStdString(), "資料夾");
  EXPECT_EQ(date.toStdString(), "2026/3/5 下午 02:05");
}

// The type list shows each filter's patterns once, in the form Qt reads them from, whether or
// not the description names them itself.
TEST_F(FileDialogTest, TheTypeListShowsEachPatternOnce) {
  ASSERT_TRUE(StartWindowApplication());
  QStringList shown;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
      for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
    }
    dialog->reject();
  });
  FileDialog::TData data;
  data.Directory = dir_.path();
  data.Filter =
      "Letters (*.qel)|*.qel|Exchange(*.di)|*.di|Texts (*.txt;*.doc)|*.txt;*.doc|"
      "Docs|*.qel|Docs (here)|*.qel";
  EXPECT_EQ(FileDialog(nullptr, FileDialog::Kind::Save, data, "save").Execute(), IDCANCEL);
  EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(),
            "Letters (*.qel)|Exchange (*.di)|Texts (*.txt *.doc)|Docs (*.qel)|"
            "Docs (here) (*.qel)");
}

}  // namespace
}  // namespace platform
