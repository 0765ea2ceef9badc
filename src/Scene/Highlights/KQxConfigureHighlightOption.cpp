/*
 * Turns a kind of highlight into render styles on the graphics context and a depth state on the
 * draw target. The constructor saves the styles, works out which document type applies, takes
 * option bits and a depth choice from a rule table and the colour scheme, lets the caller's
 * overrides adjust them, and then applies depth before styles. A hovered selection gets a last
 * adjustment on top. Restoring puts the styles back and pops the target if it was pushed. A small
 * colour switch follows the same save and restore pattern for the highlight colour alone.
 */
#include "src/Scene/Highlights/KQxConfigureHighlightOption.h"

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Graphics/ZPxSelectionPreferences.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSelection.h"
#include "src/Main/Client/KQxQHxClientContext.h"

// What the rule table and the overrides settle on. With both bringForward and fullDepth false, the
// depth state of the target is left alone.
struct KQxConfigureHighlightOption::Option {
  uint32_t bits = 0;
  bool bringForward = false;
  bool fullDepth = false;
  /// Whether what is brought forward still hides itself.
  bool testsDepth = false;
};

namespace {

using Scheme = ZPxColorScheme;
using namespace GJxRenderStyle;

// The two narrow ranges meet at 0.05 without overlapping, so a hovered highlight that is brought
// forward gets lower depths than the others brought forward.
constexpr HWxDepthRange kForwardRange{0.05, 0.1};
constexpr HWxDepthRange kHoveredRange{0, 0.05};
constexpr HWxDepthRange kFullRange{0, 1};

// Shared by all contexts and not saved by the scope, so it holds until it is set again. It is read
// while options are applied, so a highlight already configured keeps its styles.
bool noShadedHighlighting = false;

/// What the preferences must allow before the colour scheme may bring a highlight forward.
enum class Permit { kNothing, kEnhanced, kEnhancedFaces };

struct HighlightRule {
  Scheme::EHighlightItem assemblyOptions;
  /// Without options of their own, parts follow the rule of assemblies, and what is not in front gets the full depth.
  std::optional<Scheme::EHighlightItem> partOptions;
  // Not consulted when a part document uses partOptions; there the scheme's bit decides alone.
  Permit permit;
  bool inPresentations;
};

/// By highlight type.
constexpr HighlightRule kRules[] = {
    {Scheme::kAmPattern, {}, Permit::kNothing, false},
    {Scheme::kAmWeldBead, {}, Permit::kEnhancedFaces, false},
    {Scheme::kAmComponent, {}, Permit::kEnhancedFaces, true},
    {Scheme::kAmConstraint, {}, Permit::kNothing, false},
    {Scheme::kAmFeature, Scheme::kPmFeature, Permit::kEnhanced, false},
    {Scheme::kAmFace, Scheme::kPmFace, Permit::kEnhancedFaces, true},
    {Scheme::kAmEdge, Scheme::kPmEdge, Permit::kEnhanced, true},
    {Scheme::kAmAxis, Scheme::kPmAxis, Permit::kEnhanced, false},
    {Scheme::kAmConstraint, {}, Permit::kNothing, true},
    {Scheme::kAmCommon, Scheme::kPmCommon, Permit::kEnhancedFaces, true},
};

// With enhanced highlighting on and hidden faces highlighted as well, kEnhanced passes and
// kEnhancedFaces fails. With enhanced highlighting off, only kNothing passes.
bool IsPermitted(Permit permit) {
  const auto& preferences = ZPxSelectionPreferences::GetSelectionPreferences();
  if (permit == Permit::kNothing) return true;
  return preferences.GetEnableEnhancedHighlighting() &&
         (permit == Permit::kEnhanced || !preferences.GetHighlightHiddenFaces());
}

// The cached document comes first because the one being drawn need not be the active one. Callers
// have to allow for null.
ZPxSceneDoc* DocumentBeingDrawn() {
  ZPxSceneDoc* const drawn = GJxDataUtil::GetCachedSceneDoc();
  return drawn ? drawn : QHxDocUtil::GetActiveDocument();
}

bool IsRealisticView(const GJxGraphicsContext& context) {
  const auto* const client = KQxQHxClientContext::Get();
  return client && client->IsRealisticView(context);
}

void SetHighlightColor(HWxDrawTarget& target, const HWxColor& color) {
  target.ApplyLogicalContext(HWxDrawTarget::kBeginHighlightColor);
  target.SetColor(color);
  target.ApplyLogicalContext(HWxDrawTarget::kEndHighlightColor);
}

}  // namespace

KQxConfigureHighlightOption::KQxConfigureHighlightOption(GJxGraphicsContext& context, const GJxSelection& selection,
                                                         EHighlightType type,
                                                         const KQxHighlightOptionOverrides& overrides)
    : m_context(context) {
  // Nothing is saved or pushed on this path, so the later restore has nothing to undo.
  if (!context.NeedToResetRenderStyle()) return;
  m_savedStyles = context.GetHighlightRenderStyle();
  ConfigureHighlightOptions(selection, type, overrides);
}

// Both members are cleared as they are read, so an early call followed by the destructor restores
// once and pops once. The pop has to match the push in ApplyDepth, hence the flag.
void KQxConfigureHighlightOption::RestoreRenderStyle() {
  if (const auto styles = std::exchange(m_savedStyles, std::nullopt)) m_context.SetHighlightRenderStyle(*styles);
  if (std::exchange(m_pushed, false)) m_context.GetDrawTarget().Pop();
}

void KQxConfigureHighlightOption::SetNoShadedHighlighting(bool noShading) { noShadedHighlighting = noShading; }

// Parts and presentations answer for themselves; otherwise the server document decides. An
// assembly whose server document is a part gives kPart, a drawing whose server document is a
// presentation gives kPresentation, and a drawing over an assembly gives kUnknown, which leaves
// the highlight unconfigured.
OZxDocument::EType KQxConfigureHighlightOption::GetAppliedDocumentType() {
  using enum OZxDocument::EType;
  ZPxSceneDoc* const document = DocumentBeingDrawn();
  if (!document) return kUnknown;
  const auto type = document->GetDocumentType();
  if (type == kPart || type == kPresentation) return type;

  const auto edited = QHxDocUtil::GetServerDocument(document)->GetDocumentType();
  return edited == kPresentation || (type == kAssembly && edited != kDrawing) ? edited : kUnknown;
}

KQxConfigureHighlightOption::Option KQxConfigureHighlightOption::GetHighlightOption(
    EHighlightType type, OZxDocument::EType documentType, const KQxHighlightOptionOverrides& overrides) {
  using enum KQxHighlightOptionOverrides::Override;
  Option option;
  // The enumerator values are positions in kRules, so the two must keep the same order:
  // kOriginGlyph is 8 and reads the second constraint row.
  const auto index = static_cast<size_t>(type);
  // A type that fails this test keeps its bits at 0, and outside realistic views ApplyRenderStyles
  // then turns off faces, edges, silhouettes and shading. The depth overrides below still apply.
  if (index < std::size(kRules) && (documentType != OZxDocument::kPresentation || kRules[index].inPresentations)) {
    const HighlightRule& rule = kRules[index];
    const bool isPartSide = documentType == OZxDocument::kPart && rule.partOptions;
    option.bits = CurrentColorScheme().GetHighlightOptions(isPartSide ? *rule.partOptions : rule.assemblyOptions);
    option.bringForward = (option.bits & Scheme::kHighlightInFront) && (isPartSide || IsPermitted(rule.permit));
    // A component that may not come forward gets the full range, while a face in the same position
    // has part options and so leaves the depth state as it was.
    option.fullDepth = !rule.partOptions && !option.bringForward;
    // Settled before the overrides are read, so an origin glyph that only kBringForward brings to
    // the front is drawn without a depth test.
    option.testsDepth = type == EHighlightType::kOriginGlyph && option.bringForward;
  }

  // If both depth overrides are set, kBringForward wins.
  if (overrides.IsSet(kBringForward)) {
    option.bringForward = true;
  } else if (overrides.IsSet(kFullDepth)) {
    option.bringForward = false;
    option.fullDepth = true;
  }
  if (overrides.IsSet(kNoEdges)) option.bits &= ~Scheme::kHighlightEdges;
  if (overrides.IsSet(kNoFaces)) option.bits &= ~Scheme::kHighlightFaces;
  return option;
}

bool KQxConfigureHighlightOption::IsHoveredSelection(const GJxSelection& selection) {
  ZPxSceneDoc* const document = DocumentBeingDrawn();
  return document && document->GetPreviewSelectionSet().Contains(selection);
}

void KQxConfigureHighlightOption::ConfigureHighlightOptions(const GJxSelection& selection, EHighlightType type,
                                                            const KQxHighlightOptionOverrides& overrides) {
  const auto documentType = GetAppliedDocumentType();
  if (documentType == OZxDocument::kUnknown) return;

  // Has to be read before ApplyRenderStyles overwrites kShadedHighlight, as it records what the
  // caller had switched on.
  const bool insistsOnShading = type == EHighlightType::kFace && m_context.IsRenderStyleOn(kShadedHighlight);
  const Option option = GetHighlightOption(type, documentType, overrides);
  // Goes first because it may push the target; later changes to the depth range, colour and
  // transparency then end with the same pop.
  ApplyDepth(option);
  ApplyRenderStyles(type, option.bits);

  // What is under the cursor shows in front of what is selected, and should not cover it.
  HWxDrawTarget& target = m_context.GetDrawTarget();
  const bool isShaded = m_context.IsRenderStyleOn(kShadedHighlight) && !noShadedHighlighting;
  if (((isShaded && !insistsOnShading) || option.bringForward) && IsHoveredSelection(selection)) {
    const bool shadesHovered =
        CurrentColorScheme().GetHighlightOptions(Scheme::kSelectionDebug) & Scheme::kHighlightShaded;
    if (isShaded && !shadesHovered) m_context.SetRenderStyle(kShadedHighlight, false);
    // Only done for what is brought forward, where ApplyDepth has already pushed, so this range
    // does not outlast the scope.
    if (option.bringForward) target.SetDepthRange(kHoveredRange);
  }

  if (type == EHighlightType::kComponent && m_context.IsRenderStyleOn(kFaces)) {
    const HWxColor color = target.GetColor();
    // The colour itself stays the same; it is sent again between the highlight colour contexts so
    // that the target takes it as the highlight colour.
    SetHighlightColor(target, color);
    if (color.alpha < 1) target.EnableTransparency(true);
  }
}

void KQxConfigureHighlightOption::ApplyDepth(const Option& option) {
  // Returning before the push keeps m_pushed false, so the restore leaves the target's stack
  // alone.
  if (!option.bringForward && !option.fullDepth) return;
  HWxDrawTarget& target = m_context.GetDrawTarget();
  target.Push();
  m_pushed = true;
  target.SetDepthRange(option.fullDepth ? kFullRange : kForwardRange);
  if (!option.bringForward) return;
  // Without testsDepth the highlight is painted over what is already there and leaves no depth
  // behind. With it, the parts of the highlight can still hide one another.
  target.EnableDepthModify(option.testsDepth);
  target.EnableDepthTest(option.testsDepth);
}

void KQxConfigureHighlightOption::ApplyRenderStyles(EHighlightType type, uint32_t optionBits) {
  const bool isRealistic = IsRealisticView(m_context);
  if (type == EHighlightType::kComponent && (isRealistic || !IsPermitted(Permit::kEnhanced))) {
    const uint32_t plain = CurrentColorScheme().GetHighlightOptions(Scheme::kSelectionDebug);
    m_context.SetRenderStyle(kFaces, (plain & Scheme::kHighlightFaces) && !noShadedHighlighting);
    m_context.SetRenderStyle(kEdges, !(plain & Scheme::kHighlightEdges));
    m_context.SetRenderStyle(kSilhouettes, !(plain & Scheme::kHighlightSilhouettes));
    m_context.SetRenderStyle(kShadedHighlight, (plain & Scheme::kHighlightShaded) && !noShadedHighlighting);
    return;
  }

  const bool showsFaces = (optionBits & Scheme::kHighlightFaces) && !noShadedHighlighting;
  // The face bit can keep faces on but not switch them on: if the context had kFaces off, it stays
  // off. Edges and silhouettes follow their bits whatever was set before.
  m_context.SetRenderStyle(kFaces, showsFaces && m_context.IsRenderStyleOn(kFaces));
  m_context.SetRenderStyle(kEdges, optionBits & Scheme::kHighlightEdges);
  m_context.SetRenderStyle(kSilhouettes, optionBits & Scheme::kHighlightSilhouettes);
  m_context.SetRenderStyle(kShadedHighlight, showsFaces && (optionBits & Scheme::kHighlightShaded));
  // Comes last because in a realistic view the preference replaces the face and shading styles
  // chosen just above.
  if (isRealistic) {
    m_context.SetRenderStyle(kFaces | kShadedHighlight,
                             ZPxSelectionPreferences::GetSelectionPreferences().GetShadeRealisticHighlights());
  }
}

// The target is kept by pointer and used again in the destructor, so it must outlive the switch.
// With a null target the saved colour is never read.
KQxSelectionColorSwitch::KQxSelectionColorSwitch(HWxDrawTarget* target, const HWxColor& color) : m_target(target) {
  if (!target) return;
  m_savedColor = target->GetColor();
  SetHighlightColor(*target, color);
}

KQxSelectionColorSwitch::~KQxSelectionColorSwitch() {
  if (m_target) SetHighlightColor(*m_target, m_savedColor);
}
