#pragma once

#include "host/Scene/Outlines/VYxFeatureOutline.h"

class WNxAssemblyFeature;

/// The outlines of the primitive features of an assembly feature.
class ZJxAssemblyFeatureOutline : public VYxGroupOutline {
  ZOB_CLASS(ZJxAssemblyFeatureOutline, VYxGroupOutline);

 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void Refresh(ZJxAssemblyFeatureOutline&, VYxFeatureOutlines& /*members*/) {}
    /// From the space that a primitive feature is built in to that of the assembly.
    virtual OgmMatrix3d GetParticipantTransform(const ZObRef<WNxFeature>&) { return {}; }
  };

  ZJxAssemblyFeatureOutline(Owner owner, const ZObRef<WNxAssemblyFeature>& feature);

  ZObRef<WNxAssemblyFeature> GetAssemblyFeature() const;

 private:
  void Refresh() override;
  OgmMatrix3d TransformOf(const VYxFeatureOutline& member) const override;
};
