// What one export of an XML exchange file decides for all its writers: whether attachments
// are written, the entity names their declarations took, the attachment copies it made
// beside the file (removed again when the export fails) and the fields whose text it wrote. The
// first state made becomes the active one until it is destroyed; a state made while another is
// active stays inactive.
#pragma once

#include <string>
#include <vector>

#include "exchange/FieldsNotCarried.h"

class XmlExportState {
 public:
  XmlExportState();
  ~XmlExportState();
  XmlExportState(const XmlExportState&) = delete;
  XmlExportState& operator=(const XmlExportState&) = delete;

  /// The state of the export in progress; null outside one.
  static XmlExportState* Active();
  bool IsActive() const { return Active() == this; }

  /// Deletes the copies made and forgets them.
  void RemoveCopies();

  bool exportAttachments = false;
  /// The entity names of the declared attachments, in declaration order.
  std::vector<std::string> entityNames;
  /// Paths of the attachment copies this export created.
  std::vector<std::string> copiesMade;
  /// The fields the writers took text from (the attachment list once its files are declared).
  CarriedFields carried;
};
