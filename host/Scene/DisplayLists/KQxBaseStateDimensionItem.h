#pragma once

#include "host/Scene/DisplayLists/GJxDisplayList.h"

class KQxDimensionStateBase;

/// A display list that draws one dimension from a dimension state. It builds its items lazily: whoever changes what
/// the dimension shows marks it invalid, and the next draw builds it anew.
class KQxBaseStateDimensionItem : public GJxDisplayList {
  ZOB_CLASS(KQxBaseStateDimensionItem, GJxDisplayList);

 public:
  bool IsValid() const { return m_valid; }
  void SetValid() { m_valid = true; }
  void SetInvalid() { m_valid = false; }

  /// Whether the dimension is drawn at all; a highlight of its sketch switches it off for a while.
  bool GetDrawDimension() const { return m_drawDimension; }
  void SetDrawDimension(bool on) { m_drawDimension = on; }

  /// The state that draws the dimension; null when there is none.
  virtual ZObRef<KQxDimensionStateBase> GetDimensionState() const { return nullptr; }
  /// Fills the list from the state. The context, which may be null, is the one the list is about to be drawn in.
  virtual void BuildDisplayList(GJxGraphicsContext* graphics);

  /// Nothing while dimension drawing is switched off.
  void Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) override;

  /// Puts the list in front of the geometry: once, however often the list is built.
  void PushDepthRange();
  /// Makes the proxy the item's and tells it its item, and gives it to the item's children and to theirs: what is
  /// picked of them is picked as the dimension.
  void BindModelProxy(const SmartPtr<GJxDLModelProxy>& proxy);

 protected:
  KQxBaseStateDimensionItem() = default;

  /// Builds an invalid item before drawing it. A shadow pass leaves it out unless the preferences let dimensions cast
  /// shadows.
  void DrawBuilt(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes);

 private:
  bool m_valid = false;
  bool m_drawDimension = true;
};
