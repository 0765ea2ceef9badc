#include "app/Documents/KestraleModelDoc.h"

#include "host/Browser/Model/VYxModelEntries.h"
#include "host/Browser/Model/VYxPartEntry.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "src/Main/Properties/KQxDTParamUtil.h"

namespace {

struct OriginAxis {
  OgmVector3d direction;
  HBxMessageId axisLabel;
  HBxMessageId planeLabel;
};

constexpr OriginAxis kOriginAxes[] = {{OgmVector3d::kXAxis, kXAxisLabel, kYZPlaneLabel},
                                      {OgmVector3d::kYAxis, kYAxisLabel, kXZPlaneLabel},
                                      {OgmVector3d::kZAxis, kZAxisLabel, kXYPlaneLabel}};

template <class Geometry>
Geometry& AddBaseGeometry(WNxFragment& fragment, HBxMessageId label, const auto& value) {
  Geometry& geometry = *fragment.New<Geometry>(value);
  geometry.MarkAsBaseGeometry();
  geometry.SetAutoResizable(!std::is_same_v<Geometry, WNxPoint3>);
  geometry.SetInvisible();
  geometry.SetBrowserLabel(label.Text());
  return geometry;
}

// TODO(KQxOriginUtil::AddOriginNodes): let it make the origin, with its scene nodes.
void AddOrigin(WNxFragment& fragment, QLxEntry& folder) {
  fragment.MarkLastNode();
  const OgmPoint3d origin;
  for (const auto& axis : kOriginAxes) {
    AddBaseGeometry<WNxPlane>(fragment, axis.planeLabel, OgmPlane(origin, axis.direction)).MarkAsWorkPlane();
  }
  for (const auto& axis : kOriginAxes) {
    const OgmLineSeg3d segment(origin - axis.direction, origin + axis.direction);
    AddBaseGeometry<WNxLine3>(fragment, axis.axisLabel, segment).MarkAsWorkAxis();
  }
  AddBaseGeometry<WNxPoint3>(fragment, kCenterPointLabel, origin).MarkAsWorkPoint();

  for (const auto& node : fragment.GetNodesAddedAfterLastMark()) {
    const ZObRef<QLxEntry> entry = QLxDocManager::Of(ZOb::DatabaseOf(node))->GetEntryOf(node);
    entry->DissolveIntoParents();
    folder.AddChild(entry);
  }
}

}  // namespace

ZObRefVect<PJDxRep> KestraleModelDoc::Reps() const {
  ZObRefVect<PJDxRep> reps;
  for (const auto& database : Databases()) {
    if (const auto rep = database->Root<PJDxRep>()) reps.push_back(rep);
  }
  return reps;
}

ZObRef<PJDxRep> KestraleModelDoc::AddRep(std::u16string name) {
  const ZObRefVect<PJDxRep> reps = Reps();
  ZObDatabase& database = reps.empty() ? *GetZObDb() : AddDatabase();
  const uint32_t id = reps.empty() ? PJDxRep::kPrimaryRepId : reps.back()->RepID() + 1;
  const ZObRef<PJDxRep> rep = PJDxRep::Install(database, id, std::move(name));
  const ZObRef<WNxComponent> component = MakeComponent(database.MainSegment());
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  const auto root = VYxPartEntry::Create(component, part ? QLxEntryKind::kPart : QLxEntryKind::kAssembly);
  AddOrigin(*component->GetFragment(), *VYxCreateOriginFolder(root));
  if (part) ZObNew<VYxBodiesFolderEntry>(root->Segment(), part, root);
  return rep;
}

HBxResult KestraleModelDoc::OnNewDocument() {
  HBX_TRY(ZPxSceneDoc::OnNewDocument());
  AddRep(PJDxRep::LocalizedPrimaryRepName());
  return {};
}

HBxResult KestraleModelDoc::OnDocumentReady() {
  KQxDTParamUtil::CreateDocObservers(this);
  return ZPxSceneDoc::OnDocumentReady();
}
