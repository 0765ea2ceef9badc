#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObRepresentationEvent.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Representations/WNxMassProps.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Glyphs/KQxCOGNodes.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace {

constexpr HWxColor kXColor{1, 0, 0, 1}, kYColor{0, 1, 0, 1}, kZColor{0, 0, 1, 1};
constexpr HWxColor kCurrentColor{1, 1, 0, 1};
/// Of the sphere while the centre of gravity is stale, and of the ghost over the whole glyph.
constexpr HWxColor kStaleColor{1, 1, 1, 0.5};
constexpr double kSphereRadius = 0.3;
constexpr int kSphereSteps = 4;
constexpr double kShaftStart = 0.3, kShaftEnd = 1.3;
constexpr float kShaftWidth = 3.0F;
constexpr double kArrowTip = 2.0, kArrowLength = 0.7, kArrowWidth = 0.21;
/// Below every other colour, so that the glyph shows its own.
constexpr int32_t kNoGhostPriority = static_cast<int32_t>(0xFFFFFFFF);
constexpr int32_t kGhostPriority = 2;

// What the node listens to, on the component, on its document and on the assembly of its database.
constexpr ZObEventSet kComponentEvents{0x3000200082000000};
constexpr ZObEventSet kDatabaseEvents{0x28000000000};
constexpr ZObEventSet kAssemblyEvents{0x2A20};

// The events that make the centre of gravity stale.
constexpr uint32_t kStaleEvents[]{4, 5, 6, WNxComponentUpdateEvent::kUpdated, 15, 19, 20, 22, 31, 32};
constexpr uint32_t kInstanceEvent = 2;

/// The subjects that a node follows besides its component: its document, and the assembly of the component's database.
struct Subjects {
  explicit Subjects(const KQxCOGNode& node)
      : document(ZPxSceneDoc::Of(&node)),
        assembly(node.GetComponent() ? WNxAssembly::Of(ZOb::DatabaseOf(node.GetComponent())) : nullptr) {}

  ZPxSceneDoc* document;
  ZObRef<WNxAssembly> assembly;
};

class KQxCOGNodeEx : public KQxCOGNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void InitializeNode(KQxCOGNode& node, const ZObRef<WNxComponent>& component) override { node.Initialize(component); }

  void OnInitialize(KQxCOGNode& node) override {
    const ZObRef<WNxComponent>& component = node.GetComponent();
    if (!component) return;
    GJxSceneTagMap::Get().AttachScene(component, node);
    node.SetDetach(false);
    const Subjects others(node);
    bool observing = ZObNotifier::NotifyOnEventTo(component, kComponentEvents, node);
    observing = ZObNotifier::NotifyOnEventTo(others.document, kDatabaseEvents, node) && observing;
    if (others.assembly) observing = ZObNotifier::NotifyOnEventTo(others.assembly, kAssemblyEvents, node) && observing;
    node.SetObserving(observing);
  }

  void OnTerminate(KQxCOGNode& node) override {
    if (!node.GetComponent()) return;
    GJxSceneTagMap::Get().DetachScene<KQxCOGNode>(node.GetComponent());
    if (node.IsObserving()) StopObserving(node);
  }

  // One of the subjects has gone. The subscriptions to the others end too, so that none is left to a node that no
  // longer counts itself observing.
  void Erased(KQxCOGNode& node) override {
    StopObserving(node);
    if (!node.GetDetach()) return;
    if (node.GetComponent()) GJxSceneTagMap::Get().DetachScene<KQxCOGNode>(node.GetComponent());
    node.ClearComponent();
  }

  bool OnEvent(KQxCOGNode& node, const ZObEvent& event) override {
    const uint32_t code = event.Event();
    if (std::ranges::count(kStaleEvents, code)) {
      MarkStale(node);
    } else if (code == kInstanceEvent) {
      // TODO(WNxBOMSettings): the instance's definition makes the centre stale when its document has bill-of-materials
      // settings whose default structure is not 4; without settings it does not.
    } else if (const auto* const activated = dynamic_cast<const ZObRepresentationEvent*>(&event);
               activated && code == ZObRepresentationEvent::kActivated) {
      OnModelStateActivated(node, *activated);
    } else if (const auto* const updated = WNxMassPropEvent::Of(event)) {
      const OQxMassPropState& state = updated->GetMassPropState();
      if (state.IsCenterOfMassAvailable()) {
        node.SetCachedCG(state.CenterOfMass());
        node.UnsetFlag(KQxCOGNode::kStale);
        node.UnsetFlag(KQxCOGNode::kUseBoxCenter);
      }
      node.Invalidate(true, GJxSceneNode::kGeometryChanged);
    }
    return false;
  }

  void PopulateDisplayList(KQxCOGNode& node, const GJxSceneContext*) override {
    GJxDisplayList& list = *node.GetDisplayList();
    node.SetFlag(KQxCOGNode::kPopulated);
    if (node.IsFlagOn(KQxCOGNode::kUseBoxCenter)) {
      if (const auto component = KQxSceneNodeUtil::GetCompNodeOf(ZPxSceneDoc::Of(&node))) {
        const BBox box = component->Extents();
        node.SetCachedCG(box.IsEmpty() ? OgmPoint3d() : box.Center());
      }
      node.UnsetFlag(KQxCOGNode::kUseBoxCenter);
    }
    list.SetTransform(OgmMatrix3d::translation(node.GetCachedCG().asVector()));
    node.GenVector(list, OgmVector3d::kXAxis, HWxMaterial(kXColor));
    node.GenVector(list, OgmVector3d::kYAxis, HWxMaterial(kYColor));
    node.GenVector(list, OgmVector3d::kZAxis, HWxMaterial(kZColor));

    const bool stale = node.IsFlagOn(KQxCOGNode::kStale);
    const auto sphereList = list.AddNew<GJxDisplayList>();
    const auto sphere = sphereList->AddNew<GJxDisplayListSphere>(OgmPoint3d(), kSphereRadius, kSphereSteps);
    sphere->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(stale ? kStaleColor : kCurrentColor, 1));
    sphere->PushAttribute(MakeSmart<GJxSelectablePrimAttr>(true, 1));
    GhostGlyph(node, stale);
  }

  void GenVector(KQxCOGNode&, GJxDisplayList& list, const OgmVector3d& direction,
                 const HWxMaterial& material) override {
    const auto arrow = list.AddNew<GJxDisplayList>();
    arrow->SetTransform(OgmVector3d::kZAxis.rotateTo(direction));
    const auto shaft = GJxDisplayListBuilder::GenItemLine(*arrow, {0, 0, kShaftStart}, {0, 0, kShaftEnd});
    shaft->PushAttribute(MakeSmart<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kSolid, kShaftWidth)));
    KQxCOGNode::GenArrowhead(*arrow, {0, 0, kArrowTip}, OgmVector3d::kZAxis, kArrowLength, kArrowWidth);
    arrow->PushAttribute(MakeSmart<GJxSelectablePrimAttr>(false, 1));
    arrow->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(material, 1));
  }

  void GhostGlyph(KQxCOGNode& node, bool ghost) override {
    GJxDisplayList& list = *node.GetDisplayList();
    auto* attribute = list.FindAttribute<GJxColorMaterialPrimAttr>();
    if (!attribute) {
      auto made = MakeSmart<GJxColorMaterialPrimAttr>(kStaleColor);
      attribute = made.Get();
      list.PushAttribute(std::move(made));
    }
    attribute->SetPriority(ghost ? kGhostPriority : kNoGhostPriority);
  }

  bool GetCachedCGWithUnits(KQxCOGNode& node, std::u16string& text, const OgmMatrix3d& matrix) override {
    const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(&node);
    const auto units = doc ? doc->GetUnitMgr() : nullptr;
    if (!units) return false;
    OgmPoint3d point = node.GetCachedCG();
    point.transformBy(matrix);
    const WNxUnitComplex length = units->CurrentUnitSystem().InstanceLength();
    const int precision = units->DisplaySettings().GetGeneralPrecision();
    const auto shown = [&](double value) {
      return WNxUnitUtil::ConvertAndDisplayDouble(units, length, value, precision);
    };
    text = shown(point.x) + u", " + shown(point.y) + u", " + shown(point.z);
    return true;
  }

 private:
  static void OnModelStateActivated(KQxCOGNode& node, const ZObRepresentationEvent& event) {
    if (event.Kind() != ZObRepresentationEvent::EKind::kModelState) return;
    MarkStale(node);
    const auto rep = ZObRef<PJDxRep>::DynamicCast(event.Representation());
    if (event.IsPost() && rep && rep->IsPrimary()) node.Invalidate(true, GJxSceneNode::kGeometryChanged);
  }

  static void MarkStale(KQxCOGNode& node) {
    node.SetFlag(KQxCOGNode::kStale);
    node.GhostGlyph(true);
  }

  static void StopObserving(KQxCOGNode& node) {
    const Subjects others(node);
    if (node.GetComponent()) ZObNotifier::EraseObserverOf(node.GetComponent(), node);
    if (others.document) ZObNotifier::EraseObserverOf(others.document, node);
    if (others.assembly) ZObNotifier::EraseObserverOf(others.assembly, node);
    node.SetObserving(false);
  }
};

class KQxCOGWorkplaneNodeEx : public KQxCOGWorkplaneNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
};

class KQxCOGWorkpointNodeEx : public KQxCOGWorkpointNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
};

KQxCOGNodeEx cogHook;
KQxCOGWorkplaneNodeEx cogWorkplaneHook;
KQxCOGWorkpointNodeEx cogWorkpointHook;

}  // namespace
