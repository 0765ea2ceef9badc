#pragma once

#include "host/Drawing/Dimensions/XLxDimBoxState.h"
#include "host/Geometry/OgmArc3d.h"

/// The ends of a dimension line.
class XLxArrowHeadState : public WNxState {
  ZOB_CLASS(XLxArrowHeadState, WNxState);

 public:
  explicit XLxArrowHeadState(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}
};

/// Where the lines and the text of a dimension lie, in the plane of the dimension. It owns its text box and arrowhead.
class XLxDimState : public WNxState {
  ZOB_CLASS(XLxDimState, WNxState);

 public:
  explicit XLxDimState(ZObRef<WNxFragment> fragment = nullptr, ZObRef<XLxArrowHeadState> arrowHead = nullptr,
                       ZObRef<XLxDimBoxState> textBox = nullptr)
      : WNxState(fragment), m_arrowHead(arrowHead), m_textBox(textBox) {}

  const ZObRef<XLxArrowHeadState>& GetArrowHead() const { return m_arrowHead; }
  const ZObRef<XLxDimBoxState>& GetTextBox() const { return m_textBox; }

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

  const OgmPoint3d& GetOrigin() const { return m_origin; }
  void SetOrigin(const OgmPoint3d& point) { m_origin = point; }
  const OgmVector3d& GetDimNormal() const { return m_dimNormal; }
  void SetDimNormal(const OgmVector3d& vector) { m_dimNormal = vector; }
  const OgmVector3d& GetDimDirection() const { return m_dimDirection; }
  void SetDimDirection(const OgmVector3d& vector) { m_dimDirection = vector; }

 private:
  ZObField<OgmPoint3d> m_origin;
  ZObField<OgmVector3d> m_dimNormal;
  ZObField<OgmVector3d> m_dimDirection;
  ZOB_FIELDS(m_origin, m_dimNormal, m_dimDirection);
};

class XLxRadDimState : public XLxDimState {
  ZOB_CLASS(XLxRadDimState, XLxDimState);

 public:
  using XLxDimState::XLxDimState;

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
  ZOB_FIELDS(m_arc, m_lastArcCenter, m_shiftedCenter, m_firstBreak, m_secondBreak);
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

 private:
  ZObField<OgmCircArc3d> m_arc;
  ZObField<OgmPoint3d> m_lastArcCenter;
  ZObField<bool> m_shortDimLine;
  ZOB_FIELDS(m_arc, m_lastArcCenter, m_shortDimLine);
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
  ZObField<double> m_extLineExtension;
  ZObField<double> m_extLineGap;
  ZOB_FIELDS(m_angDimType, m_apex, m_firstVector, m_secondVector, m_firstBlank, m_secondBlank, m_quadrant, m_opposite,
             m_followingMouse, m_arrowheadsInside, m_aligned, m_offsetText, m_extLineExtension, m_extLineGap);
};
