#pragma once

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmCurve3d.h"
#include "host/Scene/GJxExtra.h"

class HWxDrawTarget;
class WNxBody;

/// Edges to draw: exact curves, and polylines for those that have no simple form.
struct VYxWireframe {
  std::vector<std::unique_ptr<OgmCurve3d>> curves;
  std::vector<std::vector<OgmPoint3d>> polylines;
  BBox box;

  /// In the state that the target has.
  void Draw(HWxDrawTarget& target) const;
};

/// All edges of a body, for a highlight.
class VYxBodyOutline {
 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void Refresh(const VYxBodyOutline&, VYxWireframe&) {}
  };

  explicit VYxBodyOutline(const ZObRef<WNxBody>& body) : m_body(body) {}

  const ZObRef<WNxBody>& GetBody() const { return m_body; }
  /// The edges are gathered again when they are next needed.
  void Update() { m_wireframe.reset(); }
  const VYxWireframe& GetWireframe() const;
  BBox GetBox() const { return GetWireframe().box; }
  void Draw(HWxDrawTarget& target) const { GetWireframe().Draw(target); }

 private:
  ZObRef<WNxBody> m_body;
  mutable std::optional<VYxWireframe> m_wireframe;
};
