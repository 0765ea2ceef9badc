#include "host/Drawing/Dimensions/XLxDimStateGenGraphics.h"

#include <ranges>
#include <unordered_map>

#include "host/Database/ZObMetaType.h"

namespace {

// The library registers while it loads, before anything else is constructed: a function-local static.
std::unordered_map<const ZObMetaType*, const XLxDimStateGenGraphics*>& Registry() {
  static std::unordered_map<const ZObMetaType*, const XLxDimStateGenGraphics*> registry;
  return registry;
}

}  // namespace

XLxDimStateGenGraphics::XLxDimStateGenGraphics(const XLxDimStateType* type, Standard generator)
    : m_standard(generator) {
  Register(type);
}

XLxDimStateGenGraphics::XLxDimStateGenGraphics(const XLxDimStateType* type, ArrowHead generator)
    : m_arrowHead(generator) {
  Register(type);
}

XLxDimStateGenGraphics::XLxDimStateGenGraphics(const XLxDimStateType* type, TextBoxGraphics graphics,
                                               TextItem textItem, TextExtents extents)
    : m_textBoxGraphics(graphics), m_textItem(textItem), m_textExtents(extents) {
  Register(type);
}

XLxDimStateGenGraphics::XLxDimStateGenGraphics(const XLxDimStateType* type, ConstraintGlyph generator)
    : m_constraintGlyph(generator) {
  Register(type);
}

void XLxDimStateGenGraphics::Register(const XLxDimStateType* type) {
  if (type) Registry()[&type->GetStateMetaType()] = this;
}

const XLxDimStateGenGraphics* XLxDimStateGenGraphics::For(const ZObMetaType& type) {
  const auto& registry = Registry();
  for (const ZObMetaType* meta : type.Lineage() | std::views::reverse) {
    if (const auto found = registry.find(meta); found != registry.end()) return found->second;
  }
  return nullptr;
}
