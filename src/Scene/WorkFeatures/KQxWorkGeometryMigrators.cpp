/*
 * Brings work-feature nodes and geometry from older files up to the present form while they are
 * restored. Each constant at the end pairs a name with an upgrade function, and `Migrator` runs
 * that function on the queued objects of the fitting type. The upgrades replace attributes of
 * origin features, repair borders, and settle the base, visibility and reference flags. Visibility
 * goes from node to geometry by two routes: from a value parked during loading, or from the node's
 * present attribute.
 */
#include "src/Scene/WorkFeatures/KQxWorkGeometryMigrators.h"

#include "host/Database/ZObSegmentMigrator.h"
#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"

namespace {

/// Upgrades the queued objects that are a `T`, one by one.
template <class T>
class Migrator : public ZObSegmentMigrator {
 public:
  using Upgrade = void (*)(const ZObRef<T>&, const ZObRestoreContext&);

  Migrator(std::u16string name, Upgrade upgrade) : ZObSegmentMigrator(std::move(name)), m_upgrade(upgrade) {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext& restore) const override {
    for (size_t i = 0; i < context.Objects(); ++i) {
      // Objects of another type, for which the cast gives null, are passed over without an error.
      if (const auto object = ZObRef<T>::DynamicCast(context.Object(i))) m_upgrade(object, restore);
    }
    return {};
  }

 private:
  // A plain function pointer carries no state, so an upgrade has to get all it needs from the
  // object and the restore context.
  Upgrade m_upgrade;
};

void SetShown(WNxGeometry3& geometry, bool shown) {
  // The setters are called only on a real change, so geometry that already agrees is not touched.
  if (shown != geometry.IsVisible()) shown ? geometry.SetVisible() : geometry.SetInvisible();
}

/// The origin once had the attributes of the user's features.
template <class Node, class Former, class Present>
void GiveOriginItsAttribute(const ZObRef<Node>& node, const ZObRestoreContext&) {
  const SmartPtr<Former> former = node->template FindAttribute<Former>();
  // Features of the user rightly have the former attribute, so only base geometry goes on from
  // here.
  if (!former || !node->GetGeometry() || !node->GetGeometry()->IsBaseGeometry()) return;
  // Visibility, material and line style are all copied before the former attribute is removed, so
  // the origin looks as it did.
  const auto present = ZObNew<Present>(node->Segment(), former->IsVisible());
  present->SetMaterial(former->GetMaterial());
  present->SetLineStyle(former->GetLineStyle());
  node->RemoveAttribute(former);
  node->PushAttribute(present);
}

void FixBorder(const ZObRef<KQxWorkplaneNode>& node, const ZObRestoreContext&) { node->FixBorderPointsOfBasePlane(); }

void TakeBaseFlag(const ZObRef<KQxWorkGeometryNode>& node, const ZObRestoreContext&) {
  // A node without geometry gets the flag cleared.
  node->SetBaseGeometry(node->GetGeometry() && node->GetGeometry()->IsBaseGeometry());
}

void HandVisibilityToGeometry(const ZObRef<KQxWorkGeometryNode>& node, const ZObRestoreContext& restore) {
  const auto* const former = restore.Parked<KQxWorkGeometryVisibilityMigrationContext>(*node);
  // With nothing parked for the node, its geometry keeps the visibility it has.
  if (former && node->GetGeometry()) SetShown(*node->GetGeometry(), former->visible);
}

void TakeVisibilityFromNode(const ZObRef<WNxGeometry3>& geometry, const ZObRestoreContext&) {
  // Geometry that has no node in the scene keeps its own flag.
  if (const auto node = SceneOf<KQxWorkGeometryNode>(geometry)) {
    SetShown(*geometry, KQxUserVisibilityAttr::IsNodeUserVisible(node));
  }
}

template <class Geometry, class Constraint>
void MarkReferenceIf(const ZObRef<WNxGeometry3>& geometry) {
  // The exact class is required, so at most one of the three calls in `MarkDefinedAsReference`
  // acts on a given object.
  if (!geometry.IsExactly<Geometry>()) return;
  // The flag is written either way: set if a constraint of this kind directly precedes the
  // geometry, and cleared if not.
  geometry->SetGeomFlag(WNxGeometry::kReferenceFlag,
                        WNxFragment::GetImmediateKindOfPredecessor<Constraint>(geometry).IsLoaded());
}

void MarkDefinedAsReference(const ZObRef<WNxGeometry3>& geometry, const ZObRestoreContext&) {
  MarkReferenceIf<WNxPoint3, WNxPointConstraint>(geometry);
  MarkReferenceIf<WNxLine3, WNxLineConstraint>(geometry);
  MarkReferenceIf<WNxPlane, WNxPlaneConstraint>(geometry);
}

const Migrator<KQxWorkplaneNode> planeAttributes{
    u"KQxWorkplaneNodeAttributeMigrator",
    GiveOriginItsAttribute<KQxWorkplaneNode, KQxWorkPlaneAttribute, KQxOriginWorkPlaneAttribute>};
const Migrator<KQxWorkaxisNode> axisAttributes{
    u"KQxWorkAxisNodeAttributeMigrator",
    GiveOriginItsAttribute<KQxWorkaxisNode, KQxWorkAxisAttribute, KQxOriginWorkAxisAttribute>};
const Migrator<KQxWorkpointNode> pointAttributes{
    u"KQxWorkpointNodeAttributeMigrator",
    GiveOriginItsAttribute<KQxWorkpointNode, KQxWorkPointAttribute, KQxOriginWorkPointAttribute>};
const Migrator<KQxWorkplaneNode> borders{u"KQxBaseWorkPlaneBorderMigrator", FixBorder};
const Migrator<KQxWorkGeometryNode> baseFlags{u"KQxWorkGeometryBaseGeometryMigrator", TakeBaseFlag};
const Migrator<KQxWorkGeometryNode> visibility{u"KQxWorkGeometryVisibilityMigrator", HandVisibilityToGeometry};
const Migrator<WNxGeometry3> originVisibility{u"KQxSynchronizeOriginWorkGeometryVisibilityFlags",
                                              TakeVisibilityFromNode};
const Migrator<WNxGeometry3> referenceFlags{u"KQx3dSketchWorkGeometryReferenceFlagMigrator", MarkDefinedAsReference};

}  // namespace
