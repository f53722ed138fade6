// About the current document or form: name, size, creator, last modifier, attachments, and
// its modification history on request. Changes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "platform/ui/TDialog.h"

class LinkList;

class AboutDocInfo : public platform::TDialog {
 public:
  enum {
    IDD_ABOUT_DOC_INFO = 252,
    IDC_HISTORY = 500,
    IDC_MODIFY_DATE = 501,
    IDC_MODIFY_NAME = 502,
    IDC_MODIFY_UNIT = 503,
    IDC_CREATE_DATE = 504,
    IDC_CREATE_NAME = 505,
    IDC_CREATE_UNIT = 506,
    IDC_WORDS = 507,
    IDC_NAME = 508,
    IDC_ATTACHMENTS = 509,
  };

  /// `revisions`: UpdateInfo records, oldest first; read, never changed.
  AboutDocInfo(platform::TWindow* parent, const char* name, std::int32_t words, const char* unit,
               const char* userName, PackedDate date, PackedTime time, LinkList& revisions,
               bool hasAttachments);

  void SetupWindow() override;

  /// "yyyy/mm/dd hh:mm:ss", as the dialog shows a stamp.
  static std::string FormatStamp(PackedDate date, PackedTime time);

 private:
  void ShowHistory();

  std::string name;
  std::int32_t words;
  std::string unit;
  std::string userName;
  PackedDate date;
  PackedTime time;
  LinkList& revisions;
  bool hasAttachments;
};

/// Runs the dialog; nothing is returned or changed.
void RunAboutDocInfo(platform::TWindow* parent, const char* name, std::int32_t words,
                     const char* unit, const char* userName, PackedDate date, PackedTime time,
                     LinkList& revisions, bool hasAttachments);
