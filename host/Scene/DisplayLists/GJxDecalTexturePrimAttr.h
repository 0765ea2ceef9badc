#pragma once

#include "host/Geometry/OgmPoint2d.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

class GJxSceneNode;

/// Where a decal lies on its face and how large its picture is, as the face's decal data and the decal give it.
struct GJxDecalMappingData {
  /// The points and the direction of the face's decal data, in the parameters of the face.
  OgmPoint2d second;
  OgmVector2d direction;
  /// Of the node of the picture's sketch; the identity without one.
  OgmMatrix3d sketchMatrix;
  OgmPoint2d first;
  OgmVector2d axis{1, 0};
  /// Of the picture, in centimetres.
  double width = 0;
  double height = 0;
  /// Bent around the face, instead of projected along the sketch's normal.
  bool wrapped = false;
};

/// Draws a decal's picture on a face, as one pass of the face's `GJxMultiPassPrimAttr`. All faces of a body that show
/// one decal take the texture of the first, their lead.
class GJxDecalTexturePrimAttr : public GJxTexturePrimAttr {
 public:
  /// `texture` counts the decals of the face; `matrix` goes from the coordinates of the picture's sketch to those of
  /// the picture, 0 to 1 across it.
  GJxDecalTexturePrimAttr(int32_t texture, const OgmMatrix3d& matrix, int32_t priority = kDefaultPriority)
      : GJxTexturePrimAttr(0, texture, matrix, priority) {}

  /// The picture's node, and the occurrence that shows it when the decal comes from another document than the face.
  const ZObRef<GJxSceneNode>& GetImageNode() const { return m_image; }
  const WNxOccurrence& GetImageOccurrence() const { return m_occurrence; }
  void SetImageNode(const WNxOccurrence& occurrence, const ZObRef<GJxSceneNode>& image) {
    m_occurrence = occurrence;
    m_image = image;
  }
  const GJxDecalMappingData& GetMappingData() const { return m_mapping; }
  void SetMappingData(const GJxDecalMappingData& mapping) { m_mapping = mapping; }
  /// Whether the picture's mask colour is left out.
  bool IsTransparent() const { return m_transparent; }
  void SetIsTransparent(bool transparent) { m_transparent = transparent; }
  /// Null for the first face of its decal.
  const SmartPtr<GJxDecalTexturePrimAttr>& GetLeadAttribute() const { return m_lead; }
  void SetLeadAttribute(const SmartPtr<GJxDecalTexturePrimAttr>& lead) { m_lead = lead; }

 private:
  ZObRef<GJxSceneNode> m_image;
  WNxOccurrence m_occurrence;
  GJxDecalMappingData m_mapping;
  bool m_transparent = false;
  SmartPtr<GJxDecalTexturePrimAttr> m_lead;
};
