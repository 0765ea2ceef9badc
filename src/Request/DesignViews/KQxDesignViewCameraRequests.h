#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "src/DesignViews/KQxDesignViewDisplayCfgModifier.h"

class ZPxDesignView;
class ZPxRecordReader;
class ZPxRecordWriter;

/// What the requests on the camera of a design view share: the view, and its camera, which the document adds to a view
/// that has none.
class KQxDesignViewCameraRequest : public ZPxChangeRequest {
 public:
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  KQxDesignViewCameraRequest(HBxStringResource identity, std::u16string_view name, ZObRef<ZPxDesignView> view);

  /// Null when the view has no camera and the document makes none.
  ZObRef<KQxDesignViewDisplayCfgModifier> FindCamera(ZPxSceneDoc* doc) const;
  const ZObRef<ZPxDesignView>& View() const { return m_view; }

  /// The request's own arguments, after the view.
  virtual void PutArguments(ZPxRecordWriter&) const {}
  virtual void GetArguments(ZPxRecordReader&) {}

 private:
  std::u16string_view m_name;
  ZObRef<ZPxDesignView> m_view;
};

/// Gives the camera of a view these values. Values that are not a camera are refused.
class KQxSaveDesignViewDisplayCfgRequest : public KQxDesignViewCameraRequest {
 public:
  using Data = KQxDesignViewDisplayCfgModifier::Data;

  explicit KQxSaveDesignViewDisplayCfgRequest(ZObRef<ZPxDesignView> view = {}, const Data& camera = {});

  /// The eye apart from the target, a window and an aspect that are positive and finite, and an up vector.
  static bool IsCameraValid(const OgmPoint3d& target, const OgmPoint3d& position, double width, double height,
                            double aspect, const OgmVector3d& up);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  void PutArguments(ZPxRecordWriter& writer) const override;
  void GetArguments(ZPxRecordReader& reader) override;

  Data m_camera;
};

/// Takes the camera that shows the document into the view, which then no longer saves it by itself.
class KQxSaveCurrentDesignViewCameraRequest : public KQxDesignViewCameraRequest {
 public:
  explicit KQxSaveCurrentDesignViewCameraRequest(ZObRef<ZPxDesignView> view = {});

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};

/// Says whether the view takes the camera that shows the document whenever the document is saved.
class KQxAutoSaveDesignViewCameraRequest : public KQxDesignViewCameraRequest {
 public:
  explicit KQxAutoSaveDesignViewCameraRequest(ZObRef<ZPxDesignView> view = {}, bool autoSave = false);

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  void PutArguments(ZPxRecordWriter& writer) const override;
  void GetArguments(ZPxRecordReader& reader) override;

  bool m_autoSave;
};

/// Shows the document through the camera of the view.
class KQxRestoreDesignViewCameraRequest : public KQxDesignViewCameraRequest {
 public:
  explicit KQxRestoreDesignViewCameraRequest(ZObRef<ZPxDesignView> view = {});

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};
