#pragma once

#include <optional>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmPoint3d.h"

class GJxDisplayList;
class KQxDimensionStateBase;
class OgmMatrix3d;
class WNxDirectedConstraint;
class WNxState;
class XLxCArrowService;
class XLxLayerStyleAbstract;
class ZObMetaType;

/// Which change of the dimension style has the drawing been asked for; the generators only pass it on.
enum class KQxDimStyleChangeType : int32_t { kNone = 0 };

/// Names the state class that one set of generators draws. One static instance per class lives until unloading.
class XLxDimStateType {
 public:
  virtual ~XLxDimStateType() = default;
  virtual const ZObMetaType& GetStateMetaType() const = 0;
};

/// Enters the generators of one state type into the drawing registry. The drawing library knows the data of its
/// dimension states but not their looks: these functions, supplied from above, fill their display lists.
class XLxDimStateGenGraphics {
 public:
  using DisplayList = ZObRef<GJxDisplayList>;
  using Points = std::vector<OgmPoint3d>;
  using Standard = void (*)(KQxDimensionStateBase* state, DisplayList displayList, const Points& points,
                            KQxDimStyleChangeType changeType);
  /// With a null display list only the point where the dimension line meets the arrowhead is asked for.
  using ArrowHead = void (*)(WNxState* state, DisplayList displayList, const OgmPoint3d& tip,
                             const OgmVector3d& direction, OgmPoint3d& attachPoint, const XLxLayerStyleAbstract* style,
                             XLxCArrowService* service, bool rotate);
  using TextBoxGraphics = void (*)(WNxState* state, DisplayList displayList, KQxDimStyleChangeType changeType,
                                   bool offsetText, int32_t, int32_t underlining);
  using TextItem = void (*)(WNxState* state, DisplayList displayList, std::u16string& text, int32_t,
                            OgmPoint3d& position, OgmVector3d& direction);
  using TextExtents = BBox (*)(WNxState* state, KQxDimStyleChangeType changeType, bool offsetText, int32_t,
                               int32_t);
  using ConstraintGlyph = void (*)(WNxDirectedConstraint* constraint, DisplayList displayList, int32_t, double,
                                   double, const OgmMatrix3d& transform);

  XLxDimStateGenGraphics(const XLxDimStateType* type, Standard generator);
  XLxDimStateGenGraphics(const XLxDimStateType* type, ArrowHead generator);
  XLxDimStateGenGraphics(const XLxDimStateType* type, TextBoxGraphics graphics, TextItem textItem,
                         TextExtents extents);
  XLxDimStateGenGraphics(const XLxDimStateType* type, ConstraintGlyph generator);

  /// The generators of a class, or of the nearest of its bases that has any; null when none has.
  static const XLxDimStateGenGraphics* For(const ZObMetaType& type);

  Standard GetStandard() const { return m_standard; }
  ArrowHead GetArrowHead() const { return m_arrowHead; }
  TextBoxGraphics GetTextBoxGraphics() const { return m_textBoxGraphics; }
  TextItem GetTextItem() const { return m_textItem; }
  TextExtents GetTextExtents() const { return m_textExtents; }
  ConstraintGlyph GetConstraintGlyph() const { return m_constraintGlyph; }

 private:
  void Register(const XLxDimStateType* type);

  Standard m_standard = nullptr;
  ArrowHead m_arrowHead = nullptr;
  TextBoxGraphics m_textBoxGraphics = nullptr;
  TextItem m_textItem = nullptr;
  TextExtents m_textExtents = nullptr;
  ConstraintGlyph m_constraintGlyph = nullptr;
};
