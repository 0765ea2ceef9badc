#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxSurface.h"

class NZxPathedObject;

/// Draws a work axis between the feet of two points of the model.
class JTxWorkAxisResizeReq : public ZPxChangeRequest {
 public:
  explicit JTxWorkAxisResizeReq(const ZObRef<WNxLine3>& axis = {}, const OgmPoint3d& first = {},
                                const OgmPoint3d& second = {});

  HBxResult ValidateInputs(ZPxSceneDoc*) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  ZObRef<WNxLine3> m_axis;
  OgmPoint3d m_first;
  OgmPoint3d m_second;
};

/// Draws a work plane between two corners, which are in the plane's own coordinates and are kept as they are given.
class JTxWorkPlaneResizeReq : public ZPxChangeRequest {
 public:
  JTxWorkPlaneResizeReq();
  JTxWorkPlaneResizeReq(const NZxPathedObject& plane, const OgmPoint3d& lowerLeft, const OgmPoint3d& upperRight);

  HBxResult ValidateInputs(ZPxSceneDoc*) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc*) override;

  ZObRef<WNxPlane> m_plane;
  OgmPoint3d m_lowerLeft;
  OgmPoint3d m_upperRight;
  std::vector<uint32_t> m_path;
};
