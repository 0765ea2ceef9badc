#pragma once

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Graph/WNxNode.h"

/// A placement, such as that of a sketch: the map from its own coordinates to those of the model.
class WNxTransform : public WNxState {
  ZOB_CLASS(WNxTransform, WNxState);

 public:
  explicit WNxTransform(ZObRef<WNxFragment> fragment, const OgmMatrix3d& matrix = {})
      : WNxState(fragment), m_matrix(matrix) {}

  const OgmMatrix3d& GetTransform() const { return m_matrix; }
  void SetTransform(const OgmMatrix3d& matrix) { m_matrix = matrix; }
  /// Back to the identity.
  void Clear() { SetTransform({}); }

 protected:
  WNxTransform() = default;

 private:
  ZObField<OgmMatrix3d> m_matrix;
  ZOB_FIELDS(m_matrix);
};
