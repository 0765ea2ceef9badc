/*
 * Keeps the display of collected bodies in step with the collector that holds them. Each node is
 * tied to its collector's events when it is initialised; OnEvent deals with deletion itself and
 * passes the rest on to OnChange. The multi-body node answers by adding and dropping bodies and
 * references, and fills a display list for each body, with colours sought from the face or edge
 * outwards to the collector. The instance node only tracks whether the collector is empty. What
 * belongs to one node is kept on that node, since the extension objects are const and hold nothing
 * but their event set.
 */
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Preferences/ZPxPartPreferences.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Foreign/YBxNodes.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Main/KQxUtil.h"

namespace {

using namespace QFxFFColorUtil;

/// The flags of a collector for its bodies of one kind.
struct KindFlags {
  JQxCollector::EFlag shown, colored;
};

std::optional<KindFlags> FlagsFor(const ZObRef<JQxRef>& ref) {
  using enum JQxCollector::EFlag;
  // The geometry type of the reference is the index, so the rows must stay in the order of its
  // values 0, 1 and 2. A null reference, or one without a collector, takes the index 3, which
  // fails the bound below and gives no flags.
  constexpr KindFlags kByType[] = {
      {kSolidsShown, kSolidsColored}, {kSurfacesShown, kSurfacesColored}, {kWiresShown, kWiresColored}};
  const size_t type = ref && ref->GetCollector() ? static_cast<size_t>(ref->GetGeometryType()) : std::size(kByType);
  return type < std::size(kByType) ? std::optional(kByType[type]) : std::nullopt;
}

ZObRef<ZPxRenderingStyle> AppearanceNamed(const YBxMultiBodyNode& node, std::u16string_view name) {
  // Null means that no style is pushed on the item, which is how a colour left to the whole group
  // is expressed.
  if (name.empty() || name == kAsGroup) return nullptr;
  return ZObRef<ZPxRenderingStyle>::DynamicCast(
      KQxUtil::GetStyleByAnyName(ZPxSceneDoc::Of(&node), NZxStylesManager::c_RenderingCollection, name));
}

/// That of the face or edge itself, else that of its body, else that of the collector's bodies of its kind.
ZObRef<ZPxRenderingStyle> ResolveImportedAppearance(const YBxMultiBodyNode& node, const OQxENTITY& entity) {
  const OQxBODY body = oqx::get_body(entity);
  // A face without colour data reads as kAsBody, so its body is asked; a body without any reads as
  // kAsSubGroup, which leads on to the collector. A body that itself says kAsBody has nothing
  // further to point to and goes to the collector too.
  std::u16string name = GetFFColorData(entity).value_or(std::u16string(kAsBody));
  if (name == kAsBody) name = GetFFColorData(body).value_or(std::u16string(kAsSubGroup));
  if (name != kAsSubGroup && name != kAsBody) return AppearanceNamed(node, name);

  const auto ref = node.GetEERef(body);
  const auto flags = FlagsFor(ref);
  // Flags exist only for a reference that has a collector, so this test also guards the
  // dereferences after it.
  if (!flags || !ref->GetCollector()->IsCollectorFlagOn(flags->colored)) return nullptr;
  return AppearanceNamed(node, ref->GetCollector()->GetColor(flags->colored));
}

/// What both kinds of node do alike: they observe their collector, and go when it does.
template <class Node>
class CollectorFollower : public Node::Extra {
 protected:
  explicit CollectorFollower(ZObEventSet events) : m_events(events) {}

  /// Any event but the deletion.
  virtual void OnChange(Node& node, uint32_t code, const ZObRefVect<JQxRef>& refs) = 0;

 private:
  bool IsKestrale() const override { return true; }

  void OnInitialize(Node& node) override {
    // Erased destroys a node only while this mark is set, so it has to be off for a node that
    // starts its life.
    node.SetDeletePending(false);
    ZObNotifier::NotifyOnEventTo(node.Logical(), m_events, node);
    GJxSceneTagMap::Get().AttachScene(node.Logical(), node);
  }

  bool OnEvent(Node& node, const ZObEvent& event) override {
    if (event.SubjectRef() != node.Logical()) return false;
    if (event.Event() == ZObEvent::kDeleted) {
      // The deletion is only marked here; the node itself is destroyed later, in Erased.
      node.SetDeletePending(true);
      return true;
    }
    // Events of another class come through with an empty list. Codes that concern the whole
    // collector, such as kCleared, still work then, while the loop over references does nothing.
    const auto* const change = dynamic_cast<const JQxCollectorChangeEvent*>(&event);
    OnChange(node, event.Event(), change ? change->GetRefs() : ZObRefVect<JQxRef>());
    return false;
  }

  void Erased(Node& node) override {
    if (node.IsDeletePending()) node.Destroy(true);
  }

  ZObEventSet m_events;
};

class YBxMultiBodyNodeEx : public CollectorFollower<YBxMultiBodyNode> {
 public:
  // Bodies that come are heard of afterwards, and those that go beforehand.
  YBxMultiBodyNodeEx() : CollectorFollower(ZObEventSet(0x8008556)) {}

 private:
  void OnChange(YBxMultiBodyNode& node, uint32_t code, const ZObRefVect<JQxRef>& refs) override {
    using enum JQxCollector::EEvent;
    for (const auto& ref : refs) {
      if (code == kAdded || code == kReturned) {
        // The reference goes in before its body, because PopulateBodyDL looks it up by the body.
        // Without it the body would be drawn as shown and without the collector's colour.
        node.InsertEERef(ref);
        node.AddBody(ref->GetBody());
      }
      // The two lines overlap only in kRemoved: a checked-out body leaves the display but keeps
      // its reference, and a released one loses only the reference.
      if (code == kRemoved || code == kCheckedOut) node.RemoveBody(ref->GetBody());
      if (code == kRemoved || code == kReleased) node.RemoveEERef(ref->GetBody());
    }
    if (code == kCleared) {
      node.RemoveAllEERefs();
      node.RemoveAllBodies();
    }
    // The style for the whole node is renewed before the node is invalidated. A body turned sick
    // needs only the second step.
    if (code == kLookChanged) OpacityInit(node);
    if (code == kLookChanged || code == kTurnedSick) node.Invalidate(false, GJxSceneNode::kGeometryChanged);
  }

  void PopulateBodyDL(YBxMultiBodyNode& node, const OQxBODY& body) override {
    GJxBodyDisplayList& list = node.GetBodyDisplayList();
    const auto ref = node.GetEERef(body);
    const auto flags = FlagsFor(ref);
    // A body without flags counts as shown.
    const bool hidden = flags && !ref->GetCollector()->IsCollectorFlagOn(flags->shown);
    // Faces and edges with a render attribute are left out only if the body carries one as well;
    // on an unmarked body theirs are ignored.
    const bool marked = oqx::has_render_attrib(body);
    const auto isLeftOut = [&](const OQxENTITY& entity) { return marked && oqx::has_render_attrib(entity); };

    const std::vector<OQxFACE> faces = oqx::get_all_faces(body);
    // Only the back faces of a whole solid can never be seen.
    const bool closed = oqx::is_SolidBody(body) && std::ranges::none_of(faces, isLeftOut);
    for (const OQxFACE& face : faces) {
      if (isLeftOut(face)) continue;
      GJxBodyDLEntity& item = list.AddFace(face);
      // One missing face lets the viewer see inside. A solid box with one of its six faces left
      // out has the other five drawn from both sides.
      item.Attributes().PushNew<GJxFaceCullingPrimAttr>(closed ? HWxDrawTarget::kCullBack : HWxDrawTarget::kCullNone);
      // A hidden face still gets its item, with visibility turned off, so it can be found in the
      // list by its entity.
      if (hidden) item.Attributes().PushNew<GJxVisibilityPrimAttr>(false);
      ProcessColorData(node, item);
    }
    for (const OQxEDGE& edge : oqx::get_all_edges(body)) {
      if (isLeftOut(edge)) continue;
      GJxBodyDLEntity& item = list.AddEdge(edge);
      if (hidden) item.Attributes().PushNew<GJxVisibilityPrimAttr>(false);
      // Edges take the resolved colour only in a body without faces, such as a wire.
      if (faces.empty()) ProcessColorData(node, item);
    }
    if (marked) ShowAsMarked(list);
  }

  static void ProcessColorData(const YBxMultiBodyNode& node, GJxBodyDLEntity& item) {
    const auto style = ResolveImportedAppearance(node, item.GetEntity());
    if (style) item.Attributes().PushNew<VYxColorStylePrimAttr>(style, GJxPrimitiveAttr::kDefaultPriority);
  }

  // Works on the whole list, so everything that was not left out gets the secondary select colour,
  // at highlight priority, and is drawn in the 0 to 0.1 part of the depth range.
  static void ShowAsMarked(GJxBodyDisplayList& list) {
    constexpr HWxDepthRange kInFront{0, 0.1};
    const HWxColor color = CurrentColorScheme().GetSecondarySelectColor();
    list.SetFaceMaterial(HWxMaterial(color), GJxPrimitiveAttr::kHighlightPriority);
    list.SetEdgeColor(color, GJxPrimitiveAttr::kHighlightPriority);
    list.Attributes().PushNew<GJxDepthRangePrimAttr>(kInFront);
  }

  void ColorSickBody(YBxMultiBodyNode& node, const OQxBODY& body) override {
    constexpr float kTransparency = 0.1f;
    // One attribute is shared by all faces of the body. Its alpha is 1 - 0.1 = 0.9, and its
    // priority is the override one.
    const auto sick = MakeSmart<GJxColorMaterialPrimAttr>(
        CurrentColorScheme().GetSickColor().WithAlpha(1 - kTransparency), GJxPrimitiveAttr::kOverridePriority);
    for (const OQxFACE& face : oqx::get_all_faces(body)) {
      // A face that PopulateBodyDL left out has no item to colour.
      if (const auto item = node.GetBodyDisplayList().GetEntityItem(face)) item->PushAttribute(sick);
    }
  }

  void OpacityInit(YBxMultiBodyNode& node) override {
    // Called again at each change of look, so the opacity attribute is added only when it is
    // absent; the preference is read at that moment and not again.
    if (!node.FindAttribute<KQxOpacityAttr>()) {
      const bool opaque = ZPxPartPreferences::GetPartPreferences().GetOpaqueSurfacesOption();
      node.PushAttribute(ZObNew<KQxOpacityAttr>(node.Segment(), opaque));
    }
    // The old style goes before the flag is tested, so that switching the group colour off leaves
    // none behind.
    if (const auto former = node.FindAttribute<VYxPartDrawAttr>()) node.RemoveAttribute(former);
    const JQxCollector& collector = *node.GetCollector();
    if (!collector.IsCollectorFlagOn(JQxCollector::kGroupColored)) return;
    constexpr GJxAttributePriority kPriority = 1;
    const auto style = AppearanceNamed(node, collector.GetColor(JQxCollector::kGroupColored));
    if (style) node.PushAttribute(ZObNew<VYxPartDrawAttr>(node.Segment(), style, kPriority));
  }
};

class YBxInstanceNodeEx : public CollectorFollower<YBxInstanceNode> {
 public:
  // All changes of the bodies, once they have happened.
  YBxInstanceNodeEx() : CollectorFollower(ZObEventSet(0x80002AA)) {}

 private:
  // Added or returned bodies prove that the collector is not empty, and kCleared that it is. After
  // any other code the collector is asked, and the mark can then only be turned on, never off.
  void OnChange(YBxInstanceNode& node, uint32_t code, const ZObRefVect<JQxRef>&) override {
    if (code == JQxCollector::kAdded || code == JQxCollector::kReturned) {
      node.SetCollectorEmpty(false);
    } else if (code == JQxCollector::kCleared || node.GetCollector()->IsCollectorEmpty()) {
      node.SetCollectorEmpty(true);
    }
  }
};

const YBxMultiBodyNodeEx multiBodyNodeEx;
const YBxInstanceNodeEx instanceNodeEx;

}  // namespace
