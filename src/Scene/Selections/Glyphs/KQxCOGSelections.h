#pragma once

#include "src/Scene/Selections/Glyphs/KQxCOGSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

class KQxCOGWorkplaneNode;
class KQxCOGWorkpointNode;

/// What the picks of the work plane and the work point at the centre of gravity share: the glyph node at the top of
/// the path draws the highlight and gives the box.
template <class Node>
class KQxCOGGlyphSelection : public VYxPartSelectionBase {
 public:
  /// The glyph node at the top of the path; null when the top is another kind of node.
  ZObRef<Node> GetSceneNode() const;

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;

 protected:
  /// In the active document.
  KQxCOGGlyphSelection(const GJxScenePath& path, const OgmPoint3d& point);

  void OnDraw(GJxGraphicsContext& context);
};

class KQxCOGWorkplaneSelection : public KQxCOGGlyphSelection<KQxCOGWorkplaneNode> {
  ZPX_SELECTION(VYxPartSelectionBase, 563, kCOGWorkplaneSelectionName);

 public:
  KQxCOGWorkplaneSelection(const GJxScenePath& path, const OgmPoint3d& point);

  /// The selection, when it is one of these; else null.
  static KQxCOGWorkplaneSelection* Cast(ZPxSelection* selection) {
    return SelectionCast<KQxCOGWorkplaneSelection>(selection);
  }

  bool IsEqual(const ZPxSelection& other) const override;
  EClass Classify() const override { return EClass::kSurface; }
  void SetTypes() override;

  /// The square of the glyph in the space of the top document, in the scratch partition; null unless the glyph's list
  /// has its face and then four edges.
  OQxFACE MakeGlyphFace() const;
  std::unique_ptr<OgmSurface> MakeGlyphSurface() const;
  /// A sheet of that face; null without one.
  OQxBODY MakeBody() const override;
};

class KQxCOGWorkpointSelection : public KQxCOGGlyphSelection<KQxCOGWorkpointNode> {
  ZPX_SELECTION(VYxPartSelectionBase, 564, kCOGWorkpointSelectionName);

 public:
  KQxCOGWorkpointSelection(const GJxScenePath& path, const OgmPoint3d& point);

  bool IsEqual(const ZPxSelection& other) const override;
  EClass Classify() const override { return EClass::kPoint; }
  void SetTypes() override;

  /// The glyph's origin in the space of the top document.
  OgmPoint3d MakePoint(KQxSpace space) const override;
  /// A point body there.
  OQxBODY MakeBody() const override;
};
