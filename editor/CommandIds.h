// The command numbers of the document view, the form view and their menus, each named once.
// A command's number is what the menus, tool bars, enabler tables, stored repeat records and
// undo records carry; code compares and dispatches on these names, never on the bare number.
// Most names follow the command's menu text; a comment gives the text where the name alone
// does not say it.
#pragma once

namespace cmd {

// --- file
inline constexpr int kFileOpen = 1110;   ///< the viewer's open
inline constexpr int kFileClose = 1111;  ///< the viewer's close
inline constexpr int kFileSave = 1112;
inline constexpr int kFileSaveAs = 1113;
inline constexpr int kReadExchangeFile = 1114;
inline constexpr int kSaveRecipientsXml = 1115;  ///< "轉存XML發文名單"
inline constexpr int kSavePageHtml = 1116;
inline constexpr int kSaveHtml = 1117;
inline constexpr int kFileSaveXml = 1118;
inline constexpr int kCombineForms = 1120;
inline constexpr int kChooseDictionaryFile = 1121;  ///< "另選詞庫檔"
inline constexpr int kChangePapers = 1126;
inline constexpr int kInsertPages = 1127;
inline constexpr int kEditPaper = 1128;          ///< "編輯目前公文用紙"
inline constexpr int kChangePapersPlain = 1129;  ///< "更換用紙(文字屬性不帶入)"
inline constexpr int kPrinterSetup = 1130;
inline constexpr int kPrint = 1131;
inline constexpr int kElectronicDispatch = 1133;
inline constexpr int kShowAttachments = 1141;    ///< the viewer's list of attachments
inline constexpr int kAttachments = 1145;        ///< "附件管理"
inline constexpr int kInterpellationXml = 1146;  ///< "上傳行政院XML檔轉換"
inline constexpr int kExit = 1170;
inline constexpr int kExchangeAttributes = 1185;

// --- table modes
inline constexpr int kDrawTable = 1201;
inline constexpr int kTableFrameStyle = 1202;        ///< "改變外框線形"
inline constexpr int kTableCorners = 1203;           ///< "直角←→圓角"
inline constexpr int kTableCornerRadius = 1204;      ///< "改變圓角弧度"
inline constexpr int kDivideTable = 1210;            ///< "表格等分"
inline constexpr int kTableHVLine = 1211;            ///< "單一橫直線"
inline constexpr int kCrossingLine = 1216;           ///< "交點連線"
inline constexpr int kCellLeftDiagonal = 1217;       ///< "框內左斜線／"
inline constexpr int kCellRightDiagonal = 1218;      ///< "框內右斜線＼"
inline constexpr int kAlignRulings = 1220;           ///< "橫直線對齊"
inline constexpr int kSpaceRulingsUpDown = 1221;     ///< "上下線間隔"
inline constexpr int kSpaceRulingsLeftRight = 1222;  ///< "左右線間隔"
inline constexpr int kResizeInnerFrame = 1223;       ///< "內框拉大縮小"
inline constexpr int kStretchRuling = 1224;          ///< "線段伸縮"
inline constexpr int kCutRuling = 1225;              ///< "截除部份線段"
inline constexpr int kToggleRulingShown = 1230;      ///< "明線←→隱線"
inline constexpr int kDiagonalTriangleFill = 1240;   ///< "斜線三角塗網"

// --- figure modes
inline constexpr int kDrawLine = 1302;  ///< "畫任意線"
inline constexpr int kDrawHVLine = 1303;
inline constexpr int kDrawZavonCurve = 1304;
inline constexpr int kDrawBezierCurve = 1305;
inline constexpr int kDrawCircle = 1311;
inline constexpr int kDrawEllipse = 1312;
inline constexpr int kDrawPieChart = 1313;  ///< "畫扇形"
inline constexpr int kDrawCircleArc = 1321;
inline constexpr int kDrawEllipseArc = 1322;
inline constexpr int kDrawThreePointArc = 1323;
inline constexpr int kDrawPolygon = 1331;  ///< "畫任意多邊形"
inline constexpr int kDrawRegularPolygon = 1332;
inline constexpr int kDrawRightTriangle = 1333;
inline constexpr int kDrawRhombus = 1334;
inline constexpr int kDrawParallelogram = 1335;
inline constexpr int kSnapLine = 1350;             ///< "直線折線"
inline constexpr int kLineToZavonCurve = 1351;     ///< "線←→ZAVON曲線"
inline constexpr int kLineToThreePointArc = 1352;  ///< "線←→三點圓弧"
inline constexpr int kChangeFigureShape = 1360;    ///< "改變形狀大小"

// --- objects
inline constexpr int kReadImage = 1401;
inline constexpr int kReadGraphicFile = 1402;
inline constexpr int kElectronicSignature = 1403;
inline constexpr int kElectronicSeal = 1404;
inline constexpr int kInsertObject = 1410;
inline constexpr int kRestoreImageSize = 1420;  ///< "還原圖像尺寸"
inline constexpr int kEditObject = 1440;        ///< "物件編輯"

// --- text
inline constexpr int kTextEditing = 1501;
inline constexpr int kClearAllFieldInfo = 1511;
inline constexpr int kClearAllOrders = 1512;
inline constexpr int kClearFieldName = 1513;
inline constexpr int kFieldSpare = 1514;  ///< no menu item, does nothing
inline constexpr int kShowNames = 1515;   ///< text editing with the cells' field names
inline constexpr int kShowNotes = 1516;   ///< with their notes
inline constexpr int kFieldInfo = 1517;
inline constexpr int kSetNames = 1518;
inline constexpr int kSetOrders = 1519;
inline constexpr int kAutoFieldNames = 1520;       ///< "自動建立欄名"
inline constexpr int kPutFieldStyle = 1521;        ///< "置入欄位樣板"
inline constexpr int kRenameVariableField = 1522;  ///< "修改動態欄名"
inline constexpr int kChangeField = 1530;          ///< "換欄"
inline constexpr int kExternalEdit = 1531;         ///< "文字編輯器編輯"
inline constexpr int kFontAll = 1541;              ///< "字形全部屬性"
inline constexpr int kFontFaces = 1542;            ///< "字體"
inline constexpr int kFontSize = 1543;
inline constexpr int kFontScale = 1544;  ///< "字形長平"
inline constexpr int kFontSlant = 1545;
inline constexpr int kFontBold = 1546;
inline constexpr int kFontRotation = 1547;
inline constexpr int kFontColour = 1548;
inline constexpr int kBlockAttributes = 1550;   ///< "字塊屬性"
inline constexpr int kSymbolPalette = 1556;     ///< "特殊符號輸入"
inline constexpr int kSwitchDictionary = 1560;  ///< "換詞庫"
inline constexpr int kEditDictionary = 1561;
inline constexpr int kConvertNumbers = 1571;
inline constexpr int kCorrectBrackets = 1572;
inline constexpr int kConvertFootnoteCodes = 1573;
inline constexpr int kEnterTextUnlocked = 1574;  ///< text mode, only when not locked (no menu item)
inline constexpr int kEnterText = 1575;          ///< text mode (no menu item)
inline constexpr int kPreviousPage = 1580;
inline constexpr int kNextPage = 1581;
inline constexpr int kGoToPage = 1582;
inline constexpr int kInsertDate = 1586;
inline constexpr int kInsertTime = 1587;
inline constexpr int kSpecialCode = 1588;  ///< "輸入註腳"
inline constexpr int kNumberInput = 1589;
inline constexpr int kEndTextEditing = 1599;

// --- layout
inline constexpr int kLayoutAll = 1601;       ///< "設定全部基本排法"
inline constexpr int kFirstDirection = 1611;  ///< 1611..1616: writing directions 0..5
inline constexpr int kLastDirection = 1616;
inline constexpr int kFirstPlacement = 1621;  ///< 1621..1624: whole-text placements 0..3
inline constexpr int kLastPlacement = 1624;
inline constexpr int kFirstLineAlignment = 1631;  ///< 1631..1636: line alignments 0..5
inline constexpr int kLastLineAlignment = 1636;
inline constexpr int kFirstEnglishBreak = 1641;  ///< 1641..1643: English line-end breaks 0..2
inline constexpr int kLastEnglishBreak = 1643;
inline constexpr int kFirstSmallAlignment = 1646;  ///< 1646..1648: small characters 0..2
inline constexpr int kLastSmallAlignment = 1648;
inline constexpr int kFirstLineOffset = 1651;  ///< 1651..1653: line offsets 0..2
inline constexpr int kLastLineOffset = 1653;
inline constexpr int kFirstLineTextRotation = 1656;  ///< 1656..1659: line text rotations 0..3
inline constexpr int kLastLineTextRotation = 1659;
inline constexpr int kGradedSizes = 1660;
inline constexpr int kTurnVerticalAscii = 1662;  ///< "直排英文右轉"
inline constexpr int kShrinkToFit = 1663;        ///< "字滿縮字"
inline constexpr int kOneLinePerFrame = 1664;
inline constexpr int kAvoidEdgePunctuation = 1665;  ///< "避頭點"
inline constexpr int kWidowControl = 1666;
inline constexpr int kTextNotPrinted = 1667;
inline constexpr int kAlignDigits = 1668;
inline constexpr int kGradedScales = 1669;
inline constexpr int kMultiLineOn = 1671;  ///< "啟用多行編排"
inline constexpr int kMultiLineOff = 1672;
inline constexpr int kMultiLineSpacing = 1673;
inline constexpr int kMultiLineScaleLimit = 1674;
inline constexpr int kSpacing = 1680;          ///< "字行段落間隔"
inline constexpr int kIndents = 1681;          ///< "段行首尾縮"
inline constexpr int kCellTextMargins = 1682;  ///< "表格框內排字範圍"

// --- blocks, search, clipboard
inline constexpr int kMarkBlock = 1701;
inline constexpr int kMarkLine = 1702;
inline constexpr int kMarkAll = 1703;
inline constexpr int kCancelBlock = 1709;
inline constexpr int kCopyBlock = 1710;
inline constexpr int kDeleteBlock = 1711;
inline constexpr int kMoveBlock = 1712;
inline constexpr int kAddToDictionary = 1720;
inline constexpr int kSearch = 1730;
inline constexpr int kReplace = 1731;
inline constexpr int kSearchNext = 1732;
inline constexpr int kCut = 1740;
inline constexpr int kCopy = 1741;
inline constexpr int kPaste = 1742;
inline constexpr int kClipboardSpare = 1743;    ///< no menu item, does nothing
inline constexpr int kSendToTypingRoom = 1744;  ///< "送繕打室"

// --- adjustment modes
inline constexpr int kMoveLine = 1801;
inline constexpr int kDeleteLine = 1802;
inline constexpr int kLineAttributes = 1811;  ///< "改變全部線屬性"
inline constexpr int kLineWidth = 1812;
inline constexpr int kLineStyle = 1813;
inline constexpr int kLineColour = 1814;
inline constexpr int kMoveObject = 1820;  ///< "移動圖表"
inline constexpr int kDeleteObject = 1822;
inline constexpr int kObjectSize = 1823;     ///< "設定圖表尺寸"
inline constexpr int kScaleObject = 1824;    ///< "圖表放大縮小"
inline constexpr int kObjectPercent = 1825;  ///< "圖表比例縮放"
inline constexpr int kFill = 1830;           ///< "改變塗網"
inline constexpr int kToggleOpaque = 1831;   ///< "切換背景清除屬性"
inline constexpr int kCommendationOrder = 1832;
inline constexpr int kCommendationProposal = 1833;
inline constexpr int kAppointmentOrder = 1834;
inline constexpr int kAppointmentProposal = 1835;
inline constexpr int kMovePage = 1841;         ///< "整頁移動"
inline constexpr int kPageSize = 1843;         ///< "設定整頁尺寸"
inline constexpr int kScalePage = 1844;        ///< "整頁放大縮小"
inline constexpr int kArrangeCopyPage = 1845;  ///< "整頁排列複製"
inline constexpr int kMoveRegion = 1851;
inline constexpr int kRegionSize = 1853;
inline constexpr int kScaleRegion = 1854;
inline constexpr int kCopyRegion = 1855;         ///< "區域拷貝"
inline constexpr int kArrangeCopyRegion = 1856;  ///< "區域排列複製"
inline constexpr int kRegionToPage = 1860;       ///< "區域移至某頁"

// --- undo, repeat, cell copies, clearing
inline constexpr int kUndo = 1901;
inline constexpr int kRedo = 1902;
inline constexpr int kSingleRepeat = 1903;
inline constexpr int kRegionRepeat = 1904;
inline constexpr int kCopyObject = 1910;       ///< "複製圖表"
inline constexpr int kCopyCellText = 1912;     ///< "文字拷貝"
inline constexpr int kMergeCellText = 1914;    ///< "文字合併"
inline constexpr int kCopyCellContent = 1916;  ///< "框內資料拷貝"
inline constexpr int kCopyCellLayout = 1918;   ///< the first cell's layout to the others
inline constexpr int kClearAllPageContent = 1920;
inline constexpr int kClearPageContent = 1921;
inline constexpr int kCheckData = 1922;  ///< "檢驗資料正確性"

// --- settings and display
inline constexpr int kDefaultFormat = 2004;  ///< "內定值設定"
inline constexpr int kGeneralSettings = 2010;
inline constexpr int kSpecialSettings = 2011;
inline constexpr int kDocumentInfo = 2012;  ///< "文卷資訊設定"
inline constexpr int kFormInfo = 2013;      ///< "表格檔資訊設定"
inline constexpr int kKeywords = 2014;
inline constexpr int kReaders = 2015;  ///< "允讀名列設定"
inline constexpr int kGroupManagement = 2016;
inline constexpr int kToggleDictionaryInput = 2020;  ///< "啟用詞庫輸入"
inline constexpr int kPhraseInput = 2021;            ///< "詞組輸入"
inline constexpr int kFirstFootnote = 2031;          ///< 2031..2042: footnote conventions 0..11
inline constexpr int kLastFootnote = 2042;
inline constexpr int kFirstDisplay = 2051;  ///< 2051..2059: display code sets 0..8
inline constexpr int kLastDisplay = 2059;
inline constexpr int kWorkPaper = 2070;   ///< "設定工作紙張"
inline constexpr int kActualSize = 2081;  ///< "打字模式"
inline constexpr int kZoomTwice = 2083;
inline constexpr int kZoomFourTimes = 2084;
inline constexpr int kZoomEightTimes = 2085;
inline constexpr int kZoomBox = 2086;  ///< "拉框放大顯示"
inline constexpr int kWholePage = 2090;
inline constexpr int kHelpContents = 2201;
inline constexpr int kHelpOnHelp = 2210;
inline constexpr int kAbout = 2220;
inline constexpr int kAboutDocument = 2221;
inline constexpr int kAboutForm = 2222;

// --- notifications from the pickers and the tool bar's boxes
inline constexpr int kPhrasePick = 2300;           ///< the phrase picker types a phrase
inline constexpr int kFieldHistoryRestore = 2301;  ///< the field-history viewer restores
inline constexpr int kFieldHistorySecond = 2302;
inline constexpr int kSymbolPick = 2310;  ///< the symbol palette types a symbol
inline constexpr int kChineseFontBox = 2360;
inline constexpr int kAsciiFontBox = 2361;
inline constexpr int kSizeBox = 2362;

}  // namespace cmd
