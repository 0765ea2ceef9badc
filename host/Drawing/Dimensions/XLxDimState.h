#pragma once

#include "host/Drawing/Dimensions/XLxDimBoxState.h"
#include "host/Drawing/Dimensions/XLxDimStateGenGraphics.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmNurbCurve3d.h"

/// The ends of a dimension line.
class XLxArrowHeadState : public WNxState {
  ZOB_CLASS(XLxArrowHeadState, WNxState);

 public:
  explicit XLxArrowHeadState(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

  /// The length of the arrowhead along the line, and its width across it.
  double GetXScale() const { return m_xScale; }
  void SetXScale(double value) { m_xScale = value; }
  double GetYScale() const { return m_yScale; }
  void SetYScale(double value) { m_yScale = value; }

  /// Draws the arrowhead with its tip at `tip`, pointing along `direction`, and tells where the dimension line meets
  /// it. Without a generator nothing is drawn and the line meets the tip.
  void Draw(const XLxDimStateGenGraphics::DisplayList& displayList, const OgmPoint3d& tip,
            const OgmVector3d& direction, OgmPoint3d& attachPoint, const XLxLayerStyleAbstract* style = nullptr,
            XLxCArrowService* service = nullptr, bool rotate = false);
  /// Only the point where the dimension line meets the arrowhead.
  void Attach(const OgmPoint3d& tip, const OgmVector3d& direction, OgmPoint3d& attachPoint) {
    Draw(nullptr, tip, direction, attachPoint);
  }

 private:
  ZObField<double> m_xScale{0.25};
  ZObField<double> m_yScale{0.1};
  ZOB_FIELDS(m_xScale, m_yScale);
};

/// What every dimension state has: a generator, registered from above, that draws it.
class KQxDimensionStateBase : public WNxState {
  ZOB_CLASS(KQxDimensionStateBase, WNxState);

 public:
  using KQxDimStyleChangeType = ::KQxDimStyleChangeType;

  /// Lays the dimension out on its defining points, and draws it when a display list is given. Nothing happens when
  /// no generator serves the state's class.
  void GenGraphics(const XLxDimStateGenGraphics::DisplayList& displayList, const std::vector<OgmPoint3d>& points,
                   KQxDimStyleChangeType changeType = KQxDimStyleChangeType::kNone);

  /// What the items of the dimension's display list are numbered from; negative for none.
  int32_t GetMemberID() const { return m_memberId; }
  void SetMemberID(int32_t id) { m_memberId = id; }

 protected:
  explicit KQxDimensionStateBase(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

 private:
  ZObField<int32_t> m_memberId;
  ZOB_FIELDS(m_memberId);
};

/// Where the lines and the text of a dimension lie, in the plane of the dimension. It owns its text box and arrowhead.
class XLxDimState : public KQxDimensionStateBase {
  ZOB_CLASS(XLxDimState, KQxDimensionStateBase);

 public:
  explicit XLxDimState(ZObRef<WNxFragment> fragment = nullptr, ZObRef<XLxArrowHeadState> arrowHead = nullptr,
                       ZObRef<XLxDimBoxState> textBox = nullptr)
      : KQxDimensionStateBase(fragment), m_arrowHead(arrowHead), m_textBox(textBox) {}

  const ZObRef<XLxArrowHeadState>& GetArrowHead() const { return m_arrowHead; }
  const ZObRef<XLxDimBoxState>& GetTextBox() const { return m_textBox; }
  /// The value of the text box, and whether its text shows that in place of its parameter's; nothing without a box.
  void SetDimensionValue(double value) {
    if (m_textBox) m_textBox->SetDimensionValue(value);
  }
  void SetTextValueOverride(bool on) {
    if (m_textBox) m_textBox->SetTextValueOverride(on);
  }

  const OgmPoint3d& GetTextCenter() const { return m_textCenter; }
  void SetTextCenter(const OgmPoint3d& point) { m_textCenter = point; }
  const OgmPoint3d& GetDimLineCenter() const { return m_dimLineCenter; }
  void SetDimLineCenter(const OgmPoint3d& point) { m_dimLineCenter = point; }
  /// The kind of a locked dimension no longer follows from where its text is dragged.
  bool IsLocked() const { return m_locked; }
  void SetLocked(bool on) { m_locked = on; }

 private:
  ZObField<ZObOwnedRef<XLxArrowHeadState>> m_arrowHead;
  ZObField<ZObOwnedRef<XLxDimBoxState>> m_textBox;
  ZObField<OgmPoint3d> m_textCenter;
  ZObField<OgmPoint3d> m_dimLineCenter;
  ZObField<bool> m_locked;
  ZOB_FIELDS(m_arrowHead, m_textBox, m_textCenter, m_dimLineCenter, m_locked);
};

class XLxLinDimState : public XLxDimState {
  ZOB_CLASS(XLxLinDimState, XLxDimState);

 public:
  using XLxDimState::XLxDimState;

  /// Which lines of the dimension are left undrawn (`SetHideFlags`).
  enum EHideFlags : uint8_t {
    kHideFirstExtLine = 0x1,
    kHideSecondExtLine = 0x2,
    kHideObliquePiece = 0x4,
    kHideJogConnector = 0x8,
  };

  /// How the extension direction is chosen: 0 along Y (a horizontal dimension), 1 along X (a vertical one), 2 square
  /// to the measured points (an aligned one), 3 and 7 as stored, 4 to 6 along the line given at the second anchor; 4
  /// and 5 measure twice the distance, as a diameter seen from the side, and 4 shows it with a diameter symbol; 7
  /// leaves its text where it is and turns its arrowheads into the plane across the dimension.
  int32_t GetLinDimType() const { return m_linDimType; }
  void SetLinDimType(int32_t type) { m_linDimType = type; }
  const OgmPoint3d& GetOrigin() const { return m_origin; }
  void SetOrigin(const OgmPoint3d& point) { m_origin = point; }
  const OgmVector3d& GetDimNormal() const { return m_dimNormal; }
  void SetDimNormal(const OgmVector3d& vector) { m_dimNormal = vector; }
  const OgmVector3d& GetDimDirection() const { return m_dimDirection; }
  void SetDimDirection(const OgmVector3d& vector) { m_dimDirection = vector; }
  /// Along the extension lines, from the anchors towards the dimension line's side.
  const OgmVector3d& GetExtDirection() const { return m_extDirection; }
  void SetExtDirection(const OgmVector3d& vector) { m_extDirection = vector; }
  /// Between an anchor and the start of its extension line.
  double GetExtLineGap() const { return m_extLineGap; }
  void SetExtLineGap(double value) { m_extLineGap = value; }
  /// How far an extension line passes the dimension line.
  double GetExtLineOvershoot() const { return m_extLineOvershoot; }
  void SetExtLineOvershoot(double value) { m_extLineOvershoot = value; }
  /// How far the extension lines lean from the extension direction, in radians; up to 3 degrees either way they
  /// stand straight.
  double GetObliqueAngle() const { return m_obliqueAngle; }
  void SetObliqueAngle(double angle) { m_obliqueAngle = angle; }
  uint8_t GetHideFlags() const { return m_hideFlags; }
  void SetHideFlags(uint8_t flags) { m_hideFlags = flags; }
  /// Where leaning extension lines stand on the level of the nearer anchor: the first under the first anchor's end
  /// of the dimension line, the second under the second's. A jogged line runs along that level to its base, then
  /// leans.
  const std::array<OgmPoint3d, 2>& GetJogBases() const { return m_jogBases; }
  void SetJogBases(const std::array<OgmPoint3d, 2>& bases) { m_jogBases = bases; }
  /// The dimension line passes beyond both anchors, rather than between their levels.
  bool IsOutsideLayout() const { return m_outsideLayout; }
  void SetOutsideLayout(bool on) { m_outsideLayout = on; }

  /// The extension line from `anchor`, at level `anchorLevel` along the unit extension direction `e`, to past the
  /// dimension line at `dimLineLevel`, starting a gap off the anchor, or off the end of the geometry line at the
  /// anchor where that runs along the extension line and covers the levels `low` to `high`. Its start and tip are
  /// written; empty, with both at the dimension line, when nothing is left to draw.
  std::vector<OgmPoint3d> GenBlankedExtLine(const OgmVector3d& e, const OgmPoint3d& anchor, double anchorLevel,
                                            double dimLineLevel, double low, double high, OgmPoint3d& start,
                                            OgmPoint3d& tip) const;

  /// Once the text has been put on the dimension line, it follows the line when the anchors move.
  bool IsTextPlaced() const { return m_textPlaced; }
  void SetTextPlaced(bool on) { m_textPlaced = on; }

  /// What the last layout found. The anchors keep their z.
  struct Layout {
    std::array<OgmPoint3d, 2> anchors;
    std::array<OgmPoint3d, 2> extStarts;
    std::array<OgmPoint3d, 2> extTips;
    /// Where the extension lines meet the dimension line.
    std::array<OgmPoint3d, 2> dimLineEnds;
    std::array<OgmPoint3d, 2> arrowAttach;
    /// The arrowheads lie outside the extension lines, for want of room between them.
    bool arrowsOutside = false;
    bool operator==(const Layout&) const = default;
    ZOB_FIELDS(anchors, extStarts, extTips, dimLineEnds, arrowAttach, arrowsOutside);
  };
  const Layout& GetLayout() const { return m_layout; }
  void SetLayout(const Layout& layout) { m_layout = layout; }

 private:
  ZObField<int32_t> m_linDimType;
  ZObField<OgmPoint3d> m_origin;
  ZObField<OgmVector3d> m_dimNormal;
  ZObField<OgmVector3d> m_dimDirection;
  ZObField<OgmVector3d> m_extDirection;
  ZObField<double> m_extLineGap{0.05};
  ZObField<double> m_extLineOvershoot{0.1};
  ZObField<bool> m_textPlaced;
  ZObField<Layout> m_layout;
  ZObField<double> m_obliqueAngle;
  ZObField<uint8_t> m_hideFlags;
  ZObField<std::array<OgmPoint3d, 2>> m_jogBases;
  ZObField<bool> m_outsideLayout;
  ZOB_FIELDS(m_linDimType, m_origin, m_dimNormal, m_dimDirection, m_extDirection, m_extLineGap, m_extLineOvershoot,
             m_textPlaced, m_layout, m_obliqueAngle, m_hideFlags, m_jogBases, m_outsideLayout);

 public:
  /// The first revision had no oblique angle, hide flags or jogs.
  void LoadMigrate(ZObStream& stream, uint32_t revision);
};

class XLxRadDimState : public XLxDimState {
  ZOB_CLASS(XLxRadDimState, XLxDimState);

 public:
  /// How a radius is drawn (`SetRadFlags`).
  enum ERadFlags : uint8_t {
    kCenterMark = 0x1,
    /// The arrowhead points out from the centre, and the radial line is drawn, even with the text outside.
    kArrowInside = 0x2,
    kRadialLine = 0x4,
    /// The text runs along the radius rather than across the sketch.
    kAlignedText = 0x8,
    /// The text stands on its landing, by half its height and the text offset.
    kRaisedText = 0x10,
    kNoCenterMarkOutside = 0x20,
    /// A radius whose centre lies far off is drawn to a false centre near the text, through a jog.
    kJog = 0x40,
  };
  /// Either of these leaves out the extension arc that carries an open arc on to its arrowhead.
  enum EExtensionArcFlags : uint8_t { kNoExtensionArc = 0x1, kNoExtensionArcOnEdges = 0x4 };

  using XLxDimState::XLxDimState;

  uint8_t GetRadFlags() const { return m_radFlags; }
  void SetRadFlags(uint8_t flags) { m_radFlags = flags; }
  bool IsRadFlagOn(uint8_t flag) const { return m_radFlags & flag; }
  uint8_t GetExtensionArcFlags() const { return m_extensionArcFlags; }
  void SetExtensionArcFlags(uint8_t flags) { m_extensionArcFlags = flags; }
  /// Where the text is asked to be: its height sets where the leader turns into its landing.
  const OgmPoint3d& GetKneePoint() const { return m_kneePoint; }
  void SetKneePoint(const OgmPoint3d& point) { m_kneePoint = point; }
  /// The half size of the centre mark, and how far an extension arc passes the arrowhead.
  double GetArrowSize() const { return m_arrowSize; }
  void SetArrowSize(double value) { m_arrowSize = value; }
  /// Between an open arc's end and its extension arc.
  double GetExtLineGap() const { return m_extLineGap; }
  void SetExtLineGap(double value) { m_extLineGap = value; }
  double GetTextOffset() const { return m_textOffset; }
  void SetTextOffset(double value) { m_textOffset = value; }
  /// Where the arrowhead touches the arc; on the arc's own plane when it does not lie in the sketch's.
  const OgmPoint3d& GetArrowPoint() const { return m_arrowPoint; }
  /// The leader ends at the text, where its landing starts; the landing runs on under the text.
  const OgmPoint3d& GetLeaderEnd() const { return m_leaderEnd; }
  const OgmPoint3d& GetLandingEnd() const { return m_landingEnd; }
  void SetLeader(const OgmPoint3d& arrowPoint, const OgmPoint3d& leaderEnd, const OgmPoint3d& landingEnd) {
    m_arrowPoint = arrowPoint;
    m_leaderEnd = leaderEnd;
    m_landingEnd = landingEnd;
  }

  /// The first revision drew no leader, landing, centre mark or extension arc.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  const OgmCircArc3d& GetArc() const { return m_arc; }
  void SetArc(const OgmCircArc3d& arc) { m_arc = arc; }
  /// Where the arc was when the text was placed.
  const OgmPoint3d& GetLastArcCenter() const { return m_lastArcCenter; }
  void SetLastArcCenter(const OgmPoint3d& point) { m_lastArcCenter = point; }
  /// A jogged line starts at the shifted centre and bends at the two breaks.
  const OgmPoint3d& GetShiftedCenter() const { return m_shiftedCenter; }
  void SetShiftedCenter(const OgmPoint3d& point) { m_shiftedCenter = point; }
  const OgmPoint3d& GetFirstBreak() const { return m_firstBreak; }
  void SetFirstBreak(const OgmPoint3d& point) { m_firstBreak = point; }
  const OgmPoint3d& GetSecondBreak() const { return m_secondBreak; }
  void SetSecondBreak(const OgmPoint3d& point) { m_secondBreak = point; }

 private:
  ZObField<OgmCircArc3d> m_arc;
  ZObField<OgmPoint3d> m_lastArcCenter;
  ZObField<OgmPoint3d> m_shiftedCenter;
  ZObField<OgmPoint3d> m_firstBreak;
  ZObField<OgmPoint3d> m_secondBreak;
  ZObField<uint8_t> m_radFlags{kRaisedText};
  ZObField<uint8_t> m_extensionArcFlags;
  ZObField<OgmPoint3d> m_kneePoint;
  ZObField<double> m_arrowSize{0.1};
  ZObField<double> m_extLineGap{0.05};
  ZObField<double> m_textOffset;
  ZObField<OgmPoint3d> m_arrowPoint;
  ZObField<OgmPoint3d> m_leaderEnd;
  ZObField<OgmPoint3d> m_landingEnd;
  ZOB_FIELDS(m_arc, m_lastArcCenter, m_shiftedCenter, m_firstBreak, m_secondBreak, m_radFlags, m_extensionArcFlags,
             m_kneePoint, m_arrowSize, m_extLineGap, m_textOffset, m_arrowPoint, m_leaderEnd, m_landingEnd);
};

class XLxDiamDimState : public XLxDimState {
  ZOB_CLASS(XLxDiamDimState, XLxDimState);

 public:
  using XLxDimState::XLxDimState;

  const OgmCircArc3d& GetArc() const { return m_arc; }
  void SetArc(const OgmCircArc3d& arc) { m_arc = arc; }
  const OgmPoint3d& GetLastArcCenter() const { return m_lastArcCenter; }
  void SetLastArcCenter(const OgmPoint3d& point) { m_lastArcCenter = point; }
  /// The line ends at the arc and does not cross it.
  bool IsShortDimLine() const { return m_shortDimLine; }
  void SetShortDimLine(bool on) { m_shortDimLine = on; }
  /// The arrowheads point out at the circle from within it, where they and the text fit; else in from outside.
  bool GetArrowheadInside() const { return m_arrowheadInside; }
  void SetArrowheadInside(bool on) { m_arrowheadInside = on; }
  /// The text runs along the diameter rather than across the sketch.
  bool IsAligned() const { return m_aligned; }
  void SetIsAligned(bool on) { m_aligned = on; }
  bool IsCenterMark() const { return m_centerMark; }
  void SetCenterMark(bool on) { m_centerMark = on; }

  /// The first revision had its arrowheads inside, its text across the sketch and no centre mark.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

 private:
  ZObField<OgmCircArc3d> m_arc;
  ZObField<OgmPoint3d> m_lastArcCenter;
  ZObField<bool> m_shortDimLine;
  ZObField<bool> m_arrowheadInside{true};
  ZObField<bool> m_aligned;
  ZObField<bool> m_centerMark;
  ZOB_FIELDS(m_arc, m_lastArcCenter, m_shortDimLine, m_arrowheadInside, m_aligned, m_centerMark);
};

class XLxAngDimState : public XLxDimState {
  ZOB_CLASS(XLxAngDimState, XLxDimState);

 public:
  enum class EAngDimType : int32_t { kThreePoints, kTwoLines };
  /// A stretch of a leg that is drawn already, and needs no extension line.
  using Blank = std::pair<OgmPoint3d, OgmPoint3d>;

  using XLxDimState::XLxDimState;

  EAngDimType GetAngDimType() const { return m_angDimType; }
  void SetAngDimType(EAngDimType type) { m_angDimType = type; }
  const OgmPoint3d& GetApex() const { return m_apex; }
  void SetApex(const OgmPoint3d& point) { m_apex = point; }
  const OgmVector3d& GetFirstVector() const { return m_firstVector; }
  void SetFirstVector(const OgmVector3d& vector) { m_firstVector = vector; }
  const OgmVector3d& GetSecondVector() const { return m_secondVector; }
  void SetSecondVector(const OgmVector3d& vector) { m_secondVector = vector; }
  const Blank& GetFirstBlank() const { return m_firstBlank; }
  void SetFirstBlank(const Blank& value) { m_firstBlank = value; }
  const Blank& GetSecondBlank() const { return m_secondBlank; }
  void SetSecondBlank(const Blank& value) { m_secondBlank = value; }
  int32_t GetQuadrant() const { return m_quadrant; }
  void SetQuadrant(int32_t value) { m_quadrant = value; }
  /// The angle is the one that is more than a half turn.
  bool IsOpposite() const { return m_opposite; }
  void SetOpposite(bool on) { m_opposite = on; }
  bool IsFollowingMouse() const { return m_followingMouse; }
  void SetFollowingMouse(bool on) { m_followingMouse = on; }
  bool IsArrowheadsInside() const { return m_arrowheadsInside; }
  void SetArrowheadsInside(bool on) { m_arrowheadsInside = on; }
  bool IsAligned() const { return m_aligned; }
  void SetAligned(bool on) { m_aligned = on; }
  bool IsOffsetText() const { return m_offsetText; }
  void SetOffsetText(bool on) { m_offsetText = on; }
  double GetExtLineExtension() const { return m_extLineExtension; }
  void SetExtLineExtension(double value) { m_extLineExtension = value; }
  double GetExtLineGap() const { return m_extLineGap; }
  void SetExtLineGap(double value) { m_extLineGap = value; }

  /// Finds where the line through `p0` and `p1` meets the one through `p2` and `p3`, the directions from there along
  /// each line towards its own points (kept as the first and second vector), and the angle between them, at most a
  /// half turn. The apex is where they meet. False, and nothing changed, when a line has no length or the lines do
  /// not meet.
  bool ComputeVectors(OgmPoint3d& apex, const OgmPoint3d& p0, const OgmPoint3d& p1, const OgmPoint3d& p2,
                      const OgmPoint3d& p3, double& angle);

  /// What the last layout found. The dimension arc runs counter-clockwise from its start to its end; the extension
  /// arcs carry it on behind the arrowheads at its start and its end, or out to the text. They are kept as angles of
  /// the dimension arc, and sweep nothing where nothing is drawn.
  struct Layout {
    OgmCircArc3d arc;
    std::array<std::pair<double, double>, 2> extensionArcs;
    std::array<OgmPoint3d, 2> arrowAttach;
    /// Where the text is tied to the arc.
    OgmPoint3d textAnchor;
    bool arrowsOutside = false;
    ZOB_FIELDS(arc, extensionArcs, arrowAttach, textAnchor, arrowsOutside);
  };
  const Layout& GetLayout() const { return m_layout; }
  void SetLayout(const Layout& layout) { m_layout = layout; }

 private:
  ZObField<EAngDimType> m_angDimType;
  ZObField<OgmPoint3d> m_apex;
  ZObField<OgmVector3d> m_firstVector;
  ZObField<OgmVector3d> m_secondVector;
  ZObField<Blank> m_firstBlank;
  ZObField<Blank> m_secondBlank;
  ZObField<int32_t> m_quadrant;
  ZObField<bool> m_opposite;
  ZObField<bool> m_followingMouse;
  ZObField<bool> m_arrowheadsInside;
  ZObField<bool> m_aligned;
  ZObField<bool> m_offsetText;
  ZObField<double> m_extLineExtension{0.1};
  ZObField<double> m_extLineGap{0.05};
  ZObField<Layout> m_layout;
  ZOB_FIELDS(m_angDimType, m_apex, m_firstVector, m_secondVector, m_firstBlank, m_secondBlank, m_quadrant, m_opposite,
             m_followingMouse, m_arrowheadsInside, m_aligned, m_offsetText, m_extLineExtension, m_extLineGap,
             m_layout);
};

/// The length of a spline, as a text tied to the spline by a leader with one arrowhead.
class XLxSplineLengthDimState : public XLxDimState {
  ZOB_CLASS(XLxSplineLengthDimState, XLxDimState);

 public:
  using XLxDimState::XLxDimState;

  const OgmNurbCurve3d& GetSpline() const { return m_spline; }
  /// Keeps the spline it replaces as the previous one, so that the next layout sees that the spline has changed.
  void SetSpline(const OgmNurbCurve3d& spline) {
    m_previousSpline = m_spline.Get();
    m_spline = spline;
  }
  const OgmNurbCurve3d& GetPreviousSpline() const { return m_previousSpline; }
  /// Where the arrowhead points, and its parameter on the spline.
  const OgmPoint3d& GetAnchor() const { return m_anchor; }
  void SetAnchor(const OgmPoint3d& point) { m_anchor = point; }
  double GetAnchorParam() const { return m_anchorParam; }
  void SetAnchorParam(double value) { m_anchorParam = value; }
  /// The end of the leader at the text.
  const OgmPoint3d& GetTextPoint() const { return m_textPoint; }
  void SetTextPoint(const OgmPoint3d& point) { m_textPoint = point; }
  /// The anchor follows the spline; a loose one stays at the first defining point.
  bool IsAttached() const { return m_attached; }
  void SetAttached(bool on) { m_attached = on; }
  /// Asks the next layout to tie the anchor to the point of the spline nearest the text again.
  bool IsReanchor() const { return m_reanchor; }
  void SetReanchor(bool on) { m_reanchor = on; }
  /// The text sits above its landing, by half its height and the offset.
  bool IsRaisedText() const { return m_raisedText; }
  void SetRaisedText(bool on) { m_raisedText = on; }
  double GetTextOffset() const { return m_textOffset; }
  void SetTextOffset(double value) { m_textOffset = value; }
  /// The way from the anchor to the text on screen, when the dimension was last drawn.
  const OgmVector3d& GetDisplayDirection() const { return m_displayDirection; }

  /// What the last layout found.
  struct Layout {
    OgmPoint3d arrowAttach;
    /// The leader runs from the arrowhead to the bend, then along the text to the landing end.
    OgmPoint3d bend;
    OgmPoint3d landingEnd;
    /// The middle of the text before it is raised.
    OgmPoint3d textPosition;
    double textWidth = 0;
    double textHeight = 0;
    ZOB_FIELDS(arrowAttach, bend, landingEnd, textPosition, textWidth, textHeight);
  };
  const Layout& GetLayout() const { return m_layout; }
  void SetLayout(const Layout& layout, const OgmVector3d& displayDirection) {
    m_layout = layout;
    m_displayDirection = displayDirection;
  }

 private:
  ZObField<OgmNurbCurve3d> m_spline;
  ZObField<OgmNurbCurve3d> m_previousSpline;
  ZObField<OgmPoint3d> m_anchor;
  ZObField<double> m_anchorParam;
  ZObField<OgmPoint3d> m_textPoint;
  ZObField<bool> m_attached{true};
  ZObField<bool> m_reanchor;
  ZObField<bool> m_raisedText{true};
  ZObField<double> m_textOffset;
  ZObField<OgmVector3d> m_displayDirection{OgmVector3d::kXAxis};
  ZObField<Layout> m_layout;
  ZOB_FIELDS(m_spline, m_previousSpline, m_anchor, m_anchorParam, m_textPoint, m_attached, m_reanchor, m_raisedText,
             m_textOffset, m_displayDirection, m_layout);
};
