#pragma once

// The glyphs that show how far the geometry of an edited sketch is still free to move.

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/GJxDisplayListNode.h"

class KVxSketchNode;
class WNxGeometry2;
class WNxPlanarSketch;

/// The kinds of freedom that a glyph list shows.
enum class DOFTypes : int32_t {
  kTranslateOneWay = 0,
  kTranslateTwoWays = 1,
  kRotate = 2,
  /// The radius of an arc, or the major radius of an ellipse.
  kRadius = 3,
  kMinorRadius = 4,
  /// Along a direction, or about a point, that the solver gives.
  kSolverDirection = 5,
};

/// The list of one glyph, which remembers what it shows so that its place can follow the geometry while it is dragged.
class KVxShowDOFDisplayList : public GJxDisplayList {
  ZOB_CLASS(KVxShowDOFDisplayList, GJxDisplayList);

 public:
  explicit KVxShowDOFDisplayList(DOFTypes type = DOFTypes::kTranslateOneWay) : m_type(type) {}

  DOFTypes GetType() const { return m_type; }
  void SetType(DOFTypes type) { m_type = type; }

 private:
  DOFTypes m_type;
};

/// Holds, under the node of an edited sketch, the glyph lists of all its geometry that shows its freedom, and draws them
/// in front of the sketch. It builds them again once in each transaction that changes what the sketch node draws, and
/// goes when the sketch stops being edited or nothing is left to show. Its logical object is the sketch node.
class KVxDOFDLNode : public GJxDisplayListNode {
  ZOB_CLASS(KVxDOFDLNode, GJxDisplayListNode);

 public:
  /// Gives the node its sketch node, and makes it follow what that node draws.
  explicit KVxDOFDLNode(const ZObRef<KVxSketchNode>& sketchNode);

  /// The first child of the sketch node that is a degrees-of-freedom node. Without one, `create` makes it and adds it as
  /// a child; otherwise the answer is null.
  static ZObRef<KVxDOFDLNode> GetDOFDLNode(const ZObRef<KVxSketchNode>& sketchNode, bool create);

  ZObRef<KVxSketchNode> GetSketchNode() const { return m_sketchNode; }
  /// Whether the node follows what the sketch node draws.
  bool IsObservingSketchNode() const { return m_observing; }
  /// Builds a glyph list for each geometry of the sketch that shows its freedom, and records each in the sketch node.
  /// With none, the node destroys itself. It does nothing while glyphs are being built.
  void UpdateDLNode(const ZObRef<WNxPlanarSketch>& sketch);

  void Render(GJxRenderContext& context) override;
  bool OnEvent(const ZObEvent& event) override;
  void Erased(const ZObNotifier*) override {}

 protected:
  KVxDOFDLNode() = default;
  void OnInitialize() override;
  /// The glyph lists go with the node, and the sketch node forgets them.
  void OnTerminate() override;

 private:
  ZObRef<KVxSketchNode> m_sketchNode;
  bool m_observing = false;
  /// The transaction whose event the node last acted on.
  uint32_t m_lastTxnId = 0;
};

namespace KVxShowDOFDLUtil {

/// The marker style of the glyphs: turning, sliding one way, sliding any way.
inline constexpr uint32_t kDOFMarkerStyle = 45990;

/// Adds to `list` one glyph list for each way in which the geometry can move. False when the sketch cannot tell, the
/// list is missing or a line lacks its ends.
bool DisplayDOFInfo(const ZObRef<WNxGeometry2>& geometry, const ZObRef<GJxDisplayList>& list,
                    const ZObRef<WNxPlanarSketch>& sketch);

}  // namespace KVxShowDOFDLUtil

namespace KQxDisplayListBuilder {

/// Moves the glyph lists in `list` to where the geometry now stands; those of a solver's direction stay.
void UpdatePreviewDOFInfo(const ZObRef<GJxDisplayList>& list, const ZObRef<WNxGeometry2>& geometry);

}  // namespace KQxDisplayListBuilder
