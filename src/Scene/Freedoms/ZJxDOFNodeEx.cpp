/*
 * Draws the freedoms of an assembly instance as arrows and arcs, and keeps that drawing in step
 * with the instance. OnInitialize ties the node to its instance and observes it, OnEvent
 * invalidates the node when the instance moves or its adaptive or excluded state flips, and
 * OnTerminate and Erased undo the tie. PopulateDisplayList works on a copy of the instance's rigid
 * body state, settles the relative id, places the origin and turns the counts of freedoms into
 * glyphs, each sent to the node's GenVector. The relative id has to be settled before that,
 * because GenVector reads it back from the node.
 */
#include <numbers>

#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/OZxAssemblyUtil.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/Components/ZJxDOFNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "src/Scene/Freedoms/ZJxDOFSelection.h"

namespace {

constexpr ZObEventSet kInstanceEvents{0xA000000};
constexpr double kShaftEnd = 0.8833333333333333;
/// Where a line starts that leaves room for the cube of a relative motion.
constexpr double kClearOfCube = 0.1;
constexpr double kArrowLength = 0.35, kArrowWidth = 0.105;
constexpr double kArcHeight = 0.5, kArcRadius = 0.25;
constexpr double kArcArrowLength = 0.14, kArcArrowWidth = 0.07;

/// The cube that marks a motion relative to another instance: corners, and faces by corner with their normals.
struct RelativeMarker {
  static constexpr double kHalf = 0.1;

  static const RelativeMarker& Get() {
    static const RelativeMarker marker;
    return marker;
  }

  std::vector<OgmPoint3d> points;
  std::vector<OgmVector3d> normals;

 private:
  RelativeMarker() {
    // The bits of a corner's index tell its signs: bit 0 set means negative x, bit 1 negative y,
    // bit 2 negative z. Corner 6 is thus (0.1, -0.1, -0.1). The faces below depend on this order.
    const OgmPoint3d corners[]{{kHalf, kHalf, kHalf},   {-kHalf, kHalf, kHalf},  {kHalf, -kHalf, kHalf},
                               {-kHalf, -kHalf, kHalf}, {kHalf, kHalf, -kHalf},  {-kHalf, kHalf, -kHalf},
                               {kHalf, -kHalf, -kHalf}, {-kHalf, -kHalf, -kHalf}};
    struct Face {
      int a, b, c, d;
      OgmVector3d normal;
    };
    // Corners run counter-clockwise as seen from outside, so that the winding agrees with the
    // normal given. A new order must keep this.
    const Face faces[]{{0, 2, 6, 4, {1, 0, 0}},  {0, 4, 5, 1, {0, 1, 0}},  {0, 1, 3, 2, {0, 0, 1}},
                       {5, 7, 3, 1, {-1, 0, 0}}, {3, 7, 6, 2, {0, -1, 0}}, {6, 7, 5, 4, {0, 0, -1}}};
    for (const Face& face : faces) {
      // Splits the face into the triangles a-b-c and a-c-d: the first face gives 0, 2, 6 and 0, 6,
      // 4. Corners are repeated rather than shared, 36 points in all, so that each can carry the
      // normal of its own face.
      for (const int corner : {face.a, face.b, face.c, face.a, face.c, face.d}) {
        points.push_back(corners[corner]);
        normals.push_back(face.normal);
      }
    }
  }
};

/// The first instance along the chain of relative motions from `id` on; null when the chain names an instance that is
/// not there, or comes back to one that it passed already.
ZObRef<WNxComponentInstance> FollowRelativeChain(const WNxComponentInstance& from, uint32_t id) {
  const auto assembly = from.GetAssembly();
  if (!assembly) return nullptr;
  std::map<uint32_t, ZObRef<WNxComponentInstance>> byOrder;
  // Should two instances have the same order id, emplace keeps the first.
  for (const auto& instance : assembly->GetInstances()) byOrder.emplace(instance->GetOrderId(), instance);
  // Starting with the instance's own id makes a chain that leads back to it end in null as well.
  std::set<uint32_t> passed{from.GetOrderId()};
  ZObRef<WNxComponentInstance> found;
  // An id of 0 ends the chain, and the instance reached last is returned: with 3 relative to 5, 5
  // to 7 and 7 to nothing, the call for 3 yields 7. An `id` that is 0 from the start yields null.
  while (id != 0) {
    if (!passed.insert(id).second) return nullptr;
    const auto named = byOrder.find(id);
    if (named == byOrder.end()) return nullptr;
    found = named->second;
    id = found->GetState().relativeId;
  }
  return found;
}

class ZJxDOFNodeEx : public ZJxDOFNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void InitializeRelativeId(ZJxDOFNode& node, const ZObRef<WNxComponentInstance>& instance) override {
    if (instance) node.SetRelativeId(instance->GetState().relativeId);
  }
  bool IsExcluded(const ZObRef<WNxComponentInstance>& instance) override { return instance && instance->IsExcluded(); }
  bool IsAdaptive(const ZObRef<WNxComponentInstance>& instance) override { return instance && instance->IsAdaptive(); }
  bool IsDefinitionAdaptive(const ZObRef<WNxComponentInstance>& instance) override {
    const auto definition = instance ? instance->GetComponentDef() : nullptr;
    return definition && definition->IsAdaptive();
  }
  void InitializeNode(ZJxDOFNode& node, const ZObRefBase& object) override { node.Initialize(object); }

  void OnInitialize(ZJxDOFNode& node) override {
    if (const auto& instance = node.GetComponentInstance()) {
      GJxSceneTagMap::Get().AttachScene(instance, node);
      node.SetDetach(false);
      node.SetObserving(ZObNotifier::NotifyOnEventTo(instance, kInstanceEvents, node));
    }
    // A selector that the node already has is kept.
    if (!node.GetSelector()) node.SetSelector(std::make_unique<ZJxDOFSelector>(&node));
  }

  void OnTerminate(ZJxDOFNode& node) override {
    const auto& instance = node.GetComponentInstance();
    if (!instance) return;
    GJxSceneTagMap::Get().DetachScene<ZJxDOFNode>(instance);
    if (node.IsObserving()) {
      ZObNotifier::EraseObserverOf(instance, node);
      node.SetObserving(false);
    }
  }

  void Erased(ZJxDOFNode& node) override {
    // With the flag cleared, a later OnTerminate does not try to erase the observer again.
    node.SetObserving(false);
    // OnInitialize clears the detach flag, so the instance is let go here only if the flag was set
    // since then.
    if (!node.GetDetach() || !node.GetComponentInstance()) return;
    GJxSceneTagMap::Get().DetachScene<ZJxDOFNode>(node.GetComponentInstance());
    // Comes last, since detaching the scene still needs the instance.
    node.ClearComponentInstance();
  }

  bool OnEvent(ZJxDOFNode& node, const ZObEvent& event) override {
    const auto& instance = node.GetComponentInstance();
    if (!instance) return false;
    if (event.Event() == WNxComponentInstance::kStateChangedEvent) {
      // The node counts as adaptive only when both the instance and its definition are. Comparing
      // with the node's flag keeps a state event that changes neither property from causing a new
      // solve or redraw.
      const bool adaptive = IsAdaptive(instance) && IsDefinitionAdaptive(instance);
      if (adaptive != node.IsFlagOn(ZJxDOFNode::kAdaptive)) {
        adaptive ? node.SetFlag(ZJxDOFNode::kAdaptive) : node.UnsetFlag(ZJxDOFNode::kAdaptive);
        // Solved before the node is invalidated, and after the flag is brought up to date, so the
        // same change is not acted on twice.
        SolveAdaptiveInstances(node);
        node.Invalidate(true, GJxSceneNode::kGeometryChanged);
      }
      const bool excluded = IsExcluded(instance);
      if (excluded != node.IsFlagOn(ZJxDOFNode::kExcluded)) {
        excluded ? node.SetFlag(ZJxDOFNode::kExcluded) : node.UnsetFlag(ZJxDOFNode::kExcluded);
        node.Invalidate(true, GJxSceneNode::kGeometryChanged);
      }
    } else if (event.Event() == WNxComponentInstance::kMovedEvent) {
      node.Invalidate(true, GJxSceneNode::kGeometryChanged);
    }
    return false;
  }

  void PopulateDisplayList(ZJxDOFNode& node, const GJxSceneContext*) override {
    const auto& instance = node.GetComponentInstance();
    if (!instance || instance->IsComponentDefUnresolved()) return;
    // TODO(WNxPositionOverrideUtil::GetPositionOverrideInfo): a positional representation gives its own state.
    WNxRigidBodyState state = instance->GetState();
    GJxDisplayList& list = *node.GetDisplayList();
    node.SetRelativeId(state.relativeId);
    if (node.GetRelativeId() != 0) {
      const auto other = FollowRelativeChain(*instance, node.GetRelativeId());
      // A broken or circular chain, or one ending at an instance without any freedom, leaves
      // nothing to move relative to: the id goes back to 0, which drops the cube and lets the
      // lines start at the origin.
      if (!other || (other->GetState().rotationCount == 0 && other->GetState().translationCount == 0)) {
        node.SetRelativeId(0);
      }
    }

    const int rotations = state.rotationCount, translations = state.translationCount;
    // Only a translation, so the glyph directions keep the axes in which the state gives them.
    list.SetTransform(OgmMatrix3d::translation(GlyphOrigin(*instance, state).asVector()));
    if (rotations == 0 && translations == 0) return;
    // Vectors are made unit length only for the counts whose glyphs use them: with 0 or 3 freedoms
    // of a kind, Glyphs draws nothing from that kind's own vectors. The state is a copy, so the
    // instance keeps its values.
    if (translations == 1 || translations == 2) state.translation.normalize();
    if (rotations == 1 || rotations == 2) state.rotationAxisA.normalize();
    if (rotations == 2) state.rotationAxisB.normalize();
    for (const Glyph& glyph : Glyphs(state)) node.GenVector(list, glyph.direction, glyph.translation, glyph.rotation);
    if (node.GetRelativeId() != 0) AddRelativeMarker(list);
  }

  void GenVector(ZJxDOFNode& node, GJxDisplayList& list, const OgmVector3d& direction, bool translation,
                 bool rotation) override {
    if (!translation && !rotation) return;
    const ZPxColorScheme& scheme = CurrentColorScheme();
    const auto first = list.AddNew<GJxDisplayList>();
    // Everything in this list, the arc included, is laid out along +z and turned to the direction
    // as a whole.
    first->SetTransform(OgmVector3d::kZAxis.rotateTo(direction));
    const double start = node.GetRelativeId() != 0 ? kClearOfCube : 0;
    GJxDisplayListBuilder::GenItemLine(*first, {0, 0, start}, {0, 0, kShaftEnd});
    first->PushAttribute(MakeSmart<GJxSelectablePrimAttr>(false, 1));
    if (translation) {
      ZJxDOFNode::GenArrowhead(*first, {0, 0, 1}, OgmVector3d::kZAxis, kArrowLength, kArrowWidth);
      first->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(scheme.GetDOFFreeColor(), 1));
    } else {
      // A rotation alone is drawn about a line through the origin both ways.
      const auto second = list.AddNew<GJxDisplayList>();
      second->SetTransform(OgmVector3d::kZAxis.rotateTo(-direction));
      GJxDisplayListBuilder::GenItemLine(*second, {0, 0, start}, {0, 0, 1.0});
      second->PushAttribute(MakeSmart<GJxSelectablePrimAttr>(false, 1));
      for (const auto& line : {first, second}) {
        line->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(scheme.GetDOFFixedColor(), 1));
        line->PushAttribute(MakeSmart<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kCenterLine, 1), 1));
      }
    }
    // The arc goes into the first list, so it sits on the side of `direction` and takes the colour
    // of the line it belongs to.
    if (rotation) AddRotationArc(*first, translation ? scheme.GetDOFFreeColor() : scheme.GetDOFFixedColor());
  }

 private:
  /// Has the assembly library solve the adaptive instances of the node's document again, or of the document that this
  /// one edits in place.
  static void SolveAdaptiveInstances(const ZJxDOFNode& node) {
    const auto* const service = GetStaticInterface<OZxAssemblyUtil>();
    ZPxSceneDoc* doc = ZPxSceneDoc::Of(node.GetComponentInstance());
    const ZPxInPlaceEditor* const editor = doc ? doc->GetInPlaceEditor() : nullptr;
    // During in-place editing it is the server document that is checked and solved, not the one
    // holding the instance.
    if (editor && editor->IsConnected()) doc = editor->GetServerDocument();
    if (!service || !doc || !service->NeedsAdaptiveUpdate(*doc, true, false)) return;
    // Begin and end share this value, so the two calls must stay paired on the same document.
    uint32_t state = 0;
    service->BeginAdaptiveUpdate(state, *doc);
    service->EndAdaptiveUpdate(state, *doc);
  }

  struct Glyph {
    OgmVector3d direction;
    bool translation, rotation;
  };

  // Chooses the glyphs so that arrows add up to the translation count and arcs to the rotation
  // count, joining an arrow and an arc in one glyph where they share a line. With one translation
  // `translation` is its direction; with two it is the normal of the plane of motion, and the
  // arrows lie across it.
  static std::vector<Glyph> Glyphs(const WNxRigidBodyState& state) {
    const OgmVector3d& a = state.rotationAxisA;
    const OgmVector3d& b = state.rotationAxisB;
    const OgmVector3d& c = state.translation;
    const OgmVector3d d = c.perpVector(), e = c.crossProduct(d);
    const auto arrow = [](const OgmVector3d& v) { return Glyph{v, true, false}; };
    const auto arc = [](const OgmVector3d& v) { return Glyph{v, false, true}; };
    const auto both = [](const OgmVector3d& v) { return Glyph{v, true, true}; };
    const OgmVector3d x = OgmVector3d::kXAxis, y = OgmVector3d::kYAxis, z = OgmVector3d::kZAxis;
    // Gives each pair of counts its own number as long as the rotation count stays within 0 to 3:
    // two translations and one rotation make 9. Counts that match no case draw nothing.
    switch (state.translationCount * 4 + state.rotationCount) {
      case 0 * 4 + 1:
        return {arc(a)};
      case 0 * 4 + 2:
        return {arc(b), arc(a)};
      case 0 * 4 + 3:
        return {arc(x), arc(y), arc(z)};
      case 1 * 4 + 0:
        return {arrow(c)};
      case 1 * 4 + 1:
        return c.isParallelTo(a) ? std::vector{both(a)} : std::vector{arrow(c), arc(a)};
      case 1 * 4 + 2:
        if (c.isParallelTo(a)) return {both(a), arc(b)};
        if (c.isParallelTo(b)) return {both(b), arc(a)};
        return {arrow(c), arc(a), arc(b)};
      case 1 * 4 + 3:
        // With all three rotations free the arcs may stand on any three perpendicular axes, so one
        // is laid on the line of the translation to share its glyph.
        return {both(c), arc(d), arc(e)};
      case 2 * 4 + 0:
        return {arrow(d), arrow(e)};
      case 2 * 4 + 1:
        // An axis at right angles to the normal lies in the plane and can double as one of the two
        // arrows. With normal z and axis x this gives an arrow with arc along x and an arrow along
        // y; with axis z, two arrows in the plane and an arc about z.
        if (c.isPerpendicularTo(a)) return {both(a), arrow(c.crossProduct(a))};
        return {arrow(d), arrow(e), arc(a)};
      case 2 * 4 + 2: {
        if (c.isPerpendicularTo(a)) {
          const OgmVector3d f = c.crossProduct(a);
          // With normal z and `a` along x, `f` is y: a `b` along y shares that arrow, while a `b`
          // along z gets an arc of its own.
          if (f.isParallelTo(b)) return {both(a), both(b)};
          return {both(a), arrow(f), arc(b)};
        }
        if (c.isPerpendicularTo(b)) return {arc(a), both(b), arrow(c.crossProduct(b))};
        return {arrow(d), arrow(e), arc(a), arc(b)};
      }
      case 2 * 4 + 3:
        return {both(d), both(e), arc(c)};
      case 3 * 4 + 0:
        return {arrow(x), arrow(y), arrow(z)};
      case 3 * 4 + 1: {
        const OgmVector3d ad = a.perpVector();
        // All directions are free to move in, so the three arrows are built around the rotation
        // axis to let it share one of them.
        return {both(a), arrow(ad), arrow(a.crossProduct(ad))};
      }
      case 3 * 4 + 2: {
        // Only perpendicular axes can both serve as arrows of one right-angled set; otherwise `b`
        // is drawn as a separate arc.
        if (b.isPerpendicularTo(a)) return {both(a), both(b), arrow(a.crossProduct(b))};
        const OgmVector3d ad = a.perpVector();
        return {both(a), arc(b), arrow(ad), arrow(a.crossProduct(ad))};
      }
      case 3 * 4 + 3:
        return {both(x), both(y), both(z)};
      default:
        return {};
    }
  }

  /// The centre of the instance's box, unless the instance turns about a point and is not free altogether.
  static OgmPoint3d GlyphOrigin(const WNxComponentInstance& instance, const WNxRigidBodyState& state) {
    const bool allFree = state.rotationCount == 3 && state.translationCount == 3;
    // Two rotations with three translations use the rotation centre, while three of each, or no
    // rotation at all, use the box centre.
    if (state.rotationCount != 0 && !allFree) return state.rotationCenter;
    const auto node = ZJxSceneUtil::GetGraphics(ZObRef<WNxComponentInstance>(&instance));
    // The drawn extents are preferred; the instance's own bounds stand in when it has no graphics
    // node.
    const BBox box = node ? node->Extents() : instance.GetBounds();
    return box.Center();
  }

  static void AddRelativeMarker(GJxDisplayList& list) {
    const RelativeMarker& marker = RelativeMarker::Get();
    const auto cube = list.AddNew<GJxDisplayListMesh>(
        GJxDisplayListMesh::Data{marker.points, {}, marker.normals, {}, {}, GJxDisplayListMesh::kTriangles});
    cube->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(CurrentColorScheme().GetDOFFreeColor(), 1));
    cube->PushAttribute(MakeSmart<GJxSelectablePrimAttr>(true, 1));
  }

  static void AddRotationArc(GJxDisplayList& list, const HWxColor& color) {
    const auto arcList = list.AddNew<GJxDisplayList>();
    using std::numbers::pi;
    // Angles count from +y about +z, so the arc sweeps 270 degrees from (-0.177, 0.177) round to
    // (0.177, 0.177), leaving a gap of 90 degrees about +y.
    GJxDisplayListBuilder::GenItemArc(*arcList, OgmCircArc3d({0, 0, kArcHeight}, OgmVector3d::kZAxis,
                                                             OgmVector3d::kYAxis, kArcRadius, pi / 4, 7 * pi / 4));
    // The tangent and the point at the arc's end, worked out by hand for radius 0.25 and the end
    // angle 7 pi / 4: 0.25 times 0.7071 is 0.1768. A change to the radius or the angles must be
    // carried over here, or the arrowhead comes away from the arc.
    const OgmVector3d w(-0.7071067811865476, 0.7071067811865476, 0);
    const OgmPoint3d end(0.1767766952966369, 0.1767766952966369, kArcHeight);
    // The arrowhead is given a point its own length, 0.14, past the end along the tangent, so it
    // continues the arc instead of covering it.
    ZJxDOFNode::GenArrowhead(*arcList, end + w * kArcArrowLength, w, kArcArrowLength, kArcArrowWidth);
    HWxMaterial material;
    material.SetAmbientColor(color);
    arcList->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(material, 1));
  }
};

// The class adds no fields and keeps what it learns in the node, so this one object can serve many
// nodes.
ZJxDOFNodeEx dofHook;

}  // namespace
