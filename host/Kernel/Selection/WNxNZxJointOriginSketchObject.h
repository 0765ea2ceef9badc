#pragma once

#include "host/Kernel/Selection/WNxNZxJointOriginObject.h"
#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"

/// A joint origin on the geometry of a sketch or, with an empty path, on a work feature.
class WNxNZxJointOriginSketchObject : public WNxNZxSketchOccPathObject, public WNxNZxJointOriginObjectBase {
 public:
  WNxNZxJointOriginSketchObject() : WNxNZxJointOriginObjectBase({}) {}
  WNxNZxJointOriginSketchObject(const ZObRef<WNxObject>& object, WNxSketchOccPath path, NZx::ObjectTypeEnum type,
                                WNxJointOriginData data)
      : WNxNZxSketchOccPathObject(object, std::move(path), type), WNxNZxJointOriginObjectBase(std::move(data)) {}

  void Exchange(ZObStream& stream) override;

 private:
  bool HasSameDetails(const NZxObject& other) const override;
};
