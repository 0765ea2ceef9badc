#pragma once

#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

class WNxComponent;

/// Turns a picked point into a position for another command, and leaves a free point there when it runs. Its record has
/// no arguments, so it cannot run in a replay.
class KQxGetPointReq : public ZPxChangeRequest {
 public:
  /// A vertex, a point of a sketch, or a work point.
  static bool IsSelectionOk(const SmartPtr<ZPxSelection>& selection) {
    return bool(GetRequestFromSelection(selection));
  }
  /// Null for any other selection.
  static SmartPtr<KQxGetPointReq> GetRequestFromSelection(const SmartPtr<ZPxSelection>& selection);

  /// In the space of the component.
  const OgmPoint3d& GetPosition() const { return m_position; }
  /// From there to the space of the window.
  const OgmMatrix3d& GetNetTransform() const { return m_netTransform; }
  /// Whether there is a position.
  HBxResult GetComputeResult() const { return m_computeResult; }
  /// Null until the request has run.
  const ZObRef<WNxPoint3>& GetPoint() const { return m_point; }

  HBxResult Script(ZPxSceneDoc* doc) override;

 protected:
  KQxGetPointReq(std::u16string_view name, const ZObRef<WNxComponent>& component,
                 const std::optional<OgmPoint3d>& position);

  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  std::u16string_view m_name;
  ZObRef<WNxComponent> m_component;
  OgmPoint3d m_position;
  HBxResult m_computeResult;
  OgmMatrix3d m_netTransform;
  ZObRef<WNxPoint3> m_point;
};

/// Where a point of a planar sketch is.
class GPTPointReq : public KQxGetPointReq {
 public:
  explicit GPTPointReq(const ZObRef<WNxComponent>& part = {}, const WNxSketchOccGeom& point = {});
};

/// At a given position.
class GPTPositionReq : public KQxGetPointReq {
 public:
  explicit GPTPositionReq(const ZObRef<WNxComponent>& component = {}, const OgmPoint3d& position = {});
};
