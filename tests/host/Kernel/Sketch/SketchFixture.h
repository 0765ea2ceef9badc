/*
 * Gives sketch tests a new database holding one component, a plane in its fragment and a sketch on
 * that plane, along with a matcher for positions closer than 1e-7.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/Reopened.h"
#include "tests/Support/TestSketch.h"

/// A component with a sketch on the plane z = 5.
struct SketchModel {
  HBxResultSuspendUserMessages messages;
  // The members below build on one another, so their declaration order must stay.
  ZObDatabase database;
  ZObRef<WNxComponent> unit = ZObNew<WNxComponent>(database.MainSegment(), u"Unit");
  ZObRef<WNxFragment> fragment = unit->GetFragment();
  ZObRef<WNxPlane> plane = fragment->New<WNxPlane>(OgmPlane({0, 0, 5}, OgmVector3d::kXAxis, OgmVector3d::kYAxis));
  TestSketch sketch{plane};
};

struct SketchFixture : testing::Test, SketchModel {};

MATCHER_P(IsAt, expected, "") { return arg.distanceTo(expected) < 1e-7; }
