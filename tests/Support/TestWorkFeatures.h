#pragma once

#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkAxisRequests.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkPlaneRequests.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkPointRequests.h"
#include "tests/Support/TestPart.h"

// Work features for a test to start from. Each is one undoable step, which is not recorded.

inline void RunUnrecorded(const TestDocument& doc, ZPxChangeRequest& request) {
  const ZPxSuspendTranscriptWrites unrecorded;
  EXPECT_OK(doc.Run(request));
}

/// `base` is a work plane, or a body and its face.
ZObRef<WNxPlane> AddOffsetPlane(const TestPart& part, std::u16string offset, const auto&... base) {
  JTxOffsetPlane request(part.Part(), std::move(offset));
  request.SetInputPlane(base...);
  RunUnrecorded(part, request);
  return request.GetPlane();
}

inline ZObRef<WNxPlane> AddFixedPlane(const TestModel& model, const OgmPlane& plane) {
  JTxFixedPlaneReq request(model.Component(), plane.pointOnPlane(), plane.uAxis(), plane.vAxis());
  RunUnrecorded(model, request);
  return request.GetPlane();
}

inline ZObRef<WNxLine3> AddFixedAxis(const TestModel& model, const OgmPoint3d& point, const OgmVector3d& direction) {
  JTxFixedAxisReq request(model.Component(), point, direction);
  RunUnrecorded(model, request);
  return request.GetAxis();
}

inline ZObRef<WNxPoint3> AddFixedPoint(const TestModel& model, const OgmPoint3d& position) {
  JTxFixedPointReq request(model.Component(), position);
  RunUnrecorded(model, request);
  return request.GetPoint();
}

/// Around what is drawn of a work feature, in the coordinates of its component.
inline BBox DrawnBox(const ZObRefBase& feature) {
  const auto node = SceneOf<KQxWorkGeometryNode>(feature);
  return node ? node->BoxInComponent() : BBox();
}
