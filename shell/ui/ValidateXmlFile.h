// The check of an XML exchange file against the DTD it names, before it is sent.
#pragma once

/// True when the file is well-formed and valid against its DTD from the system directory.
/// "找不到[<path>]檔案" when it is missing; otherwise every message of a failed check goes to
/// a new log in the private temporary directory, which "檢查有誤,請參考[<log>]檔" names.
/// Anything that keeps the check from running counts as a failure.
bool ValidateXmlFile(const char* path);
