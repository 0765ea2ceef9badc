#pragma once

#include "host/Scene/GJxSelection.h"

class WNxAssyConstraint;
class WNxComponent;
class WNxPlane;
class WNxReal;

/// How an existing work plane is defined, for the dialog that edits it. Copies share the selections.
class KQxCGPlaneData {
 public:
  enum class eType : int32_t { kOffset = 0, kAngle = 1 };

  virtual ~KQxCGPlaneData() = default;

  eType GetType() const { return m_type; }
  void SetType(eType type) { m_type = type; }
  bool IsFlipped() const { return m_flipped; }
  void SetFlipped(bool flipped) { m_flipped = flipped; }
  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  void SetComponent(const ZObRef<WNxComponent>& value) { m_component = value; }
  /// The offset or the angle.
  const ZObRef<WNxReal>& GetParameter() const { return m_parameter; }
  void SetParameter(const ZObRef<WNxReal>& value) { m_parameter = value; }
  const ZObRef<WNxReal>& GetMateOffsetValue() const { return m_mateOffsetValue; }
  void SetMateOffsetValue(const ZObRef<WNxReal>& value) { m_mateOffsetValue = value; }
  const GJxScenePath& GetComponentPath() const { return m_componentPath; }
  void SetComponentPath(const GJxScenePath& value) { m_componentPath = value; }
  /// What defines the plane in an assembly.
  const ZObRef<WNxAssyConstraint>& GetConstraint() const { return m_constraint; }
  void SetConstraint(const ZObRef<WNxAssyConstraint>& value) { m_constraint = value; }
  /// The face or plane that it is taken from, and the line that it turns about.
  const SmartPtr<ZPxSelection>& GetFaceSelection() const { return m_faceSelection; }
  void SetFaceSelection(const SmartPtr<ZPxSelection>& value) { m_faceSelection = value; }
  const SmartPtr<ZPxSelection>& GetLineSelection() const { return m_lineSelection; }
  void SetLineSelection(const SmartPtr<ZPxSelection>& value) { m_lineSelection = value; }
  const SmartPtr<GJxSelection>& GetRefVectorSelection() const { return m_refVectorSelection; }
  void SetRefVectorSelection(const SmartPtr<GJxSelection>& value) { m_refVectorSelection = value; }
  const OgmVector3d& GetWPVector() const { return m_wpVector; }
  void SetWPVector(const OgmVector3d& value) { m_wpVector = value; }
  /// The plane that is edited.
  const ZObRef<WNxPlane>& GetWorkplaneNode() const { return m_workplaneNode; }
  void SetWorkplaneNode(const ZObRef<WNxPlane>& value) { m_workplaneNode = value; }

 private:
  eType m_type = eType::kOffset;
  bool m_flipped = false;
  ZObRef<WNxComponent> m_component;
  ZObRef<WNxReal> m_parameter;
  ZObRef<WNxReal> m_mateOffsetValue;
  GJxScenePath m_componentPath;
  ZObRef<WNxAssyConstraint> m_constraint;
  SmartPtr<ZPxSelection> m_faceSelection;
  SmartPtr<ZPxSelection> m_lineSelection;
  SmartPtr<GJxSelection> m_refVectorSelection;
  OgmVector3d m_wpVector;
  ZObRef<WNxPlane> m_workplaneNode;
};
