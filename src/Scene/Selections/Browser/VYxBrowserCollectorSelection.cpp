#include "src/Scene/Selections/Browser/VYxBrowserCollectorSelection.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"

namespace {

using namespace VYxFeatureSelectionUtil;

// The object types of the collectors whose targets are rebuilt, by the kinds of document that hold them.
const NZxSelectionGenerator partCollectors{OZxDocument::kPart,
                                           {0x500AD00, 0x500B000, 0x500A700, 0x5027F00, 0x502D700},
                                           VYxBrowserCollectorSelection::GenerateFromTarget};
const NZxSelectionGenerator assemblyCollectors{OZxDocument::kAssembly, {0x500AD00, 0x500A700},
                                               VYxBrowserCollectorSelection::GenerateFromTarget};

}  // namespace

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
  // TODO(WNxDerivedPart): derived assemblies and parts, base flanges, associative imports and derived occurrence
  // data are stored under their own object types; no other collector is.
  return {};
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
  // TODO(OZxClientFeature): a collector that an add-in owns goes only when the add-in's object for it is a mesh
  // feature.
  // TODO(WNxDerivedPart): a derived part or assembly goes only when nothing it copied drives what it did not make,
  // and a collector of derived occurrence data never goes on its own.
  return true;
}

HBxResult VYxBrowserCollectorSelection::Rename(const std::u16string& name,
                                               SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameDesignNodeRequest>(m_collector, name);
  return {};
}
