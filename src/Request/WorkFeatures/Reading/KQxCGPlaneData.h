#pragma once

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Scene/GJxSelection.h"

class WNxComponent;

/// The definition of an offset or an angle plane, as the command that edits it needs it. The command sets the
/// component, its path and the vector; a request from `KQxCGPlaneDataReadReqFactroy` fills in the rest.
class KQxCGPlaneData {
 public:
  enum eType : int32_t { kOffset = 0, kAngle = 1 };

  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  void SetComponent(const ZObRef<WNxComponent>& component) { m_component = component; }
  const GJxScenePath& GetComponentPath() const { return m_componentPath; }
  void SetComponentPath(const GJxScenePath& path) { m_componentPath = path; }
  /// The direction of an angle plane that the flip is decided against.
  const OgmVector3d& GetWPVector() const { return m_vector; }
  void SetWPVector(const OgmVector3d& vector) { m_vector = vector; }

  eType GetType() const { return m_type; }
  void SetType(eType type) { m_type = type; }
  const ZObRef<WNxPlane>& GetWorkplaneNode() const { return m_plane; }
  void SetWorkplaneNode(const ZObRef<WNxPlane>& plane) { m_plane = plane; }
  /// The offset or the angle.
  const ZObRef<WNxReal>& GetParameter() const { return m_parameter; }
  void SetParameter(const ZObRef<WNxReal>& parameter) { m_parameter = parameter; }
  /// What the plane is measured from.
  const SmartPtr<ZPxSelection>& GetFaceSelection() const { return m_face; }
  void SetFaceSelection(SmartPtr<ZPxSelection> face) { m_face = std::move(face); }
  /// What an angle plane turns about.
  const SmartPtr<ZPxSelection>& GetLineSelection() const { return m_line; }
  void SetLineSelection(SmartPtr<ZPxSelection> line) { m_line = std::move(line); }

  // In an assembly only.

  /// The one that holds the parameter.
  const ZObRef<WNxAssyConstraint>& GetConstraint() const { return m_constraint; }
  void SetConstraint(const ZObRef<WNxAssyConstraint>& constraint) { m_constraint = constraint; }
  /// Of the constraint that holds an angle plane on its line.
  const ZObRef<WNxReal>& GetMateOffsetValue() const { return m_mateOffset; }
  void SetMateOffsetValue(const ZObRef<WNxReal>& offset) { m_mateOffset = offset; }
  const SmartPtr<GJxSelection>& GetRefVectorSelection() const { return m_refVector; }
  void SetRefVectorSelection(SmartPtr<GJxSelection> vector) { m_refVector = std::move(vector); }
  bool IsFlipped() const { return m_flipped; }
  void SetFlipped(bool flipped) { m_flipped = flipped; }

  /// The directions of an angle constraint. Without a reference vector, the third is that of the line.
  SmartPtr<GJxSelection> Get1stSelection() const { return DirectionOfOperand(0); }
  SmartPtr<GJxSelection> Get2ndSelection() const { return DirectionOfOperand(1); }
  SmartPtr<GJxSelection> Get3rdSelection() const;
  /// Of what an operand was picked on; null in an occurrence that is suppressed or unresolved.
  SmartPtr<GJxSelection> MakeSelection(const ZObRef<WNxGeometry3>& geometry) const;
  /// Whether the selection is the normal of the plane itself.
  bool IsInputWorkplaneSel(const SmartPtr<GJxSelection>& selection) const;
  /// Works out what `SetFlipped` is to be given.
  bool QueryFlippedFlag() const;

 private:
  SmartPtr<GJxSelection> DirectionOfOperand(size_t index) const;

  ZObRef<WNxComponent> m_component;
  GJxScenePath m_componentPath;
  OgmVector3d m_vector;
  eType m_type = kOffset;
  ZObRef<WNxPlane> m_plane;
  ZObRef<WNxReal> m_parameter;
  SmartPtr<ZPxSelection> m_face;
  SmartPtr<ZPxSelection> m_line;
  ZObRef<WNxAssyConstraint> m_constraint;
  ZObRef<WNxReal> m_mateOffset;
  SmartPtr<GJxSelection> m_refVector;
  bool m_flipped = false;
};
