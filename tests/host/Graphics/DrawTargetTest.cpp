/*
 * Drives the drawing interface through targets that draw nothing, record calls, highlight on
 * behalf of another target, or fill pixels. Colour, ID, styles, culling and depth range are state,
 * set on the target before the drawing calls that use them. The recording target shows which state
 * reached it, while the raster tests read colours and IDs back from pixels. Marker and texture
 * styles must be added to their managers before a target can draw with them.
 */
#include <gtest/gtest.h>

#include "host/Graphics/GJxMarkerStyleManager.h"
#include "host/Graphics/GJxTextureStyleManager.h"
#include "host/Graphics/HWxLogicalContext.h"
#include "host/Graphics/HWxRasterDrawTarget.h"
#include "host/Graphics/HWxRecordingDrawTarget.h"

namespace {

constexpr HWxColor kRed{1, 0, 0};
constexpr HWxColor kBlue{0, 0, 1};

/// Anticlockwise when seen from above.
void DrawSquare(HWxDrawTarget& target, double low, double high, double z) {
  target.DrawTriFan(std::array<OgmPoint3d, 4>{{{low, low, z}, {high, low, z}, {high, high, z}, {low, high, z}}});
}

/// Ten pixels to the unit, with the origin in the middle.
struct Raster : testing::Test {
  // A field of 10 units on 100 pixels puts the model point (x, y) at pixel (50 + 10x, 50 - 10y),
  // because rows count downwards.
  Raster() { target.SetCamera(HWxWorldCamera(10, 10)); }

  HWxRasterDrawTarget target{100, 100};
};

TEST(Camera, MapsBetweenModelAndDeviceInBothProjections) {
  HWxNullDrawTarget target;
  target.SetCamera(HWxWorldCamera(10, 10));
  target.SetViewport({200, 100});
  const OgmPoint3d halfWayToTheEye{2, 1, 50};
  // The shorter side of the viewport holds the 10 units, so a unit is 10 pixels and (2, 1) lands
  // 20 to the right of and 10 above the middle, (100, 50).
  EXPECT_TRUE(target.WorldToDevice(halfWayToTheEye).isEqualTo({120, 40, 0.25}));
  EXPECT_DOUBLE_EQ(target.ModelToDevice(1, 50), 10);

  target.GetDirectCamera().SetProjection(HWxWorldCamera::kPerspective);
  const HWxDevicePoint pixel = target.WorldToDevice(halfWayToTheEye);
  // Half the distance to the eye doubles the size: offsets of 20 and 10 pixels become 40 and 20.
  EXPECT_DOUBLE_EQ(pixel.x, 140);
  EXPECT_DOUBLE_EQ(pixel.y, 30);
  EXPECT_DOUBLE_EQ(target.ModelToDevice(1, 50), 20);
  EXPECT_LT(target.DeviceToModel(pixel).distanceTo(halfWayToTheEye), 1e-6);
  const auto [origin, direction] = target.GetRay(pixel.x, pixel.y);
  EXPECT_LT((halfWayToTheEye - origin).crossProduct(direction).length(), 1e-6);
}

TEST(Camera, FitsABoxFromAnyDirection) {
  const BBox box({5, 5, 5}, {15, 25, 35});
  for (const auto projection : {HWxWorldCamera::kParallel, HWxWorldCamera::kPerspective}) {
    HWxWorldCamera camera;
    camera.SetProjection(projection);
    camera.SetPositionTargetUpVector({1, -2, 3}, {}, OgmVector3d::kZAxis);
    camera.Fit(box);
    for (const OgmPoint3d& corner : box.Corners()) {
      EXPECT_TRUE(BBox({-1, -1, 0}, {1, 1, 1}).Contains(camera.Project(camera.GetViewingMatrix() * corner))) << corner;
    }
  }
}

TEST(DrawTarget, RestoresItsStateAndNoticesImbalance) {
  HWxRecordingDrawTarget target;
  target.SetColor(kRed);
  {
    // The scope saves the state and adds the shift; its end brings back red and the origin. The
    // line therefore lies at z = 5, and the marker widens the bounds down to z = 0.
    const HWxStateScope scope(target, OgmMatrix3d::translation({0, 0, 5}));
    target.SetColor(kBlue);
    target.DrawLine({}, {1, 0, 0});
    EXPECT_FALSE(target.IsBalanced());
  }
  target.DrawMarker2D({}, GJxMarkerStyle::kPlus);
  EXPECT_EQ(target.Calls()[0].color, kBlue);
  EXPECT_EQ(target.Calls()[1].color, kRed);
  EXPECT_EQ(target.Bounds(), BBox({}, {1, 0, 5}));
  EXPECT_TRUE(target.IsBalanced());
  target.Pop();
  EXPECT_FALSE(target.IsBalanced());
}

TEST(DrawTarget, AHighlightKeepsItsColourOutsideItsOwnBracket) {
  HWxRecordingDrawTarget screen;
  HWxHighlightDrawTarget highlight(screen, kRed);
  highlight.SetColor(kBlue);
  EXPECT_EQ(screen.GetColor(), kRed);
  highlight.ApplyLogicalContext(HWxDrawTarget::kBeginHighlightColor);
  highlight.SetColor(kBlue);
  highlight.ApplyLogicalContext(HWxDrawTarget::kEndHighlightColor);
  // Outside the bracket a colour is dropped, so this red does not arrive. Ending the bracket does
  // not bring the highlight colour back either, and the line is drawn in blue.
  highlight.SetColor(kRed);
  highlight.DrawLine({}, {1, 0, 0});
  EXPECT_EQ(screen.Calls().at(0).color, kBlue);
}

TEST(DrawTarget, ALogicalContextReachesTheTargetBehindAHighlightAndMarksWhatFollows) {
  struct Named : HWxLogicalContext {
    std::u16string GetContextName() const override { return u"item"; }
  };
  HWxRecordingDrawTarget screen;
  // This line is call 0, so the context applied later must name call 1 as its first.
  screen.DrawLine({}, {1, 0, 0});
  HWxHighlightDrawTarget highlight(screen, kRed);
  highlight.ApplyLogicalContext(Named());
  highlight.DrawLine({}, {0, 1, 0});
  ASSERT_EQ(screen.Contexts().size(), 1u);
  EXPECT_EQ(screen.Contexts()[0].name, u"item");
  EXPECT_EQ(screen.Contexts()[0].firstCall, 1u);
  screen.Clear();
  EXPECT_TRUE(screen.Contexts().empty());
}

TEST_F(Raster, TheNearerFaceWinsUnlessTheOtherIsAnOverlay) {
  target.SetID(1);
  target.SetColor(kRed);
  DrawSquare(target, -4, 1, 2);
  target.SetID(2);
  target.SetColor(kBlue);
  DrawSquare(target, -1, 4, 1);
  // Pixel (50, 50) lies in both squares, and red wins at z = 2 although blue was drawn later.
  EXPECT_EQ(target.IDAt(50, 50), 1u);
  EXPECT_EQ(target.IDAt(80, 20), 2u);
  EXPECT_EQ(target.IDAt(80, 80), 0u);
  EXPECT_EQ(target.Image().At(50, 50), kRed);

  target.SetDepthRange(kOverlayDepthRange);
  // At z = -90 this square is far behind the red one, so it is the overlay range that puts it on
  // top.
  DrawSquare(target, -1, 4, -90);
  EXPECT_EQ(target.IDAt(50, 50), 2u);
}

TEST_F(Raster, CullsAndBlendsEachPixelOnce) {
  target.SetColor(kRed.WithAlpha(0.5f));
  target.SetFaceCulling(HWxDrawTarget::kCullFront);
  DrawSquare(target, -4, 4, 0);
  EXPECT_EQ(target.Image().At(50, 49), (HWxColor{1, 1, 1}));
  target.SetFaceCulling(HWxDrawTarget::kCullBack);
  DrawSquare(target, -4, 4, 0);
  // Half of red over white gives green 0.5. The row crosses the diagonal shared by the two
  // triangles of the fan, where blending twice would give 0.25.
  for (int x = 10; x < 90; ++x) EXPECT_NEAR(target.Image().At(x, 49).green, 0.5, 0.01) << x;
}

TEST_F(Raster, DashesALineThatRunsFarOutOfTheView) {
  target.SetID(1);
  target.SetLineStyle({HWxLineStyle::kDotted, 1});
  // The line is 2e8 pixels long, so the dots must be worked out for the visible part; equal dots
  // and gaps leave about 50 of 100 pixels.
  target.DrawLine({-1e7, -0.05, 0}, {1e7, -0.05, 0});
  int drawn = 0;
  for (int x = 0; x < 100; ++x) drawn += target.IDAt(x, 50);
  EXPECT_NEAR(drawn, 50, 2);
}

TEST_F(Raster, MarkersOfAStyleArePicturesWithTheirMiddleOnThePoint) {
  constexpr uint32_t kStyle = 7001;
  ASSERT_TRUE(GJxMarkerStyleManager::Get().AddStyle(kStyle));
  EXPECT_FALSE(GJxMarkerStyleManager::Get().AddStyle(kStyle));
  EXPECT_FALSE(GJxMarkerStyleManager::Get().AddStyle(0));
  HWxImage arrow(4, 2, kRed);
  arrow.Set(0, 0, HWxColor{}.WithAlpha(0));
  const int32_t symbol = GJxMarkerStyleManager::Get().GetStyle(kStyle)->AddMarker(arrow);

  target.SetID(1);
  target.SetMarkerStyle(kStyle);
  target.DrawMarker2D({}, symbol, 2);
  int drawn = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) drawn += target.IDAt(x, y);
  }
  // The 4 by 2 picture at size 2 covers 8 by 4 pixels, less the 2 by 2 of its clear corner.
  EXPECT_EQ(drawn, 8 * 4 - 4);
  // Eight pixels across from x = 46 and four down from y = 48; the clear corner of the picture is left alone.
  EXPECT_EQ(target.IDAt(46, 48), 0u);
  EXPECT_EQ(target.Image().At(47, 50), kRed);
  EXPECT_EQ(target.Image().At(53, 51), kRed);

  // A symbol that the style lacks is one of the default ones.
  target.DrawMarker2D({-3, 0, 0}, GJxMarkerStyle::kFilledSquare);
  EXPECT_EQ(target.IDAt(20, 50), 1u);
}

TEST_F(Raster, ATextureCoversAFaceAndIsClearWhereItsImageIs) {
  constexpr int32_t kStyle = 7002;
  ASSERT_TRUE(GJxTextureStyleManager::Get().AddStyle(kStyle));
  EXPECT_FALSE(GJxTextureStyleManager::Get().AddStyle(0));
  auto& style = *GJxTextureStyleManager::Get().GetStyle(kStyle);
  HWxImage halves(2, 2, kBlue);
  halves.Set(1, 0, HWxColor{}.WithAlpha(0));
  halves.Set(1, 1, HWxColor{}.WithAlpha(0));
  halves.Set(0, 0, kRed);
  EXPECT_EQ(style.AddTexture(u"halves", HWxImage()), 0);
  const int32_t image = style.AddTexture(u"halves", halves);
  EXPECT_EQ(style.GetTextureName(image), u"halves");

  target.SetTexture(kStyle, image);
  target.SetID(1);
  const std::array<OgmPoint3d, 4> square{{{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}}};
  // v runs upwards but image rows run downwards: pixel (30, 70) has v = 0.25 and shows the lower
  // row, blue.
  const std::array<HWxTexCoord2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  target.DrawTriMesh(square, std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3}, {}, corners);
  EXPECT_EQ(target.Image().At(30, 70), kBlue);
  EXPECT_EQ(target.Image().At(30, 30), kRed);
  // A clear part of the image leaves the ID untouched as well as the colour.
  EXPECT_EQ(target.IDAt(70, 30), 0u);
  EXPECT_EQ(target.Image().At(70, 70), (HWxColor{1, 1, 1}));
}

}  // namespace
