#include <algorithm>
#include <clocale>

#include "host/Browser/QLxAbsPath.h"
#include "host/Browser/QLxEntry.h"
#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/OZxQueryCompInterface.h"
#include "host/Kernel/Assemblies/WNxCompInterfaceConstraint.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/KQxUtilMessages.h"

namespace {

/// In the order of `AssemblyFeatureType`.
constexpr std::array kAssemblyFeatureLabels{kAssemblyExtrudeLabel,
                                            kAssemblyRevolveLabel,
                                            kAssemblyHoleLabel,
                                            kAssemblyFilletWeldLabel,
                                            kAssemblyCosmeticWeldLabel,
                                            kAssemblyChamferLabel,
                                            kAssemblyFilletLabel,
                                            kAssemblySweepLabel,
                                            kAssemblyMoveFaceLabel,
                                            kAssemblyRectangularPatternLabel,
                                            kAssemblyCircularPatternLabel,
                                            kAssemblyMirrorLabel,
                                            kAssemblyGrooveWeldLabel,
                                            kAssemblyThreadLabel,
                                            kAssemblyEndFillLabel,
                                            kAssemblyCutLabel,
                                            kAssemblyPreparationLabel,
                                            kAssemblyMachiningLabel,
                                            kAssemblySketchDrivenPatternLabel};

bool IsFixedGroupName(std::u16string_view name) {
  static const std::array kNames{kModelParametersGroup.Text(), kUserParametersGroup.Text(),
                                 kReferenceParametersGroup.Text(), kSheetMetalParametersGroup.Text(),
                                 kFinishParametersGroup.Text()};
  return std::ranges::find(kNames, name) != kNames.end();
}

bool IsLinkedGroupName(std::u16string_view name) {
  if (name.find(u':') == name.npos || name.find(u'(') == name.npos) return false;
  const std::u16string pattern = kLinkedParametersGroup.Text();
  return name.starts_with(pattern.substr(0, pattern.find(u':'))) && name.ends_with(pattern.substr(pattern.rfind(u'(')));
}

std::u16string EntryLabelOf(const WNxObject& object) {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(&object);
  const auto entry = doc ? doc->GetEntryOf(&object) : nullptr;
  return entry ? entry->Text() : u"";
}

}  // namespace

std::u16string KQxUtil::GetBrowserName(const WNxObject* object) {
  if (!object) return {};
  if (const auto* const constraint = ZObDynamicCast<WNxCompInterfaceConstraint>(object)) {
    const auto* const query = GetInterface<OZxQueryCompInterface>(ZOb::DatabaseOf(object));
    return query ? query->GetInterfaceName(constraint->GetInterfaceId()) : u"";
  }
  if (object->IsKindOf<WNxBody>()) {
    const std::u16string label = EntryLabelOf(*object);
    return label.empty() ? u"Solid Body" : label;
  }
  if (object->IsKindOf<WNxRigidSetInstance2>() || object->IsKindOf<WNxSketchRigidSetDef>())
    return EntryLabelOf(*object);
  const auto* const parameter = ZObDynamicCast<WNxReal>(object);
  return parameter ? parameter->GetName() : object->GetBrowserLabel();
}

std::u16string KQxUtil::GetAssemblyFeatureLocalLabel(AssemblyFeatureType type, uint32_t number) {
  const size_t index = static_cast<uint32_t>(type) - static_cast<uint32_t>(AssemblyFeatureType::kExtrude);
  return HBxFormat(u"{} {}", index < kAssemblyFeatureLabels.size() ? kAssemblyFeatureLabels[index].Text() : u"",
                   number);
}

CString KQxUtil::Localize(const CString& number) {
  const char16_t separator = std::localeconv()->decimal_point[0];
  CString localized = number;
  if ((separator == u'.' || separator == u',') && number.find(separator) == number.npos) {
    std::ranges::replace(localized, separator == u'.' ? u',' : u'.', separator);
  }
  return localized;
}

bool KQxUtil::IsMatchedSelectionType(const ZPxSelection* selection, HBxResTypeBase typeName) {
  return selection && selection->GetTypeName() == typeName.Text();
}

bool KQxUtil::CheckParametersGroupReservedNames(std::u16string_view name, std::u16string_view otherName) {
  return std::ranges::none_of(std::array{name, otherName},
                              [](auto each) { return IsFixedGroupName(each) || IsLinkedGroupName(each); });
}
