// The registered icons, kept by id for the life of the program.
#include "platform/ui/IconResourceTable.h"

#include <QImage>
#include <QPixmap>
#include <map>

#include "platform/StateReset.h"
#include "platform/ui/IconResources_p.h"

namespace platform {
namespace {

std::map<int, QImage>& Icons() {
  static std::map<int, QImage> icons;
  return icons;
}

[[maybe_unused]] const bool kIconResourceTableResetRegistered =
    RegisterStateReset("icon resources", [] { Icons().clear(); });

}  // namespace

bool IconResourceTable::Register(int id, std::string_view imageBytes, std::string& error) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(imageBytes.data()),
                          static_cast<int>(imageBytes.size()))) {
    error = "not a picture Qt reads";
    return false;
  }
  Icons()[id] = image;
  return true;
}

bool IconResourceTable::Contains(int id) { return Icons().contains(id); }

QIcon IconOfResource(int id) {
  const auto found = Icons().find(id);
  if (found == Icons().end()) return {};
  return QIcon(QPixmap::fromImage(found->second));
}

}  // namespace platform
