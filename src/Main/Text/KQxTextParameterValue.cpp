/*
 * Computes what a text field shows at the moment. GetValString first settles the cases that need
 * no computing, then the path override, and hands the rest to GetCurrentValueStr, which picks a
 * source by category: document properties, the drawing service, the annotation, the component's
 * mass, or a table cell. The result comes back through GetValString, which makes it fit for
 * formatted text. Values of the model belong to the occurrence that TargetOf finds from the shown
 * path. The remaining methods give the field's name for editing, its decimals, and its likeness to
 * another field.
 */
#include "host/Drawing/Tables/XLxTableStyleColumn.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Representations/JWxComponent.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Text/QTVxBaseUtil.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "src/Main/Text/KQxTextMessages.h"
#include "src/Main/Text/KQxTextParameter.h"

using namespace KQxTextParamEnums;
using ValueKind = OZxUnitUtil::ValueKind;

namespace {

constexpr int32_t kSheetCountId = 0;
// The values start at 0, so kSheetNumberId equals kSheetCountId; the category, kSheet or kDrawing,
// tells them apart.
enum SheetProperty : int32_t { kSheetNumberId, kSheetSizeId, kSheetNameId, kSheetRevisionId, kInitialViewScaleId };

constexpr int32_t kMaterialId = 20;
constexpr int32_t kWeldMaterialId = 57;
/// The model property that names the part's colour.
constexpr int32_t kPartColorDefId = 72;
// Applies to a mass or sheet-metal field whose primary string has no complete precision token.
constexpr int32_t kDefaultPrecision = 3;

/// By the code of a sheet's size.
constexpr std::array kSheetSizes{kSheetSizeA,
                                 kSheetSizeB,
                                 kSheetSizeC,
                                 kSheetSizeD,
                                 kSheetSizeE,
                                 kSheetSizeF,
                                 kSheetSizeCustom,
                                 kSheetSizeA0,
                                 kSheetSizeA1,
                                 kSheetSizeA2,
                                 kSheetSizeA3,
                                 kSheetSizeA4,
                                 kSheetSizeCustomMetric,
                                 kSheetSize9x12,
                                 kSheetSize12x18,
                                 kSheetSize18x24,
                                 kSheetSize24x36,
                                 kSheetSize36x48,
                                 kSheetSize30x42};

// Links a field's definition identifier to the kind of quantity, which decides how the number is
// formatted.
struct Measure {
  int32_t defId;
  ValueKind kind;
  /// Where the design-tracking set keeps it, if it does.
  uint32_t property = 0;
};
// The property stays 0 here because MassValue asks the component and never looks into the property
// set.
constexpr Measure kMassMeasures[] = {
    {2, ValueKind::kDensity}, {3, ValueKind::kVolume}, {4, ValueKind::kMass}, {5, ValueKind::kArea}};
// Definition 38, for example, is a length read from property 64 of the design-tracking set.
constexpr Measure kFlatPatternMeasures[] = {
    {37, ValueKind::kLength, 63}, {38, ValueKind::kLength, 64}, {39, ValueKind::kArea, 65}};

// Null means that the identifier is not in the table, and the callers then show an empty text. The
// pointer leads into a constant table, so it stays valid.
const Measure* FindMeasure(std::span<const Measure> measures, int32_t defId) {
  const auto found = std::ranges::find(measures, defId, &Measure::defId);
  return found == measures.end() ? nullptr : &*found;
}

bool HasOnlyCachedValue(ECategory category) {
  return category == kStatic || category == kPrompted || category == kGraphicImage;
}

/// The drawing service, for a drawing; else null.
const OZxDrawUtil* DrawUtilFor(const ZPxSceneDoc* doc) {
  return KQxUtil::GetDocType(doc) == OZxDocument::kDrawing ? GetStaticInterface<OZxDrawUtil>() : nullptr;
}

// With no path the representation itself is the target, and it may be null; otherwise it is the
// one of the component at the path's end.
ZObRef<PJDxRep> TargetOf(const PJDxRepPath& shown) {
  if (!shown.rep || shown.path.empty()) return shown.rep;
  return PJDx::RepOf(shown.path.ActiveOccPath(shown.rep->Component()).GetComponent());
}

std::u16string SheetValue(ZPxSceneDoc* doc, OZxDrawUtil::Sheet sheet, int32_t defId) {
  const OZxDrawUtil* const drawings = DrawUtilFor(doc);
  if (!drawings) return {};
  if (!sheet) sheet = drawings->GetCurrentSheet(doc);
  switch (defId) {
    case kSheetNumberId: {
      const int32_t number = drawings->GetSheetNumber(doc, sheet);
      // A negative number shows as a single space, not as an empty text.
      return number < 0 ? u" " : HBxFormat(u"{}", number);
    }
    case kSheetSizeId: {
      // The cast makes a negative code huge, so the range check below catches it as well. Code 7
      // gives "A0"; the order of kSheetSizes must therefore match the codes.
      const auto code = static_cast<size_t>(drawings->GetSheetSizeCode(doc, sheet));
      return code < kSheetSizes.size() ? kSheetSizes[code].Text() : u"";
    }
    case kSheetNameId:
      return drawings->GetSheetName(doc, sheet);
    case kSheetRevisionId:
      return drawings->GetSheetRevision(doc, sheet);
    case kInitialViewScaleId:
      return drawings->GetInitialViewScale(sheet);
    default:
      return {};
  }
}

std::u16string MassValue(const ZObRef<PJDxRep>& rep, int32_t defId, int32_t precision) {
  const Measure* const measure = FindMeasure(kMassMeasures, defId);
  if (!rep || !measure) return {};
  // TODO(PJDxRep::DelegateRep): an old level of detail or substitute has the mass of the representation it stands for.
  return JWxComponent(rep).GetMassProperty(measure->kind, precision).value_or(kValueNotAvailable.Text());
}

std::u16string SheetMetalValue(const ZObRef<PJDxRep>& rep, int32_t defId, int32_t precision) {
  const Measure* const measure = FindMeasure(kFlatPatternMeasures, defId);
  const auto properties = KQxDTUtil::Source(rep.Get()).Manager();
  const auto* const units = GetStaticInterface<OZxUnitUtil>();
  if (!properties || !measure || !units) return {};
  const auto property = properties->Property(ZObPropertyMgr::DesignTrackingPropertiesFMTID, measure->property);
  const double* const value = property ? property->RawDataAs<double>() : nullptr;
  // A size within the modeller's resolution counts as no flat pattern value, which covers zero and
  // negative numbers too.
  if (!value || *value <= oqx::get_resabs()) return kValueNotAvailable.Text();
  return units->GetValueString(rep, measure->kind, *value, precision);
}

std::u16string BomValue(const WNxLBOMTextPropertyInfo& cell) {
  const auto bom = ZObRef<XLxLocalBOM>::DynamicCast(cell.localBom);
  if (!bom) return {};
  // The property set, property and member together name the column, while the row is found by its
  // cookie.
  XLxStyleFormatColumnPropertyID column;
  column.SetPropertySet(cell.propertySet);
  column.SetPropertyID(cell.propertyId);
  column.SetMemberID(cell.memberId);
  return bom->GetCellText(cell.rowCookie, column);
}

std::u16string ModelValue(const ZObRef<PJDxRep>& rep, ECategory category, int32_t defId) {
  // Both arguments are this function's own copies, so the mapping does not alter the field. The
  // colour test below sees the mapped number.
  KQxTextParameter::HandlePropertyMapping(rep, category, defId);
  if (defId == kPartColorDefId) {
    std::u16string color = KQxDesignViewUtil::GetPartColor(ZPxSceneDoc::Of(rep));
    // An empty colour is no result: the property's own value is shown instead.
    if (!color.empty()) return color;
  }
  return KQxDTUtil::GetValueString(rep.Get(), category, defId);
}

}  // namespace

std::u16string KQxTextParameter::GetValString(ZPxSceneDoc* doc, PJDxRepPath shown, const OZxDrawUtil::Sheet& sheet,
                                              const ZObRef<XLxAnnotationInstance>& annotation) const {
  const Category category = GetCategory();
  // This comes first because these categories need neither a document nor a path; their cached
  // text is returned as it is, without escaping.
  if (HasOnlyCachedValue(category)) return GetCachedValString();
  // A view field goes on without a document since the annotation answers for it. External, mass
  // and sheet-metal fields fall back on their last cached value, and others show nothing.
  if (!doc && category != kView) {
    return category == kExternal || category == kMassProperty || category == kSheetMetal ? GetCachedValString() : u"";
  }
  if (HasPathOverride()) {
    if (!ResolvePathOverride(shown)) return {};
    // From here on the field speaks for the occurrence it names, even when the one shown lies
    // deeper. The parameter is passed by value, so the caller's path does not change.
    shown.path = GetPathOverride();
  }
  std::u16string value = GetCurrentValueStr(doc, shown, sheet, annotation);
  std::erase(value, u'\r');
  // Escaping comes last, so that a character of the value with a meaning in formatted text is
  // shown and does not act as a code.
  return QTVxBaseUtil::EscapeSpecialChars(value);
}

std::u16string KQxTextParameter::GetCurrentValueStr(ZPxSceneDoc* doc, const PJDxRepPath& shown,
                                                    const OZxDrawUtil::Sheet& sheet,
                                                    const ZObRef<XLxAnnotationInstance>& annotation) const {
  const WNxTextField& field = m_field;
  const OZxDrawUtil* const drawings = DrawUtilFor(doc);
  switch (field.category) {
    case kDTGeneral:
    case kDTDrawing:
      // These categories read the document being shown, whereas the model ones below read the
      // target of the shown path.
      return KQxDTUtil::GetValueString(doc, field.category, field.defId);
    case kDTCustom:
      return KQxDTUtil::GetValueStringS(doc, field.primString);
    case kModelCustom:
      return KQxDTUtil::GetValueStringS(TargetOf(shown).Get(), field.primString);
    case kModelGeneral:
    case kModelDrawing:
      return ModelValue(TargetOf(shown), field.category, field.defId);
    case kDrawing:
      // The sheet count is the one property of this category; any other identifier, or a document
      // that is no drawing, gives an empty text.
      return drawings && field.defId == kSheetCountId ? HBxFormat(u"{}", drawings->GetSheetCount(doc)) : u"";
    case kSheet:
      return SheetValue(doc, sheet, field.defId);
    case kView:
    case kModelConfiguration:
      return annotation ? annotation->GetPropertyValue(field.category, field.defId) : u"";
    case kExternal:
      return drawings ? drawings->GetExternalValue(doc, shown, field.propSetName, field.primString) : u"";
    case kMassProperty:
      return MassValue(TargetOf(shown), field.defId, GetPrecision());
    case kSheetMetal:
      return SheetMetalValue(TargetOf(shown), field.defId, GetPrecision());
    case kLocalBOM:
      return BomValue(field.bomCell);
    // Categories that have only a cached value do not get here from GetValString, which returns
    // for them earlier.
    default:
      return {};
  }
}

void KQxTextParameter::HandlePropertyMapping(const ZObRef<PJDxRep>& rep, Category& category, int32_t& defId) {
  // Other categories keep both values. For an assembly, kModelGeneral with 20 becomes kDTGeneral
  // with 57; for a part, or without a representation, the number stays 20.
  if (category != kModelGeneral && category != kModelDrawing) return;
  category = kDTGeneral;
  // Every release whose files can be opened keeps the material of an assembly under a number of its own.
  if (defId == kMaterialId && rep && rep->DocumentType() == OZxDocument::kAssembly) defId = kWeldMaterialId;
}

std::u16string KQxTextParameter::GetLocalizedPlaceholderStr(bool bracketed) const {
  static constexpr std::array kNamedByNumber{
      kDTGeneral, kDTDrawing, kDrawing, kSheet, kView, kMassProperty, kSheetMetal, kModelConfiguration, kModelGeneral};
  const Category category = GetCategory();
  const std::u16string name =
      std::ranges::count(kNamedByNumber, category)
          ? KQxDTUtil::GetResID(GetDefinitionID(), category == kModelGeneral ? kDTGeneral : category).Text()
          : GetPrimString();
  return bracketed && !HasOnlyCachedValue(category) ? HBxFormat(u"<{}>", name) : name;
}

int32_t KQxTextParameter::GetPrecision() const {
  if (GetCategory() != kMassProperty && GetCategory() != kSheetMetal) return 0;
  const std::u16string_view text = GetPrimString();
  const size_t token = text.find(u"\\P");
  // The decimals stand in the primary string as \P2; for two. Without the token or a semicolon
  // after it, the default of 3 applies.
  if (token == text.npos || text.find(u';', token) == text.npos) return kDefaultPrecision;
  const std::u16string_view rest = text.substr(token + 2);
  const auto digits = rest.substr(0, rest.find_first_not_of(u"0123456789"));
  // A token without digits, \P;, gives 0, and \P99999; is cut to 32767.
  return static_cast<int32_t>(std::min<int64_t>(HBxString::ToInt64(digits).value_or(0), INT16_MAX));
}

bool KQxTextParameter::IsSameProperty(const KQxTextParameter& other) const {
  using HBxString::EqualsNoCase;
  const WNxTextField &a = m_field, &b = other.m_field;
  if (a.category != b.category) return false;
  // The flag is compared as well as the path, since a field may override with an empty path. Only
  // the property categories in the first two groups below take this into account.
  const bool samePath = HasPathOverride() == other.HasPathOverride() && a.pathOverride == b.pathOverride;
  switch (a.category) {
    case kDTGeneral:
    case kDTDrawing:
    case kMassProperty:
    case kSheetMetal:
    case kModelGeneral:
      return a.defId == b.defId && samePath;
    case kDTCustom:
    case kModelCustom:
      return EqualsNoCase(a.primString, b.primString) && samePath;
    case kDrawing:
    case kSheet:
    case kView:
    case kGraphicImage:
    case kModelConfiguration:
      return a.defId == b.defId;
    case kPrompted:
      return EqualsNoCase(a.primString, b.primString);
    case kExternal:
      // The name alone does not identify an external property: the same name in another set is a
      // different one.
      return EqualsNoCase(a.propSetName, b.propSetName) && EqualsNoCase(a.primString, b.primString);
    case kLocalBOM:
      return a.bomCell.localBom == b.bomCell.localBom && a.bomCell.rowCookie == b.bomCell.rowCookie &&
             EqualsNoCase(a.bomCell.propertySet, b.bomCell.propertySet) &&
             a.bomCell.propertyId == b.bomCell.propertyId && a.bomCell.memberId == b.bomCell.memberId;
    // A static text is not listed above, so it does not count as the same property even when
    // compared with itself.
    default:
      return false;
  }
}

bool KQxTextParameter::ResolvePathOverride(PJDxRepPath shown) const {
  if (!shown.rep || shown.rep->DocumentType() != OZxDocument::kAssembly) return false;
  // TODO(WNxWeldbead): a shown path that ends in a local instance, such as the body of a weldment, loses that
  // last step first; no component is local to an assembly until weldments are built.
  const PJDxPassiveOccPath& named = GetPathOverride();
  // An override with an empty path accepts an occurrence below the top assembly but not the
  // assembly itself. GetValString then uses the empty path, and TargetOf returns the top
  // representation.
  if (named.empty()) return !shown.path.empty();
  // With A/B named, the shown paths A/B and A/B/C fit, while A and A/C do not. The named component
  // must also be loaded, or the field shows nothing.
  return named.TargetStatus(shown.rep->Component()) == EPJDxTargetStatus::kLoaded && shown.path.HasAsStart(named);
}
