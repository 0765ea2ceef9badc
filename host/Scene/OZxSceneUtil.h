#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Database/ZObRef.h"
#include "host/Geometry/BBox.h"
#include "host/Modeler/OQxENTITY.h"

inline constexpr HBxGUID HBxGuidForOZxSceneUtil = HBxGUID::FromName("OZxSceneUtil");

/// Scene questions that the host's other libraries ask of the command server about work features and components.
class OZxSceneUtil : public OZxInterfaceFor<HBxGuidForOZxSceneUtil> {
 public:
  /// Around what the node of a work plane, axis or point draws; empty for other geometry, or one without a node.
  virtual BBox GetWorkFeatureBox(const ZObRefBase& geometry) const = 0;
  /// Whether the part of the object's document is shown by a stand-in node, as it is while rolled back.
  virtual bool HasSurrogateNode(const ZObRefBase& object) const = 0;
  /// The modeller body of the stand-in's body node of that index; null when there is none.
  virtual void GetSurrogateBody(const ZObRefBase& object, uint32_t index, OQxBODY& body) const = 0;
};
