#include <gmock/gmock.h>

#include "host/Database/ZObFile.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVOccColorModifier.h"
#include "src/DesignViews/KQxDVOccVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/DesignViews/KQxDesignViewCameraRequests.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Pick.h"
#include "tests/Support/TestAssembly.h"

namespace {

using Camera = KQxDesignViewDisplayCfgModifier::Data;

constexpr HWxColor kRed{1, 0, 0};

/// A host that shows one document, in a view without a window.
class ShowingHost : public KQxQHxClientContext {
 public:
  explicit ShowingHost(ZPxSceneDoc* shown) : m_shown(shown) {}

  int32_t ShowMessage(std::u16string_view, uint32_t, uint32_t) override { return 0; }
  void OnUnitsChanged(ZPxSceneDoc*) override {}
  void ProcessDrop(ZPxSceneDoc*, ZPxDataObject&) override {}
  OgmMatrix3d GetEditTargetTransform() const override { return {}; }
  double GetSnapDistance() const override { return 5; }
  bool ExpandsRepresentations() const override { return false; }
  GJxGraphicsContext* GetGraphicsContext(ZPxSceneDoc* doc) const override {
    return doc == m_shown ? &graphics : nullptr;
  }

  HWxNullDrawTarget target;
  mutable GJxGraphicsContext graphics{target};

 private:
  ZPxSceneDoc* m_shown;
};

/// The block placed twice, at the origin and at x = 50, with a red appearance in the assembly.
struct DesignViewModifiers : testing::Test {
  DesignViewModifiers() {
    assembly.Edit([&] {
      const auto red = ZObNew<ZPxRenderingStyle>(assembly.Segment(), u"Red", HWxMaterial(kRed));
      assembly->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection)->AddStyle(red);
    });
  }

  ZObRef<ZPxDesignViewManager> Manager() const { return assembly->GetDesignViewMgr(); }
  ZObRef<ZPxDesignView> AddView(std::u16string name) const {
    ZObRef<ZPxDesignView> view;
    assembly.Edit([&] { EXPECT_OK(Manager()->AddDesignView(std::move(name), view)); });
    return view;
  }
  void Activate(const ZObRef<ZPxDesignView>& view) const {
    assembly.Edit([&] { EXPECT_OK(Manager()->ActivateDesignView(view)); });
  }
  template <class Modifier>
  ZObRef<Modifier> Add(const ZObRef<ZPxDesignView>& view, const ZObRef<WNxComponentInstance>& instance) const {
    ZObRef<Modifier> modifier;
    assembly.Edit([&] {
      modifier = ZObNew<Modifier>(view->Segment(), WNxOccurrencePath{instance}.MakePassiveOccPath());
      if constexpr (std::is_same_v<Modifier, KQxDVOccVisibilityModifier>) modifier->ChangeVisAttribute(false);
      if constexpr (std::is_same_v<Modifier, KQxDVOccColorModifier>) modifier->SetColor(u"Red");
      EXPECT_OK(view->AddModifier(modifier));
    });
    return modifier;
  }

  bool IsSolidAt(double x) const { return static_cast<bool>(Pick(assembly, {x, 10, 60}, {0, 0, -1})); }
  /// The colour that the top of the block is drawn with at x, as the scene resolves it.
  std::optional<HWxColor> ColorAt(double x) const {
    const TestPick pick = Pick(assembly, {x, 10, 60}, {0, 0, -1});
    if (!pick) return std::nullopt;
    const auto material = GJxSceneContext(nullptr, pick.path).GetMaterial();
    return material ? std::optional(material->GetDiffuseColor()) : std::nullopt;
  }
  /// The stored camera of a view, with its window.
  static Camera CameraOf(const ZObRef<ZPxDesignView>& view) {
    Camera camera;
    EXPECT_TRUE(KQxDesignViewUtil::GetDesignViewCamera(view, camera));
    return camera;
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> first = assembly.Place(part);
  ZObRef<WNxComponentInstance> second = assembly.Place(part, {50, 0, 0});
};

TEST_F(DesignViewModifiers, AViewHidesColoursAndFramesUntilAnotherIsApplied) {
  const auto v1 = AddView(u"V1"), v2 = AddView(u"V2");
  Activate(v1);
  Add<KQxDVOccVisibilityModifier>(v1, first);
  Add<KQxDVOccColorModifier>(v1, second);
  const Camera framed{{0, 0, 0}, {0, 0, 100}, 40, 30, 4.0 / 3, 0, -200, {0, 1, 0}};
  ExpectRoundTrip(assembly, KQxSaveDesignViewDisplayCfgRequest(v1, framed));

  const auto expectV1 = [&] {
    EXPECT_FALSE(IsSolidAt(5));
    EXPECT_EQ(ColorAt(55), kRed);
    const Camera camera = CameraOf(Manager()->GetViewRep(u"V1"));
    EXPECT_THAT(camera.target, IsPoint(0, 0, 0));
    EXPECT_THAT(camera.position, IsPoint(0, 0, 100));
    EXPECT_EQ(std::pair(camera.width, camera.height), std::pair(40.0, 30.0));
  };
  const auto expectV2 = [&] {
    EXPECT_TRUE(IsSolidAt(5));
    EXPECT_TRUE(IsSolidAt(55));
    EXPECT_NE(ColorAt(55), kRed);
  };
  expectV1();
  Activate(v2);
  expectV2();

  assembly.Reopen();
  expectV2();
  Activate(Manager()->GetViewRep(u"V1"));
  expectV1();

}

TEST_F(DesignViewModifiers, UndoTakesBackWhatAnActiveModifierPutOnTheScene) {
  const auto v1 = AddView(u"V1");
  Activate(v1);
  Add<KQxDVOccVisibilityModifier>(v1, first);
  EXPECT_FALSE(IsSolidAt(5));
  assembly.Undo();
  EXPECT_TRUE(IsSolidAt(5));
  assembly.Redo();
  EXPECT_FALSE(IsSolidAt(5));
  EXPECT_TRUE(IsSolidAt(55));
}

TEST_F(DesignViewModifiers, AColourNamedByAnOlderRevisionLoadsAsItsStyle) {
  const auto v1 = AddView(u"V1");
  Activate(v1);
  Add<KQxDVOccColorModifier>(v1, second);
  {
    const auto old = ZObOldRevision::Of<KQxDVOccColorModifier>(2, [](const KQxDVOccColorModifier&, ZObStream& stream) {
      stream.Write(std::u16string(u"Red"));
      stream.Write(uint32_t{KQxDVOccColorModifier::kFollows});
    });
    assembly.Reopen();
  }
  const auto view = Manager()->GetViewRep(u"V1");
  const auto color = view->FindModifier<KQxDVOccColorModifier>();
  ASSERT_TRUE(color);
  EXPECT_EQ(color->GetColor(), u"Red");
  EXPECT_EQ(color->GetFlags(), KQxDVOccColorModifier::kFollows | KQxDVOccColorModifier::kResolved);
  EXPECT_EQ(ColorAt(55), kRed);
}

}  // namespace
