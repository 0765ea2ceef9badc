/*
 * Exercises the modifiers that a design view holds, such as visibility, colour, camera, section
 * and browser state, on an assembly with one block placed twice. A typical test adds a view,
 * activates it, adds a modifier inside an edit, and then judges by what a downward pick hits, by
 * attributes counted on the scene root or by stored data. A modifier added to the active view acts
 * on the scene at once, while one in another view waits for activation. Older files are imitated
 * by reopening the document while a guard object writes an earlier revision, or by running a
 * migrator over one view.
 */
#include <gmock/gmock.h>

#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Assemblies/ZObOccurrenceChangeEvent.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Kernel/Representations/PJDxNotificationRecord.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVNodeColorModifier.h"
#include "src/DesignViews/KQxDVOccColorModifier.h"
#include "src/DesignViews/KQxDVOccVisibilityModifier.h"
#include "src/DesignViews/KQxDVViewSectionModifier.h"
#include "src/DesignViews/KQxDesignViewBrowserStateModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/DesignViews/ZJxDVOccBackgroundModifier.h"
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
  // The document is borrowed, not owned. Nothing is handed the host afterwards: making one is
  // enough for the requests and activations that follow to use it, so its scope decides how long
  // the document counts as shown.
  explicit ShowingHost(ZPxSceneDoc* shown) : m_shown(shown) {}

  int32_t ShowMessage(std::u16string_view, uint32_t, uint32_t) override { return 0; }
  void OnUnitsChanged(ZPxSceneDoc*) override {}
  void ProcessDrop(ZPxSceneDoc*, ZPxDataObject&) override {}
  OgmMatrix3d GetEditTargetTransform() const override { return {}; }
  double GetSnapDistance() const override { return 5; }
  bool ExpandsRepresentations() const override { return false; }
  // Only the document given to the constructor has a graphics context. For another one the null
  // result means that it is not on display.
  GJxGraphicsContext* GetGraphicsContext(ZPxSceneDoc* doc) const override {
    return doc == m_shown ? &graphics : nullptr;
  }
  bool AcceptsTreeState() const override { return true; }
  // Keeps what was applied, and GetTreeState returns the same vector, so a test can read what a
  // view sent or plant a state for the view to collect on saving.
  void ApplyTreeState(ZPxSceneDoc*, const std::vector<uint16_t>& state) override { tree = state; }
  void GetTreeState(ZPxSceneDoc*, std::vector<uint16_t>& state) const override { state = tree; }

  std::vector<uint16_t> tree;

  // Must stay declared before the context, which is constructed from it. The context is mutable
  // because a const getter hands out a pointer through which the camera can be changed.
  HWxNullDrawTarget target;
  mutable GJxGraphicsContext graphics{target};

 private:
  ZPxSceneDoc* m_shown;
};

/// The block placed twice, at the origin and at x = 50, with a red appearance in the assembly.
struct DesignViewModifiers : testing::Test {
  // Runs after the members are built, so both blocks are already placed. The style has to be in
  // the assembly's collection before Add names it in a colour modifier.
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
  // Makes the modifier in the view's own segment, gives it its value and only then adds it, all in
  // one edit. If the view is active, the scene therefore goes straight to the final state, and a
  // single Undo takes the whole addition back.
  template <class Modifier>
  ZObRef<Modifier> Add(const ZObRef<ZPxDesignView>& view, const ZObRef<WNxComponentInstance>& instance) const {
    ZObRef<Modifier> modifier;
    assembly.Edit([&] {
      modifier = ZObNew<Modifier>(view->Segment(), WNxOccurrencePath{instance}.MakePassiveOccPath());
      // The comparison is for the exact type, so a background or transparency modifier keeps the
      // state its constructor gives it.
      if constexpr (std::is_same_v<Modifier, KQxDVOccVisibilityModifier>) modifier->ChangeVisAttribute(false);
      if constexpr (std::is_same_v<Modifier, KQxDVOccColorModifier>) modifier->SetColor(u"Red");
      EXPECT_OK(view->AddModifier(modifier));
    });
    return modifier;
  }

  // The ray starts at z = 60 and runs down at y = 10. With x = 5 it meets the block at the origin,
  // with x = 55 the one placed at 50; a hidden block lets it pass.
  bool IsSolidAt(double x) const { return static_cast<bool>(Pick(assembly, {x, 10, 60}, {0, 0, -1})); }
  /// The colour that the top of the block is drawn with at x, as the scene resolves it.
  std::optional<HWxColor> ColorAt(double x) const {
    // The result is empty both when nothing is hit and when no material is found. A test that
    // expects a colour other than red should also check IsSolidAt, since an empty result differs
    // from red too.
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

  // The order of these members matters: the block goes into the part and the assembly exists
  // before the part is placed in it twice.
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
  // The values are target, position, width, height, aspect, near distance, far distance and up
  // vector: an eye 100 above the origin with a 40 by 30 window, whose aspect is 40 / 30 = 4 / 3.
  const Camera framed{{0, 0, 0}, {0, 0, 100}, 40, 30, 4.0 / 3, 0, -200, {0, 1, 0}};
  ExpectRoundTrip(assembly, KQxSaveDesignViewDisplayCfgRequest(v1, framed));

  // Looks the view up by name instead of using v1, so the same checks can run again after the
  // document has been reopened.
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

  // V2 was active when the document was written, so it has to be the applied view on loading,
  // before anything is activated again.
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
  // Add made the modifier, hid the block and attached it in one edit, so one undo has to clear the
  // scene as well as the view's list.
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
    // While this object lives, colour modifiers are written as revision 2, a name followed by
    // flags. The reopen must therefore happen inside the block, and the lookups after it work on
    // objects loaded from that form.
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
  // The old stream carried kFollows alone. Loading adds kResolved once the name has been turned
  // into a style, and the pick below confirms that the style reaches the scene.
  EXPECT_EQ(color->GetFlags(), KQxDVOccColorModifier::kFollows | KQxDVOccColorModifier::kResolved);
  EXPECT_EQ(ColorAt(55), kRed);
}

/// What an older file kept the path of an occurrence override in.
class OlderOccurrencePath : public ZObIDed {
  ZOB_CLASS(OlderOccurrencePath, ZObIDed);

 public:
  explicit OlderOccurrencePath(const WNxPassiveOccPath& path = {}) : m_path(path) {}

 private:
  ZObField<WNxPassiveOccPath> m_path;
  ZObField<int32_t> m_other{7};
  ZOB_FIELDS(m_path, m_other);
};

}  // namespace

// Used at global scope, which is why the unnamed namespace closes before it and opens again after
// it. The class can still be named here because both belong to the same translation unit.
ZOB_DEFINE(OlderOccurrencePath);

namespace {

TEST_F(DesignViewModifiers, AnOverrideWhosePathAnOlderFileKeptApartTakesItAndTheHolderGoes) {
  const auto v1 = AddView(u"V1");
  Activate(v1);
  const auto hide = Add<KQxDVOccVisibilityModifier>(v1, first);
  Add<KQxDVOccColorModifier>(v1, second);
  // The holder goes into the view's segment because the writer below searches the objects of the
  // modifier's segment for it. Until then no modifier refers to it.
  assembly.Edit([&] { ZObNew<OlderOccurrencePath>(v1->Segment(), hide->GetPassivePath()); });
  const auto holders = [&](const ZObSegment& segment) {
    return std::ranges::count_if(segment.Objects(),
                                 [](const auto& each) { return each.template IsKindOf<OlderOccurrencePath>(); });
  };
  {
    // The hidden one refers to the holder; the coloured one to nothing, which means the document itself.
    const auto old = ZObOldRevision::Of<KQxDesignViewOccModifier>(1, [&](const KQxDesignViewOccModifier& modifier,
                                                                         ZObStream& stream) {
      ZObRef<ZObIDed> holder;
      for (const auto& each : modifier.Segment().Objects()) {
        if (each.IsKindOf<OlderOccurrencePath>() && modifier.IsDynCast(ZPxDesignViewModifier::kOccurrenceVisibility))
          holder = ZObRef<ZObIDed>::DynamicCast(each);
      }
      stream.Write(holder);
    });
    assembly.Reopen();
  }
  const auto view = Manager()->GetViewRep(u"V1");
  const auto hidden = view->FindModifier<KQxDVOccVisibilityModifier>();
  const auto colored = view->FindModifier<KQxDVOccColorModifier>();
  ASSERT_TRUE(hidden && colored);
  EXPECT_EQ(hidden->GetPassivePath(), WNxOccurrencePath{first}.MakePassiveOccPath());
  EXPECT_TRUE(colored->GetPassivePath().empty());
  // One holder was written with the segment. After its path has moved into the override none may
  // be left, or old files would carry it along for good.
  EXPECT_EQ(holders(view->Segment()), 0);
  EXPECT_FALSE(IsSolidAt(5));
}

// Both modifiers are already active, because Add put them into the applied view. Activating each
// again and passivating it once must leave nothing behind; a second copy of the override would
// survive the single Passivate and keep the block hidden or red.
TEST_F(DesignViewModifiers, ASecondActivationHoldsTheOverrideOnce) {
  const auto v1 = AddView(u"V1");
  Activate(v1);
  const auto hide = Add<KQxDVOccVisibilityModifier>(v1, first);
  const auto red = Add<KQxDVOccColorModifier>(v1, second);
  assembly.Edit([&] {
    for (const ZObRef<ZPxDesignViewModifier> modifier :
         {ZObRef<ZPxDesignViewModifier>(hide), ZObRef<ZPxDesignViewModifier>(red)}) {
      EXPECT_OK(modifier->Activate(*assembly.Doc()));
      EXPECT_OK(modifier->Passivate(*assembly));
    }
  });
  EXPECT_TRUE(IsSolidAt(5));
  EXPECT_NE(ColorAt(55), kRed);
  EXPECT_FALSE(hide->GetAttribute());
}

TEST_F(DesignViewModifiers, ShowingAgainIsToldOnceAndStampsTheView) {
  const auto v1 = AddView(u"V1");
  Activate(v1);
  const auto hide = Add<KQxDVOccVisibilityModifier>(v1, first);
  const HBxGUID before = v1->GetRevision(ZPxDesignViewRevision::kOccurrenceVisibility);
  // Add left the modifier hiding its block, so the first call changes something and returns true.
  // The second finds the block already shown and returns false.
  assembly.Edit([&] {
    EXPECT_TRUE(hide->SetVisible(v1, true));
    EXPECT_FALSE(hide->SetVisible(v1, true));
  });
  EXPECT_TRUE(IsSolidAt(5));
  EXPECT_NE(v1->GetRevision(ZPxDesignViewRevision::kOccurrenceVisibility), before);
  {
    // Two batchers overlap while the block is hidden again. The scene is checked only after both
    // have been destroyed, the inner one first, and by then Batching must be false: an inner
    // batcher may not end the batching early or leave it on.
    KQxDVOccVisibilitySceneUpdateBatcher outer, inner;
    assembly.Edit([&] { EXPECT_TRUE(hide->SetVisible(v1, false)); });
  }
  EXPECT_FALSE(IsSolidAt(5));
  EXPECT_FALSE(KQxDVOccVisibilitySceneUpdateBatcher::Batching());
}

// Path identifiers are unsigned and may have the top bit set. A comparison by subtraction would
// fail here: 0x80000001 - 1 and 1 - 0x80000001 both give 0x80000000, negative as a signed number,
// so each path would sort before the other.
TEST_F(DesignViewModifiers, TargetsOrderWithoutWrappingAround) {
  const auto view = AddView(u"V1");
  const auto at = [&](std::initializer_list<uint32_t> ids) {
    PJDxPassiveOccPath path;
    for (const uint32_t id : ids) path.push_back(id);
    return ZObNew<KQxDVOccVisibilityModifier>(view->Segment(), path);
  };
  // The third path starts with the whole of the first, and the shorter one has to come first.
  const auto low = at({1}), high = at({0x80000001}), deeper = at({1, 2});
  EXPECT_EQ(low->Compare(*high), -1);
  EXPECT_EQ(high->Compare(*low), 1);
  EXPECT_EQ(low->Compare(*deeper), -1);
  EXPECT_EQ(low->Compare(*at({1})), 0);
  EXPECT_TRUE(low->CompareVal(*at({1})));
  const auto shown = at({1});
  // The target stays the same and only the visibility changes, so CompareVal has to look at more
  // than the path.
  shown->ChangeVisAttribute(false);
  EXPECT_FALSE(low->CompareVal(*shown));
  // Overrides of one target that differ in type are not the same.
  const auto colour = ZObNew<KQxDVOccColorModifier>(view->Segment(), low->GetPassivePath());
  EXPECT_LT(low->Compare(*colour), 0);
  EXPECT_GT(colour->Compare(*low), 0);
  EXPECT_FALSE(colour->CompareVal(*low));

  const auto kind = [&](uint32_t bits) { return ZObNew<KQxDVGlobalWorkGeomVisModifier>(view->Segment(), bits); };
  // Work geometry kinds are ordered by their bits, and the top bit must not turn the order round
  // here either.
  EXPECT_GT(kind(0x80000001)->Compare(*kind(1)), 0);
  EXPECT_LT(kind(1)->Compare(*kind(0x80000001)), 0);
}

// A colour modifier refers to a style of its document. A clone inside the same document can share
// that style, but one in another document needs a style there, equal in value and a separate
// object.
TEST_F(DesignViewModifiers, AColourCopiedToAnotherDocumentTakesAnAppearanceOfItsOwn) {
  const auto red = Add<KQxDVOccColorModifier>(AddView(u"V1"), second);
  const auto appearances = [](const ZPxSceneDoc* doc) {
    return GetDocInterface<OZxStyles>(doc)->GetCollection(NZxStylesManager::c_RenderingCollection);
  };
  ZObRef<KQxDVOccColorModifier> here, there;
  // Each clone is made inside an edit of the document that receives it: the first in the assembly,
  // the second in the part.
  assembly.Edit([&] { here = ZObClone(red, red->Segment()); });
  part.Edit([&] { there = ZObClone(red, part->GetDesignViewMgr()->Segment()); });
  EXPECT_EQ(here->GetStyle(), red->GetStyle());
  ASSERT_TRUE(there->GetStyle());
  EXPECT_NE(there->GetStyle(), red->GetStyle());
  EXPECT_EQ(there->GetColor(), u"Red");
  // The style must also be listed under its name in the part's own collection, not just be held by
  // the clone.
  EXPECT_EQ(appearances(part)->GetStyleByName(u"Red", ZPxStyleFilter::kDocument), there->GetStyle());
  EXPECT_TRUE(there->GetStyle()->IsValueEqualTo(*red->GetStyle()));
}

TEST_F(DesignViewModifiers, ColourPriorityAndValueFollowTheFlagsAndTheStyle) {
  const auto view = AddView(u"V1");
  // Both have the same target and the same colour, so they are equal in value until the flag below
  // sets them apart.
  const auto a = Add<KQxDVOccColorModifier>(view, second), b = Add<KQxDVOccColorModifier>(view, second);
  EXPECT_EQ(a->GetColorPriority(), 1);
  EXPECT_TRUE(a->CompareVal(*b));
  // The explicit assembly override raises the priority from 1 to 3, and IsExplicitAssmOverride
  // recognises it from that number alone.
  assembly.Edit([&] { b->SetFlag(KQxDVOccColorModifier::kExplicitAssmOverride, true); });
  EXPECT_EQ(b->GetColorPriority(), 3);
  EXPECT_TRUE(KQxDVOccColorModifier::IsExplicitAssmOverride(b->GetColorPriority()));
  EXPECT_FALSE(a->CompareVal(*b));

  // Without a target and a colour the flags hold just kResolved and the name is empty. Such a
  // modifier can be made, but it is not valid in an assembly.
  const auto none = ZObNew<KQxDVOccColorModifier>(view->Segment(), PJDxPassiveOccPath{});
  EXPECT_EQ(none->GetFlags(), KQxDVOccColorModifier::kResolved);
  EXPECT_EQ(none->GetColor(), u"");
  EXPECT_FALSE(none->IsValid(*assembly, view));
}

TEST_F(DesignViewModifiers, OnlyOccurrenceOverridesNeedATargetInAnAssembly) {
  const auto view = AddView(u"V1");
  // An empty path means the document itself, which makes the modifier local. In an assembly an
  // occurrence override has to name an occurrence, so it is not valid.
  const auto whole = ZObNew<KQxDVOccVisibilityModifier>(view->Segment(), PJDxPassiveOccPath{});
  EXPECT_FALSE(whole->IsValid(*assembly, view));
  EXPECT_TRUE(whole->IsLocal());
  const auto placed = Add<KQxDVOccVisibilityModifier>(view, first);
  EXPECT_TRUE(placed->IsValid(*assembly, view));
  // Deleting the instance leaves the modifier in the view with a path that leads nowhere, and
  // validity has to follow the assembly as it now is.
  assembly.Edit([&] { ZOb::Delete(first); });
  EXPECT_FALSE(placed->IsValid(*assembly, view));
}

TEST_F(DesignViewModifiers, FiltersChooseByTypeTargetAndFamily) {
  const auto view = AddView(u"V1");
  Activate(view);
  const auto hide = Add<KQxDVOccVisibilityModifier>(view, first);
  const auto red = Add<KQxDVOccColorModifier>(view, second);
  // The view passes its modifiers to the collector, which keeps those that the filter accepts. A
  // fresh collector for each call keeps results from piling up.
  const auto collect = [&](const ZPxDesignViewModifierFilter& filter) {
    KQxDVModifierCollector collector(filter);
    view->Accept(collector);
    return collector.GetModifiers();
  };
  using Modifiers = ZObRefVect<ZPxDesignViewModifier>;
  EXPECT_EQ(collect(KQxDVTypeFilter(ZPxDesignViewModifier::kOccurrenceColorType)), Modifiers{red});
  const PJDxPassiveOccPath firstPath = WNxOccurrencePath{first}.MakePassiveOccPath();
  EXPECT_EQ(collect(KQxDVExactOccTypeFilter(assembly, firstPath, ZPxDesignViewModifier::kOccurrenceVisibility)),
            Modifiers{hide});
  // A colour modifier exists, but on the second block. Type and path both have to match, so the
  // first block's path yields nothing.
  EXPECT_EQ(collect(KQxDVExactOccTypeFilter(assembly, firstPath, ZPxDesignViewModifier::kOccurrenceColor)),
            Modifiers{});
  EXPECT_EQ(collect(KQxDVExactRootColorFilter()), Modifiers{});

  // Asked for what reaches a node of the first block, the hide of its occurrence answers, and the colour does not.
  GJxScenePath below;
  ASSERT_TRUE(red->GetScenePath(*assembly, below));
  GJxScenePath path;
  ASSERT_TRUE(hide->GetScenePath(*assembly, path));
  // The path now reaches below the first occurrence, to the root of the part placed there. The
  // path of the hide is its beginning, which is what makes the hide an upstream override.
  path.Push(part->GetSceneRoot());
  // The filter is asked for node visibility and still has to yield the occurrence override, since
  // both decide whether the node is seen.
  const KQxDVUpstreamTypeFilter upstream(path, ZPxDesignViewModifier::kNodeVisibility, assembly);
  EXPECT_EQ(collect(upstream), Modifiers{hide});
  KQxDVUpstreamVisitor deepest(assembly, ZPxDesignViewModifier::kNodeVisibility, upstream);
  view->Accept(deepest);
  EXPECT_EQ(deepest.GetAttrib(), hide);
  EXPECT_TRUE(hide->QualifyByScenePath(*assembly, path, 0));
  EXPECT_FALSE(red->QualifyByScenePath(*assembly, path, 0));
  // The top node of the second block's path leads back to the colour that targets it, and not to
  // the hide on the first.
  EXPECT_EQ(collect(KQxDVReferenceSceneNodeFilter(assembly, below.Top())), Modifiers{red});
}

TEST_F(DesignViewModifiers, ACameraIsKeptSane) {
  struct Case {
    const char* what;
    Camera given;
    Camera kept;
  };
  // An eye on its target is moved, here from x = 5 to x = 4, but a pair at the origin stays as it
  // is. Width and height both zero are kept, as they ask for a fit, whereas a lone zero width
  // becomes 1. An aspect that is negative or not a number becomes 1, and the depths -5 and -1 pass
  // unchanged.
  const Case cases[] = {
      {"eye on the target",
       {{5, 0, 0}, {5, 0, 0}, 4, 3, 1, 0, 0, {0, 0, 1}},
       {{5, 0, 0}, {4, 0, 0}, 4, 3, 1, 0, 0, {0, 0, 1}}},
      {"both at the origin", {{}, {}, 4, 3, 1, 0, 0, {0, 0, 1}}, {{}, {}, 4, 3, 1, 0, 0, {0, 0, 1}}},
      {"fit marker", {{}, {0, 0, 9}, 0, 0, 1, 0, 0, {0, 1, 0}}, {{}, {0, 0, 9}, 0, 0, 1, 0, 0, {0, 1, 0}}},
      {"no width", {{}, {0, 0, 9}, 0, 2, 1, 0, 0, {0, 1, 0}}, {{}, {0, 0, 9}, 1, 2, 1, 0, 0, {0, 1, 0}}},
      {"bad aspect, odd depths",
       {{}, {0, 0, 9}, 4, 3, std::nan(""), -5, -1, {0, 1, 0}},
       {{}, {0, 0, 9}, 4, 3, 1, -5, -1, {0, 1, 0}}},
      {"negative aspect", {{}, {0, 0, 9}, 4, 3, -2, 0, 0, {0, 1, 0}}, {{}, {0, 0, 9}, 4, 3, 1, 0, 0, {0, 1, 0}}},
  };
  const auto view = AddView(u"V1");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Camera kept = ZObNew<KQxDesignViewDisplayCfgModifier>(view->Segment(), each.given)->GetData();
    EXPECT_THAT(kept.position, IsPoint(each.kept.position.x, each.kept.position.y, each.kept.position.z));
    EXPECT_EQ(
        std::tuple(kept.width, kept.height, kept.aspect, kept.nearDistance, kept.farDistance),
        std::tuple(each.kept.width, each.kept.height, each.kept.aspect, each.kept.nearDistance, each.kept.farDistance));
    EXPECT_EQ(kept.up, each.kept.up);
  }
  // A zero up vector is replaced. The view runs along z, so any vector of some length at right
  // angles to z will do, and the test asks for no particular one.
  const Camera upless =
      ZObNew<KQxDesignViewDisplayCfgModifier>(view->Segment(), Camera{{}, {0, 0, 9}, 4, 3, 1, 0, 0, {0, 0, 0}})
          ->GetData();
  EXPECT_TRUE(upless.up.isPerpendicularTo({0, 0, 1}));
  EXPECT_FALSE(upless.up.isZeroLength());
}

TEST_F(DesignViewModifiers, CameraRequestsRefuseWhatIsNoCamera) {
  const auto view = AddView(u"V1");
  const Camera good{{0, 0, 0}, {0, 0, 100}, 40, 30, 4.0 / 3, 0, -200, {0, 1, 0}};
  // Each copy spoils one thing, so each refusal has one cause. The requests are stricter than the
  // modifier's constructor, which mends the same three inputs instead of turning them down.
  Camera onTarget = good, narrow = good, upless = good;
  onTarget.position = onTarget.target;
  narrow.width = 0;
  upless.up = {0, 0, 0};
  for (const Camera& bad : {onTarget, narrow, upless})
    ExpectRefused(assembly, KQxSaveDesignViewDisplayCfgRequest(view, bad), kInvalidInput);

  // The setting is kept twice, in the camera modifier and as a flag on the view. The request has
  // to move both together, and the checks follow it off and on again.
  ExpectRoundTrip(assembly, KQxAutoSaveDesignViewCameraRequest(view, false));
  const auto camera = view->FindModifier<KQxDesignViewDisplayCfgModifier>();
  ASSERT_TRUE(camera);
  EXPECT_FALSE(camera->GetAutoSaveCamera());
  EXPECT_FALSE(view->IsFlagOn(ZPxDesignView::kCameraAutoSave));
  ExpectRoundTrip(assembly, KQxAutoSaveDesignViewCameraRequest(view, true));
  EXPECT_TRUE(camera->GetAutoSaveCamera());
  EXPECT_TRUE(view->IsFlagOn(ZPxDesignView::kCameraAutoSave));
}

TEST_F(DesignViewModifiers, AShownDocumentTakesTheCameraOfItsViewAndGivesItsOwnBack) {
  ShowingHost host(assembly);
  const auto v1 = AddView(u"V1"), v2 = AddView(u"V2");
  ExpectRoundTrip(
      assembly, KQxSaveDesignViewDisplayCfgRequest(v1, {{1, 2, 3}, {1, 2, 103}, 40, 30, 4.0 / 3, 0, -200, {0, 1, 0}}));
  Activate(v1);
  // This is a reference to the host's live camera, so the checks below see each later activation,
  // and setting it acts as a user turning the view.
  HWxWorldCamera& shown = host.graphics.GetCamera();
  EXPECT_THAT(shown.GetTarget(), IsPoint(1, 2, 3));
  EXPECT_THAT(shown.GetPosition(), IsPoint(1, 2, 103));
  EXPECT_EQ(shown.GetNominalFieldOfView().width, 40);

  // V2 was made with an empty window, so applying it fits the model and keeps what was fitted.
  Activate(v2);
  const Camera fitted = CameraOf(v2);
  EXPECT_GT(fitted.width, 0);
  EXPECT_EQ(fitted.width, shown.GetNominalFieldOfView().width);

  // This call takes the position first and the target second, the reverse of the order in the
  // stored camera data.
  shown.SetPositionTargetUpVector({0, -100, 0}, {}, {0, 0, 1});
  ExpectRoundTrip(assembly, KQxSaveCurrentDesignViewCameraRequest(v2));
  EXPECT_THAT(CameraOf(v2).position, IsPoint(0, -100, 0));
  // The camera was stored because the request asked for it. The view's automatic saving stays off.
  EXPECT_FALSE(v2->IsFlagOn(ZPxDesignView::kCameraAutoSave));
  // V2 is still the applied view. Restoring takes the camera stored in V1 without V1 being
  // activated.
  ExpectRoundTrip(assembly, KQxRestoreDesignViewCameraRequest(v1));
  EXPECT_THAT(shown.GetPosition(), IsPoint(1, 2, 103));
}

TEST_F(DesignViewModifiers, EachStoredCameraAdvancesTheDocumentDataIdentifier) {
  const auto view = AddView(u"V1");
  const auto settings = assembly->GetModelingSettings();
  // The identifier goes up by one for each stored camera. The test compares with this starting
  // value, since the count before it depends on how the document was made.
  const uint32_t before = settings->GetDocumentDataID();
  ExpectRoundTrip(assembly,
                  KQxSaveDesignViewDisplayCfgRequest(view, {{0, 0, 0}, {0, 0, 100}, 40, 30, 4.0 / 3, 0, -200, {0, 1, 0}}));
  EXPECT_EQ(settings->GetDocumentDataID(), before + 1);
  ExpectRoundTrip(assembly, KQxSaveCurrentDesignViewCameraRequest(view));
  EXPECT_EQ(settings->GetDocumentDataID(), before + 2);
  // Only what the view stores is the document's data: whether it stores it by itself is not.
  ExpectRoundTrip(assembly, KQxAutoSaveDesignViewCameraRequest(view, true));
  EXPECT_EQ(settings->GetDocumentDataID(), before + 2);
  // The first undo takes back the auto-save switch, which never moved the identifier. The second
  // takes back the second stored camera, so before + 2 becomes before + 1.
  TestDocument::Undo();
  TestDocument::Undo();
  EXPECT_EQ(settings->GetDocumentDataID(), before + 1);
  assembly.Reopen();
  // The settings are fetched again because the earlier reference was to an object of the document
  // before it was reopened.
  EXPECT_EQ(assembly->GetModelingSettings()->GetDocumentDataID(), before + 1);
}

TEST_F(DesignViewModifiers, ANewViewStartsFromTheCameraOfTheHomeView) {
  NZxViewOrientation home;
  // The orientation is filled into a local object. Changes to it reach the document only through
  // SetHomeView, both here and after the camera is cleared below.
  assembly->GetHomeView(home);
  // Position comes before target here, while the view's data lists the target first. The checks
  // below name each field and would catch a swap.
  home.SetDefaultDesignView({1, 2, 103}, {1, 2, 3}, 40, 30, {0, 1, 0});
  assembly->SetHomeView(home);
  const auto seeded = AddView(u"Seeded")->FindModifier<KQxDesignViewDisplayCfgModifier>()->GetData();
  EXPECT_THAT(seeded.target, IsPoint(1, 2, 3));
  EXPECT_THAT(seeded.position, IsPoint(1, 2, 103));
  EXPECT_EQ(seeded.width, 40);
  EXPECT_EQ(seeded.height, 30);
  EXPECT_THAT(seeded.up, IsVector(0, 1, 0));

  // Without one, the view looks from the front with an empty window, to be fitted to the model when first applied.
  home.ClearDefaultDesignView();
  assembly->SetHomeView(home);
  // A camera made without arguments already looks from the front, so it supplies the expected
  // target and position.
  const HWxWorldCamera front;
  const auto fresh = AddView(u"Fresh")->FindModifier<KQxDesignViewDisplayCfgModifier>()->GetData();
  EXPECT_THAT(fresh.target, IsPoint(front.GetTarget()));
  EXPECT_THAT(fresh.position, IsPoint(front.GetPosition()));
  EXPECT_EQ(fresh.width, 0);
  EXPECT_EQ(fresh.height, 0);
}

TEST_F(DesignViewModifiers, TheHomeViewLooksThroughTheCameraOfTheAppliedView) {
  const auto v1 = AddView(u"V1");
  ExpectRoundTrip(
      assembly, KQxSaveDesignViewDisplayCfgRequest(v1, {{1, 2, 3}, {1, 2, 103}, 40, 30, 4.0 / 3, 0, -200, {0, 1, 0}}));
  // Reads the home view afresh on each call and is empty when it holds no camera for the design
  // view. The ASSERT_TRUE checks must come before the uses, because going through an empty
  // optional is undefined.
  const auto HomeCamera = [&]() -> std::optional<NZxViewOrientation::Camera> {
    NZxViewOrientation home;
    assembly->GetHomeView(home);
    NZxViewOrientation::Camera camera;
    return home.GetDefaultDesignView(camera) ? std::optional(camera) : std::nullopt;
  };

  // Not shown yet: the document will first be seen through the camera of the view.
  Activate(v1);
  ASSERT_TRUE(HomeCamera());
  EXPECT_THAT(HomeCamera()->target, IsPoint(1, 2, 3));
  EXPECT_THAT(HomeCamera()->position, IsPoint(1, 2, 103));
  EXPECT_EQ(HomeCamera()->width, 40);
  EXPECT_EQ(HomeCamera()->height, 30);
  EXPECT_THAT(HomeCamera()->up, IsVector(0, 1, 0));

  // Shown, the camera that is kept in the view is kept as the home view too.
  {
    // The host lives only in this block, so the document is shown while the camera is saved and no
    // longer shown when it is taken back below.
    ShowingHost host(assembly);
    host.graphics.GetCamera().SetPositionTargetUpVector({0, -100, 0}, {}, {0, 0, 1});
    ExpectRoundTrip(assembly, KQxSaveCurrentDesignViewCameraRequest(v1));
    ASSERT_TRUE(HomeCamera());
    EXPECT_THAT(HomeCamera()->position, IsPoint(0, -100, 0));
    EXPECT_THAT(HomeCamera()->up, IsVector(0, 0, 1));
  }

  // Taking the camera back leaves the home view to the document's own settings.
  EXPECT_OK(v1->FindModifier<KQxDesignViewDisplayCfgModifier>()->Passivate(*assembly));
  EXPECT_FALSE(HomeCamera());
}

TEST_F(DesignViewModifiers, AChangedOverrideMarksTheEntryOfItsOccurrence) {
  const auto v1 = Manager()->GetActiveDesignView();
  const auto hide = Add<KQxDVOccVisibilityModifier>(v1, first);
  const auto firstEntry = assembly->GetEntryOf(first), secondEntry = assembly->GetEntryOf(second);
  ASSERT_TRUE(firstEntry && secondEntry);
  // Cleared after the modifier has been added, so that a mark found below comes from SetVisible
  // and not from the addition.
  firstEntry->SetModified(false);
  secondEntry->SetModified(false);
  assembly.Edit([&] { EXPECT_TRUE(hide->SetVisible(v1, true)); });
  EXPECT_TRUE(firstEntry->IsModified());
  EXPECT_FALSE(secondEntry->IsModified());
}

/// How many of the scene root's attributes are of this class.
template <class Attribute>
size_t CountOnRoot(const ZPxSceneDoc* doc) {
  // A scene root may have no attribute stack at all, which counts as zero.
  const auto& stack = doc->GetSceneRoot()->GetAttributeStack();
  return stack ? stack->FindAll<Attribute>().size() : 0;
}

// Follows the number of part roles on the scene root, which goes 0, 1, 1, 2, 1, 0 and, after the
// undo, 1. Each switch is thrown twice in a row where a role is added, because a repeated call
// must not add a second one.
TEST_F(DesignViewModifiers, TheBackgroundAndTransparencyHoldTheirRoleOnce) {
  const auto view = Manager()->GetActiveDesignView();
  const auto background = Add<ZJxDVOccBackgroundModifier>(view, first);
  EXPECT_TRUE(background->IsEnabled());
  // The selectability attribute is there as soon as the modifier is active. The part role comes
  // only when the occurrence is put into the background by disabling it.
  EXPECT_EQ(CountOnRoot<GJxSceneSelectabilityAttr>(assembly), 1u);
  EXPECT_EQ(CountOnRoot<VYxPartRoleAttr>(assembly), 0u);
  assembly.Edit([&] {
    background->SetEnabled(view, false);
    background->SetEnabled(view, false);
  });
  EXPECT_EQ(CountOnRoot<VYxPartRoleAttr>(assembly), 1u);
  EXPECT_FALSE(static_cast<const GJxSceneSelectabilityAttr&>(*background->GetAttribute()).IsSelectable());

  const auto transparent = Add<ZJxDVOccTransparentModifier>(view, second);
  // The modifier has its attribute from the start, but it adds no role until it is told to be
  // transparent, so the count stays at the background's one.
  EXPECT_TRUE(transparent->GetAttribute());
  EXPECT_EQ(CountOnRoot<VYxPartRoleAttr>(assembly), 1u);
  assembly.Edit([&] {
    transparent->SetTransparent(view, true);
    transparent->SetTransparent(view, true);
  });
  EXPECT_EQ(CountOnRoot<VYxPartRoleAttr>(assembly), 2u);
  assembly.Edit([&] { transparent->SetTransparent(view, false); });
  EXPECT_EQ(CountOnRoot<VYxPartRoleAttr>(assembly), 1u);
  assembly.Edit([&] { background->SetEnabled(view, true); });
  EXPECT_EQ(CountOnRoot<VYxPartRoleAttr>(assembly), 0u);
  assembly.Undo();
  EXPECT_EQ(CountOnRoot<VYxPartRoleAttr>(assembly), 1u);
}

/// The occurrence changes that a database is told of, as (event, occurrence, state, told before the fact).
struct OccurrenceChanges : ZObOneObjectObserver {
  explicit OccurrenceChanges(const ZObDatabase& database)
      : ZObOneObjectObserver(ZObDatabase::RefTo(&database), kAllEvents) {}
  bool OnEvent(const ZObEvent& event) override {
    // Other events of the database pass through here too. They are reported as not handled and
    // leave no record.
    const auto* change = dynamic_cast<const ZObOccurrenceChangeEvent*>(&event);
    if (!change) return false;
    heard.emplace_back(change->Event(), change->GetOccurrence(), change->GetNewValueState(), !change->IsPost());
    return true;
  }
  std::vector<std::tuple<uint32_t, PJDxPassiveOccPath, uint32_t, bool>> heard;
};

TEST_F(DesignViewModifiers, TheDatabaseHearsOfEachChangedOccurrenceFlagBeforehand) {
  const auto view = Manager()->GetActiveDesignView();
  const auto hide = Add<KQxDVOccVisibilityModifier>(view, first);
  const auto background = Add<ZJxDVOccBackgroundModifier>(view, first);
  const auto transparent = Add<ZJxDVOccTransparentModifier>(view, second);
  const auto firstPath = WNxOccurrencePath{first}.MakePassiveOccPath();
  const auto secondPath = WNxOccurrencePath{second}.MakePassiveOccPath();
  // Made after the three modifiers are in place, so anything said while they were added stays out
  // of the list.
  OccurrenceChanges changes(assembly.Database());
  assembly.Edit([&] {
    hide->SetVisible(view, true);
    hide->SetVisible(view, true);
    background->SetEnabled(view, false);
    background->SetEnabled(view, false);
    transparent->SetTransparent(view, true);
    transparent->SetTransparent(view, true);
    transparent->SetTransparent(view, false);
    hide->SetVisible(view, false);
  });
  using Heard = std::tuple<uint32_t, PJDxPassiveOccPath, uint32_t, bool>;
  // Eight calls give five records, since a repeated call changes nothing and says nothing. In the
  // order of the calls, switching to true is reported with state 3 and to false with state 4, and
  // each record comes before the change takes effect.
  EXPECT_THAT(changes.heard, testing::ElementsAre(Heard{0x600100C, firstPath, 3, true},
                                                  Heard{0x600100E, firstPath, 4, true},
                                                  Heard{0x6001020, secondPath, 3, true},
                                                  Heard{0x6001020, secondPath, 4, true},
                                                  Heard{0x600100C, firstPath, 4, true}));
  // The last call hid the first block again. Transparency was switched off again on the second,
  // which can be picked as before.
  EXPECT_TRUE(IsSolidAt(55));
  EXPECT_FALSE(IsSolidAt(5));

  // A view that no document owns has no database to tell.
  changes.heard.clear();
  assembly.Edit([&] { hide->SetVisible(nullptr, true); });
  EXPECT_TRUE(changes.heard.empty());
  EXPECT_TRUE(hide->IsVisible());
}

TEST_F(DesignViewModifiers, ASectionCutsTheSceneOnceUnlessSuppressed) {
  const auto view = AddView(u"Cut");
  const OgmPlane across({5, 0, 0}, OgmVector3d::kXAxis), along({0, 10, 0}, OgmVector3d::kYAxis);
  ZObRef<KQxDVViewSectionModifier> section;
  assembly.Edit([&] {
    // The section starts suppressed with 0x1 set beside that flag. Once it is no longer
    // suppressed, the attribute's cap flag has to be exactly 0x1, without the suppression bit.
    section = ZObNew<KQxDVViewSectionModifier>(view->Segment(), across, along, GJxSceneSlicingAttr::kHalfSection,
                                               HWxMaterial(kRed), KQxDVViewSectionModifier::kSuppressed | 0x1);
    EXPECT_OK(view->AddModifier(section));
  });
  Activate(view);
  EXPECT_EQ(CountOnRoot<GJxSceneSliceCapAttr>(assembly), 0u);
  assembly.Edit([&] {
    // Called with an argument this sets the state, while the form without one asks for it. It is
    // followed by two activations, which together must leave a single cap attribute on the root.
    section->IsSuppressed(false);
    EXPECT_OK(section->Activate(*assembly));
    EXPECT_OK(section->Activate(*assembly));
  });
  EXPECT_EQ(CountOnRoot<GJxSceneSliceCapAttr>(assembly), 1u);
  EXPECT_EQ(section->GetAttribute()->GetCapFlag(), 0x1u);

  // These planes hide the fixture's members of the same names, which are the two placed blocks,
  // for the rest of the test.
  OgmPlane first, second;
  int32_t kind = 0;
  HWxMaterial material;
  // The section is looked up by the name of its view. An unknown name gives false, and the four
  // outputs are read only after the call that succeeds.
  EXPECT_FALSE(KQxDesignViewUtil::GetSectionInformation(assembly, u"Absent", first, second, kind, material));
  ASSERT_TRUE(KQxDesignViewUtil::GetSectionInformation(assembly, u"Cut", first, second, kind, material));
  EXPECT_THAT(first.pointOnPlane(), IsPoint(5, 0, 0));
  EXPECT_EQ(second.normal(), OgmVector3d::kYAxis);
  EXPECT_EQ(kind, GJxSceneSlicingAttr::kHalfSection);
  EXPECT_EQ(material.GetDiffuseColor(), kRed);

  // A scene that has lost its stack has nothing to give back.
  assembly.Edit([&] {
    assembly->GetSceneRoot()->SetAttributeStack(nullptr);
    // Passivating must still succeed without a stack, and the modifier must let go of its
    // attribute so that it no longer counts as active.
    EXPECT_OK(section->Passivate(*assembly));
  });
  EXPECT_FALSE(section->GetAttribute());
}

TEST_F(DesignViewModifiers, AnOlderSectionLoadsUnsuppressed) {
  const auto view = AddView(u"Cut");
  // The section is made suppressed on purpose. The old form below has no place for the flags, so
  // finding it unsuppressed after loading shows that the state came from the default and not from
  // this object.
  assembly.Edit([&] {
    EXPECT_OK(view->AddModifier(ZObNew<KQxDVViewSectionModifier>(
        view->Segment(), OgmPlane({1, 0, 0}, OgmVector3d::kXAxis), OgmPlane(), GJxSceneSlicingAttr::kHalfSection,
        HWxMaterial(kRed), KQxDVViewSectionModifier::kSuppressed)));
  });
  {
    const auto old =
        ZObOldRevision::Of<KQxDVViewSectionModifier>(0, [](const KQxDVViewSectionModifier& section, ZObStream& stream) {
          // Revision 0 holds exactly these four values in this order. The loader reads by
          // position, so changing order or type here would no longer imitate the old form.
          stream.Write(section.GetPlane1());
          stream.Write(section.GetPlane2());
          stream.Write(section.GetSlicingMode());
          stream.Write(section.GetMaterial());
        });
    assembly.Reopen();
  }
  const auto loaded = Manager()->GetViewRep(u"Cut")->FindModifier<KQxDVViewSectionModifier>();
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->IsSuppressed());
  EXPECT_THAT(loaded->GetPlane1().pointOnPlane(), IsPoint(1, 0, 0));
  // The missing flag must also count in the scene: activating the view now adds the cap that a
  // suppressed section would not.
  Activate(Manager()->GetViewRep(u"Cut"));
  EXPECT_EQ(CountOnRoot<GJxSceneSliceCapAttr>(assembly), 1u);
}

/// Runs a migrator of older files over one view, as the database would.
void Migrate(std::u16string_view migrator, const ZObRef<ZPxDesignView>& view) {
  // The context covers the view's segment and is given this view alone, so other views are left as
  // they are.
  ZObSegmentMigrationContextZObRef context(view->Segment());
  context.Add(view);
  ZObRestoreContext restore;
  // A failed ASSERT_TRUE returns from this helper only. An unknown migrator name is thus recorded
  // as a failure and not used as a null pointer, while the calling test goes on.
  ASSERT_TRUE(ZObSegmentMigrator::Find(migrator));
  EXPECT_OK(ZObSegmentMigrator::Find(migrator)->Migrate(context, restore));
}

TEST_F(DesignViewModifiers, AnOlderViewLosesTheOverridesThatChangeNothing) {
  const auto view = AddView(u"Old");
  const auto hide = Add<KQxDVOccVisibilityModifier>(view, first);
  Add<KQxDVOccVisibilityModifier>(view, first);
  const auto red = Add<KQxDVOccColorModifier>(view, first);
  ZObRef<KQxDVOccVisibilityModifier> shown, deep;
  assembly.Edit([&] {
    // Left at its initial visible state and with nothing above it hidden, this override has no
    // effect and is expected to go.
    shown = ZObNew<KQxDVOccVisibilityModifier>(view->Segment(), WNxOccurrencePath{second}.MakePassiveOccPath());
    // The path goes one step below the hidden block, to identifier 7. It shows something under a
    // hidden parent, so unlike the plain one above it does change the result and must stay.
    deep = ZObNew<KQxDVOccVisibilityModifier>(view->Segment(), PJDxPassiveOccPath{hide->GetPassivePath()[0], 7});
    EXPECT_OK(view->AddModifier(shown));
    EXPECT_OK(view->AddModifier(deep));
    Migrate(u"KQxRemoveRedundantDesignViewModifiersMigrator", view);
  });
  const auto kept = view->GetModifiers();
  // Of the two equal hides only the first remains, and the colour on the same block is kept
  // because it is of another type. The camera and the browser state are there because a new view
  // gets them.
  EXPECT_THAT(kept,
              testing::UnorderedElementsAre(view->FindModifier<KQxDesignViewDisplayCfgModifier>(),
                                            view->FindModifier<KQxDesignViewBrowserStateModifier>(), hide, deep, red));
  // The reference itself becomes null when the migrator deletes the object, and does not go on
  // pointing at it.
  EXPECT_FALSE(shown);
}

TEST_F(DesignViewModifiers, AnOlderViewWithAColourThatIsGoneIsMarked) {
  const auto fine = AddView(u"Fine"), lost = AddView(u"Lost"), nested = AddView(u"Nested"), bare = AddView(u"Bare");
  Add<KQxDVOccColorModifier>(fine, second);
  // A red node colour whose node is gone: held by a group, only its occurrence and its style count.
  const auto nodeless = [&](const ZObRef<ZPxDesignView>& view) {
    const auto color = ZObNew<KQxDVNodeColorModifier>(view->Segment(), ZObRef<WNxNode>(), WNxOccurrencePath{first});
    color->SetColor(u"Red");
    return color;
  };
  assembly.Edit([&] {
    // The occurrence exists but no style is called Absent, so this colour has to be found invalid
    // even though it sits inside a group.
    const auto missing = ZObNew<KQxDVOccColorModifier>(lost->Segment(), WNxOccurrencePath{first}.MakePassiveOccPath());
    missing->SetColor(u"Absent");
    EXPECT_OK(lost->AddModifier(
        ZObNew<ZPxDesignViewGroupModifier>(lost->Segment(), ZObRefVect<ZPxDesignViewModifier>{missing})));
    EXPECT_OK(nested->AddModifier(
        ZObNew<ZPxDesignViewGroupModifier>(nested->Segment(), ZObRefVect<ZPxDesignViewModifier>{nodeless(nested)})));
    EXPECT_OK(bare->AddModifier(nodeless(bare)));
    for (const auto& view : {fine, lost, nested, bare}) Migrate(u"KQxTestColorModifierValidityMigrator", view);
  });
  // The same nodeless colour gives two answers: inside a group it leaves the view valid, while
  // standing alone it needs its node and makes the view invalid. The other two views differ in
  // whether the named style exists.
  EXPECT_TRUE(fine->IsFlagOn(ZPxDesignView::kColorModifiersValid));
  EXPECT_FALSE(lost->IsFlagOn(ZPxDesignView::kColorModifiersValid));
  EXPECT_TRUE(nested->IsFlagOn(ZPxDesignView::kColorModifiersValid));
  EXPECT_FALSE(bare->IsFlagOn(ZPxDesignView::kColorModifiersValid));
}

TEST_F(DesignViewModifiers, ASystemViewHidesEveryComponentAndIsUsedAgainWhileApplied) {
  bool created = false;
  const auto system = KQxDesignViewUtil::CreateSystemVisibilityDV(assembly, &created, false);
  ASSERT_TRUE(system);
  EXPECT_TRUE(created);
  EXPECT_TRUE(system->IsSystem() && system->IsTransient());
  EXPECT_TRUE(KQxDesignViewUtil::IsSystemDesignView(system->GetName()));
  // One override for each placed block, which is why both picks below go through once the view is
  // applied.
  EXPECT_EQ(ZObOfKind<KQxDVOccVisibilityModifier>(system->GetModifiers()).size(), 2u);
  Activate(system);
  EXPECT_FALSE(IsSolidAt(5));
  EXPECT_FALSE(IsSolidAt(55));
  // The system view is now the applied one, so the call has to return it again. The flag is still
  // true from the first call and must be set back to false.
  EXPECT_EQ(KQxDesignViewUtil::CreateSystemVisibilityDV(assembly, &created, true), system);
  EXPECT_FALSE(created);
  // A part has no components to hide, so no view comes back.
  EXPECT_FALSE(KQxDesignViewUtil::CreateSystemVisiblityDVForAllComponents(part, &created));
  EXPECT_EQ(ZObOfKind<KQxDVOccVisibilityModifier>(
                KQxDesignViewUtil::CreateSystemVisiblityDVForAllParts(assembly, &created)->GetModifiers())
                .size(),
            4u);
}

TEST_F(DesignViewModifiers, TheLibrarySystemViewHidesTheOccurrencesOfUnalteredMembers) {
  // Makes the view anew on each call and gathers its target paths, so the test can compare the
  // state before and after the part changes. It also checks that each override hides its target.
  const auto hidden = [&] {
    bool created = false;
    const auto view = KQxDesignViewUtil::CreateSystemVisibilityDVForAllLB(assembly, &created);
    std::vector<PJDxPassiveOccPath> paths;
    for (const auto& modifier : ZObOfKind<KQxDVOccVisibilityModifier>(view->GetModifiers())) {
      EXPECT_FALSE(modifier->IsVisible());
      paths.push_back(modifier->GetPassivePath());
    }
    return paths;
  };
  TestPart other;
  other.AddBlock();
  assembly.Place(other, {100, 0, 0});
  // Neither part carries the property set yet, so the view has nothing to hide.
  EXPECT_THAT(hidden(), testing::IsEmpty());

  // The block's part becomes an unaltered member; the other part stays the user's own.
  part.Doc()
      ->GetPJDxRep()
      ->GetNZxPropertyManager()
      ->AddPropertySet(HBxGUID::FromName("Librium"), u"Librium")
      ->Put(3, u"0");
  // Both placements of the changed part are listed, each as a path of one identifier. The block at
  // x = 100 comes from the other part and stays out.
  EXPECT_THAT(hidden(),
              testing::UnorderedElementsAre(PJDxPassiveOccPath{first->GetId()}, PJDxPassiveOccPath{second->GetId()}));
  // Without a document the result is null, and the pointer for the created flag may be null as
  // well.
  EXPECT_TRUE(KQxDesignViewUtil::CreateSystemVisibilityDVForAllLB(nullptr, nullptr) == nullptr);
}

TEST(DesignViewNames, DefaultAndSystemNamesAreToldApart) {
  // A default name ends in .default, written in lower case, with at least one character before it.
  // Earlier dots do not matter, so a.b.default counts, but .default alone does not.
  for (const auto& [name, isDefault] :
       std::initializer_list<std::pair<std::u16string_view, bool>>{{u"Front.default", true},
                                                                   {u".default", false},
                                                                   {u"Front.Default", false},
                                                                   {u"Front", false},
                                                                   {u"a.b.default", true}}) {
    EXPECT_EQ(KQxDesignViewUtil::IsDefaultDVName(name), isDefault) << std::string(name.begin(), name.end());
  }
  EXPECT_FALSE(KQxDesignViewUtil::IsSystemDesignView(u"V1"));
  EXPECT_FALSE(KQxDesignViewUtil::GetOwnerDatabase({}));
}

TEST_F(DesignViewModifiers, TheBrowserStateGoesToTheHostOrWaitsForTheDocumentToBeShown) {
  const auto v1 = AddView(u"V1"), v2 = AddView(u"V2");
  const auto state = [](const ZObRef<ZPxDesignView>& view) {
    return view->FindModifier<KQxDesignViewBrowserStateModifier>();
  };
  ASSERT_TRUE(state(v1));
  EXPECT_EQ(state(v1)->GetFilterSchema(), 1u);
  assembly.Edit([&] {
    // The state that came with the new view is removed first, so that the lookup finds the one
    // added here with schema 3 and tree 7, 8.
    EXPECT_OK(v1->RemoveModifier(state(v1)));
    EXPECT_OK(
        v1->AddModifier(ZObNew<KQxDesignViewBrowserStateModifier>(v1->Segment(), 3, std::vector<uint16_t>{7, 8})));
  });
  // No host shows the document yet, so the state is parked in the browser manager as the default
  // to start from.
  Activate(v1);
  EXPECT_EQ(assembly->GetBrowserMgr()->GetDefaultBrowserState().filterSchema, 3u);
  EXPECT_EQ(assembly->GetBrowserMgr()->GetDefaultBrowserState().treeState, (std::vector<uint16_t>{7, 8}));

  ShowingHost host(assembly);
  // V1 is already active, so V2 is applied in between to make the next activation a real change
  // that reaches the host.
  Activate(v2);
  Activate(v1);
  EXPECT_EQ(host.tree, (std::vector<uint16_t>{7, 8}));
  EXPECT_EQ(assembly->GetBrowserMgr()->GetFilterSchema(), 3u);
  // Stands for changes made by the user while V1 is applied. Writing the document has to collect
  // both the host's tree and the browser's filter into V1 before they are stored.
  host.tree = {9};
  assembly->GetBrowserMgr()->SetFilterSchema(4);
  assembly.Reopen();
  const auto saved = state(Manager()->GetViewRep(u"V1"));
  EXPECT_EQ(saved->GetTreeState(), (std::vector<uint16_t>{9}));
  EXPECT_EQ(saved->GetFilterSchema(), 4u);
}

TEST_F(DesignViewModifiers, ALightWeightDocumentKeepsItsBrowserStateAndHasItsBrowserRebuilt) {
  const auto modifier = ZObNew<KQxDesignViewBrowserStateModifier>(assembly.Database().TransientSegment(), 3,
                                                                   std::vector<uint16_t>{7, 8});
  const auto browser = assembly->GetBrowserMgr();
  // Cleared first, so that a rebuild found to be needed below was asked for by the activation.
  browser->GetPathTranslator()->SetFullRebuild(false);
  assembly->SetLWResolvedState(true);
  ShowingHost host(assembly);
  // The document counts as light-weight just for this call. A host is present, yet neither its
  // tree nor the browser's filter may be touched, and a full rebuild is asked for in their place.
  EXPECT_OK(modifier->Activate(*assembly.Doc()));
  assembly->SetLWResolvedState(false);
  EXPECT_TRUE(browser->GetPathTranslator()->NeedsFullRebuild());
  EXPECT_TRUE(host.tree.empty());
  EXPECT_NE(browser->GetFilterSchema(), 3u);
  EXPECT_NE(browser->GetDefaultBrowserState().filterSchema, 3u);
}

TEST_F(DesignViewModifiers, AnOlderBrowserStateLosesItsTreeAndRefusesAnImpossibleLength) {
  AddView(u"V1");
  // The stream always holds two entries, so 2 is the only count that fits. A negative count and
  // one that runs past the data must both make the load fail.
  for (const int32_t count : {-1, 1000, 2}) {
    SCOPED_TRACE(count);
    const auto old = ZObOldRevision::Of<KQxDesignViewBrowserStateModifier>(
        0, [count](const KQxDesignViewBrowserStateModifier&, ZObStream& stream) {
          stream.Write(uint32_t{5});
          stream.Write(count);
          stream.Write(uint16_t{1});
          stream.Write(uint16_t{2});
        });
    // The file is saved and loaded by hand because two of the three loads are meant to fail, and
    // their results have to be examined.
    const auto file = assembly.Folder() / "old.qdb";
    ASSERT_OK(ZObFile::Save(file, {}, {&assembly.Database()}));
    ZObFile opened;
    std::vector<std::unique_ptr<ZObDatabase>> databases;
    ASSERT_OK(opened.Open(file));
    const HBxResult loaded = opened.Load(databases);
    EXPECT_EQ(loaded.IsOk(), count == 2);
    if (count != 2) continue;
    // The guard is still alive, so this reopen writes the same old form once more, now to look at
    // what is loaded from it.
    assembly.Reopen();
    const auto modifier = Manager()->GetViewRep(u"V1")->FindModifier<KQxDesignViewBrowserStateModifier>();
    ASSERT_TRUE(modifier);
    // The filter schema of the old form is carried over, but its tree entries 1 and 2 are read and
    // dropped.
    EXPECT_EQ(modifier->GetFilterSchema(), 5u);
    EXPECT_TRUE(modifier->GetTreeState().empty());
  }
}

}  // namespace

TEST(DesignViewFields, EachBitRevisesItsFieldAndAnyRevisesTheDesignViewField) {
  TestPart part;
  const auto record = PJDxNotificationRecordOwner_Notfn::NotificationRecord(part.Component().Get());
  ASSERT_TRUE(record);
  const std::vector<uint32_t> fields{22, 23, 24, 36, 37, 42};
  // Bit 1 revises field 24 alone. The bits in 6 add 22 and 23, those in 8 | 16 add 36 and 37, and
  // 32 adds 42, with 24 going along each time. Masks 0 and 64 hold no known bit, so not even 24
  // moves.
  const struct {
    uint32_t mask;
    std::vector<uint32_t> revised;
  } cases[] = {{0, {}},         {1, {24}},         {6, {22, 23, 24}},
               {8 | 16, {24, 36, 37}}, {32 | 1, {24, 42}}, {64, {}}};
  for (const auto& [mask, revised] : cases) {
    // The identifiers are read afresh for each mask, because earlier rounds have already revised
    // some fields. Changed fields are gathered in the order of the list, which is also the order
    // of the expected ones.
    std::vector<HBxGUID> before;
    for (const uint32_t field : fields) before.push_back(PJDxNotificationField(*record, field).LocalGuid());
    KQxDesignViewUtil::RevDesignViewField(part.Doc(), mask);
    std::vector<uint32_t> changed;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (PJDxNotificationField(*record, fields[i]).LocalGuid() != before[i]) changed.push_back(fields[i]);
    }
    EXPECT_EQ(changed, revised) << "mask " << mask;
  }
  // Revising works on the existing record and does not replace it, so a holder of the record goes
  // on seeing the changes. Only the local identifier moves; the other one of field 24 stays null.
  EXPECT_EQ(PJDxNotificationRecordOwner_Notfn::NotificationRecord(part.Component().Get()), record);
  EXPECT_TRUE(PJDxNotificationField(*record, 24).Guid().IsNull());
  // Without a document there is no record to revise, and the call has to return quietly.
  KQxDesignViewUtil::RevDesignViewField(nullptr, 1);
}
