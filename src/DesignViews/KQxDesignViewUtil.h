#pragma once

#include "host/Database/ZObRef.h"
#include "src/DesignViews/KQxDesignViewDisplayCfgModifier.h"

class GJxGroupNode;
class HWxMaterial;
class OgmPlane;
class ZObDatabase;
class ZPxDesignView;

/// What other parts of the library ask of design views.
namespace KQxDesignViewUtil {

/// The database that holds the view; null without a view.
ZObDatabase* GetOwnerDatabase(const ZObRef<ZPxDesignView>& view);

/// The camera of the view; null when it has none. With a document, one that has none is given the default modifiers
/// first.
ZObRef<KQxDesignViewDisplayCfgModifier> FindDisplayCfgModifier(const ZObRef<ZPxDesignView>& view,
                                                               ZPxSceneDoc* doc = nullptr);

/// These leave the outputs as they are, and answer false, when the view has no camera.
bool GetDesignViewTargetPointAndCameraPosition(const ZObRef<ZPxDesignView>& view, OgmPoint3d& target,
                                               OgmPoint3d& position);
/// A camera stored with an empty window is fitted to `root`, or to the scene of the view's document, when a view shows
/// that document.
bool GetDesignViewCamera(const ZObRef<ZPxDesignView>& view, KQxDesignViewDisplayCfgModifier::Data& camera,
                         const ZObRef<GJxGroupNode>& root = {});

/// The section that the view of this name keeps. False, and the outputs as they are, without one.
bool GetSectionInformation(const ZPxSceneDoc* doc, std::u16string_view viewName, OgmPlane& first, OgmPlane& second,
                           int32_t& kind, HWxMaterial& material);

}  // namespace KQxDesignViewUtil
