/*
 * Works on whole documents and on the values typed into them: it carries settings from one
 * document to another, lists the documents an assembly refers to, sets or ends a roll, and checks
 * expressions. The functions do not call one another and share no state. Apart from the comparison
 * of named values, they act through the document they are given and do little or nothing without
 * one.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Scenes/RollUtil.h"
#include "src/Main/Units/KQxUnitUtil.h"
#include "src/Request/Browser/RollbackReq.h"
#include "src/Request/Settings/KQxSketchPageReq.h"
#include "src/Request/Settings/KQxTolerancePageReq.h"
#include "src/Request/Utilities/KQxRequestUtil.h"

HBxResult KQxRequestUtil::CopyDocumentSettings(const ZPxSceneDoc* source, ZPxSceneDoc* target) {
  if (!source || !target) return {};
  if (!KQxUnitUtil::CopyUnitAttributes(source, target)) return HBxError(kInvalidInput);
  // The pages are read in the units of the source, which the target now has too.
  KQxSketchPageData sketch(source);
  HBX_TRY(KQxSketchPageReq(&sketch).Execute(target));
  // TODO(KQxModelingPageReq): the pages of modelling and of bill-of-materials settings come between these two.
  KQxTolerancePageData tolerances(source);
  return KQxTolerancePageReq(&tolerances).Execute(target);
}

void KQxRequestUtil::GetAllDependents(const ZPxSceneDoc* doc, std::vector<ZPxSceneDoc*>& documents) {
  if (!doc || doc->GetDocumentType() == OZxDocument::kPart || !doc->GetPJDxRep()) return;
  // What `RefdReps` gives is all that is added, without recursion here. Entries already in the
  // list stay, and duplicates are not filtered out.
  for (const auto& rep : doc->GetPJDxRep()->RefdReps()) documents.push_back(rep->SceneDoc());
}

void KQxRequestUtil::ExecuteRollback(Component component, const ZObRef<WNxNode>& feature, ZPxSceneDoc* doc,
                                     Rollback what) {
  if (!component || !doc) return;
  if (what == Rollback::kSet) {
    // Setting a roll applies to parts only, and for another component the call does nothing. The
    // result of the request is dropped, so the caller learns nothing of its outcome.
    if (component.IsKindOf<WNxPart>()) RollbackReq(component, feature).Execute(doc).Ignore();
    return;
  }
  // In an assembly the overrides are removed for the assembly feature that owns the given one.
  // Without such an owner, and in a part, the feature itself is used.
  const ZObRef<WNxNode> owner =
      component.IsKindOf<WNxAssembly>()
          ? AssemblyFeatureUtils::GetOwningAssemblyFeature(ZObRef<WNxFeature>::DynamicCast(feature))
          : nullptr;
  RollUtil::RemoveRolledVisibilityOverrides(owner ? owner : feature, doc);
  RollUtil::ClearRollPoint(component);
}

bool KQxRequestUtil::IsValueValid(const ZPxSceneDoc* doc, std::u16string_view expression, Quantity quantity) {
  if (!doc || expression.empty()) return false;
  const WNxUnitContext context(doc->GetUnitMgr());
  const WNxUnitSystem& system = context.CurrentUnitSystem();
  const auto fragment = doc->GetComponent() ? doc->GetComponent()->GetFragment() : nullptr;
  // The quantity picks the unit that the expression is checked against, taken from the document's
  // current unit system.
  const WNxUnitComplex unit = quantity == Quantity::kLength ? system.InstanceLength() : system.InstanceAngle();
  return static_cast<bool>(WNxUnitUtil::IsValidEqn(expression, context, fragment, unit));
}

bool KQxRequestUtil::QMTDataDelta(const NamedValues& before, const NamedValues& after, NamedValues& delta) {
  if (before.size() != after.size()) return false;
  for (size_t i = 0; i < after.size(); ++i) {
    // Name and value are compared together, by position. From A=1, B=2 to A=1, B=3 this appends
    // A="N/C" and B=3. A renamed entry counts as changed and keeps its value.
    delta.emplace_back(after[i].first, before[i] == after[i] ? u"N/C" : after[i].second);
  }
  return true;
}
