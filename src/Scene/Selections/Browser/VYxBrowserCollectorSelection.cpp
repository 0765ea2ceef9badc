#include "src/Scene/Selections/Browser/VYxBrowserCollectorSelection.h"

#include "host/Browser/OZxClientFeature.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxCompInterfaceConstraint.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parts/WNxDerivedPartCopier.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"

namespace {

using namespace VYxFeatureSelectionUtil;

// The object types of the collectors whose targets are rebuilt, by the kinds of document that hold them.
const NZxSelectionGenerator partCollectors{OZxDocument::kPart,
                                           {0x500AD00, 0x500B000, 0x500A700, 0x5027F00, 0x502D700},
                                           VYxBrowserCollectorSelection::GenerateFromTarget};
const NZxSelectionGenerator assemblyCollectors{
    OZxDocument::kAssembly, {0x500AD00, 0x500A700}, VYxBrowserCollectorSelection::GenerateFromTarget};

/// A sketch that the user may have drawn on, and would lose with what holds it.
bool IsSketchWithContent(const ZObRef<WNxNode>& node) {
  const auto sketch = ZObRef<WNxPlanarSketch>::DynamicCast(node);
  return sketch && !sketch->GetGeometries().empty();
}

/// Whether what depends on a copied parameter was all copied with it: constraints whose counterparts are constraints.
/// Component interfaces may depend on it as well. A solver never depends on a parameter itself, only on the constraints
/// that it solves.
// TODO(HZxFinishConstraint): so may finish constraints.
bool DrivesOnlyCopies(const WNxDerivedPartCopier& copier, const ZObRef<WNxNode>& parameter) {
  for (const auto& dependent : WNxFragment::GetImmediateDependents(parameter)) {
    if (dependent.IsKindOf<WNxCompInterfaceConstraint>()) continue;
    const auto constraint = ZObRef<WNxConstraint2>::DynamicCast(dependent);
    if (!constraint || !copier.SourceOf(constraint).IsKindOf<WNxConstraint2>()) return false;
  }
  return true;
}

/// Whether the instances of a copied sketch block that follow their definition were all copied with it.
bool HasOnlyCopiedInstances(const WNxSketchRigidSetDef& block, const ZObRefVect<WNxNode>& copies) {
  return std::ranges::all_of(block.GetInstances(), [&](const ZObRef<WNxRigidSetInstance2>& instance) {
    return instance->IsGeomFlagOn(WNxGeometry::kLinkedFlag) || std::ranges::count(copies, instance) > 0;
  });
}

/// A sketch with content directly in the collector, or in the collector of an occurrence's data that it holds.
bool HoldsSketchWithContent(const WNxBrowserCollector& collector) {
  return std::ranges::any_of(collector.GetChildren(), [](const ZObRef<WNxNode>& child) {
    if (IsSketchWithContent(child)) return true;
    const auto occurrence = ZObRef<WNxDerivedOccDataCollector>::DynamicCast(child);
    return occurrence && std::ranges::any_of(occurrence->GetChildren(), IsSketchWithContent);
  });
}

}  // namespace

bool IsWorkFeatureNodeMeta(const ZObMetaType* type) {
  if (!type) return false;
  for (const ZObMetaType* work :
       {&KQxWorkpointNode::_GetMeta(), &KQxWorkaxisNode::_GetMeta(), &KQxWorkplaneNode::_GetMeta()}) {
    if (work->IsMetaBaseOf(*type)) return true;
  }
  return false;
}

/// A derived part goes only with all it holds: not while a sketch in it has content, nor while something that it did
/// not copy depends on what it copied.
bool VYxBrowserCollectorSelection::CanDeleteDerivedPart(const ZObRef<WNxDerivedPart>& derived) {
  // TODO(ZPxSceneDoc::Is3DPrintDoc): never in a document for 3-D printing.
  if (std::ranges::any_of(derived->GetChildren(), IsSketchWithContent)) return false;
  const auto copier = derived->GetDerivedPartCopier();
  if (!copier) return true;
  const ZObRefVect<WNxNode> copies = copier->GetCopies();
  return std::ranges::all_of(copies, [&](const ZObRef<WNxNode>& copy) {
    if (copy.IsKindOf<WNxReal>()) return DrivesOnlyCopies(*copier, copy);
    if (const auto block = ZObRef<WNxSketchRigidSetDef>::DynamicCast(copy))
      return HasOnlyCopiedInstances(*block, copies);
    return true;
  });
}

/// A derived assembly goes with the data of its occurrences, unless a sketch in them has content or a parameter that it
/// copied drives more than the presets of joinlets.
bool VYxBrowserCollectorSelection::CanDeleteDerivedAssembly(const ZObRef<WNxDerivedAssembly>& derived) {
  if (HoldsSketchWithContent(*derived)) return false;
  const auto copier = derived->GetDerivedAssemblyCopier();
  if (!copier || !copier->GetTarget()) return true;
  return std::ranges::all_of(copier->GetCopies(), [](const ZObRef<WNxNode>& copy) {
    if (!copy.IsKindOf<WNxReal>()) return true;
    return std::ranges::all_of(WNxFragment::GetImmediateDependents(copy), [](const ZObRef<WNxNode>& dependent) {
      return dependent.IsKindOf<WNxCompInterfaceConstraint>();
    });
  });
}

VYxBrowserCollectorSelection::VYxBrowserCollectorSelection(const ZObRef<WNxBrowserCollector>& collector,
                                                           const QLxAbsPath& browserPath, const OgmPoint3d& point)
    : VYxPartSelectionBase(QHxDocUtil::DocumentOf(collector), browserPath), m_collector(collector) {
  SetClosestPoint(point);
}

VYxBrowserCollectorSelection::VYxBrowserCollectorSelection(const ZObRef<WNxBrowserCollector>& collector,
                                                           const GJxScenePath& path, const OgmPoint3d& point)
    : VYxPartSelectionBase(nullptr, path, point), m_collector(collector) {
  if (const auto partNode = PartNodeOf(path)) SetDocument(QHxDocUtil::DocumentOf(partNode));
}

SmartPtr<HBxSelection> VYxBrowserCollectorSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto collector = ZObRef<WNxBrowserCollector>::DynamicCast(target.Referent());
  if (!collector) return nullptr;
  return MakeSmart<VYxBrowserCollectorSelection>(collector, GJxScenePath(target.Path()), OgmPoint3d());
}

NZxPathedObject VYxBrowserCollectorSelection::OnTarget() const {
  // TODO(XCxBaseFlangeFeature): a base flange is stored under its own object type too.
  // TODO(WNxAssociativeImportedCollector): so is the collector of an associative import.
  if (!m_collector.IsKindOf<WNxDerivedCollector>() && !m_collector.IsKindOf<WNxDerivedOccDataCollector>()) return {};
  return MakeTarget(ZOb::DatabaseOf(m_collector), MakeSmart<WNxNZxObject>(m_collector, m_collector->GetObjectType()));
}

ZObRef<WNxObject> VYxBrowserCollectorSelection::GetSelectionObject() const { return m_collector; }

const HBxHierPath* VYxBrowserCollectorSelection::GetHierPath(const std::type_info& type) const {
  return GetEitherPath(type, m_collector);
}

bool VYxBrowserCollectorSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxBrowserCollectorSelection>(&other);
  return same && same->GetDocument() == GetDocument() && same->m_collector == m_collector &&
         GJxSelection::IsEqual(other);
}

bool VYxBrowserCollectorSelection::IsHealthy() const { return m_collector && m_collector->IsHealthy(); }

ZObVMeta* VYxBrowserCollectorSelection::GetPatient() const { return m_collector.Get(); }

bool VYxBrowserCollectorSelection::CanDelete() const {
  const ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(m_collector);
  if (!m_collector || !doc || !IsWorkedOn(doc)) return false;
  using Environment = ZPxSceneDoc::EEnvironment;
  for (const Environment environment : {Environment::kSketch, Environment::kSketch3d, Environment::kSolidEdit,
                                        Environment::kSurfaceRepair, Environment::kTSpline}) {
    if (ActiveContext(*doc, environment)) return false;
  }
  if (!WNxBrowserUtil::IsAnyNodeAboveStopNode(m_collector)) return false;
  // A collector that an add-in made goes only when the add-in's object behind it is a mesh feature.
  if (const auto* const client = GetInterface<OZxClientFeature>(m_collector)) {
    const auto object = client->GetClientObject(m_collector);
    if (object && !object.IsKindOf<WNxMeshFeature>()) return false;
  }
  if (const auto derived = ZObRef<WNxDerivedPart>::DynamicCast(m_collector)) return CanDeleteDerivedPart(derived);
  if (const auto derived = ZObRef<WNxDerivedAssembly>::DynamicCast(m_collector))
    return CanDeleteDerivedAssembly(derived);
  // The data of one occurrence goes only with its derived assembly.
  return !m_collector.IsKindOf<WNxDerivedOccDataCollector>();
}

HBxResult VYxBrowserCollectorSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_collector, name);
  return {};
}
