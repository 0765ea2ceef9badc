#pragma once

#include <gmock/gmock.h>

#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A part with an empty planar sketch on its XY plane, and an empty 3-D sketch.
struct SketchedPart : testing::Test {
  ZObRef<WNxPoint3> Point(double x, double y, double z) const { return space->Add<WNxPoint3>(OgmPoint3d(x, y, z)); }

  TestPart part;
  ZObRef<GJxGroupNode> root = part->GetSceneRoot();
  TestSketch sketch{part.XYPlane()};
  ZObRef<WNxSketch3d> space = KQxUtil::Create3DSketch(part.Part());
};

MATCHER_P(IsAt, expected, "") { return arg.distanceTo(expected) < 1e-6; }
