/*
 * Chooses the pictures, names and events for the browser entries of annotations and tolerance
 * features. Type numbers are looked up in two constant tables that pair a number with a pointer to
 * a GUID, and a number that is not listed falls back to a general picture. The other functions add
 * a suffix to a name, search a tree of entries for a label, and fill in the events to listen for.
 * Nothing here keeps state between calls, so the functions can be called in any order.
 */
#include "src/Main/Browser/Annotations/KQxAnnotationBrowserUtil.h"

#include <algorithm>

#include "host/Utility/HBxString.h"

namespace {

// Pairs are used because the numbers have gaps: 7 and 11 to 13 are not listed and get the general
// annotation picture. The pointers refer to static constants, so they stay valid for the whole
// run.
constexpr std::pair<uint32_t, const HBxGUID*> kAnnotationIcons[] = {
    {1, &KQx3daAnnotationGuid::guidLinDim},
    {2, &KQx3daAnnotationGuid::guidAngDim},
    {3, &KQx3daAnnotationGuid::guidDiaDim},
    {4, &KQx3daAnnotationGuid::guidRadDim},
    {5, &KQx3daAnnotationGuid::guidFeatureControlFrameSymbol},
    {6, &KQx3daAnnotationGuid::guidSurfaceTextureSymbol},
    {8, &KQx3daAnnotationGuid::guidDatumIdentifier},
    {9, &KQx3daAnnotationGuid::guidLeaderTextSymbol},
    {10, &KQx3daAnnotationGuid::guidHoleNote},
    {14, &KQx3daAnnotationGuid::guidGeneralNote},
    {15, &KQx3daAnnotationGuid::guidThreadNote},
    {16, &KQx3daAnnotationGuid::guidCompositeAnnotation},
    {17, &KQx3daAnnotationGuid::guidDatumTargetSymbol},
    {18, &KQx3daAnnotationGuid::guidWeldingSymbol},
};

// The gaps are larger here; 30 and 44 to 49, for example, are not listed. A new type needs a row
// of its own, or it shows the fallback picture.
constexpr std::pair<uint32_t, const HBxGUID*> kToleranceFeatureIcons[] = {
    {1, &KQx3daToleranceFeatureGuid::guidPlanarSurface},
    {2, &KQx3daToleranceFeatureGuid::guidCylindricalSurface},
    {7, &KQx3daToleranceFeatureGuid::guidConicalSurface},
    {8, &KQx3daToleranceFeatureGuid::guidRevolvedSurface},
    {9, &KQx3daToleranceFeatureGuid::guidExtrudedSurface},
    {10, &KQx3daToleranceFeatureGuid::guidGeneralSurface},
    {13, &KQx3daToleranceFeatureGuid::guidSlab},
    {16, &KQx3daToleranceFeatureGuid::guidSphericalSurface},
    {17, &KQx3daToleranceFeatureGuid::guidTaperedSlab},
    {20, &KQx3daToleranceFeatureGuid::guidShaft},
    {21, &KQx3daToleranceFeatureGuid::guidSimpleHole},
    {22, &KQx3daToleranceFeatureGuid::guidTaperedShaft},
    {23, &KQx3daToleranceFeatureGuid::guidTaperedHole},
    {24, &KQx3daToleranceFeatureGuid::guidSlottedHole},
    {25, &KQx3daToleranceFeatureGuid::guidTaperedSlottedHole},
    {26, &KQx3daToleranceFeatureGuid::guidBall},
    {27, &KQx3daToleranceFeatureGuid::guidSocket},
    {28, &KQx3daToleranceFeatureGuid::guidSlot},
    {29, &KQx3daToleranceFeatureGuid::guidTaperedSlot},
    {31, &KQx3daToleranceFeatureGuid::guidPlanarGroup},
    {32, &KQx3daToleranceFeatureGuid::guidCylindricalGroup},
    {33, &KQx3daToleranceFeatureGuid::guidExtrudedGroup},
    {34, &KQx3daToleranceFeatureGuid::guidRevolvedGroup},
    {35, &KQx3daToleranceFeatureGuid::guidGeneralGroup},
    {36, &KQx3daToleranceFeatureGuid::guidLinearPattern},
    {37, &KQx3daToleranceFeatureGuid::guidPolarPattern},
    {38, &KQx3daToleranceFeatureGuid::guidRadialPattern},
    {39, &KQx3daToleranceFeatureGuid::guidBlindHole},
    {40, &KQx3daToleranceFeatureGuid::guidDrilledHole},
    {41, &KQx3daToleranceFeatureGuid::guidMultiElementHole},
    {42, &KQx3daToleranceFeatureGuid::guidCoplanarGroup},
    {43, &KQx3daToleranceFeatureGuid::guidCocylindricalGroup},
    {50, &KQx3daToleranceFeatureGuid::guidSplitDraftShaft},
    {51, &KQx3daToleranceFeatureGuid::guidSplitDraftHole},
    {52, &KQx3daToleranceFeatureGuid::guidSplitDraftSlab},
    {53, &KQx3daToleranceFeatureGuid::guidSplitDraftSlot},
    {54, &KQx3daToleranceFeatureGuid::guidSplitDraftSlottedHole},
    {65, &KQx3daToleranceFeatureGuid::guidParallelAxesPattern},
    {69, &KQx3daToleranceFeatureGuid::guidGeneralUnrestrictedFeature},
};

/// The annotation types whose names carry a suffix.
constexpr uint32_t kSuffixedTypes[] = {0, 8, 17};
/// What the database sends when an annotation, or what it hangs on, changes.
constexpr uint32_t kAnnotationEvents[] = {12, 13, 14};

// Searches from the front, so the rows need not be sorted, and the first would win if a number
// were listed twice. Null means not listed, which leaves the choice of fallback to the caller. N
// is deduced, so one function serves both tables.
template <size_t N>
const HBxGUID* Find(const std::pair<uint32_t, const HBxGUID*> (&table)[N], uint32_t type) {
  const auto found = std::ranges::find(table, type, &std::pair<uint32_t, const HBxGUID*>::first);
  return found == std::end(table) ? nullptr : found->second;
}

}  // namespace

// The reference is to a static constant and never to a temporary, so callers may keep it. Type 7,
// for example, gives guidAnnotation.
const HBxGUID& KQxAnnotationBrowserUtil::GetAnnotationIconGuid(uint32_t type) {
  const HBxGUID* const guid = Find(kAnnotationIcons, type);
  return guid ? *guid : KQx3daAnnotationGuid::guidAnnotation;
}

const HBxGUID& KQxAnnotationBrowserUtil::GetToleranceFeatureIconGuid(uint32_t type) {
  const HBxGUID* const guid = Find(kToleranceFeatureIcons, type);
  // The fallback comes from the annotation pictures, not from the tolerance feature pictures: type
  // 30 gives guidCompositeAnnotation.
  return guid ? *guid : KQx3daAnnotationGuid::guidCompositeAnnotation;
}

std::u16string KQxAnnotationBrowserUtil::BuildFullAnnotationName(const std::u16string& name,
                                                                 const std::u16string& suffix, uint32_t type) {
  // With name "A" and suffix "Face", type 8 gives "A (Face)" and type 5 gives "A". An empty suffix
  // gets no special treatment, so type 8 would then give "A ()".
  if (std::ranges::find(kSuffixedTypes, type) == std::end(kSuffixedTypes)) return name;
  return HBxFormat(u"{} ({})", name, suffix);
}

// Depth first: an entry's subtree is searched before its own label.
bool KQxAnnotationBrowserUtil::DoesBrowserLabelExist(const ZObRef<QLxEntry>& root, std::u16string_view label,
                                                     const ZObRef<QLxEntry>& except) {
  // Ends the recursion for null children too, since the loop below passes each child on before
  // testing it for null.
  if (!root) return false;
  const QLxContext context;
  for (const auto& child : root->Children(context)) {
    if (DoesBrowserLabelExist(child, label, except)) return true;
    // The null test must stand before the call to EditableText. A null `except` excludes no entry,
    // and the comparison is exact, so labels that differ only in case are different. The label of
    // the outermost root is not compared.
    if (child != except && child && child->EditableText(context) == label) return true;
  }
  return false;
}

void KQxAnnotationBrowserUtil::GetEventSet(ZObEventSet& events, ZObEventSet& timing) {
  // Clears what the caller passed in, because the loop only adds to the set and earlier events
  // would otherwise remain.
  events = {};
  for (const uint32_t code : kAnnotationEvents) events = events | ZObEventSet::After(code);
  timing = kAfterEvents;
}
