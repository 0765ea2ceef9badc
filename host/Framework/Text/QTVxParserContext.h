#pragma once

#include <functional>
#include <memory>

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmPoint3d.h"
#include "host/Kernel/Units/WNxUnit.h"
#include "host/Text/HWxTextStyle.h"
#include "host/Text/QTVxLayout.h"

class WNxString;
class ZPxSceneDoc;

/// Walks the fragments of formatted text with what is needed to make sense of them: the fonts of a document and the
/// fields of a string. Derived classes do something with each fragment.
class QTVxParserContext {
 public:
  enum EParserType : int32_t { kPlainParser = 0, kLineParser = 1, kRichEditParser = 2 };

  /// What is to be shown for a field. Without `kShowName` it is the value.
  enum EFieldOption : uint32_t { kShowName = 0x01, kShowValue = 0x02, kBracketed = 0x10 };

  explicit QTVxParserContext(ZPxSceneDoc* doc) : m_doc(doc) {}
  QTVxParserContext(const QTVxParserContext&) = delete;
  virtual ~QTVxParserContext() = default;

  /// The context that editors share; null until `QTVxStringUtil::SetDefaultCharFormat` has made one.
  static QTVxParserContext* DefaultContext();
  static void SetDefaultContext(std::unique_ptr<QTVxParserContext> context);

  virtual EParserType ParserType() const { return kPlainParser; }
  /// Null without one, and once it has been closed.
  ZPxSceneDoc* GetDocument() const;
  /// The unit for the lengths among the model parameters; empty for their own.
  void SetUnitComplex(const WNxUnitComplex& unit) { m_unit = unit; }

  /// Takes the fields of the string, and its font as the one that texts begin in.
  void InitializeFromWNxString(const ZObRef<WNxString>& string);
  void SetCharAttributesFromHWxStyle(int32_t font);
  /// Those at the end of the text that was parsed last.
  const QTVxCharAttributes& GetCurrentCharAttributes() const { return m_attributes; }
  /// Goes back to the attributes that texts begin in, and forgets what was collected.
  virtual void ResetContext();

  /// False when `ProcessFragment` stopped it.
  bool ParseSubString(std::u16string_view text, QTVxCharAttributes attributes);
  /// Starts anew, and parses what the string shows.
  bool ParseFullString();
  /// The paragraph value of the string; when that is not valid, its text with the fields as they stand now.
  std::u16string GetShownText() const;

  /// The default font for an unknown number.
  const HWxTextStyle& GetTextStyle(int32_t font) const;
  /// Plain texts; empty for an index that names nothing.
  std::u16string GetModelParamValue(int32_t index, uint32_t options) const;
  std::u16string GetTextParamValue(int32_t index, uint32_t options) const;
  std::u16string GetHyperlinkParamValue(int32_t index, uint32_t options) const;

  /// Between the tab stops of the string; 0 for the usual distance.
  double GetTabSpacing() const;

 protected:
  virtual bool ProcessFragment(TextEditorInputState& /*state*/, QTVx::EFragType /*type*/) { return true; }

  /// The value of a field; none for a fragment of another type.
  std::optional<std::u16string> GetFieldValue(QTVx::EFragType type, int32_t index) const;

 private:
  ZPxSceneDoc* m_doc;
  ZObRef<WNxString> m_string;
  WNxUnitComplex m_unit;
  QTVxCharAttributes m_attributes;
};

/// Collects the fragments of a text, measured, with the values of its fields.
class QTVxLineParserContext : public QTVxParserContext {
 public:
  using QTVxParserContext::QTVxParserContext;

  EParserType ParserType() const override { return kLineParser; }
  void ResetContext() override;
  const std::vector<StringFrag>& GetFragments() const { return m_fragments; }

  StringFrag Measure(TextEditorInputState state, QTVx::EFragType type) const;

 protected:
  bool ProcessFragment(TextEditorInputState& state, QTVx::EFragType type) override;
  void AddFragment(StringFrag fragment) { m_fragments.push_back(std::move(fragment)); }

 private:
  std::vector<StringFrag> m_fragments;
};

/// Lets the owner of a text take part in its layout.
struct QTVxUtilContext {
  struct Item {
    QTVx::EFragType type;
    /// Where it begins on its baseline, from the position of the text and before its rotation.
    OgmPoint3d position;
  };

  /// Makes the context that collects the fragments; a plain one serves when it is empty.
  std::function<std::unique_ptr<QTVxLineParserContext>()> parserFactory;
  /// The fragments of the last layout.
  std::vector<Item> items;
};
