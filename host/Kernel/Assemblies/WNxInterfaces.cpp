#include "host/Kernel/Assemblies/WNxInterfaces.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFragment.h"

ZOB_DEFINE(WNxCompInterfaceDef);
ZOB_DEFINE(WNxInterfaceArbitrator);
ZOB_DEFINE(WNxAtomicInterfaceArbitrator);

WNxCompInterfaceDef::WNxCompInterfaceDef(ZObRef<WNxFragment> fragment, const WNxInterfaceId& id, int32_t constraintType,
                                         const OgmPoint3d& location, ZObRef<WNxGeometry3> geometry)
    : WNxNode(fragment), m_id(id), m_constraintType(constraintType), m_location(location), m_geometry(geometry) {
  if (geometry) AddDependency(ZObRef<WNxNode>(geometry)).Ignore();
  // The browser lists the interfaces of a component, and its scene gets their glyphs as it does its other entries.
  WNxBrowserUtil::MakeBrowserVisible(this);
  MarkEdited();
}

ZObRefVect<WNxCompInterfaceDef> WNxCompInterfaceDef::AllOf(const ZObRef<WNxComponent>& component) {
  return component ? component->GetFragment()->GetNodes<WNxCompInterfaceDef>() : ZObRefVect<WNxCompInterfaceDef>();
}

ZObRef<WNxCompInterfaceDef> WNxCompInterfaceDef::Find(const ZObRef<WNxComponent>& component, const WNxInterfaceId& id) {
  if (id.IsEmpty()) return nullptr;
  for (const auto& definition : AllOf(component)) {
    if (definition->GetInterfaceId() == id) return definition;
  }
  return nullptr;
}

ZObRefVect<WNxCompInterfaceDef> WNxCompInterfaceDef::GetMembers() const {
  ZObRefVect<WNxCompInterfaceDef> members;
  for (const auto& definition : AllOf(ZObRef<WNxComponent>::DynamicCast(GetOwner()))) {
    if (definition->GetCompositeDef().Get() == this) members.push_back(definition);
  }
  return members;
}

ZObRef<WNxCompInterfaceDef> WNxInterfaceKey::GetInterfaceDef() const {
  return WNxCompInterfaceDef::Find(occurrence.GetComponent(), id);
}

ZObRef<WNxCompInterfaceDef> WNxInterfaceKey::GetCompositeDef() const {
  const auto definition = GetInterfaceDef();
  return definition ? definition->GetCompositeDef() : nullptr;
}

WNxInterfaceArbitrator::WNxInterfaceArbitrator(ZObRef<WNxFragment> fragment, WNxInterfaceKey key1, WNxInterfaceKey key2)
    : WNxNode(fragment), m_key1(std::move(key1)), m_key2(std::move(key2)) {}

ZObRefVect<WNxInterfaceArbitrator> WNxInterfaceArbitrator::AllOf(const ZObRef<WNxAssembly>& assembly) {
  return assembly ? assembly->GetFragment()->GetNodes<WNxInterfaceArbitrator>() : ZObRefVect<WNxInterfaceArbitrator>();
}

WNxAtomicInterfaceArbitrator::WNxAtomicInterfaceArbitrator(ZObRef<WNxFragment> fragment, WNxInterfaceKey key1,
                                                           WNxInterfaceKey key2, ZObRef<WNxAssyConstraint> constraint)
    : WNxInterfaceArbitrator(fragment, std::move(key1), std::move(key2)), m_constraint(constraint) {
  if (constraint) AddDependency(constraint).Ignore();
}

ZObRef<WNxCompInterfaceDef> WNxCompInterfaceQuery::Find(const WNxInterfaceId& id) const {
  return WNxCompInterfaceDef::Find(WNxComponent::Of(&Database()), id);
}

bool WNxCompInterfaceQuery::GetInterfaceId(const ZObRefBase& object, WNxInterfaceId& id) const {
  const auto definition = ZObRef<WNxCompInterfaceDef>::DynamicCast(object);
  if (!definition || ZOb::DatabaseOf(definition) != &Database()) return false;
  id = definition->GetInterfaceId();
  return true;
}

ZObRefBase WNxCompInterfaceQuery::GetInterfaceObject(const WNxInterfaceId& id) const { return Find(id); }

std::u16string WNxCompInterfaceQuery::GetInterfaceName(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition ? definition->GetBrowserLabel() : std::u16string();
}

WNxGeometry::GeomEnum WNxCompInterfaceQuery::GetGeometryEnum(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  const auto geometry = definition ? definition->GetGeometry() : nullptr;
  return geometry ? geometry->GetGeometryEnum() : WNxGeometry::GeomEnum::kUnclassified;
}

bool WNxCompInterfaceQuery::IsFlipped(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition && definition->IsFlipped();
}

bool WNxCompInterfaceQuery::IsSuppressed(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition && !definition->IsUnsuppressed();
}

bool WNxCompInterfaceQuery::IsVetoed(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition && definition->IsLocked();
}

ZObRef<WNxGeometry3> WNxCompInterfaceQuery::GetGeometry(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition ? definition->GetGeometry() : nullptr;
}

size_t WNxCompInterfaceQuery::GetInterfaceCount() const {
  return WNxCompInterfaceDef::AllOf(WNxComponent::Of(&Database())).size();
}

ZObRef<WNxAssyConstraint> WNxAtomicInterfaceArbitrator::GetAssyConstraint() const { return m_constraint.Get(); }
