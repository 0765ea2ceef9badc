#include "host/Drawing/Styles/WNxObjectStyleAttribute.h"

#include "host/Database/ZObDefine.h"
#include "host/Drawing/Styles/XLxTextStyle.h"

ZOB_DEFINE(WNxObjectStyleAttribute);

ZObRef<NZxLayerStyle> XLxLayerStyleWrapper::Style() const {
  if (const auto text = ZObRef<WNxString>::DynamicCast(m_object)) return XLxTextStyleWrapper(text).GetLayer();
  const auto attribute = WNxObjectStyleAttribute::Find(m_object);
  return attribute ? attribute->GetLayer() : nullptr;
}
