#pragma once

#include "host/Scene/GJxScenePath.h"

class KQxComponentNode;
class WNxAssembly;
class WNxComponent;
class WNxComponentInstance;
class WNxInterfaceArbitrator;
class ZPxSceneDoc;
struct WNxInterfaceKey;

/// Keeps the glyphs of interfaces that a match in an assembly has used from being drawn in that assembly, while they
/// stay in its other occurrences and in the component itself. The state is a set of attributes on the scene node of the
/// component that owns the match's constraint, each aimed at one glyph through one occurrence.
namespace KQxjoinletVisibility {

/// Adds the attributes of a match, or with `remove` takes them away. True when the owner's node was found and dealt
/// with, or when modifications are switched off.
bool SetOccurrenceAttrsOnGlyphs(const ZObRef<WNxInterfaceArbitrator>& arbitrator, bool remove);
/// Adds them unless the match has them already; true when nothing was needed or they were added.
bool AddOccurrenceAttrsOnGlyphs(const ZObRef<WNxInterfaceArbitrator>& arbitrator);
/// Takes away the attributes that hide glyphs for the match. Always true.
bool RemoveOccurrenceAttrsOnGlyphs(const ZObRef<WNxInterfaceArbitrator>& arbitrator);
/// Takes away every attribute of results and used glyphs from the component's node whose glyph can still be found;
/// false when the component has no node.
bool RemoveAllOccAttrsOnGlyphs(const ZObRef<WNxComponent>& component);
/// Builds the attributes of all matches of the assembly anew. A null assembly does nothing.
void ResetAllOccurrenceAttrsOnGlyphs(const ZObRef<WNxAssembly>& assembly);

/// Hides the glyphs at the two paths for `constraint`, unless the key's interface is part of a composite one. Empty
/// paths are skipped, and so is a path that is hidden already.
void AddAttributes(KQxComponentNode& node, const ZObRefBase& constraint, const WNxInterfaceKey& key,
                   const GJxScenePath& first, const GJxScenePath& second);
/// Takes away the attributes of `constraint`, and the visibility of results at the two paths.
void RemoveAttributes(KQxComponentNode& node, const ZObRefBase& constraint, const GJxScenePath& first,
                      const GJxScenePath& second);
/// Extends `path` by the scene path of the key's occurrence and the glyph of its interface; nothing for a key that
/// names no interface.
void SetPathFromKey(const WNxInterfaceKey& key, GJxScenePath& path);

/// Whether the interface glyph at the end of `path` is used by a match in the active assembly. A path that ends at
/// anything but an interface glyph counts as used.
bool IsInterfaceDefConsumed(const GJxScenePath& path);
/// Whether the node carries the attribute of a result, and whether it carries none of the visibility of one.
void AreTargetResultsOn(const KQxComponentNode& node, bool& hasResult, bool& noResultVisibility);
/// Whether the instance's component offers any interface.
bool HasInterfaces(const ZObRef<WNxComponentInstance>& instance);
/// The node of the component of an assembly, or of the one that it edits in place; null for any other document.
ZObRef<KQxComponentNode> GetTargetComponentNode(const ZPxSceneDoc* document);

}  // namespace KQxjoinletVisibility

/// While one lives, the occurrence attributes of interface glyphs are left alone: adding, setting and removing them
/// changes no attribute stack and reports success. Guards nest: the switch stays off while any
/// of them lives, so an inner guard that ends keeps an outer one in force.
class DisableInterfaceGlyphAttrModifications {
 public:
  DisableInterfaceGlyphAttrModifications();
  DisableInterfaceGlyphAttrModifications(const DisableInterfaceGlyphAttrModifications&) = delete;
  DisableInterfaceGlyphAttrModifications& operator=(const DisableInterfaceGlyphAttrModifications&) = delete;
  ~DisableInterfaceGlyphAttrModifications();

  /// Whether some guard is alive.
  static bool DisableGlyphModifications();
};
