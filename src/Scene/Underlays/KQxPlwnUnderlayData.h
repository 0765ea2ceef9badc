/*
 * Carries the input of an underlay command from where it is picked or typed to where it is used.
 * Each setter replaces its own value and touches no other, so they can be called in any order;
 * `SetData` alone replaces three at once. Objects of the database are held through `ZObRef` and
 * selections through `SmartPtr`. What was not set keeps the starting value given with the members.
 */
#pragma once

#include <string>

#include "host/Database/ZObRef.h"
#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Geometry/OgmMatrix3d.h"

// Declarations are enough here, as the class holds only references to these types.
class KQxComponentNode;
class WNxComponent;
class WNxFeature;
class WNxPlwnUnderlayGenerator;
class WNxPlwnUnderlayPlacement;

/// What a command collects for placing or editing an underlay. Nothing is checked or converted here: the offsets and
/// the angle stay the texts that were typed. Copies hold their own count on each selection.
class KQxPlwnUnderlayData {
 public:
  /// Its values are the command's own.
  enum class BodyAction : int32_t {};

  /// Leaves everything else as it is.
  void SetData(std::u16string path, const OgmMatrix3d& transform, ZObRef<WNxPlwnUnderlayGenerator> generator) {
    m_path = std::move(path);
    m_transform = transform;
    m_generator = generator;
  }

  // The reference shows later changes: after `SetPath` or `SetData` it reads the new path. A
  // caller that needs the old one must copy it.
  const std::u16string& GetPath() const { return m_path; }
  void SetPath(std::u16string path) { m_path = std::move(path); }
  const OgmMatrix3d& GetTransform() const { return m_transform; }
  void SetTransform(const OgmMatrix3d& transform) { m_transform = transform; }
  const ZObRef<WNxPlwnUnderlayGenerator>& GetPlwnUnderlayGenerator() const { return m_generator; }
  void SetPlwnUnderlayGenerator(ZObRef<WNxPlwnUnderlayGenerator> generator) { m_generator = generator; }
  const ZObRef<WNxPlwnUnderlayPlacement>& GetPlwnUnderlayPlacement() const { return m_placement; }
  void SetPlwnUnderlayPlacement(ZObRef<WNxPlwnUnderlayPlacement> placement) { m_placement = placement; }

  // Returned by value, so the caller's own count keeps the selection alive even if the setter
  // replaces it here meanwhile.
  SmartPtr<ZPxSelection> GetBasePlaneSel() const { return m_basePlaneSel; }
  void SetBasePlaneSel(SmartPtr<ZPxSelection> selection) { m_basePlaneSel = std::move(selection); }
  SmartPtr<ZPxSelection> GetOriginSel() const { return m_originSel; }
  void SetOriginSel(SmartPtr<ZPxSelection> selection) { m_originSel = std::move(selection); }
  SmartPtr<ZPxSelection> GetLocateSel() const { return m_locateSel; }
  void SetLocateSel(SmartPtr<ZPxSelection> selection) { m_locateSel = std::move(selection); }

  // The text as it was typed, which need not be a number; whoever uses it must evaluate it and
  // deal with failure.
  std::u16string GetMoveX() const { return m_moveX; }
  void SetMoveX(std::u16string expression) { m_moveX = std::move(expression); }
  std::u16string GetMoveY() const { return m_moveY; }
  void SetMoveY(std::u16string expression) { m_moveY = std::move(expression); }
  std::u16string GetRotateAngle() const { return m_rotateAngle; }
  void SetRotateAngle(std::u16string expression) { m_rotateAngle = std::move(expression); }

  const ZObRef<KQxComponentNode>& GetComponentNode() const { return m_componentNode; }
  void SetComponentNode(ZObRef<KQxComponentNode> node) { m_componentNode = node; }
  ZObRef<WNxComponent> GetContainingComp() const { return m_containingComp; }
  void SetContainingComp(ZObRef<WNxComponent> component) { m_containingComp = component; }

  /// Opposite corners of the crop.
  const OgmPoint3d& GetCropRegionDiagonalFirstPt() const { return m_cropFirstPt; }
  // Neither corner has to be the smaller one, and nothing is sorted here.
  // `KQxPlwnCropBoundary::Build` accepts such a pair in either order.
  void SetCropRegionDiagonalFirstPt(const OgmPoint3d& point) { m_cropFirstPt = point; }
  const OgmPoint3d& GetCropRegionDiagonalSecPt() const { return m_cropSecPt; }
  void SetCropRegionDiagonalSecPt(const OgmPoint3d& point) { m_cropSecPt = point; }

  const ZObRef<WNxFeature> GetRolledToFeature() const { return m_rolledToFeature; }
  void SetRolledToFeature(ZObRef<WNxFeature> feature) { m_rolledToFeature = feature; }
  BodyAction GetBodyAction() const { return m_bodyAction; }
  void SetBodyAction(BodyAction action) { m_bodyAction = action; }

 private:
  std::u16string m_path;
  OgmMatrix3d m_transform;
  ZObRef<WNxPlwnUnderlayGenerator> m_generator;
  ZObRef<WNxPlwnUnderlayPlacement> m_placement;
  SmartPtr<ZPxSelection> m_basePlaneSel, m_originSel, m_locateSel;
  // Start as a written zero rather than an empty text, so that input left untouched still reads as
  // an expression for no offset and no rotation.
  std::u16string m_moveX = u"0.0", m_moveY = u"0.0", m_rotateAngle = u"0.0";
  ZObRef<KQxComponentNode> m_componentNode;
  ZObRef<WNxComponent> m_containingComp;
  // Both start at the same point, which spans no area; for such a pair
  // `KQxPlwnCropBoundary::Build` returns nothing.
  OgmPoint3d m_cropFirstPt, m_cropSecPt;
  ZObRef<WNxFeature> m_rolledToFeature;
  // The braces matter: an enumeration member without them would start with an indeterminate value.
  // The type names no values, so this is simply zero.
  BodyAction m_bodyAction{};
};
