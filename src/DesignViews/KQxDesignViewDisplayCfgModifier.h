#pragma once

#include "host/Framework/DesignViews/ZPxDesignViewModifier.h"
#include "host/Geometry/OgmMatrix3d.h"

class HWxWorldCamera;

/// The camera of a design view. Its values stay sane: the eye is never on the target, the extent and the aspect are
/// positive and finite, and the up vector is never zero. A width and height of 0 ask for the camera to be fitted to the
/// model when the view is next applied.
class KQxDesignViewDisplayCfgModifier : public ZPxDesignViewModifier {
  ZOB_CLASS(KQxDesignViewDisplayCfgModifier, ZPxDesignViewModifier);

 public:
  struct Data {
    OgmPoint3d target;
    OgmPoint3d position;
    /// The window seen at the target, in centimetres.
    double width = 0;
    double height = 0;
    double aspect = 0;
    /// Stored, but not applied to the camera.
    double nearDistance = 0;
    double farDistance = 0;
    OgmVector3d up{0, 0, 0};
  };

  /// Not made sane.
  KQxDesignViewDisplayCfgModifier() = default;
  explicit KQxDesignViewDisplayCfgModifier(const Data& data) { SetData(data); }

  /// Stores the values made sane.
  void SetData(const Data& data);
  Data GetData() const;
  /// Hands the values to the camera.
  void GetData(HWxWorldCamera& camera) const;
  bool GetAutoSaveCamera() const { return m_autoSave; }
  void SetAutoSaveCamera(bool on) { m_autoSave = on; }
  /// Takes the values of the camera that shows the document, when one does.
  void StoreCurrentCamera();

  uint32_t Type() const override { return kDisplayConfigurationType; }
  /// Puts the camera into the view that shows the document.
  HBxResult Activate(ZPxSceneDoc& doc) override;
  /// Forgets the home view's default design view.
  HBxResult Passivate(ZPxSceneDoc& doc) override;
  void OnPreSave() override;

 private:
  void Sanitize();
  /// Makes the stored camera the document's default design view.
  void WriteHomeView(ZPxSceneDoc& doc) const;
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<bool> m_autoSave{true};
  ZObField<OgmPoint3d> m_target;
  ZObField<OgmPoint3d> m_position;
  ZObField<double> m_width;
  ZObField<double> m_height;
  ZObField<double> m_aspect;
  ZObField<double> m_near;
  ZObField<double> m_far;
  ZObField<OgmVector3d> m_up{OgmVector3d(0, 0, 0)};
  ZOB_FIELDS(m_target, m_position, m_width, m_height, m_aspect, m_near, m_far, m_up, m_autoSave);
};
