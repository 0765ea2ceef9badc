#pragma once

#include "host/Foundation/Styles/ZPxStyle.h"

/// How a surface analysis of a part looks. Each analysis is a style of this kind and a setup of the same name.
class GJxAnalysisStyle : public ZPxStyle {
  ZOB_CLASS(GJxAnalysisStyle, ZPxStyle);

 public:
  /// The kinds, as `GetATType` gives them.
  enum EType : uint32_t { kNone = 0, kZebra = 1, kDraft = 2, kCurvature = 3, kCurvatureComb = 4, kCrossSection = 5 };

  virtual EType GetATType() const { return kNone; }

 protected:
  explicit GJxAnalysisStyle(const std::u16string& name = {}) : ZPxStyle(name) {}
};

/// The variants differ only in their kind, as far as this host keeps them.
template <GJxAnalysisStyle::EType kType>
class GJxAnalysisStyleOf : public GJxAnalysisStyle {
 public:
  EType GetATType() const override { return kType; }

 protected:
  using GJxAnalysisStyle::GJxAnalysisStyle;
};

class GJxZebraAnalysisStyle : public GJxAnalysisStyleOf<GJxAnalysisStyle::kZebra> {
  ZOB_CLASS(GJxZebraAnalysisStyle, GJxAnalysisStyle);

 public:
  explicit GJxZebraAnalysisStyle(const std::u16string& name = {}) : GJxAnalysisStyleOf(name) {}
};

class GJxDraftAnalysisStyle : public GJxAnalysisStyleOf<GJxAnalysisStyle::kDraft> {
  ZOB_CLASS(GJxDraftAnalysisStyle, GJxAnalysisStyle);

 public:
  explicit GJxDraftAnalysisStyle(const std::u16string& name = {}) : GJxAnalysisStyleOf(name) {}
};

/// The surface (Gaussian) curvature, drawn as colours.
class GJxCurvatureAnalysisStyle : public GJxAnalysisStyleOf<GJxAnalysisStyle::kCurvature> {
  ZOB_CLASS(GJxCurvatureAnalysisStyle, GJxAnalysisStyle);

 public:
  explicit GJxCurvatureAnalysisStyle(const std::u16string& name = {}) : GJxAnalysisStyleOf(name) {}
};

/// Combs along curves, drawn by a constraint of their own.
class GJxCurvatureCombAnalysisStyle : public GJxAnalysisStyleOf<GJxAnalysisStyle::kCurvatureComb> {
  ZOB_CLASS(GJxCurvatureCombAnalysisStyle, GJxAnalysisStyle);

 public:
  explicit GJxCurvatureCombAnalysisStyle(const std::u16string& name = {}) : GJxAnalysisStyleOf(name) {}
};

class GJxCrossSectionAnalysisStyle : public GJxAnalysisStyleOf<GJxAnalysisStyle::kCrossSection> {
  ZOB_CLASS(GJxCrossSectionAnalysisStyle, GJxAnalysisStyle);

 public:
  explicit GJxCrossSectionAnalysisStyle(const std::u16string& name = {}) : GJxAnalysisStyleOf(name) {}
};
