/*
 * Draws the freedoms left to sketch geometry as small marker glyphs. A node under the sketch node
 * listens to it, and on a change clears its list and gives each flagged geometry a sublist, which
 * DisplayDOFInfo fills from what the sketch reports. Every geometry is first reduced to a Shape,
 * from which the placement functions compute one matrix per glyph. UpdatePreviewDOFInfo uses the
 * same functions during a drag, so it only moves glyphs that exist. The global busy count keeps a
 * rebuild from starting inside another build.
 */
#include "src/Scene/Sketches/KVxShowDOFDLUtil.h"

#include <numbers>

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Graphics/GJxMarkerStyleManager.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneManager.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Utility/HBxResourceModule.h"

ZOB_DEFINE_TRANSIENT(KVxShowDOFDisplayList);
ZOB_DEFINE_TRANSIENT(KVxDOFDLNode);

namespace {

constexpr int32_t kPictureFacility = 75;
// The position in this array is the symbol number that SymbolOf returns, so reordering the
// pictures changes which glyph stands for which freedom.
constexpr std::array<int32_t, 3> kDOFPictures = {18222, 18223, 18224};
constexpr double kGlyphPixels = 50.0;
const OgmVector3d kZAxis{0, 0, 1};

/// Rebuilds nested by events during a build wait for the outer one.
int g_busy = 0;

// A count rather than a flag, because DisplayDOFInfo opens a scope inside that of UpdateDLNode:
// the count goes 1, 2, 1, 0, while a flag would already be cleared when the inner scope ends. A
// copy would count down without having counted up, hence the deleted constructor.
struct BusyScope {
  BusyScope() { ++g_busy; }
  ~BusyScope() { --g_busy; }
  BusyScope(const BusyScope&) = delete;
};

// Both radii and the solver's direction share symbol 1 with one-way sliding; only their placement
// tells them apart.
int32_t SymbolOf(DOFTypes type) {
  switch (type) {
    case DOFTypes::kTranslateTwoWays: return 2;
    case DOFTypes::kRotate: return 0;
    default: return 1;
  }
}

OgmPoint3d GlyphPointOf(DOFTypes type) { return type == DOFTypes::kRotate ? OgmPoint3d(-0.5, -0.2, 0) : OgmPoint3d(-0.5, -0.5, 0); }

// The rotation acts first and the translation second, so the glyph turns about its own origin.
// With point (3, 4) and a quarter turn, the local point (1, 0) lands on (3, 5).
OgmMatrix3d At(const OgmPoint2d& point, double angle = 0) {
  return OgmMatrix3d::translation({point.x, point.y, 0}) * OgmMatrix3d::rotation(angle, kZAxis);
}

void EnsureDOFMarkerStyle() {
  GJxMarkerStyleManager& manager = GJxDataUtil::GetSceneManager().GetMarkerStyleMgr();
  // The style is shared through the scene manager and filled once; later calls find it by its
  // number and leave.
  if (manager.GetStyle(KVxShowDOFDLUtil::kDOFMarkerStyle)) return;
  manager.AddStyle(KVxShowDOFDLUtil::kDOFMarkerStyle);
  GJxMarkerPictureSet& style = *manager.GetStyle(KVxShowDOFDLUtil::kDOFMarkerStyle);
  style.Reset(0);
  const HBxResourceModule& module = *HBx::GetFacilityHInst(kPictureFacility);
  for (const int32_t picture : kDOFPictures) {
    const std::string* const bytes = module.Find(u"BITMAP", picture);
    // A picture that is missing or cannot be decoded still adds an empty image, so that the
    // symbols after it keep their numbers.
    style.AddMarker(bytes ? HWxImage::DecodePng(*bytes).value_or(HWxImage()) : HWxImage());
  }
}

/// The shape of a geometry as far as its glyphs need it.
struct Shape {
  // Where the glyphs gather: the point itself, the middle of a line, the centre of an arc or
  // ellipse, or the middle of a block's box.
  OgmPoint2d anchor;
  /// For a line: its direction's angle; for an ellipse, that of its major axis.
  double angle = 0;
  bool isLine = false;
  bool isRigidSet = false;
  // Set for an arc only, as `ellipse` is for an ellipse only; the radius functions use them to
  // tell the kinds apart. A point sets none of the kind fields.
  ZObRef<WNxArc2> arc;
  ZObRef<WNxEllipticArc2> ellipse;
};

// Empty for a geometry that offers no place for glyphs: an unbounded line, an arc or ellipse
// without a centre, a block that is not in the scene, or a kind not handled here.
std::optional<Shape> ShapeOf(const ZObRef<WNxGeometry2>& geometry) {
  if (const auto point = ZObRef<WNxPoint2>::DynamicCast(geometry)) return Shape{.anchor = point->GetPosition()};
  if (const auto line = ZObRef<WNxLine2>::DynamicCast(geometry)) {
    // This test has to come first, since the end points are dereferenced right after it.
    if (!line->IsBounded()) return std::nullopt;
    const OgmPoint2d start = line->GetStartPoint()->GetPosition();
    const OgmPoint2d end = line->GetEndPoint()->GetPosition();
    // From (0, 0) to (4, 2) the anchor is (2, 1).
    return Shape{.anchor = start + (end - start) / 2, .angle = (end - start).angle(), .isLine = true};
  }
  if (const auto arc = ZObRef<WNxArc2>::DynamicCast(geometry)) {
    if (!arc->GetCenter()) return std::nullopt;
    return Shape{.anchor = arc->GetCenter()->GetPosition(), .arc = arc};
  }
  if (const auto ellipse = ZObRef<WNxEllipticArc2>::DynamicCast(geometry)) {
    if (!ellipse->GetCenter()) return std::nullopt;
    return Shape{.anchor = ellipse->GetCenter()->GetPosition(), .angle = ellipse->GetMajorAxis().angle(),
                 .ellipse = ellipse};
  }
  if (const auto instance = ZObRef<WNxRigidSetInstance2>::DynamicCast(geometry)) {
    // A block turns about the middle of what its definition draws, placed as its instance node places it.
    const auto node = GJxSceneTagMap::Get().GetScene<KVxRigidSetInstanceNode>(instance);
    const auto definition = node ? ZObRef<GJxDisplayListNode>::DynamicCast(node->InstancedNode()) : nullptr;
    if (!definition) return std::nullopt;
    // The box is in the definition's coordinates; the instance node's matrix carries its centre to
    // where this instance stands.
    const OgmPoint3d center = node->Matrix() * definition->GetDisplayList()->BoundingBox().Center();
    return Shape{.anchor = {center.x, center.y}, .isRigidSet = true};
  }
  return std::nullopt;
}

/// A line's glyphs of sliding stand across it.
OgmMatrix3d TranslationAt(const Shape& shape) { return At(shape.anchor, shape.isLine ? shape.angle - std::numbers::pi / 2 : 0); }

// Every path returns a value, and DisplayDOFInfo dereferences the result without a test; a path
// that returned nothing would need one there. A point or an arc gets a default matrix that does
// not depend on its anchor.
std::optional<OgmMatrix3d> RotationAt(const Shape& shape) {
  if (shape.isLine || shape.ellipse || shape.isRigidSet) return At(shape.anchor, shape.angle);
  return OgmMatrix3d();
}

// Puts the glyph on the curve and turns it outwards from the centre. An arc is evaluated halfway
// through its interval; without a curve or interval its start point serves, and without that the
// centre. For centre (0, 0) and curve point (0, 5) the glyph stands at (0, 5), turned by 90
// degrees.
std::optional<OgmMatrix3d> RadiusAt(const Shape& shape) {
  if (shape.arc) {
    const auto curve = shape.arc->AllocOgmCurve2d();
    const auto interval = curve ? WNxGeomUtil::GetInterval(*shape.arc) : std::nullopt;
    const OgmPoint2d point = interval ? curve->evalPoint(interval->at(0.5))
                             : shape.arc->GetStartPoint() ? shape.arc->GetStartPoint()->GetPosition()
                                                          : shape.anchor;
    return At(point, (point - shape.anchor).angle());
  }
  if (shape.ellipse) {
    const OgmVector2d major = shape.ellipse->GetMajorAxis();
    // The axis is scaled by the radius alone, which takes it to have unit length: centre (1, 1),
    // axis (1, 0) and radius 3 give (4, 1).
    return At(shape.anchor + major * shape.ellipse->GetMajorRadius(), shape.angle);
  }
  return std::nullopt;
}

std::optional<OgmMatrix3d> MinorRadiusAt(const Shape& shape) {
  if (!shape.ellipse) return std::nullopt;
  // The minor axis is the major one turned a quarter counterclockwise, so a major axis of (1, 0)
  // puts the glyph above the centre.
  const OgmVector2d minor = OgmVector2d(shape.ellipse->GetMajorAxis()).rotateBy(std::numbers::pi / 2);
  return At(shape.anchor + minor * shape.ellipse->GetMinorRadius(), minor.angle());
}

// The matrix sits on the glyph's own list, not on the marker point inside it, so a drag can move
// the glyph by replacing that one matrix. The type stored with the list tells UpdatePreviewDOFInfo
// which placement function applies.
void AddGlyph(GJxDisplayList& list, DOFTypes type, const OgmMatrix3d& transform, int32_t symbol) {
  const auto glyph = ZObNew<KVxShowDOFDisplayList>(list.Segment(), type);
  list.Add(glyph, 0);
  glyph->SetTransform(transform);
  const auto point = ZObNew<GJxDisplayListPoint>(list.Segment(), GlyphPointOf(type), symbol);
  point->SetMarkerColorable(true);
  point->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kGlyphPixels, OgmPoint3d(), 0.0, 1));
  glyph->Add(point, 0);
}

}  // namespace

bool KVxShowDOFDLUtil::DisplayDOFInfo(const ZObRef<WNxGeometry2>& geometry, const ZObRef<GJxDisplayList>& list,
                                      const ZObRef<WNxPlanarSketch>& sketch) {
  const BusyScope busy;
  const auto info = sketch && geometry ? sketch->GetDOFInfo(geometry) : std::nullopt;
  // Also taken when the sketch or the geometry is null; the list is then untouched.
  if (!info) return false;
  EnsureDOFMarkerStyle();
  if (!list) return false;
  // Pushed on the outer list so that the symbol numbers of all glyphs below it refer to this
  // style. It stays there even if the geometry then turns out to have no shape.
  list->PushAttribute(MakeSmart<GJxMarkerStylePrimAttr>(kDOFMarkerStyle, 1));
  const auto shape = ShapeOf(geometry);
  if (!shape) return false;

  using Direction = WNxDOFInfo::Direction;
  // Any count other than 1 or 2 adds no sliding glyph.
  if (info->translations == 2) {
    AddGlyph(*list, DOFTypes::kTranslateTwoWays, TranslationAt(*shape), SymbolOf(DOFTypes::kTranslateTwoWays));
  } else if (info->translations == 1) {
    // A line with one translation is shown sliding across itself, whatever direction the solver
    // names, unless it moves about a point.
    const bool alongSolver = !shape->isLine && (info->direction == Direction::kAlongVector ||
                                                info->direction == Direction::kAlongCurve);
    if (info->direction == Direction::kAboutPoint) {
      // Here the solver's vector is a position, not a direction: it replaces the anchor, while the
      // turn of the matrix stays. Symbol 0, the turning picture, is passed directly because
      // SymbolOf would give 1 for this type.
      AddGlyph(*list, DOFTypes::kSolverDirection, TranslationAt(*shape).setTranslation({info->vector.x, info->vector.y, 0}),
               0);
    } else if (alongSolver) {
      // Here the vector is a direction, and only its angle counts: (0, 1) turns the glyph by 90
      // degrees at the anchor.
      AddGlyph(*list, DOFTypes::kSolverDirection, TranslationAt(*shape) * OgmMatrix3d::rotation(info->vector.angle(), kZAxis),
               SymbolOf(DOFTypes::kSolverDirection));
    } else {
      AddGlyph(*list, DOFTypes::kTranslateOneWay, TranslationAt(*shape), SymbolOf(DOFTypes::kTranslateOneWay));
    }
  }
  if (info->rotation) AddGlyph(*list, DOFTypes::kRotate, *RotationAt(*shape), SymbolOf(DOFTypes::kRotate));
  if (info->radius) {
    // A shape that is neither arc nor ellipse has no place for a radius glyph, and the freedom is
    // passed over.
    if (const auto at = RadiusAt(*shape)) AddGlyph(*list, DOFTypes::kRadius, *at, SymbolOf(DOFTypes::kRadius));
  }
  if (info->minorRadius) {
    if (const auto at = MinorRadiusAt(*shape)) {
      AddGlyph(*list, DOFTypes::kMinorRadius, *at, SymbolOf(DOFTypes::kMinorRadius));
    }
  }
  // True also when no freedom is left and no glyph was added.
  return true;
}

void KQxDisplayListBuilder::UpdatePreviewDOFInfo(const ZObRef<GJxDisplayList>& list,
                                                 const ZObRef<WNxGeometry2>& geometry) {
  const auto shape = list ? ShapeOf(geometry) : std::nullopt;
  // A block keeps its glyphs where they are while it is dragged.
  if (!shape || shape->isRigidSet) return;
  // The freedoms are not asked for again, so glyphs are neither added nor removed here.
  for (const auto& glyph : list->GetItemsOfKind<KVxShowDOFDisplayList>()) {
    std::optional<OgmMatrix3d> transform;
    switch (glyph->GetType()) {
      case DOFTypes::kTranslateOneWay:
      case DOFTypes::kTranslateTwoWays: transform = TranslationAt(*shape); break;
      // For the other shapes RotationAt does not depend on the geometry, so there is nothing to
      // follow.
      case DOFTypes::kRotate: if (shape->isLine || shape->ellipse) transform = RotationAt(*shape); break;
      case DOFTypes::kRadius: transform = RadiusAt(*shape); break;
      case DOFTypes::kMinorRadius: transform = MinorRadiusAt(*shape); break;
      case DOFTypes::kSolverDirection: break;
    }
    if (transform) glyph->SetTransform(*transform);
  }
}

KVxDOFDLNode::KVxDOFDLNode(const ZObRef<KVxSketchNode>& sketchNode) : m_sketchNode(sketchNode) {
  Initialize(sketchNode);
}

ZObRef<KVxDOFDLNode> KVxDOFDLNode::GetDOFDLNode(const ZObRef<KVxSketchNode>& sketchNode, bool create) {
  if (!sketchNode) return nullptr;
  if (const auto node = sketchNode->FindChildOfKind<KVxDOFDLNode>()) return node;
  if (!create) return nullptr;
  const auto node = ZObNew<KVxDOFDLNode>(sketchNode->Segment(), sketchNode);
  sketchNode->AddChild(node);
  return node;
}

void KVxDOFDLNode::OnInitialize() {
  // The sketch node tells of each change by its code; a new drawing of it is the one that matters here.
  m_observing = ZObNotifier::NotifyOnEventTo(Logical(), ZObEventSet::After(kGeometryChanged), *this);
}

void KVxDOFDLNode::OnTerminate() {
  // The map refers to the lists this node owns, so it is emptied along with them.
  if (m_sketchNode) m_sketchNode->ClearDOFMap();
  m_observing = false;
}

void KVxDOFDLNode::UpdateDLNode(const ZObRef<WNxPlanarSketch>& sketch) {
  // An event raised by the build itself, or by DisplayDOFInfo called from elsewhere, ends here
  // instead of clearing lists that are being filled.
  if (g_busy >= 1) return;
  const BusyScope busy;
  GJxDisplayList& lists = *GetDisplayList();
  lists.RemoveAll();
  bool any = false;
  // A null sketch counts as one without geometry, which leads to the node's end below.
  for (const auto& geometry : sketch ? sketch->GetGeometries() : WNxGeometries()) {
    const auto geometry2 = ZObRef<WNxGeometry2>::DynamicCast(geometry);
    if (!geometry2 || !KQxShowStateAttr::IsOn<KVxShowDOFAttr>(*geometry2)) continue;
    // Set before the glyphs are tried, and their result is ignored: a flagged geometry without
    // glyphs still keeps the node alive, with an empty list.
    any = true;
    const auto list = ZObNew<GJxDisplayList>(Segment());
    lists.Add(list, 0);
    KVxShowDOFDLUtil::DisplayDOFInfo(geometry2, list, sketch);
    if (m_sketchNode) m_sketchNode->DOFMapSet(geometry2, list);
  }
  // Kept as the last step, since nothing after it may use the node.
  if (!any) Destroy(true);
}

bool KVxDOFDLNode::OnEvent(const ZObEvent& event) {
  // Outside a transaction every event counts; inside one, only the first.
  const uint32_t txnId = ZObTxnMgr::GetTxnId();
  // In transaction 7 the first event stores 7 and goes on, and a second one with 7 stops here. The
  // number 0 means no transaction and never stops an event.
  if (txnId != 0 && txnId == m_lastTxnId) return false;
  m_lastTxnId = txnId;
  if (!m_sketchNode || event.SubjectPtr() != static_cast<ZObNotifier*>(m_sketchNode.Get())) return false;
  const auto sketch = m_sketchNode->GetSketch();
  if (sketch && sketch->IsActive()) {
    UpdateDLNode(sketch);
  } else {
    Destroy(true);
  }
  return true;
}

void KVxDOFDLNode::Render(GJxRenderContext& context) {
  HWxDrawTarget& target = context.Graphics().GetDrawTarget();
  // Holds the target's state until the return, so the raised depth priority covers only the glyphs
  // drawn by the base class call.
  const HWxStateScope state(target);
  target.SetDepthPriority(5);
  GJxDisplayListNode::Render(context);
}
