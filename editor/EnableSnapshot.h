// What the document view's and the form view's command enablers decide on: a copy of the few facts
// of the view, its document and the run that the rules read, taken when the menus are refreshed.
// Plain values, so the rules can be tried over any state without a window.
#pragma once

#include "editor/InsertionAttributes.h"

struct EnableSnapshot {
  // The caret kinds, as the view names its caret streams.
  static constexpr int kNoText = 0;
  static constexpr int kFieldText = 2400;
  static constexpr int kCellText = 2401;
  static constexpr int kLineText = 2402;

  // Open mode and the run.
  int openMode = 0;             ///< 0 editing; any other mode locks the document
  bool outsideCaller = false;   ///< the run serves an outside caller
  bool backgroundEdit = false;  ///< the document is in background-edit mode
  bool multiAddressPrinting = false;

  // The text at the caret.
  int caretKind = kNoText;
  bool block = false;          ///< a block of words is marked
  bool searchText = false;     ///< a text to search for was given
  bool cellFieldName = false;  ///< the caret's cell has a field name (the form view)

  // The current page and the document's page content.
  bool pageTables = false;
  bool pageFigures = false;
  bool pageObjects = false;      ///< images, graphic files or OLE objects
  bool documentContent = false;  ///< some page of the document has page content
  bool tracker = false;          ///< a drag or a pending element follows the mouse
  bool printPreview = false;     ///< the form view shows its print preview
  int currentPage = 1;
  int pageLimit = 0;  ///< the last page navigation reaches; 0 while unknown

  // The clipboard's formats.
  bool clipboardPageContent = false;
  bool clipboardText = false;
  bool clipboardFrameText = false;  ///< words of fields and cells
  bool clipboardLineText = false;   ///< words of texts along figures

  // Undo.
  bool canUndo = false;
  bool canRedo = false;

  // The document and what the view can reach.
  bool saveNeeded = false;  ///< modified, or changes held only in the timed backup
  bool fromTemplate = false;
  bool paperLocked = false;  ///< the current page's paper
  int documentKind = 0;
  bool privateDocument = false;
  bool printerExists = false;
  bool addressBook = false;  ///< the address-book program is there
  bool electronicExchange = false;
  bool oleReady = false;
  bool signatureText = false;  ///< the signed-in user has a signature text
  bool sealImage = false;      ///< the signed-in user's seal image is loaded
  bool dictionaryOpen = false;
  bool phrasePickerEnabled = false;
  int footnoteType = 0;  ///< the footnote-code convention, 0-11
  int displayType = 0;   ///< the display code set, 0-8

  // Personnel orders: each record list and whether its records form an order.
  bool commendations = false;
  bool commendationOrder = false;
  bool appointments = false;
  bool appointmentOrder = false;

  /// The format new text takes: the current values the choice items show.
  InsertionAttributes insertion;

  bool IsLocked() const { return openMode != 0; }
  /// An outside caller's hand-over of the view with signature images.
  bool IsHandOver() const { return outsideCaller && openMode == 8; }
  bool HasText() const { return caretKind != kNoText; }
  bool HasPageContent() const { return pageTables || pageFigures || pageObjects; }
};
