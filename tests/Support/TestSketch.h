#pragma once

#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Sketch/WNxSketchBuilder.h"

/// A planar sketch to draw in: `TestSketch sketch(fragment); sketch.Line({0, 0}, {4, 0}); sketch->GetConstraints();`.
class TestSketch : public WNxSketchBuilder {
 public:
  /// On a free plane of its own.
  explicit TestSketch(ZObRef<WNxFragment> fragment, const OgmPlane& plane = {})
      : TestSketch(fragment->New<WNxPlane>(plane)) {}
  explicit TestSketch(ZObRef<WNxPlane> plane) : WNxSketchBuilder(WNxPlanarSketch::CreateOn(plane)) {}

  WNxPlanarSketch* operator->() const { return &*Sketch(); }

  /// A new block definition to draw in; `Instance(block.Definition())` places it.
  struct Block : WNxSketchBuilder {
    using WNxSketchBuilder::WNxSketchBuilder;
    ZObRef<WNxSketchRigidSetDef> Definition() const { return ZObRef<WNxSketchRigidSetDef>::DynamicCast(Sketch()); }
  };
  Block NewBlock() const { return Block(Sketch()->GetFragment()->New<WNxSketchRigidSetDef>()); }
};
