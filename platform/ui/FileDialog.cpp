// The open and save dialogs on QFileDialog.
#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/StateReset.h"
#include "platform/ui/FileDialogColumns_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

FileDialog::ExecuteHook& Hook() {
  static FileDialog::ExecuteHook hook;
  return hook;
}

[[maybe_unused]] const bool kFileDialogResetRegistered =
    RegisterStateReset("file dialog execute hook", [] { Hook() = nullptr; });

// The patterns of a ';' or blank separated list, without blanks around them.
QStringList PatternWords(const QString& patterns) {
  QStringList words;
  for (const QString& word : patterns.split(QRegularExpression(QStringLiteral("[; ]+")))) {
    if (!word.trimmed().isEmpty()) words << word.trimmed();
  }
  return words;
}

// The description without its own closing "(patterns)" when those are the patterns of the
// filter, which Qt's form adds: the list would show them twice ("公文 (*.qel) (*.qel)").
QString WithoutOwnPatterns(const QString& description, const QStringList& patterns) {
  const QString text = description.trimmed();
  const qsizetype open = text.lastIndexOf(QLatin1Char('('));
  if (open < 0 || !text.endsWith(QLatin1Char(')'))) return description;
  if (PatternWords(text.mid(open + 1, text.size() - open - 2)) != patterns) return description;
  return text.left(open).trimmed();
}

// "Text|*.txt;*.doc|All|*.*" as Qt's name filters "Text (*.txt *.doc)", "All (*.*)". The
// patterns go last in parentheses, where Qt looks for them; a description that names them
// itself ("公文 (*.qel)|*.qel") shows them once.
QStringList NameFilters(const std::string& big5Filter) {
  const QStringList parts = ToQString(big5Filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QStringList patterns = PatternWords(parts[i + 1]);
    filters << WithoutOwnPatterns(parts[i], patterns) + QStringLiteral(" (") +
                   patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

QString NativeQPath(const std::string& big5Path) {
  return QString::fromStdString(NativePath(big5Path));
}

}  // namespace

FileDialog::FileDialog(TWindow* parent, Kind kind, TData& data, const char* big5Title)
    : parent_(parent), kind_(kind), data_(data), title_(big5Title != nullptr ? big5Title : "") {}

FileDialog::ExecuteHook FileDialog::SetExecuteHook(ExecuteHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

int FileDialog::Execute() {
  // A refused choice brings the next run back to it, and to no later one.
  const std::string comeBack = std::exchange(refusedNativePath_, {});
  unconvertible_.clear();
  if (Hook()) return Hook()(*this);
  if (!EnsureWindowApplication()) return -1;
  QFileDialog dialog(OwnerWidget(parent_));
  if (!title_.empty()) dialog.setWindowTitle(ToQString(title_));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setProxyModel(new FileDialogColumns(&dialog));
  if (kind_ == Kind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !data_.OverwritePrompt);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  const QStringList filters = NameFilters(data_.Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (data_.FilterIndex >= 0 && data_.FilterIndex < filters.size()) {
      dialog.selectNameFilter(filters[data_.FilterIndex]);
    }
  }
  if (!comeBack.empty()) {
    // The folder and the name as the clerk chose them, which Big5 cannot write.
    const QFileInfo refused(QString::fromStdString(comeBack));
    dialog.setDirectory(refused.absolutePath());
    dialog.selectFile(refused.fileName());
  } else {
    if (!data_.Directory.empty()) dialog.setDirectory(NativeQPath(data_.Directory));
    if (!data_.FileName.empty()) dialog.selectFile(ToQString(data_.FileName));
  }
  if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return IDCANCEL;
  const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
  if (index >= 0) data_.FilterIndex = static_cast<int>(index);
  return TakeChoice(chosen.first().toStdString());
}

int FileDialog::TakeChoice(std::string_view nativePath) {
  std::string big5;
  if (Utf8ToBig5Exactly(nativePath, big5)) {
    data_.FileName = std::move(big5);
    unconvertible_.clear();
    refusedNativePath_.clear();
    return IDOK;
  }
  // With '?' in its place the path would name another file, or none.
  unconvertible_ = Big5Path(nativePath);
  refusedNativePath_ = std::string(nativePath);
  return kNoBig5Form;
}

}  // namespace platform
