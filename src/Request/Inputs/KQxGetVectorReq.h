#pragma once

#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Geometry/WNxVector3.h"

class WNxComponent;
class WNxFeature;

/// Turns a pick into a direction for another command. When it runs it leaves a vector that follows what was picked.
class KQxGetVectorReq : public ZPxChangeRequest {
 public:
  /// A straight edge; a planar, conical, spherical or toroidal face; a work plane or axis; a sketch line with ends; or,
  /// as a selection only, a planar sketch.
  static bool IsSelectionOk(const SmartPtr<ZPxSelection>& selection);
  static bool IsPathedObjectOk(const NZxPathedObject& object);
  /// Null for anything else, and without a component. `feature` is the one that is being edited, if any.
  static SmartPtr<KQxGetVectorReq> GetRequestFromSelection(const SmartPtr<ZPxSelection>& selection,
                                                           const ZObRef<WNxComponent>& component,
                                                           const ZObRef<WNxFeature>& feature = {});
  static SmartPtr<KQxGetVectorReq> GetRequestFromPathedObject(const NZxPathedObject& object,
                                                              const ZObRef<WNxComponent>& component,
                                                              const ZObRef<WNxFeature>& feature = {});

  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  /// Whether the input gives a direction.
  bool IsOk() const { return m_ok; }

  /// Of unit length, and reversed if the flag says so. A sphere has the zero vector.
  OgmVector3d GetDirection() const { return m_reverse ? -m_direction : m_direction; }
  OgmVector3d GetDirectionForPreview() const { return m_netTransform.inverse() * GetDirection(); }
  /// A point of what was picked.
  const OgmPoint3d& GetPosition() const { return m_position; }
  /// From the space of a picked face, edge or sketch line to that of the window; otherwise the identity.
  const OgmMatrix3d& GetNetTransform() const { return m_netTransform; }
  bool GetReverse() const { return m_reverse; }
  void SetReverse(bool reverse) { m_reverse = reverse; }

  /// These two are null until the request has run. A line of a sketch, and two points, give no constraint.
  const ZObRef<WNxVector3>& GetVector() const { return m_vector; }
  const ZObRef<WNxNode>& GetConstraint() const { return m_constraint; }

  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  /// What a request has made. Later records know it by these slots, as far as `registered` goes.
  struct Made {
    ZObRef<WNxVector3> vector;
    ZObRef<WNxNode> constraint;
    std::vector<ZObRefBase> registered;
  };

  explicit KQxGetVectorReq(const ZObRef<WNxComponent>& component);

  /// Takes direction and position from the input, and says whether it is usable. Each constructor ends with it.
  virtual bool Validate() = 0;
  /// The vector is null on failure.
  virtual Made MakeVector(WNxFragment& fragment) = 0;
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  /// Also clears the reverse flag. False, with nothing changed, for the zero vector.
  bool SetDirection(const OgmVector3d& direction);
  void SetPosition(const OgmPoint3d& position) { m_position = position; }
  void SetNetTransform(const OgmMatrix3d& transform) { m_netTransform = transform; }
  void SetResult(bool ok) { m_ok = ok; }
  const OgmVector3d& GetPickedDirection() const { return m_direction; }

  bool IsInAssembly() const;
  /// Where the component sees the object; empty in a part.
  WNxOccurrencePath OccurrenceOf(const NZxPathedObject& object) const;
  /// A vector that stands in the component for one of `occurrence`.
  static ZObRef<WNxVector3> NewVector(WNxFragment& fragment, const WNxOccurrencePath& occurrence,
                                      const OgmVector3d& direction);

  /// A record with the reverse flag, the arguments that `writeInput` adds, and the direction.
  HBxResult ScriptDirected(ZPxSceneDoc* doc, std::u16string_view name,
                           const std::function<HBxResult(std::u16string&)>& writeInput) const;
  HBxResult InitDirectionFromTranscript(const std::u16string& line);

 private:
  ZObRef<WNxComponent> m_component;
  OgmVector3d m_direction;
  OgmPoint3d m_position;
  OgmMatrix3d m_netTransform;
  bool m_reverse = false;
  bool m_ok = false;
  ZObRef<WNxVector3> m_vector;
  ZObRef<WNxNode> m_constraint;
};
