// The exchange formats that the document file starts but that live above it: the fixed-record
// EDI export of a document and the conversion of an old table form. The exchange library
// installs both at a program's start (InstallExchangeHooks); a program that installs none
// gets the refusal each caller documents.
#pragma once

class QELFileData;

/// Writes the document's fixed-record exchange file at `path` with the default options.
using ExportEdiHook = bool (*)(QELFileData& document, const char* path);
/// Converts the old table-form data file at `oldPath` into a form file at `newPath`.
using ConvertTableFormHook = bool (*)(const char* oldPath, const char* newPath);

/// Install a hook (null removes it); each returns the previous one.
ExportEdiHook SetExportEdiHook(ExportEdiHook hook);
ConvertTableFormHook SetConvertTableFormHook(ConvertTableFormHook hook);

/// The installed export; without one nothing is written and ERR_CREATE_FILE is posted with
/// the path.
[[nodiscard]] bool RunExportEdi(QELFileData& document, const char* path);
/// The installed conversion; without one nothing is written and the file is refused as a
/// form file ("不是表格檔，或為DOS版表格").
[[nodiscard]] bool RunConvertTableForm(const char* oldPath, const char* newPath);
