#pragma once

#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

/// The texture style whose images are the glyphs of constraints.
inline constexpr int32_t kConstraintGlyphStyle = 43021;

/// Ties the mesh of a glyph to the constraint that it stands for.
template <class Sketch, class Constraint, class Geometry>
class KQxGlyphModelProxy : public GJxDLModelProxy {
 public:
  KQxGlyphModelProxy(ZObRef<Sketch> sketch, ZObRef<Constraint> constraint, ZObRef<Geometry> geometry,
                     Constraint::Type kind, size_t glyphCount)
      : m_sketch(sketch), m_constraint(constraint), m_geometry(geometry), m_kind(kind), m_glyphCount(glyphCount) {}

  const ZObRef<Sketch>& GetSketch() const { return m_sketch; }
  /// Null for the glyph that marks a reference.
  const ZObRef<Constraint>& GetZObRef() const { return m_constraint; }
  /// Whose bar holds the glyph; null for one that stands where curves meet.
  const ZObRef<Geometry>& GetGeom() const { return m_geometry; }
  Constraint::Type GetConType() const { return m_kind; }
  /// In the whole bar.
  size_t GetGlyphCount() const { return m_glyphCount; }

 private:
  ZObRef<Sketch> m_sketch;
  ZObRef<Constraint> m_constraint;
  ZObRef<Geometry> m_geometry;
  Constraint::Type m_kind;
  size_t m_glyphCount;
};

using KQxGeoConstraintModelProxy = KQxGlyphModelProxy<WNxPlanarSketch, WNxConstraint2, WNxGeometry2>;
using KQxGeoConstraint3ModelProxy = KQxGlyphModelProxy<WNxSketch3d, WNxConstraint3, WNxGeometry3>;
