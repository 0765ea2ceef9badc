#include "host/Database/ZObInterface.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Kernel/Assemblies/OZxQueryCompInterface.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "host/Utility/HBxUtil.h"

namespace {

/// Older releases hid the glyph of an interface with an attribute of the glyph's own that outlived the suppression
/// which put it there. A glyph whose interface is in force loses every such attribute.
class KQxCompInterfaceNodeVisibilityAttrMigrator : public ZObSegmentMigrator {
 public:
  KQxCompInterfaceNodeVisibilityAttrMigrator() : ZObSegmentMigrator(u"KQxCompInterfaceNodeVisibilityAttrMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    // The read-only server changes nothing that it opens.
    if (HBxUtil::IsNovicor()) return {};
    for (size_t i = 0; i < context.Objects(); ++i) {
      const auto glyph = ZObRef<KQxCompInterfaceNode>::DynamicCast(context.Object(i));
      if (!glyph || !InForce(glyph->GetLogicalObject())) continue;
      SmartPtr<GJxAttributeStack> stack = glyph->GetAttributeStack();
      if (!stack || stack->FindAll<KQxInterfaceVisibilityAttr>().empty()) continue;
      stack->RemoveAll<KQxInterfaceVisibilityAttr>();
      glyph->SetAttributeStack(stack);
    }
    return {};
  }

 private:
  static bool InForce(const ZObRefBase& definition) {
    const auto* const query = definition ? GetInterface<OZxQueryCompInterface>(definition) : nullptr;
    WNxInterfaceId id;
    return query && query->GetInterfaceId(definition, id) && !query->IsSuppressed(id);
  }
};

const KQxCompInterfaceNodeVisibilityAttrMigrator migrator;

}  // namespace
