#pragma once

#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class KQxDVGlobalWorkGeomVisModifier;

/// Shows or hides whole kinds of objects in a design view.
class KQxWorkFeatureVisRequest : public ZPxChangeRequest {
 public:
  /// A kind is hidden while a view has a modifier for it, except `e3DCompAnnotations`, which is shown while it has.
  enum EWorkFeatureType : uint32_t {
    eBlank = 0,
    eOriginPlanes = 0x1,
    eOriginAxes = 0x2,
    eOriginPoints = 0x4,
    eUserWorkPlanes = 0x8,
    eUserWorkAxes = 0x10,
    eUserWorkPoints = 0x20,
    eSketches = 0x40,
    e3DSketches = 0x80,
    eCnstrSurfs = 0x100,
    eUCSPlanes = 0x200,
    eUCSAxes = 0x400,
    eUCSPoints = 0x800,
    eUCSTriads = 0x1000,
    e3DAnnotations = 0x2000,
    eSketchDims = 0x4000,
    e3DCompAnnotations = 0x8000,

    eAllOrigin = 0x7,
    eAllUser = 0x38,
    eAllUCS = 0x1E00,
    eAllWork = 0x1E3F,
    eAllButCnstrSurfs = 0x7EFF,
    eAll = 0xFFFF,
  };

  /// Without a view, the active one.
  explicit KQxWorkFeatureVisRequest(uint32_t kinds = eAll, bool visible = true, const ZObRef<ZPxDesignView>& view = {});

  /// As the scene shows one kind now; true for what is no single kind.
  static bool IsVisible(uint32_t kind, const ZPxSceneDoc* doc);
  /// Those of `kinds` that are visible.
  static uint32_t GetVisibleFlags(uint32_t kinds, const ZPxSceneDoc* doc);
  /// What a modifier of the kind makes it.
  static bool GetDefaultVisibility(uint32_t kind) { return kind == eBlank || kind == e3DCompAnnotations; }
  /// The first active modifier of any of the kinds, or null.
  static ZObRef<KQxDVGlobalWorkGeomVisModifier> GetModifierOfType(const ZObRef<ZPxDesignView>& view, uint32_t kinds);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override;
  void GetOtherChangedDocuments(ZPxSceneDoc* doc, std::vector<ZPxSceneDoc*>& documents) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  uint32_t m_kinds;
  bool m_visible;
  ZObRef<ZPxDesignView> m_view;
};
