#pragma once

#include <optional>
#include <vector>

#include "host/Geometry/OgmCurve3d.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/SmartPtr.h"

/// The silhouette of a curved face in a parallel view, all in the space of the face's body.
class WNxSilhoutteEdgeHelper : public CountedObj {
 public:
  using Curves = std::vector<OgmShared<OgmCurve3d>>;

  /// The line of sight runs from `eye` to `picked`.
  WNxSilhoutteEdgeHelper(const OQxFACE& face, const OgmPoint3d& eye, const OgmPoint3d& picked)
      : m_face(face), m_eye(eye), m_picked(picked) {}

  const OQxFACE& GetFace() const { return m_face; }
  const OgmPoint3d& GetEyePoint() const { return m_eye; }
  const OgmPoint3d& GetPickPoint() const { return m_picked; }

  /// Worked out once, until `ClearCurves`.
  const Curves& GetSilhoutteCurves() const;
  void ClearCurves() { m_curves.reset(); }

 protected:
  /// By default, segments across the facets of the face.
  virtual Curves ComputeCurves() const;

 private:
  OQxFACE m_face;
  OgmPoint3d m_eye;
  OgmPoint3d m_picked;
  mutable std::optional<Curves> m_curves;
};
