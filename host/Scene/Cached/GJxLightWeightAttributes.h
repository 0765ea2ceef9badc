#pragma once

#include "host/Scene/GJxSceneAttributes.h"

/// Marks the scene below its holder as shown from light-weight graphics.
class GJxLightWeightSceneAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(GJxLightWeightSceneAttr, GJxOccSpecAttribute);

 public:
  explicit GJxLightWeightSceneAttr(bool lightWeight = true) : m_lightWeight(lightWeight) { SetTransient(); }

  bool IsLightWeight() const { return m_lightWeight; }

 private:
  ZObField<bool> m_lightWeight;
  ZOB_FIELDS(m_lightWeight);
};

/// Hides, in a light-weight scene, the occurrences of its exception paths: those whose real nodes show them now.
class GJxLightWeightVisibilityAttr : public GJxSceneVisibilityAttr {
  ZOB_CLASS(GJxLightWeightVisibilityAttr, GJxSceneVisibilityAttr);

 public:
  explicit GJxLightWeightVisibilityAttr(bool visible = true) : GJxSceneVisibilityAttr(visible) { SetTransient(); }
};
