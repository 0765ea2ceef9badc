#pragma once

#include <memory>
#include <vector>

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Utility/HBxString.h"

class WNxUnitManager;

/// The values of the sketch page of a document's settings: its sketch grid, the bend radius of its 3-D sketches and
/// how it shows line weights. Lengths are texts in the length unit of the document.
class KQxSketchPageData {
 public:
  /// The seven values of the mapping from line weights to shown widths, when the document has none.
  static const std::vector<double> kDefaultLineWeights;

  /// Reads the page from the document.
  explicit KQxSketchPageData(const ZPxSceneDoc* doc);
  virtual ~KQxSketchPageData() = default;

  uint16_t GetMinorMultiples() const { return m_minorMultiples; }
  void SetMinorMultiples(uint16_t multiples) { m_minorMultiples = multiples; }
  uint16_t GetMajorMultiples() const { return m_majorMultiples; }
  void SetMajorMultiples(uint16_t multiples) { m_majorMultiples = multiples; }

  const std::u16string& GetXSnapDist() const { return m_xSnapDistance; }
  const std::u16string& GetYSnapDist() const { return m_ySnapDistance; }
  const std::u16string& GetBendRadius() const { return m_bendRadius; }
  /// Each takes typed text that is a length, and keeps it as the unit shows it; false keeps the old text.
  bool SetXSnapDist(const CString& text) { return SetLength(m_xSnapDistance, text); }
  bool SetYSnapDist(const CString& text) { return SetLength(m_ySnapDistance, text); }
  bool SetBendRadius(const CString& text) { return SetLength(m_bendRadius, text); }
  /// Unchecked.
  void SetXSnapDist(std::u16string text) { m_xSnapDistance = std::move(text); }
  void SetYSnapDist(std::u16string text) { m_ySnapDistance = std::move(text); }
  void SetBendRadius(std::u16string text) { m_bendRadius = std::move(text); }

  const ZObRef<WNxUnitManager>& GetUnitManager() const { return m_unitManager; }
  const WNxUnitComplex& GetDistanceUnit() const { return m_distanceUnit; }
  /// The value of a length text of the page, in centimetres; none when it is no length.
  std::optional<double> Evaluate(std::u16string_view text) const;

  bool GetHas3dSketch() const { return m_has3dSketch; }
  void SetHas3dSketch(bool has) { m_has3dSketch = has; }
  std::vector<double> GetLineWeightMapping() const { return m_lineWeightMapping; }
  void SetLineWeightMapping(std::vector<double> mapping) { m_lineWeightMapping = std::move(mapping); }
  bool GetShowLineWeights() const { return m_showLineWeights; }
  void SetShowLineWeights(bool show) { m_showLineWeights = show; }
  bool GetShowLineWeightsWYSIWYG() const { return m_showLineWeightsWYSIWYG; }
  void SetShowLineWeightsWYSIWYG(bool show) { m_showLineWeightsWYSIWYG = show; }
  /// Whether the document has settings of how it shows line weights.
  bool GetHasLineWeights() const { return m_hasLineWeights; }

 private:
  bool SetLength(std::u16string& stored, std::u16string_view typed) const;

  uint16_t m_minorMultiples = 0;
  uint16_t m_majorMultiples = 0;
  std::u16string m_xSnapDistance;
  std::u16string m_ySnapDistance;
  std::u16string m_bendRadius;
  ZObRef<WNxUnitManager> m_unitManager;
  WNxUnitComplex m_distanceUnit;
  bool m_has3dSketch = false;
  std::vector<double> m_lineWeightMapping;
  bool m_showLineWeights = false;
  bool m_showLineWeightsWYSIWYG = false;
  bool m_hasLineWeights = false;
};

/// Applies the sketch page to the document it runs on.
class KQxSketchPageReq : public ZPxChangeRequest {
 public:
  /// For replay, which reads its own page.
  KQxSketchPageReq();
  /// The page stays the caller's.
  explicit KQxSketchPageReq(KQxSketchPageData* data);

  /// Null until it is given one or reads one.
  const KQxSketchPageData* GetPageData() const { return m_data; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;
  /// The grid's snap distances must be lengths.
  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  KQxSketchPageData* m_data = nullptr;
  std::unique_ptr<KQxSketchPageData> m_owned;
};
