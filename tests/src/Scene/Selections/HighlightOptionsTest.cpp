/*
 * Checks the drawing state that highlights get from the user's preferences, the colour scheme,
 * per-call overrides, hovering and the client, and the glyphs and arrows drawn for a selection.
 * The highlight tests share one path: Configure builds the option object, reads depth and styles
 * from the view while that object lives, and checks after its destruction that everything was put
 * back. Scheme and preferences are shared objects, so the fixture saves them and a test can change
 * them freely. The glyph and decorator tests work without the fixture and read positions from the
 * calls recorded by the draw target.
 */
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Graphics/ZPxSelectionPreferences.h"
#include "host/Utility/HBxScope.h"
#include "src/Main/Client/KQxDefaultServerClientContext.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace GJxRenderStyle;
using testing::ElementsAre;
using Overrides = KQxHighlightOptionOverrides;
using enum KQxConfigureHighlightOption::EHighlightType;

// Smaller depths are nearer. Hovered geometry gets 0 to 0.05 and other raised highlights 0.05 to
// 0.1, so the two ranges meet without overlapping and what is hovered wins wherever both cover a
// pixel.
constexpr HWxDepthRange kInFront{0.05, 0.1}, kHovered{0, 0.05}, kFullDepth{0, 1};

// A copy would put back what it saved a second time.
static_assert(!std::is_copy_constructible_v<KQxConfigureHighlightOption> &&
              !std::is_copy_assignable_v<KQxConfigureHighlightOption> &&
              !std::is_copy_constructible_v<KQxSelectionColorSwitch> &&
              !std::is_copy_assignable_v<KQxSelectionColorSwitch>);

// Holds a block's top face as the thing to highlight. The order of the members matters: the
// references come before the saved values built from them, and the part before the face selected
// in it.
struct HighlightOptions : testing::Test {
  struct Seen {
    HWxDepthRange depth;
    bool depthTest;
    uint64_t styles;
  };

  // Returns what the view looks like while the option is in force. The returned value is built
  // before the locals are destroyed, so it still shows the configured state and not the restored
  // one.
  Seen Configure(KQxHighlightType type, std::optional<Overrides::Override> override = {}) {
    Overrides overrides;
    if (override) overrides.SetOverride(*override);
    const uint64_t before = view.context.GetHighlightRenderStyle();
    // Declared before the option and so destroyed after it: the check runs once the option's
    // destructor has put the state back. Moved below the option, it would look too early and fail.
    const HBxScopeExit check([&] {
      EXPECT_TRUE(view.target.IsBalanced());
      EXPECT_EQ(view.context.GetHighlightRenderStyle(), before);
    });
    const KQxConfigureHighlightOption option(view.context, *face, type, overrides);
    // The kShaded bit is masked out, so the expected sets in the tests name just the remaining
    // styles.
    return {view.target.State().depthRange, view.target.IsDepthTestEnabled(),
            view.context.GetHighlightRenderStyle() & ~kShaded};
  }

  ZPxColorScheme& scheme = CurrentColorScheme();
  ZPxSelectionPreferences& preferences = ZPxSelectionPreferences::GetSelectionPreferences();
  HBxScopedValue<ZPxColorScheme> savedScheme{scheme, scheme};
  HBxScopedValue<ZPxSelectionPreferences> savedPreferences{preferences, preferences};
  TestPart part;
  SmartPtr<VYxFaceSelection> face = Select(part, part.AddBlock().Top());
  TestView view;
};

// Without an assembly, an edge is brought forward even with enhanced highlighting off. The origin
// glyph keeps its depth test while the edge loses it.
TEST_F(HighlightOptions, PreferencesHoldHighlightsBackOnlyInAssemblies) {
  preferences.SetEnableEnhancedHighlighting(false);
  EXPECT_EQ(Configure(kEdge).depth, kInFront);
  EXPECT_FALSE(Configure(kEdge).depthTest);
  EXPECT_TRUE(Configure(kOriginGlyph).depthTest);

  // Constructing the assembly is enough to change the outcome; nothing passes it to Configure. The
  // edge now drops back to the model's depth, while a constraint stays in front.
  const TestAssembly assembly;
  EXPECT_EQ(Configure(kEdge).depth, kModelDepthRange);
  EXPECT_EQ(Configure(kComponent).depth, kFullDepth);
  EXPECT_EQ(Configure(kConstraint).depth, kInFront);

  // Enhanced highlighting raises the edge again, but the face stays at the model's depth even with
  // hidden faces switched on. It comes forward once the part is edited in place.
  preferences.SetEnableEnhancedHighlighting(true);
  preferences.SetHighlightHiddenFaces(true);
  EXPECT_EQ(Configure(kEdge).depth, kInFront);
  EXPECT_EQ(Configure(kFace).depth, kModelDepthRange);

  assembly.EditInPlace({assembly.Place(part)});
  EXPECT_EQ(Configure(kFace).depth, kInFront);
}

TEST_F(HighlightOptions, OverridesOutrankTheScheme) {
  EXPECT_EQ(Configure(kFace).styles, kFaces | kEdges | kSilhouettes | kShadedHighlight);
  EXPECT_EQ(Configure(kFace, Overrides::kNoEdges).styles, kFaces | kSilhouettes | kShadedHighlight);
  // Leaving out the faces takes kShadedHighlight away as well, whereas leaving out the edges
  // removes nothing but kEdges.
  EXPECT_EQ(Configure(kFace, Overrides::kNoFaces).styles, kEdges | kSilhouettes);
  EXPECT_EQ(Configure(kFace, Overrides::kFullDepth).depth, kFullDepth);

  // With kHighlightEdges as its one option the scheme leaves the edge at the model's depth, so the
  // kInFront that follows can come from the override alone.
  scheme.SetHighlightOptions(ZPxColorScheme::kPmEdge, ZPxColorScheme::kHighlightEdges);
  EXPECT_EQ(Configure(kEdge).depth, kModelDepthRange);
  EXPECT_EQ(Configure(kEdge, Overrides::kBringForward).depth, kInFront);

  // This switch is static and not covered by the values the fixture saves, so it has to be turned
  // off by hand or it would leak into later tests. EXPECT does not leave the test on failure, so
  // the reset is still reached.
  KQxConfigureHighlightOption::SetNoShadedHighlighting(true);
  EXPECT_EQ(Configure(kFace).styles, kEdges | kSilhouettes);
  KQxConfigureHighlightOption::SetNoShadedHighlighting(false);
}

TEST_F(HighlightOptions, WhatIsHoveredComesForemostAndLosesItsShading) {
  scheme.SetHighlightOptions(ZPxColorScheme::kSelectionDebug, 0);
  // The preview set receives a second selection object made from the same pick. The face still
  // counts as hovered, so the match goes by what is picked and not by object identity.
  part->GetPreviewSelectionSet().Add(MakeSmart<VYxFaceSelection>(face->GetPick()));
  EXPECT_EQ(Configure(kFace).depth, kHovered);
  EXPECT_FALSE(Configure(kFace).styles & kShadedHighlight);

  // Asking for shading through the scheme does not bring it back for a hovered face. Shading stays
  // if the context already had the bit before the option was made.
  scheme.SetHighlightOptions(ZPxColorScheme::kPmFace,
                             ZPxColorScheme::kHighlightShaded | ZPxColorScheme::kHighlightFaces);
  EXPECT_FALSE(Configure(kFace).styles & kShadedHighlight);
  view.context.SetRenderStyle(kShadedHighlight, true);
  EXPECT_TRUE(Configure(kFace).styles & kShadedHighlight);
}

TEST_F(HighlightOptions, ARealisticViewKeepsHighlightsPlain) {
  // The client is not handed to anything: while it lives, its answer is the one the options go by.
  const struct Realistic : KQxDefaultServerClientContext {
    bool IsRealisticView(const GJxGraphicsContext&) const override { return true; }
  } client;
  EXPECT_EQ(Configure(kFace).styles, kEdges | kSilhouettes);
  scheme.SetHighlightOptions(ZPxColorScheme::kSelectionDebug, ZPxColorScheme::kHighlightEdges);
  EXPECT_EQ(Configure(kComponent).styles, kSilhouettes);
}

TEST_F(HighlightOptions, NothingIsConfiguredForOtherDocumentsOrForAContextThatHasChosen) {
  view.context.SetNeedToResetRenderStyle(false);
  // Bringing forward would normally give kInFront, so finding the model's depth here shows that
  // the option left the context alone.
  EXPECT_EQ(Configure(kFace, Overrides::kBringForward).depth, kModelDepthRange);
  // Undone first, so that the plain document is the one remaining reason for the next result.
  view.context.SetNeedToResetRenderStyle(true);
  const TestDocument plain;
  EXPECT_EQ(Configure(kFace, Overrides::kBringForward).depth, kModelDepthRange);
}

TEST(SelectionGlyph, IsFortyPixelsLongAtAnyZoom) {
  for (const auto projection : {HWxWorldCamera::kParallel, HWxWorldCamera::kPerspective}) {
    for (const double field : {0.5, 80.0}) {
      HWxWorldCamera camera(field, field);
      camera.SetProjection(projection);
      HWxRecordingDrawTarget target;
      target.SetCamera(camera);
      target.SetColor({0.2f, 0.3f, 0.4f});
      target.SetLineStyle({HWxLineStyle::kDotted, 3});
      // Gathers the state the glyph might disturb into one tuple, to be compared before and after
      // drawing.
      const auto state = [&] {
        const HWxDrawState& now = target.State();
        return std::tuple(now.modelingMatrix, now.Color(), now.lineStyle, now.depthRange, now.depthTest,
                          now.transparency);
      };
      const auto before = state();
      // The base lies away from the origin and the direction has length 7. A size scaled by the
      // vector, or in perspective one measured at another depth, would miss the 40 pixels.
      const OgmPoint3d base(0.1, 0, 40);
      DrawSelectionVectorGlyph(target, base, {0, 7, 0},
                               {.midPlane = true, .showRotation = true, .cross = true, .secondPoint = base});

      const OgmPoint3d tip = target.Calls(HWxPrimitive::kTriangleFan).at(0).points.front();
      EXPECT_NEAR(target.WorldToDevice(tip).distanceTo(target.WorldToDevice(base)), 40, 1e-6);
      EXPECT_FALSE(target.Calls(HWxPrimitive::kTriangleFan).at(0).state.transparency);
      EXPECT_TRUE(target.IsBalanced());
      EXPECT_TRUE(state() == before);
    }
  }
}

TEST(SelectionGlyph, ShowsItsCrossSecondArrowAndRotation) {
  TestView view;
  // Draws afresh and returns the tip of each arrowhead, which is the first point of its triangle
  // fan.
  const auto heads = [&](const KQxVectorGlyphOptions& options) {
    view.target.Clear();
    DrawSelectionVectorGlyph(view.target, {}, {0, 0, 1}, options);
    std::vector<OgmPoint3d> tips;
    for (const auto& call : view.Calls(HWxPrimitive::kTriangleFan)) tips.push_back(call.points.front());
    return tips;
  };
  // Here 40 pixels are 4 units, so the tip is at z = 4. A mid-plane without a second point adds no
  // second arrow; with one, that arrow starts there and points the opposite way, ending at z = -4.
  EXPECT_THAT(heads({.midPlane = true, .cross = true}), ElementsAre(IsPoint(0, 0, 4)));
  EXPECT_THAT(view.target.Bounds(), IsBox({-2, -2, 0}, {2, 2, 4}));
  EXPECT_THAT(heads({.midPlane = true, .secondPoint = {{1, 0, 0}}}), ElementsAre(IsPoint(0, 0, 4), IsPoint(1, 0, -4)));

  // r is the sine and cosine of 45 degrees. The rotation arrow's tip sits at a third of the
  // glyph's length, 4 / 3, and reversing the rotation mirrors it in x.
  const double r = std::sqrt(0.5);
  EXPECT_THAT(heads({.showRotation = true}).at(1), IsPoint(0.1 * r, 3.1 * r, 4.0 / 3));
  EXPECT_THAT(heads({.showRotation = true, .reverseRotation = true}).at(1), IsPoint(-0.1 * r, 3.1 * r, 4.0 / 3));
}

// The axis crosses the box from (-1, 1) to (1, -1). The box's minimum and maximum corners both
// project to 0 on it, so measuring with those two alone would give a line of no length. Being
// flipped, the arrow leaves from the line's start against the direction; its 4 units are sqrt(8)
// in x and in y.
TEST(SelectionGlyph, AnAxisSpansItsBoxAlsoAcrossTheDiagonal) {
  TestView view;
  const double r = std::sqrt(8);
  DrawSelectionAxisGlyph(view.target, {}, {1, -1, 0}, {{-1, -1, 0}, {1, 1, 0}}, {.flipped = true});
  const auto line = view.target.Calls().at(0);
  EXPECT_THAT(line.points, ElementsAre(IsPoint(-1, 1, 0), IsPoint(1, -1, 0)));
  EXPECT_EQ(line.state.lineStyle.GetPattern(), HWxLineStyle::kCenterLine);
  EXPECT_THAT(view.Calls(HWxPrimitive::kTriangleFan).at(0).points.front(), IsPoint(-1 - r, 1 + r, 0));
}

TEST(SelectionDecorator, DrawsAnArrowBeyondTheEdgeAndThenTheNextDecorator) {
  // Stands in as the next decorator and counts how often it is reached.
  struct Counter : KQxSelDecoratorInterface {
    using KQxSelDecoratorInterface::KQxSelDecoratorInterface;
    void Decorate(GJxGraphicsContext&) override { ++count; }
    int count = 0;
  };
  const TestPart part;
  part.AddBlock();
  const TestAssembly assembly;
  const OQxEDGE edge = part.EdgeAt({5, 0, 0});
  const auto selection = Select(assembly, edge, {assembly.Place(part, {100, 0, 0})});
  const auto next = std::make_shared<Counter>(selection.Get());
  // One arrow decorator per selection: the second call is refused, and so is a null selection.
  EXPECT_TRUE(KQxSelDecoratorUtil::AddArrowDecorator(selection.Get(), next));
  EXPECT_FALSE(KQxSelDecoratorUtil::AddArrowDecorator(selection.Get()));
  EXPECT_FALSE(KQxSelDecoratorUtil::AddArrowDecorator(nullptr));

  TestView view;
  view.Highlight(*selection);
  // The edge runs from x = 0 to 10 and is placed at 100. The arrow adds 4 units beyond the edge's
  // end, giving 114 or, if the edge runs the other way, 100 - 4 = 96.
  EXPECT_THAT(view.Calls(HWxPrimitive::kTriangleFan).at(0).points.front(),
              IsPoint(oqx::edge_end_position(edge).x > 5 ? 114 : 96, 0, 0));
  // Disabling the decorator cuts off the whole chain: no arrow is drawn, and the next decorator's
  // count stays at 1 from the first highlight.
  KQxSelDecoratorUtil::EnableDecorator(*selection, false);
  view.Highlight(*selection);
  EXPECT_TRUE(view.Calls(HWxPrimitive::kTriangleFan).empty());
  EXPECT_EQ(next->count, 1);
}

}  // namespace
