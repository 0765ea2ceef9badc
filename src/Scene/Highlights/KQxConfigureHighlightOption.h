#pragma once

#include <cstdint>
#include <optional>

#include "host/Foundation/OZxDocument.h"
#include "host/Graphics/HWxColor.h"

class GJxGraphicsContext;
class GJxSelection;
class HWxDrawTarget;

/// What a caller forces or forbids about a highlight, whatever the colour scheme says.
class KQxHighlightOptionOverrides {
 public:
  enum Override : uint32_t { kBringForward = 2, kNoEdges = 4, kNoFaces = 8, kFullDepth = 16 };

  void SetOverride(Override bits) { m_bits |= bits; }
  void ClearOverride(Override bits) { m_bits &= ~bits; }
  /// Whether any of the bits is set.
  bool IsSet(Override bits) const { return m_bits & bits; }

  bool operator==(const KQxHighlightOptionOverrides&) const = default;

 private:
  uint32_t m_bits = 0;
};

/// Until the end of the scope, sets the render styles and the depth state that the colour scheme and the preferences
/// ask for a kind of highlight in the current kind of document. Most highlights want `KQxHighlightScope`.
class [[nodiscard]] KQxConfigureHighlightOption {
 public:
  enum class EHighlightType : uint32_t {
    kPattern = 0,
    kWeldBead = 1,
    kComponent = 2,
    kConstraint = 3,
    kFeature = 4,
    kFace = 5,
    kEdge = 6,
    kAxis = 7,
    kOriginGlyph = 8,
    kCommon = 9,
  };

  KQxConfigureHighlightOption(GJxGraphicsContext& context, const GJxSelection& selection, EHighlightType type,
                              const KQxHighlightOptionOverrides& overrides = {});
  // A copy would restore the styles and pop the draw state a second time.
  KQxConfigureHighlightOption(const KQxConfigureHighlightOption&) = delete;
  KQxConfigureHighlightOption& operator=(const KQxConfigureHighlightOption&) = delete;
  ~KQxConfigureHighlightOption() { RestoreRenderStyle(); }

  /// Ends the scope early.
  void RestoreRenderStyle();

  /// While this is set, no highlight fills faces.
  static void SetNoShadedHighlighting(bool noShading);

 private:
  struct Option;

  void ConfigureHighlightOptions(const GJxSelection& selection, EHighlightType type,
                                 const KQxHighlightOptionOverrides& overrides);
  void ApplyDepth(const Option& option);
  void ApplyRenderStyles(EHighlightType type, uint32_t optionBits);

  static OZxDocument::EType GetAppliedDocumentType();
  static Option GetHighlightOption(EHighlightType type, OZxDocument::EType documentType,
                                   const KQxHighlightOptionOverrides& overrides);
  static bool IsHoveredSelection(const GJxSelection& selection);

  GJxGraphicsContext& m_context;
  std::optional<uint64_t> m_savedStyles;
  bool m_pushed = false;
};

using KQxHighlightType = KQxConfigureHighlightOption::EHighlightType;

/// Gives a highlight another colour until the end of the scope. Without a target it does nothing.
class [[nodiscard]] KQxSelectionColorSwitch {
 public:
  KQxSelectionColorSwitch(HWxDrawTarget* target, const HWxColor& color);
  // A copy would put the saved colour back twice, and the second time over whatever was set in between.
  KQxSelectionColorSwitch(const KQxSelectionColorSwitch&) = delete;
  KQxSelectionColorSwitch& operator=(const KQxSelectionColorSwitch&) = delete;
  ~KQxSelectionColorSwitch();

 private:
  HWxColor m_savedColor;
  HWxDrawTarget* m_target;
};

using VYxFaceSelectionColorSwitch = KQxSelectionColorSwitch;
