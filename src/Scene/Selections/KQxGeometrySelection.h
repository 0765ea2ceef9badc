#pragma once

#include "src/Scene/Selections/KQxMeasureableSelection.h"

class HWxDrawTarget;
class KQxSelDecoratorInterface;

/// A selection that stands for one object of a document.
class KQxObjectSelection : public KQxMeasureableSelection {
  ZPX_SELECTION(KQxMeasureableSelection, 612, kObjectSelectionName);

 public:
  virtual ZObRef<WNxObject> GetSelectionObject() const { return {}; }

 protected:
  using KQxMeasureableSelection::KQxMeasureableSelection;
};

/// A selection that has a point, a curve or a surface, and may carry a decorator.
class KQxGeometrySelection : public KQxObjectSelection {
  ZPX_SELECTION(KQxObjectSelection, 577, kGeometrySelectionName);

 public:
  /// The geometry in the selection's own space, made once and kept; null when there is none.
  const OgmEntity3d* GetOgmRep() const;
  /// The same when it is a `T`.
  template <class T>
  const T* GetOgmRep() const {
    return dynamic_cast<const T*>(GetOgmRep());
  }
  /// Makes that geometry anew.
  virtual std::unique_ptr<OgmEntity3d> AllocOgmRep() const { return nullptr; }

  /// Shows which way the selection runs. The target has the selection's coordinates, and its state is saved.
  virtual void DrawDirectionArrow(HWxDrawTarget&) const {}

 protected:
  using KQxObjectSelection::KQxObjectSelection;

  /// For `MakePoint`: the point of `AllocOgmRep`, or the origin when that gives none.
  OgmPoint3d MakeRepresentedPoint(KQxSpace space) const;

 private:
  friend class KQxSelDecoratorUtil;

  mutable std::unique_ptr<OgmEntity3d> m_representation;
  std::shared_ptr<KQxSelDecoratorInterface> m_decorator;
};
