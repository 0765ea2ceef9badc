#pragma once

#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

/// Names an object of a sketch as one occurrence of its block shows it.
class WNxNZxSketchOccPathObject : public WNxNZxObject {
 public:
  WNxNZxSketchOccPathObject() = default;
  WNxNZxSketchOccPathObject(const ZObRef<WNxObject>& object, WNxSketchOccPath path, NZx::ObjectTypeEnum type)
      : WNxNZxObject(object, type), m_path(std::move(path)) {}
  /// Under the geometry's own type code.
  explicit WNxNZxSketchOccPathObject(const WNxSketchOccGeom& geometry)
      : WNxNZxObject(geometry.GetGeometry()), m_path(geometry.GetSketchOccPath()) {}

  const WNxSketchOccPath& GetSketchOccPath() const { return m_path; }
  /// Without geometry for an object of another kind, such as a text.
  WNxSketchOccGeom GetSketchOccGeom() const { return {m_path, ZObRef<WNxGeometry2>::DynamicCast(ObjectRef())}; }

  void Exchange(ZObStream& stream) override;

 protected:
  bool HasSameDetails(const NZxObject& other) const override;

 private:
  WNxSketchOccPath m_path;
};
