// The shipped dtddi.nam against the shipped DTDs: each key is a root's name followed by an
// element of that root's DTD (or a section heading), so that no pair is dead.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/LinkList.h"
#include "base/StringList.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/XMLForm.h"
#include "exchange/XmlFieldMap.h"
#include "testsupport/Big5Print.h"

namespace {

struct Root {
  std::string name;
  std::unique_ptr<LinkList> dtd;
};

// Whether an element of the DTD begins the text.
bool BeginsWithAnElement(LinkList& dtd, const std::string& text) {
  for (Object* object = dtd.First(); object != nullptr; object = dtd.Next(object)) {
    const auto* record = static_cast<const XMLForm*>(object);
    const std::string name = record->GetName();
    if (record->GetKind() != XmlAttribute && !name.empty() && text.rfind(name, 0) == 0) return true;
  }
  return false;
}

TEST(ShippedFieldMapTest, EveryKeyNamesAnElementOfItsRootsDtd) {
  const std::string data = std::string(ZV_SOURCE_DIR) + "/data";
  ASSERT_TRUE(LoadXmlFieldMap(data.c_str(), "dtddi.nam"));
  std::vector<Root> roots;
  for (int kind = 0; *XmlRootName(kind) != '\0'; ++kind) {
    roots.push_back({XmlRootName(kind), LoadDtd(kind, 0, data.c_str(), nullptr)});
  }
  // Roots that only the reader meets, each with the DTD its files name.
  for (const auto& [root, file] :
       {std::pair{"案", "30.dtd"}, std::pair{"書本式分類目錄", "9.dtd"},
        std::pair{"檔案目次表", "A.dtd"}, std::pair{"交換表單", "Roster.dtd"}})
    roots.push_back({root, LoadDtd(XmlKindByFile, DtdModeByName, data.c_str(), file)});
  for (const Root& root : roots) ASSERT_NE(root.dtd, nullptr) << Big5(root.name).bytes;

  StringList& map = XmlFieldMap();
  ASSERT_GT(map.GetCount(), 0);
  std::set<std::string> keys;
  for (int i = 0; i + 1 < map.GetCount(); i += 2) {
    const std::string key = map.GetAt(i);
    EXPECT_TRUE(keys.insert(key).second) << "twice: " << Big5(key).bytes;
    EXPECT_STRNE(map.GetAt(i + 1), "") << Big5(key).bytes;
    bool known = false;
    for (const Root& root : roots) {
      if (key.rfind(root.name, 0) != 0) continue;
      const std::string rest = key.substr(root.name.size());
      known = known || rest.ends_with("：") || BeginsWithAnElement(*root.dtd, rest);
    }
    EXPECT_TRUE(known) << "no element of its root: " << Big5(key).bytes;
  }
}

}  // namespace
