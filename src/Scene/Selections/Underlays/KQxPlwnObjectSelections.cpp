/*
 * Makes whole underlays, loops of their entities and their crops selectable, and answers for each
 * how it is drawn, bounded and compared. An underlay or a crop is built from a browser path or a
 * scene path, or rebuilt from a stored target; a loop is built from its node, its items and a
 * scene path. Underlays and loops are drawn from display lists, a crop from its two stored
 * corners, each placed by the selection's net transform. The helpers at the top find the document
 * to work in and decide whether an object may change and whether an underlay is visible.
 */
#include "src/Scene/Selections/Underlays/KQxPlwnObjectSelections.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"

namespace {

using namespace VYxFeatureSelectionUtil;

/// The object type of a whole underlay.
constexpr NZx::ObjectTypeEnum kUnderlayType = 0x5025300;

// Ties targets of the underlay type, in parts and assemblies, to the function that rebuilds the
// selection. `OnTarget` hands out the same type, and the two must stay equal for a target to find
// its way back.
const NZxSelectionGenerator underlays{OZxDocument::kPart | OZxDocument::kAssembly, {kUnderlayType},
                                      KQxPlwnObjectSelection::GenerateFromTarget};

/// That of the part node at the top of the path; that of the object itself when the path has none.
ZPxSceneDoc* DocumentOfPath(const GJxScenePath& path, const ZObRef<WNxObject>& object) {
  const auto partNode = PartNodeOf(path);
  ZPxSceneDoc* const doc = partNode ? QHxDocUtil::DocumentOf(partNode) : nullptr;
  // A part node whose document is not found counts like no part node, so the object's own document
  // is the last resort.
  return doc ? doc : QHxDocUtil::DocumentOf(object);
}

/// Whether the object may go now: its document is worked on, and in no environment that keeps it.
bool MayChange(const ZObRef<WNxObject>& object) {
  const ZPxSceneDoc* const doc = object ? QHxDocUtil::DocumentOf(object) : nullptr;
  // A null object ends here too, which lets callers pass their member unchecked.
  if (!doc || !IsWorkedOn(doc)) return false;
  using Environment = ZPxSceneDoc::EEnvironment;
  // One active environment out of these is enough to refuse the change.
  for (const Environment environment : {Environment::kSketch, Environment::kSketch3d, Environment::kSolidEdit,
                                        Environment::kSurfaceRepair, Environment::kTSpline}) {
    if (ActiveContext(*doc, environment)) return false;
  }
  return true;
}

/// Whether the browser's stop node lies below the object, so that it is rolled away.
bool IsBelowStopNode(const ZObRef<WNxNode>& node) {
  // Without a stop node nothing is rolled away. The node is dereferenced at once, so callers must
  // rule out null first.
  return WNxBrowserUtil::GetStopNode(node->GetFragment()) && !WNxBrowserUtil::IsAnyNodeAboveStopNode(node);
}

/// False when the root of `path` hides the rest of it by a visibility attribute aimed at exactly that.
bool IsUnderlayPathVisible(const GJxScenePath& path) {
  const auto root = path.Root();
  const auto& stack = root ? root->GetAttributeStack() : nullptr;
  if (!stack) return true;
  // A copy is cut down to what lies below the root, the form in which it is compared with the
  // occurrence path of each attribute. For a path A/B/C, a hidden attribute aimed at B/C hides the
  // underlay, while one aimed at B alone does not. A path that cannot be made relative counts as
  // visible.
  GJxScenePath below = path;
  if (!below.MakeRelativeTo(root)) return true;
  for (const auto& attribute : stack->FindAll<GJxSceneVisibilityAttr>()) {
    if (!attribute->IsVisible() && attribute->GetOccurrencePath() == below) return false;
  }
  return true;
}

// Lists can hold further lists, so the flag is carried down through each nested one; items that
// are neither points nor lists are left alone.
void SetPointMarkersColorable(const GJxDisplayList& list, bool colorable) {
  for (const GJxDisplayList::Item& item : list.GetItemList()) {
    if (const auto point = ZObRef<GJxDisplayListPoint>::DynamicCast(item)) point->SetMarkerColorable(colorable);
    else if (const auto nested = ZObRef<GJxDisplayList>::DynamicCast(item)) SetPointMarkersColorable(*nested, colorable);
  }
}

/// While it lives, the point markers of a list take the colour that they are drawn in.
class ColorableMarkers {
 public:
  // Off is the resting state: the destructor clears the flag and does not bring back earlier
  // values. Only a reference is kept, so the list must outlive this object.
  explicit ColorableMarkers(const GJxDisplayList& list) : m_list(list) { SetPointMarkersColorable(m_list, true); }
  ~ColorableMarkers() { SetPointMarkersColorable(m_list, false); }
  ColorableMarkers(const ColorableMarkers&) = delete;
  ColorableMarkers& operator=(const ColorableMarkers&) = delete;

 private:
  const GJxDisplayList& m_list;
};

// Null when there is no generator or its node is not in the scene; callers test for it before
// drawing or measuring.
ZObRef<GJxDisplayList> RootDisplayListOf(const ZObRef<WNxPlwnUnderlayGenerator>& generator) {
  const auto node = generator ? SceneOf<KQxPlwnEntityNode>(generator) : nullptr;
  return node ? node->GetDisplayList() : nullptr;
}

}  // namespace

// The whole underlay.

KQxPlwnObjectSelection::KQxPlwnObjectSelection(const ZObRef<WNxPlwnUnderlayGenerator>& generator,
                                               const QLxAbsPath& browserPath, const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(QHxDocUtil::DocumentOf(generator), browserPath), m_generator(generator) {
  // The base constructor for browser paths takes no point, so the pick point is handed over
  // separately.
  SetClosestPoint(pickPoint);
}

KQxPlwnObjectSelection::KQxPlwnObjectSelection(const ZObRef<WNxPlwnUnderlayGenerator>& generator,
                                               const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(DocumentOfPath(path, generator), path, pickPoint), m_generator(generator) {}

SmartPtr<HBxSelection> KQxPlwnObjectSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto generator = ZObRef<WNxPlwnUnderlayGenerator>::DynamicCast(target.Referent());
  ZPxSceneDoc* const doc = generator ? QHxDocUtil::DocumentOf(generator) : nullptr;
  // The type of the topmost document, not that of the underlay's own, decides below which kind of
  // path the selection gets.
  ZPxSceneDoc* const top = doc ? QHxDocUtil::GetTopMostDocument(doc) : nullptr;
  if (!top) return nullptr;
  GJxScenePath path(target.Path());
  // As the underlay was picked: down to its node, which the stored path leaves out.
  if (const auto node = SceneOf<KQxPlwnEntityNode>(generator)) path.Push(node);
  switch (top->GetDocumentType()) {
    case OZxDocument::kPart: return MakeSmart<KQxPlwnObjectSelection>(generator, path, OgmPoint3d());
    case OZxDocument::kAssembly: {
      // In an assembly the selection is held by its browser path, which is derived from the scene
      // path completed above.
      QLxAbsPath browserPath;
      BrowserPathFromScenePath(path, browserPath, generator);
      return MakeSmart<KQxPlwnObjectSelection>(generator, browserPath, OgmPoint3d());
    }
    default: return nullptr;
  }
}

NZxPathedObject KQxPlwnObjectSelection::OnTarget() const {
  return m_generator ? MakeObjectTarget(m_generator, kUnderlayType) : NZxPathedObject();
}

const HBxHierPath* KQxPlwnObjectSelection::GetHierPath(const std::type_info& type) const {
  return GetEitherPath(type, m_generator);
}

bool KQxPlwnObjectSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxPlwnObjectSelection>(&other);
  // The document is compared as well as the generator, because a selection made from a scene path
  // may take its document from a part node instead of from the generator.
  return same && same->GetDocument() == GetDocument() && same->m_generator == m_generator &&
         GJxSelection::IsEqual(other);
}

bool KQxPlwnObjectSelection::CanDelete() const {
  // The order matters: `MayChange` turns down a null generator before `IsBelowStopNode`
  // dereferences it.
  return MayChange(m_generator) && !IsBelowStopNode(m_generator);
}

HBxResult KQxPlwnObjectSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_generator, name);
  return {};
}

void KQxPlwnObjectSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  const auto list = RootDisplayListOf(m_generator);
  // An underlay hidden through its root is not drawn even as a highlight.
  if (!list || !IsUnderlayPathVisible(GetPath())) return;
  if (!highlight) {
    const HWxStateScope state(context.GetDrawTarget(), NetXform());
    list->Draw(context);
    return;
  }
  // These three objects must live until the list is drawn. They are destroyed in reverse order, so
  // the markers lose their flag first, while the list is still held.
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  const KQxSelectionColorSwitch color(&context.GetDrawTarget(),
                                      m_renderColor ? *m_renderColor : KQxHighlightUtil::SubObjectColor(*this));
  const ColorableMarkers markers(*list);
  list->Draw(context);
}

BBox KQxPlwnObjectSelection::BoundingBox() const {
  const auto list = RootDisplayListOf(m_generator);
  if (!list) return {};
  // The root list is passed as a single item, so that the box is worked out in the same way as for
  // entities. Visibility is not asked here, unlike in `Draw`.
  return KQxPlwnEntityNodeSelectionBase::GetItemsBoundingBox({list}, NetXform());
}

// Loops.

KQxPlwnLoopSelection::KQxPlwnLoopSelection(const ZObRef<KQxPlwnEntityNode>& node, std::vector<Item> items,
                                           const Item& cursorHit, const GJxScenePath& path,
                                           const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(node && node->GetGenerator() ? QHxDocUtil::DocumentOf(node->GetGenerator()) : nullptr,
                           path, pickPoint),
      m_node(node),
      m_items(std::move(items)),
      m_cursorHit(cursorHit) {}

std::vector<WNxPlwnGeomPath> KQxPlwnLoopSelection::GetGeomPaths() const {
  return KQxPlwnEntityNodeSelectionBase::GetGeomPaths(m_items);
}

const HBxHierPath* KQxPlwnLoopSelection::GetHierPath(const std::type_info& type) const {
  // An empty path is reported as null, so a caller never gets a path that leads nowhere.
  return type == typeid(GJxScenePath) && !GetPath().IsEmpty() ? &GetPath() : nullptr;
}

bool KQxPlwnLoopSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxPlwnLoopSelection>(&other);
  // The item under the cursor is not compared here, so it does not tell apart two picks of one
  // chain.
  return same && GJxSelection::IsEqual(other) && same->m_node == m_node && same->m_items == m_items;
}

void KQxPlwnLoopSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  if (m_items.empty()) return;
  // Shared by both modes, so that a highlight covers the same items in the same places as the
  // plain drawing.
  const auto draw = [&] {
    // Each item in its own coordinates: those of the block references above it may differ from item to item.
    for (const Item& item : m_items) {
      if (!item) continue;
      // An item without a transform of its own gets the default matrix and is placed by the net
      // transform alone.
      const OgmMatrix3d toNode = KQxPlwnUnderlayUtil::GetDisplayListNetTransform(item).value_or(OgmMatrix3d());
      // The right-hand matrix acts first: from the item to the node, then from the node outwards.
      // The scope ends with each pass, so that no item is drawn in the coordinates of the one
      // before.
      const HWxStateScope state(context.GetDrawTarget(), NetXform() * toNode);
      item->Draw(context);
    }
  };
  if (!highlight) return draw();
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  const KQxSelectionColorSwitch color(&context.GetDrawTarget(), KQxHighlightUtil::SubObjectColor(*this));
  draw();
}

BBox KQxPlwnLoopSelection::BoundingBox() const {
  return KQxPlwnEntityNodeSelectionBase::GetItemsBoundingBox(m_items, NetXform());
}

// Crops.

KQxPlwnCropSelection::KQxPlwnCropSelection(const ZObRef<WNxPlwnUnderlayCrop>& crop, const QLxAbsPath& browserPath,
                                           const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(QHxDocUtil::DocumentOf(crop), browserPath), m_crop(crop) {
  SetClosestPoint(pickPoint);
}

KQxPlwnCropSelection::KQxPlwnCropSelection(const ZObRef<WNxPlwnUnderlayCrop>& crop, const GJxScenePath& path,
                                           const OgmPoint3d& pickPoint)
    : VYxPartSelectionBase(DocumentOfPath(path, crop), path, pickPoint), m_crop(crop) {}

SmartPtr<HBxSelection> KQxPlwnCropSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto crop = ZObRef<WNxPlwnUnderlayCrop>::DynamicCast(target.Referent());
  if (!crop) return nullptr;
  // The target's path is taken as it is; no scene node is pushed onto it, as is done for a whole
  // underlay.
  return MakeSmart<KQxPlwnCropSelection>(crop, GJxScenePath(target.Path()), OgmPoint3d());
}

NZxPathedObject KQxPlwnCropSelection::OnTarget() const {
  return m_crop ? MakeObjectTarget(m_crop) : NZxPathedObject();
}

const HBxHierPath* KQxPlwnCropSelection::GetHierPath(const std::type_info& type) const {
  // An invalid browser path gives null at once and does not fall through to `GetEitherPath`.
  if (type == typeid(QLxAbsPath)) return BrowserPath().IsValid() ? &BrowserPath() : nullptr;
  return GetEitherPath(type, m_crop);
}

bool KQxPlwnCropSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxPlwnCropSelection>(&other);
  return same && same->GetDocument() == GetDocument() && same->m_crop == m_crop && GJxSelection::IsEqual(other);
}

bool KQxPlwnCropSelection::CanDelete() const {
  if (!MayChange(m_crop) || IsBelowStopNode(m_crop)) return false;
  // A crop without a generator has no link to consider and may be deleted.
  const auto generator = m_crop->Output<WNxPlwnUnderlayGenerator>();
  // TODO(WNxPlwnUnderlayGenerator::IsSuppressLink): an underlay whose link to its file is suppressed keeps its crop.
  return !generator || !generator->IsBreakLink();
}

HBxResult KQxPlwnCropSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_crop, name);
  return {};
}

void KQxPlwnCropSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  // A missing crop and a crop without a transform both end here, so the crop can be used freely
  // below.
  const auto transform = m_crop ? m_crop->GetTransform() : nullptr;
  if (!transform) return;
  // The corners are opposite ones of a rectangle that lies along the axes of the underlay.
  const auto [first, second] = m_crop->GetCorpRegionCorner();
  const OgmPoint3d p1 = NetXform() * first;
  const OgmPoint3d p2 = NetXform() * second;
  // Only the direction is needed, and the normalised length makes the dot product below a true
  // distance along the axis.
  const OgmVector3d x = (NetXform() * transform->GetTransform() * OgmVector3d::kXAxis).normal();
  // The signed distance between the corners along x; moving each corner by it gives the other two.
  // With p1 = (0, 0), p2 = (4, 3) and x = (1, 0), t is -4, c1 is (4, 0) and c2 is (0, 3).
  const double t = (p1 - p2).dotProduct(x);
  const OgmPoint3d c1 = p1 - t * x;
  const OgmPoint3d c2 = p2 + t * x;
  HWxDrawTarget& target = context.GetDrawTarget();
  // The corners are joined in the order p1, c1, p2, c2, so that the lines follow the sides and not
  // the diagonals.
  target.DrawLine(p1, c1);
  target.DrawLine(c1, p2);
  target.DrawLine(p2, c2);
  target.DrawLine(c2, p1);
}
