#pragma once

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"

class WNxBrepId;

/// Gives its output the value of its first input, a state of the same kind: point, vector, curve or surface.
class WNxGeometryCopy : public WNxGeometryConstraint {
  ZOB_CLASS(WNxGeometryCopy, WNxGeometryConstraint);

 public:
  ZObRef<WNxGeometry3> GetSource() const { return Input<WNxGeometry3>(0); }

 protected:
  WNxGeometryCopy() = default;
  WNxGeometryCopy(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> source, ZObRef<WNxGeometry3> copy)
      : WNxGeometryConstraint(fragment, {source}, copy) {}

 private:
  HBxResult Define(WNxSpace space) final;
};

/// Stands for the face, edge or vertex behind geometry that a B-rep identifier computes, so that whoever asks what
/// the copy was picked on is led to that identifier.
class WNxBrepIdWrapper : public WNxGeometryCopy {
  ZOB_CLASS(WNxBrepIdWrapper, WNxGeometryCopy);

 public:
  WNxBrepIdWrapper(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> source, ZObRef<WNxGeometry3> copy)
      : WNxGeometryCopy(fragment, source, copy) {}

  /// Null when the source is gone or no identifier computes it.
  ZObRef<WNxBrepId> GetBrepId() const;

 private:
  WNxBrepIdWrapper() = default;
};

/// Geometry of a component interface, copied from what the interface was defined on.
class WNxInterfaceCopyGeometry : public WNxGeometryCopy {
  ZOB_CLASS(WNxInterfaceCopyGeometry, WNxGeometryCopy);

 public:
  WNxInterfaceCopyGeometry(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> source, const WNxInterfaceId& id,
                           ZObRef<WNxGeometry3> copy)
      : WNxGeometryCopy(fragment, source, copy), m_interfaceId(id) {}

  const WNxInterfaceId& GetInterfaceId() const { return m_interfaceId; }

 private:
  WNxInterfaceCopyGeometry() = default;

  ZObField<WNxInterfaceId> m_interfaceId;
  ZOB_FIELDS(m_interfaceId);
};
