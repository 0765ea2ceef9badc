#pragma once

#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"

class KQxCommandCtx;

/// Runs a work-feature request and then brings its component up to date. Its record follows those of that request, so
/// in a replay it only does the second.
class KQxCGRequestWrapperReq : public ZPxChangeRequest {
 public:
  explicit KQxCGRequestWrapperReq(SmartPtr<KQxCGRequest> request = nullptr, const ZObRef<WNxComponent>& component = {});

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  HBxResult RunWrapped(ZPxSceneDoc* doc);
  HBxResult UpdateComponent(ZPxSceneDoc* doc) const;
  /// While the model is rolled back for an environment, computes only the feature and the sketch that it lies in.
  HBxResult UpdateInEnvironment(const ZObRef<WNxSketch3d>& sketch) const;

  SmartPtr<KQxCGRequest> m_request;
  ZObRef<WNxComponent> m_component;
  bool m_replayed = false;
  /// Taken from the request once it has run, or from the record.
  ZObRef<WNxGeometry3> m_geometry;
  bool m_editing = false;
  bool m_isWorkFeature = false;
};
