// An outside caller's signature images on the sample letter: where each placement puts an
// image when the letter has no marker to place it by, and which image files are deleted once
// placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "content/DocData.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ImageList.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/render/BmpSamples.h"

namespace editor_test {
namespace {

class QelEditViewSignImagesTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    LoadImageFormats(nullptr);
    ASSERT_TRUE(MakeDirectory(parameterDirectory.c_str()));
  }

  /// The letter opened for an outside caller's hand-over with these request lines.
  void PlaceImages(int count, const std::vector<std::string>& lines) {
    EditViewRequest request = SampleLetterRequest();
    request.openMode = QelEditView::kModeSignImages;
    OpenView(request, false);
    view->SetOutsideCaller(1, false, (parameterDirectory + "/request.ini").c_str(), 0, count,
                           lines);
    view->SetupNewDocument();
  }

  /// The images on the page, with their rectangles.
  std::vector<std::vector<int>> ImagesOf(int page) const {
    std::vector<std::vector<int>> rects;
    DocData* layer = view->GetDocument().GetPageGraphics(page);
    if (layer == nullptr) return rects;
    ImageList& images = layer->GetPictureLayer();
    for (Object* o = images.First(); o != nullptr; o = images.Next(o)) {
      int left, top, right, bottom;
      static_cast<ImageData*>(o)->GetRect(left, top, right, bottom);
      rects.push_back({left, top, right - left, bottom - top});
    }
    return rects;
  }

  std::string WriteImage(const std::string& path) const {
    EXPECT_TRUE(WriteWholeFile(path, FewColoursBmp()));  // 5 x 3 pixels
    return path;
  }

  std::string parameterDirectory = temp / "caller";
};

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
    std::vector<std::string> lines = {"SIGN_IMAGE0=" + WriteImage(tempDirectory + "/s.bmp"),
                                      "SIGN_IMAGE0_DPI=1"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    PlaceImages(1, lines);
    const int page = c.firstPage ? 1 : view->GetPageCountShown();
    int pageWidth, pageHeight;
    view->GetPageSize(pageWidth, pageHeight);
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

TEST_F(QelEditViewSignImagesTest, OnlyHandedOverFilesAreDeleted) {
  const std::string elsewhere = WriteImage(temp / "kept.bmp");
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
  ASSERT_TRUE(WriteWholeFile(odd, FewColoursBmp()));
  const std::string third = WriteImage(tempDirectory + "/three.bmp");
  PlaceImages(4, {"SIGN_IMAGE0=" + first, "SIGN_IMAGE1=" + tempDirectory + "/missing.bmp",
                  "SIGN_IMAGE2=" + odd, "SIGN_IMAGE3=" + third, "IMAGE_DPI=254"});
  // The first is placed, the missing one skipped, the unknown one stops the rest.
  EXPECT_EQ(ImagesOf(view->GetCurrentPage()).size(), 1u);
  EXPECT_FALSE(FileExists(first.c_str()));
  EXPECT_TRUE(FileExists(odd.c_str()));
  EXPECT_TRUE(FileExists(third.c_str()));
}

}  // namespace
}  // namespace editor_test
