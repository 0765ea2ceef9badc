#pragma once

#include "src/Scene/Selections/Sketches/KQxSketchSelectionBase.h"

namespace KQxSketchSelectionUtil {

bool IsBeingEdited(const ZObRef<WNxSketch>& sketch);
/// The work of `Rename` and of `Delete` for what has a line in the browser. Deleting is left to the command.
HBxResult HandOutRename(const ZObRef<WNxNode>& node, const std::u16string& name, SmartPtr<ZPxChangeRequest>& request);
HBxResult HandOutNoRequest(SmartPtr<ZPxChangeRequest>& request);
/// The line of an object of a sketch, for a stored target; not valid when it has none.
QLxAbsPath BrowserPathOf(const NZxPathedObject& target, const ZObRef<WNxSketch>& sketch);

}  // namespace KQxSketchSelectionUtil

/// A selection of a sketch as a whole, or of an `Object` that stands for several of its members. `Base` is the base of
/// the selections of that kind of sketch. Towards health checks and commands it stands for the sketch.
template <class Base, class Object>
class KQxSketchGroupSelection : public Base {
 public:
  ZObRef<WNxObject> GetSelectionObject() const override { return this->StoredSketch(); }
  bool IsHealthy() const override { return this->StoredSketch() && this->StoredSketch()->IsHealthy(); }
  ZObVMeta* GetPatient() const override { return this->StoredSketch().Get(); }
  bool CanDelete() const override { return KQxSketchSelectionUtil::IsBeingEdited(this->StoredSketch()); }
  KQxSketchSelectionBase::Item GetDlItem() const override { return this->WholeItem(); }

  bool IsComponentOf(const ZPxSelection&) const override { return false; }
  bool IsEqual(const ZPxSelection& selection) const override {
    const auto* const other = dynamic_cast<const KQxSketchGroupSelection*>(&selection);
    return other && other->m_object == m_object && GJxSelection::IsEqual(selection);
  }

 protected:
  /// `place` is a browser path, or a scene path and a pick point.
  KQxSketchGroupSelection(const ZObRef<Object>& object, const auto& sketch, const auto&... place)
      : Base(sketch, place...), m_object(object) {}

  const ZObRef<Object>& Group() const { return m_object; }
  ZObRefBase BrowserSubject() const override { return this->StoredSketch(); }

  /// Draws each member a little wider; one without a line style, `plainWidth` wide.
  void DrawMembers(GJxGraphicsContext& context, const auto& members, float plainWidth) const {
    for (const auto& member : members) KQxSketchSelectionUtil::DrawElement(context, this->ItemOf(member), plainWidth);
  }
  static constexpr float kPlainElementWidth = 2;

 private:
  ZObRef<Object> m_object;
};

/// The same for what the user can rename.
template <class Base, class Object>
class KQxNamedSketchGroupSelection : public KQxSketchGroupSelection<Base, Object> {
 public:
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override {
    return KQxSketchSelectionUtil::HandOutRename(this->Group(), name, request);
  }
  HBxResult Delete(SmartPtr<ZPxChangeRequest>& request) const override {
    return KQxSketchSelectionUtil::HandOutNoRequest(request);
  }

 protected:
  using KQxSketchGroupSelection<Base, Object>::KQxSketchGroupSelection;
};
