/*
 * Makes rendering styles, from a source's material or the default one, and announces changes of
 * material.
 */
#include "host/Foundation/Styles/ZPxRenderingStyle.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/HWxStream.h"

ZOB_DEFINE(ZPxRenderingStyle);

ZObRef<ZPxRenderingStyle> ZPxRenderingStyle::CreateStyle(ZObSegment& segment, const std::u16string& name,
                                                         const ZObRef<ZPxRenderingStyle>& source) {
  return ZObNew<ZPxRenderingStyle>(segment, name, source ? source->GetRenderAttributes() : HWxMaterial());
}

void ZPxRenderingStyle::SetRenderAttributes(const HWxMaterial& material) {
  m_material = material;
  // Sent after the assignment, so observers that read the material get the new one.
  NotifyOf(ZObEvent(this));
}
