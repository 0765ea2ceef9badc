#pragma once

#include "host/Framework/Text/QTVxStringUtil.h"

class CRichEditCtrl;

/// A piece of a line as a rich-edit control shows it.
struct RichStringFrag {
  std::u16string text;
  int32_t styleIndex;
  QTVxStringUtil::CharFormat format;
  /// A field is edited as a whole.
  bool isField;
  /// In twips.
  int32_t height;
  int32_t width;
  std::u16string faceName;
  /// In tenths of a point.
  int32_t pointSize;
  QTVx::EFragType type;
  /// Of the field, the stack or the tab; -1 for anything else.
  int32_t index;
  QTVx::EFractionStackAlignment stackAlignment;
};

/// Turns formatted text into the fragments of a rich-edit control.
class KQxRichEditParserContext : public QTVxParserContext {
 public:
  /// Without a list it fills one of its own. Without a control it measures as any control would.
  KQxRichEditParserContext(ZPxSceneDoc* doc, const CRichEditCtrl* control, std::vector<RichStringFrag>* fragments,
                           float zoomFactor)
      : QTVxParserContext(doc),
        m_control(control),
        m_zoomFactor(zoomFactor),
        m_fragments(fragments ? *fragments : m_ownFragments) {}

  EParserType ParserType() const override { return kRichEditParser; }
  void SetRichEditCtrl(const CRichEditCtrl* control) { m_control = control; }
  void SetZoomFactor(float factor) { m_zoomFactor = factor; }
  std::vector<RichStringFrag>& Fragments() { return m_fragments; }

 protected:
  bool ProcessFragment(TextEditorInputState& state, QTVx::EFragType type) override;

 private:
  void Resolve(RichStringFrag& fragment, const TextEditorInputState& state) const;
  void Measure(RichStringFrag& fragment) const;

  const CRichEditCtrl* m_control;
  float m_zoomFactor;
  std::vector<RichStringFrag> m_ownFragments;
  std::vector<RichStringFrag>& m_fragments;
};
