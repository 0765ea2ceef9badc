#pragma once

// The builders of work points that take one pick.

#include "src/Request/WorkFeatures/Base/KQxCGOnePickBuilder.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointMessages.h"

class KQxCGOnePickPointBuilder : public KQxCGOnePickBuilder {
 protected:
  using KQxCGOnePickBuilder::KQxCGOnePickBuilder;

  /// In the space of the edited component; by default, the point that was picked.
  virtual std::unique_ptr<OgmEntity3d> FindPoint(const Pick& pick) const {
    return RepInEditedPart<OgmPointEnt3d>(pick);
  }

 private:
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& pick) const final { return FindPoint(pick); }
};

/// Takes a vertex of a body or of a mesh.
class VertexPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  VertexPointReqBuilder() : KQxCGOnePickPointBuilder(kVertexPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

/// Takes the midpoint of an edge of a body or of a mesh.
class EdgeMidpointPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  EdgeMidpointPointReqBuilder() : KQxCGOnePickPointBuilder(kEdgeMidpointPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

class WorkpointPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  WorkpointPointReqBuilder() : KQxCGOnePickPointBuilder(kWorkpointPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

class SketchCGPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  SketchCGPointReqBuilder() : KQxCGOnePickPointBuilder(kSketchPointPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

class Sketch3dCGPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  Sketch3dCGPointReqBuilder() : KQxCGOnePickPointBuilder(kSketch3dPointPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

/// Takes a point picked on a point cloud. Nothing is shown while picking; the package holds the picked position.
class PointCloudPointReqBuilder : public KQxCGOnePickBuilder {
 public:
  PointCloudPointReqBuilder() : KQxCGOnePickBuilder(kPointCloudPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick&) const override { return nullptr; }
  std::unique_ptr<OgmEntity3d> FindPackagePreview(const Pick& pick) const override;
};
