// The output files of the XML distribution list: the form file (and whether to print it)
// and, on request, the XML exchange file written per recipient.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class XMLTransTableSelector : public platform::TDialog {
 public:
  enum {
    IDD_XML_TRANS_TABLE = 274,
    IDC_PRINT = 500,
    IDC_FORM_DIRECTORY = 501,
    IDC_FORM_BROWSE = 502,
    IDC_FORM_NAME = 503,
    IDC_XML = 504,
    IDC_XML_DIRECTORY = 505,
    IDC_XML_BROWSE = 506,
    IDC_XML_NAME = 507,
  };
  /// Room of a path with its terminating zero.
  static constexpr int kPathSize = 256;

  XMLTransTableSelector(platform::TWindow* parent, bool print, const char* formPath, bool xml,
                        const char* xmlPath);

  void SetupWindow() override;
  /// Refuses a missing form name, and a missing XML name while the XML file is asked for;
  /// nothing is taken until both pass.
  void CmOk() override;

  bool GetPrint() const { return print; }
  bool GetXml() const { return xml; }
  const std::string& GetFormPath() const { return formPath; }
  const std::string& GetXmlPath() const { return xmlPath; }

 private:
  void EnableXml();
  void Browse(int directoryId, int nameId);
  /// The directory and name joined; false with the warning shown when the name is empty.
  bool ReadPath(int directoryId, int nameId, std::string& path);

  bool print;
  bool xml;
  std::string formPath;
  std::string xmlPath;
};

/// True on OK, and then the flags and paths (kPathSize bytes each) are written; the XML path
/// only when the XML file is asked for.
[[nodiscard]] bool RunXMLTransTableSelector(platform::TWindow* parent, bool* print, char* formPath,
                                            bool* xml, char* xmlPath);
