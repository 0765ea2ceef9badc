#pragma once

#include <cstdint>

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

/// The transient node that shows a move triad or the triad of 3-D sketches, placed by its transformation. Commands
/// make it, place it and tell it which hot zone and segments to show while the user works.
class KQx3dXfmTriadNode : public GJxDisplayListNode {
  ZOB_CLASS(KQx3dXfmTriadNode, GJxDisplayListNode);

 public:
  /// The segments of a triad; each is also the identifier of its item and its bit in a mask of segments.
  enum EHotZone : uint32_t {
    kNoHotZone = 0,
    kOrigin = 1,
    kXArrow = 2,
    kYArrow = 4,
    kZArrow = 8,
    kXAxis = 16,
    kYAxis = 32,
    kZAxis = 64,
    kYZPlane = 128,
    kXZPlane = 256,
    kXYPlane = 512,
  };
  /// Every segment offered.
  static constexpr uint32_t kAllSegments = 0x3FF;

  enum ETriadType : uint32_t { kMoveTriad = 0, kSketch3dTriad = 1 };

  /// Told of every new triad node. Only the latest hook is called; see `GJxExtraChain`.
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void OnNodeCreated(KQx3dXfmTriadNode*) {}
  };

  /// A triad of the type, built with all segments offered and without the hot-zone look. A move triad takes the
  /// user's triad size; `style` sizes the triad of 3-D sketches.
  KQx3dXfmTriadNode(ETriadType type, EHotZone hotZone, double style);
  /// A move triad offering `segments`, of size `sizeScale`, with the hot-zone look when `highlight`.
  KQx3dXfmTriadNode(bool highlight, EHotZone hotZone, uint32_t segments, double sizeScale, bool flag);

  /// Where the triad frame stands in its parent.
  OgmPoint3d GetOrigin() const;
  EHotZone GetHotZone() const { return m_hotZone; }
  ETriadType GetTriadType() const { return m_type; }
  bool IsHighlighted() const { return m_highlight; }
  double GetStyle() const { return m_style; }

  /// A move triad only: offers other segments, keeping the hot zone it was built with.
  void SetSelectableTriadSegments(uint32_t segments);
  /// A triad of 3-D sketches only: lights another hot zone. The hot zone it was built with stays on record.
  void UpdateTriadHotZone(EHotZone hotZone);
  /// A triad of 3-D sketches only: places its axes anew, for the current ortho mode of sketches.
  void UpdateTriadStyle();
  /// Places the triad anew.
  void UpdateDisplayList(const OgmMatrix3d& transformation);

  void Render(GJxRenderContext& context) override;
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_transformation; }

 protected:
  ~KQx3dXfmTriadNode() override = default;

 private:
  OgmMatrix3d m_transformation;
  bool m_highlight = false;
  EHotZone m_hotZone;
  ETriadType m_type;
  double m_style;
};
