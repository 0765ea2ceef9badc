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

/// The database of the view's document; null without a view or a document.
ZObDatabase* GetOwnerDatabase(const ZObRef<ZPxDesignView>& view);

/// The transient view, never offered to the user, in which a command shows only what it works on. The active one is
/// used again, and `created` is then false; a new one is neither added nor applied.
ZObRef<ZPxDesignView> GetOrCreateSystemDesignView(ZPxSceneDoc* doc, bool* created = nullptr);
/// The system view with every placed component hidden, unless `keepVisibility`.
ZObRef<ZPxDesignView> CreateSystemVisibilityDV(ZPxSceneDoc* doc, bool* created, bool keepVisibility);
/// With every component placed at the top of an assembly hidden; null outside an assembly.
ZObRef<ZPxDesignView> CreateSystemVisiblityDVForAllComponents(ZPxSceneDoc* doc, bool* created);
/// With every occurrence of a part hidden.
ZObRef<ZPxDesignView> CreateSystemVisiblityDVForAllParts(ZPxSceneDoc* doc, bool* created);
bool IsSystemDesignView(std::u16string_view name);
/// Whether the name ends in ".default" after some other text.
bool IsDefaultDVName(std::u16string_view name);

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
