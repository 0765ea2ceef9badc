#include <map>

#include "host/Database/ZObDefine.h"
#include "host/Drawing/Styles/XLxDimensionStyle.h"
#include "host/Drawing/Styles/XLxStandardUtil.h"
#include "host/Drawing/Styles/XLxTextStyle.h"
#include "host/Foundation/Styles/NZxLayerStyle.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Utility/HBxString.h"

class XLxArrowHeadTemplate : public WNxTemplate {
  ZOB_CLASS(XLxArrowHeadTemplate, WNxTemplate);

 public:
  explicit XLxArrowHeadTemplate(std::u16string_view name)
      : WNxTemplate(std::u16string(name), HBxGUID::FromName("ArrowHead " + ToUtf8(name))) {}
};

ZOB_DEFINE_TRANSIENT(XLxArrowHeadTemplate);
ZOB_DEFINE(XLxTextStyle);
ZOB_DEFINE(XLxDimensionStyle);

ZObRef<XLxTextStyle> XLxTextStyleWrapper::Style() const {
  return m_string ? ZObRef<XLxTextStyle>::DynamicCast(m_string->GetStyle()) : nullptr;
}

ZObRef<NZxLayerStyle> XLxTextStyleWrapper::GetLayer() const {
  return m_string ? ZObRef<NZxLayerStyle>::DynamicCast(m_string->GetLayer()) : nullptr;
}

ZObRef<WNxTemplate> XLxStandardUtil::GetServiceTemplate(std::u16string_view name) {
  static const auto arrowheads = [] {
    std::map<std::u16string_view, ZObRef<WNxTemplate>> byName;
    for (const auto each : {u"None", u"Open", u"Closed", u"Filled", u"Blank", u"Oblique", u"Dot", u"Large Dot"}) {
      byName[each] = ZObNew<XLxArrowHeadTemplate>(ZOb::TemplateSegment(), each);
    }
    return byName;
  }();
  const auto found = arrowheads.find(name);
  return found == arrowheads.end() ? nullptr : found->second;
}
