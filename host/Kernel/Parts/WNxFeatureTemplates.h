#pragma once

#include "host/Kernel/Parts/WNxFeature.h"

/// A kind of feature that is made from lengths, in the frame of the feature's placement. Its first state is the body,
/// and the lengths follow.
class WNxPrimitiveTemplate : public WNxFeatureTemplate {
  ZOB_CLASS(WNxPrimitiveTemplate, WNxFeatureTemplate);

 public:
  static constexpr size_t kFirstLength = 1;

  struct Arguments {
    const OgmMatrix3d& frame;
    std::vector<double> lengths;
    const OQxBODY& blank;
    QFxFeatureId feature;
  };
  struct Definition {
    HBxMessageId name;
    HBxGUID guid;
    uint32_t objectType;
    size_t fewestLengths, mostLengths;
    HBxResult (*make)(const Arguments&, OQxBODY& tool);
  };

  explicit WNxPrimitiveTemplate(const Definition& definition)
      : WNxFeatureTemplate(definition.name.Text(), definition.guid), m_definition(definition) {}

  bool TakesLengths(size_t count) const {
    return count >= m_definition.fewestLengths && count <= m_definition.mostLengths;
  }

  uint32_t GetObjectType() const override { return m_definition.objectType; }
  size_t BodyState() const override { return 0; }
  HBxResult MakeTool(const WNxFeature& feature, const OQxBODY& blank, OQxBODY& tool) const override;

 private:
  Definition m_definition;
};

/// Length, width and height, along the axes of the frame from its origin.
struct WNxBlockPrimitive {
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxBlockPrimitive");
};
/// Radius and height. Like the cone, it stands on the origin.
struct WNxCylinderPrimitive {
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxCylinderPrimitive");
};
/// Base radius, top radius and height.
struct WNxConePrimitive {
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxConePrimitive");
};
/// Radius.
struct WNxSpherePrimitive {
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxSpherePrimitive");
};
/// Major and minor radius.
struct WNxTorusPrimitive {
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxTorusPrimitive");
};
/// Diameter, and depth along the frame's z axis. Without a depth it goes through all, both ways.
struct WNxHole {
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxHole");
};

/// Sweeps the profile of a planar sketch along the sketch's normal; against it for a negative distance.
class WNxExtrusion : public WNxFeatureTemplate {
  ZOB_CLASS(WNxExtrusion, WNxFeatureTemplate);

 public:
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxExtrusion");
  enum State : size_t { kOutputBody, kDistance = WNxPrimitiveTemplate::kFirstLength, kWireSet };

  WNxExtrusion();

  uint32_t GetObjectType() const override { return kObjectType; }
  size_t BodyState() const override { return kOutputBody; }
  HBxResult MakeTool(const WNxFeature& feature, const OQxBODY& blank, OQxBODY& tool) const override;

 private:
  static constexpr uint32_t kObjectType = 0x5005E00;
};

/// Brings in a body that was made elsewhere.
class WNxBase : public WNxFeatureTemplate {
  ZOB_CLASS(WNxBase, WNxFeatureTemplate);

 public:
  static constexpr HBxGUID g_guid = HBxGUID::FromName("WNxBase");
  enum State : size_t { kInputBody, kOutputBody };

  WNxBase();

  uint32_t GetObjectType() const override { return kObjectType; }
  size_t BodyState() const override { return kOutputBody; }
  HBxResult MakeTool(const WNxFeature& feature, const OQxBODY& blank, OQxBODY& tool) const override;

 private:
  static constexpr uint32_t kObjectType = 0x5005A00;
};
