#include "host/Kernel/Imported/JQxCollector.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Modeler/ZObShapeEntityWrapper.h"
#include "host/Modeler/oqxTopology.h"

ZOB_DEFINE(JQxRef);
ZOB_DEFINE(JQxCollector);

JQxRef::JQxRef(ZObRef<JQxCollector> collector, const OQxBODY& body)
    : m_collector(collector), m_body(ZObNew<ZObShapeEntityWrapper>(Segment(), body, collector->GetNodeId())) {}

OQxBODY JQxRef::GetBody() const { return m_body ? m_body->GetEntity() : OQxBODY(); }

JQxRef::EGeometryType JQxRef::GetGeometryType() const {
  const OQxBODY body = GetBody();
  if (oqx::is_SolidBody(body)) return EGeometryType::kSolid;
  if (!oqx::get_all_faces(body).empty()) return EGeometryType::kSurface;
  return oqx::get_all_edges(body).empty() ? EGeometryType::kPoint : EGeometryType::kWire;
}

JQxCollector::JQxCollector(ZObRef<WNxFragment> fragment, std::u16string name, ZObRef<JQxCollector> parent)
    : WNxState(fragment) {
  if (parent) AddDependency(parent).Ignore();  // A new node closes no cycle.
  SetBrowserLabel(std::move(name));
  WNxBrowserUtil::MakeBrowserVisible(this);
  if (parent) WNxBrowserUtil::NestBrowserNode(parent, this);
  MarkEdited();
}

ZObRef<JQxCollector> JQxCollector::GetParent() const {
  return WNxFragment::GetImmediateKindOfPredecessor<JQxCollector>(this);
}

std::vector<OQxBODY> JQxCollector::BodiesOf(JQxRef::EGeometryType type) const {
  std::vector<OQxBODY> bodies;
  for (const auto& ref : m_refs) {
    if (ref->GetGeometryType() == type) bodies.push_back(ref->GetBody());
  }
  return bodies;
}

std::vector<OQxBODY> JQxCollector::GetAllGeometries() const {
  std::vector<OQxBODY> bodies;
  for (const auto& ref : m_refs) bodies.push_back(ref->GetBody());
  return bodies;
}

std::vector<OQxBODY> JQxCollector::GetAllSickGeometries() const {
  std::vector<OQxBODY> bodies;
  for (const auto& ref : m_refs) {
    if (ref->IsSick()) bodies.push_back(ref->GetBody());
  }
  return bodies;
}

ZObRef<JQxRef> JQxCollector::AddBody(const OQxBODY& body) {
  const auto ref = ZObNew<JQxRef>(Segment(), this, body);
  const JQxCollectorChangeEvent added(this, kAdded, {ref});
  const ZObNotifyOf beforeAndAfter(added);
  m_refs.push_back(ref);
  return ref;
}

void JQxCollector::RemoveBody(ZObRef<JQxRef> ref) {
  const JQxCollectorChangeEvent removed(this, kRemoved, {ref});
  const ZObNotifyOf beforeAndAfter(removed);
  if (m_refs.Remove(ref)) ZOb::Delete(ref);
}

void JQxCollector::MarkSick(ZObRef<JQxRef> ref) {
  ref->m_sick = true;
  NotifyOf(JQxCollectorChangeEvent(this, kTurnedSick, {ref}), kAllEvents);
}

void JQxCollector::SetCollectorFlag(EFlag flag, bool on) {
  m_collectorFlags = on ? m_collectorFlags | flag : m_collectorFlags & ~flag;
  NotifyOf(ZObEvent(this, kLookChanged), kAllEvents);
}

void JQxCollector::SetColor(EFlag flag, std::u16string appearance) {
  m_colors.Set(flag, std::move(appearance));
  SetCollectorFlag(flag, true);
}

namespace QFxFFColorUtil {

constexpr OQxAttribute<std::u16string> kForeignColor{u"ForeignColor"};

std::optional<std::u16string> GetFFColorData(const OQxENTITY& entity) { return kForeignColor.Get(entity); }

void SetFFColorData(const OQxENTITY& entity, std::u16string_view appearance) {
  kForeignColor.Set(entity, std::u16string(appearance));
}

}  // namespace QFxFFColorUtil
