#pragma once

#include "host/Database/ZObInterface.h"

class GJxScenePath;
class PJDxPassiveOccPath;
class WNxNode;
class ZPxDesignView;
class ZPxDesignViewModifier;
class ZPxRenderingStyle;
class ZPxSceneDoc;

inline constexpr HBxGUID HBxGuidForOZxDesignViewUtil = HBxGUID::FromName("OZxDesignViewUtil");

/// Says what a design view makes of a place in the scene. The framework does not know the classes of modifiers, so
/// whoever does supplies this.
class OZxDesignViewUtil : public OZxInterfaceFor<HBxGuidForOZxDesignViewUtil> {
 public:
  struct Appearance {
    /// Null when no modifier colours the place.
    ZObRef<ZPxRenderingStyle> style;
    /// The modifier only repeats what the place would have anyway.
    bool isDefault = true;
  };

  /// The modifier that decides whether the last node of the path is seen, or null.
  virtual ZObRef<ZPxDesignViewModifier> GetVisibilityModifier(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view,
                                                              const GJxScenePath& path) const = 0;
  virtual Appearance GetRenderingStyle(ZPxSceneDoc& doc, const GJxScenePath& path, const ZObRef<ZPxDesignView>& view,
                                       bool ofBody) const = 0;
  /// Whether the view shows the node in the occurrence that `occurrence` leads to; empty in a part.
  virtual bool IsEntityVisible(ZPxSceneDoc& doc, const PJDxPassiveOccPath& occurrence, const ZObRef<WNxNode>& node,
                               const ZObRef<ZPxDesignView>& view) const = 0;
  virtual bool IsSketchVisible(ZPxSceneDoc& doc, const PJDxPassiveOccPath& occurrence, const ZObRef<WNxNode>& sketch,
                               const ZObRef<ZPxDesignView>& view) const = 0;
};
