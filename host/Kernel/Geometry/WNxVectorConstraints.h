#pragma once

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Parameters/WNxScalar.h"

/// The direction of a line, against it while `reversed` is there and true.
class WNxLineVectorId : public WNxVectorConstraint {
  ZOB_CLASS(WNxLineVectorId, WNxVectorConstraint);

 public:
  WNxLineVectorId(ZObRef<WNxFragment> fragment, ZObRef<WNxLine3> line, ZObRef<WNxVector3> vector,
                  ZObRef<WNxBool> reversed = nullptr)
      : WNxVectorConstraint(fragment, {line, reversed}, vector) {}

  ZObRef<WNxLine3> GetRefLine() const { return Input<WNxLine3>(0); }
  ZObRef<WNxBool> GetReversed() const { return Input<WNxBool>(1); }

 private:
  WNxLineVectorId() = default;
  OgmVector3d Solve() const override;
};

/// The same for the copy that an assembly holds of a line in one of its occurrences.
class WNxLineToVectorAdapter : public WNxVectorConstraint {
  ZOB_CLASS(WNxLineToVectorAdapter, WNxVectorConstraint);

 public:
  WNxLineToVectorAdapter(ZObRef<WNxFragment> fragment, ZObRef<WNxLine3> line, ZObRef<WNxVector3> vector,
                         ZObRef<WNxBool> reversed = nullptr)
      : WNxVectorConstraint(fragment, {line, reversed}, vector) {}

  ZObRef<WNxLine3> GetRefLine() const { return Input<WNxLine3>(0); }
  ZObRef<WNxBool> GetReversed() const { return Input<WNxBool>(1); }

 private:
  WNxLineToVectorAdapter() = default;
  OgmVector3d Solve() const override;
};

/// The normal of a plane, as an assembly constraint or a joint refers to it.
class WNxPlaneVectorId : public WNxVectorConstraint {
  ZOB_CLASS(WNxPlaneVectorId, WNxVectorConstraint);

 public:
  WNxPlaneVectorId(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> plane, bool flipped, ZObRef<WNxVector3> vector)
      : WNxVectorConstraint(fragment, {plane}, vector), m_flipped(flipped) {}

  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(0); }
  bool GetFlipped() const { return m_flipped; }

 private:
  WNxPlaneVectorId() = default;
  OgmVector3d Solve() const override;

  ZObField<bool> m_flipped;
  ZOB_FIELDS(m_flipped);
};

/// The normal of a plane, as the direction of a feature.
class WNxPlaneToVectorAdapter : public WNxVectorConstraint {
  ZOB_CLASS(WNxPlaneToVectorAdapter, WNxVectorConstraint);

 public:
  WNxPlaneToVectorAdapter(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> plane, bool flipped, ZObRef<WNxVector3> vector)
      : WNxVectorConstraint(fragment, {plane}, vector), m_flipped(flipped) {}

  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(0); }
  ZObRef<WNxPlane> GetPlane() const { return GetRefPlane(); }
  bool GetFlipped() const { return m_flipped; }

 private:
  WNxPlaneToVectorAdapter() = default;
  OgmVector3d Solve() const override;

  ZObField<bool> m_flipped;
  ZOB_FIELDS(m_flipped);
};
