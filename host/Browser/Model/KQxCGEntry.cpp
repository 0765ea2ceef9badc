/*
 * Chooses the entry for a geometry node: none for base geometry, a general feature entry for what
 * is not work geometry, and otherwise a KQxCGEntry typed as plane, axis or point.
 */
#include "host/Browser/Model/KQxCGEntry.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"

ZOB_DEFINE(KQxCGEntry);

namespace {

const QLxFixedEntryType workGeometryType(u"WorkGeometry", {.kind = QLxEntryKind::kWorkGeometry, .renameable = true});

ZObRef<VYxEntryBase> MakeEntry(ZObSegment& segment, const ZObRef<WNxNode>& node) {
  using Type = KQxCGEntry::ECGType;
  const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node);
  // A null answer is final: CreateEntry returns it and does not go on to the factory of a base
  // class.
  if (geometry->IsBaseGeometry()) return {};
  if (!geometry->IsWorkGeometry()) return ZObNew<VYxFeatureEntry>(segment, node);
  // Whatever is neither plane nor line becomes a point. The origin types are not chosen here.
  const Type type = geometry->IsWorkPlane()  ? Type::kWorkPlane
                    : geometry->IsWorkLine() ? Type::kWorkAxis
                                             : Type::kWorkPoint;
  return ZObNew<KQxCGEntry>(segment, node, type);
}

const VYxEntryFactory factory(WNxGeometry3::_GetMeta(), MakeEntry);

}  // namespace

const QLxFixedEntryType& KQxCGEntry::GetCGEntryType() { return workGeometryType; }

KQxCGEntry::KQxCGEntry(const ZObRef<WNxNode>& geometry, ECGType type, const ZObRef<QLxEntry>& parent)
    : VYxEntryBase(GetCGEntryType(), geometry, parent), m_type(type) {}
