/*
 * Copies text parameters and cached values between strings, splits a dialog line into fragments,
 * picks how a string's display list is made, and works out the rotation handle and a sample
 * number. CopyTextParams makes new parameters for the target, whereas CopyCachedValues adds none
 * and only fills those that match one of the source's. GetDialogLineFrags works through the
 * default parser context, which is shared, so it sets that context up anew for each line.
 */
#include "src/Main/Text/KQxStringUtil.h"

#include <set>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Text/WNxEmbeddedParameter.h"
#include "host/Utility/HBxScope.h"
#include "src/Main/Text/KQxRichEditParserContext.h"
#include "src/Main/Text/KQxTextParameter.h"

namespace {

// Indices into the corners given to CalculateRotationPoint, which needs all eight but reads only
// these three.
enum Corner { kLowerLeft = 0, kUpperLeft = 2, kUpperRight = 4, kCornerCount = 8 };
/// How far the rotation handle lies outside the frame, as a share of the frame's size.
constexpr double kRotationHandleShare = 0.15;

ZObRefVect<KQxTextParameter> TextParametersOf(const WNxString& string) {
  ZObRefVect<KQxTextParameter> parameters;
  for (const auto& entry : string.GetTextParameters()) {
    if (const auto parameter = ZObRef<KQxTextParameter>::DynamicCast(entry)) parameters.push_back(parameter);
  }
  return parameters;
}

void CopyFieldValues(const WNxString& source, const WNxString& target) {
  const auto donors = TextParametersOf(source);
  std::set<int32_t> takenIds;
  for (const auto& parameter : TextParametersOf(target)) {
    // A donor with a positive id serves once. If two fields show the same property under ids 4 and
    // 7, the first taker gets 4 and the second 7; without the set both would get 4. A donor
    // without such an id passes on its value only and can be matched again.
    const auto donor = std::ranges::find_if(donors, [&](const auto& each) {
      return !takenIds.contains(each->GetUniqueID()) && each->IsSameProperty(*parameter);
    });
    if (donor == donors.end()) continue;
    parameter->SetCachedValString((*donor)->GetCachedValString());
    if (const int32_t id = (*donor)->GetUniqueID(); id > 0) {
      parameter->SetUniqueID(id);
      takenIds.insert(id);
    }
  }
}

void CopyModelValues(const WNxString& source, const WNxString& target) {
  const auto takers = target.GetParameters();
  for (const auto& donor : source.GetParameters()) {
    if (!donor) continue;
    const auto taker =
        std::ranges::find_if(takers, [&](const auto& each) { return each && each->HaveSameReference(*donor); });
    if (taker != takers.end()) (*taker)->CopyCachedValues(*donor);
  }
}

/// 1 for the first justification of an axis (left, top), -1 for the opposite one and 0 for any other.
double SideOf(int32_t justification) {
  // The vertical justification is tested against the same constants, so this relies on top and
  // bottom sharing the values of left and right.
  return justification == WNxString::kLeft ? 1 : justification == WNxString::kRight ? -1 : 0;
}

}  // namespace

ZObRef<WNxState> KQxStringUtil::CopyTextParam(const ZObRef<WNxState>& source, const ZObRef<WNxFragment>& owner,
                                              ZObSegment* segment) {
  const auto original = ZObRef<KQxTextParameter>::DynamicCast(source);
  // The copy is made in the given segment or else in the owner's, so one of the two must be there.
  if (!original || (!segment && !owner)) return nullptr;
  const WNxTextField& field = original->GetField();
  const auto copy = ZObNew<KQxTextParameter>(segment ? *segment : owner->Segment(), owner, field.category,
                                             field.propSetName, field.defId, field.primString, field.cachedValue);
  if (field.category == KQxTextParamEnums::kGraphicImage) {
    copy->SetLowerLeft(field.image.lowerLeft);
    copy->SetUpperRight(field.image.upperRight);
    copy->SetOrigin(field.image.origin);
    copy->SetLinkFlag(field.image.linkFlag);
    // The number of a container item names an unrelated one in another document.
    const ZPxSceneDoc *const from = ZPxSceneDoc::Of(original), *const to = ZPxSceneDoc::Of(copy);
    if (from && to && from != to) {
      // Within one document the copy keeps the definition number it was constructed with.
      copy->SetDefinitionID(0);
      copy->TakeOwnPicture(*original);
    }
  }
  copy->SetUniqueID(field.uniqueId);
  if (original->HasPathOverride()) copy->SetPathOverride(field.pathOverride);
  if (field.category == KQxTextParamEnums::kLocalBOM) copy->SetLBOMInfo(field.bomCell);
  return copy;
}

void KQxStringUtil::CopyTextParams(const ZObRefVect<WNxState>& sources, String target) {
  if (!target) return;
  ZObRefVect<WNxState> copies;
  // A source that can't be copied leaves a null in its place, so the copies keep the order and
  // number of the sources.
  for (const auto& source : sources) copies.push_back(CopyTextParam(source, target->GetFragment(), &target->Segment()));
  target->SetTextParaList(copies);
}

void KQxStringUtil::CopyTextParams(String source, String target) {
  if (source) CopyTextParams(source->GetTextParameters(), target);
}

void KQxStringUtil::CopyCachedValues(String source, String target) {
  if (!source || !target) return;
  target->SetParaValue(source->GetParaValue());
  target->SetParaStringValid(source->IsParaStringValid());
  CopyFieldValues(*source, *target);
  CopyModelValues(*source, *target);
}

void KQxStringUtil::GetDialogLineFrags(String string, std::vector<RichStringFrag>& fragments, std::u16string_view line,
                                       const CRichEditCtrl* control, float zoomFactor, const WNxUnitComplex& unit) {
  const QTVxParserContext* const current = QTVxParserContext::DefaultContext();
  if (line.empty() || !current || current->ParserType() != QTVxParserContext::kRichEditParser) return;
  SetDefaultCharFormat(string, current->GetDocument(), QTVxParserContext::kRichEditParser);
  // The context is fetched again after SetDefaultCharFormat, this time as the type that gives
  // access to the fragments.
  auto* const context = dynamic_cast<KQxRichEditParserContext*>(QTVxParserContext::DefaultContext());
  if (!context) return;

  context->SetRichEditCtrl(control);
  // The context outlives this call, so the borrowed control is taken back on every way out.
  const HBxScopeExit forgetControl([context] { context->SetRichEditCtrl(nullptr); });
  context->SetZoomFactor(zoomFactor);
  context->SetUnitComplex(unit);
  // From here on a failed parse leaves the caller's list empty, while the returns above leave it
  // untouched.
  fragments.clear();
  context->ResetContext();
  // ProcessFragment only appends, so fragments of an earlier line would otherwise show up in this
  // one.
  context->Fragments().clear();
  if (context->ParseSubString(line, context->GetCurrentCharAttributes())) fragments = context->Fragments();
}

bool KQxStringUtil::GetTextDisplayList(String string, ZPxSceneDoc* doc, List list) {
  if (!string || !list || !doc) return false;
  const auto type = string->GetTextType();
  if (type == WNxString::kGeometryText) return GetGeometryTextDisplayList(string, list, doc);
  return (type == WNxString::kBoxedText || type == WNxString::kPointText) && GetDisplayList(string, list, doc, {});
}

OgmPoint3d KQxStringUtil::CalculateRotationPoint(String string, std::span<const OgmPoint3d> corners) {
  if (!string) return {};
  if (corners.size() < kCornerCount) return string->GetPosition();
  const double left = SideOf(string->GetHorizontalJust()), top = SideOf(string->GetVerticalJust());
  const bool centred =
      string->GetHorizontalJust() == WNxString::kCenter && string->GetVerticalJust() == WNxString::kMiddle;
  // Points from the justified corner into the frame; the handle goes the other way. For left and
  // top, with the position at the upper left corner (0, 2) of a 10 by 2 frame, it is (10, -2),
  // which puts the handle at (-1.5, 2.3). Centred on both axes it would be zero, so the direction
  // down from the top edge is used and the handle moves up.
  const OgmVector3d inwards = (corners[kUpperRight] - corners[kUpperLeft]) * left +
                              (corners[kLowerLeft] - corners[kUpperLeft]) * (centred ? 1 : top);
  const double gap = string->GetBoxType() == WNxString::kRectangularBox ? string->GetBoxGap() : 0;
  // The gap is laid out along the string's own axes and then turned with it: 0.5 at left and top
  // gives (-0.5, 0.5) before the rotation.
  const OgmVector3d toFrame =
      OgmVector3d(-gap * left, gap * top, 0).rotateBy(string->GetRotation(), OgmVector3d::kZAxis);
  return string->GetPosition() + toFrame - inwards * kRotationHandleShare;
}

std::u16string KQxStringUtil::PrecisionString(int32_t precision) {
  constexpr std::u16string_view kDecimals = u"12345678901234";
  // Clamping keeps substr within the fourteen digits: 3 gives "3.123", 20 is treated as 14, and
  // zero or less gives "0".
  const int32_t count = std::clamp<int32_t>(precision, 0, kDecimals.size());
  return count == 0 ? u"0" : HBxFormat(u"{}.{}", count, kDecimals.substr(0, count));
}
