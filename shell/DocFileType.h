// The file types by which every open, save, convert and request path names a document or
// form format.
#pragma once

enum DocFileType : int {
  DOC_FILE_QEL = 0,           ///< document .qel
  DOC_FILE_TEXT = 1,          ///< document text .txt
  DOC_FILE_EDI = 2,           ///< fixed-record exchange .edi
  DOC_FILE_OFM = 3,           ///< open exchange .ofm
  DOC_FILE_SGML = 4,          ///< the system's own SGML exchange .di
  DOC_FILE_PLAIN_TEXT = 5,    ///< plain text .txt
  DOC_FILE_FIELD_TEXT = 6,    ///< field text
  DOC_FILE_OTHER_SGML = 7,    ///< another vendor's SGML .di (not supported)
  DOC_FILE_TAGGED_SGML = 8,   ///< tagged SGML .di
  DOC_FILE_DOS = 9,           ///< DOS-version document .ofd (import only)
  DOC_FILE_TEMPLATE = 10,     ///< template .nod
  DOC_FILE_XML = 12,          ///< XML exchange .di
  DOC_FILE_WORD = 13,         ///< word-processor .doc on import, exchange text on export,
                              ///< the exchange-failure list .odm in the window opener
  DOC_FILE_FORM = 100,        ///< form .qrn
  DOC_FILE_FRAME_LIST = 101,  ///< frame-list file (export only)
};

/// The highest type that a print request may write as a document or exchange file.
inline constexpr int kLastPrintFileType = DOC_FILE_TAGGED_SGML;
