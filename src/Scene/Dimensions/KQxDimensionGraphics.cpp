/*
 * Pairs each kind of dimension state, and the edge intersection constraint, with the functions
 * that draw it. A small type object reports the meta type of its class, and a generator object is
 * built from that object's address and the drawing functions. No code here uses the generators by
 * name, so constructing them is the whole effect.
 */
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

#include "host/Database/ZObMetaType.h"
#include "host/Drawing/Constraints/XLxEdgeIntersectionPointConstraint.h"

namespace {

using namespace KQxDimensionGraphics;

template <class State>
class StateType : public XLxDimStateType {
 public:
  // The call is static, so no state object is needed. A `State` that only inherited `_GetMeta`
  // would report its base class.
  const ZObMetaType& GetStateMetaType() const override { return State::_GetMeta(); }
};

class XLxAngDimStateGenGraphics : public StateType<XLxAngDimState> {};
class XLxArrowHeadStateGenGraphics : public StateType<XLxArrowHeadState> {};
class XLxDiamDimStateGenGraphics : public StateType<XLxDiamDimState> {};
class XLxDimBoxStateGenGraphics : public StateType<XLxDimBoxState> {};
class XLxEdgeIntPtConGenGraphics : public StateType<XLxEdgeIntersectionPointConstraint> {};
class XLxLinDimStateGenGraphics : public StateType<XLxLinDimState> {};
class XLxRadDimStateGenGraphics : public StateType<XLxRadDimState> {};
class KQxSplineLengthDimStateGenGraphics : public StateType<XLxSplineLengthDimState> {};

// Built at load, kept until unloading.
const XLxAngDimStateGenGraphics kAngDimType;
const XLxArrowHeadStateGenGraphics kArrowHeadType;
const XLxDiamDimStateGenGraphics kDiamDimType;
const XLxDimBoxStateGenGraphics kDimBoxType;
const XLxEdgeIntPtConGenGraphics kEdgeIntPtConType;
const XLxLinDimStateGenGraphics kLinDimType;
const XLxRadDimStateGenGraphics kRadDimType;
const KQxSplineLengthDimStateGenGraphics kSplineLengthDimType;

// The generators stay below the types: objects in one file are built in order of definition and
// destroyed in reverse, so each type exists before its generator and outlives it.
const XLxDimStateGenGraphics kAngDimGenerator(&kAngDimType, &GenAngDimStateGraphics);
const XLxDimStateGenGraphics kArrowHeadGenerator(&kArrowHeadType, &GenArrowHeadStateGraphics);
const XLxDimStateGenGraphics kDiamDimGenerator(&kDiamDimType, &GenDiamDimStateGraphics);
// Unlike the others, the box also supplies its text item and its extents.
const XLxDimStateGenGraphics kDimBoxGenerator(&kDimBoxType, &GenDimBoxStateGraphics, &GenDimBoxTextItem,
                                              &GetDimBoxStateExtents);
const XLxDimStateGenGraphics kEdgeIntPtConGenerator(&kEdgeIntPtConType, &GenEdgeIntPtConGraphics);
const XLxDimStateGenGraphics kLinDimGenerator(&kLinDimType, &GenLinDimStateGraphics);
const XLxDimStateGenGraphics kRadDimGenerator(&kRadDimType, &GenRadDimStateGraphics);
const XLxDimStateGenGraphics kSplineLengthDimGenerator(&kSplineLengthDimType, &GenSplineLengthDimStateGraphics);

}  // namespace
