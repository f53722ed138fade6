// An outside caller's signature images on the sample letter: where each placement puts an
// image when the letter has no marker to place it by, and which image files are deleted once
// placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "content/DocData.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ImageList.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/render/BmpSamples.h"
#include "text/BaseWord.h"
#include "text/FrameNameData.h"

namespace editor_test {
namespace {

// Opens a letter the way an outside caller would, hands the view SIGN_IMAGE request lines and
// reads back what then stands in the page's picture layer. PlaceImages does the opening, the
// hand-over and the set-up that places the images; ImagesOf gives the rectangles to compare, and a
// look at the disk tells whether an image file was deleted. WriteImage makes the small bitmap that
// the tests place. A test that runs through several cases deletes the view and clears the pointer
// after each, so that the next one opens a new letter.
class QelEditViewSignImagesTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    LoadImageFormats(nullptr);
    // The deletion test writes an image into this directory, so it has to exist before a test body
    // runs.
    ASSERT_TRUE(MakeDirectory(parameterDirectory.c_str()));
  }

  /// The letter opened for an outside caller's hand-over with these request lines.
  void PlaceImages(int count, const std::vector<std::string>& lines) {
    EditViewRequest request = SampleLetterRequest();
    request.openMode = QelEditView::kModeSignImages;
    OpenView(request, false);
    // The request lines have to be with the view before SetupNewDocument, which places the images.
    // Nothing here writes request.ini: the lines are passed directly, and the path names the
    // caller's directory.
    view->SetOutsideCaller(1, false, (parameterDirectory + "/request.ini").c_str(), 0, count,
                           lines);
    view->SetupNewDocument();
  }

  /// The images on the page, with their rectangles.
  std::vector<std::vector<int>> ImagesOf(int page) const {
    std::vector<std::vector<int>> rects;
    DocData* layer = view->GetDocument().GetPageGraphics(page);
    // A page without graphics gives an empty list, so the comparison reports a missing image
    // instead of running into a null pointer.
    if (layer == nullptr) return rects;
    ImageList& images = layer->GetPictureLayer();
    for (Object* o = images.First(); o != nullptr; o = images.Next(o)) {
      int left, top, right, bottom;
      // The cast needs the picture layer to hold nothing but ImageData. The corners become left,
      // top, width and height: 400 to 1670 across gives a width of 1270.
      static_cast<ImageData*>(o)->GetRect(left, top, right, bottom);
      rects.push_back({left, top, right - left, bottom - top});
    }
    return rects;
  }

  std::string WriteImage(const std::string& path) const {
    EXPECT_TRUE(WriteWholeFile(path, FewColoursBmp()));  // 5 x 3 pixels
    return path;
  }

  // The base class's members are initialised first, so temp can be used here.
  std::string parameterDirectory = temp / "caller";
};

// An inch is 254 tenths of a millimetre, so at 1 dot an inch the image is 5 x 254 = 1270 wide and
// 3 x 254 = 762 high.
TEST_F(QelEditViewSignImagesTest, PlacementsWithoutMarkersFallBackToTheirCorners) {
  // At 1 dot an inch the 5 x 3 image measures 1270 x 762 tenths of a millimetre.
  constexpr int w = 1270, h = 762;
  struct Case {
    const char* name;
    std::vector<std::string> lines;  ///< after SIGN_IMAGE0 and its resolution
    bool firstPage;
    bool rightHalf;  ///< placement 2's corner: right edge, page middle
  };
  const Case cases[] = {
      {"beside the copy recipients", {}, false, false},
      {"after an absent text", {"SIGN_IMAGE0_POS=1", "SIGN_IMAGE0_ID=nowhere"}, false, false},
      {"beside the receiver", {"SIGN_IMAGE0_POS=2"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, because a file in this directory is deleted once its image is
    // placed.
    std::vector<std::string> lines = {"SIGN_IMAGE0=" + WriteImage(tempDirectory + "/s.bmp"),
                                      "SIGN_IMAGE0_DPI=1"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    PlaceImages(1, lines);
    const int page = c.firstPage ? 1 : view->GetPageCountShown();
    int pageWidth, pageHeight;
    view->GetPageSize(pageWidth, pageHeight);
    // Placement 2 ends 300 short of the right edge and is centred down the page, its top 762 / 2 =
    // 381 above the middle. The others start 400 from the left and end 500 above the bottom edge.
    const std::vector<int> expected =
        c.rightHalf ? std::vector<int>{pageWidth - w - 300, pageHeight / 2 - h / 2, w, h}
                    : std::vector<int>{400, pageHeight - h - 500, w, h};
    EXPECT_EQ(ImagesOf(page), (std::vector<std::vector<int>>{expected}));
    EXPECT_EQ(view->GetCurrentPage(), page);
    EXPECT_EQ(view->GetMode(), QelEditView::kMoveObject);  // ready to be moved into place
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewSignImagesTest, MarkersOfTheEmbeddedFieldsPlaceTheImages) {
  // A template whose fields show 行文單位副本 and 受文機關 embedded, with an address line.
  {
    QELFileData form;
    form.SetName(B5("立委質詢院答復文").c_str());
    form.SetPaperPath(paperDirectory.c_str());
    form.AssignPapers(false, B5("示範函用紙").c_str(), "", "");
    ASSERT_TRUE(form.SetFieldText(B5("副本").c_str(), B5("副本：[＠行文單位副本＠]").c_str()));
    ASSERT_TRUE(
        form.SetFieldText(B5("受文者").c_str(), B5("[＠受文機關＠]\n機關地址：示範路").c_str()));
    ASSERT_TRUE(form.Save((paperDirectory + "/answer.nod").c_str(), false, false, false, true));
  }
  constexpr int w = 1270, h = 762;
  for (const int placement : {0, 2}) {
    SCOPED_TRACE(placement);
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = 0;
    request.sourcePath.clear();
    request.paperListPath.clear();
    request.newDocumentKind = 1;
    request.openMode = QelEditView::kModeSignImages;
    OpenView(request, false);
    view->SetOutsideCaller(1, false, nullptr, 0, 1,
                           {"SIGN_IMAGE0=" + WriteImage(tempDirectory + "/s.bmp"),
                            "SIGN_IMAGE0_DPI=1", "SIGN_IMAGE0_POS=" + std::to_string(placement)});
    view->SetupNewDocument();
    QELFileData& document = view->GetDocument();
    const char* name = placement == 0 ? "行文單位副本" : "受文機關";
    LinkTextStream* field = document.FindField(B5(name).c_str());
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->HasSourceName());
    // The embedded field is shown inside another field's text, so the marker has to be looked up
    // among the words of that host field.
    LinkTextStream* hostField = document.FindField(field->GetSourceName());
    ASSERT_NE(hostField, nullptr);
    int markerX = -1, markerY = -1, markerWidth = 0, markerHeight = 0, addressY = -1;
    for (std::int32_t i = 0; i < hostField->GetCount(); ++i) {
      BaseWord* word = hostField->GetWord(i);
      // The code is tested before the cast, since only a word of this code carries a
      // FrameNameData. The test on markerX keeps the first match.
      if (word->GetCode() == BaseWord::kFrameName && markerX < 0 &&
          B5(name) == static_cast<FrameNameData*>(word->GetObject())->GetName()) {
        word->GetPosition(markerX, markerY);
        word->GetBounds(markerWidth, markerHeight);
      }
      const std::string mark = B5("機");
      // A Big5 character's code is its two bytes, the first one high. The casts keep bytes above
      // 127 from turning negative before the shift.
      if (addressY < 0 && word->GetCode() == (static_cast<unsigned char>(mark[0]) << 8 |
                                              static_cast<unsigned char>(mark[1]))) {
        int x;
        word->GetPosition(x, addressY);
      }
    }
    ASSERT_GE(markerX, 0);
    int pageWidth, pageHeight;
    view->GetPageSize(pageWidth, pageHeight);
    // Placement 0 stands 100 to the left of its marker but never off the page: a marker at 1000
    // gives 1000 - 1270 - 100 = -370, so 0. Placement 2 is centred on its marker and ends 50 above
    // the address line.
    const std::vector<int> expected =
        placement == 0
            ? std::vector<int>{std::max(markerX - w - 100, 0), pageHeight - h - 500, w, h}
            : std::vector<int>{markerX + markerWidth / 2 - w / 2, addressY - h - 50, w, h};
    EXPECT_EQ(ImagesOf(view->GetCurrentPage()), (std::vector<std::vector<int>>{expected}));
    // Not where an image goes without its marker.
    EXPECT_NE(expected[0], placement == 0 ? 400 : pageWidth - w - 300);
    // Only placement 2 can be told apart by its height; placement 0 has the same top with and
    // without a marker.
    if (placement == 2) {
      EXPECT_NE(expected[1], pageHeight / 2 - h / 2);
    }
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewSignImagesTest, OnlyHandedOverFilesAreDeleted) {
  const std::string elsewhere = WriteImage(temp / "kept.bmp");
  // The link lies in the directory whose files are deleted, its target outside it.
  ASSERT_TRUE(platform::test::MakeSymlink(elsewhere, tempDirectory + "/link.bmp"));
  struct Case {
    const char* name;
    std::string path;
    bool deleted;
  };
  const Case cases[] = {
      {"program's temporary directory", WriteImage(tempDirectory + "/a.bmp"), true},
      {"caller's parameter directory", WriteImage(parameterDirectory + "/b.bmp"), true},
      {"any other directory", elsewhere, false},
      {"a link in the temporary directory", tempDirectory + "/link.bmp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceImages(1, {"SIGN_IMAGE0=" + c.path, "SIGN_IMAGE0_DPI=254"});
    EXPECT_EQ(ImagesOf(view->GetCurrentPage()).size(), 1u);  // placed in every case
    EXPECT_EQ(FileExists(c.path.c_str()), !c.deleted);
    delete view;
    view = nullptr;
  }
  EXPECT_TRUE(FileExists(elsewhere.c_str()));
}

TEST_F(QelEditViewSignImagesTest, UnknownFormatEndsThePlacement) {
  const std::string first = WriteImage(tempDirectory + "/one.bmp");
  const std::string odd = tempDirectory + "/two.xyz";
  // The bytes are those of a good bitmap, so it is the file's suffix alone that makes the format
  // unknown.
  ASSERT_TRUE(WriteWholeFile(odd, FewColoursBmp()));
  const std::string third = WriteImage(tempDirectory + "/three.bmp");
  PlaceImages(4, {"SIGN_IMAGE0=" + first, "SIGN_IMAGE1=" + tempDirectory + "/missing.bmp",
                  "SIGN_IMAGE2=" + odd, "SIGN_IMAGE3=" + third, "IMAGE_DPI=254"});
  // The first is placed, the missing one skipped, the unknown one stops the rest.
  EXPECT_EQ(ImagesOf(view->GetCurrentPage()).size(), 1u);
  EXPECT_FALSE(FileExists(first.c_str()));
  EXPECT_TRUE(FileExists(odd.c_str()));
  // This file lies where placed images are deleted, so its survival shows that it was never
  // reached.
  EXPECT_TRUE(FileExists(third.c_str()));
}

}  // namespace
}  // namespace editor_test
