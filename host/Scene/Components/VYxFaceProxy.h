#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Modeler/QFxName.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

/// Tells which features made the face or edge of a display entity.
class VYxFaceProxy : public GJxDLModelProxy {
 public:
  explicit VYxFaceProxy(std::vector<QFxFeatureId> featureIds) : m_featureIds(std::move(featureIds)) {}

  const std::vector<QFxFeatureId>& GetFeatureIds() const { return m_featureIds; }
  /// For a body that an assembly has changed, the way from that assembly to the part it was made from.
  const WNxPassiveOccPath& GetRelativePath() const { return m_relativePath; }
  void SetRelativePath(WNxPassiveOccPath path) { m_relativePath = std::move(path); }
  /// Which of the bodies of a multi-body node; else 0.
  uint32_t GetBodyId() const { return m_bodyId; }
  void SetBodyId(uint32_t id) { m_bodyId = id; }

 private:
  std::vector<QFxFeatureId> m_featureIds;
  WNxPassiveOccPath m_relativePath;
  uint32_t m_bodyId = 0;
};

/// The proxy of a face that has an axis.
class VYxSimpleFaceProxy : public VYxFaceProxy {
 public:
  VYxSimpleFaceProxy(std::vector<QFxFeatureId> featureIds, const OQxAxis& axis)
      : VYxFaceProxy(std::move(featureIds)), m_axis(axis) {}

  const OgmPoint3d& GetPoint() const { return m_axis.point; }
  const OgmVector3d& GetNormal() const { return m_axis.direction; }

 private:
  OQxAxis m_axis;
};
