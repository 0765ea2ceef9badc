#pragma once

#include "host/Foundation/Styles/NZxLayerStyle.h"
#include "host/Kernel/Graph/WNxObject.h"

/// Puts an object of the model on a layer.
class WNxObjectStyleAttribute : public WNxAttribute {
  ZOB_CLASS(WNxObjectStyleAttribute, WNxAttribute);

 public:
  explicit WNxObjectStyleAttribute(ZObRef<WNxObject> owner = nullptr, const ZObRef<NZxLayerStyle>& layer = {})
      : WNxAttribute(owner), m_layer(layer) {}

  /// Null for no object, and for one that has none.
  static ZObRef<WNxObjectStyleAttribute> Find(const ZObRef<WNxObject>& object) {
    return object ? object->FindAttribute<WNxObjectStyleAttribute>() : nullptr;
  }

  ZObRef<NZxLayerStyle> GetLayer() const { return m_layer.Get(); }
  void SetLayer(const ZObRef<NZxLayerStyle>& layer) { m_layer = layer; }

 private:
  NZxStyleRef<NZxLayerStyle> m_layer;
  ZOB_FIELDS(m_layer);
};

/// The layer that an object follows: a text keeps its own, and anything else has it from its attribute.
class XLxLayerStyleWrapper {
 public:
  explicit XLxLayerStyleWrapper(const ZObRef<WNxObject>& object) : m_object(object) {}

  /// Null when it follows none.
  ZObRef<NZxLayerStyle> Style() const;

 private:
  ZObRef<WNxObject> m_object;
};
