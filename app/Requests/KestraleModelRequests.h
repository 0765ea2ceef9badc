#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Parts/WNxFeature.h"

class WNxComponentInstance;
class WNxPlanarSketch;

/// "Add Feature": adds a feature to a part, with a new parameter for each dimension, and builds it. One
/// that cannot be built is refused. Its slots are the feature, its body, and then the parameters.
class VYxAddFeatureRequest : public ZPxChangeRequest {
 public:
  struct Feature {
    /// The name of its template: "Block", "Cylinder", "Cone", "Sphere", "Torus", "Hole" or "Extrusion".
    std::u16string kind;
    /// Expressions, in the order of the template.
    std::vector<std::u16string> dimensions;
    OgmPoint3d origin = {};
    OgmVector3d axis = OgmVector3d::kZAxis;
    /// A hole always cuts.
    WNxFeature::Operation operation = WNxFeature::Operation::kJoin;
    /// Null for the part's stored solid body, or for a new one.
    ZObRef<WNxBody> body = nullptr;
    /// An extrusion takes all its closed loops, and has no use for the origin and the axis.
    ZObRef<WNxPlanarSketch> sketch = nullptr;
  };

  VYxAddFeatureRequest() : VYxAddFeatureRequest(Feature{}) {}
  explicit VYxAddFeatureRequest(Feature feature);

  const ZObRef<WNxFeature>& GetFeature() const { return m_made; }

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  Feature m_feature;
  ZObRef<WNxFeature> m_made;
};

/// "Set Dimension": gives a length of the model, such as "d2", another expression, and updates the model.
class VYxSetDimensionRequest : public ZPxChangeRequest {
 public:
  explicit VYxSetDimensionRequest(std::u16string name = {}, std::u16string expression = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  std::u16string m_name;
  std::u16string m_expression;
};

/// "Place Occurrence": places the component of an open document in an assembly. Its slot is the instance.
class ZJxPlaceOccurrenceRequest : public ZPxChangeRequest {
 public:
  explicit ZJxPlaceOccurrenceRequest(ZPxSceneDoc* component = nullptr, const OgmMatrix3d& position = {});

  const ZObRef<WNxComponentInstance>& GetInstance() const { return m_made; }

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  ZPxSceneDoc* m_component;
  OgmMatrix3d m_position;
  ZObRef<WNxComponentInstance> m_made;
};

/// "Update Model": computes what is behind in a document and in the components that it places.
class ZPxUpdateModelRequest : public ZPxChangeRequest {
 public:
  ZPxUpdateModelRequest();

  HBxResult Script(ZPxSceneDoc* doc) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};
