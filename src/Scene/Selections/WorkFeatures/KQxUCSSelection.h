#pragma once

#include "src/Scene/Selections/Browser/KQxFolderSelections.h"
#include "src/Scene/Selections/Sketches/KQxSketchSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

class KQxUCSProxy;
class WNxUCS;
class ZPxSelectionSet;

/// A whole user coordinate system, picked by its glyph or in the browser. It can draw the selections that define it.
class KQxUCSSelection : public VYxPartSelectionBase, public IKQxCanBeInUserFolderSelection {
  // Its type name is the message of projected cut edges, which the two have in common.
  ZPX_SELECTION(VYxPartSelectionBase, 649, kProjectCutEdgesSelectionName);

 public:
  /// Picked in the browser; the scene of the proxy's component is made if it has none.
  KQxUCSSelection(const ZObRef<VYxPartNode>& partNode, SmartPtr<KQxUCSProxy> proxy, const QLxAbsPath& browserPath);
  KQxUCSSelection(SmartPtr<KQxUCSProxy> proxy, const GJxScenePath& path, const OgmPoint3d& point);
  KQxUCSSelection(SmartPtr<KQxUCSProxy> proxy, const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path,
                  const OgmPoint3d& point);

  /// Any object that is a coordinate system will do.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// Draws the scene selections of `set` in the colour of secondary selections.
  static void DrawInput(const ZPxSelectionSet& set, GJxGraphicsContext& context, bool highlight);

  const SmartPtr<KQxUCSProxy>& GetModelProxy() const { return m_proxy; }
  ZObRef<WNxUCS> GetUCS() const;
  bool CanDrawInput() const { return m_drawInput; }
  void SetDrawInput(bool draw) { m_drawInput = draw; }
  bool CanBeInUserFolder() const override { return true; }

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  NZxPathedObject OnTarget() const override;
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;
  bool IsHealthy() const override;
  ZObVMeta* GetPatient() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the glyph, in the space of the top document; empty when the proxy has no glyph.
  BBox BoundingBox() const override;
  void SetTypes() override;
  ZObRef<WNxObject> GetSelectionObject() const override;
  /// The plane of the system's XY plane.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight);

 private:
  SmartPtr<KQxUCSProxy> m_proxy;
  bool m_drawInput = false;
};
