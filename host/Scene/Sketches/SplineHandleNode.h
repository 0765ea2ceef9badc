#pragma once

#include "host/Geometry/OgmLine3d.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

class WNxHandle3;
class WNxSpline3;

/// Shows one handle of a 3-D spline while the user drags it: a line between the handle's two points, with a marker
/// at each end, drawn in the add-preview colour in front of the model.
class SplineHandleNode : public GJxDisplayListNode {
  ZOB_CLASS(SplineHandleNode, GJxDisplayListNode);

 public:
  /// Lets a library above see each new node.
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void Created(SplineHandleNode&) {}
  };

  SplineHandleNode();

  const ZObRef<WNxSpline3>& GetSpline() const { return m_spline; }
  void SetSpline(const ZObRef<WNxSpline3>& spline) { m_spline = spline; }
  const ZObRef<WNxHandle3>& GetHandle() const { return m_handle; }
  void SetHandle(const ZObRef<WNxHandle3>& handle) { m_handle = handle; }
  /// Whether the user drags the handle by its start point rather than by its end.
  bool IsStartPtManipulated() const { return m_startManipulated; }
  void ManipulateStartPt(bool start) { m_startManipulated = start; }

  /// From the start of the handle to its end; without a handle, from (1, 1, 1) to (2, 2, 2).
  OgmLineSeg3d GetHandleLine() const;
  /// Moves the line and its markers to where the handle is now, or makes them; nothing without a spline.
  void Update();
  /// Moves the line and its markers of a list that `BuildDisplayList` made; any other list is left alone.
  static void UpdateDisplayList(GJxDisplayList& list, const OgmLineSeg3d& line);

 private:
  void SetupAttributes();
  void BuildDisplayList(GJxDisplayList& list) override;

  ZObRef<WNxSpline3> m_spline;
  ZObRef<WNxHandle3> m_handle;
  bool m_startManipulated = false;
};

/// The node of a curve that the user drags. The host draws the curve into it; it has nothing of its own.
class CurveDragNode : public GJxDisplayListNode {
  ZOB_CLASS(CurveDragNode, GJxDisplayListNode);

 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void Created(CurveDragNode&) {}
  };

  CurveDragNode() { Extra::Head().Created(*this); }
};
