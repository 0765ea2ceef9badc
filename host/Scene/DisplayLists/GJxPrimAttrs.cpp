/*
 * Keeps track of which primitive attribute of each type is in force and changes the draw target to
 * suit. `Apply` saves the target, enters the attribute in the context and sets state only if it
 * wins there; `UnApply` takes back one such step. The two must therefore be paired and nested. An
 * attribute stack does the same for its whole list.
 */
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

void GJxPrimitiveAttr::Apply(HWxDrawTarget& target, GJxPrimAttrCtx& context) const {
  // Saved even when the attribute then loses, so that `UnApply` can restore without knowing the
  // outcome.
  target.Push();
  if (context.Push(*this)) SetState(target);
}

void GJxPrimitiveAttr::UnApply(HWxDrawTarget& target, GJxPrimAttrCtx& context) const {
  context.Pop();
  target.Pop();
}

bool GJxPrimAttrCtx::Push(const GJxPrimitiveAttr& attribute) {
  const GJxPrimitiveAttr*& current = m_current[attribute.Type()];
  // Noted before the priorities are compared, so that each `Push` has its entry for `Pop`. If
  // priority 2 is in force, a push of 1 is noted but changes nothing; a push of another 2 wins,
  // since only a greater priority holds it off.
  m_displaced.emplace_back(attribute.Type(), current);
  if (current && current->GetPriority() > attribute.GetPriority()) return false;
  current = &attribute;
  return true;
}

void GJxPrimAttrCtx::Pop() {
  if (m_displaced.empty()) return;
  m_current[m_displaced.back().first] = m_displaced.back().second;
  m_displaced.pop_back();
}

void GJxPrimAttrStack::Push(SmartPtr<GJxPrimitiveAttr> attribute) {
  if (attribute) m_attributes.push_back(std::move(attribute));
}

void GJxPrimAttrStack::Pop() {
  if (m_marks.empty()) {
    if (!m_attributes.empty()) m_attributes.pop_back();
    return;
  }
  // Only ever shrinks the list, because `Remove` keeps the marks within its size.
  m_attributes.resize(m_marks.back());
  m_marks.pop_back();
}

GJxPrimitiveAttr* GJxPrimAttrStack::Find(GJxPrimitiveAttr::EType type) const {
  const auto isOfType = [type](const auto& attribute) { return attribute->Type() == type; };
  const auto found = std::find_if(m_attributes.rbegin(), m_attributes.rend(), isOfType);
  return found == m_attributes.rend() ? nullptr : found->Get();
}

bool GJxPrimAttrStack::Remove(const GJxPrimitiveAttr* attribute) {
  const auto found = std::find(m_attributes.begin(), m_attributes.end(), attribute);
  if (found == m_attributes.end()) return false;
  const size_t index = found - m_attributes.begin();
  // A mark is a count of attributes, so it drops by one if the removed one lay below it. Removing
  // index 1 turns a mark of 2 into 1; removing index 2 leaves it.
  for (size_t& mark : m_marks) mark -= mark > index;
  m_attributes.erase(found);
  return true;
}

void GJxPrimAttrStack::Apply(HWxDrawTarget& target, GJxPrimAttrCtx& context) const {
  for (const auto& attribute : m_attributes) attribute->Apply(target, context);
}

void GJxPrimAttrStack::UnApply(HWxDrawTarget& target, GJxPrimAttrCtx& context) const {
  // The order does not matter: `UnApply` uses nothing of its attribute and takes back the latest
  // step, so only the number of calls counts.
  for (const auto& attribute : m_attributes) attribute->UnApply(target, context);
}

void GJxLineStylePrimAttr::SetState(HWxDrawTarget& target) const {
  const HWxLineStyle& before = target.GetLineStyle();
  // Virtual, so a style from the colour scheme brings its current width. Aspects that are not
  // chosen are then filled in from the target.
  HWxLineStyle style = GetLineStyle();
  if (!(m_aspects & kWeight)) style.SetWidth(before.GetWidth());
  if (!(m_aspects & kPattern)) style.SetPatternOf(before);
  if (!(m_aspects & kScale)) style.SetScale(before.GetScale());
  target.SetLineStyle(style);
}

HWxLineStyle GJxColorSchemeLineStylePrimAttr::GetLineStyle() const {
  HWxLineStyle style = GJxLineStylePrimAttr::GetLineStyle();
  style.SetWidth(GetItemValue(m_item));
  return style;
}

void GJxNonScalablePrimAttr::SetState(HWxDrawTarget& target) const {
  const HWxWorldCamera& camera = target.GetDirectCamera();
  // The distance of the origin from the camera along the viewing direction, at which the pixels
  // are converted to a length.
  const double depth =
      (target.GetModelingMatrix() * m_origin - camera.GetPosition()).dotProduct(camera.GetViewDirection());
  // If the pixels come to a length of 5 at that depth and the size is 2, the scale is 2.5.
  const double scale = target.DeviceToModel(m_pixels, depth) / (m_size > 0 ? m_size : 1);
  target.MultiplyModelingMatrix(OgmMatrix3d::scaling(scale, m_origin));
}

void GJxBillboardPrimAttr::SetState(HWxDrawTarget& target) const {
  const OgmMatrix3d& model = target.GetModelingMatrix();
  // Undoing the view's rotation makes the xy plane face the viewer; of the model's matrix only the
  // scale is kept.
  OgmMatrix3d facing = target.GetDirectCamera().GetViewingMatrix().inverse() * OgmMatrix3d::scaling(model.scale());
  facing.setTranslation((model * m_origin).asVector());
  // The origin is first moved to zero, which `facing` then maps to the place that the model gave
  // the origin.
  target.SetModelingMatrix(facing * OgmMatrix3d::translation(-m_origin.asVector()));
}
